/*
 * Prints texts, lines, paragraphs and pictures at given places and checks what lands on the page.
 * Most tests do their printing in a function given to esikatselu, which returns the finished
 * document, and then search its page items; one sends the same calls to a text file instead.
 * Places and sizes are given in millimetres while the page model holds twips, so expected values
 * are multiplied by Mm. Inside the function the tests can also read and move the position and
 * margins of the shared TulostusPinta().
 */
#include "TulostusTesti.h"

#include "core/asetustiedosto.h"
#include "core/parametriteksti.h"
#include "core/valitysmuuttujat.h"
#include "printing/tulostustekstit.h"
#include "printing/tulostustyo.h"

#include <QFile>
#include <QImage>

#include <cmath>

namespace zelvo::test {

namespace {

// Twips in a millimetre: 1440 / 25.4 is 56.69, used as 56.7. The expected positions are exact only
// with this same rounded value.
constexpr double Mm = 56.7;

// Pages are counted from 1 here, and a page that does not exist throws instead of returning an
// empty list.
std::vector<print::TextItem> tekstit(const print::PrintDocument& dokumentti, int sivu = 1)
{
    std::vector<print::TextItem> tulos;
    for (const print::PageItem& osa : dokumentti.pages().at(size_t(sivu - 1)).items) {
        if (const auto* t = std::get_if<print::TextItem>(&osa)) {
            tulos.push_back(*t);
        }
    }
    return tulos;
}

// Collects the items of one kind, such as rectangles or pictures, from the first page in the order
// they were added.
template <typename T>
std::vector<T> osat(const print::PrintDocument& dokumentti)
{
    std::vector<T> tulos;
    for (const print::PageItem& osa : dokumentti.pages().front().items) {
        if (const auto* t = std::get_if<T>(&osa)) {
            tulos.push_back(*t);
        }
    }
    return tulos;
}

// The first text item of the first page that reads `teksti`.
print::TextItem runko(const print::PrintDocument& dokumentti, const QString& teksti)
{
    // A missing text marks the test as failed but does not stop it: the caller gets an empty item
    // and its own checks run on.
    for (const print::TextItem& t : tekstit(dokumentti)) {
        if (t.text == teksti) {
            return t;
        }
    }
    ADD_FAILURE() << "no text " << teksti.toStdString();
    return {};
}

}  // namespace

using TextTest = TulostusTesti;

TEST_F(TextTest, PositionIsKeptForMinusOneUnlessNegativeCoordinatesAreAsked)
{
    const auto dokumentti = esikatselu([] {
        auto& pinta = TulostusPinta();
        pinta.currentX = 1000;
        pinta.currentY = 2000;
        // Here -1 means the current position, 1000 and 2000 twips. With the option in the next
        // call it is a real coordinate, one millimetre outside the page's corner.
        VsPrinterTeksti(-1, -1, 0, 0, QStringLiteral("Paikalla"), QString());
        VsPrinterTeksti(-1, -1, 0, 0, QStringLiteral("Negatiivinen"), QStringLiteral("MyösNegKoord=1"));
        VsPrinterTeksti(10, 20, 0, 0, QStringLiteral("Kohdassa"), QString());
    });
    EXPECT_EQ(runko(*dokumentti, QStringLiteral("Paikalla")).topLeft, QPointF(1000, 2000));
    EXPECT_EQ(runko(*dokumentti, QStringLiteral("Negatiivinen")).topLeft, QPointF(-Mm, -Mm));
    EXPECT_EQ(runko(*dokumentti, QStringLiteral("Kohdassa")).topLeft, QPointF(10 * Mm, 20 * Mm));
}

TEST_F(TextTest, TextIsTrimmedToItsBoxAndToTheRightEdge)
{
    const QString pitkä = QStringLiteral("Tämä teksti on selvästi pidempi kuin kolme senttiä");
    const auto dokumentti = esikatselu([&] {
        // The first text is limited by its 30 mm box. The second has width 0, so the right edge of
        // the page limits it.
        VsPrinterTeksti(10, 10, 30, 5, pitkä, QString());
        VsPrinterTeksti(150, 20, 0, 5, pitkä, QString());
    });
    print::TextItem laatikossa;
    print::TextItem reunalla;
    for (const print::TextItem& t : tekstit(*dokumentti)) {
        // The texts are cut to an unknown length, so the items are recognised by their height on
        // the page.
        if (t.topLeft.y() == 10 * Mm) {
            laatikossa = t;
        } else if (t.topLeft.y() == 20 * Mm) {
            reunalla = t;
        }
    }
    ASSERT_TRUE(pitkä.startsWith(laatikossa.text));
    EXPECT_LT(laatikossa.text.size(), pitkä.size());
    const QFontMetricsF& mitat = print::fontMetrics(dokumentti->font(laatikossa.font));
    // The box is 30 mm, or 1701 twips, of which 100 are kept free. The next check adds one more
    // character and must overflow, so the cut text is the longest that fits.
    EXPECT_LE(mitat.horizontalAdvance(laatikossa.text) + 100, 30 * Mm);
    EXPECT_GT(mitat.horizontalAdvance(pitkä.left(laatikossa.text.size() + 1)) + 100, 30 * Mm);
    // An item that was not found would have an empty text, and any string starts with that, so
    // emptiness is ruled out first.
    ASSERT_FALSE(reunalla.text.isEmpty());
    ASSERT_TRUE(pitkä.startsWith(reunalla.text));
    EXPECT_LE(150 * Mm + mitat.horizontalAdvance(reunalla.text), TulostusOikeareuna - 200);
}

TEST_F(TextTest, RightAlignmentEndsTheTextAtTheBoxEdge)
{
    const auto dokumentti = esikatselu([] {
        VsPrinterTeksti(100, 10, 50, 5, QStringLiteral("1 234,50"), QStringLiteral("Kohdistus=\">\""));
    });
    const print::TextItem summa = runko(*dokumentti, QStringLiteral("1 234,50"));
    const double leveys = print::fontMetrics(dokumentti->font(summa.font)).horizontalAdvance(summa.text);
    // The box starts at 100 mm and is 50 mm wide, so the end of the text, start plus measured
    // width, should be at 150 mm. The tolerance covers rounding in the sums.
    EXPECT_NEAR(summa.topLeft.x() + leveys, 150 * Mm, 0.01);
}

TEST_F(TextTest, CharacterSpacingPlacesEachCharacterAtTheRoundedRunningPosition)
{
    const auto dokumentti = esikatselu([] {
        VsPrinterTeksti(20, 10, 5, 5, QStringLiteral("ABCD"), QStringLiteral("TulMerkitYksittäinVäliMM=4.2"));
    });
    // The running positions are 20, 24.2, 28.4 and 32.6 mm, rounded only when a character is
    // placed. Rounding at every step would put D at 32, not at 33. The 5 mm box does not cut the
    // text either.
    const std::vector<double> odotetut{20, 24, 28, 33};
    const QStringList merkit{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(runko(*dokumentti, merkit[i]).topLeft.x(), odotetut[size_t(i)] * Mm) << i;
    }
}

TEST_F(TextTest, OptionsSetFontForTheCallOnlyAndDrawBackgroundAndFrame)
{
    const auto dokumentti = esikatselu([] {
        VsPrinterTeksti(10, 10, 40, 6, QStringLiteral("Korostus"),
                        QStringLiteral("Fontti=\"Courier New\";Fonttikoko=14;Leveä=1;Merkinväri=255;TaustanVäri=65535"));
        // No font options here: Arial, normal weight and colour 0 show that those of the call
        // before were put back.
        VsPrinterTeksti(10, 30, 40, 6, QStringLiteral("Tavallinen"), QStringLiteral("TaustanVäri=16777215"));
        VsPrinterTeksti(10, 50, 0, 0, QStringLiteral("Kehys"), QStringLiteral("Reunat=1"));
    });
    const print::TextItem korostus = runko(*dokumentti, QStringLiteral("Korostus"));
    const print::FontStyle& fontti = dokumentti->font(korostus.font);
    EXPECT_EQ(fontti.name, QStringLiteral("Courier New"));
    EXPECT_EQ(fontti.size, 14);
    EXPECT_TRUE(fontti.bold);
    EXPECT_EQ(korostus.colour, 255u);
    const print::TextItem tavallinen = runko(*dokumentti, QStringLiteral("Tavallinen"));
    EXPECT_EQ(dokumentti->font(tavallinen.font).name, QStringLiteral("Arial"));
    EXPECT_FALSE(dokumentti->font(tavallinen.font).bold);
    EXPECT_EQ(tavallinen.colour, 0u);

    const auto laatikot = osat<print::RectItem>(*dokumentti);
    // The two are the background of the first text and the frame of the third.
    ASSERT_EQ(laatikot.size(), 2u) << "a white background draws nothing";
    EXPECT_EQ(laatikot[0].rect, QRectF(QPointF(10 * Mm, 10 * Mm), QPointF(50 * Mm, 16 * Mm)));
    EXPECT_EQ(laatikot[0].brush.style, 0);
    EXPECT_EQ(laatikot[0].brush.colour, 65535u);
    // With width and height 0 the frame shrinks to the point where the text starts. Its brush
    // style is 1, while the filled background has 0.
    EXPECT_EQ(laatikot[1].rect, QRectF(QPointF(10 * Mm, 50 * Mm), QPointF(10 * Mm, 50 * Mm)));
    EXPECT_EQ(laatikot[1].brush.style, 1);
}

TEST_F(TextTest, RepeatModesReuseTheLastBox)
{
    const auto dokumentti = esikatselu([] {
        VsPrinterTeksti(30, 40, 20, 5, QStringLiteral("A"), QStringLiteral("BooleanXksi"));
        TulostusKehys = 2;
        // This call gives no place or size of its own. Mode 2 takes the box of the call before,
        // and the new text appears in front of the old one, "BA" at 30 and 40 mm. The mode is back
        // to 0 afterwards, so it lasts for one call.
        VsPrinterTeksti(0, 0, 0, 0, QStringLiteral("B"), QString());
        EXPECT_EQ(TulostusKehys, 0);
    });
    EXPECT_EQ(runko(*dokumentti, QStringLiteral("BA")).topLeft, QPointF(30 * Mm, 40 * Mm));
}

TEST_F(TextTest, OversizedFieldsAreToldAndPositionsBeyondTheLimitPrintNothing)
{
    const auto dokumentti = esikatselu([] {
        // The limit is 500 inclusive: a y1 of 501 is told, while a height of 500 passes without a
        // message and prints.
        VsPrinterTeksti(10, 501, 10, 5, QStringLiteral("Ohi"), QString());
        VsPrinterTeksti(10, 10, 10, 500, QStringLiteral("Raja"), QString());
    });
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Kentän y1-koordinaatti liian suuri: 501, kenttä:Ohi"));
    // The call is the check: runko fails the test when the text is not on the page.
    runko(*dokumentti, QStringLiteral("Raja"));
}

TEST_F(TextTest, TextFileTargetWritesWholeTextsAndNoPictures)
{
    TulostustiedostoNimi = kansio.filePath(QStringLiteral("teksti.txt"));
    QString otsikko;
    QString alatunniste;
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 2, 0), 0);
    // On a page this would become four separate characters. In the file it is one line, neither
    // spaced nor cut to the 5 mm box.
    VsPrinterTeksti(20, 10, 5, 5, QStringLiteral("ABCD"), QStringLiteral("TulMerkitYksittäinVäliMM=4.2"));
    QString kuva = kansio.filePath(QStringLiteral("puuttuu.png"));
    // The picture file does not exist, yet the result is 0, because a text file takes no pictures.
    // On a page a missing file gives -1.
    EXPECT_EQ(VsKuvaTulosta(2, 10, 10, 10, 10, kuva), 0);
    QString optiot;
    VsPrinterTekstirivi(QStringLiteral("Rivi"), optiot);
    VsPrinterLoppu();
    QFile tiedosto(TulostustiedostoNimi);
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    EXPECT_EQ(tiedosto.readAll(), QByteArray("ABCD\r\nRivi\r\n"));
}

TEST_F(TextTest, PicturesGoIntoTheirBoxOrOverTheWholePage)
{
    const QString polku = kansio.filePath(QStringLiteral("kuva.png"));
    QImage(10, 10, QImage::Format_RGB32).save(polku);
    QString puuttuva = kansio.filePath(QStringLiteral("ei.png"));
    QString kuva = polku;
    int16_t puuttuvanTulos = 0;
    const auto dokumentti = esikatselu([&] {
        EXPECT_EQ(VsKuvaTulosta(2, 10, 20, 30, 40, kuva), 0);
        // Mode 3 does not use the given box, so zeros will do.
        EXPECT_EQ(VsKuvaTulosta(3, 0, 0, 0, 0, kuva), 0);
        puuttuvanTulos = VsKuvaTulosta(2, 10, 20, 30, 40, puuttuva);
    });
    EXPECT_EQ(puuttuvanTulos, -1);
    // The failure is left in the global VirheTeksti for the caller, and no picture item is added
    // to the page.
    EXPECT_EQ(VirheTeksti, QStringLiteral("Kuvatiedostoa '+") + puuttuva + QStringLiteral("' ei löydy"));
    const auto kuvat = osat<print::PictureItem>(*dokumentti);
    ASSERT_EQ(kuvat.size(), 2u);
    // The box in twips: 10, 20, 30 and 40 mm times 56.7. The picture is square, but its rectangle
    // is that of the box.
    EXPECT_EQ(kuvat[0].rect, QRectF(567, 1134, 1701, 2268));
    const auto& pinta = TulostusPinta();
    // The rectangle has the full size of the page but is moved 200 twips to the left and 572 down.
    EXPECT_EQ(kuvat[1].rect, QRectF(-200, 572, pinta.pageWidth(), pinta.pageHeight()));
}

TEST_F(TextTest, MarginsAndPositionComeFromTheParameterText)
{
    QString parametrit;
    QString yksi = QStringLiteral("1");
    // Sets one value in the parameter text. The test asks just for base setting 1; the margins
    // themselves are not given.
    ParametriKäsittele(QStringLiteral("Marginaalit"), QStringLiteral("AsetaPerusmääritykset"), yksi, parametrit,
                       QStringLiteral("{Aseta}"));
    QString y = QStringLiteral("2.5");
    ParametriKäsittele(QStringLiteral("Tulostuskohta"), QStringLiteral("Y"), y, parametrit, QStringLiteral("{Aseta}"));
    esikatselu([&] {
        TulostusMarginaalitAseta(parametrit);
        const auto& pinta = TulostusPinta();
        // One centimetre is 567 twips, so the setting gives 2 cm on the left, 1 at the top and 1.5
        // at the bottom. The position comes from the separate Y value, 2.5 cm.
        EXPECT_DOUBLE_EQ(pinta.margins.left, 2 * 567.0);
        EXPECT_DOUBLE_EQ(pinta.margins.top, 1 * 567.0);
        EXPECT_DOUBLE_EQ(pinta.margins.bottom, 1.5 * 567.0);
        EXPECT_DOUBLE_EQ(pinta.currentY, 2.5 * 567.0);
    });
    QString vasen;
    // The left margin was not written by this test, yet it can now be read from the text, so the
    // base setting has been spelled out there. The number has a leading space.
    ParametriKäsittele(QStringLiteral("Marginaalit"), QStringLiteral("Vasen"), vasen, parametrit, QStringLiteral("{Arvo}"));
    EXPECT_EQ(vasen, QStringLiteral(" 2"));
}

TEST_F(TextTest, TextLinesStartTwoCentimetresInAndMoveDown)
{
    double seuraava = 0;
    const auto dokumentti = esikatselu([&] {
        auto& pinta = TulostusPinta();
        // Starting from the top of the page shows that the first line is moved down to 1134 twips,
        // two centimetres, the same as its distance from the left.
        pinta.currentY = 0;
        QString optiot;
        VsPrinterTekstirivi(QStringLiteral("Ensimmäinen"), optiot);
        seuraava = pinta.currentY;
        VsPrinterTekstirivi(QStringLiteral("Toinen"), optiot);
    });
    EXPECT_EQ(runko(*dokumentti, QStringLiteral("Ensimmäinen")).topLeft, QPointF(1134, 1134));
    EXPECT_GT(seuraava, 1134);
    // The second line starts exactly where the first one left the position, so successive calls
    // need no coordinates.
    EXPECT_EQ(runko(*dokumentti, QStringLiteral("Toinen")).topLeft, QPointF(1134, seuraava));
}

TEST_F(TextTest, ParagraphsUseTheirOwnMarginsAndPutTheJobsBack)
{
    print::Margins ennen;
    const auto dokumentti = esikatselu([&] {
        auto& pinta = TulostusPinta();
        // Kept before the first paragraph, because each call changes the margins for its own text.
        ennen = pinta.margins;
        QString teksti = QStringLiteral("Kappale");
        VsPrinterKappaleTulosta(teksti);
        // The same function takes plain text and RTF: the first paragraph becomes a text item,
        // this one a rich text item.
        QString rtf = QStringLiteral("{\\rtf1 Muotoiltu {\\b kappale}\\par}");
        VsPrinterKappaleTulosta(rtf);
        // The margins come back as whole twips.
        EXPECT_EQ(pinta.margins.left, std::nearbyint(ennen.left));
        EXPECT_EQ(pinta.margins.top, std::nearbyint(ennen.top));
        EXPECT_EQ(pinta.margins.right, std::nearbyint(ennen.right));
    });
    // 1.5 times 567 is 850.5, and rounding halves to even gives 850.
    EXPECT_EQ(runko(*dokumentti, QStringLiteral("Kappale")).topLeft.x(), 850) << "1.5 cm, halves to even";
    const auto muotoillut = osat<print::RichTextItem>(*dokumentti);
    ASSERT_EQ(muotoillut.size(), 1u);
    EXPECT_EQ(muotoillut[0].topLeft.x(), 850);
    ASSERT_FALSE(muotoillut[0].lines.empty());
    // The bold word is a run of its own in the RTF, but the line holds the text in one piece.
    EXPECT_EQ(muotoillut[0].lines[0].second, QStringLiteral("Muotoiltu kappale"));
}

TEST_F(TextTest, BaseFontIsAppendedOnlyToAWholeRtfDocument)
{
    QString rtf = QStringLiteral("{\\rtf1 Teksti}");
    RtfPerusfonttiLisää(rtf);
    // The font block goes in before the last brace, so it stays within the document. RTF counts
    // sizes in half points, so \fs20 is 10 points.
    EXPECT_EQ(rtf, QStringLiteral("{\\rtf1 Teksti {\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}} \\plain\\f0\\fs20 \\pard  }"));
    QString muu = QStringLiteral("{Teksti}");
    // Braces alone do not make a document: without the \rtf1 start the text stays as it was.
    RtfPerusfonttiLisää(muu);
    EXPECT_EQ(muu, QStringLiteral("{Teksti}"));
}

}  // namespace zelvo::test
