#pragma once
// Takes a voucher transfer file into the books: consecutive lines of one voucher type and number
// make one voucher, saved through the voucher save with its entries and year balances. A line
// without a number continues the voucher before it while that does not yet balance and has its
// date, and otherwise begins the next voucher of its type. The whole
// file is checked first (accounts, balance, dates); then everything is written in one
// transaction, after which a file that gave entries gets the extension ".Bak".

namespace zelvo {

// Asks for the file (proposing the one chosen last, at first "Siirto.kp") and shows its own
// messages.
void SiirtotiedostoLue();

}  // namespace zelvo
