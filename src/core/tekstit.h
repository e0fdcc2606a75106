#pragma once
// The text routines in one include.

#include "core/tekstit_arvot.h"
#include "core/tekstit_haku.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_korvaus.h"
#include "core/tekstit_listat.h"
#include "core/tekstit_merkit.h"
#include "core/tekstit_pakatut.h"
#include "core/tekstit_perus.h"
