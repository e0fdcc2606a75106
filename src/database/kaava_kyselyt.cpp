// sql="…" inside a formula: the query's first value spliced into the text. The query goes to the
// engine as a dynaset, which runs nothing but one statement that only reads rows; anything else is
// refused there, and the formula gets an empty value in its place.

#include "core/luvut.h"
#include "core/tekstit.h"
#include "database/kaava_laskenta.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

namespace zelvo::kaava {

namespace {

QString kyselynTeksti(const QString& osa)
{
    QString kysely = MrkVälilyönnitPois(osa);
    while (kysely.endsWith(u'"'))
        kysely.chop(1);
    while (kysely.startsWith(u'"'))
        kysely.remove(0, 1);
    return kysely;
}

QString kyselynArvo(const QString& kysely)
{
    if (!Tietokanta || !Tietokanta->isOpen() || kysely.isEmpty())
        return QString();
    const auto rivit = Tietokanta->openRecordset(kysely, jet::RecordsetType::Dynaset);
    if (!rivit || rivit->eof() || rivit->fieldCount() == 0)
        return QString();
    const auto arvo = rivit->value(0);
    if (!arvo)
        return QString();
    return LukuPerusmuoto(LukuAlusta(VarTekstiksi(KenttäArvo(*arvo))));
}

}  // namespace

QString KyselytKorvaa(QString kaava)
{
    const QString avain = QStringLiteral("sql=");
    for (qsizetype i = kaava.indexOf(avain, 0, Qt::CaseInsensitive); i >= 0;
         i = kaava.indexOf(avain, 0, Qt::CaseInsensitive)) {
        // The query runs from its opening quote (at i + 4) to the next quote after at least one
        // character of the query; without a closing quote it runs to the end of the formula.
        qsizetype loppu = kaava.indexOf(u'"', i + 6);
        if (loppu < 0)
            loppu = kaava.size() - 1;
        const QString kysely = kyselynTeksti(kaava.mid(i + 4, loppu - (i + 4) + 1));
        kaava.replace(i, loppu - i + 1, kyselynArvo(kysely));
    }
    return kaava;
}

}  // namespace zelvo::kaava
