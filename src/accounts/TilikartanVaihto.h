#pragma once
// The window "Kirjanpidon tilikartan vaihto": lists every old account that has something to move,
// lets the user give each a target of the standard chart (typed, or dragged from the template's
// list), keeps the pairs in the mapping file and runs the conversion.

#include "platform/ui/Form.h"

#include <QString>

#include <memory>

namespace zelvo {

namespace grid {
class DataGrid;
class FlexGrid;
}  // namespace grid
namespace jet {
class Database;
class Recordset;
}  // namespace jet

inline const QString TilikartanVaihtoNimi = QStringLiteral("TilikartanVaihto");
inline const QString PerustilikarttaMalliNimi = QStringLiteral("Tyhjä_Perustilikartta.mdb");

class TilikartanVaihto : public ui::Form {
public:
    // The mapping grid's columns.
    enum Sarake { VanhaNro = 0, VanhaNimi = 1, Kohde = 2, Vuosisaldo = 3, EdVuosisaldo = 4, Sarakkeita = 5 };

    TilikartanVaihto();
    ~TilikartanVaihto() override;

    // Asks, refuses a company already on the standard chart or a missing template, fills the
    // grids and shows the window; without anything to move it warns and closes.
    static void Aloitus();

    void onLoad() override;
    void onClick(ui::Control& kontrolli) override;
    // A key typed into the target column takes the account-number key filter.
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    // A right click on the mapping grid opens the shared report-grid menu.
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;

    // The template's posting accounts in the current order; a heading click toggles it.
    void TeeSqlKyselyUusiTk();
    void UusiTkOtsikkoClick(int sarake);
    // True when no old account has anything to move, or when the old chart cannot be read (after
    // the numbered error box); otherwise the grid is filled.
    bool TilitTaulukkoonVanhaTk();
    // The target cell of a row against the template: colour, notice, a heading refused.
    void KohdeTarkista(int rivi);
    // A drop on the template's list: its row's number becomes the current row's target.
    void UusiTkPudotus(int uudenRivi);
    void TalletaMääritys_Click();
    void TeeSiirto_Click();

    grid::FlexGrid& ruudukko() const;
    grid::DataGrid& uusiTilikartta() const;

protected:
    void build() override;

private:
    bool MallinAvaa();

    std::unique_ptr<jet::Database> malli_;
    std::unique_ptr<jet::Recordset> uudetTilit_;
    QString järjestys_;
    bool ohitaMuutokset_ = false;
    bool vanhaTkVirhe_ = false;  // the old chart could not be read: the error box was shown
    int hiirenSarake_ = 0;  // while the code itself writes the grid
};

}  // namespace zelvo
