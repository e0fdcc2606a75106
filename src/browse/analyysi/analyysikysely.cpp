/*
 * Rewrites SQL as plain text without parsing it: a scan that skips quoted texts finds the
 * keywords, and the text is cut there. AnalyysiKyselyRakenna drives the work by splitting the
 * query, growing the WHERE part one selection at a time and joining the parts. For a union query
 * the split parts are not joined; the collected conditions are put into the original text instead.
 * No state is kept between calls.
 */
#include "browse/analyysi/analyysikysely.h"

#include "core/tekstit_korvaus.h"
#include "database/rajausehto.h"

#include <QStringList>

namespace zelvo {

namespace {

const QString Where = QStringLiteral("Where");
const QString Order = QStringLiteral("Order");

// The first place of any of the words (any case) at or after `alku` outside quoted texts; -1 when
// none. `sana` becomes the word found.
qsizetype etsiLainausmerkkienUlkopuolelta(const QString& teksti, const QStringList& sanat, qsizetype alku,
                                          QString* sana = nullptr)
{
    // Holds the mark that opened the current quoted text and is null outside one. Only the same
    // mark closes it, and a doubled '' closes and reopens at once, so the scan stays in step.
    QChar lainaus;
    for (qsizetype i = alku; i < teksti.size(); ++i) {
        const QChar merkki = teksti[i];
        if (!lainaus.isNull()) {
            if (merkki == lainaus)
                lainaus = QChar();
            continue;
        }
        if (merkki == u'\'' || merkki == u'"') {
            lainaus = merkki;
            continue;
        }
        for (const QString& haettava : sanat) {
            if (QStringView(teksti).mid(i, haettava.size()).compare(haettava, Qt::CaseInsensitive) == 0) {
                if (sana)
                    *sana = haettava;
                return i;
            }
        }
    }
    return -1;
}

// Appends the selection's condition to the WHERE part; false when the text could not be read.
bool lisääEhto(QString& ehto, const QString& perusKysely, bool unionKysely, const AnalyysiValinta& valinta)
{
    QString kenttä = valinta.kenttä.trimmed();
    const QString rajaus = valinta.rajaus.trimmed();
    // A selection left blank adds no condition and counts as success.
    if (kenttä.isEmpty() || rajaus.isEmpty())
        return true;
    if (unionKysely)
        kenttä = UnionKentänNimi(perusKysely, kenttä);
    return OmanKentänRajausehtoSqlksi(ehto, kenttä, rajaus, valinta.tyyppiOptio);
}

}  // namespace

AnalyysiKyselynOsat AnalyysiKyselyJaa(const QString& kysely)
{
    AnalyysiKyselynOsat osat;
    QString sana;
    const qsizetype ensimmäinen = etsiLainausmerkkienUlkopuolelta(kysely, {Where, Order}, 0, &sana);
    if (ensimmäinen < 0) {
        osat.valinta = kysely;
        return osat;
    }
    osat.valinta = kysely.left(ensimmäinen);
    const QString loput = sana + kysely.mid(ensimmäinen + sana.size());
    // When the first word found was Order, it stands at place 0 here: "select a from t order by a"
    // gets an empty WHERE part and "Order by a" as its order part.
    const qsizetype order = etsiLainausmerkkienUlkopuolelta(loput, {Order}, 0);
    if (order < 0) {
        osat.ehto = loput;
        return osat;
    }
    osat.ehto = loput.left(order);
    osat.järjestys = Order + loput.mid(order + Order.size());
    return osat;
}

QString UnionKentänNimi(const QString& perusKysely, const QString& kenttä)
{
    const QString pieni = perusKysely.toLower();
    const qsizetype piste = pieni.indexOf(u'.' + kenttä.toLower());
    if (piste < 0)
        return kenttä;
    // The nearest comma before the dot is preferred, the space serves the first field: in "select
    // a.Nimi, b.Summa", Summa gets b and Nimi gets a.
    qsizetype alku = pieni.lastIndexOf(u',', piste);
    if (alku < 0)
        alku = pieni.lastIndexOf(u' ', piste);
    if (alku < 0)
        return kenttä;
    return perusKysely.mid(alku + 1, piste - alku - 1).trimmed() + u'.' + kenttä;
}

std::optional<AnalyysiKysely> AnalyysiKyselyRakenna(const QString& perusKysely, bool unionKysely,
                                                    const std::vector<AnalyysiValinta>& valinnat)
{
    AnalyysiKyselynOsat osat = AnalyysiKyselyJaa(perusKysely);
    // The query's own conditions remain in the original text, so only the selections are
    // collected.
    if (unionKysely)
        osat.ehto.clear();
    for (const AnalyysiValinta& valinta : valinnat)
        if (!lisääEhto(osat.ehto, perusKysely, unionKysely, valinta))
            return std::nullopt;
    AnalyysiKysely tulos;
    tulos.rajausehtoteksti = osat.ehto;
    QString ehto = osat.ehto.trimmed();
    // Without a WHERE part the collected text begins with "and ", which must become "where": "and
    // x=1" turns into " where x=1".
    if (ehto.left(4).compare(QStringLiteral("and "), Qt::CaseInsensitive) == 0)
        ehto = QStringLiteral(" where ") + ehto.mid(4);
    // In a union query, "where a=1" becomes " where x=2 and a=1" when the selection is x=2.
    if (!unionKysely)
        tulos.sql = osat.valinta + u' ' + ehto + u' ' + osat.järjestys;
    else if (!ehto.isEmpty())
        tulos.sql = KorvaaKaikki(perusKysely, QStringLiteral("where "), ehto + QStringLiteral(" and "));
    else
        tulos.sql = perusKysely;
    return tulos;
}

}  // namespace zelvo
