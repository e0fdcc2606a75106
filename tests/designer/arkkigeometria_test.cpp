/*
 * Pins the unit arithmetic behind editing a print form: converting between millimetres and sheet
 * units, finding and dragging field edges, placing and separating row fields, deciding drops, and
 * scaling units to pixels. The functions under test take plain numbers, points and rectangles, so
 * no window is opened. The tests are mostly tables of cases with values on both sides of a limit,
 * since several limits are strict and differ by one unit. Tests share no state. Where an edge is
 * hit or dragged, the point is relative to the field's top left corner, while the resulting
 * rectangles are in sheet coordinates.
 */
#include "designer/arkkigeometria.h"
#include "designer/lomakemaaritys.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(SheetGeometryTest, MillimetresOfUnitsAndOfTheTwoEditors)
{
    struct Tapaus {
        double yksiköt;
        int16_t mm;
    };
    // A millimetre is 56.7 units and the result is the nearest whole one: 28 / 56.7 is 0.49 and
    // gives 0, 29 / 56.7 is 0.51 and gives 1. Negative values mirror this.
    for (const Tapaus& t : {Tapaus{28, 0}, {29, 1}, {-30, -1}, {567, 10}, {595, 10}, {624, 11}, {-29, -1}, {-28, 0}})
        EXPECT_EQ(YksiköistäMillimetreiksi(t.yksiköt), t.mm) << t.yksiköt;

    EXPECT_DOUBLE_EQ(XkoordYksiköiksi(10), 567);
    // The x conversion ends on a whole unit, 595.35 becoming 595. That is 10.49 mm, so converting
    // back gives 10 and the half millimetre is lost.
    EXPECT_DOUBLE_EQ(XkoordYksiköiksi(10.5), 595);
    EXPECT_EQ(YksiköistäMillimetreiksi(XkoordYksiköiksi(10.5)), 10);
    // The y conversion rounds the millimetres first, halves to the even number (10.5 to 10, 11.5
    // to 12), and then multiplies without rounding the units, so 12 mm stays 680.4.
    EXPECT_DOUBLE_EQ(YkoordYksiköiksi(10.5), 567);
    EXPECT_DOUBLE_EQ(YkoordYksiköiksi(11.5), 12 * 56.7);
    EXPECT_DOUBLE_EQ(YkoordYksiköiksi(-0.4), 0);
}

TEST(SheetGeometryTest, EdgesGrabbedAndTheirPointers)
{
    struct Tapaus {
        QPointF piste;
        // A sum of edge bits: 1 left, 2 top, 4 right, 8 bottom. A corner sets two of them, so 3 is
        // top left and 12 is bottom right, and these opposite corners share one diagonal pointer.
        int16_t reunat;
        Reunaosoitin osoitin;
    };
    // A field 1000 by 400 units.
    const Tapaus tapaukset[] = {
        {{500, 200}, 0, Reunaosoitin::Oletus},
        {{49, 200}, 1, Reunaosoitin::VaakaKoko},
        {{50, 200}, 0, Reunaosoitin::Oletus},
        {{500, 10}, 2, Reunaosoitin::PystyKoko},
        {{951, 200}, 4, Reunaosoitin::VaakaKoko},
        {{950, 200}, 0, Reunaosoitin::Oletus},
        {{500, 351}, 8, Reunaosoitin::PystyKoko},
        {{10, 10}, 3, Reunaosoitin::LuodeKaakkoKoko},
        {{990, 390}, 12, Reunaosoitin::LuodeKaakkoKoko},
        {{990, 10}, 6, Reunaosoitin::KoillinenLounasKoko},
        {{10, 390}, 9, Reunaosoitin::KoillinenLounasKoko},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(ReunatPisteessä(t.piste, 1000, 400), t.reunat) << t.piste.x() << "," << t.piste.y();
        EXPECT_EQ(ReunojenOsoitin(t.reunat), t.osoitin) << t.reunat;
    }
    // A field under 100 units wide has an edge under every point: it cannot be dragged.
    for (double x = 0; x < 90; x += 10)
        EXPECT_NE(ReunatPisteessä({x, 200}, 90, 400) & (ReunaVasen | ReunaOikea), 0) << x;
}

TEST(SheetGeometryTest, ResizeKeepsTheSizeAndMarginLimits)
{
    const QRectF kenttä(1000, 2000, 1000, 500);  // left, top, width, height
    const QPointF rajat = ArkinKokorajat(ArkinLeveysYksiköt, ArkinKorkeusYksiköt);
    struct Tapaus {
        int16_t reunat;
        // Offset from the field's top left corner. Dragging the left edge to 300 moves left from
        // 1000 to 1300 and cuts the width to 700, so the right edge stays at 2000.
        QPointF piste;
        QRectF tulos;
    };
    const Tapaus tapaukset[] = {
        {ReunaVasen, {300, 0}, {1300, 2000, 700, 500}},
        {ReunaVasen, {800, 0}, {1000, 2000, 1000, 500}},  // a width of 200 is not allowed
        {ReunaVasen, {-900, 0}, {1000, 2000, 1000, 500}},  // nor a left of 100
        {ReunaVasen, {-899, 0}, {101, 2000, 1899, 500}},
        {ReunaYlä, {0, -100}, {1000, 1900, 1000, 600}},
        {ReunaOikea, {201, 0}, {1000, 2000, 201, 500}},
        {ReunaOikea, {200, 0}, {1000, 2000, 1000, 500}},
        {ReunaOikea, {10809, 0}, {1000, 2000, 1000, 500}},  // right edge would reach the sheet less 100
        {ReunaOikea, {10808, 0}, {1000, 2000, 10808, 500}},
        {ReunaAla, {0, 300}, {1000, 2000, 1000, 300}},
        {ReunaVasen | ReunaYlä, {100, 100}, {1100, 2100, 900, 400}},
    };
    for (const Tapaus& t : tapaukset) {
        // A refused drag returns the field unchanged instead of stopping it at the limit, which is
        // why several expected rectangles equal the starting one.
        EXPECT_EQ(ReunatSiirrä(kenttä, t.reunat, t.piste, rajat.x(), rajat.y()), t.tulos)
            << t.reunat << " " << t.piste.x() << "," << t.piste.y();
    }
    // A row field grabbed through the row area stops 10 units before the area's right edge.
    const QRectF alue(500, 5000, 5000, 1000);
    const QPointF alueenRajat = RivialueenKokorajat(alue);
    // The area ends at 500 + 5000 = 5500. A width of 4490 would put the right edge on 5490, which
    // is already refused, so the old width of 1000 remains.
    EXPECT_EQ(ReunatSiirrä(kenttä, ReunaOikea, {4490, 0}, alueenRajat.x(), alueenRajat.y()).width(), 1000);
    EXPECT_EQ(ReunatSiirrä(kenttä, ReunaOikea, {4489, 0}, alueenRajat.x(), alueenRajat.y()).width(), 4489);
}

TEST(SheetGeometryTest, RowFieldsStayOnTheRowArea)
{
    const QRectF alue(1000, 5000, 4000, 800);
    struct Tapaus {
        QRectF kenttä;
        double dx;
        QPointF paikka;
    };
    const Tapaus tapaukset[] = {
        {{2000, 100, 500, 200}, 0, {2000, 5000}},
        {{500, 100, 500, 200}, 0, {1000, 5000}},   // left of the area
        {{4800, 100, 500, 200}, 0, {4500, 5000}},  // past its right edge
        {{2000, 100, 500, 200}, 567, {2567, 5000}},
        {{900, 100, 5000, 200}, 0, {0, 5000}},     // wider than the area: right edges meet
    };
    // The field's own top of 100 is ignored and replaced by the area's top. The right edge limit
    // wins over the left one: a 5000 wide field in an area ending at 5000 gets left 0, outside the
    // area.
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(RivikenttäAlueelle(t.kenttä, alue, t.dx).topLeft(), t.paikka) << t.kenttä.left();

    // The typed left of a row field.
    EXPECT_DOUBLE_EQ(RivikentänVasenAlueella(1005, 500, alue), 1010);
    EXPECT_DOUBLE_EQ(RivikentänVasenAlueella(2000, 500, alue), 2000);
    EXPECT_DOUBLE_EQ(RivikentänVasenAlueella(5020, 500, alue), 4500);
}

TEST(SheetGeometryTest, HitTestOnTheRowAreaAllowsFiftyUnits)
{
    const QRectF alue(1000, 5000, 4000, 800);
    const QList<QRectF> kentät{{2000, 5000, 500, 200}, {3000, 5000, 500, 200}};
    // The point is relative to the area but the fields are in sheet coordinates: 1100 + 1000 =
    // 2100 falls in the first field. The result is an index into the list, or -1.
    EXPECT_EQ(RivikenttäPisteessä(alue, {1100, 100}, kentät), 0);
    EXPECT_EQ(RivikenttäPisteessä(alue, {951, 100}, kentät), 0);
    EXPECT_EQ(RivikenttäPisteessä(alue, {950, 100}, kentät), -1);
    EXPECT_EQ(RivikenttäPisteessä(alue, {2100, 249}, kentät), 1);
    EXPECT_EQ(RivikenttäPisteessä(alue, {2100, 250}, kentät), -1);
    EXPECT_EQ(RivikenttäPisteessä(alue, {200, 500}, kentät), -1);
}

TEST(SheetGeometryTest, OverlappingRowFieldsMoveApartOneMillimetre)
{
    QList<QRectF> kolme{{2000, 0, 500, 200}, {2000, 0, 600, 200}, {2000, 0, 700, 200}};
    // Returns the indexes of the moved fields and changes the list in place. The extra parentheses
    // keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(RivikentätErilleen(kolme), (QList<int>{1, 2}));
    EXPECT_EQ(kolme[0].left(), 2000);
    EXPECT_EQ(kolme[1].left(), 2557);  // 2000 + 500 + 56.7, rounded
    EXPECT_EQ(kolme[2].left(), 3214);  // 2557 + 600 + 56.7, rounded
    // A second pass moves nothing, so the rounded gaps left by the first one count as separate.
    EXPECT_TRUE(RivikentätErilleen(kolme).isEmpty());

    // Listed right to left on purpose: list order alone must not make a field count as
    // overlapping.
    QList<QRectF> erillään{{3000, 0, 500, 200}, {1000, 0, 500, 200}};
    EXPECT_TRUE(RivikentätErilleen(erillään).isEmpty());
}

TEST(SheetGeometryTest, DropsByTarget)
{
    const QPointF tarttuma(100, 50);
    const QRectF alue(1000, 5000, 4000, 800);
    const QRectF kuva(6000, 1000, 2000, 2000);
    struct Tapaus {
        Pudotuskohde kohde;
        QRectF kohteenPaikka;
        int16_t laji;
        int16_t ylälaitaMm;
        // No value means the drop is refused. Otherwise it is the drop point less the grab offset,
        // plus the target's corner for a picture: 6000 + 1000 - 100 = 6900. On the row area the
        // top is fixed at 10 units below the area's top.
        std::optional<QPointF> paikka;
        bool piiloon;
    };
    const Tapaus tapaukset[] = {
        {Pudotuskohde::Arkki, {}, LajiKenttä, 5, QPointF(900, 1950), true},
        {Pudotuskohde::Arkki, {}, LajiKenttä, 0, QPointF(900, 1950), false},
        {Pudotuskohde::Arkki, {}, LajiRivikenttä, -1, std::nullopt, false},
        {Pudotuskohde::Rivialue, alue, LajiRivikenttä, -1, QPointF(1900, 5010), true},
        {Pudotuskohde::Rivialue, alue, LajiKenttä, 5, std::nullopt, false},
        {Pudotuskohde::Kuva, kuva, LajiVakioteksti, 5, QPointF(6900, 2950), true},
        {Pudotuskohde::Kuva, kuva, LajiVakioteksti, 0, std::nullopt, false},
        {Pudotuskohde::Kenttä, kuva, LajiVakioteksti, 5, std::nullopt, false},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(Pudotuspaikka(t.kohde, t.kohteenPaikka, {1000, 2000}, tarttuma, t.laji, t.ylälaitaMm), t.paikka)
            << int(t.kohde) << " " << t.laji;
        EXPECT_EQ(PiiloonVedettäessä(t.kohde, t.laji, t.ylälaitaMm), t.piiloon) << int(t.kohde) << " " << t.laji;
    }
}

TEST(SheetGeometryTest, ZoomAndTopCoordinateMapUnitsToPixels)
{
    Arkkimittakaava mittakaava;
    const QPointF paikka(5000, 8000);
    for (int zoom = 100; zoom <= 800; zoom += 50) {
        mittakaava.zoomProsentti = zoom;
        const QPointF pikselit = mittakaava.pikseleiksi(paikka);
        // Horizontally 11909 units span 5955 steps of 15 to the pixel, so x = 5000 lands near
        // pixel 166.7 at 100 percent and eight times that at 800.
        EXPECT_NEAR(pikselit.x(), 5000 * 5955.0 / 11909 / 15 * zoom / 100, 1e-9) << zoom;
        EXPECT_NEAR(mittakaava.yksiköiksi(pikselit).x(), paikka.x(), 1e-9) << zoom;
        EXPECT_NEAR(mittakaava.yksiköiksi(pikselit).y(), paikka.y(), 1e-9) << zoom;
    }
    // The loop leaves the zoom at 800, and the expected shift below has no zoom factor.
    mittakaava.zoomProsentti = 100;
    const double ennen = mittakaava.pikseleiksi(paikka).y();
    mittakaava.ylälaita = -500;
    // The vertical scale is exactly one half, unlike the horizontal one. Lowering the top
    // coordinate by 500 pushes the content down by 500 / 2 / 15, about 16.7 pixels.
    EXPECT_NEAR(mittakaava.pikseleiksi(paikka).y() - ennen, 500 * 8192.0 / 16384 / 15, 1e-9);
    EXPECT_NEAR(mittakaava.pikseleiksi(QPointF(0, -500)).y(), 0, 1e-9);
}

}  // namespace
}  // namespace zelvo
