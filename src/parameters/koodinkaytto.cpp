/*
 * Counts the entries in Vienti that carry a given code, after matching the table's name to one of
 * five entry fields. An unlisted table, a blank code or no open database gives 0 without a query.
 */
#include "parameters/koodinkaytto.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QStringList>
#include <algorithm>

namespace zelvo {

long long KoodiaKäyttäviäVientejä(const QString& taulu, const QString& koodi)
{
    // Each of these tables is named as the entry field that holds its code.
    static const QStringList vientikentät{QStringLiteral("Kustannuspaikka"), QStringLiteral("Laskentakohde"),
                                          QStringLiteral("Projekti"), QStringLiteral("Työkohde"), QStringLiteral("Työlaji")};
    const auto kenttä = std::find_if(vientikentät.cbegin(), vientikentät.cend(), [&](const QString& k) {
        return k.compare(taulu.trimmed(), Qt::CaseInsensitive) == 0;
    });
    if (kenttä == vientikentät.cend() || !Tietokanta || koodi.trimmed().isEmpty())
        return 0;
    // A field name cannot be a query parameter, so it is written into the text from the fixed list
    // and not from the caller's spelling; the code goes in as a parameter.
    auto määrä = Tietokanta->openRecordset(QStringLiteral("Select Count(*) from Vienti where [%1] = ?").arg(*kenttä),
                                           {koodi.trimmed()});
    return määrä && määrä->hasCurrentRecord() ? määrä->value(0).value_or(QVariant()).toLongLong() : 0;
}

}  // namespace zelvo
