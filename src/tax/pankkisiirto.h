#pragma once
// The bank transfer page of the periodic tax return: the payer, the payee's account and name, the
// reference and the amount to pay, over the background form "Pankkisiirtolomake.tau" of the
// program folder. The payee's account and the reference are checked again before anything is
// printed, since the page is used to pay.

#include "platform/jet/Currency.h"

namespace zelvo {

// Prints the page after a page break when the company asks for it (TulostaPankkisiirto), the
// amount is above 0 and the run is not a reprint; a payee account or reference that fails its
// check prints no page and names the field. True when the page was printed.
bool PankkisiirtoTulosta(Currency maksettava, bool uusintatulostus);

}  // namespace zelvo
