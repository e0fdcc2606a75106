#pragma once
// A voucher corrected or thinned an entry at a time may stop netting to zero. The change is not
// refused, but the user is told at once in a message, and the notice line keeps the difference.

#include <QString>

namespace zelvo {

namespace ui {
class Form;
}

// When the saved entries of the voucher do not net to zero in euros or in marks: a message box
// "Tosite <numero> ei täsmää: erotus <euro> euroa, <mk> mk", and the same on the notice line of
// the form when one is given. True when it was told.
bool TositteenErotusKerro(ui::Form* ikkuna, qint64 tosite, const QString& numero);

}  // namespace zelvo
