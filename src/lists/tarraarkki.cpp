/*
 * Reads, formats, writes and checks the measures of a label sheet. One table of keys and defaults
 * serves both reading and writing, so an index means the same value in the table, in the loaded
 * array and in the editor's texts. Reading replaces the shared values and TarraKirjoitin
 * completely, starting from the defaults. The fit check does not use the loaded values: it takes
 * the measures from its caller, lays the labels out in centimetres and compares their edges with a
 * page given in twips.
 */
#include "lists/tarraarkki.h"

#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "printing/tulostusrajaus.h"

namespace zelvo {

namespace {

// An inch is 1440 twips and 2.54 cm, which gives 566.9, rounded here to 567; 21 cm becomes 11907
// twips.
constexpr double TwipsSenttiä = 567;
const QString Parametrit = QStringLiteral("Parametrit");
const QString Tarrakirjoitin = QStringLiteral("Tarrakirjoitin");
const QString Rivinvaihto = QStringLiteral("\r\n");

// The words of one edge's line of the fit message.
struct Ylityssanat {
    const char16_t* alku;
    const char16_t* marginaali;
    const char16_t* koko;
    const char16_t* väli;
    const char16_t* suunta;
};

// The line of labels beyond the bottom or the right edge: the changes that would help, joined
// by " tai ".
QString ylitys(const Ylityssanat& sanat, double marginaali, double koko, int määrä, double väli)
{
    const QString tai = QStringLiteral(" pienemmäksi tai ");
    QString muutokset;
    // A size of 1 is the smallest that the table allows, so making the label smaller is suggested
    // only above it.
    if (marginaali > 0 || koko > 1)
        muutokset += QStringLiteral("Muuta ");
    if (marginaali > 0)
        muutokset += QString::fromUtf16(sanat.marginaali) + tai;
    if (koko > 1)
        muutokset += QString::fromUtf16(sanat.koko) + tai;
    // The gap counts only between labels, so with a single one neither the gap nor the count can
    // help.
    if (määrä > 1) {
        if (väli > 0)
            muutokset += QString::fromUtf16(sanat.väli) + QStringLiteral(" väliä") + tai;
        muutokset += QStringLiteral("vähennä tarroja ") + QString::fromUtf16(sanat.suunta) + QStringLiteral(" tai ");
    }
    // Each suggestion ends in " tai ", five characters, and the last one has nothing to join to.
    if (muutokset.endsWith(QStringLiteral(" tai ")))
        muutokset.chop(5);
    return QString::fromUtf16(sanat.alku) + muutokset + Rivinvaihto;
}

}  // namespace

const std::array<TarraArvonMääritys, TarraArvojaLkm>& TarraArkinArvot()
{
    // Each row holds the key, default, minimum, maximum and step. The order is fixed by the index
    // constants: rows 4 and 5 are the counts, and row 8, the orientation, is written apart from
    // the others.
    static const std::array<TarraArvonMääritys, TarraArvojaLkm> arvot{{
        {QStringLiteral("Vasenmarginaali"), 1, 0, 5, 0.1},
        {QStringLiteral("Ylämarginaali"), 2, 0, 5, 0.1},
        {QStringLiteral("Tarran leveys"), 4, 1, 20, 0.1},
        {QStringLiteral("Tarran korkeus"), 5, 1, 20, 0.1},
        {QStringLiteral("Tarroja vierekkäin"), 3, 1, 20, 1},
        {QStringLiteral("Tarroja peräkkäin"), 4, 1, 30, 1},
        {QStringLiteral("Vierekkäisten väli"), 1, 0, 5, 0.1},
        {QStringLiteral("Peräkkäisten väli"), 1, 0, 5, 0.1},
        {QStringLiteral("Tulostus vaakatasossa"), 0, 0, 1, 1},
    }};
    return arvot;
}

// The reference is to the shared values themselves, so a write through it changes what later
// prints use.
std::array<float, TarraArvojaLkm>& TarraArkkiArvot()
{
    static std::array<float, TarraArvojaLkm> arvot = [] {
        std::array<float, TarraArvojaLkm> oletukset{};
        for (int i = 0; i < TarraArvojaLkm; ++i)
            oletukset[size_t(i)] = TarraArkinArvot()[size_t(i)].oletus;
        return oletukset;
    }();
    return arvot;
}

void TarramääritysLue(const QString& tiedosto)
{
    // Reset first, so that a key absent from the file gets its default and not the previous
    // sheet's value.
    std::array<float, TarraArvojaLkm>& arvot = TarraArkkiArvot();
    for (int i = 0; i < TarraArvojaLkm; ++i)
        arvot[size_t(i)] = TarraArkinArvot()[size_t(i)].oletus;
    TarraKirjoitin.clear();
    // A missing file gives one empty line, which is skipped below; TarraKirjoitin then stays
    // empty, which also means the default printer.
    const QString teksti = OnkoFile(tiedosto, 1) ? FileLueMerkkijonoksi(tiedosto) : QString();
    for (QString rivi : teksti.split(QLatin1Char('\n'))) {
        if (rivi.endsWith(QLatin1Char('\r')))
            rivi.chop(1);
        const qsizetype yhtäsuuri = rivi.indexOf(QLatin1Char('='));
        // A line without "=" is all key with an empty value. The key is not trimmed, so spaces
        // around it prevent a match.
        const QString avain = (yhtäsuuri < 0 ? rivi : rivi.left(yhtäsuuri)).toUpper();
        QString arvo = yhtäsuuri < 0 ? QString() : rivi.mid(yhtäsuuri + 1);
        // The printer's line is a parameter text in braces, so the whole line is handed on instead
        // of the part after "=".
        if (avain == QStringLiteral("{PARAMETRIT")) {
            QString kirjoitin;
            QString varasto = rivi;
            ParametriKäsittele(Parametrit, Tarrakirjoitin, kirjoitin, varasto, QStringLiteral("{Arvo}"));
            TarraKirjoitin = kirjoitin.isEmpty() ? OletusTarrakirjoitinAvain : kirjoitin;
            continue;
        }
        if (avain.isEmpty())
            continue;
        for (int i = 0; i < TarraArvojaLkm; ++i) {
            if (TarraArkinArvot()[size_t(i)].avain.toUpper() == avain) {
                // Stored without applying minimi and maksimi, so a count of 0 stays 0 here. When a
                // key occurs twice, the later line wins.
                arvot[size_t(i)] = float(LukuPilkkutekstistä(arvo));
                break;
            }
        }
    }
}

QString TarraArvoNäytettäväksi(int indeksi, double arvo)
{
    const bool lukumäärä = indeksi == TarraArvoVierekkäin || indeksi == TarraArvoPeräkkäin;
    // LukuMuotoile takes its format from LukuMuoto and leaves the result in KysymysTeksti, so each
    // call here overwrites both shared variables.
    LukuMuoto = lukumäärä ? QStringLiteral("#####") : QStringLiteral("###.#");
    LukuMuotoile(arvo);
    return KysymysTeksti.trimmed();
}

QString TarraArkkiTeksti(const QString& kirjoitin, const QStringList& arvotekstit, bool vaakatasossa)
{
    QString teksti;
    if (!kirjoitin.isEmpty() && kirjoitin.toUpper() != OletusTarrakirjoitinAvain) {
        QString nimi = kirjoitin;
        ParametriKäsittele(Parametrit, Tarrakirjoitin, nimi, teksti, QStringLiteral("{Aseta}"));
    }
    // Ends the printer's line, which is left empty for the default printer.
    teksti += Rivinvaihto;
    // Runs over rows 0 to 7. A text absent from the list is written as an empty value after its
    // key.
    for (int i = 0; i < TarraArvoVaakatasossa; ++i)
        teksti += TarraArkinArvot()[size_t(i)].avain + u'=' + arvotekstit.value(i).trimmed() + Rivinvaihto;
    // The writer ends the file's last line itself.
    teksti += TarraArkinArvot()[TarraArvoVaakatasossa].avain + u'=' + (vaakatasossa ? u'1' : u'0');
    return teksti;
}

std::vector<QRectF> TarraArkinTarrat(const TarraArkinMitat& m)
{
    std::vector<QRectF> tarrat;
    for (int i = 0; i < m.peräkkäin; ++i) {
        for (int j = 0; j < m.vierekkäin; ++j) {
            // The step from label to label is size plus gap: with a left margin of 0.5, a width of
            // 7 and a gap of 0.3, the third column starts at 0.5 + 7.3 * 2 = 15.1 cm.
            tarrat.emplace_back(m.vasen + (m.leveys + m.väliVierekkäin) * j, m.ylä + (m.korkeus + m.väliPeräkkäin) * i,
                                m.leveys, m.korkeus);
        }
    }
    return tarrat;
}

QString TarraArkinSopivuus(const TarraArkinMitat& m, double leveys, double korkeus)
{
    // Here leveys and korkeus are the page in twips, while m.leveys and m.korkeus are one label in
    // centimetres. An edge exactly on the limit fits. With a count of 0 there are no labels, and
    // so no message.
    bool oikeaYli = false;
    bool alaYli = false;
    bool yläYli = false;
    bool vasenYli = false;
    for (const QRectF& tarra : TarraArkinTarrat(m)) {
        oikeaYli = oikeaYli || tarra.right() * TwipsSenttiä > leveys;
        alaYli = alaYli || tarra.bottom() * TwipsSenttiä > korkeus;
        yläYli = yläYli || tarra.top() < 0;
        vasenYli = vasenYli || tarra.left() < 0;
    }
    if (!oikeaYli && !alaYli && !yläYli && !vasenYli)
        return QString();
    QString teksti = QStringLiteral("Tarrat ei mahdu lomakkeelle") + Rivinvaihto;
    // Several edges can be crossed at once; each gets its own line, in the order top, bottom,
    // left, right.
    if (yläYli)
        teksti += QStringLiteral("Menee yläreunan yläpuolelle: Muuta ylämarginaalia suuremmaksi") + Rivinvaihto;
    if (alaYli)
        teksti += ylitys({u"Menee alareunasta yli: ", u"ylämarginaali", u"tarran korkeutta", u"peräkkäisten",
                          u"peräkkäin"},
                         m.ylä, m.korkeus, m.peräkkäin, m.väliPeräkkäin);
    if (vasenYli)
        teksti += QStringLiteral("Menee vasemman reunan yli: Muuta vasenmarginaali suuremmaksi") + Rivinvaihto;
    if (oikeaYli)
        teksti += ylitys({u"Menee oikean reuna yli: ", u"vasenmarginaali", u"tarran leveys", u"vierekkäisten",
                          u"vierekkäin"},
                         m.vasen, m.leveys, m.vierekkäin, m.väliVierekkäin);
    return teksti;
}

}  // namespace zelvo
