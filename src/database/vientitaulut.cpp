/*
 * Finds the entry tables of earlier years and tells whether one of them holds a row. The
 * catalogue's names pass the pattern check when they are listed and again when they are bracketed
 * for a query.
 */
#include "database/vientitaulut.h"

#include "database/metatiedot.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QRegularExpression>

namespace zelvo {

bool OnkoAikaisemmanVuodenVientitaulu(const QString& taulu)
{
    static const QRegularExpression muoto(QStringLiteral("^Vienti_[0-9]{8}$"), QRegularExpression::CaseInsensitiveOption);
    return muoto.match(taulu).hasMatch();
}

QStringList AikaisemmatVientitaulut()
{
    QStringList taulut;
    // The wildcard is wider than the accepted form, and the names come as one text parted by '/'.
    // From "Vienti_20101231/Vienti_vanha" only the first is kept.
    const QString lista = DblaskutusTietoja(QStringLiteral("Vienti_*"), QVariant(), QStringLiteral("taulut")).toString();
    for (const QString& taulu : lista.split(u'/', Qt::SkipEmptyParts))
        if (OnkoAikaisemmanVuodenVientitaulu(taulu))
            taulut << taulu;
    return taulut;
}

QString VientitaulunSqlNimi(const QString& taulu)
{
    return OnkoAikaisemmanVuodenVientitaulu(taulu) ? u'[' + taulu + u']' : QString();
}

bool AikaisemmillaVuosillaVientejä()
{
    if (!Tietokanta)
        return false;
    for (const QString& taulu : AikaisemmatVientitaulut()) {
        // One row settles the answer. A table whose query gives no recordset is passed over like
        // an empty one.
        auto rivi = Tietokanta->openRecordset(QStringLiteral("Select top 1 Tilinro from ") + VientitaulunSqlNimi(taulu));
        if (rivi && rivi->hasCurrentRecord())
            return true;
    }
    return false;
}

}  // namespace zelvo
