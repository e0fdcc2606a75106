#pragma once
// The account browse "Tiliselailu": for one account typed, searched or picked elsewhere, its
// entries, its monthly changes or its balance-ledger transactions in a grid, where an invoice can
// be marked paid or given its paid amount. An empty account lists the entries of every account.

#include "forms/kyselyform_data.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>

namespace zelvo {

namespace grid {
class FlexGrid;
}

inline const QString TiliselailuFormNimi = QStringLiteral("TiliselailuForm");

class TiliselailuForm : public ui::Form, public ui::PopupToiminnot {
public:
    TiliselailuForm();

    void Aloitus();
    // Looks up the account of the field and shows the chosen view.
    void HaeTili();
    // Runs the chosen view for the account (empty: every account) and lays out the grid.
    void TiedotTaulukkoon(const QString& tilinro);
    void PopupToimintoSuorita() override;

    grid::FlexGrid& FlexKontrolli() const;
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;
    Datakontrolli Data1;
    // The grid row under the mouse at the last mouse-down in the grid.
    int HiirenRivi = 0;
    int HiirenSarake = 0;

protected:
    void build() override;
    void onLoad() override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;
    void onDblClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    int16_t näkymä() const;
    void näkymäPiiloon();
    // The Yksilöinti of the entry on the row under the mouse; 0 when none.
    qint64 hiirenVienti() const;
    void merkitseSuoritetuksi();
    void syötäSuoritus();

    bool haussa_ = false;
};

TiliselailuForm& TiliselailuIkkuna();

}  // namespace zelvo
