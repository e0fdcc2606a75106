#include "backup/palautettavat.h"

#include <QRegularExpression>

namespace zelvo {

bool PalautettavaTiedosto(const QString& nimi)
{
    // The database and the file sets of the backup window's methods, in any letter case.
    static const QRegularExpression nimet(
        QRegularExpression::anchoredPattern(QStringLiteral("zelvo\\.mdb|[^/\\\\]+\\.(mää|lom|lis|lli|tr[^/\\\\.]*)")),
        QRegularExpression::CaseInsensitiveOption);
    return nimet.match(nimi).hasMatch();
}

}  // namespace zelvo
