/*
 * Sorts the SQL window's text into a query or an action statement, runs the action, and explains a
 * query that the engine refused. SqlLauseLuokittele comes first, and the text it returns, not the
 * typed one, is what SqlToimintoSuorita expects. The diagnosis works by trial: it opens smaller
 * and smaller pieces of the query until one fails alone. A trial clears the engine's last error,
 * so the error text of the refused query has to be read before SqlKyselyDiagnoosi is called.
 */
#include "browse/sqlajo.h"

#include "core/tekstit_jako.h"
#include "core/tekstit_korvaus.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"

#include <QRegularExpression>

#include <algorithm>

namespace zelvo {

namespace {

const QString Rivinvaihto = QStringLiteral("\r\n");

// The first word of a trimmed text, up to its first blank, in lower case.
QString ensimmäinenSana(const QString& teksti)
{
    const qsizetype väli = teksti.indexOf(QLatin1Char(' '));
    return (väli < 0 ? teksti : teksti.left(väli)).toLower();
}

// The opened recordset is dropped at once, as only success or failure matters. Clearing the error
// keeps a failed trial from being read later as the error of a real command.
bool aukeaa(jet::Database& kanta, const QString& kysely)
{
    const bool auki = kanta.openRecordset(kysely, jet::RecordsetType::Dynaset) != nullptr;
    jet::clearError();
    return auki;
}

// The first name of the comma list that is no table of the database, or empty.
QString puuttuvaTaulu(const jet::Database& kanta, const QString& taulut)
{
    for (const QString& nimi : taulut.split(QLatin1Char(','))) {
        if (kanta.storedTableName(nimi).isEmpty())
            return nimi;
    }
    return QString();
}

// The field expression's operands, tried one by one; the first that fails alone is named.
QString operandinVirhe(jet::Database& kanta, QString lauseke, const QString& taulut)
{
    // "sum(a+b) as s" ends up as "a+b": the alias, the sum and the parentheses go, then "a" and
    // "b" are each opened as a query of their own.
    const qsizetype alias = lauseke.indexOf(QStringLiteral(" as "));
    if (alias >= 0)
        lauseke = lauseke.left(alias + 1).trimmed();
    // This goes before the parentheses are removed, or "sum(a)" would turn into a field called
    // "suma".
    lauseke.replace(QStringLiteral("sum("), QStringLiteral("("));
    lauseke.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    while (!lauseke.isEmpty()) {
        QString löytyi;
        const QString operandi = PalautaAlkuosaMerkeillä(lauseke, QStringLiteral("+-*/"), &löytyi);
        if (!aukeaa(kanta, QStringLiteral("select ") + operandi + QStringLiteral(" from ") + taulut))
            return QStringLiteral(" , KENTTÄ: ") + operandi;
    }
    return QString();
}

}  // namespace

SqlLause SqlLauseLuokittele(const QString& kyselyteksti)
{
    SqlLause lause{SqlLauseLaji::Kysely, kyselyteksti.trimmed()};
    const QString sana = ensimmäinenSana(lause.teksti);
    if (sana == QLatin1String("update") || sana == QLatin1String("delete")) {
        lause.laji = SqlLauseLaji::Toiminto;
    } else if (sana == QLatin1String("execute")) {
        lause.laji = SqlLauseLaji::Toiminto;
        // For a bare "execute" indexOf gives -1, so mid(0) keeps the whole word, and
        // SqlToimintoSuorita then refuses it.
        lause.teksti = lause.teksti.mid(lause.teksti.indexOf(QLatin1Char(' ')) + 1);
    }
    return lause;
}

QString SqlTulosrivi(qint64 rivit, int kentät)
{
    return QStringLiteral("Kyselyn tuloksessa %1 kpl tietorivejä, rivillä ").arg(rivit)
           + (kentät == 1 ? QStringLiteral("1 tietokenttä") : QStringLiteral("%1 tietokenttää").arg(kentät));
}

QString SqlVirheteksti(const QString& moottorinTeksti)
{
    return QStringLiteral("Virheellinen sql-kysely: (") + moottorinTeksti + QLatin1Char(')');
}

QString SqlKyselyRiveiksi(const QString& kysely)
{
    if (kysely.contains(Rivinvaihto))
        return kysely;
    QString tulos = kysely;
    // "select * from Tilit order by Nimi" comes out as three lines. The blank after each word
    // keeps a name such as order_no whole.
    for (const char* sana : {"from ", "where ", "order ", "group "}) {
        const QString uusi = QString::fromLatin1(sana);
        tulos = KorvaaKaikki(tulos, QLatin1Char(' ') + uusi, Rivinvaihto + uusi);
    }
    return tulos;
}

bool SqlKyselyAjetaanLuettaessa(const QString& kysely)
{
    QString teksti = kysely.trimmed();
    // Closing semicolons are dropped first, so that one still left in the text means a second
    // statement.
    while (teksti.endsWith(QLatin1Char(';')))
        teksti.chop(1);
    const QString pienin = teksti.toLower();
    const QString sana = pienin.section(QRegularExpression(QStringLiteral("\\s")), 0, 0);
    // These are plain substring tests: a column called "updated" is also enough to keep the query
    // from running by itself.
    return sana == QLatin1String("select") && !teksti.contains(QLatin1Char(';'))
           && !pienin.contains(QStringLiteral("update")) && !pienin.contains(QStringLiteral("delete"));
}

qint64 SqlRivimäärä(jet::Recordset& tulos)
{
    // A negative count is taken as no rows.
    const qint64 rivit = std::max<qint64>(0, tulos.fullRecordCount());
    tulos.moveFirst();
    return rivit;
}

QString SqlToimintoSuorita(jet::Database& kanta, const QString& lause)
{
    // The engine would also run its data definition (drop table and the like); the window changes
    // rows only.
    const QString sana = ensimmäinenSana(lause.trimmed().section(QRegularExpression(QStringLiteral("\\s")), 0, 0));
    if (sana != QLatin1String("insert") && sana != QLatin1String("update") && sana != QLatin1String("delete"))
        return SqlVainRivimuutokset;
    if (kanta.execute(lause, jet::FailOnError))
        return QString();
    return jet::lastError().description;
}

QString SqlKyselyDiagnoosi(jet::Database& kanta, const QString& kysely, const QString& tilitaulu)
{
    // Line breaks become blanks because the searches below look for words with a blank on both
    // sides.
    const QString l = QString(kysely).replace(Rivinvaihto, QStringLiteral(" ")).toLower();
    if (!l.contains(QStringLiteral("select")))
        return QStringLiteral("VIRHE: 'select' puuttuu (esim. 'select *'");
    if (!l.contains(QStringLiteral("from")))
        return QStringLiteral("VIRHE: 'from' puuttuu (esim. 'from ") + tilitaulu + QStringLiteral("')");
    const QString eiTauluja = QStringLiteral("VIRHE: tauluja ei ole määritelty");
    const qsizetype from = l.indexOf(QStringLiteral(" from "));
    if (from < 0)
        return eiTauluja;
    const QString valinta = l.left(from).trimmed();
    qsizetype loppu = l.indexOf(QStringLiteral(" where "));
    if (loppu < 0)
        loppu = l.indexOf(QStringLiteral(" order "));
    if (loppu < 0)
        loppu = l.size();
    if (loppu < from)
        return eiTauluja;
    // The 6 is the length of " from ". In "select nimi from tilit where x" from is 11 and loppu
    // 22, so 5 characters from position 17 are taken: "tilit".
    const QString taulut = l.mid(from + 6, loppu - from - 6).remove(QLatin1Char(' '));
    const QString virheellinen = puuttuvaTaulu(kanta, taulut);
    if (!virheellinen.isEmpty())
        return QStringLiteral("VIRHE: virheellinen taulu '") + virheellinen + QLatin1Char('\'');
    // Conditions and ordering are left out here. If this much opens, the fault lies in them, and
    // the empty answer leaves the engine's own text standing.
    if (aukeaa(kanta, valinta + QStringLiteral(" from ") + taulut))
        return QString();
    if (!valinta.startsWith(QStringLiteral("select")) && !valinta.startsWith(QStringLiteral("transform")))
        return QStringLiteral("VIRHE: kyselyn täytyy alkaa 'select' sanalla");

    QString loput = valinta.mid(6).trimmed();
    int hyväksytyt = 0;
    // The body runs at least once, so that "select from tilit", whose field list is empty, is
    // reported as an empty field name.
    do {
        const QString kenttä = PalautaAlkuosaPalautus(loput, QStringLiteral(","));
        if (kenttä.isEmpty())
            return QStringLiteral("VIRHE: tyhjä kentän nimi");
        if (aukeaa(kanta, QStringLiteral("select ") + kenttä + QStringLiteral(" from ") + taulut)) {
            ++hyväksytyt;
            continue;
        }
        if (QStringLiteral("distinct,all,").contains(kenttä + QLatin1Char(','))) {
            if (hyväksytyt > 0)
                return QStringLiteral("VIRHE: varattu käsky '") + kenttä
                       + QStringLiteral("' pitää olla heti Select-käskyn jälkeen");
            ++hyväksytyt;
            continue;
        }
        return QStringLiteral("VIRHE: ") + kenttä + operandinVirhe(kanta, kenttä, taulut);
    } while (!loput.isEmpty());
    return QString();
}

}  // namespace zelvo
