#include "editor/viivain.h"

#include "editor/tekstiohjain.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

namespace zelvo {

Viivain::Viivain(TekstiOhjain& ohjain, QWidget* parent) : QWidget(parent), ohjain_(ohjain)
{
    setObjectName(QStringLiteral("TXRuler1"));
    connect(&ohjain_, &QTextEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
}

QSize Viivain::sizeHint() const
{
    return {200, 22};
}

void Viivain::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const double pikseliäCm = 567.0 / 15.0 * ohjain_.ZoomFactor() / 100.0;
    const SivuasetusTietue sivu = ohjain_.sivu();
    const double tekstialue = (sivu.PageWidth - sivu.PageMarginL - sivu.PageMarginR) / 567.0 * pikseliäCm;
    const double alku = ohjain_.viewport()->x() + ohjain_.document()->documentMargin();
    p.fillRect(QRectF(alku, 4, tekstialue, height() - 8), Qt::white);
    p.setPen(Qt::black);
    for (int cm = 0; cm * pikseliäCm <= tekstialue; ++cm) {
        const double x = alku + cm * pikseliäCm;
        p.drawLine(QPointF(x, height() - 8), QPointF(x, height() - 4));
        if (cm > 0)
            p.drawText(QRectF(x - 10, 2, 20, height() - 10), Qt::AlignCenter, QString::number(cm));
    }
    // The indents of the paragraph at the caret as small marks.
    const QTextBlockFormat kappale = ohjain_.textCursor().blockFormat();
    p.setBrush(Qt::darkGray);
    const double vasen = alku + kappale.leftMargin() * ohjain_.ZoomFactor() / 100.0;
    const double oikea = alku + tekstialue - kappale.rightMargin() * ohjain_.ZoomFactor() / 100.0;
    for (const double x : {vasen, oikea})
        p.drawPolygon(QPolygonF({QPointF(x - 4, height()), QPointF(x + 4, height()), QPointF(x, height() - 5)}));
}

}  // namespace zelvo
