#pragma once
// "Raporttiselaus": small user reports kept in the company's parameter record, each a list of
// rows with a text and an account selection whose year balances are summed, or a running total.
// Shown with the sums or with the definitions for editing, and saved under a name.

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>

#include <array>

namespace zelvo {

namespace grid {
class FlexGrid;
}

inline const QString RaporttiSelausFormNimi = QStringLiteral("RaporttiSelausForm");

class RaporttiSelausForm : public ui::Form, public ui::PopupToiminnot {
public:
    static constexpr int RivejäEnintään = 100;
    static constexpr int NäkyviäRivejä = 30;

    RaporttiSelausForm();

    void Aloitus();
    // Loads the report chosen in the combo box.
    void RaporttiLataa();
    // Fills the grid in the chosen view; 0.
    int16_t TulostaTiedot();
    void TallennaRaportti();
    void PopupToimintoSuorita() override;

    grid::FlexGrid& flex() const;
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;
    // The report's rows 1 to 100 as option lists (row 0 is never saved).
    std::array<QString, RivejäEnintään + 1> Rivit;

protected:
    void build() override;
    void onLoad() override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    void onMouseMove(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    bool summanäkymä() const;
    void soluMuokattu(int rivi, int sarake);
    QString muistio_;
    bool täytetään_ = false;
};

RaporttiSelausForm& RaporttiSelausIkkuna();

// The year balance sum of an account selection over Tilit.Tilinro ("1000..1999,2000"), its
// values bound; 0 when it selects nothing or is not a selection.
double RaporttiselauksenSumma(const QString& tilit);

}  // namespace zelvo
