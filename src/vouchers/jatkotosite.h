#pragma once
// The continued voucher: rows typed after it are saved into the voucher saved last, whose header
// comes back into the header fields.

namespace zelvo {

struct Tositetila;

// Starts the continued voucher of EdellisenTositteenYksilöinti. Its header (type, number, date
// and description; a stored rich-text description stays rich text) is read back from the stored
// voucher, which the journal browser may have changed since it was saved. False, with nothing
// started and the voucher forgotten, when the voucher no longer exists.
bool JatkotositeAloita(Tositetila& tila);

}  // namespace zelvo
