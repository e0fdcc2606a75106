#pragma once
// The key filter's settings for the fifteen fields of an entry, shared by the entry window and the
// journal browser's edit panel: voucher number, date, account, amounts, texts and codes.

namespace zelvo {

// Sets the key filter's hand-over variables for a key pressed in entry field `indeksi`.
void VientikentänNäppäilyAseta(int indeksi);

}  // namespace zelvo
