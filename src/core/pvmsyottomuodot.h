#pragma once
// What a message on a date that cannot be read adds: the forms a date is typed in.

#include <QString>

namespace zelvo {

inline const QString PvmSyöttömuodot = QStringLiteral(" (muoto ppkkvv tai p.k.vvvv)");

}  // namespace zelvo
