#pragma once
// The statement grid window "Selaus": a computed income statement or balance sheet as an outline
// grid, one amount per line, headings and fixed totals as nodes that a double click collapses.
// A click on an account hands it to the open ledger analysis browse; the popup prints the grid or
// draws a chart of the account amounts.

#include "reports/tilinpaatoslaskelma.h"

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <memory>

namespace zelvo {

namespace grid {
class FlexCellDecor;
class FlexGrid;
class FlexOutline;
}  // namespace grid

inline const QString VsFlexTaulukkotulostusNimi = QStringLiteral("VsFlexTaulukkotulostus");
inline constexpr int16_t VsFlexTaulukkotulostusIkkunapaikka = 177;

class VsFlexTaulukkotulostus : public ui::Form, public ui::PopupToiminnot {
public:
    VsFlexTaulukkotulostus();
    ~VsFlexTaulukkotulostus() override;

    // Fills the grid from the statement's lines and shows the window modeless.
    void Aloitus(const QString& otsikko, const Laskelmarivit& taulukko, int sarakkeita, const QString& määritys);
    // Makes the row an outline node at the level; below level 0 its amount is bold.
    void DoGroup(int rivi, int taso);
    void PopupToimintoSuorita() override;
    // The chart of the account lines whose amount is not zero.
    void TeeGraafinenTulostus();

    // A click on a row: an account below 10000 goes to the ledger analysis browse.
    void riviValittu(int rivi);
    // The mouse over a row: its amount becomes current and, when it has one, is marked.
    void hiiriRivillä(int rivi);

    grid::FlexGrid& taulukko() const;
    grid::FlexOutline& jäsennys() const { return *jäsennys_; }
    grid::FlexCellDecor& koristeet() const { return *koristeet_; }

    void onLoad() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;

protected:
    void build() override;

private:
    QString otsikko_;
    Laskelmarivit rivit_;
    int sarakkeita_ = 0;
    QString määritys_;
    int merkittyRivi_ = -1;
    grid::FlexOutline* jäsennys_ = nullptr;
    grid::FlexCellDecor* koristeet_ = nullptr;
};

// Closes a statement grid window still open and shows the statement in a new one.
void VsFlexTaulukkotulostusAloitus(const QString& otsikko, const Laskelmarivit& taulukko, int sarakkeita,
                                   const QString& määritys);

}  // namespace zelvo
