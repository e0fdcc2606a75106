// The pages of the text control: the document laid out on the page in a copy of its own, and one
// page of it drawn onto a painter.

#include "editor/kappalereunat.h"
#include "editor/kiinteatkuvat.h"
#include "editor/tekstiohjain.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace zelvo {

namespace {

// Pages are laid out at 96 dots per inch (15 twips a pixel) whatever the screen's resolution,
// so that the page count and breaks are the same on screen, in the preview and on paper.
constexpr double TwipsPikselissä = 15.0;

QPaintDevice& asettelulaite()
{
    static QImage laite = [] {
        QImage kuva(1, 1, QImage::Format_RGB32);
        kuva.setDotsPerMeterX(3780);
        kuva.setDotsPerMeterY(3780);
        return kuva;
    }();
    return laite;
}

}  // namespace

std::unique_ptr<QTextDocument> TekstiOhjain::sivutettu() const
{
    std::unique_ptr<QTextDocument> sivut(document()->clone());
    sivut->documentLayout()->setPaintDevice(&asettelulaite());
    sivut->setPageSize(QSizeF(sivu_.PageWidth / TwipsPikselissä, sivu_.PageHeight / TwipsPikselissä));
    QTextFrameFormat juuri = sivut->rootFrame()->frameFormat();
    juuri.setLeftMargin(sivu_.PageMarginL / TwipsPikselissä);
    juuri.setTopMargin(sivu_.PageMarginT / TwipsPikselissä);
    juuri.setRightMargin(sivu_.PageMarginR / TwipsPikselissä);
    juuri.setBottomMargin(sivu_.PageMarginB / TwipsPikselissä);
    juuri.setPadding(0);
    juuri.setBorder(0);
    sivut->rootFrame()->setFrameFormat(juuri);
    return sivut;
}

int TekstiOhjain::CurrentPages() const
{
    return sivutettu()->pageCount();
}

void TekstiOhjain::PrintPage(QPainter& laite, int sivu) const
{
    const std::unique_ptr<QTextDocument> sivut = sivutettu();
    if (sivu < 1 || sivu > sivut->pageCount())
        return;
    const QSizeF koko = sivut->pageSize();
    const double mittakaava = laite.device()->logicalDpiX() / 96.0 * PrintZoom / 100.0;
    const QRectF alue(0, (sivu - 1) * koko.height(), koko.width(), koko.height());
    laite.save();
    laite.scale(mittakaava, mittakaava);
    laite.translate(0, -alue.top());
    laite.setClipRect(alue);
    QAbstractTextDocumentLayout::PaintContext yhteys;
    yhteys.clip = alue;
    yhteys.palette.setColor(QPalette::Text, Qt::black);
    sivut->documentLayout()->draw(&laite, yhteys);
    KappaleReunatPiirrä(laite, *sivut, alue);
    // The pages lie one below the other from the first page's top, as the fixed places count.
    for (const KiinteäKuva& kuva : KiinteätKuvat(*sivut)) {
        const QRectF paikka(kuva.alue.topLeft() / TwipsPikselissä, kuva.alue.size() / TwipsPikselissä);
        if (paikka.intersects(alue))
            laite.drawImage(paikka, kuva.kuva);
    }
    laite.restore();
}

void TekstiOhjain::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    QPainter piirtäjä(viewport());
    const QPointF siirto(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    piirtäjä.translate(siirto);
    const QRectF alue = QRectF(event->rect()).translated(-siirto);
    KappaleReunatPiirrä(piirtäjä, *document(), alue);
    for (const KiinteäKuva& kuva : KiinteätKuvat(*document())) {
        const QRectF paikka = näytöllä(kuva.alue);
        if (paikka.intersects(alue))
            piirtäjä.drawImage(paikka, kuva.kuva);
    }
    if (!taulukonReunat_)
        return;
    // Grid lines of tables drawn without borders of their own, as a guide on the screen only.
    piirtäjä.setPen(QPen(Qt::lightGray, 0, Qt::DotLine));
    for (QTextBlock kappale = document()->begin(); kappale.isValid(); kappale = kappale.next()) {
        QTextCursor kohta(kappale);
        QTextTable* taulukko = kohta.currentTable();
        if (!taulukko || taulukko->format().border() > 0)
            continue;
        const QTextTableCell solu = taulukko->cellAt(kohta);
        if (solu.isValid() && kappale == solu.firstCursorPosition().block())
            piirtäjä.drawRect(document()->documentLayout()->blockBoundingRect(kappale));
    }
}

// The screen shows the text without the page's margins, at the zoom.
QRectF TekstiOhjain::näytöllä(const QRectF& sivulla) const
{
    const double mittakaava = zoom_ / 100.0 / TwipsPikselissä;
    const double reunus = document()->documentMargin();
    return QRectF(reunus + (sivulla.left() - sivu_.PageMarginL) * mittakaava,
                  reunus + (sivulla.top() - sivu_.PageMarginT) * mittakaava, sivulla.width() * mittakaava,
                  sivulla.height() * mittakaava);
}

std::optional<int> TekstiOhjain::kiinteäKuvaKohdassa(const QPointF& näytöllä) const
{
    const std::vector<KiinteäKuva> kuvat = KiinteätKuvat(*document());
    // The last one drawn is on top.
    for (auto kuva = kuvat.rbegin(); kuva != kuvat.rend(); ++kuva)
        if (this->näytöllä(kuva->alue).contains(näytöllä))
            return kuva->kohta;
    return std::nullopt;
}

int TekstiOhjain::ScrollPosY() const
{
    return verticalScrollBar()->value() * 15 * 100 / zoom_;
}

}  // namespace zelvo
