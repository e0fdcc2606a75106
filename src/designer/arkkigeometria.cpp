/*
 * Turns points, rectangles and millimetres into grabbed edges, pointers, new places and pixels, in
 * functions that keep no state of their own. A resize starts from the edge bits of
 * ReunatPisteessä, which feed both ReunojenOsoitin and ReunatSiirrä, the latter with limits from
 * ArkinKokorajat or RivialueenKokorajat. A drag asks PiiloonVedettäessä while it moves and
 * Pudotuspaikka when it ends. Points are mostly relative to the field or target concerned, so the
 * caller subtracts that corner first.
 */
#include "designer/arkkigeometria.h"

#include "designer/lomakemaaritys.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/Twips.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zelvo {

namespace {

// In sheet units; shared by the resize limits, the typed left and the drop on the row area.
constexpr double Rivialueenvara = 10;

// Rounds by the current floating-point mode, by default halves to even: 2.5 gives 2 and 3.5 gives
// 4.
double kokonaisiksi(double arvo) { return std::nearbyint(arvo); }

}  // namespace

// Negative places round by the same floor: -100 units are -1.76 mm and give -2. Results beyond
// int16_t stop at its ends instead of wrapping.
int16_t YksiköistäMillimetreiksi(double yksiköt)
{
    return clampedTo<int16_t>(std::floor(yksiköt / PisteMm + 0.5), std::numeric_limits<int16_t>::min(),
                              std::numeric_limits<int16_t>::max());
}

double XkoordYksiköiksi(double millimetrit) { return kokonaisiksi(millimetrit * PisteMm); }

double YkoordYksiköiksi(double millimetrit) { return kokonaisiksi(millimetrit) * PisteMm; }

// The point is not checked to lie inside the field: x = -30 counts as the left edge too. In a
// field under 100 units wide both sides can be set at once: width 80 and x = 40 give left and
// right, 5.
int16_t ReunatPisteessä(QPointF piste, double leveys, double korkeus)
{
    int16_t reunat = 0;
    if (piste.x() < ReunanTarttumaväli)
        reunat |= ReunaVasen;
    if (piste.y() < ReunanTarttumaväli)
        reunat |= ReunaYlä;
    if (piste.x() - leveys > -ReunanTarttumaväli)
        reunat |= ReunaOikea;
    if (piste.y() - korkeus > -ReunanTarttumaväli)
        reunat |= ReunaAla;
    return reunat;
}

// Only an exact corner pair gives a diagonal pointer. Other mixes that hold a left or right bit,
// such as 5 or 7, fall through to the horizontal one, so the vertical test must come last.
Reunaosoitin ReunojenOsoitin(int16_t reunat)
{
    if (reunat == (ReunaVasen | ReunaYlä) || reunat == (ReunaOikea | ReunaAla))
        return Reunaosoitin::LuodeKaakkoKoko;
    if (reunat == (ReunaYlä | ReunaOikea) || reunat == (ReunaVasen | ReunaAla))
        return Reunaosoitin::KoillinenLounasKoko;
    if (reunat & (ReunaVasen | ReunaOikea))
        return Reunaosoitin::VaakaKoko;
    if (reunat != 0)
        return Reunaosoitin::PystyKoko;
    return Reunaosoitin::Oletus;
}

// Each grabbed edge is tested by itself, and one that would break a limit stays where it was
// instead of stopping at the limit. Moving the left or top edge changes place and size together so
// that the opposite edge holds still: left 1000 and width 500 with x = -100 give left 900 and
// width 600, the right edge still at 1500.
QRectF ReunatSiirrä(const QRectF& alussa, int16_t reunat, QPointF piste, double oikeaRaja, double alaRaja)
{
    const double t = kokonaisiksi(alussa.top());
    const double l = kokonaisiksi(alussa.left());
    const double w = kokonaisiksi(alussa.width());
    const double h = kokonaisiksi(alussa.height());
    const double x = piste.x();
    const double y = piste.y();
    QRectF tulos = alussa;
    if ((reunat & ReunaVasen) && l + x > ArkinReunavara && w - x > PieninKoko) {
        tulos.setLeft(l + x);
        tulos.setWidth(w - x);
    }
    if ((reunat & ReunaYlä) && t + y > ArkinReunavara && h - y > PieninKoko) {
        tulos.setTop(t + y);
        tulos.setHeight(h - y);
    }
    if ((reunat & ReunaOikea) && x > PieninKoko && l + x < oikeaRaja)
        tulos.setWidth(x);
    if ((reunat & ReunaAla) && y > PieninKoko && t + y < alaRaja)
        tulos.setHeight(y);
    return tulos;
}

QPointF ArkinKokorajat(double arkinLeveys, double arkinKorkeus)
{
    return {arkinLeveys - ArkinReunavara, arkinKorkeus - ArkinReunavara};
}

// An area with left 500 and width 9000 lets a row field's right edge reach just short of 9490.
QPointF RivialueenKokorajat(const QRectF& rivialue)
{
    return {rivialue.left() + rivialue.width() - Rivialueenvara, rivialue.top() + rivialue.height() - Rivialueenvara};
}

// The right edge is checked last and wins: in an area from 500 to 1500, a field 1200 wide is first
// put at 500, then moved to 300 so that it ends at 1500. Width and height stay as they are.
QRectF RivikenttäAlueelle(const QRectF& rivikenttä, const QRectF& rivialue, double dx)
{
    const double a = kokonaisiksi(rivialue.top());
    const double b = kokonaisiksi(rivialue.left());
    const double c = kokonaisiksi(rivialue.width());
    QRectF tulos = rivikenttä;
    tulos.moveTop(a);
    if (dx != 0)
        tulos.moveLeft(tulos.left() + dx);
    if (tulos.left() < b)
        tulos.moveLeft(b);
    if (tulos.left() + tulos.width() > b + c)
        tulos.moveLeft(b + c - tulos.width());
    return tulos;
}

// The field places are in sheet units, so the point is first moved by the area's rounded corner.
// Where widened fields overlap, the lowest index wins.
int RivikenttäPisteessä(const QRectF& rivialue, QPointF pisteAlueella, const QList<QRectF>& kentät)
{
    const double y = kokonaisiksi(rivialue.top()) + pisteAlueella.y();
    const double x = kokonaisiksi(rivialue.left()) + pisteAlueella.x();
    for (int i = 0; i < kentät.size(); ++i) {
        const QRectF& k = kentät[i];
        if (k.top() < y + ReunanTarttumaväli && k.top() + k.height() > y - ReunanTarttumaväli
            && k.left() < x + ReunanTarttumaväli && k.left() + k.width() > x - ReunanTarttumaväli)
            return i;
    }
    return -1;
}

QList<int> RivikentätErilleen(QList<QRectF>& rivikentät)
{
    QList<int> järjestys;
    for (int i = 0; i < rivikentät.size(); ++i)
        järjestys.append(i);
    // Stable, so that fields with the same left keep their order in the list and the later one is
    // moved.
    std::stable_sort(järjestys.begin(), järjestys.end(), [&](int a, int b) {
        return kokonaisiksi(rivikentät[a].left()) < kokonaisiksi(rivikentät[b].left());
    });
    QList<int> siirretyt;
    for (int j = 0; j + 1 < järjestys.size(); ++j) {
        // References into the list: a field moved in one round is the left neighbour in the next,
        // so a push carries on to the right.
        const QRectF& tämä = rivikentät[järjestys[j]];
        QRectF& seuraava = rivikentät[järjestys[j + 1]];
        const double oikea = kokonaisiksi(tämä.left()) + kokonaisiksi(tämä.width());
        if (kokonaisiksi(seuraava.left()) < oikea) {
            // With a left neighbour from 100 to 400, a field at 350 moves to 457 (456.7 rounded).
            // One starting exactly at 400 is left alone.
            seuraava.moveLeft(kokonaisiksi(oikea + PisteMm));
            siirretyt.append(järjestys[j + 1]);
        }
    }
    return siirretyt;
}

double RivikentänVasenAlueella(double vasen, double leveys, const QRectF& rivialue)
{
    double tulos = vasen;
    // With the area's left at 500, a typed 505 becomes 510.
    if (rivialue.left() > vasen - Rivialueenvara)
        tulos = rivialue.left() + Rivialueenvara;
    if (rivialue.left() + rivialue.width() < vasen - Rivialueenvara)
        tulos = rivialue.left() + rivialue.width() - leveys;
    return tulos;
}

bool PiiloonVedettäessä(Pudotuskohde kohde, int16_t laji, int16_t ylälaitaMm)
{
    switch (kohde) {
    case Pudotuskohde::Arkki:
    case Pudotuskohde::Kuva:
        return ylälaitaMm >= 1;
    case Pudotuskohde::Rivialue:
        return laji == LajiRivikenttä;
    case Pudotuskohde::Kenttä:
        return false;
    }
    return false;
}

std::optional<QPointF> Pudotuspaikka(Pudotuskohde kohde, const QRectF& kohteenPaikka, QPointF piste,
                                     QPointF tarttuma, int16_t laji, int16_t ylälaitaMm)
{
    switch (kohde) {
    case Pudotuskohde::Arkki:
        if (laji == LajiRivikenttä)
            return std::nullopt;
        return piste - tarttuma;
    case Pudotuskohde::Rivialue:
        if (laji != LajiRivikenttä)
            return std::nullopt;
        // The height of the point plays no part. With the area's left at 500, a drop at x = 300
        // grabbed at 40 gives left 760.
        return QPointF(kohteenPaikka.left() + piste.x() - tarttuma.x(), kohteenPaikka.top() + Rivialueenvara);
    case Pudotuskohde::Kuva:
        if (ylälaitaMm <= 0)
            return std::nullopt;
        return kohteenPaikka.topLeft() + piste - tarttuma;
    case Pudotuskohde::Kenttä:
        return std::nullopt;
    }
    return std::nullopt;
}

QSizeF Arkkimittakaava::näytönKoko() const { return perusKoko * (zoomProsentti / 100); }

// Width and height are scaled separately, each by its own ratio of screen twips to sheet units,
// then divided into pixels. A y equal to ylälaita gives 0.
QPointF Arkkimittakaava::pikseleiksi(QPointF yksiköt) const
{
    const QSizeF koko = näytönKoko();
    return {yksiköt.x() * koko.width() / laajuus.width() / ui::TwipsPerPixel,
            (yksiköt.y() - ylälaita) * koko.height() / laajuus.height() / ui::TwipsPerPixel};
}

// The inverse of pikseleiksi, undoing its steps in reverse, so ylälaita is added last. It divides
// by the size on screen, so the zoom and perusKoko must not be zero.
QPointF Arkkimittakaava::yksiköiksi(QPointF pikselit) const
{
    const QSizeF koko = näytönKoko();
    return {pikselit.x() * ui::TwipsPerPixel * laajuus.width() / koko.width(),
            pikselit.y() * ui::TwipsPerPixel * laajuus.height() / koko.height() + ylälaita};
}

QRectF Arkkimittakaava::pikseleiksi(const QRectF& yksiköt) const
{
    return {pikseleiksi(yksiköt.topLeft()), pikseleiksi(yksiköt.bottomRight())};
}

}  // namespace zelvo
