#pragma once
// The window "Kirjanpidon tietojen siirto Zelvo-mvq => ZelvoKp": the old accounts of an earlier
// edition's books in the mapping grid beside the current chart of accounts. The user pairs each
// old account with a target, typed or dragged over from the chart grid; the pairs are kept in the
// mapping file of the chart type, and the transfer moves balances and entries through them.

#include "transfers/vanhatiedostot.h"

#include "platform/ui/Form.h"

#include <QString>
#include <memory>
#include <optional>

namespace zelvo {

namespace grid {
class DataGrid;
class FlexGrid;
}  // namespace grid
namespace jet {
class Recordset;
}

inline const QString SiirräMvqTiedotNimi = QStringLiteral("SiirräMvqTiedot");

class SiirräMvqTiedot : public ui::Form {
public:
    SiirräMvqTiedot();
    ~SiirräMvqTiedot() override;

    // Checks that the company has no entries and no sums, asks the old folder, reads its books
    // into the mapping grid and shows the window, or ends with a message.
    static void Aloitus();

    // Fills the mapping grid from the old books and applies the mapping file; true when there is
    // nothing to do (the window is to be closed, a message has been shown).
    bool MvqTilitTaulukkoon();
    // The chart grid's query: posting accounts (all accounts with the check box), in the order
    // TilikartanLajittelu gives.
    void TeeSqlKysely();
    // A click on a column heading of the chart grid: that column, or the same descending.
    void TilikarttaLajittele(const QString& kenttä);
    // The target check of the mapping grid's column 2 on the row.
    void KohdeTarkista(int rivi);
    // An account of the chart grid's row dropped on the mapping grid's current row.
    void TiliPudotettu(int tilikartanRivi);
    void TalletaMääritys_Click();
    void TeeSiirto_Click();

    grid::FlexGrid& flex() const;
    grid::DataGrid& tilikartta() const;

    void onLoad() override;
    void onClick(ui::Control& kontrolli) override;
    // A press on the mapping grid makes the cell under the mouse current; a right press offers
    // the grid's print.
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;

    // Kept for the rest of the program's run.
    inline static QString MvqHakemisto;
    inline static QString TilikartanLajittelu;
    inline static QString MääritystiedostonNimi;

protected:
    void build() override;

private:
    std::optional<VanhatAsetukset> asetukset_;
    std::unique_ptr<jet::Recordset> tilit_;
    int hiirenSarake_ = -1;  // the column of the last press on the mapping grid
};

}  // namespace zelvo
