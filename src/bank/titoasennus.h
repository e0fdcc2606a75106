#pragma once
// The bank statement feature joins the program.

namespace zelvo {

// Registers the opener "TITO.Aloitus" of the bank statement window.
void TitoAsenna();

}  // namespace zelvo
