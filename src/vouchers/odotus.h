#pragma once
// The hourglass for as long as a voucher entry routine runs, whatever its way out.

#include "core/odota.h"

namespace zelvo {

struct Odotus {
    Odotus() { Odota(); }
    ~Odotus() { OdotaPois(); }
    Odotus(const Odotus&) = delete;
    Odotus& operator=(const Odotus&) = delete;
};

}  // namespace zelvo
