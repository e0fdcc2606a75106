#pragma once
// The browse window's grid and its splits: without locked columns the grid is split 0; with them
// a second view over the same rows stands between the row header and the columns as split 0, as
// wide as its one visible column, and the grid itself scrolls the other columns as split 1. Every
// column has a place in each split and is hidden where it does not belong. The columns selected
// in each split are kept in the grid's split selection, which the search keys read.

#include "platform/grid/DataGrid.h"

#include <QHash>
#include <QPointer>
#include <QSet>

namespace zelvo {

class SelausRuudukko : public grid::DataGrid {
public:
    explicit SelausRuudukko(QWidget* parent = nullptr);
    ~SelausRuudukko() override;

    int jakoja() const { return lukittu_ ? 2 : 1; }
    // Adds the locked split in front (the grid's own becomes split 1); nothing when there is one.
    void lukittuLisää();
    void lukittuPoista();
    // Shows the rows again in every split after a new query gave the grid a new model.
    void jaotKiinnitä();

    // The view of a split; nullptr when there is no such split.
    QTableView* näkymä(int jako);
    void piilota(int jako, int sarake, bool piilossa);
    bool piilossa(int jako, int sarake);
    // Scrolls the split so that its first visible column is the column.
    void vieritä(int jako, int sarake);
    // The column under a point given in the grid's own coordinates (either split); -1 when none.
    int sarakeKohdassa(const QPoint& ruudukossa);
    int riviKohdassa(const QPoint& ruudukossa);

    // A column's number format (empty: the plain value) and alignment, in every split; a new
    // query keeps none of them.
    void sarakemuotoAseta(int sarake, const QString& kuvio);
    QString sarakemuoto(int sarake) const { return muodot_.value(sarake); }
    void oikealleAseta(int sarake);
    bool oikealle(int sarake) const { return oikealle_.contains(sarake); }
    void muodotTyhjennä();
    // The cell-style event: the style function is asked for the cells of the columns switched on
    // (a new query switches every column off); nullopt for a cell whose style is not asked.
    void soluTyyliAseta(grid::CellStyleFunction tyyli) { soluTyyli_ = std::move(tyyli); }
    void tyylisarakkeetAseta(const QSet<int>& sarakkeet);
    std::optional<grid::CellStyle> soluTyyli(int rivi, int sarake) const;
    void leveysAseta(int jako, int sarake, int twips);
    int leveys(int jako, int sarake);

    // For the prints and exports a locked column is shown, as wide as it is in the locked split.
    int columnWidthTwips(int sarake) const override;
    bool columnShown(int sarake) const override;

protected:
    void updateGeometries() override;
    void decorateCell(QStyleOptionViewItem& valinnat, const QModelIndex& solu) const override;

private:
    int lukitunLeveys() const;
    void valintaMuuttui();

    QPointer<QTableView> lukittu_;
    QHash<int, QString> muodot_;
    QSet<int> oikealle_;
    grid::CellStyleFunction soluTyyli_;
    QSet<int> tyylisarakkeet_;
};

}  // namespace zelvo
