// Label sheets: the *.TRA reader, the fit check, and the sheet editor run offscreen (the values,
// the file it writes, the key filter, the spin bars, the printer's page and the close question).

#include "ListaTesti.h"

#include "lists/TarraMaaritysForm.h"
#include "lists/tarraarkki.h"

#include "core/huomautus.h"
#include "core/palautus.h"
#include "forms/kontrollikoukut.h"
#include "platform/ui/CanvasBox.h"
#include "platform/ui/FormRegistry.h"
#include "printing/kirjoittimet.h"
#include "printing/tulostusrajaus.h"

#include <QFile>

namespace zelvo::test {

namespace {

// Twips per centimetre, rounded from 1440 / 2.54. The fit check takes the sheet in centimetres but
// the printable area in twips: 20 cm becomes 11340.
constexpr double Senttiä = 567;

// Runs the label-sheet code against a printer service that asks no real printer for its page: each
// paper query is answered with paperi and logged in kysytytPaperit. A test can therefore work out
// the drawn page and the shown centimetres from four known numbers. The sheet's file name, its
// printer and the file chooser are globals, which is why SetUp clears them.
class TarraArkkiTesti : public ListaTesti {
protected:
    void SetUp() override
    {
        ListaTesti::SetUp();
        LomakeKehysAsenna();
        ui.defaultPrinter = QStringLiteral("Laser");
        ui.printers = {QStringLiteral("Laser"), QStringLiteral("Tarrat")};
        // The lambda reads paperi at call time and captures this fixture, so TearDown has to put
        // the default services back.
        kirjoitinpalvelut().paperi = [this](const QString& kirjoitin) {
            kysytytPaperit << kirjoitin;
            return paperi;
        };
        TarraArkkiTiedosto.clear();
        TarraKirjoitin.clear();
        FileValitse = nullptr;
    }
    void TearDown() override
    {
        ui::forms().reset();
        KirjoitinpalvelutOletuksiin();
        FileValitse = nullptr;
        ListaTesti::TearDown();
    }

    TarraMaaritysForm& avaa()
    {
        TarraMaaritysForm& f = TarraMaaritysFormi();
        f.TarraMääritysFormAloitus();
        return f;
    }
    static ui::Control& c(TarraMaaritysForm& f, const QString& nimi, int i = ui::NoIndex)
    {
        return *f.control(nimi, i);
    }
    // Box order: left margin, top margin, label width, label height, labels across, labels down,
    // gap across, gap down. The ninth value, landscape, has a check box of its own.
    static QStringList arvot(TarraMaaritysForm& f)
    {
        QStringList tekstit;
        for (int i = 0; i < 8; ++i)
            tekstit << c(f, QStringLiteral("TarraParametrinArvo"), i).Text();
        return tekstit;
    }
    QByteArray tiedosto(const QString& nimi) const
    {
        QFile f(kansio.filePath(nimi));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A4 in twips, first the paper and then its printable part: 11906 × 16838 is 21,0 × 29,7 cm
    // and 11340 × 16000 is 20,0 × 28,2 cm.
    print::PageGeometry paperi{11906, 16838, 11340, 16000};
    QStringList kysytytPaperit;
};

TEST_F(TarraArkkiTesti, ReaderTakesTheNineKeysInAnyOrderAndCaseAndTheDeliveredSheet)
{
    TarramääritysLue(QStringLiteral("PUUTTUU.TRA"));
    EXPECT_EQ(TarraArkkiArvot(), (std::array<float, 9>{1, 2, 4, 5, 3, 4, 1, 1, 0}));
    EXPECT_TRUE(TarraKirjoitin.isEmpty());

    // Mixed case, shuffled keys, decimal commas, an unknown key and a line without an equals sign.
    // Only the keys present change anything: top margin 2, height 5, three across and both gaps of
    // 1 stay at their defaults.
    kirjoita(QStringLiteral("OMA.TRA"),
             {QStringLiteral("{Parametrit=[Tarrakirjoitin=\"Tarrat\"]}"), QStringLiteral("tulostus vaakatasossa=1"),
              QStringLiteral("TARROJA PERÄKKÄIN=7"), QStringLiteral("Muu avain=9"), QStringLiteral("ilman yhtäsuuruutta"),
              QStringLiteral("tarran leveys=6,5"), QStringLiteral("Vasenmarginaali=0,3")});
    TarramääritysLue(QStringLiteral("OMA.TRA"));
    EXPECT_EQ(TarraArkkiArvot(), (std::array<float, 9>{0.3f, 2, 6.5f, 5, 3, 7, 1, 1, 1}));
    EXPECT_EQ(TarraKirjoitin, QStringLiteral("Tarrat"));

    kirjoita(QStringLiteral("OLETUS.TRA"), {QStringLiteral("{Parametrit=[Tarrakirjoitin=\"\"]}")});
    TarramääritysLue(QStringLiteral("OLETUS.TRA"));
    EXPECT_EQ(TarraKirjoitin, OletusTarrakirjoitinAvain);

    // The zeros in this sheet are real values that replace defaults of 1 or 2, not missing keys.
    TarramääritysLue(QStringLiteral(ZELVO_LISTAT_KANSIO) + QStringLiteral("/TARARKKI.TRA"));
    EXPECT_EQ(TarraArkkiArvot(), (std::array<float, 9>{0, 0, 7, 3.7f, 3, 8, 0, 0, 0}));
    EXPECT_TRUE(TarraKirjoitin.isEmpty());
}

TEST_F(TarraArkkiTesti, FitCheckNamesTheEdgesAndWhatToChange)
{
    const double leveys = 20 * Senttiä;
    const double korkeus = 28 * Senttiä;
    // 0,5 + 3 × 6 + 2 × 0,2 = 18,9 cm across and 1 + 8 × 3 = 25 cm down, within 20 × 28. With
    // labels 7 cm wide, as in the next check, the same row needs 21,9 cm.
    EXPECT_EQ(TarraArkinSopivuus({0.5, 1, 6, 3, 3, 8, 0.2, 0}, leveys, korkeus), QString());
    EXPECT_EQ(TarraArkinSopivuus({0.5, 1, 7, 3, 3, 8, 0.2, 0}, leveys, korkeus),
              QStringLiteral("Tarrat ei mahdu lomakkeelle\r\nMenee oikean reuna yli: Muuta vasenmarginaali pienemmäksi "
                             "tai tarran leveys pienemmäksi tai vierekkäisten väliä pienemmäksi tai vähennä tarroja "
                             "vierekkäin\r\n"));
    // One label of 29 cm is taller than 28. Only its height is blamed, because a zero margin, a
    // zero gap and a single row leave nothing else to reduce.
    EXPECT_EQ(TarraArkinSopivuus({0, 0, 6, 29, 3, 1, 0, 0}, leveys, korkeus),
              QStringLiteral("Tarrat ei mahdu lomakkeelle\r\nMenee alareunasta yli: Muuta tarran korkeutta "
                             "pienemmäksi\r\n"));
    // 0,5 + 8 × 3,5 + 7 × 0,1 = 29,2 cm: here margin, height, gap and count can all shrink, so all
    // four are named.
    EXPECT_EQ(TarraArkinSopivuus({0, 0.5, 6, 3.5, 3, 8, 0, 0.1}, leveys, korkeus),
              QStringLiteral("Tarrat ei mahdu lomakkeelle\r\nMenee alareunasta yli: Muuta ylämarginaali pienemmäksi tai "
                             "tarran korkeutta pienemmäksi tai peräkkäisten väliä pienemmäksi tai vähennä tarroja "
                             "peräkkäin\r\n"));
}

TEST_F(TarraArkkiTesti, EditorOpensOnTheDefaultsAndSavesThemInTheFileFormat)
{
    TarraMaaritysForm& f = avaa();
    EXPECT_EQ(f.Caption(), QStringLiteral("Tarra-arkin määritys"));
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(TarraArkkiTiedosto, OletusTarraArkki);
    EXPECT_EQ(c(f, QStringLiteral("TarraarkkitiedostonNimi")).Text(), OletusTarraArkki);
    EXPECT_EQ(arvot(f), (QStringList{"1,0", "2,0", "4,0", "5,0", "3", "4", "1,0", "1,0"}));
    EXPECT_EQ(c(f, QStringLiteral("TulostusVaakatasossaCheck")).Value(), 0);
    EXPECT_EQ(c(f, QStringLiteral("OletusTarrakirjoitin")).Caption(), OletuskirjoitinValinta);
    EXPECT_FALSE(c(f, QStringLiteral("Ok")).Enabled());
    EXPECT_EQ(c(f, QStringLiteral("KirjoittimenTietoja")).Caption(),
              QStringLiteral("Kirjoittimen tietoja:\r\nTulostusleveys 20,0 cm\r\nTulostuskorkeus 28,2 cm\r\n"
                             "Leveys 21,0 cm\r\nKorkeus 29,7 cm\r\n"));
    EXPECT_EQ(kysytytPaperit, QStringList{QStringLiteral("Laser")});
    auto* piirros = c(f, QStringLiteral("Picture1")).widgetAs<ui::CanvasBox>();
    // 3 across × 4 down gives 12 label outlines, drawn in the twips of the printable area.
    EXPECT_EQ(piirros->boxes().size(), 12);
    EXPECT_EQ(piirros->scaleWidth(), 11340);

    c(f, QStringLiteral("TarraarkkitiedostonNimi")).setText(QStringLiteral("OMA"));
    EXPECT_TRUE(c(f, QStringLiteral("Ok")).Enabled());
    c(f, QStringLiteral("Ok")).Click();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(TarraArkkiTiedosto, QStringLiteral("OMA.TRA"));
    // The first line is empty because no printer was chosen; with a chosen one it holds the
    // printer parameter. The extension .TRA was added to the typed name.
    EXPECT_EQ(tiedosto(QStringLiteral("OMA.TRA")),
              QByteArray("\r\nVasenmarginaali=1,0\r\nYl\xe4marginaali=2,0\r\nTarran leveys=4,0\r\nTarran korkeus=5,0\r\n"
                         "Tarroja vierekk\xe4in=3\r\nTarroja per\xe4kk\xe4in=4\r\nVierekk\xe4isten v\xe4li=1,0\r\n"
                         "Per\xe4kk\xe4isten v\xe4li=1,0\r\nTulostus vaakatasossa=0\r\n"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tarra-arkin määritys talletettu (tiedosto: OMA.TRA)"));
}

TEST_F(TarraArkkiTesti, EditorKeepsTheChosenPrinterAndTurnsThePageForLandscape)
{
    kirjoita(QStringLiteral("VAAKA.TRA"), {QStringLiteral("{Parametrit=[Tarrakirjoitin=\"Tarrat\"]}"),
                                           QStringLiteral("Tulostus vaakatasossa=1")});
    FileValitse = [](const QString& kuvio, const QString& otsikko, const QString&, const QString&) {
        EXPECT_EQ(kuvio, QStringLiteral("*.TRA"));
        EXPECT_EQ(otsikko, QStringLiteral("Mitä tarra-arkkia käsitellään"));
        return QStringLiteral("VAAKA.TRA");
    };
    TarraMaaritysForm& f = avaa();
    EXPECT_EQ(c(f, QStringLiteral("OletusTarrakirjoitin")).Caption(), QStringLiteral("Tarrat"));
    EXPECT_EQ(c(f, QStringLiteral("TulostusVaakatasossaCheck")).Value(), 1);
    auto* piirros = c(f, QStringLiteral("Picture1")).widgetAs<ui::CanvasBox>();
    // Landscape swaps the printable sides, 11340 × 16000 becoming 16000 × 11340.
    EXPECT_EQ(piirros->scaleWidth(), 16000);
    EXPECT_EQ(piirros->scaleHeight(), 11340);
    // The name as typed in another case, without its extension: the same file.
    c(f, QStringLiteral("TarraarkkitiedostonNimi")).setText(QStringLiteral("vaaka"));
    c(f, QStringLiteral("Ok")).Click();
    EXPECT_FALSE(f.isLoaded());
    // Reading under VAAKA.TRA shows that the typed vaaka reached the existing file; the printer
    // line survives in front of the values.
    EXPECT_TRUE(tiedosto(QStringLiteral("VAAKA.TRA")).startsWith("{Parametrit=[Tarrakirjoitin=\"Tarrat\"]}\r\n"));
    EXPECT_TRUE(tiedosto(QStringLiteral("VAAKA.TRA")).endsWith("Per\xe4kk\xe4isten v\xe4li=1,0\r\nTulostus vaakatasossa=1\r\n"));
    EXPECT_TRUE(QFile::exists(kansio.filePath(QStringLiteral("VAAKA.Bak"))));
}

TEST_F(TarraArkkiTesti, MissingPrintersAreToldAndTheDrawingTakesAFixedScale)
{
    // Poistettu is not among the installed printers, so there is no page to measure: the drawing
    // falls back to 16000 × 12000 and the info text keeps only its heading.
    kirjoita(QStringLiteral("TARARKKI.TRA"), {QStringLiteral("{Parametrit=[Tarrakirjoitin=\"Poistettu\"]}")});
    TarraMaaritysForm& f = avaa();
    EXPECT_EQ(näytetyt(), QStringList{QStringLiteral("Tarra-arkille määriteltyä kirjoitinta 'Poistettu' ei löydy")});
    auto* piirros = c(f, QStringLiteral("Picture1")).widgetAs<ui::CanvasBox>();
    EXPECT_EQ(piirros->scaleWidth(), 16000);
    EXPECT_EQ(piirros->scaleHeight(), 12000);
    EXPECT_EQ(c(f, QStringLiteral("KirjoittimenTietoja")).Caption(), QStringLiteral("Kirjoittimen tietoja:\r\n"));
    f.Unload();

    ui.printers.clear();
    ui.defaultPrinter.clear();
    ui.shown.clear();
    // Without the file the sheet names no printer, so the search turns to the default printer,
    // which is now missing too.
    QFile::remove(kansio.filePath(QStringLiteral("TARARKKI.TRA")));
    avaa();
    EXPECT_EQ(näytetyt(), QStringList{QStringLiteral("Oletuskirjoitinta ei löydy")});
}

TEST_F(TarraArkkiTesti, ValueBoxesFilterKeysSpinWithinTheLimitsAndRecheckTheFit)
{
    TarraMaaritysForm& f = avaa();
    ui::Control& vierekkäin = c(f, QStringLiteral("TarraParametrinArvo"), 4);
    vierekkäin.SetFocus();
    vierekkäin.setText(QStringLiteral("2"));
    // The filter judges the text the key would produce and cancels the key by setting it to 0.
    // After 2, a 5 would give 25, above 20; a 0 gives exactly 20 and passes.
    int16_t merkki = '5';
    f.onKeyPress(vierekkäin, merkki);
    EXPECT_EQ(merkki, 0) << "25 is above the maximum of 20";
    merkki = '0';
    f.onKeyPress(vierekkäin, merkki);
    EXPECT_EQ(merkki, '0');

    ui::Control& peräkkäin = c(f, QStringLiteral("TarraParametrinArvo"), 5);
    peräkkäin.setText(QStringLiteral("30"));
    ui.shown.clear();
    // Setting the bar acts as a step up, but 30 is already the limit for labels down, so the text
    // stays and the limit is told.
    c(f, QStringLiteral("ScrollausBar"), 5).setValue(9);
    EXPECT_EQ(peräkkäin.Text(), QStringLiteral("30"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Maksimiarvo on 30"));

    // 0,5 + 3 × 7 + 2 × 0,2 cm is wider than the printable 20 cm.
    const QStringList mitat{"0,5", "1", "7", "3", "3", "2", "0,2", "0"};
    // The lost-focus handler is called by hand after setText; it adds the decimal (1 becomes 1,0)
    // and rechecks the fit. The counts in boxes 4 and 5 stay whole.
    for (int i = 0; i < 8; ++i) {
        ui::Control& laatikko = c(f, QStringLiteral("TarraParametrinArvo"), i);
        laatikko.setText(mitat[i]);
        f.onLostFocus(laatikko);
    }
    EXPECT_EQ(arvot(f), (QStringList{"0,5", "1,0", "7,0", "3,0", "3", "2", "0,2", "0,0"}));
    EXPECT_TRUE(c(f, QStringLiteral("Virheilmoitusteksti"))
                    .Caption()
                    .contains(QStringLiteral("Menee oikean reuna yli: Muuta vasenmarginaali pienemmäksi tai tarran "
                                             "leveys pienemmäksi tai vierekkäisten väliä pienemmäksi tai vähennä "
                                             "tarroja vierekkäin\r\n")));
    c(f, QStringLiteral("TarraParametrinArvo"), 2).setText(QStringLiteral("6"));
    f.onLostFocus(c(f, QStringLiteral("TarraParametrinArvo"), 2));
    EXPECT_EQ(c(f, QStringLiteral("Virheilmoitusteksti")).Caption(), QString());
}

TEST_F(TarraArkkiTesti, ClosingAfterAChangeAsksAndNoKeepsTheWindow)
{
    TarraMaaritysForm& f = avaa();
    c(f, QStringLiteral("TarraParametrinArvo"), 0).setText(QStringLiteral("2"));
    // Peruutus asks because a value has been changed: No returns to the window, Yes closes it
    // without writing a file.
    ui.answers.push_back(ui::MessageResult::No);
    c(f, QStringLiteral("Peruutus")).Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tarra-arkkia on muutettu,\r\nhylätäänkö muutos (=poistutaan tallentamatta)?"));
    EXPECT_TRUE(f.isLoaded());
    ui.answers.push_back(ui::MessageResult::Yes);
    c(f, QStringLiteral("Peruutus")).Click();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(QFile::exists(kansio.filePath(OletusTarraArkki)));
}

TEST_F(TarraArkkiTesti, ANameWithAFolderIsRefused)
{
    TarraMaaritysForm& f = avaa();
    c(f, QStringLiteral("TarraarkkitiedostonNimi")).setText(QStringLiteral("..\\MUU.TRA"));
    c(f, QStringLiteral("Ok")).Click();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(TarraArkkiTiedosto, OletusTarraArkki);
    // Where the backslash is an ordinary character in file names, a write would leave a file with
    // this literal name inside the folder, which is what is looked for.
    EXPECT_FALSE(QFile::exists(kansio.filePath(QStringLiteral("..\\MUU.TRA"))));
}

TEST_F(TarraArkkiTesti, AFailedWriteKeepsTheWindowTheTypedValuesAndTheOldFile)
{
    const QString polku = kansio.filePath(QStringLiteral("OMA.TRA"));
    {
        QFile vanha(polku);
        ASSERT_TRUE(vanha.open(QIODevice::WriteOnly));
        vanha.write("\r\nVasenmarginaali=3,0\r\n");
    }
    // Read-only permission is what makes the write fail, so the test needs an account that the
    // file system holds to it; a Unix superuser is not.
    ASSERT_TRUE(QFile::setPermissions(polku, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    TarraMaaritysForm& f = avaa();
    c(f, QStringLiteral("TarraarkkitiedostonNimi")).setText(QStringLiteral("OMA"));
    c(f, QStringLiteral("TarraParametrinArvo"), 0).setText(QStringLiteral("2,5"));
    c(f, QStringLiteral("Ok")).Click();

    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(c(f, QStringLiteral("TarraParametrinArvo"), 0).Text(), QStringLiteral("2,5"));
    EXPECT_TRUE(c(f, QStringLiteral("Ok")).Enabled()) << "still unsaved: closing asks";
    EXPECT_EQ(TarraArkkiTiedosto, OletusTarraArkki) << "labels keep the sheet that was saved";
    EXPECT_EQ(tiedosto(QStringLiteral("OMA.TRA")), QByteArray("\r\nVasenmarginaali=3,0\r\n"));
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Virhe tiedostoon tallennuksessa"))) << ui.lastText().toStdString();
    // All shown messages are checked, as a success text followed by the error would escape a look
    // at the last one alone.
    for (const QString& teksti : näytetyt())
        EXPECT_FALSE(teksti.contains(QStringLiteral("talletettu"))) << teksti.toStdString();
}

}  // namespace

}  // namespace zelvo::test
