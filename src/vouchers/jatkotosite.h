#pragma once
// The continued voucher: rows typed after it are saved into the voucher saved last, whose header
// comes back into the header fields.

namespace zelvo {

struct Tositetila;

// Starts the continued voucher. While no voucher number is remembered in this run, the header is
// read back from the voucher of EdellisenTositteenYksilöinti (the stored rich-text description
// stays rich text); otherwise the remembered values are used.
void JatkotositeAloita(Tositetila& tila);

}  // namespace zelvo
