#pragma once
// A column's edit mask: what a cell editor of the column lets the user type. A mask is a run of
// positions: "9" an optional digit, "0" a required digit, "#" an optional digit, sign or blank;
// "\" takes the next character as it stands, and any other character stands for itself. So
// "999999" takes up to six digits and nothing else.

#include <QString>

class QObject;
class QValidator;

namespace zelvo::grid {

// A validator that accepts the texts the mask allows and their beginnings; nullptr for an empty
// mask (everything may be typed).
QValidator* editMaskValidator(const QString& mask, QObject* parent);

}  // namespace zelvo::grid
