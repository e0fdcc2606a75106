// The chart window of the grid's chart command: its style list and the chart types it gives, the
// fill through the window registry, printing with and without a printer, copying, saving and the
// data point under the mouse.

#include "AnalyysiTesti.h"

#include "browse/analyysi/grafform.h"
#include "core/ikkunapaikat.h"
#include "forms/ikkunaavaajat.h"
#include "platform/chart/ChartLayout.h"
#include "platform/chart/ChartView.h"
#include "platform/ui/Twips.h"
#include "printing/grafiikkatulostus.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QFile>
#include <QImage>

namespace zelvo::test {

namespace {

using chart::SeriesType;

// Two series over two points. arvot goes by row first and series second: {100, 40} is the first
// point's Myynti and Ostot. The first row name is long and has capitals, so that the shortening
// and lower-casing of the point labels shows.
Kaaviotiedot myynti()
{
    Kaaviotiedot tiedot;
    tiedot.otsikko = QStringLiteral("Myynti kuukausittain");
    tiedot.alaviite = QStringLiteral("Firma Oy");
    tiedot.sarjat = {QStringLiteral("Myynti"), QStringLiteral("Ostot")};
    tiedot.rivit = {QStringLiteral("Tammikuu Ja Helmikuu Yhdessä"), QStringLiteral("maaliskuu")};
    tiedot.arvot = {{100, 40}, {250, 60}};
    return tiedot;
}

class GrafFormTest : public AnalyysiTesti {
protected:
    // KaavioArgumenteiksi turns the data into the registry's argument list, so the tests fill the
    // window the way other code does. A call while the window is open fills that same window
    // again.
    GrafForm& avaa(const Kaaviotiedot& tiedot = myynti())
    {
        EXPECT_TRUE(IkkunaAvaa(GrafFormNimi, KaavioArgumenteiksi(tiedot)));
        return GrafFormi();
    }
    // The control is dereferenced unchecked, so the name must be one the window has.
    static ui::Control& c(GrafForm& ikkuna, const QString& nimi) { return *ikkuna.control(nimi); }
    static QString huomautus(GrafForm& ikkuna) { return c(ikkuna, QStringLiteral("Huomautusteksti")).Caption(); }
};

TEST(GrafFormTyylit, TwelveStylesGiveTheChartTypesInListOrderWithPieAndXyLast)
{
    const QStringList tyylit = GrafFormTyylit();
    ASSERT_EQ(tyylit.size(), 12);
    EXPECT_EQ(tyylit[1], QStringLiteral("2D pylväs"));
    EXPECT_EQ(tyylit[10], QStringLiteral("2D Piirakka"));
    EXPECT_EQ(tyylit[11], QStringLiteral("2D xy"));
    // The list index and the chart type number agree from 0 to 9 and then part: index 10 gives 14
    // and index 11 gives 16. An index must therefore go through GrafFormKaaviolaji before it is
    // used as a type.
    const int lajit[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 16};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(GrafFormKaaviolaji(i), lajit[i]) << tyylit[i].toStdString();

    // Two series are checked for each type because 8 and 9 draw the first as bars and the second
    // as a line, which one series would not show. Among types 0 to 9 the even ones are
    // three-dimensional and the odd ones flat; 14 and 16 are flat too.
    struct Tapaus {
        int laji;
        SeriesType ensimmäinen;
        SeriesType toinen;
        bool kolmiulotteinen;
    } const tapaukset[] = {
        {0, SeriesType::Bars, SeriesType::Bars, true},   {1, SeriesType::Bars, SeriesType::Bars, false},
        {2, SeriesType::Line, SeriesType::Line, true},   {3, SeriesType::Line, SeriesType::Line, false},
        {4, SeriesType::Area, SeriesType::Area, true},   {5, SeriesType::Area, SeriesType::Area, false},
        {6, SeriesType::Step, SeriesType::Step, true},   {7, SeriesType::Step, SeriesType::Step, false},
        {8, SeriesType::Bars, SeriesType::Line, true},   {9, SeriesType::Bars, SeriesType::Line, false},
        {14, SeriesType::Pie, SeriesType::Pie, false},   {16, SeriesType::XY, SeriesType::XY, false},
    };
    for (const Tapaus& t : tapaukset) {
        chart::Chart kaavio;
        // The type is stored in each series, so the series must exist before KaaviolajiAseta is
        // called.
        kaavio.series.resize(2);
        KaaviolajiAseta(kaavio, t.laji);
        EXPECT_EQ(kaavio.series[0].type, t.ensimmäinen) << t.laji;
        EXPECT_EQ(kaavio.series[1].type, t.toinen) << t.laji;
        EXPECT_EQ(kaavio.threeD, t.kolmiulotteinen) << t.laji;
    }
}

TEST_F(GrafFormTest, TheRegistryFillOpensTheWindowWithTwoDimensionalBarsSelected)
{
    GrafForm& ikkuna = avaa();
    ASSERT_TRUE(ikkuna.Visible());
    EXPECT_EQ(ikkuna.Caption(), QStringLiteral("Graafinen esitys"));
    EXPECT_EQ(c(ikkuna, QStringLiteral("GrafTyyli")).Text(), QStringLiteral("2D pylväs"));
    EXPECT_EQ(c(ikkuna, QStringLiteral("GrafiikanOtsikko")).Caption(), QStringLiteral("Myynti kuukausittain"));
    const chart::Chart& kaavio = ikkuna.kaavio().chart();
    ASSERT_EQ(kaavio.series.size(), 2u);
    EXPECT_EQ(kaavio.series[1].name, QStringLiteral("Ostot"));
    // The rows {100, 40} and {250, 60} are turned into series, so Ostot takes the second number of
    // each row: 40 and 60.
    EXPECT_EQ(kaavio.series[1].values, (std::vector<double>{40, 60}));
    EXPECT_EQ(kaavio.series[0].type, SeriesType::Bars);
    EXPECT_EQ(kaavio.footnote, QStringLiteral("Firma Oy"));
    // The labels are lower-cased and the long one is cut to its first 17 characters, in the middle
    // of a word. The nine characters of maaliskuu stay whole.
    EXPECT_EQ(kaavio.pointLabels, (QStringList{QStringLiteral("tammikuu ja helmi"), QStringLiteral("maaliskuu")}));
}

// A grid's rows drawn: the money column a series whose bars hold the cents and the signs of the
// rows, 10.10 + 20.20 kept exact as 30.30.
TEST_F(GrafFormTest, TheRowsOfAGridBecomeBarsToTheCent)
{
    Tietokanta = jet::Database::create(kansio.filePath(QStringLiteral("Zelvo.mdb")));
    ASSERT_TRUE(Tietokanta);
    for (const char* sql : {"create table Summat (Tilinro text(6), Nimi text(50), Euro currency)",
                            "insert into Summat values ('1910', 'Kassa', -5.35)",
                            "insert into Summat values ('3000', 'Myynti', 1234.56)",
                            "insert into Summat values ('4000', 'Ostot (ä/ö)', 0)"})
        ASSERT_TRUE(Tietokanta->execute(QString::fromUtf8(sql))) << sql;
    // The sum is made inside the database on the currency column, starting from 0. The vector
    // comparison below is exact, without tolerance, so an error in the last binary digit of 30.3
    // would fail it.
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("update Summat set Euro=Euro+10.10+20.20 where Tilinro='4000'")));
    auto rivit = Tietokanta->openRecordset(QStringLiteral("select Tilinro, Nimi, Euro from Summat order by Tilinro"));
    ASSERT_TRUE(rivit);
    // The chart is drawn from the recordset itself, with no grid window open. The call opens the
    // chart window, which GrafFormi() then gives.
    GrafiikkaTulosta(*rivit, QStringLiteral("Saldot"), QString(), QString());
    const chart::Chart& kaavio = GrafFormi().kaavio().chart();
    ASSERT_EQ(kaavio.series.size(), 1u);
    EXPECT_EQ(kaavio.series[0].name, QStringLiteral("Euro"));
    // Euro is the only money column, so there is one series, with its values in the order of the
    // query. The negative balance keeps its sign.
    EXPECT_EQ(kaavio.series[0].values, (std::vector<double>{-5.35, 1234.56, 30.3}));
    // The two text columns are joined with a space into the point's label, in lower case: 1910 and
    // Kassa become 1910 kassa.
    EXPECT_EQ(kaavio.pointLabels,
              (QStringList{QStringLiteral("1910 kassa"), QStringLiteral("3000 myynti"), QStringLiteral("4000 ostot (ä/ö)")}));
    Tietokanta.reset();
}

TEST_F(GrafFormTest, AStyleRedrawsTheChartAndANewFillDrawsBarsWhileTheListKeepsTheStyle)
{
    GrafForm& ikkuna = avaa();
    ui::Control& tyyli = c(ikkuna, QStringLiteral("GrafTyyli"));
    // Setting the index acts like the user's choice and redraws at once: index 10 is the pie,
    // index 3 the flat line.
    tyyli.setListIndex(10);
    EXPECT_EQ(ikkuna.kaavio().chart().series[0].type, SeriesType::Pie);
    tyyli.setListIndex(3);
    EXPECT_EQ(ikkuna.kaavio().chart().series[1].type, SeriesType::Line);

    // A refill draws flat bars whatever was chosen before, but leaves the list alone. After it the
    // list reads 2D viiva over a bar chart, so the list's text does not tell the drawn type.
    avaa();
    EXPECT_EQ(&GrafFormi(), &ikkuna) << "one chart window";
    EXPECT_EQ(ikkuna.kaavio().chart().series[1].type, SeriesType::Bars);
    EXPECT_EQ(tyyli.Text(), QStringLiteral("2D viiva"));
}

TEST_F(GrafFormTest, PrintingDrawsTheWholeChartOnALandscapePageOrShowsTheErrorBox)
{
    GrafForm& ikkuna = avaa();
    // Kept for comparison after the failed print, which must leave the window's height as it was.
    const int32_t korkeus = ikkuna.Height();
    c(ikkuna, QStringLiteral("Tulosta")).Click();
    ASSERT_EQ(tulosteet.size(), 1u);
    EXPECT_EQ(kirjoittimet, QStringList{QStringLiteral("Laser")});
    const print::Page& sivu = tulosteet[0]->pages().at(0);
    EXPECT_GT(sivu.width, sivu.height) << "landscape";
    ASSERT_EQ(sivu.items.size(), 1u);
    // A local copy of the item, which must outlive the pointer that get_if gives into it.
    const print::PageItem osa = sivu.items[0];
    const auto* kuva = std::get_if<print::PictureItem>(&osa);
    ASSERT_NE(kuva, nullptr);
    const QSize näkymä = ikkuna.kaavio().size();
    // The picture keeps the proportions of the view within 0.01 and ends inside the page, so the
    // chart is neither stretched nor cut off at the right.
    EXPECT_NEAR(kuva->rect.width() / kuva->rect.height(), double(näkymä.width()) / näkymä.height(), 0.01);
    EXPECT_LE(kuva->rect.right(), sivu.width);
    EXPECT_TRUE(ui.shown.isEmpty());

    // With neither a printer nor a default name the print fails. The count of printouts must stay
    // at one, and the running flag must be back at 0 on this path too.
    ui.printers.clear();
    ui.defaultPrinter.clear();
    c(ikkuna, QStringLiteral("Tulosta")).Click();
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Grafiikan tulostuksessa"))) << ui.lastText().toStdString();
    EXPECT_EQ(tulosteet.size(), 1u);
    EXPECT_EQ(ikkuna.TulostusKäynnissä, 0);
    EXPECT_EQ(ikkuna.Height(), korkeus);
    // A taller window must still make the chart taller after the failure, so an error in printing
    // may not leave the laying out of controls stopped.
    ikkuna.setHeight(korkeus + 1500);
    EXPECT_GT(ikkuna.kaavio().height(), ui::twipsToPixels(5000)) << "the controls are laid out again";
}

TEST_F(GrafFormTest, CopyPutsTheChartOnTheClipboardAndSaveWritesAPicture)
{
    GrafForm& ikkuna = avaa();
    ui.activateWindowOf(*ikkuna.window());  // the user's click on the window activates it
    c(ikkuna, QStringLiteral("Kopioi")).Click();
    EXPECT_EQ(ui.clipboardImage.size(), ikkuna.kaavio().size());
    EXPECT_EQ(huomautus(ikkuna), QStringLiteral("Kopioitu leiketauluun"));

    const QString tiedosto = kansio.filePath(QStringLiteral("myynti"));
    // The answer waits in a queue until the dialog asks. The name has no ending, so the .png
    // looked for below must be added by the saving.
    ui.fileAnswers.push_back(ui::FileDialogResult{tiedosto, 1});
    c(ikkuna, QStringLiteral("Talleta")).Click();
    ASSERT_EQ(ui.fileRequests.size(), 1);
    EXPECT_EQ(ui.fileRequests[0].mode, ui::FileDialogMode::Save);
    // Reading the file back shows that it is a real picture, in the full pixel size of the view.
    QImage tallennettu(tiedosto + QStringLiteral(".png"));
    EXPECT_EQ(tallennettu.size(), ikkuna.kaavio().size());

    // No answer is queued this time, which counts as cancelling: the dialog was asked a second
    // time, but no message is shown.
    c(ikkuna, QStringLiteral("Talleta")).Click();  // cancelled
    EXPECT_EQ(ui.fileRequests.size(), 2);
    EXPECT_TRUE(ui.shown.isEmpty());
}

// A picture saved onto one that exists, its ending added to the name typed: asked first, Ei
// being the default; Ei keeps the file, Kyllä writes the chart over it.
TEST_F(GrafFormTest, SavingOntoAnExistingPictureAsksFirst)
{
    GrafForm& ikkuna = avaa();
    const QString tiedosto = kansio.filePath(QStringLiteral("myynti"));
    QFile vanha(tiedosto + QStringLiteral(".png"));
    ASSERT_TRUE(vanha.open(QIODevice::WriteOnly));
    // This text is no picture, so QImage stays null for as long as the old contents are in place.
    vanha.write("vanha");
    vanha.close();
    // No comes first on purpose. Once Yes has written a picture, the null check could no longer
    // tell whether a refusal had kept the old file.
    for (const ui::MessageResult vastaus : {ui::MessageResult::No, ui::MessageResult::Yes}) {
        ui.fileAnswers.push_back(ui::FileDialogResult{tiedosto, 1});
        ui.answers.push_back(vastaus);
        c(ikkuna, QStringLiteral("Talleta")).Click();
        EXPECT_EQ(QImage(tiedosto + QStringLiteral(".png")).isNull(), vastaus == ui::MessageResult::No);
    }
    ASSERT_EQ(ui.shown.size(), 2);
    // The question names the full path with .png, so the check for an existing file is made on the
    // completed name and not on the one typed.
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Tiedosto ") + tiedosto + QStringLiteral(".png on olemassa,\r\ntallennetaanko päälle"));
    EXPECT_EQ(ui.shown[0].defaultButton, 1);
}

TEST_F(GrafFormTest, APressOnADataPointNamesItsSeriesAndPoint)
{
    GrafForm& ikkuna = avaa();
    chart::ChartView& näkymä = ikkuna.kaavio();
    const chart::ChartLayout asettelu = chart::layoutChart(näkymä.chart(), QRectF(näkymä.rect()), &näkymä);
    // Both indexes count from zero and the note counts from one, so shapes[1].bars[1] is shown as
    // 2 2. The expected text begins with a space.
    const QPointF kohta = asettelu.shapes[1].bars[1].center();
    ui::Control& kaavio = c(ikkuna, QStringLiteral("Graph1"));
    ikkuna.onMouseDown(kaavio, 1, 0, ui::pixelsToTwips(kohta.x()), ui::pixelsToTwips(kohta.y()));
    EXPECT_EQ(huomautus(ikkuna), QStringLiteral(" 2 2"));
}

TEST_F(GrafFormTest, TheWindowComesBackAtItsSavedPlace)
{
    GrafForm& ikkuna = avaa();
    ikkuna.setPlace(QRect(1500, 1200, 9750, 7200));
    // The place is read back before closing, so the comparison is with what the window really took
    // and not with the rectangle asked for.
    const QRect paikka = ikkuna.Place();
    c(ikkuna, QStringLiteral("Sulje")).Click();
    EXPECT_FALSE(ikkuna.isLoaded());
    // Sulje unloaded the window, so this loads it afresh, and the place it has can come only from
    // what was saved at closing.
    avaa();
    EXPECT_EQ(GrafFormi().Place(), paikka);
}

}  // namespace

}  // namespace zelvo::test
