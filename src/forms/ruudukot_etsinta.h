#pragma once
// The match rule of the F7 searches: a text holding any of "?*[]#" is a pattern that a whole
// value must fit; any other text is looked for anywhere in a value. Values are compared in upper
// case; the search text is given trimmed and upper-cased.

#include "platform/jet/sql/JetLike.h"

#include <QString>

namespace zelvo {

namespace jet {
class Recordset;
}

class Etsintä {
public:
    explicit Etsintä(const QString& teksti);
    bool osuu(const QString& arvo) const;

private:
    QString teksti_;
    bool kuviona_;
    jet::sql::LikePattern kuvio_;
};

// A field of the current record as the searches compare it: its value as text (KenttäArvo),
// without the blank in front of a positive number, which is no character of the value.
QString EtsittäväArvo(jet::Recordset& tietue, int kenttä);

}  // namespace zelvo
