#pragma once
// The choice list with its caption and options, as the start-up and the maintenance extras show it.

#include <QString>

#include <cstdint>

namespace zelvo {

// Shows the rows (CR LF between them) with row `valinta` pre-selected (0: none); the chosen row
// from 1, or 0 with KysymysPeruttu set after a cancel.
int32_t ValintalistaSuorita(const QString& kysymys, const QString& otsikko, int32_t valinta, const QString& rivit,
                            const QString& optiot);

}  // namespace zelvo
