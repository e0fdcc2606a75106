#pragma once
// Amount fields of a table slot's current record read as exact money.

#include "platform/jet/Currency.h"

#include <QString>
#include <cstdint>

namespace zelvo {

// An amount field of the slot's current record as it is stored, exactly (RahaArvo), quietly; 0
// when empty or when the slot has no record.
Currency Rahakenttänä(int16_t paikka, const QString& kenttä);

}  // namespace zelvo
