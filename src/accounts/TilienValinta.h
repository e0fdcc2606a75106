#pragma once
// The account list "Tilien selailu/valinta" from which the user picks an account while working in
// another window: the chart in its order with the year balance, on request with the entry counts
// of the current and earlier years. Moving in the list delivers the account number to the linked
// account fields ("Tilit"/"Tilinro") of the other windows; Ok, Enter, a double click and Esc hide it.

#include "forms/kyselyform_data.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>
#include <QStringList>

namespace zelvo {

namespace grid {
class FlexGrid;
}

inline const QString TilienValintaNimi = QStringLiteral("TilienValinta");
// The account the caller wants the list to start at; cleared when used.
inline QString TiliValintaAlku;

struct TilienValintaValinnat {
    bool otsikkotilit = false;     // also heading lines
    bool tapahtumalliset = false;  // only accounts with entries, with their counts
    bool aikaisemmat = false;      // with tapahtumalliset: also the earlier years' entry tables
};

// The list's query; `aikaisemmatTaulut` are the earlier years' entry tables (other names are left out).
QString TilienValintaSql(const TilienValintaValinnat& valinnat, const QStringList& aikaisemmatTaulut);

class TilienValinta : public ui::Form, public ui::PopupToiminnot {
public:
    TilienValinta();

    // Opens the list, or shows it again as it was.
    void Aloitus();
    // Runs the query of the check boxes and fills the grid.
    void TeeSqlKysely();
    void PopupToimintoSuorita() override;

    grid::FlexGrid& FlexKontrolli() const;
    ui::Control& Check(int indeksi) const;
    // The earlier years' entry tables found when the list opened, "/"-separated.
    QString AikaisemmatVientitaulut;
    Datakontrolli Data1;

protected:
    void build() override;
    void onLoad() override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;
    void onDblClick(ui::Control& control) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;
    void rivitMuotoile();
    // Makes the row of the account current; false when it is not listed.
    bool tililleSiirry(const QString& tilinro, bool ylimmäksi);
    void riviVaihtui(int rivi);

    // Moves made by the list itself deliver nothing to the other windows.
    bool siirtoOhjelmasta_ = false;
    int hiirenRivi_ = 0;
    int hiirenSarake_ = 0;
};

TilienValinta& TilienValintaIkkuna();

}  // namespace zelvo
