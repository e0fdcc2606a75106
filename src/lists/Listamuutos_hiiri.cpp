// The list editor and the mouse: a field box follows the pointer, its edges are dragged to size it,
// and a field name pressed in a table's list is dropped on a box to become its expression.

#include "lists/Listamuutos.h"

#include "core/viestit.h"

#include <QCursor>
#include <QListWidget>
#include <QWidget>

namespace zelvo {

namespace {

const QString Rivikenttä = QStringLiteral("Rivikenttä");
const QString TaulunKentät = QStringLiteral("TaulunKentät");

// How near an edge, in layout units, the pointer takes hold of it.
constexpr double Reunavara = 100;
// The narrowest and lowest a box is dragged to, in layout units.
constexpr double Vähintään = 200;

// One bit for each edge, so that a corner is the sum of two: left and top give 3, right and bottom
// 12.
constexpr int16_t Vasen = 1;
constexpr int16_t Ylä = 2;
constexpr int16_t Oikea = 4;
constexpr int16_t Ala = 8;

// Corners are tested before single edges, since the horizontal test would also match them. A
// narrow box can report left and right at once, and that ends up with the horizontal pointer.
Qt::CursorShape reunaosoitin(int16_t reunat)
{
    if (reunat == (Vasen | Ylä) || reunat == (Oikea | Ala))
        return Qt::SizeFDiagCursor;
    if (reunat == (Oikea | Ylä) || reunat == (Vasen | Ala))
        return Qt::SizeBDiagCursor;
    if ((reunat & (Vasen | Oikea)) != 0)
        return Qt::SizeHorCursor;
    if (reunat != 0)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

}  // namespace

// The point is measured from the box's own top left corner. In a box 500 wide and 250 high, the
// point (450, 125) gives the right edge only: 450 - 500 = -50 is above -100, while 125 is neither
// below 100 nor within 100 of 250.
int16_t Listamuutos::reunat(int i, double x, double y) const
{
    const QRect& l = laatikot_[i];
    int16_t bitit = 0;
    if (x < Reunavara)
        bitit |= Vasen;
    if (y < Reunavara)
        bitit |= Ylä;
    if (x - l.width() > -Reunavara)
        bitit |= Oikea;
    if (y - l.height() > -Reunavara)
        bitit |= Ala;
    return bitit;
}

int Listamuutos::laatikkoKohdassa(ui::Control& kontrolli, double x, double y) const
{
    // Qt works in pixels, at 15 twips each, so 300 twips become 20 pixels. The point goes through
    // global coordinates because it belongs to the control where the press began, not to the box
    // under the pointer.
    const QPoint kohta = kontrolli.widget()->mapToGlobal(QPoint(qRound(x / 15), qRound(y / 15)));
    for (int i = 0; i < int(kentät_.size()); ++i) {
        const QWidget* laatikko = c(Rivikenttä, i).widget();
        if (laatikko->isVisible() && laatikko->rect().contains(laatikko->mapFromGlobal(kohta)))
            return i;
    }
    return -1;
}

int16_t Listamuutos::onMouseDown(ui::Control& kontrolli, int16_t nappi, int16_t vaihto, double x, double y)
{
    // The index test matters because poistaKenttä only hides the last box, so there can be more
    // box controls than fields.
    if (kontrolli.Name() == Rivikenttä && kontrolli.Index() < kentät_.size()) {
        const int i = kontrolli.Index();
        const double ux = x / Listakuva::TwipsiäVaakayksikölle;
        const double uy = y / Listakuva::TwipsiäPystyyksikölle;
        // Set before kenttäValitse below, because merkitPiirrä leaves out the corner marks while
        // an edge is held.
        raahausReunat_ = reunat(i, ux, uy);
        if (raahausReunat_ != 0) {
            kontrolli.widget()->setCursor(reunaosoitin(raahausReunat_));
            raahattavaKenttä_ = i;
            c(QStringLiteral("Tulostuskuva")).widgetAs<ui::CanvasBox>()->Cls();
        }
        kenttäValitse(i);
    } else if (kontrolli.Name() == TaulunKentät) {
        const QPoint kohta(qRound(x / 15), qRound(y / 15));
        int rivi = kontrolli.ListIndex();
        if (auto* lista = kontrolli.widgetAs<QListWidget>()) {
            // itemAt expects viewport coordinates, hence the mapping. When the press hits no row,
            // the currently selected row is used.
            if (const QListWidgetItem* kohde = lista->itemAt(lista->viewport()->mapFrom(lista, kohta)))
                rivi = lista->row(kohde);
        }
        raahattuKenttänimi_ = rivi >= 0 ? kontrolli.List(rivi) : QString();
    }
    return Form::onMouseDown(kontrolli, nappi, vaihto, x, y);
}

void Listamuutos::onMouseMove(ui::Control& kontrolli, int16_t nappi, int16_t vaihto, double x, double y)
{
    Form::onMouseMove(kontrolli, nappi, vaihto, x, y);
    if (kontrolli.Name() == Rivikenttä && kontrolli.Index() < kentät_.size()) {
        const int i = kontrolli.Index();
        const double ux = x / Listakuva::TwipsiäVaakayksikölle;
        const double uy = y / Listakuva::TwipsiäPystyyksikölle;
        // Only the box where the press began is sized, even if another box reports the movement.
        if (raahausReunat_ != 0 && raahattavaKenttä_ == i) {
            reunaaVedetty(i, ux, uy);
        } else if (raahausReunat_ == 0) {
            kontrolli.widget()->setCursor(reunaosoitin(reunat(i, ux, uy)));
            // With no edge held, merely moving over a box selects its field, and kenttäValitse
            // then stores what was typed for the previous one.
            kenttäValitse(i);
        }
    } else if (kontrolli.Name() == TaulunKentät && (nappi & 1) != 0 && !raahattuKenttänimi_.isEmpty()) {
        // Only a field box takes a dropped name.
        kontrolli.widget()->setCursor(laatikkoKohdassa(kontrolli, x, y) >= 0 ? Qt::DragCopyCursor
                                                                               : Qt::ForbiddenCursor);
    }
}

// Sizes the box by the held edges, with the point measured from the box's present corner. A move
// past a limit is ignored, not cut to the limit, so the box stays at its last accepted size.
void Listamuutos::reunaaVedetty(int i, double x, double y)
{
    QRect& l = laatikot_[i];
    const int vasen = l.left();
    const int ylä = l.top();
    const int leveys = l.width();
    const int korkeus = l.height();
    const double kuvanLeveys = double(Listakuva::Leveys) / Listakuva::TwipsiäVaakayksikölle;
    const double kuvanKorkeus = double(Listakuva::Korkeus) / Listakuva::TwipsiäPystyyksikölle;
    // The right edge stays put: with left 600, width 500 and x 40, the box gets left 640 and width
    // 460, still ending at 1100.
    if ((raahausReunat_ & Vasen) != 0 && vasen + x > Reunavara && leveys - x > Vähintään) {
        l.setLeft(vasen + int(x));
        l.setWidth(leveys - int(x));
    }
    if ((raahausReunat_ & Ylä) != 0 && ylä + y > Reunavara && korkeus - y > Vähintään) {
        l.setTop(ylä + int(y));
        l.setHeight(korkeus - int(y));
    }
    if ((raahausReunat_ & Oikea) != 0 && vasen + x < kuvanLeveys - Reunavara && x > Vähintään)
        l.setWidth(int(x));
    // The picture is 1000 / 2 = 500 units high, so a box whose top is at 100 accepts a y above 200
    // and below 300.
    if ((raahausReunat_ & Ala) != 0 && ylä + y < kuvanKorkeus - Reunavara && y > Vähintään)
        l.setHeight(int(y));
    laatikkoNäytä(i);
    // Refreshes the width shown on the page, so that leveysMuutettu does not later take the old
    // number for a typed one.
    kenttäValitse(i);
}

void Listamuutos::onMouseUp(ui::Control& kontrolli, int16_t, int16_t, double x, double y)
{
    if (kontrolli.Name() == Rivikenttä && kontrolli.Index() < kentät_.size()) {
        const int i = kontrolli.Index();
        const bool vedetty = raahausReunat_ != 0;
        // Cleared before kenttäValitse, so that the corner marks are drawn again.
        raahausReunat_ = 0;
        raahattavaKenttä_ = -1;
        if (vedetty)
            SiirräKentät();
        kontrolli.widget()->setCursor(Qt::ArrowCursor);
        kenttäValitse(i);
        if (vedetty)
            muutettu();
    } else if (kontrolli.Name() == TaulunKentät) {
        kontrolli.widget()->setCursor(Qt::ArrowCursor);
        // Without a picked name the release is no drop, and a release outside the boxes changes
        // nothing.
        const int i = raahattuKenttänimi_.isEmpty() ? -1 : laatikkoKohdassa(kontrolli, x, y);
        if (i >= 0)
            nimiPudotettu(i);
        raahattuKenttänimi_.clear();
    }
}

// Replaces the field's expression and keeps its options and width. The page is refilled as well,
// since arvoMuutettu would otherwise write the old text back over the dropped name.
void Listamuutos::nimiPudotettu(int i)
{
    kenttäArvoksi(i, raahattuKenttänimi_);
    kentännro_ = i;
    KentänTiedotRuutuun(i);
}

}  // namespace zelvo
