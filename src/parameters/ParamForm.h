#pragma once
// The parameters dialog "Parametrit": every stored setting of the company on nine tabs, shown
// modally after the other windows have been closed. The window holds unsaved changes exactly while
// its Ok button is enabled.

#include "platform/grid/ArrayModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>
#include <cstdint>

namespace zelvo {

namespace grid {
class DataGrid;
}
namespace ui {
class TabControl;
}

inline const QString ParamFormNimi = QStringLiteral("ParamForm");

class ParamForm : public ui::Form, public ui::PopupToiminnot {
public:
    ParamForm();

    // Opening from the menu and the shortcut.
    void FormAloitus();
    // Marks the window changed unless the program is filling it.
    void KentänArvoMuutettu();
    void PopupToimintoSuorita() override {}

    // The transfer between the record and the controls (ParamForm_tiedot.cpp). The save writes
    // every item in one update of the record; false when the update failed, the stored record
    // then as it was and the window open with its edits.
    void ParamTiedotRuutuun();
    bool ParamTiedotRuudustaTauluun();

    // The checks (ParamForm_tarkistus.cpp).
    // 0 when the save may go on: the account-number length and the fiscal year's dates allow it.
    int16_t TarkastaParametrit();
    int16_t TarkastaTilikausi();
    int16_t TarkastaSummakenttä(const QString& sääntö);
    int16_t Tasekirjan_Oletusmääritykset();

    void Ok_Click();
    void Peruuta_Click();
    void SalasananSyöttö_Click();

    // The VAT definitions shown by the grid: percentage, account and the account's name.
    grid::GridArray AlvMääritysTaulukko;
    // Where an account chosen in a lookup goes: a field's index, -2 the VAT grid, -1 nowhere.
    int HakuKohde = -1;

    ui::Control& Syöttökenttä(int indeksi) const;
    ui::Control& ValintaCheck(int indeksi) const;
    ui::Control& ParamCheck(int indeksi) const;
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;
    grid::DataGrid& AlvMääritysGrid() const;
    ui::TabControl& SSTab1() const;
    bool muutettu() const;
    bool täytetään() const { return täyttö_; }

protected:
    void build() override;
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onUnload(int16_t& cancel) override;
    void onGotFocus(ui::Control& control) override;
    void onLostFocus(ui::Control& control) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    void onClick(ui::Control& control) override;
    void onDblClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;

private:
    friend class ParametriTäyttö;
    // Layout (ParamForm_rakenne.cpp).
    void rakennaSivu(int sivu, ui::Control& säiliö);
    void tilikarttaanSovita();
    void määritystiedostotTäytä();
    // The dependencies between options: run for a click and for a value set by program.
    void valintaSääntö(ui::Control& kontrolli);
    void välilehtiValittu(int sivu);

    // Input fields (ParamForm_kentat.cpp).
    void kenttäNäppäinPainettu(int indeksi, int16_t& merkki);
    void kenttäNäppäinAlas(int indeksi, int16_t& näppäin, int16_t& vaihto);
    void kenttäMuuttui(int indeksi);
    void kentästäPoistuminen(int indeksi);
    // The warning of a value its check refuses, with the user kept on the field and its tab; a
    // value kept as it was after its warning is let go.
    void kenttäHylätty(int indeksi, const QString& viesti);
    void kenttäänTulo(int indeksi);
    void kenttäKaksoisnapsautus(int indeksi);
    void autoTilinroMuuttui();
    void vieritys(ui::Control& palkki);

    // The VAT grid (ParamForm_alv.cpp).
    void alvMäärityksetRuutuun(const QString& teksti);
    void alvGridNäppäinPainettu(int16_t& merkki);
    void alvGridNäppäinAlas(int16_t& näppäin, int16_t& vaihto);
    void alvGridSarakePäivitetty(int sarake, int rivi);
    void alvTiliValittu(const QString& tilinro);

    bool täyttö_ = false;
    // The field and the text last warned of.
    int hylättyKenttä_ = -1;
    QString hylättyTeksti_;
};

// The window's default instance.
ParamForm& ParamIkkuna();

}  // namespace zelvo
