#pragma once
// The comparison-period window "Vertailukausien summien määritys": the list of periods, the
// chosen period's key and name, and a grid of the whole chart with the period's sum in marks and
// in euros per account. Talleta saves the period and closes, Poista deletes it and closes.

#include "platform/grid/ArrayModel.h"
#include "platform/ui/Form.h"

#include <QString>

namespace zelvo {

namespace grid {
class DataGrid;
}

inline const QString VertailukaudetFormiNimi = QStringLiteral("VertailukaudetFormi");

class VertailukaudetFormi : public ui::Form {
public:
    VertailukaudetFormi();

    void Aloitus();
    void VertailukausiValittu();
    void TalletaVertailukausi();
    void PoistaVertailukausi();

    ui::Control& Tietokenttä(int indeksi) const;
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;
    grid::DataGrid& VertailusummatGrid() const;
    // The sum rows the grid shows: one per account in chart order.
    grid::GridArray Vertailusummat;

protected:
    void build() override;
    void onLoad() override;
    void onActivate() override;
    void onDeactivate() override;
    // Changed fields or sums are not dropped without a question (the window has no other way to
    // tell them: its Talleta is always ready to save and close).
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onUnload(int16_t& cancel) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    void onClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;

private:
    // A sum typed into the row's column was written into the array in place of `korvattu`.
    void sarakePäivitetty(int sarake, int rivi, const QString& korvattu);
    // Passes heading, caption and total rows by: on towards the direction of the move.
    void riviVaihtui(int edellinenRivi, int edellinenSarake);
    void ruudukkoNäppäinAlas(int16_t& näppäin);
    void ruudukkoNäppäinPainettu(int16_t& merkki);

    bool täyttö_ = false;
    // The key, the name or a sum was changed since the period was shown.
    bool muutettu_ = false;
    bool muunnos_ = false;
    bool enterKäsitelty_ = false;
    int ohituksia_ = 0;
};

}  // namespace zelvo
