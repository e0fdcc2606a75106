#pragma once
// The geometry of the designer's sheet: places in sheet units (one twip of paper, 56.7 to the
// millimetre, whatever the zoom), their millimetres, the edges a press grabs, resizing by the
// mouse within the sheet's limits, the row area's rules for its row fields, and drops.

#include <QList>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <optional>

namespace zelvo {

// Sheet units in a millimetre.
inline constexpr double PisteMm = 56.7;
// The sheet's extent in units: 288 by 210 millimetres.
inline constexpr double ArkinKorkeusYksiköt = 16384;
inline constexpr double ArkinLeveysYksiköt = 11909;

// A place in sheet units as whole millimetres, halves up: floor(units / 56.7 + 0.5).
int16_t YksiköistäMillimetreiksi(double yksiköt);
// The left typed in millimetres: converted to units, then rounded to whole units.
double XkoordYksiköiksi(double millimetrit);
// The top typed in millimetres: rounded to whole millimetres first (halves to even), then units.
double YkoordYksiköiksi(double millimetrit);

// Edges of a field: 1 left, 2 top, 4 right, 8 bottom.
enum Reuna : int16_t { ReunaVasen = 1, ReunaYlä = 2, ReunaOikea = 4, ReunaAla = 8 };
// Within this many units of an edge a press grabs it.
inline constexpr double ReunanTarttumaväli = 50;
// The edges grabbed at a point given relative to a field of the size (whole units).
int16_t ReunatPisteessä(QPointF piste, double leveys, double korkeus);

enum class Reunaosoitin { Oletus, VaakaKoko, PystyKoko, LuodeKaakkoKoko, KoillinenLounasKoko };
// The mouse pointer shown over a set of edges.
Reunaosoitin ReunojenOsoitin(int16_t reunat);

// The limits a resize keeps: no edge nearer than 100 units to the sheet's top or left, no field
// 200 units wide or high or smaller, the right and bottom edges below their limits.
inline constexpr double ArkinReunavara = 100;
inline constexpr double PieninKoko = 200;
// The place (whole units at the start of the movement) after the grabbed edges follow the point,
// given relative to that place.
QRectF ReunatSiirrä(const QRectF& alussa, int16_t reunat, QPointF piste, double oikeaRaja, double alaRaja);
// The right and bottom limits on the sheet, and for a row field grabbed through the row area.
QPointF ArkinKokorajat(double arkinLeveys, double arkinKorkeus);
QPointF RivialueenKokorajat(const QRectF& rivialue);

// Row fields sit on the row area's top line and inside its left and right edges; a non-zero dx
// moves them along first (the row area itself moved by dx).
QRectF RivikenttäAlueelle(const QRectF& rivikenttä, const QRectF& rivialue, double dx);
// The first of the field places (sheet units) whose rectangle, widened by 50 units, holds the
// point given relative to the row area; -1 when none does.
int RivikenttäPisteessä(const QRectF& rivialue, QPointF pisteAlueella, const QList<QRectF>& kentät);
// Overlapping row fields moved apart from left to right, each one millimetre right of the one
// before it. The places are changed in place; the indexes of the moved ones are returned.
QList<int> RivikentätErilleen(QList<QRectF>& rivikentät);
// The left typed for a row field, kept inside the row area.
double RivikentänVasenAlueella(double vasen, double leveys, const QRectF& rivialue);

// What a dragged field is over.
enum class Pudotuskohde { Arkki, Rivialue, Kuva, Kenttä };
// Whether the dragged field hides while the outline is over the target (it shows again when the
// outline leaves).
bool PiiloonVedettäessä(Pudotuskohde kohde, int16_t laji, int16_t ylälaitaMm);
// The new top-left corner of a field dropped at a point (relative to the target, whose place is
// given; the bare sheet's place is its origin) less the point it was grabbed at; nothing when it
// stays where it was.
std::optional<QPointF> Pudotuspaikka(Pudotuskohde kohde, const QRectF& kohteenPaikka, QPointF piste,
                                     QPointF tarttuma, int16_t laji, int16_t ylälaitaMm);

// The mapping between sheet units and the screen's pixels: at 100 % the sheet is perusKoko screen
// twips large; zoom Z percent makes it Z / 100 times that, the extent staying the same. The sheet
// unit `ylälaita` stands at the sheet's top edge.
struct Arkkimittakaava {
    QSizeF perusKoko{5955, 8192};
    QSizeF laajuus{ArkinLeveysYksiköt, ArkinKorkeusYksiköt};
    double zoomProsentti = 100;
    double ylälaita = 0;

    // Screen twips of the sheet at the zoom.
    QSizeF näytönKoko() const;
    QPointF pikseleiksi(QPointF yksiköt) const;
    QPointF yksiköiksi(QPointF pikselit) const;
    QRectF pikseleiksi(const QRectF& yksiköt) const;
};

}  // namespace zelvo
