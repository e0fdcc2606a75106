/*
 * Walks the document's paragraphs once and strokes the frame of each one whose style asks for
 * lines. The measures come in twips from the block format, the rectangles in pixels from the
 * finished layout. Paragraphs are drawn one by one; a neighbour matters only through its style,
 * and nothing is kept between calls.
 */
#include "editor/kappalereunat.h"

#include "platform/rtf/RtfPageSetup.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace zelvo {

namespace {

constexpr double TwipsPikselissä = 15.0;

// 0 means no frame: for a paragraph without the property, and for the invalid block before the
// first or after the last paragraph.
int tyyliOf(const QTextBlock& kappale)
{
    return kappale.isValid() ? kappale.blockFormat().intProperty(rtf::ParagraphFrameStyleProperty) : 0;
}

void viiva(QPainter& p, QPointF a, QPointF b, bool kaksois, double väli, bool pysty)
{
    if (!kaksois) {
        p.drawLine(a, b);
        return;
    }
    // The caller passes the line width as the offset, so one width stays clear between the two
    // lines: a 2 pixel pen centred at -2 and +2 covers -3 to -1 and 1 to 3.
    const QPointF siirto = pysty ? QPointF(väli, 0) : QPointF(0, väli);
    p.drawLine(a - siirto, b - siirto);
    p.drawLine(a + siirto, b + siirto);
}

}  // namespace

void KappaleReunatPiirrä(QPainter& piirtäjä, const QTextDocument& dokumentti, const QRectF& alue)
{
    QAbstractTextDocumentLayout* asettelu = dokumentti.documentLayout();
    for (QTextBlock kappale = dokumentti.begin(); kappale.isValid(); kappale = kappale.next()) {
        const int tyyli = tyyliOf(kappale);
        if ((tyyli & rtf::FrameParts) == 0)
            continue;
        const QTextBlockFormat muoto = kappale.blockFormat();
        const double etäisyys = muoto.intProperty(rtf::ParagraphFrameDistanceProperty) / TwipsPikselissä;
        const double leveys = std::max(1.0, muoto.intProperty(rtf::ParagraphFrameWidthProperty) / TwipsPikselissä);
        QRectF laatikko = asettelu->blockBoundingRect(kappale);
        // In by the margins, out by the distance: a left margin of 20 pixels and a distance of 75
        // twips (5 pixels) move the left edge 15 to the right.
        laatikko.adjust(muoto.leftMargin() - etäisyys, muoto.topMargin() - etäisyys, -muoto.rightMargin() + etäisyys,
                        -muoto.bottomMargin() + etäisyys);
        if (!laatikko.intersects(alue))
            continue;
        // Connected frames: the line between two paragraphs of one style is drawn once, as neither
        // the bottom of the first nor the top of the second.
        const bool yhdessä = tyyli & rtf::FrameConnected;
        const bool edellinenSama = yhdessä && tyyliOf(kappale.previous()) == tyyli;
        const bool seuraavaSama = yhdessä && tyyliOf(kappale.next()) == tyyli;
        const bool kaksois = tyyli & rtf::FrameDoubleLines;
        const double väli = leveys;
        piirtäjä.save();
        piirtäjä.setPen(QPen(Qt::black, leveys));
        if ((tyyli & rtf::FrameTop) && !edellinenSama)
            viiva(piirtäjä, laatikko.topLeft(), laatikko.topRight(), kaksois, väli, false);
        if ((tyyli & rtf::FrameBottom) && !seuraavaSama)
            viiva(piirtäjä, laatikko.bottomLeft(), laatikko.bottomRight(), kaksois, väli, false);
        if (tyyli & rtf::FrameLeft)
            viiva(piirtäjä, laatikko.topLeft(), laatikko.bottomLeft(), kaksois, väli, true);
        if (tyyli & rtf::FrameRight)
            viiva(piirtäjä, laatikko.topRight(), laatikko.bottomRight(), kaksois, väli, true);
        if (tyyli & rtf::FrameTabLines) {
            for (const QTextOption::Tab& sarkain : muoto.tabPositions()) {
                // Adding the distance undoes the outward move of the left edge, so tab stops count
                // from the left margin, not from the frame.
                const double x = laatikko.left() + etäisyys + sarkain.position;
                viiva(piirtäjä, QPointF(x, laatikko.top()), QPointF(x, laatikko.bottom()), kaksois, väli, true);
            }
        }
        piirtäjä.restore();
    }
}

}  // namespace zelvo
