#pragma once
// A horizontal line across the printable width at the print position, or between the x positions
// of "pisteet:x1,x2" (twips).

#include <QString>

namespace zelvo {

void VaakaviivaTulosta(const QString& määritys);

}  // namespace zelvo
