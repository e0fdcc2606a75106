/*
 * Draws the form's sheet and lets the mouse select, resize and drag the targets on it. Qt's mouse
 * events are turned from pixels into sheet units and passed to painallus, liike and vapautus,
 * which must come in that order for a movement. A press starts either a resize (muutettava_) or a
 * drag (raahattava_), and the release ends it and clears the index. Places change in kohteet, and
 * the callbacks tell the owner about selections. The order of kohteet is also the stacking order,
 * for drawing and for finding what lies under the pointer.
 */
#include "designer/lomakearkki.h"

#include "designer/lomakemaaritys.h"
#include "platform/ui/Twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace zelvo {

namespace {

constexpr double KahvanKoko = 60;  // sheet units
constexpr double PisteenYksiköt = 20;  // a point of type is 20 twips of paper

// The bits add up, so left and right together give 3.
int16_t painikeKoodi(Qt::MouseButtons painikkeet)
{
    int16_t koodi = 0;
    if (painikkeet & Qt::LeftButton)
        koodi |= 1;
    if (painikkeet & Qt::RightButton)
        koodi |= 2;
    if (painikkeet & Qt::MiddleButton)
        koodi |= 4;
    return koodi;
}

int16_t vaihtoKoodi(Qt::KeyboardModifiers näppäimet)
{
    int16_t koodi = 0;
    if (näppäimet & Qt::ShiftModifier)
        koodi |= 1;
    if (näppäimet & Qt::ControlModifier)
        koodi |= 2;
    if (näppäimet & Qt::AltModifier)
        koodi |= 4;
    return koodi;
}

Qt::CursorShape kursori(Reunaosoitin osoitin)
{
    switch (osoitin) {
    case Reunaosoitin::VaakaKoko:
        return Qt::SizeHorCursor;
    case Reunaosoitin::PystyKoko:
        return Qt::SizeVerCursor;
    case Reunaosoitin::LuodeKaakkoKoko:
        return Qt::SizeFDiagCursor;
    case Reunaosoitin::KoillinenLounasKoko:
        return Qt::SizeBDiagCursor;
    case Reunaosoitin::Oletus:
        break;
    }
    return Qt::ArrowCursor;
}

// The field's top in whole millimetres as the field table holds it.
int16_t ylälaitaMm(const ArkinKohde& kohde)
{
    // An index outside the table counts as 0, which PiiloonVedettäessä takes as staying visible
    // over the sheet or a picture, and Pudotuspaikka as refusing a drop on a picture.
    return kohde.kenttä >= 0 && kohde.kenttä < LomakeKentät.size() ? LomakeKentät[kohde.kenttä].ykoord : 0;
}

}  // namespace

// For a line, leveys and korkeus are read as the x and y of its far end, not as a size: xkoord 10
// and leveys 50 run from 567 to 2835 units. The table is read at each call, so changes to it show
// at the next paint.
QLineF ArkinViiva::viiva() const
{
    if (kenttä < 0 || kenttä >= LomakeKentät.size())
        return {};
    const LomakeKenttä& k = LomakeKentät[kenttä];
    return {k.xkoord * PisteMm, k.ykoord * PisteMm, k.leveys * PisteMm, k.korkeus * PisteMm};
}

QString ArkinViiva::teksti() const
{
    return kenttä >= 0 && kenttä < LomakeKentät.size() ? LomakeKentät[kenttä].teksti : QString();
}

Lomakearkki::Lomakearkki(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and the pointer would not
    // change over the edges of a field.
    setMouseTracking(true);
    // paintEvent fills the whole widget itself.
    setAutoFillBackground(false);
}

void Lomakearkki::vieritä(QPoint siirtymä)
{
    vieritys_ = siirtymä;
    update();
}

QSize Lomakearkki::arkinKokoPikseleinä() const
{
    const QSizeF twips = mittakaava.näytönKoko();
    return {ui::twipsToPixels(twips.width()), ui::twipsToPixels(twips.height())};
}

// The scroll offset is added in pixels before the mapping, and näytölle subtracts it after its
// own; the two must stay inverse or presses would miss what is drawn.
QPointF Lomakearkki::arkille(QPointF pikselit) const { return mittakaava.yksiköiksi(pikselit + vieritys_); }

QRectF Lomakearkki::näytölle(const QRectF& yksiköt) const
{
    return mittakaava.pikseleiksi(yksiköt).translated(-QPointF(vieritys_));
}

// Searches from the last target back because paintEvent draws later ones on top. Hidden targets
// are passed over, and ohitettava leaves out the dragged one, which would otherwise be found under
// the pointer itself.
int Lomakearkki::kohdePisteessä(QPointF piste, int ohitettava) const
{
    for (int i = int(kohteet.size()) - 1; i >= 0; --i)
        if (i != ohitettava && kohteet[i].näkyvä && kohteet[i].paikka.contains(piste))
            return i;
    return -1;
}

// A negative rivialue means the sheet has no row area, and nothing moves. With dx 0 the row fields
// are only pulled to the area's top line and inside its edges.
void Lomakearkki::rivikentätAlueelle(double dx)
{
    if (rivialue < 0)
        return;
    for (ArkinKohde& kohde : kohteet)
        if (kohde.laji == LajiRivikenttä)
            kohde.paikka = RivikenttäAlueelle(kohde.paikka, kohteet[rivialue].paikka, dx);
    update();
}

QList<QPointF> Lomakearkki::kahvat() const
{
    if (kahvaKohde < 0 || kahvaKohde >= kohteet.size())
        return {};
    const QRectF& p = kohteet[kahvaKohde].paikka;
    return {p.topLeft(), p.topRight(), p.bottomLeft(), p.bottomRight()};
}

// A hit on the row area is passed on to a field lying there, if one is near enough.
// RivikenttäPisteessä allows 50 units around each field, so the point returned in kohteessa may be
// negative or beyond the field's size; ReunatPisteessä still reads that as an edge.
int Lomakearkki::kohdeJaPiste(int kohde, QPointF piste, QPointF& kohteessa) const
{
    kohteessa = piste - kohteet[kohde].paikka.topLeft();
    if (kohde != rivialue)
        return kohde;
    QList<QRectF> muut;
    QList<int> indeksit;
    for (int i = 0; i < kohteet.size(); ++i)
        if (i != rivialue && !kohteet[i].onKuva()) {
            muut.append(kohteet[i].paikka);
            // The search runs on a shorter list, so its result is an index into indeksit: with the
            // area as target 0 and a picture as 1, result 0 means target 2.
            indeksit.append(i);
        }
    const int löytyi = RivikenttäPisteessä(kohteet[rivialue].paikka, kohteessa, muut);
    if (löytyi < 0)
        return kohde;
    const int rivikenttä = indeksit[löytyi];
    kohteessa = piste - kohteet[rivikenttä].paikka.topLeft();
    return rivikenttä;
}

void Lomakearkki::osoitinAseta(Reunaosoitin osoitin)
{
    osoitin_ = osoitin;
    setCursor(kursori(osoitin));
}

// A press near an edge starts a resize, elsewhere in the target a drag; on the bare sheet it is
// only reported to arkkiPainettu. Pictures are reported to valitse before the edges are worked
// out, other targets after.
void Lomakearkki::painallus(QPointF piste, int16_t painike, int16_t vaihto)
{
    const int alla = kohdePisteessä(piste);
    if (alla < 0) {
        if (arkkiPainettu)
            arkkiPainettu(piste, painike, vaihto);
        return;
    }
    QPointF kohteessa;
    const int kohde = kohdeJaPiste(alla, piste, kohteessa);
    // Kept until the release: it makes liike hold a row field to the row area's limits, and
    // vapautus line the row fields up again.
    rivialueenKautta_ = kohde != alla;
    if (kohteet[kohde].onKuva() && valitse)
        valitse(kohde);
    const QRectF& paikka = kohteet[kohde].paikka;
    muutettavatReunat_ = ReunatPisteessä(kohteessa, std::nearbyint(paikka.width()), std::nearbyint(paikka.height()));
    osoitinAseta(ReunojenOsoitin(muutettavatReunat_));
    if (muutettavatReunat_ != 0) {
        muutettava_ = kohde;
        kahvaKohde = -1;
    }
    if (!kohteet[kohde].onKuva() && valitse)
        valitse(kohde);
    if (muutettavatReunat_ == 0) {
        raahattava_ = kohde;
        kahvaKohde = -1;
        // The grab point within the field, in whole units; subtracting it from the pointer gives
        // the outline's corner.
        tarttuma_ = QPointF(std::nearbyint(kohteessa.x()), std::nearbyint(kohteessa.y()));
        ääriviiva_ = paikka.topLeft();
        // Neither a target's index nor the -1 of the bare sheet, so the first move of the drag
        // always counts as a change of target and settles whether the field shows.
        vedonKohde_ = -2;
    }
    update();
}

// A drag comes first, then a resize with a button held; otherwise the move only hovers. Hovering
// sets the pointer's shape but grabs nothing, since muutettava_ is set by a press alone.
void Lomakearkki::liike(QPointF piste, bool painettuna)
{
    if (raahattava_ >= 0) {
        raahausLiike(piste);
        return;
    }
    if (muutettavatReunat_ != 0 && muutettava_ >= 0 && painettuna) {
        ArkinKohde& kohde = kohteet[muutettava_];
        const QPointF rajat = rivialueenKautta_ && rivialue >= 0
                                  ? RivialueenKokorajat(kohteet[rivialue].paikka)
                                  : ArkinKokorajat(mittakaava.laajuus.width(), mittakaava.laajuus.height());
        // The point is taken relative to the place as the previous move left it, so each step
        // starts from the current corner and no starting rectangle is stored.
        kohde.paikka = ReunatSiirrä(kohde.paikka, muutettavatReunat_, piste - kohde.paikka.topLeft(), rajat.x(),
                                    rajat.y());
        if (valintaUnohda)
            valintaUnohda();
        update();
        return;
    }
    const int alla = kohdePisteessä(piste);
    if (alla < 0) {
        osoitinAseta(Reunaosoitin::Oletus);
        muutettavatReunat_ = 0;
        return;
    }
    QPointF kohteessa;
    const int kohde = kohdeJaPiste(alla, piste, kohteessa);
    // In this mode the target under the pointer is reported at each hovering move, even when it is
    // the same as before.
    if (valintaLiikkeellä && valitse)
        valitse(kohde);
    const QRectF& paikka = kohteet[kohde].paikka;
    osoitinAseta(ReunojenOsoitin(ReunatPisteessä(kohteessa, std::nearbyint(paikka.width()),
                                                 std::nearbyint(paikka.height()))));
}

void Lomakearkki::vapautus(QPointF piste)
{
    if (raahattava_ >= 0) {
        pudotus(piste);
        return;
    }
    if (muutettava_ < 0)
        return;
    // Copied because the members are reset before the callbacks run, so that these find no resize
    // in progress.
    const int kohde = muutettava_;
    const bool rivialueella = kohde == rivialue || rivialueenKautta_;
    muutettavatReunat_ = 0;
    muutettava_ = -1;
    rivialueenKautta_ = false;
    osoitinAseta(Reunaosoitin::Oletus);
    if (valintaUnohda)
        valintaUnohda();
    if (valitse)
        valitse(kohde);
    // Resizing the area may leave row fields outside it, and resizing a row field may move it off
    // the top line.
    if (rivialueella)
        rivikentätAlueelle(0);
    update();
}

// The negative test must come first: without a row area rivialue is negative too, and the bare
// sheet could be taken for it.
Pudotuskohde Lomakearkki::kohteenLaji(int kohde) const
{
    if (kohde < 0)
        return Pudotuskohde::Arkki;
    if (kohde == rivialue)
        return Pudotuskohde::Rivialue;
    return kohteet[kohde].onKuva() ? Pudotuskohde::Kuva : Pudotuskohde::Kenttä;
}

// Only the outline follows the pointer; the field's own place stays as it was until pudotus.
void Lomakearkki::raahausLiike(QPointF piste)
{
    ArkinKohde& raahattava = kohteet[raahattava_];
    ääriviiva_ = piste - tarttuma_;
    const int kohde = kohdePisteessä(piste, raahattava_);
    if (kohde != vedonKohde_) {
        // Leaving a target shows the field again; entering one may hide it.
        raahattava.näkyvä = !PiiloonVedettäessä(kohteenLaji(kohde), raahattava.laji, ylälaitaMm(raahattava));
        vedonKohde_ = kohde;
    }
    update();
}

void Lomakearkki::pudotus(QPointF piste)
{
    const int lähde = raahattava_;
    raahattava_ = -1;
    ArkinKohde& raahattu = kohteet[lähde];
    const int kohde = kohdePisteessä(piste, lähde);
    const Pudotuskohde laji = kohteenLaji(kohde);
    // The bare sheet has an empty rectangle at the origin, so the point relative to it is the
    // sheet point itself.
    const QRectF kohteenPaikka = kohde >= 0 ? kohteet[kohde].paikka : QRectF();
    const QPointF pisteKohteessa = piste - kohteenPaikka.topLeft();
    const std::optional<QPointF> uusi =
        Pudotuspaikka(laji, kohteenPaikka, pisteKohteessa, tarttuma_, raahattu.laji, ylälaitaMm(raahattu));
    // Shown again even when the drop is refused and the field stays where it was.
    raahattu.näkyvä = true;
    if (uusi) {
        // Taken before the field is moved, as it needs the old left: from 1000 to 1200.4 gives
        // 200. The row fields then follow a row area dropped on the bare sheet by that much.
        const double dx = std::nearbyint(uusi->x() - raahattu.paikka.left());
        raahattu.paikka.moveTopLeft(*uusi);
        if (lähde == rivialue && laji == Pudotuskohde::Arkki)
            rivikentätAlueelle(dx);
    }
    if (laji == Pudotuskohde::Arkki || laji == Pudotuskohde::Kuva)
        muutettavatReunat_ = 0;
    if (valintaUnohda)
        valintaUnohda();
    if (valitse)
        valitse(lähde);
    update();
}

// Paints from the bottom up: window colour, sheet, background picture, lines, targets, handles and
// the outline of a drag.
void Lomakearkki::paintEvent(QPaintEvent*)
{
    QPainter maalari(this);
    maalari.fillRect(rect(), palette().window());
    const QRectF arkki = näytölle(QRectF(QPointF(0, mittakaava.ylälaita), mittakaava.laajuus));
    maalari.fillRect(arkki, Qt::white);
    if (!taustakuva.isNull())
        maalari.drawImage(arkki, taustakuva);
    // Pixels per sheet unit at the current zoom; the font sizes below are derived from it.
    const double skaala = arkki.height() / mittakaava.laajuus.height();
    for (const ArkinViiva& rivi : viivat) {
        const QLineF viiva = rivi.viiva();
        const QString teksti = rivi.teksti();
        maalari.setPen(QPen(Qt::black, 0));
        // näytölle takes rectangles, so each end is mapped as the corner of an empty one.
        maalari.drawLine(QLineF(näytölle(QRectF(viiva.p1(), QSizeF())).topLeft(),
                                näytölle(QRectF(viiva.p2(), QSizeF())).topLeft()));
        if (!teksti.isEmpty()) {
            QFont pieni = font();
            // Type of 4 points is 80 units; at 0.05 pixels per unit that is 4 pixels. At least 1,
            // because Qt does not accept a pixel size of 0.
            pieni.setPixelSize(std::max(1, int(std::lround(PisteenYksiköt * 4 * skaala))));
            maalari.setFont(pieni);
            maalari.drawText(näytölle(QRectF(viiva.p1() + QPointF(0.5 * PisteMm, 0.5 * PisteMm), QSizeF())).topLeft(),
                             teksti);
        }
    }
    for (int i = 0; i < kohteet.size(); ++i) {
        const ArkinKohde& kohde = kohteet[i];
        if (!kohde.näkyvä)
            continue;
        const QRectF alue = näytölle(kohde.paikka);
        // A picture is stretched to its place; without an image nothing is drawn, not even a
        // border.
        if (kohde.onKuva()) {
            if (!kohde.kuva.isNull())
                maalari.drawImage(alue, kohde.kuva);
            continue;
        }
        // White is left unpainted, so the background picture shows through such fields.
        if (kohde.taustanVäri != QColor(Qt::white))
            maalari.fillRect(alue, kohde.taustanVäri);
        if (kohde.reunat != 0 || kenttienRajat) {
            // Black for a field's own border, grey for the helping outline of kenttienRajat. Width
            // 0 is Qt's cosmetic pen, one pixel at any zoom.
            maalari.setPen(QPen(kohde.reunat != 0 ? Qt::black : Qt::gray, 0));
            maalari.drawRect(alue);
        }
        // Fonts are drawn at the sheet's scale, as they will be printed.
        QFont fontti = kohde.fontti;
        fontti.setPixelSize(std::max(1, int(std::lround(PisteenYksiköt * kohde.fontti.pointSizeF() * skaala))));
        maalari.setFont(fontti);
        maalari.setPen(kohde.merkinVäri);
        maalari.drawText(alue, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, kohde.teksti);
    }
    for (const QPointF& kulma : kahvat()) {
        // Centred on the corner and sized in sheet units, so the handles grow with the zoom.
        const QRectF kahva(kulma - QPointF(KahvanKoko / 2, KahvanKoko / 2), QSizeF(KahvanKoko, KahvanKoko));
        maalari.fillRect(näytölle(kahva), Qt::black);
    }
    if (raahattava_ >= 0) {
        maalari.setPen(QPen(Qt::black, 1, Qt::DashLine));
        maalari.drawRect(näytölle(QRectF(ääriviiva_, kohteet[raahattava_].paikka.size())));
    }
}

void Lomakearkki::mousePressEvent(QMouseEvent* event)
{
    // button() is the one button that caused this press, not all those held.
    painallus(arkille(event->position()), painikeKoodi(event->button()), vaihtoKoodi(event->modifiers()));
}

void Lomakearkki::mouseMoveEvent(QMouseEvent* event)
{
    // For a move Qt gives no single button, so the held ones are asked for.
    liike(arkille(event->position()), event->buttons() != Qt::NoButton);
}

void Lomakearkki::mouseReleaseEvent(QMouseEvent* event) { vapautus(arkille(event->position())); }

}  // namespace zelvo
