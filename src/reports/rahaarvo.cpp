/*
 * Tries the exact kinds first, so a double is used only for what is neither money, null nor text.
 */
#include "reports/rahaarvo.h"

namespace zelvo {

Currency RahaArvo(const QVariant& arvo)
{
    if (arvo.metaType() == QMetaType::fromType<Currency>())
        return arvo.value<Currency>();
    if (arvo.isNull())
        return Currency();
    if (arvo.metaType() == QMetaType::fromType<QString>())
        return Currency::fromText(arvo.toString().trimmed()).value_or(Currency());
    // Ends false for a value with no number form, which gives 0.
    bool luku = false;
    const double arvoLukuna = arvo.toDouble(&luku);
    return luku ? Currency::fromDouble(arvoLukuna).value_or(Currency()) : Currency();
}

}  // namespace zelvo
