#pragma once
// Amounts read from query rows as exact money.

#include "platform/jet/Currency.h"

#include <QVariant>

namespace zelvo {

// A money field's value as it is, a number through its decimal form, a text by its plain decimal
// form; Null, an empty text and anything else that is no amount read as 0.
Currency RahaArvo(const QVariant& arvo);

}  // namespace zelvo
