/*
 * Assembles the SQL text of a browse window from its parts and returns the clauses separately as
 * well. The filter comes before the join condition, because whichever is first carries the
 * "where", and the sort comes last.
 */
#include "browse/selauskysely.h"

#include "core/valitysmuuttujat.h"

#include <QDate>
#include <QRegularExpression>

namespace zelvo {

namespace {

bool kokonainenKysely(const QString& taulut)
{
    return taulut.toLower().contains(QStringLiteral("select "));
}

QString arvopäiväKorvaa(QString kysely)
{
    // An empty value date is filled in the shared variable itself, so later users of TänäänPvm see
    // today's date too.
    if (TänäänPvm.isEmpty())
        TänäänPvm = QDate::currentDate().toString(QStringLiteral("ddMMyy"));
    const QString päivä = QStringLiteral("DateValue('") + ArvopäiväVuosisadalla(TänäänPvm) + QStringLiteral("')");
    kysely.replace(QStringLiteral("ArvoPvm"), päivä, Qt::CaseInsensitive);
    return kysely;
}

}  // namespace

QString ArvopäiväVuosisadalla(const QString& ddmmyy)
{
    // The pivot is 30: "010295" gives "01/02/1995", while "150329" gives "15/03/2029".
    const QString vv = ddmmyy.mid(4, 2);
    const QString vuosisata = vv.toInt() >= 30 ? QStringLiteral("19") : QStringLiteral("20");
    return ddmmyy.left(2) + QLatin1Char('/') + ddmmyy.mid(2, 2) + QLatin1Char('/') + vuosisata + vv;
}

QString FiltteriNäytölle(const QString& filtteri)
{
    QString teksti = filtteri;
    teksti.replace(QStringLiteral(" and "), QStringLiteral(" ja "), Qt::CaseInsensitive);
    return teksti;
}

SelausKyselyteksti SelausKyselyMuodosta(const SelausKyselynOsat& osat, const QString& lajittelunTaulu)
{
    SelausKyselyteksti tulos;
    if (!osat.lajittelu.isEmpty()) {
        QString lajittelu = osat.lajittelu;
        // A sort field named in the join condition may exist in more than one table, so it gets
        // its source table as prefix; with no known table it stays bare.
        if (osat.relaatio.contains(lajittelu) && !lajittelunTaulu.isEmpty())
            lajittelu = lajittelunTaulu + QLatin1Char('.') + lajittelu;
        tulos.järjestys = QStringLiteral(" order by ") + lajittelu;
    }
    if (!osat.filtteri.isEmpty())
        tulos.ehto = QStringLiteral(" where ") + osat.filtteri;
    if (!osat.relaatio.isEmpty())
        tulos.relaatio = (tulos.ehto.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ")) + osat.relaatio;
    // A complete query keeps its own select list, so kentät is not used, and its ArvoPvm texts are
    // left as they are.
    if (kokonainenKysely(osat.taulut)) {
        tulos.kysely = osat.taulut + QLatin1Char(' ') + tulos.ehto + tulos.relaatio + tulos.järjestys;
    } else {
        tulos.kysely = arvopäiväKorvaa(QStringLiteral("Select ") + osat.kentät + QStringLiteral(" from ") + osat.taulut
                                       + tulos.ehto + tulos.relaatio + tulos.järjestys);
    }
    return tulos;
}

}  // namespace zelvo
