/*
 * Carries a print job from start to end on one shared print surface. VsPrinterAloita maps the
 * requested device to a target, sets page geometry, margins, header and fonts and opens the
 * document; the page and header calls act on it while it is open. VsPrinterLoppu closes it, writes
 * the PDF or export file, passes the pages to the printer or the preview, and clears the job's
 * state. Between these calls the job lives in shared variables, so jobs must run one after
 * another, and each needs its VsPrinterLoppu to leave a clean start for the next.
 */
#include "printing/tulostustyo.h"

#include "core/asetustiedosto.h"
#include "core/huomautus.h"
#include "core/kaannokset.h"
#include "core/loki.h"
#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/tekstit_korvaus.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/parametrivarasto.h"
#include "forms/ikkunaavaajat.h"
#include "platform/print/HtmlWriter.h"
#include "platform/print/PdfOutput.h"
#include "platform/print/RtfWriter.h"
#include "platform/rtf/RtfEscape.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"
#include "printing/kirjoittimet.h"
#include "printing/officeavaus.h"
#include "printing/sivutapahtumat.h"
#include "printing/solumerkinnat.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostetiedosto.h"
#include "printing/tulostusyksikot.h"
#include "printing/TulRuutu.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTime>

#include <algorithm>

namespace zelvo {

namespace {

constexpr double TwipsPerMm = 56.7;

// The header text of the running job, kept so that the surface's header can follow the modes.
QString rtfOtsikko;

QString parametriTeksti(const QString& kenttä)
{
    return TulostusParametriKenttä ? TulostusParametriKenttä(kenttä).toString() : QString();
}

QVariant parametriArvo(const QString& kenttä)
{
    return TulostusParametriKenttä ? TulostusParametriKenttä(kenttä) : QVariant();
}

// For places where the title is printed as ordinary text, in a text file or an export, and its
// page mark must be filled in beforehand.
QString sivunumerolla(const QString& teksti, int sivu)
{
    return KorvaaKaikki(teksti, QStringLiteral("%d"), QString::number(sivu));
}

void otsikkofonttiAseta(print::PrintSurface& pinta)
{
    const QString nimi = TulostusFontti.trimmed();
    pinta.headerFont = {nimi.isEmpty() ? QStringLiteral("Arial") : nimi, 10, true};
}

void perusfonttiJaKynät(print::PrintSurface& pinta)
{
    const QString nimi = TulostusFontti.trimmed();
    pinta.font.name = nimi.isEmpty() ? QStringLiteral("Arial") : nimi;
    pinta.font.size = TulostusPerusfonttikoko();
    pinta.font.bold = false;
    pinta.font.italic = false;
    pinta.pen = {};
    pinta.pen.width = 2;
    pinta.pen.colour = print::Black;
    pinta.brush = {};
    pinta.brush.colour = print::Black;
    pinta.textColour = print::Black;
}

// Callers may pass anything as the second title; a value that is not a string counts as none.
QString toinenOtsikko(const QVariant& otsikko2)
{
    return otsikko2.typeId() == QMetaType::QString ? otsikko2.toString() : QString();
}

// The export file of devices 3 to 5: a fixed name in the per-user temporary folder.
QString vientitiedosto(const QString& pääte)
{
    // The name stays the same from job to job, so a new export takes the place of the previous
    // one.
    return QDir(TulostusTilapäiskansio()).filePath(QStringLiteral("Tmp") + pääte);
}

bool vientiKirjoita()
{
    const auto dokumentti = TulostusPinta().document();
    if (TulostusVientimuoto == 1) {
        return print::writeHtml(*dokumentti, TulostusVientitiedosto);
    }
    return print::writeRtf(*dokumentti, TulostusVientitiedosto);
}

// Notices of the job end go to the preview window's notice line while it is there.
ui::Form* esikatseluIkkuna()
{
    ui::Form* ruutu = ui::forms().peek(TulRuutuNimi);
    return ruutu && ruutu->isLoaded() ? ruutu : nullptr;
}

// Runs at the end for every target, even when no document was open, so that shifts, column
// attributes and repeated heading rows do not carry over into the next job.
void tyonTilaTyhjennä()
{
    SarakeattribuutitTyhjennä();
    TulostusVaakasiirto = 0;
    TulostusPystysiirto = 0;
    TulostusEsikatseluPäivitä = 0;
    TulostusRivinKorkeus = 0;
    ToistuvaOtsikkotaulukko.clear();
}

}  // namespace

print::PrintSurface& TulostusPinta()
{
    static print::PrintSurface pinta;
    // A static initialiser runs once, so the cell and page handlers are attached at the first use
    // of the surface and stay for all jobs.
    static const bool tapahtumat = [] {
        pinta.beforeTableCell = TaulukkosoluTapahtuma;
        pinta.pageStarted = UusiSivuTapahtuma;
        return true;
    }();
    (void)tapahtumat;
    return pinta;
}

double TulostusPerusfonttikoko()
{
    // A size of zero or less counts as not set and gives 10.
    return TulostusFonttikoko > 0 ? TulostusFonttikoko : 10;
}

QString TulostusTilapäiskansio()
{
    // The user's runtime folder is the user's own (mode 0700); a fixed name in the shared temporary
    // folder could be taken by someone else first. Without one, a folder of a unique name.
    static const QString kansio = [] {
        const QString ajonaikainen = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!ajonaikainen.isEmpty()) {
            const QString oma = QDir(ajonaikainen).filePath(QStringLiteral("zelvo-tulostus"));
            if (QDir().mkpath(oma)) {
                QFile::setPermissions(oma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                return oma;
            }
        }
        QTemporaryDir yksilöllinen(QDir(QDir::tempPath()).filePath(QStringLiteral("zelvo-tulostus-XXXXXX")));
        yksilöllinen.setAutoRemove(false);  // files handed to other programs outlive the job
        return yksilöllinen.path();
    }();
    // The path is chosen once per run, but the folder is created again here in case it has been
    // removed since.
    QDir().mkpath(kansio);
    return kansio;
}

// Builds the header twice side by side: as RTF, which is returned, and as plain text in
// TulostusOtsikkoteksti for text files and exports. Both keep "%d" where the page number goes. The
// row count goes back through rivit and decides the top margin.
QString VsPrinterSivunOtsikko(const QString& otsikko, const QString& otsikko2, int16_t& rivit)
{
    // The plain text is cleared as well, otherwise an export without titles would print the title
    // of an earlier job.
    if (otsikko.isEmpty() && otsikko2.isEmpty()) {
        rivit = 0;
        TulostusOtsikkoteksti.clear();
        return {};
    }
    const QString sivu = TulosteTekstiKäännä(QStringLiteral("Sivu"));
    // RTF tab stops count from the left margin, so the margin is taken off to keep the right-hand
    // column 140 mm from the start of the page area: a margin of 15 gives 125 mm, or 7087 twips.
    const QString sarkain = LukuTekstinä(double(int((140 - MarginaaliVasen) * TwipsPerMm)));
    const QString yritys = parametriTeksti(QStringLiteral("Yrityksen_nimi"));
    // The company's name and the title are the user's text, printed as typed, never RTF of their own.
    QString rtf = QStringLiteral("{\\plain\\tx") + sarkain + QStringLiteral("\\b\\fs20 ") +
                  rtf::escapeText(yritys, QStringLiteral("\\line"));
    QString teksti = yritys;
    // Zero prints no run date, 2 prints date and time, and other values the date alone.
    if (TulostuksiinKuluvaPäiväJaKlo != 0) {
        QString ajo = PvmNäytölle(QDate::currentDate()).trimmed();
        if (TulostuksiinKuluvaPäiväJaKlo == 2) {
            const QTime klo = QTime::fromMSecsSinceStartOfDay(int(ui::uiServices().secondsOfDay() * 1000));
            ajo += QStringLiteral(", klo ") + klo.toString(QStringLiteral("hh:mm"));
        }
        // The label is needed only when the header also shows the latest date of the data, on the
        // title's row; it tells the two dates apart.
        const QString nimike = AjopvmKenttä.isEmpty() ? QString() : QStringLiteral("Ajopvm:");
        rtf += QStringLiteral("\\b \\tab ") + nimike + ajo + QStringLiteral("\\line");
        teksti += QStringLiteral("   ") + nimike + ajo;
    } else {
        rtf += QStringLiteral("\\line");
    }
    rtf += QStringLiteral("\\b ") + rtf::escapeText(otsikko, QStringLiteral("\\line"));
    teksti += QStringLiteral("   ") + sivu + QStringLiteral(" %d\r\n") + otsikko;
    if (!AjopvmKenttä.isEmpty()) {
        const QString viimeinen = PvmNäytölle(parametriArvo(QStringLiteral("Suurin_pvm")));
        rtf += QStringLiteral("\\b \\tab ") + viimeinen + QStringLiteral("  ");
        teksti += QStringLiteral("   ") + viimeinen;
    } else {
        rtf += QStringLiteral("\\b \\tab ");
    }
    rtf += sivu + QStringLiteral(" %d \\line");
    if (!otsikko2.isEmpty()) {
        rtf += QStringLiteral("\\b ") + rtf::escapeText(otsikko2, QStringLiteral("\\line")) + QStringLiteral("\\line");
        teksti += QStringLiteral("\r\n") + otsikko2;
    }
    rtf += QStringLiteral("}");
    // Counted from the finished RTF: a one-line company name and title give 2 rows, and a one-line
    // second title makes 3.
    rivit = int16_t(rtf.count(QStringLiteral("\\line")));
    TulostusOtsikkoteksti = teksti;
    return rtf;
}

void VsPrinterPerusAsetus(int16_t tapa)
{
    if (TulostusOhitetaan != 0) {
        return;
    }
    LokiKirjoita(QStringLiteral("VsPrinterPerusAsetus: ") + LukuTekstinä(double(tapa)));
    auto& pinta = TulostusPinta();
    // A row height that has been set takes precedence over the general font size.
    const double koko = TulostusRivinKorkeus != 0 ? TulostusRivinKorkeus : TulostusFonttikoko;
    if (tapa != 0) {
        const QString nimi = TulostusFontti.trimmed();
        pinta.font.name = nimi.isEmpty() ? QStringLiteral("Times New Roman") : nimi;
        pinta.font.size = koko > 0 ? koko : 10;
    } else {
        pinta.font.name = QStringLiteral("Arial");
        pinta.font.size = 10;
        pinta.textColour = print::Black;
    }
    pinta.font.bold = false;
    pinta.font.italic = false;
    // Measured only after name, size and weight are set, as the result depends on them. The width
    // of the X goes to TulostusSivunKorkeus and its height to TulostusMerkinKorkeus.
    const QSizeF x = pinta.measureText(QStringLiteral("X"));
    TulostusSivunKorkeus = PyöristäTwipeiksi(x.width());
    TulostusMerkinKorkeus = PyöristäTwipeiksi(x.height());
}

// Returns 0 when the job is open or output is being skipped, and -1 when there is no printer for a
// paper print or the document does not start. The title and footer are translated in place, so the
// caller sees the new texts.
int16_t VsPrinterAloita(QString& otsikko, QString& alatunniste, int16_t vaaka, int16_t laite, int16_t otsikkotapa,
                        const QVariant& otsikko2)
{
    if (TulostusOhitetaan != 0) {
        return 0;
    }
    LokiKirjoita(QStringLiteral("VsPrinterAloita: ") + otsikko);
    EsikatseluNäytäLopuksi = 0;
    auto& pinta = TulostusPinta();
    TulosteTiedostoSulje();  // a text file left open by an earlier job

    const QString toinen = toinenOtsikko(otsikko2);
    otsikko = TulosteTekstiKäännä(TekstiKäännä(otsikko));
    int16_t rivit = 0;
    rtfOtsikko = VsPrinterSivunOtsikko(otsikko, toinen, rivit);
    alatunniste = TekstiKäännä(alatunniste);
    // Each header row reserves 6 mm: 3 rows need 18 mm, which replaces a smaller top margin from
    // the settings.
    double ylä = std::max<double>(MarginaaliYlä, rivit * 6);

    TulostusVientimuoto = 0;
    TulostusVientitiedosto.clear();
    // Devices 3, 4 and 5 are laid out like a preview, device 0, and also saved to a file.
    // TulostusKohde remembers which program gets that file when the job ends: 1 the program's own
    // editor, 2 Word, 3 Excel.
    switch (laite) {
    case 3:
    case 4:
        TulostusKohde = laite == 3 ? 1 : 2;
        TulostusVientitiedosto = vientitiedosto(QStringLiteral(".rtf"));
        TulostusVientimuoto = 4;
        laite = 0;
        break;
    case 5:
        TulostusKohde = 3;
        TulostusVientitiedosto = vientitiedosto(QStringLiteral(".htm"));
        // A file that cannot be removed is reported, but the job goes on.
        if (QFile::exists(TulostusVientitiedosto) && !QFile::remove(TulostusVientitiedosto)) {
            ViestiHuutomerkki(QStringLiteral("Siirrossa Exceliin ei saatu poistettu aputiedostoa: ") +
                              TulostusVientitiedosto);
        }
        TulostusVientimuoto = 1;
        laite = 0;
        break;
    case 2: {
        // The file name's ending picks the format in any letter case: "Lista.PDF" is laid out as a
        // preview and saved as PDF at the end. Other endings stay on device 2, the plain text
        // file.
        const QString pääte = TulostustiedostoNimi.right(4).toLower();
        if (pääte == QLatin1String(".pdf")) {
            TulostusPdfTiedosto = TulostustiedostoNimi;
            laite = 0;
        } else if (pääte == QLatin1String(".htm") || pääte == QLatin1String(".rtf")) {
            TulostusAuki[0] = 1;
            TulostusVientitiedosto = TulostustiedostoNimi;
            TulostusVientimuoto = pääte == QLatin1String(".htm") ? 1 : 4;
            laite = 0;
        }
        break;
    }
    default:
        break;
    }
    // Stored only after the mapping above, so the rest of the job sees just the final target: 0
    // preview, 1 paper, 2 text file.
    TulostusTapa = laite;

    // A text file has no pages to lay out, so the job starts with its title as page 1 and skips
    // all surface settings below.
    if (laite == 2) {
        return TulosteTiedostoon(0, sivunumerolla(TulostusOtsikkoteksti, 1));
    }
    // Only paper needs a printer: without one, preview, PDF and export files are laid out on A4.
    const bool kirjoitinOn = !ui::uiServices().printerNames().isEmpty();
    if (laite == 1 && !kirjoitinOn) {
        // The message is shown once; while the flag stays set, later attempts return -1 without
        // it.
        if (RunkoTila::KirjoitinPuuttuuIlmoitettu == 0) {
            VIESTI(QStringLiteral("Yhtään kirjoitinta ei ole määritelty,\r\ntulostusta paperille ei voida tehdä"));
            RunkoTila::KirjoitinPuuttuuIlmoitettu = -1;
            OdotaRuutuNäytä(-1);
        }
        return -1;
    }
    pinta.setOrientation(vaaka != 0 ? print::Orientation::Landscape : print::Orientation::Portrait);
    // Every target lays the pages out on the chosen printer's paper and printable area, so that a
    // page printed from the preview, or an official form, lands where the preview shows it.
    pinta.setPageGeometry(kirjoitinOn ? kirjoitinpalvelut().paperi(TulostusKirjoittimenNimi()) : print::PageGeometry::a4());

    const double reunaX = pinta.unprintableEdgeX() / TwipsPerMm;
    const double reunaY = pinta.unprintableEdgeY() / TwipsPerMm;
    // The margin setting itself is raised, not a copy, so code that reads it later sees the
    // printable value too.
    if (MarginaaliVasen < reunaX) {
        MarginaaliVasen = PyöristäTwipeiksi(reunaX);
    }
    ylä = std::max(ylä, reunaY);
    // This edge limits the trimming of texts, so it has to follow the page geometry chosen above.
    TulostusOikeareuna = PyöristäTwipeiksi(pinta.pageWidth() - pinta.margins.right);

    // Emptied before the document starts, so that it does not open with the header or footer of
    // the previous job.
    pinta.header.clear();
    pinta.footer.clear();
    pinta.startDocument();
    if (pinta.error() != 0) {
        ui::uiServices().beep();
        return -1;
    }
    // The job starts on a new preview window: no cell of an earlier job is left to undo.
    PalautettavatAttribuutit.clear();
    if (laite == 0 && TulostusEsikatseluAvaa) {
        TulostusEsikatseluAvaa();
    }
    // A title that begins with a brace gets at least 15 mm at the top, whatever its row count.
    if (otsikko.startsWith(QLatin1Char('{'))) {
        ylä = std::max(ylä, 15.0);
    }
    otsikkofonttiAseta(pinta);

    // Mode 1 uses the whole sheet: no margins, and shifts that cancel the unprintable edge, so box
    // positions count from the paper's corner. An edge of 240 twips gives a shift of -240.
    if (otsikkotapa == 1) {
        pinta.margins.top = 0;
        pinta.margins.left = 0;
        pinta.margins.bottom = 0;
        pinta.currentY = 0;
        TulostusPystysiirto = PyöristäTwipeiksi(-2 * pinta.unprintableEdgeY() / 2);
        TulostusVaakasiirto = PyöristäTwipeiksi(-2 * pinta.unprintableEdgeX() / 2);
    } else {
        // Mode 2 gives back the height of one header row; like mode 1 it prints no header or
        // footer.
        if (otsikkotapa == 2) {
            ylä -= 6;
        }
        pinta.margins.top = ylä * TwipsPerMm;
        pinta.margins.left = MarginaaliVasen * TwipsPerMm;
        pinta.margins.bottom = MarginaaliAla * TwipsPerMm;
        pinta.currentY = pinta.margins.top;
        TulostusVaakasiirto = 0;
        TulostusPystysiirto = 0;
    }
    // The order matters: this call sets a font of its own to measure the character size, and the
    // next one then puts the job's base font, pen and brush in place.
    VsPrinterPerusAsetus(5);
    perusfonttiJaKynät(pinta);

    if (otsikkotapa == 0) {
        // An export gets the title once, in bold at the start of the body, instead of a header on
        // every page. The 500 twips below leave nearly 9 mm before the content.
        if (!TulostusVientitiedosto.isEmpty()) {
            pinta.currentY = 100;
            pinta.currentX = 1;
            pinta.font.bold = true;
            pinta.printText(sivunumerolla(TulostusOtsikkoteksti, pinta.currentPage()));
            pinta.font.bold = false;
            pinta.currentY += 500;
        } else {
            pinta.header = rtfOtsikko;
        }
        pinta.footer = alatunniste;
    }
    return 0;
}

// Changes the titles and base font of a job without starting a document; orientation and device
// are ignored. The top margin comes from the rows alone, so 2 rows give 12 mm whatever the margin
// setting is.
int16_t VsPrinterAlustus(QString otsikko, QString& alatunniste, int16_t /*vaaka*/, int16_t /*laite*/,
                         int16_t otsikkotapa, const QVariant& otsikko2)
{
    auto& pinta = TulostusPinta();
    otsikkofonttiAseta(pinta);
    int16_t rivit = 0;
    rtfOtsikko = VsPrinterSivunOtsikko(otsikko, toinenOtsikko(otsikko2), rivit);
    if (otsikkotapa == 0) {
        pinta.margins.top = rivit * 6 * TwipsPerMm;
        pinta.header = rtfOtsikko;
        pinta.footer = alatunniste;
    }
    VsPrinterPerusAsetus(1);
    perusfonttiJaKynät(pinta);
    return 0;
}

int16_t VsPrinterOtsikkoAseta(const QString& otsikko)
{
    TulostusPinta().header = otsikko;
    return 0;
}

// Breaks the page only while a document is open and leaves TulostusKeskeytetty alone, which
// VsPrinterUusiSivu sets even for a text file.
void VsPrinterSivunsiirto()
{
    if (TulostusOhitetaan != 0) {
        return;
    }
    LokiKirjoita(QStringLiteral("VsPrinterSivunsiirto"));
    auto& pinta = TulostusPinta();
    if (pinta.documentOpen()) {
        pinta.newPage();
    }
}

int16_t VsPrinterUusiSivu()
{
    if (TulostusOhitetaan != 0) {
        return 0;
    }
    LokiKirjoita(QStringLiteral("VsPrinterUusiSivu"));
    TulostusKeskeytetty = -1;
    if (TulostusTapa != 2) {
        TulostusPinta().newPage();
    }
    return 0;
}

// The order is fixed: the document is ended before it is read, files are written before a program
// opens them, and the shared state is cleared last because the steps above still use it. Without
// an open document only the clearing is done.
int16_t VsPrinterLoppu()
{
    if (TulostusOhitetaan != 0) {
        return 0;
    }
    LokiKirjoita(QStringLiteral("VsPrinterLoppu"));
    auto& pinta = TulostusPinta();
    if (TulostusTapa == 2) {
        TulosteTiedostoon(9, QString());
    } else if (pinta.documentOpen()) {
        pinta.endDocument();
        const auto dokumentti = pinta.document();
        if (!TulostusPdfTiedosto.isEmpty()) {
            const print::PdfInfo tiedot{QStringLiteral("Zelvo-ohjelman tekemä PDF-tiedosto"), QStringLiteral("Zelvo")};
            if (print::writePdf(*dokumentti, TulostusPdfTiedosto, tiedot)) {
                HuomautusNäytä(esikatseluIkkuna(), QStringLiteral("Tallennettiin tulostus pdf-muodossa tiedostoon ") +
                                            TulostusPdfTiedosto);
            } else {
                ViestiHuutomerkki(QStringLiteral("PDF-tiedoston tallennus ei onnistunut: ") + TulostusPdfTiedosto);
            }
            // Cleared whether or not the save worked, so that the next job does not write to the
            // same PDF.
            TulostusPdfTiedosto.clear();
        }
        if (TulostusVientimuoto > 0) {
            if (vientiKirjoita()) {
                HuomautusNäytä(esikatseluIkkuna(), QStringLiteral("Tulostus tallennettu myös tiedostoon '") +
                                            TulostusVientitiedosto + QStringLiteral("'"));
                // A file the user named has target 0 and is only saved, not opened.
                if (TulostusKohde == 2) {
                    AvaaWordissa(TulostusVientitiedosto);
                } else if (TulostusKohde == 3) {
                    AvaaExcelissä(TulostusVientitiedosto, *dokumentti);
                } else if (TulostusKohde == 1) {
                    // Device 3: the program's own text editor takes the print.
                    IkkunaAvaa(QStringLiteral("frmMDIParent.AsiakirjaAvaa"), {TulostusVientitiedosto});
                }
            } else {
                ViestiHuutomerkki(QStringLiteral("Tiedoston tallennus ei onnistunut: ") + TulostusVientitiedosto);
            }
            TulostusVientimuoto = 0;
            TulostusVientitiedosto.clear();
        }
        // Any target but paper goes to the preview, so PDF and export jobs are shown there as
        // well.
        if (TulostusTapa == 1) {
            SivutKirjoittimelle(*dokumentti);
        } else if (TulostusEsikatseluValmis) {
            TulostusEsikatseluValmis(dokumentti);
        }
    }
    tyonTilaTyhjennä();
    // Repeated here for jobs that never opened a document, since VsPrinterAloita does not reset
    // the PDF name.
    TulostusPdfTiedosto.clear();
    SivunAlkurivit.clear();
    TulostusKohde = 0;
    TulostusAuki[0] = 0;
    TulostusToisellaKielellä = 0;
    TulostusKorostusKoko = 0;
    UusiSivuOhitetaan = 0;
    return 0;
}

}  // namespace zelvo
