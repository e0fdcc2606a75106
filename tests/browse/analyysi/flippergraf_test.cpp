// The margin comparison's chart window: its start texts read, the series types and titles from the
// parameter text, the style list, the right-click menu and its commands.

#include "AnalyysiTesti.h"

#include "browse/analyysi/flippergraf.h"
#include "forms/ikkunaavaajat.h"
#include "forms/popupvalikko.h"
#include "platform/chart/ChartLayout.h"
#include "platform/chart/ChartView.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"

namespace zelvo::test {

namespace {

using chart::SeriesType;

// Each month name is closed by its separator, the last one too, yet reading gives three points and
// no empty fourth.
const QString Kuukaudet = QStringLiteral("tammi|helmi|maalis|");
const QString Nimet = QStringLiteral("Tilikauden liikevaihto|Tilikauden liikevoitto/tappio|Tilikauden tulos");
// A bar closes a value and a tab closes a series. The tab after 3| opens a fourth set with nothing
// in it, which the tests below use to tell the count of sets from the series that are really read.
const QString Arvot = QStringLiteral("100|200.5|300|\t-10|20|30|\t1|2|3|\t");

TEST(FlipperAineisto, TheTextsAreReadBySeparatorsWithTheTrailingTabCounted)
{
    // Arvot holds three tabs, so sarakeLkm is 3 + 1 = 4, while sarjat gets only the three sets
    // that have values.
    const FlipperAineisto aineisto = FlipperAineistoLue(Kuukaudet, Nimet, Arvot);
    EXPECT_EQ(aineisto.sarakeLkm, 4);
    EXPECT_EQ(aineisto.pisteet, (QStringList{"tammi", "helmi", "maalis"}));
    EXPECT_EQ(aineisto.nimet.value(1), QStringLiteral("Tilikauden liikevoitto/tappio"));
    ASSERT_EQ(aineisto.sarjat.size(), 3u);
    EXPECT_EQ(aineisto.sarjat[0], (std::vector<double>{100, 200.5, 300}));
    EXPECT_EQ(aineisto.sarjat[1], (std::vector<double>{-10, 20, 30}));

    // A carriage return separates names and values just as the bar does, so the same data written
    // that way must give equal points and series.
    const FlipperAineisto cr = FlipperAineistoLue(QStringLiteral("tammi\rhelmi\rmaalis\r"), Nimet,
                                                  QStringLiteral("100\r200.5\r300\r\t-10\r20\r30\r\t1\r2\r3\r\t"));
    EXPECT_EQ(cr.pisteet, aineisto.pisteet);
    EXPECT_EQ(cr.sarjat, aineisto.sarjat);

    // Faulty input is read leniently. 1.5e1x gives 15 from its numeric start, abc and the empty
    // value give 0, and the 7 counts although no bar closes it. The blank second set stops the
    // reading, so the 5 after it never becomes a series, but all three tabs still count: 3 + 1 =
    // 4.
    const FlipperAineisto katkeava =
        FlipperAineistoLue(QString(), QString(), QStringLiteral(" 1.5e1x | abc || 7\t   \t5|\t"));
    EXPECT_EQ(katkeava.sarakeLkm, 4);
    ASSERT_EQ(katkeava.sarjat.size(), 1u) << "a blank series ends the reading";
    EXPECT_EQ(katkeava.sarjat[0], (std::vector<double>{15, 0, 0, 7}));

    // With no tab at all the count is still 0 + 1 = 1, so a count of one does not promise a
    // series.
    const FlipperAineisto tyhjä = FlipperAineistoLue(QString(), QString(), QString());
    EXPECT_EQ(tyhjä.sarakeLkm, 1);
    EXPECT_TRUE(tyhjä.sarjat.empty());
}

TEST(FlipperAineisto, TypesAndLegendColumnsComeFromTheParameterText)
{
    const QString parametrit = QStringLiteral(
        "{Otsikko=[Pääotsikko=\"Kate\"][LegendColumns=\"-3\"]}{Sarake1=[Tyyppi=\"0\"]}{Sarake2=[Tyyppi=\"x\"]}"
        "{Sarake3=[Tyyppi=\"\"]}{Sarake4=[Tyyppi=\"1\"]}{Sarake5=[Tyyppi=\"6\"]}");
    // Expected types for sets 1 to 6. The given 1 and 6 come through as they are. The 0, the x,
    // the empty text and the sixth set, which the parameter text does not mention, all fall back
    // to 3.
    const int tyypit[] = {3, 3, 3, 1, 6, 3};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(FlipperSarjanTyyppi(parametrit, k), tyypit[k - 1]) << k;
    EXPECT_EQ(FlipperLegendaSarakkeet(parametrit), -3);
    // Without a LegendColumns entry the answer is -1, a different value from the -3 read above, so
    // the default cannot pass for a value that was read.
    EXPECT_EQ(FlipperLegendaSarakkeet(QString()), -1);
    EXPECT_EQ(FlipperOtsikko(parametrit, QStringLiteral("Pääotsikko")), QStringLiteral("Kate"));
}

class FlipperGrafTest : public AnalyysiTesti {
protected:
    // Opens the window through the registry with the three constant texts and returns the shared
    // window, so a second call in a test starts the same window again.
    FlipperGraf& avaa(const QString& parametrit = {})
    {
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("FlipperGraf.Aloitus"),
                               {QStringLiteral("0"), Kuukaudet, Nimet, Arvot, parametrit}));
        return FlipperGrafi();
    }
    void suorita(FlipperGraf& ikkuna, const QString& komento)
    {
        // The menu leaves its choice in globals, so the test sets them as a click would and then
        // runs the handler. PopupValittu starts at a nonzero 5 so that the 0 checked afterwards
        // can come only from the handler, also for commands it does not know.
        PopupKomento = komento;
        PopupValittu = 5;
        ikkuna.PopupToimintoSuorita();
        EXPECT_EQ(PopupValittu, 0);
    }
};

TEST_F(FlipperGrafTest, TheStartDrawsTheSeriesWithTheirTypesTitlesAndLegend)
{
    // Only set 3 is given a type. Sets 1 and 2 show what a set without one is drawn as, which is
    // bars.
    FlipperGraf& ikkuna = avaa(QStringLiteral(
        "{Otsikko=[Pääotsikko=\"Graafinen katevertailu\"][Xakseli=\"Kuukausi\"][Yakseli=\"Euro\"]"
        "[LegendColumns=\"-3\"]}{Sarake3=[Tyyppi=\"1\"]}"));
    ASSERT_TRUE(ikkuna.Visible());
    EXPECT_EQ(ikkuna.Caption(), QStringLiteral("Graafinen esitys"));
    EXPECT_EQ(ikkuna.control(QStringLiteral("Grafiikkatyyppi"))->Text(), QStringLiteral("Grafiikan tyyli"));
    const chart::Chart& kaavio = ikkuna.kaavio().chart();
    EXPECT_EQ(kaavio.title, QStringLiteral("Graafinen katevertailu"));
    EXPECT_EQ(kaavio.xTitle, QStringLiteral("Kuukausi"));
    EXPECT_EQ(kaavio.yTitle, QStringLiteral("Euro"));
    EXPECT_EQ(kaavio.legendColumns, -3);
    EXPECT_EQ(kaavio.pointLabels.size(), 3);
    ASSERT_EQ(kaavio.series.size(), 3u) << "the empty fourth set is not drawn";
    EXPECT_EQ(kaavio.series[0].type, SeriesType::Bars);
    EXPECT_EQ(kaavio.series[2].type, SeriesType::Line);
    EXPECT_EQ(kaavio.series[2].name, QStringLiteral("Tilikauden tulos"));
    // The window still counts the empty fourth set that the chart leaves out, so SarakeLkm and the
    // size of chart().series may differ.
    EXPECT_EQ(ikkuna.SarakeLkm(), 4);

    // A further start keeps the titles it does not give and sets the three-dimensional look off.
    suorita(ikkuna, QStringLiteral("3D grafiikkamuoto"));
    // The parameter text is empty this time. The title stays from the first start, but the legend
    // columns fall from -3 back to the default -1, and the look switched on just before is off
    // again.
    avaa();
    EXPECT_EQ(ikkuna.kaavio().chart().title, QStringLiteral("Graafinen katevertailu"));
    EXPECT_FALSE(ikkuna.Kolmiulotteinen());
    EXPECT_EQ(ikkuna.kaavio().chart().legendColumns, -1);
}

TEST_F(FlipperGrafTest, TheMenuOffersTheSwitchesAndTheSeriesCommandsOnASeries)
{
    FlipperGraf& ikkuna = avaa();
    // With 0 no series is named, and the list ends at the switches without the two style commands.
    ikkuna.TeePopUpValikot(0);
    EXPECT_EQ(PopupKomentolista, QStringLiteral("Tulosta/Tulosta määrityksen kautta/Kopioi leikepöydälle/"
                                                "3D grafiikkamuoto/Arvoviivat/Numeroarvot"));
    suorita(ikkuna, QStringLiteral("3D grafiikkamuoto"));
    suorita(ikkuna, QStringLiteral("Arvoviivat"));
    suorita(ikkuna, QStringLiteral("Numeroarvot"));
    // After the three switches the first command offers the way back to 2D, while the other two
    // keep their text and gain the (check) mark. The argument 2 adds the commands for set 2.
    ikkuna.TeePopUpValikot(2);
    EXPECT_EQ(PopupKomentolista, QStringLiteral("Tulosta/Tulosta määrityksen kautta/Kopioi leikepöydälle/"
                                                "2D grafiikkamuoto/(check)Arvoviivat/(check)Numeroarvot/"
                                                "Tyyli viivaksi sarakkeessa 2/Tyyli pylvääksi sarakkeessa 2"));
    EXPECT_TRUE(ikkuna.kaavio().chart().threeD);

    // A right press on the chart names the series under the pointer.
    chart::ChartView& näkymä = ikkuna.kaavio();
    // The layout is computed from the same chart, rectangle and widget as the view has, so the
    // centre of a bar lies where the view draws it. With another rectangle the press could miss
    // the bar.
    const chart::ChartLayout asettelu = chart::layoutChart(näkymä.chart(), QRectF(näkymä.rect()), &näkymä);
    const QPointF kohta = asettelu.shapes[1].bars[0].center();
    // Layout points are in pixels and the handler takes twips, hence the conversion. shapes[1]
    // counts from zero, so the menu must name set 2.
    ikkuna.onMouseDown(*ikkuna.control(QStringLiteral("FlpGrf")), 2, 0, ui::pixelsToTwips(kohta.x()),
                       ui::pixelsToTwips(kohta.y()));
    EXPECT_TRUE(PopupKomentolista.endsWith(QStringLiteral("Tyyli pylvääksi sarakkeessa 2")));
    // The corner at 0, 0 lies on no series, so the style commands from the previous press must be
    // gone again.
    ikkuna.onMouseDown(*ikkuna.control(QStringLiteral("FlpGrf")), 2, 0, 0, 0);
    EXPECT_TRUE(PopupKomentolista.endsWith(QStringLiteral("Numeroarvot")));
}

TEST_F(FlipperGrafTest, SwitchesAndSeriesCommandsActOnEverySetUpToTheCount)
{
    FlipperGraf& ikkuna = avaa();
    suorita(ikkuna, QStringLiteral("Arvoviivat"));
    EXPECT_TRUE(ikkuna.kaavio().chart().valueLines);
    // The same command switches the lines off again, and both the window's flag and the chart's
    // must follow.
    suorita(ikkuna, QStringLiteral("Arvoviivat"));
    EXPECT_FALSE(ikkuna.ArvoviivatPäällä());
    EXPECT_FALSE(ikkuna.kaavio().chart().valueLines);

    suorita(ikkuna, QStringLiteral("Numeroarvot"));
    // The switch reaches all four counted sets, also the empty one that has no series in the
    // chart.
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(ikkuna.sarjanNumeroarvot(k)) << k;
    EXPECT_TRUE(ikkuna.kaavio().chart().series[0].numberLabels);

    suorita(ikkuna, QStringLiteral("Tyyli viivaksi sarakkeessa 2"));
    EXPECT_EQ(ikkuna.sarjanTyyppi(2), FlipperViiva);
    EXPECT_EQ(ikkuna.kaavio().chart().series[1].type, SeriesType::Line);
    suorita(ikkuna, QStringLiteral("Tyyli pylvääksi sarakkeessa 2"));
    EXPECT_EQ(ikkuna.sarjanTyyppi(2), FlipperPylväs);
    // Set 9 is beyond the count of 4. This command and the unknown one after it must still end
    // normally, with PopupValittu cleared as suorita checks.
    suorita(ikkuna, QStringLiteral("Tyyli viivaksi sarakkeessa 9"));  // no such set: nothing
    suorita(ikkuna, QStringLiteral("Tuntematon"));

    ui::Control& tyyli = *ikkuna.control(QStringLiteral("Grafiikkatyyppi"));
    // Choosing in the style list changes all the sets at once, unlike the menu commands above,
    // which change one set.
    tyyli.setListIndex(6);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(ikkuna.sarjanTyyppi(k), FlipperPyöristetty) << k;
    tyyli.setListIndex(4);
    EXPECT_EQ(ikkuna.kaavio().chart().series[2].type, SeriesType::StackedBars);
    // Index 0 is the heading, so set 1 keeps the type that index 4 gave it.
    tyyli.setListIndex(0);
    EXPECT_EQ(ikkuna.sarjanTyyppi(1), FlipperPäällekkäiset) << "the list's heading changes nothing";

    suorita(ikkuna, QStringLiteral("Kopioi leikepöydälle"));
    EXPECT_EQ(ui.clipboardImage.size(), ikkuna.kaavio().size());
}

TEST_F(FlipperGrafTest, PrintingGoesToTheDefaultPrinterAndAMissingPrinterShowsTheErrorBox)
{
    FlipperGraf& ikkuna = avaa();
    // Two printers are on offer, so the check that follows shows the page went to Laser alone.
    ui.printers = {QStringLiteral("Laser"), QStringLiteral("Väri")};
    suorita(ikkuna, QStringLiteral("Tulosta"));
    ASSERT_EQ(kirjoittimet, QStringList{QStringLiteral("Laser")});
    EXPECT_EQ(tulosteet[0]->pageCount(), 1);

    // Both the list and the default name are emptied, so no printer is left to fall back on. The
    // print must then end in the error box, and kirjoittimet must stay at the one entry from
    // before.
    ui.printers.clear();
    ui.defaultPrinter.clear();
    suorita(ikkuna, QStringLiteral("Tulosta"));
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Grafiikan tulostuksessa")));
    EXPECT_EQ(kirjoittimet.size(), 1);
}

}  // namespace

}  // namespace zelvo::test
