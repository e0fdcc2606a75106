/*
 * Builds bar chart data from a recordset and carries it to the chart window as a list of strings.
 * KaavioTiedotTee picks the series with sarjakentät and labels each record with rivinNimike;
 * GrafiikkaTulosta passes the result through KaavioArgumenteiksi to the window opener.
 * KaavioArgumenteista reverses that packing, so the two must keep the same argument order and
 * separators.
 */
#include "printing/grafiikkatulostus.h"

#include "core/odota.h"
#include "forms/ikkunaavaajat.h"
#include "platform/jet/Recordset.h"
#include "printing/ruudukkokentat.h"

namespace zelvo {

namespace {

constexpr int RahasarjojaEnintään = 6;
constexpr int MuitaSarjojaEnintään = 3;
constexpr int EnsimmäinenMuuSarja = 2;
constexpr int NimikkeenPituus = 17;
constexpr int16_t RahaKoodi = 5;
constexpr int16_t PäivämääräKoodi = 8;
constexpr int KiinteitäArgumentteja = 4;

// Currency fields and other fields are never mixed: one currency field is enough to skip the
// second search. With eight currency fields the first six are taken.
std::vector<int> sarjakentät(const jet::Recordset& tietue)
{
    std::vector<int> kentät;
    for (int k = 0; k < tietue.fieldCount() && int(kentät.size()) < RahasarjojaEnintään; ++k)
        if (KentänTyyppikoodi(tietue, k) == RahaKoodi)
            kentät.push_back(k);
    if (!kentät.empty())
        return kentät;
    // Starts at position 2 because positions 0 and 1 supply the row label.
    for (int k = EnsimmäinenMuuSarja; k < tietue.fieldCount() && int(kentät.size()) < MuitaSarjojaEnintään; ++k)
        if (KentänTyyppikoodi(tietue, k) < PäivämääräKoodi)
            kentät.push_back(k);
    return kentät;
}

// Trims before cutting, so leading blanks use up none of the 17 characters: "Helsinki" and
// "Kauppakatu 12" give "helsinki kauppaka". If both fields are currency, the label is empty.
QString rivinNimike(jet::Recordset& tietue)
{
    QStringList osat;
    for (int k = 0; k < std::min(2, tietue.fieldCount()); ++k)
        if (KentänTyyppikoodi(tietue, k) != RahaKoodi)
            osat << KenttäArvoTekstinä(tietue, k).trimmed();
    return osat.join(QLatin1Char(' ')).trimmed().toLower().left(NimikkeenPituus);
}

}  // namespace

std::optional<Kaaviotiedot> KaavioTiedotTee(jet::Recordset& tietue, const QString& otsikko, const QString& alaviite)
{
    const qint64 määrä = TietueetLaske(tietue);
    const std::vector<int> sarjat = sarjakentät(tietue);
    if (sarjat.empty() || määrä <= 1)
        return std::nullopt;
    Kaaviotiedot tiedot;
    tiedot.otsikko = otsikko;
    tiedot.alaviite = alaviite;
    for (int k : sarjat)
        tiedot.sarjat << tietue.field(k).def.name;
    // Values and label are added in the same pass, so arvot and rivit share one index per record.
    for (bool on = tietue.moveFirst(); on && !tietue.eof(); on = tietue.moveNext()) {
        std::vector<double> rivi;
        for (int k : sarjat)
            rivi.push_back(KenttäArvoLukuna(tietue, k));
        tiedot.arvot.push_back(std::move(rivi));
        tiedot.rivit << rivinNimike(tietue);
    }
    return tiedot;
}

QStringList KaavioArgumenteiksi(const Kaaviotiedot& tiedot)
{
    QStringList argumentit{tiedot.otsikko, tiedot.alaviite, QString::number(tiedot.kaaviolaji),
                           tiedot.sarjat.join(QLatin1Char('\t'))};
    for (size_t r = 0; r < tiedot.arvot.size(); ++r) {
        // A TAB inside the label would be read back as a field boundary and shift the values, so
        // it becomes a blank.
        QStringList rivi{tiedot.rivit.value(qsizetype(r)).replace(QLatin1Char('\t'), QLatin1Char(' '))};
        // Seventeen significant digits let a double survive the trip through text unchanged. A row
        // "a" with 1.5 and 2 becomes "a", "1.5", "2" joined by TABs.
        for (double arvo : tiedot.arvot[r])
            rivi << QString::number(arvo, 'g', 17);
        argumentit << rivi.join(QLatin1Char('\t'));
    }
    return argumentit;
}

std::optional<Kaaviotiedot> KaavioArgumenteista(const QStringList& argumentit)
{
    // Four arguments are the fixed part; exactly four give a chart without rows.
    if (argumentit.size() < KiinteitäArgumentteja)
        return std::nullopt;
    Kaaviotiedot tiedot;
    tiedot.otsikko = argumentit[0];
    tiedot.alaviite = argumentit[1];
    tiedot.kaaviolaji = argumentit[2].toInt();
    tiedot.sarjat = argumentit[3].split(QLatin1Char('\t'));
    for (qsizetype i = KiinteitäArgumentteja; i < argumentit.size(); ++i) {
        const QStringList osat = argumentit[i].split(QLatin1Char('\t'));
        tiedot.rivit << osat.value(0);
        std::vector<double> rivi;
        // Field 0 is the label, so values start at 1. Text that is not a number becomes 0, and the
        // count is not compared with the series.
        for (qsizetype k = 1; k < osat.size(); ++k)
            rivi.push_back(osat[k].toDouble());
        tiedot.arvot.push_back(std::move(rivi));
    }
    return tiedot;
}

void GrafiikkaTulosta(jet::Recordset& tietue, const QString& otsikko, const QString& alaviite,
                      const QString& /*parametrit*/)
{
    Odota();
    // Without chart data no window opens and no message is shown here.
    if (const std::optional<Kaaviotiedot> tiedot = KaavioTiedotTee(tietue, otsikko, alaviite))
        IkkunaAvaa(GrafFormNimi, KaavioArgumenteiksi(*tiedot));
    OdotaPois();
}

}  // namespace zelvo
