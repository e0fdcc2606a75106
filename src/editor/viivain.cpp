#include "editor/viivain.h"

#include "editor/tekstiohjain.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

// How near a mark a press must be to take it.
constexpr double Tarttuma = 5;

}  // namespace

Viivain::Viivain(TekstiOhjain& ohjain, QWidget* parent) : QWidget(parent), ohjain_(ohjain)
{
    setObjectName(QStringLiteral("TXRuler1"));
    connect(&ohjain_, &QTextEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
}

QSize Viivain::sizeHint() const
{
    return {200, 22};
}

double Viivain::alku() const { return ohjain_.viewport()->x() + ohjain_.document()->documentMargin(); }

double Viivain::tekstialue() const
{
    const SivuasetusTietue sivu = ohjain_.sivu();
    return (sivu.PageWidth - sivu.PageMarginL - sivu.PageMarginR) / 15.0 * ohjain_.ZoomFactor() / 100.0;
}

double Viivain::vasenMerkki() const
{
    return alku() + ohjain_.textCursor().blockFormat().leftMargin() * ohjain_.ZoomFactor() / 100.0;
}

double Viivain::oikeaMerkki() const
{
    return alku() + tekstialue() - ohjain_.textCursor().blockFormat().rightMargin() * ohjain_.ZoomFactor() / 100.0;
}

void Viivain::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const double pikseliäCm = 567.0 / 15.0 * ohjain_.ZoomFactor() / 100.0;
    const double leveys = tekstialue();
    const double x0 = alku();
    p.fillRect(QRectF(x0, 4, leveys, height() - 8), Qt::white);
    p.setPen(Qt::black);
    for (int cm = 0; cm * pikseliäCm <= leveys; ++cm) {
        const double x = x0 + cm * pikseliäCm;
        p.drawLine(QPointF(x, height() - 8), QPointF(x, height() - 4));
        if (cm > 0)
            p.drawText(QRectF(x - 10, 2, 20, height() - 10), Qt::AlignCenter, QString::number(cm));
    }
    // The indents of the paragraph at the caret as small marks.
    p.setBrush(Qt::darkGray);
    for (const double x : {vasenMerkki(), oikeaMerkki()})
        p.drawPolygon(QPolygonF({QPointF(x - 4, height()), QPointF(x + 4, height()), QPointF(x, height() - 5)}));
}

void Viivain::mousePressEvent(QMouseEvent* event)
{
    const double x = event->position().x();
    vedettävä_ = Merkki::Ei;
    if (event->button() == Qt::LeftButton) {
        const double vasen = std::abs(x - vasenMerkki());
        const double oikea = std::abs(x - oikeaMerkki());
        if (std::min(vasen, oikea) <= Tarttuma)
            vedettävä_ = vasen <= oikea ? Merkki::Vasen : Merkki::Oikea;
    }
    if (vedettävä_ == Merkki::Ei)
        QWidget::mousePressEvent(event);
}

void Viivain::mouseMoveEvent(QMouseEvent* event)
{
    if (vedettävä_ == Merkki::Ei) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    sisennysAseta(vedettävä_, event->position().x());
}

void Viivain::mouseReleaseEvent(QMouseEvent* event)
{
    if (vedettävä_ != Merkki::Ei)
        sisennysAseta(vedettävä_, event->position().x());
    vedettävä_ = Merkki::Ei;
    QWidget::mouseReleaseEvent(event);
}

// The indent at ruler place x, kept inside the text area and clear of the other indent, for every
// paragraph the selection touches; one step of undo.
void Viivain::sisennysAseta(Merkki merkki, double x)
{
    const double zoom = ohjain_.ZoomFactor() / 100.0;
    const QTextBlockFormat nyt = ohjain_.textCursor().blockFormat();
    const double alue = tekstialue() / zoom;
    QTextBlockFormat muutos;
    if (merkki == Merkki::Vasen) {
        const double vasen = std::clamp((x - alku()) / zoom, 0.0, std::max(0.0, alue - nyt.rightMargin()));
        muutos.setLeftMargin(std::round(vasen));
    } else {
        const double oikea = std::clamp((alku() + tekstialue() - x) / zoom, 0.0, std::max(0.0, alue - nyt.leftMargin()));
        muutos.setRightMargin(std::round(oikea));
    }
    QTextCursor valinta = ohjain_.textCursor();
    valinta.mergeBlockFormat(muutos);
    update();
}

}  // namespace zelvo
