/*
 * Places texts, running lines, paragraphs and pictures on the shared print surface of the open
 * job. A text passes through VsPrinterTeksti, which settles the box, translates the text and sends
 * it either to the text file or to laatikkoonTulosta, where millimetres become twips, the options
 * take effect and the text is trimmed. The running line uses the same path after setting the print
 * position itself. The job's shifts, right edge and target are shared variables that must be set
 * before these calls, since the positions are computed from them.
 */
#include "printing/tulostustekstit.h"

#include "core/asetustiedosto.h"
#include "core/huomautus.h"
#include "core/kaannokset.h"
#include "core/loki.h"
#include "core/luvut.h"
#include "core/optiolista.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "platform/rtf/RtfReader.h"
#include "printing/solumerkinnat.h"
#include "printing/tulostetiedosto.h"
#include "printing/tulostustyo.h"
#include "printing/tulostusyksikot.h"

#include <QImage>
#include <QTextDocument>

#include <cmath>

namespace zelvo {

namespace {

// Twips per millimetre: 1440 twips to an inch of 25.4 mm, rounded so that 10 mm is exactly the 567
// twips of a centimetre below.
constexpr double TwipsPerMm = 56.7;
constexpr double TwipsPerCm = 567;
// Sizes and positions above this many millimetres are refused.
constexpr int16_t SuurinMitta = 500;
// A print position left of this many twips is not used; it is put back to 0 before printing.
constexpr double PieninX = -10000;

QString etumerkillä(double luku)
{
    return LukuPerusmuoto(luku);
}

bool optioPäällä(const QString& avain, const QString& optiot)
{
    return AttribuuttiLuku(OptioArvo(avain, optiot)) != 0;
}

// The font attributes an option changed, put back after the text.
struct Fonttitallenne {
    print::FontStyle fontti;
    print::RgbColour väri;
};

// Applies the options to the surface in their order; returns whether MyösNegKoord is set.
bool optiotKäytä(print::PrintSurface& pinta, const QString& optiot, const QRectF& laatikko)
{
    const bool negatiiviset = optioPäällä(QStringLiteral("MyösNegKoord"), optiot);
    const QString fontti = OptioArvo(QStringLiteral("Fontti"), optiot);
    if (!fontti.isEmpty()) {
        pinta.font.name = fontti;
    }
    const QString koko = OptioArvo(QStringLiteral("Fonttikoko"), optiot);
    if (!koko.isEmpty() && AttribuuttiLuku(koko) > 0) {
        pinta.font.size = AttribuuttiLuku(koko);
    }
    const QString leveä = OptioArvo(QStringLiteral("Leveä"), optiot);
    if (!leveä.isEmpty()) {
        pinta.font.bold = AttribuuttiLuku(leveä) != 0;
    }
    const QString kursiivi = OptioArvo(QStringLiteral("Kursiivi"), optiot);
    if (!kursiivi.isEmpty()) {
        pinta.font.italic = AttribuuttiLuku(kursiivi) != 0;
    }
    const QString väri = OptioArvo(QStringLiteral("Merkinväri"), optiot);
    if (!väri.isEmpty()) {
        pinta.textColour = print::RgbColour(AttribuuttiLuku(väri));
    }
    const QString tausta = OptioArvo(QStringLiteral("TaustanVäri"), optiot);
    // The background is drawn before the text and the frame, so both stay on top of it. White
    // draws nothing and leaves whatever is already under the box.
    if (!tausta.isEmpty() && print::RgbColour(AttribuuttiLuku(tausta)) != print::White) {
        pinta.brush = {0, print::RgbColour(AttribuuttiLuku(tausta))};
        pinta.drawRectangle(laatikko);
    }
    const QString sivellin = OptioArvo(QStringLiteral("BrushStyle"), optiot);
    if (!sivellin.isEmpty()) {
        pinta.brush.style = int(AttribuuttiLuku(sivellin));
    }
    const QString sivellinväri = OptioArvo(QStringLiteral("BrushColor"), optiot);
    if (!sivellinväri.isEmpty()) {
        pinta.brush.colour = print::RgbColour(AttribuuttiLuku(sivellinväri));
    }
    if (optioPäällä(QStringLiteral("Reunat"), optiot)) {
        pinta.brush.style = 1;
        pinta.drawRectangle(laatikko);
    }
    return negatiiviset;
}

// Drops characters from the end while the text does not fit the box, then while it runs past the
// right edge of the printable area.
QString sovitaLeveyteen(const print::PrintSurface& pinta, QString teksti, double leveysTwip)
{
    auto leveys = [&pinta](const QString& t) { return pinta.measureText(t).width(); };
    // 100 twips of the width are kept free: a 20 mm box is 1134 twips, so characters drop until
    // the text measures at most 1034. A width of 0 skips this loop.
    while (!teksti.isEmpty() && leveysTwip > 0 && leveysTwip < leveys(teksti) + 100) {
        teksti.chop(1);
    }
    while (!teksti.isEmpty() && pinta.currentX + leveys(teksti) > TulostusOikeareuna - 200) {
        teksti.chop(1);
    }
    return teksti;
}

// One text in its box: the size checks, the options, the position, alignment and trimming.
void laatikkoonTulosta(int16_t x, int16_t y, int16_t leveys, int16_t korkeus, QString teksti, const QString& optiot)
{
    auto& pinta = TulostusPinta();
    if (pinta.currentX < PieninX) {
        pinta.currentX = 0;
    }
    // The name alone turns this on, whatever value follows it. It is done before the checks, so
    // their messages show the converted text.
    if (optiot.contains(QStringLiteral("BooleanXksi"), Qt::CaseInsensitive)) {
        teksti = AttribuuttiLuku(teksti) != 0 ? QStringLiteral("X") : QString();
    }
    // Too large a height or width is replaced by a usable one and the text is still printed, while
    // too large a position below drops the text.
    if (korkeus > SuurinMitta) {
        VIESTI(QStringLiteral("Kentän korkeus liian suuri:") + etumerkillä(korkeus) + QStringLiteral(", kenttä:") + teksti);
        korkeus = 10;
    }
    if (leveys > SuurinMitta) {
        VIESTI(QStringLiteral("Kentän leveys liian suuri:") + etumerkillä(leveys) + QStringLiteral(", kenttä:") + teksti);
        leveys = 100;
    }
    if (y > SuurinMitta) {
        VIESTI(QStringLiteral("Kentän y1-koordinaatti liian suuri:") + etumerkillä(y) + QStringLiteral(", kenttä:") +
               teksti);
        return;
    }
    if (x > SuurinMitta) {
        VIESTI(QStringLiteral("Kentän x1-koordinaatti liian suuri:") + etumerkillä(x) + QStringLiteral(", kenttä:") +
               teksti);
        return;
    }
    // The job's shifts are added after the conversion to twips: x = 20 with a shift of -240 gives
    // 1134 - 240 = 894.
    const double vasen = x * TwipsPerMm + TulostusVaakasiirto;
    const double ylä = y * TwipsPerMm + TulostusPystysiirto;
    const QRectF laatikko(QPointF(vasen, ylä),
                          QPointF((x + leveys) * TwipsPerMm + TulostusVaakasiirto,
                                  (y + korkeus) * TwipsPerMm + TulostusPystysiirto));
    // Saved before the options are applied, because they write to the surface that later texts
    // share.
    const Fonttitallenne ennen{pinta.font, pinta.textColour};
    const bool negatiiviset = !optiot.isEmpty() && optiotKäytä(pinta, optiot, laatikko);
    // A negative coordinate keeps the current position, so that a text can continue where the
    // print stands; MyösNegKoord makes it a real position instead.
    if (x >= 0 || negatiiviset) {
        pinta.currentX = vasen;
    }
    if (y >= 0 || negatiiviset) {
        pinta.currentY = ylä;
    }
    if (OptioArvo(QStringLiteral("Kohdistus"), optiot) == QLatin1String(">")) {
        // The start is counted back from the right edge of the box by the text's width in the font
        // the options chose. Nothing is trimmed here, so a text wider than the box begins to the
        // left of it.
        pinta.currentX = vasen + leveys * TwipsPerMm - pinta.measureText(teksti).width();
    } else {
        if (pinta.currentX < PieninX) {
            pinta.currentX = 0;
        }
        teksti = sovitaLeveyteen(pinta, teksti, PyöristäTwipeiksi(leveys * TwipsPerMm));
    }
    pinta.printText(teksti);
    pinta.font = ennen.fontti;
    pinta.textColour = ennen.väri;
}

}  // namespace

int16_t VsPrinterTeksti(int16_t x, int16_t y, int16_t leveys, int16_t korkeus, QString teksti, QString optiot)
{
    auto& viimeisin = RunkoTila::ViimeisinTekstilaatikko;
    // A repeat takes box and options from the stored text and does not store itself, so several
    // repeats in a row all refer to the same original box.
    if (TulostusKehys != 0) {
        x = viimeisin.x;
        y = viimeisin.y;
        leveys = viimeisin.leveys;
        korkeus = viimeisin.korkeus;
        optiot = viimeisin.optiot;
        // The new text of a repeat is printed as it is, not turned into an X or a blank.
        optiot.replace(QStringLiteral("BooleanXksi"), QString(), Qt::CaseInsensitive);
        if (TulostusKehys == 2) {
            teksti += viimeisin.teksti;
        }
        TulostusKehys = 0;
    } else {
        // Stored untranslated and before the skip check, so a repeat can refer to a box whose own
        // output was skipped, and its text is translated only when printed.
        viimeisin = {x, y, leveys, korkeus, teksti, optiot};
    }
    if (TulostusOhitetaan != 0) {
        return 0;
    }
    LokiKirjoita(QStringLiteral("VsPrinterTeksti:") + etumerkillä(x) + etumerkillä(y) + etumerkillä(leveys) +
                 etumerkillä(korkeus) + QStringLiteral(", ") + teksti + QStringLiteral(", ") + optiot);
    teksti = TulosteTekstiKäännä(TekstiKäännä(teksti));
    // A text file gets only the text; position, size and options have no effect there.
    if (TulostusTapa == 2) {
        TulosteTiedostoon(2, teksti);
        return 0;
    }
    // With a spacing each character becomes a box of its own, as for forms with one square per
    // character.
    const double väli = LukuTekstistä(OptioArvo(QStringLiteral("TulMerkitYksittäinVäliMM"), optiot));
    if (väli == 0) {
        laatikkoonTulosta(x, y, leveys, korkeus, teksti, optiot);
        return 0;
    }
    double kohta = x;
    for (const QChar merkki : teksti) {
        // Only the printed position is rounded, the running sum is not, so errors do not add up:
        // from x = 10 with a spacing of 4.5 the characters land at 10, 14, 19 and 24 (halves go to
        // the even number).
        laatikkoonTulosta(int16_t(std::nearbyint(kohta)), y, leveys, korkeus, QString(merkki), optiot);
        kohta += väli;
    }
    return 0;
}

int16_t VsPrinterTekstirivi(QString teksti, QString& optiot)
{
    teksti = TekstiKäännä(teksti);
    if (TulostusTapa == 2) {
        TulosteTiedostoon(2, teksti);
        return 0;
    }
    auto& pinta = TulostusPinta();
    // 1134 twips are 20 mm. A position nearer the top than 1000 twips, with the shift counted in,
    // moves down to it.
    if (pinta.currentY + TulostusPystysiirto < 1000) {
        pinta.currentY = 1134;
    }
    pinta.currentX = TulostusVaakasiirto + 1134;
    // The coordinates -1 keep the position set above. The call also becomes the last text box, so
    // a repeat mode used next refers to this line.
    VsPrinterTeksti(-1, -1, 0, 0, teksti, optiot);
    // The added space gives an empty text a height too, so that an empty line still moves the
    // position down.
    pinta.currentY += pinta.measureText(teksti + QLatin1Char(' ')).height();
    return 0;
}

int16_t VsPrinterKappaleTulosta(QString& teksti)
{
    auto& pinta = TulostusPinta();
    // The paragraph is laid out between the surface's margins, so they are changed for its
    // duration and put back afterwards; the bottom margin is not touched.
    const print::Margins ennen = pinta.margins;
    pinta.margins.left = PyöristäTwipeiksi(1.5 * TwipsPerCm);
    pinta.margins.right = TwipsPerCm;
    pinta.margins.top = PyöristäTwipeiksi(1.5 * TwipsPerCm);
    if (rtf::isRtf(teksti)) {
        QTextDocument dokumentti;
        rtf::readRtf(teksti, dokumentti);
        pinta.richParagraph(dokumentti);
    } else {
        pinta.paragraph(teksti);
    }
    pinta.margins.left = PyöristäTwipeiksi(ennen.left);
    pinta.margins.right = PyöristäTwipeiksi(ennen.right);
    pinta.margins.top = PyöristäTwipeiksi(ennen.top);
    return 0;
}

int16_t VsKuvaTulosta(int16_t laji, int16_t x, int16_t y, int16_t leveys, int16_t korkeus, QString& tiedosto)
{
    // Pictures have no place in a text file, so that target counts as done.
    if (TulostusOhitetaan != 0 || TulostusTapa == 2) {
        return 0;
    }
    LokiKirjoita(QStringLiteral("VsKuva:") + tiedosto);
    const QString kuvasta = QStringLiteral(", kuvatiedosto:") + tiedosto;
    if (korkeus > SuurinMitta) {
        VIESTI(QStringLiteral("Kentän korkeus liian suuri:") + etumerkillä(korkeus) + kuvasta);
        korkeus = 10;
    }
    if (leveys > SuurinMitta) {
        VIESTI(QStringLiteral("Kentän leveys liian suuri:") + etumerkillä(leveys) + kuvasta);
        leveys = 100;
    }
    if (y > SuurinMitta) {
        VIESTI(QStringLiteral("Kentän y1-koordinaatti liian suuri:") + etumerkillä(y) + kuvasta);
        return 0;
    }
    if (x > SuurinMitta) {
        VIESTI(QStringLiteral("Kentän x1-koordinaatti liian suuri:") + etumerkillä(x) + kuvasta);
        return 0;
    }
    if (TiedostoAvautuu(tiedosto) == 0) {
        VirheTeksti = QStringLiteral("Kuvatiedostoa '+") + tiedosto + QStringLiteral("' ei löydy");
        Huomautus();
        return -1;
    }
    auto& pinta = TulostusPinta();
    // This rectangle takes a width and a height, not a second corner, so the shifts belong only to
    // its origin.
    QRectF laatikko(PyöristäTwipeiksi(x * TwipsPerMm + TulostusVaakasiirto),
                    PyöristäTwipeiksi(y * TwipsPerMm + TulostusPystysiirto), PyöristäTwipeiksi(leveys * TwipsPerMm),
                    PyöristäTwipeiksi(korkeus * TwipsPerMm));
    // A page background ignores the given position and size, though they have already passed the
    // checks above.
    if (laji == 3) {
        laatikko = QRectF(-200, TulostusPystysiirto + 572, pinta.pageWidth(), pinta.pageHeight());
    }
    const QImage kuva(tiedosto);
    // A file that opens but holds no readable picture is reported and still returns 0; only a
    // missing file gives -1.
    if (kuva.isNull()) {
        VirheAseta(481, QStringLiteral("Kuvatiedosto ei ole kelvollinen kuva"));
        ErrorShow(QStringLiteral("Virhe kuvan tulostuksessa ") + QString::number(laji) + QString::number(x) +
                  QString::number(y) + QString::number(leveys) + QString::number(korkeus) + QLatin1Char(' ') +
                  tiedosto);
        return 0;
    }
    pinta.drawPicture(kuva, laatikko);
    return 0;
}

int16_t TulostusMarginaalitAseta(QString& parametrit)
{
    const QString marginaalit = QStringLiteral("Marginaalit");
    auto arvo = [&parametrit](const QString& osio, const QString& avain) {
        QString luettu;
        ParametriKäsittele(osio, avain, luettu, parametrit, QStringLiteral("{Arvo}"));
        return luettu;
    };
    // The settings hold millimetres and the parameter text centimetres, so 15 is written as 1.5.
    auto aseta = [&parametrit, &marginaalit](const QString& avain, int16_t millit) {
        QString teksti = LukuPerusmuoto(millit / 10.0);
        ParametriKäsittele(marginaalit, avain, teksti, parametrit, QStringLiteral("{Aseta}"));
    };
    // Done before the reading below, so the settings' margins replace those in the text and then
    // take effect through the same loop.
    if (AttribuuttiLuku(arvo(marginaalit, QStringLiteral("AsetaPerusmääritykset"))) != 0) {
        aseta(QStringLiteral("Vasen"), MarginaaliVasen);
        aseta(QStringLiteral("Ylä"), MarginaaliYlä);
        aseta(QStringLiteral("Ala"), MarginaaliAla);
    }
    auto& pinta = TulostusPinta();
    const std::pair<QString, double*> reunat[] = {{QStringLiteral("Vasen"), &pinta.margins.left},
                                                  {QStringLiteral("Ylä"), &pinta.margins.top},
                                                  {QStringLiteral("Ala"), &pinta.margins.bottom}};
    for (const auto& [avain, reuna] : reunat) {
        const QString senttejä = arvo(marginaalit, avain);
        // A key with no value leaves that margin alone; otherwise 2 cm, for example, becomes 1134
        // twips.
        if (!senttejä.isEmpty()) {
            *reuna = AttribuuttiLuku(senttejä) * TwipsPerCm;
        }
    }
    const QString kohta = QStringLiteral("Tulostuskohta");
    const std::pair<QString, double*> kohdat[] = {{QStringLiteral("Y"), &pinta.currentY},
                                                  {QStringLiteral("X"), &pinta.currentX}};
    for (const auto& [avain, sijainti] : kohdat) {
        const QString senttejä = arvo(kohta, avain);
        if (!senttejä.isEmpty()) {
            *sijainti = AttribuuttiLuku(senttejä) * TwipsPerCm;
        }
    }
    return 0;
}

void RtfPerusfonttiLisää(QString& rtf)
{
    if (!rtf.startsWith(QLatin1String("{\\rtf1")) || !rtf.endsWith(QLatin1Char('}'))) {
        return;
    }
    const double koko = TulostusRivinKorkeus != 0 ? TulostusRivinKorkeus : TulostusFonttikoko;
    // The closing brace is taken off so that the font table and base font land inside the
    // document, and is put back at the end of the added part.
    rtf.chop(1);
    // RTF gives font sizes in half points: 10.5 becomes 21. Other fractions round down, so 10.25
    // becomes 20.
    rtf += QStringLiteral(" {\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}} \\plain\\f0\\fs") +
           LukuTekstinä(std::floor(2 * koko)) + QStringLiteral(" \\pard  }");
}

}  // namespace zelvo
