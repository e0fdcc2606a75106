/*
 * Shows one set of rows in one or two side-by-side views, the second being a locked view laid over
 * the grid's left margin. Most calls name a split, which näkymä turns into the view that holds it,
 * so split 0 means the grid itself until lukittuLisää is called. Both views share model and
 * delegate, while each has its own column widths, hidden columns and selection. After a new model,
 * jaotKiinnitä must run before columns are hidden or sized, since it resets both.
 */
#include "browse/selausruudukko.h"

#include "forms/sarakemuoto.h"
#include "platform/ui/FormEventFilter.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace zelvo {

namespace {

// The first and last column selected whole in a view; -1 when none.
std::pair<int, int> valitutSarakkeet(const QTableView& näkymä)
{
    // A view has no selection model until it has been given a model.
    if (!näkymä.selectionModel())
        return {-1, -1};
    int eka = -1;
    int vika = -1;
    for (const QModelIndex& i : näkymä.selectionModel()->selectedColumns()) {
        // Only the outer edges are kept: whole columns 2 and 5 selected give 2 and 5, with the gap
        // unrecorded.
        eka = eka < 0 ? i.column() : std::min(eka, i.column());
        vika = std::max(vika, i.column());
    }
    return {eka, vika};
}

void sarakkeetAlusta(QTableView& näkymä, int sarakkeita, int leveys)
{
    for (int c = 0; c < sarakkeita; ++c) {
        // A hidden column reports width 0, so it is shown before its width is compared. Writing
        // only real differences also spares the locked view a relayout for each unchanged column.
        if (näkymä.isColumnHidden(c))
            näkymä.setColumnHidden(c, false);
        if (näkymä.columnWidth(c) != leveys)
            näkymä.setColumnWidth(c, leveys);
    }
}

}  // namespace

SelausRuudukko::SelausRuudukko(QWidget* parent) : DataGrid(parent) {}

// Draws the cells by their column's format and alignment, and the styled columns in their style.
void SelausRuudukko::decorateCell(QStyleOptionViewItem& valinnat, const QModelIndex& solu) const
{
    const QString kuvio = sarakemuoto(solu.column());
    if (!kuvio.isEmpty()) {
        // When the cell cannot be put in the format, its plain text stays.
        if (const std::optional<QString> teksti = SoluMuodossa(solu, kuvio))
            valinnat.text = *teksti;
    }
    if (oikealle(solu.column()))
        valinnat.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    // The index counts from the first row of the window of rows, whereas the style function wants
    // the grid's row number, hence the added offset. Style parts left unset keep the look the cell
    // already has.
    if (const std::optional<grid::CellStyle> tyyli = soluTyyli(solu.row() + firstShownRow(), solu.column())) {
        if (tyyli->foreColor)
            valinnat.palette.setColor(QPalette::Text, *tyyli->foreColor);
        if (tyyli->backColor)
            valinnat.backgroundBrush = *tyyli->backColor;
        if (tyyli->bold)
            valinnat.font.setBold(*tyyli->bold);
    }
}

void SelausRuudukko::sarakemuotoAseta(int sarake, const QString& kuvio)
{
    muodot_.insert(sarake, kuvio);
    viewport()->update();
}

void SelausRuudukko::oikealleAseta(int sarake)
{
    oikealle_.insert(sarake);
    viewport()->update();
}

void SelausRuudukko::muodotTyhjennä()
{
    muodot_.clear();
    oikealle_.clear();
    // The style function itself stays installed; switching columns on again is enough to bring it
    // back into use.
    tyylisarakkeet_.clear();
    viewport()->update();
}

void SelausRuudukko::tyylisarakkeetAseta(const QSet<int>& sarakkeet)
{
    tyylisarakkeet_ = sarakkeet;
    viewport()->update();
}

std::optional<grid::CellStyle> SelausRuudukko::soluTyyli(int rivi, int sarake) const
{
    if (!soluTyyli_ || !tyylisarakkeet_.contains(sarake))
        return std::nullopt;
    grid::CellStyle tyyli;
    soluTyyli_(rivi, sarake, tyyli);
    return tyyli;
}

void SelausRuudukko::leveysAseta(int jako, int sarake, int twips)
{
    if (QTableView* v = näkymä(jako)) {
        v->setColumnWidth(sarake, ui::twipsToPixels(twips));
        // The locked view's width sets the grid's left margin, so a change there needs a new
        // layout.
        if (v != this)
            updateGeometries();
    }
}

int SelausRuudukko::leveys(int jako, int sarake)
{
    QTableView* v = näkymä(jako);
    return v ? ui::pixelsToTwips(v->columnWidth(sarake)) : 0;
}

int SelausRuudukko::columnWidthTwips(int sarake) const
{
    // A locked column is normally hidden in the grid itself, so its width has to come from the
    // locked view.
    if (lukittu_ && !lukittu_->isColumnHidden(sarake))
        return ui::pixelsToTwips(lukittu_->columnWidth(sarake));
    return grid::DataGrid::columnWidthTwips(sarake);
}

bool SelausRuudukko::columnShown(int sarake) const
{
    return !isColumnHidden(sarake) || (lukittu_ && !lukittu_->isColumnHidden(sarake));
}

SelausRuudukko::~SelausRuudukko() = default;

void SelausRuudukko::lukittuLisää()
{
    if (lukittu_)
        return;
    auto* näkymä = new QTableView(this);
    näkymä->setObjectName(QStringLiteral("LukittuJako"));
    ui::FormEventFilter::markAsPane(*näkymä);  // a click on a locked cell is the grid's click
    // Keyboard focus stays in the grid, so keys act the same way after a click on a locked cell.
    näkymä->setFocusPolicy(Qt::NoFocus);
    näkymä->verticalHeader()->hide();
    näkymä->setFrameShape(QFrame::NoFrame);
    näkymä->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    näkymä->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    näkymä->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Equal row heights keep the rows of the two views level with each other.
    näkymä->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // Sharing the delegate makes locked cells be drawn by the same rules; the view does not take
    // ownership of it.
    näkymä->setItemDelegate(itemDelegate());
    lukittu_ = näkymä;
    if (rowWindowed()) {
        // Both views show the same window of rows, which the grid scrolls.
        näkymä->setAutoScroll(false);
    } else {
        // The two connections do not loop endlessly, because a scroll bar emits nothing when it is
        // set to the value it already has.
        connect(näkymä->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, näkymä->verticalScrollBar(), &QScrollBar::setValue);
    }
    // A click on a locked cell moves only the current row; the current column is kept, or becomes
    // 0 when there was none.
    connect(näkymä, &QTableView::clicked, this,
            [this](const QModelIndex& i) { setCurrentCell(i.row() + firstShownRow(), std::max(0, col())); });
    connect(näkymä->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { updateGeometries(); });
    // Besides giving the new view its model, this shows all columns again at default width in both
    // views, so callers hide and size columns after adding the split.
    jaotKiinnitä();
    näkymä->show();
}

void SelausRuudukko::lukittuPoista()
{
    // The QPointer turns null with the deletion, so the layout below already treats the grid as a
    // single split.
    delete lukittu_.data();
    // The selection recorded for the vanished split would otherwise linger.
    split(1) = {};
    updateGeometries();
}

void SelausRuudukko::jaotKiinnitä()
{
    // Each model comes with a new selection model; a second call for the same one only adds a
    // connection that computes the same selection again.
    if (selectionModel())
        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { valintaMuuttui(); });
    // A new query's columns all start visible and as wide as the grid's own width, whatever
    // column stood in their place before; the column formats hide and widen them again.
    const int sarakkeita = model() ? model()->columnCount() : 0;
    const int leveys = horizontalHeader()->defaultSectionSize();
    sarakkeetAlusta(*this, sarakkeita, leveys);
    if (lukittu_) {
        // Columns and rows carry the same indexes in both views because they share one model.
        lukittu_->setModel(QTableView::model());
        sarakkeetAlusta(*lukittu_, sarakkeita, leveys);
        if (lukittu_->selectionModel())
            connect(lukittu_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { valintaMuuttui(); });
        // The locked split takes its place now; a grid of one split is laid out as it is shown.
        updateGeometries();
    }
}

QTableView* SelausRuudukko::näkymä(int jako)
{
    // With a locked view 0 is that view and 1 the grid; without one 0 is the grid and 1 gives
    // nullptr.
    if (jako == 0)
        return lukittu_ ? lukittu_.data() : this;
    return jako == 1 && lukittu_ ? this : nullptr;
}

void SelausRuudukko::piilota(int jako, int sarake, bool piilossa)
{
    if (QTableView* v = näkymä(jako)) {
        v->setColumnHidden(sarake, piilossa);
        if (v != this)
            updateGeometries();
    }
}

bool SelausRuudukko::piilossa(int jako, int sarake)
{
    QTableView* v = näkymä(jako);
    // A split that does not exist counts as hiding the column.
    return !v || v->isColumnHidden(sarake);
}

void SelausRuudukko::vieritä(int jako, int sarake)
{
    QTableView* v = näkymä(jako);
    if (!v || !v->model() || sarake < 0 || sarake >= v->model()->columnCount())
        return;
    const QHeaderView& otsake = *v->horizontalHeader();
    if (v->horizontalScrollMode() == QAbstractItemView::ScrollPerPixel) {
        v->horizontalScrollBar()->setValue(otsake.sectionPosition(sarake));
        return;
    }
    // Scrolled by whole columns, the scroll bar counts the shown columns left of the first one.
    int näkyviäEnnen = 0;
    for (int paikka = 0; paikka < otsake.visualIndex(sarake); ++paikka)
        if (!otsake.isSectionHidden(otsake.logicalIndex(paikka)))
            ++näkyviäEnnen;
    // With columns 0 to 4 in their usual order and 1 and 2 hidden, scrolling to 4 counts columns 0
    // and 3 and sets the bar to 2.
    v->horizontalScrollBar()->setValue(näkyviäEnnen);
}

int SelausRuudukko::sarakeKohdassa(const QPoint& ruudukossa)
{
    // The locked view's area includes its header, so a point on that header also finds its column;
    // on the grid's own header the answer is -1.
    if (lukittu_ && lukittu_->geometry().contains(ruudukossa)) {
        const QPoint p = lukittu_->viewport()->mapFrom(this, ruudukossa);
        return lukittu_->columnAt(p.x());
    }
    const QPoint p = viewport()->mapFrom(this, ruudukossa);
    if (!viewport()->rect().contains(p))
        return -1;
    return columnAt(p.x());
}

int SelausRuudukko::riviKohdassa(const QPoint& ruudukossa)
{
    // Only the height matters, so a point over the locked split works too. View row 3 with 200 as
    // the first shown row gives 203.
    const int näkyvä = rowAt(viewport()->mapFrom(this, ruudukossa).y());
    return näkyvä < 0 ? -1 : näkyvä + firstShownRow();
}

int SelausRuudukko::lukitunLeveys() const
{
    if (!lukittu_ || !lukittu_->model())
        return 0;
    // The first visible column alone decides the width, so the locked split should show just one
    // at a time.
    for (int c = 0; c < lukittu_->model()->columnCount(); ++c)
        if (!lukittu_->isColumnHidden(c))
            return lukittu_->columnWidth(c);
    return 0;
}

// The locked split takes its width between the row header and the scrolling columns.
void SelausRuudukko::updateGeometries()
{
    // The base class lays out the headers for a single view first; the steps below then shift them
    // to make room for the locked split.
    DataGrid::updateGeometries();
    if (!lukittu_)
        return;
    const int leveys = lukitunLeveys();
    const QMargins reunat = viewportMargins();
    const int vasen = verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
    // A row header of 30 pixels and a locked column of 80 need a left margin of 110.
    if (reunat.left() != vasen + leveys)
        setViewportMargins(vasen + leveys, reunat.top(), 0, 0);
    // Read after the margin is set, since the viewport moves with it.
    const QRect alue = viewport()->geometry();
    horizontalHeader()->setGeometry(alue.left(), alue.top() - reunat.top(), alue.width(), reunat.top());
    // The locked view starts its own width to the left of the viewport, and as high as the header,
    // because it shows a column header of its own.
    lukittu_->setGeometry(alue.left() - leveys, alue.top() - reunat.top(), leveys, alue.height() + reunat.top());
}

void SelausRuudukko::valintaMuuttui()
{
    // A change in either view records both splits afresh; jakoja keeps the loop to splits for
    // which näkymä returns a view.
    for (int jako = 0; jako < jakoja(); ++jako) {
        const auto [eka, vika] = valitutSarakkeet(*näkymä(jako));
        split(jako).selStartCol = eka;
        split(jako).selEndCol = vika;
    }
}

}  // namespace zelvo
