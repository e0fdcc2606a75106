/*
 * Points report queries at a closed year's copies of the tables by adding that year's suffix to
 * the table names. PyynnönEdellisenVuodenTaulut fills the struct from the request, and its text
 * methods then rewrite a table list, a query with prefixed fields or a query with bare names.
 * While the suffix is empty, they return their input unchanged.
 */
#include "reports/edvuodentaulut.h"

#include "reports/raporttikehys.h"

#include "core/tekstit_korvaus.h"
#include "core/virhe.h"
#include "database/taulut.h"

#include <QRegularExpression>

namespace zelvo {

namespace {

const QString Määritys = QStringLiteral("Tulostusmääritys");

int16_t NimetynTaulunPaikka(const QString& nimi)
{
    const int16_t paikka = TaulunroNimellä(nimi);
    if (paikka < 0)
        Raporttiajo::virhe(VirheNroVirheellinenArgumentti, QStringLiteral("Taulua ") + nimi + QStringLiteral(" ei ole"));
    return paikka;
}

}  // namespace

QString EdellisenVuodenTaulut::taulut(const QString& taulut) const
{
    if (!käytössä())
        return taulut;
    // A list may pass through here only once, since the copy's name still contains the plain one:
    // a second pass would make "Vienti_20261231_20261231".
    return KorvaaKaikki(KorvaaKaikki(taulut, QStringLiteral("Vienti"), QStringLiteral("Vienti") + loppuosa), QStringLiteral("Tosite"),
                        QStringLiteral("Tosite") + loppuosa);
}

QString EdellisenVuodenTaulut::kysely(const QString& sql) const
{
    if (!käytössä())
        return sql;
    // The dot limits the change to field prefixes: "Vienti.pvm" becomes "Vienti_20261231.pvm", and
    // a bare table name stays.
    return KorvaaKaikki(KorvaaKaikki(sql, QStringLiteral("Vienti."), QStringLiteral("Vienti") + loppuosa + u'.'),
                        QStringLiteral("Tosite."), QStringLiteral("Tosite") + loppuosa + u'.');
}

QString EdellisenVuodenTaulut::taulunimet(const QString& sql) const
{
    if (!käytössä())
        return sql;
    // An underscore is a word character, so neither vienti_euro nor a name that already has its
    // suffix matches.
    static const QRegularExpression nimet(QStringLiteral("\\b(vienti|tosite|tilit)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString tulos;
    qsizetype kohta = 0;
    for (QRegularExpressionMatchIterator osumat = nimet.globalMatch(sql); osumat.hasNext();) {
        const QRegularExpressionMatch osuma = osumat.next();
        tulos += sql.mid(kohta, osuma.capturedStart() - kohta) + osuma.captured() + loppuosa;
        kohta = osuma.capturedEnd();
    }
    return tulos + sql.mid(kohta);
}

EdellisenVuodenTaulut PyynnönEdellisenVuodenTaulut(const Raporttiajo& ajo)
{
    EdellisenVuodenTaulut t;
    if (ajo.arvo(Määritys, QStringLiteral("SqlSaldovalinnatAikaisemmanVuodenViennit0")).isEmpty())
        return t;
    t.loppuosa = ajo.arvo(Määritys, QStringLiteral("EdVuosienTaulunLoppuosa0"));
    t.vienti = NimetynTaulunPaikka(QStringLiteral("Vienti") + t.loppuosa);
    t.tosite = NimetynTaulunPaikka(QStringLiteral("Tosite") + t.loppuosa);
    t.tilit = NimetynTaulunPaikka(QStringLiteral("Tilit") + t.loppuosa);
    return t;
}

}  // namespace zelvo
