/*
 * Converts parameters between their stored text and the shape the dialog works with, in pairs
 * where both directions are needed. The functions keep no state and show nothing, so they can be
 * called in any order.
 */
#include "parameters/parametrimuodot.h"

#include "core/luvut_perusmuoto.h"

#include <QDate>

namespace zelvo {

QString MuistiolippuTeksti(ParametriMuoto muoto, bool päällä)
{
    switch (muoto) {
    case ParametriMuoto::LippuEtumerkillä:
        return päällä ? QStringLiteral(" 1") : QStringLiteral(" 0");
    case ParametriMuoto::LippuMiinus:
        return päällä ? QStringLiteral("-1") : QStringLiteral(" 0");
    default:
        return päällä ? QStringLiteral("1") : QStringLiteral("0");
    }
}

bool MuistiolippuPäällä(const QString& teksti)
{
    return LukuAlusta(teksti.trimmed()) != 0;
}

grid::GridArray AlvMäärityksetRiveiksi(const QString& teksti)
{
    grid::GridArray rivit;
    // Each row ends with a Tab, so "24,2939" and a Tab split into two parts, of which only the
    // first is a row.
    const QStringList osat = teksti.split(u'\t');
    // The text after the last Tab is no row.
    for (int i = 0; i + 1 < osat.size(); ++i) {
        const QString& rivi = osat[i];
        rivit.push_back({rivi.section(u',', 0, 0), rivi.section(u',', 1, 1), QString()});
    }
    return rivit;
}

QString AlvMäärityksetTekstiksi(const grid::GridArray& rivit)
{
    QString teksti;
    for (const auto& rivi : rivit) {
        // The first "," separates the account when the text is read back, so "25,5" must become
        // "25.5" or its 5 would be taken for the account.
        const QString prosentti = rivi.empty() ? QString() : rivi[0].trimmed().replace(u',', u'.');
        const QString tili = rivi.size() < 2 ? QString() : rivi[1].trimmed();
        teksti += prosentti + u',' + tili + u'\t';
    }
    return teksti;
}

QStringList ViimeisetTilitOsiin(const QString& teksti)
{
    QStringList osat = teksti.split(u'/');
    while (osat.size() < ViimeisiäTilejä)
        osat << QString();
    return osat.mid(0, ViimeisiäTilejä);
}

QString ViimeisetTilitTekstiksi(const QStringList& osat)
{
    QStringList trimmatut;
    for (int i = 0; i < ViimeisiäTilejä; ++i)
        trimmatut << (i < osat.size() ? osat[i].trimmed() : QString());
    return trimmatut.join(u'/');
}

bool TasekirjanOletuksetPuuttuvat(const QString& talletettuVersiolla)
{
    // The number test is needed because "10.1" sorts before "8.0i" as text.
    return LukuAlusta(talletettuVersiolla) < 10 && talletettuVersiolla < QStringLiteral("8.0i");
}

QString EdellisenVuodenLoppupvm(const QString& taulunTunnus)
{
    // The suffix "20231231" gives "311223".
    const QDate pvm = QDate::fromString(taulunTunnus.trimmed(), QStringLiteral("yyyyMMdd"));
    return pvm.isValid() ? pvm.toString(QStringLiteral("ddMMyy")) : QString();
}

}  // namespace zelvo
