#pragma once
// "Tilikartan massamuutos": the accounts of the chart in a grid with the fields the user ticks,
// restricted by a filter text per field. The selected accounts take one field's new value at
// once, yes/no fields flip account by account with a click, any column sorts by its heading,
// and a delete-by-click mode removes accounts without balances and entries.

#include "accounts/tilimassamuutos.h"
#include "platform/grid/ArrayModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QList>
#include <QString>

namespace zelvo {

namespace grid {
class DataGrid;
}

inline const QString TilikartanMassamuutosNimi = QStringLiteral("TilikartanMassamuutos");

class TilikartanMassamuutos : public ui::Form, public ui::PopupToiminnot {
public:
    TilikartanMassamuutos();

    void Aloitus();
    // Runs the account selection of the ticked fields into the grid.
    void SqlKyselyTeeValituistakentistä();
    // Writes the new value of the row into every selected account.
    void PäivitäUusiArvoTileille(int rivi);
    // Deletes the account of the grid row, unless it has balances or entries.
    void PoistaTili(int taulukonRivi);
    void PopupToimintoSuorita() override;

    grid::DataGrid& TiliselausGrid() const;
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;
    // The grid rows of the selected accounts, in selection order.
    QList<int> valitutRivit() const;

    bool PoistotilaPäällä = false;
    QString Lajittelukenttä;

protected:
    void build() override;
    void onActivate() override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    void rivitRakenna(ui::Control& sisältö);
    void riviNäytä(int rivi);
    void arvotNäytä();
    void soluKlikattu(int rivi, int sarake);
    QList<int> valitutKentät() const;

    grid::GridArray tilit_;
    Tilivalinta valinta_;
    bool aloitusValmis_ = false;
};

TilikartanMassamuutos& TilikartanMassamuutosIkkuna();

}  // namespace zelvo
