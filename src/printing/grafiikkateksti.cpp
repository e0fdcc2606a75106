/*
 * Turns a TAB-separated text table into chart data and opens the chart window with it.
 * GrafiikkaTekstistä flattens the line breaks in the headings, and KaavioTekstistä parses the
 * table and separates two outcomes without a chart: too little data, which stays silent, and too
 * many series, which sets the error flag.
 */
#include "printing/grafiikkateksti.h"

#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "forms/ikkunaavaajat.h"

namespace zelvo {

namespace {

constexpr int SarjojaEnintään = 10;
constexpr int RivinNimenPituus = 17;

}  // namespace

std::optional<Kaaviotiedot> KaavioTekstistä(const QString& otsikkorivi, const QString& rivit, const QString& otsikko,
                                            const QString& alaviite, bool* virhe)
{
    if (virhe)
        *virhe = false;
    Kaaviotiedot tiedot;
    tiedot.otsikko = otsikko;
    tiedot.alaviite = alaviite;
    tiedot.kaaviolaji = 1;
    for (const QString& nimi : otsikkorivi.split(u'\t', Qt::SkipEmptyParts)) {
        if (nimi.trimmed().isEmpty())
            continue;
        tiedot.sarjat << nimi.trimmed();
    }
    // Tested before the rows, so eleven series are an error even when the row text is empty.
    if (tiedot.sarjat.size() > SarjojaEnintään) {
        if (virhe)
            *virhe = true;
        return std::nullopt;
    }
    const QStringList rivitEroteltuina = rivit.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Line ends are counted, not pieces: two rows without a final CR LF hold only one CR and give
    // no chart.
    if (tiedot.sarjat.isEmpty() || rivit.count(u'\r') < 2)
        return std::nullopt;
    for (const QString& rivi : rivitEroteltuina) {
        // Empty fields are kept here so that values stay under their series: in "a", "", "5" the 5
        // belongs to the second series. Fields beyond the last series are ignored.
        const QStringList kentät = rivi.split(u'\t');
        tiedot.rivit << kentät.value(0).trimmed().toLower().left(RivinNimenPituus);
        std::vector<double> arvot;
        for (qsizetype i = 0; i < tiedot.sarjat.size(); ++i)
            arvot.push_back(LukuAlusta(kentät.value(i + 1)));
        tiedot.arvot.push_back(std::move(arvot));
    }
    return tiedot;
}

void GrafiikkaTekstistä(QString otsikkorivi, const QString& rivit, QString& otsikko, QString& alaviite)
{
    Odota();
    const QString CrLf = QStringLiteral("\r\n");
    // This replaces only the local copy; the title and footnote are references, so the caller sees
    // those two changed.
    otsikkorivi.replace(CrLf, QStringLiteral(" "));
    otsikko.replace(CrLf, QStringLiteral(" "));
    alaviite.replace(CrLf, QStringLiteral(" "));
    bool virhe = false;
    const std::optional<Kaaviotiedot> tiedot = KaavioTekstistä(otsikkorivi, rivit, otsikko, alaviite, &virhe);
    // The wait ends before either the error box or the chart window appears.
    OdotaPois();
    if (virhe) {
        VirheAseta(9, QStringLiteral("Taulukko ylittyi"));
        ErrorShow(QStringLiteral("Graafisen tulostuksen teko ei onnistu"));
        return;
    }
    if (tiedot)
        IkkunaAvaa(GrafFormNimi, KaavioArgumenteiksi(*tiedot));
}

}  // namespace zelvo
