#pragma once
// The designer's sheet: a view of the print form in sheet units (one twip of paper) at any zoom,
// holding one item per field (a label or a picture, in window order, later ones on top), the
// background picture and the lines drawn on it, and the four selection handles. It runs the mouse
// protocol of the fields: a press near an edge grabs that edge and the movements resize the field,
// a press elsewhere drags the field to a drop; the row area's row fields are reached through it.

#include "designer/arkkigeometria.h"
#include "designer/lomakemaaritys.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace zelvo {

// A field on the sheet.
struct ArkinKohde {
    int kenttä = -1;  // the field's index in LomakeKentät
    int16_t laji = LajiKenttä;
    QRectF paikka;  // sheet units
    QString teksti;
    QFont fontti;
    QColor merkinVäri = Qt::black;
    QColor taustanVäri = Qt::white;  // white is drawn transparent
    int16_t reunat = 0;              // the field's own border style
    bool näkyvä = true;
    QImage kuva;  // picture fields
    bool onKuva() const { return laji == LajiKuva; }
};

// A line drawn on the sheet from its field's start point to its end point, with the field's text
// as a caption at the start point.
struct ArkinViiva {
    int kenttä = -1;  // the field's index in LomakeKentät
    // The line in sheet units, from the field table.
    QLineF viiva() const;
    QString teksti() const;
};

class Lomakearkki : public QWidget {
public:
    explicit Lomakearkki(QWidget* parent = nullptr);

    QList<ArkinKohde> kohteet;
    QList<ArkinViiva> viivat;
    QImage taustakuva;
    Arkkimittakaava mittakaava;
    // The item of the row area, -1 when there is none.
    int rivialue = -1;
    // Draws a thin outline round the fields that have no border of their own.
    bool kenttienRajat = true;
    // The item framed by the handles, -1 for none: the next selection draws them again.
    int kahvaKohde = -1;
    // The field under the pointer is selected at every movement ("Automaattisesti"), else only
    // at a press.
    bool valintaLiikkeellä = true;

    // Runs the field selection on an item.
    std::function<void(int kohde)> valitse;
    // Clears the selection's memory so that the next selection refills the editors.
    std::function<void()> valintaUnohda;
    // A press on the bare sheet (sheet units), with its mouse button and modifier state.
    std::function<void(QPointF piste, int16_t painike, int16_t vaihto)> arkkiPainettu;

    // The screen offset of the sheet's top-left corner in pixels (the scroll bars' values).
    void vieritä(QPoint siirtymä);
    QPoint vieritys() const { return vieritys_; }
    // The sheet's size on the screen in pixels at the zoom.
    QSize arkinKokoPikseleinä() const;

    // The topmost visible item whose rectangle holds the point; -1 for the bare sheet.
    int kohdePisteessä(QPointF piste, int ohitettava = -1) const;
    // The row fields put back onto the row area's top line and inside its width; dx moves them
    // along first.
    void rivikentätAlueelle(double dx);
    // The handles' corners (sheet units), centred on the item's corners.
    QList<QPointF> kahvat() const;

    // The mouse protocol, in sheet units.
    void painallus(QPointF piste, int16_t painike = 1, int16_t vaihto = 0);
    void liike(QPointF piste, bool painettuna);
    void vapautus(QPointF piste);

    int16_t muutettavatReunat() const { return muutettavatReunat_; }
    int raahattava() const { return raahattava_; }
    QPointF tarttuma() const { return tarttuma_; }
    Reunaosoitin osoitin() const { return osoitin_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF arkille(QPointF pikselit) const;
    QRectF näytölle(const QRectF& yksiköt) const;
    // The item a movement or press at the point concerns, and the point relative to it: a row
    // field lying under the point on the row area stands for the area.
    int kohdeJaPiste(int kohde, QPointF piste, QPointF& kohteessa) const;
    void osoitinAseta(Reunaosoitin osoitin);
    Pudotuskohde kohteenLaji(int kohde) const;
    void raahausLiike(QPointF piste);
    void pudotus(QPointF piste);

    QPoint vieritys_;
    int16_t muutettavatReunat_ = 0;
    int muutettava_ = -1;
    bool rivialueenKautta_ = false;
    int raahattava_ = -1;
    QPointF tarttuma_;
    QPointF ääriviiva_;  // top-left of the drag outline
    int vedonKohde_ = -2;  // the target under the outline; -2 none yet
    Reunaosoitin osoitin_ = Reunaosoitin::Oletus;
};

}  // namespace zelvo
