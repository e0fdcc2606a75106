#pragma once
// The account maintenance window "Tilien ylläpito": shows, browses, creates, changes and deletes
// the accounts of the chart one at a time, with the VAT definition and the automatic entries of
// each. Closing only hides it; it is unloaded when the program closes every window.

#include "help/ohjeikkuna.h"
#include "platform/grid/ArrayModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>
#include <array>
#include <cstdint>

namespace zelvo {

namespace grid {
class DataGrid;
}
namespace ui {
class TabControl;
}

// -1 while the window shows a new account that is not yet in Tilit.
inline int16_t UusiTili = 0;
// -1 while a window rewrites a field's text by program: the change does not mark the record changed.
inline int16_t KenttäMuutosEsto = 0;

inline const QString TiliFormNimi = QStringLiteral("TiliForm");

class TiliForm : public ui::Form, public ui::PopupToiminnot, public KentänOhjenumerot {
public:
    TiliForm();

    // The help numbers of the window and its fields (F1 and "Kentän ohje").
    int16_t KentänOhjenumero(const ui::Control* kontrolli) const override;
    int16_t IkkunanOhjenumero() const override;

    // Opening from the menus and shortcuts.
    void FormAloitus();
    void PopupToimintoSuorita() override;
    // Marks the screen changed (unless the screen is being filled).
    void Kentänmuutos();
    // Empty when the posting account may lose its posting role; else the reason.
    QString OnkoTililläSaldoaTaiTapahtumia(const QString& tilinro);
    void NäytetäänköTilinSaldokentät(bool näytä, bool muokattava);
    // Puts the shared Tilit slot back on the account being edited.
    void LueMuokattavaTiliMuistiin();

    // The record transfer between the current Tilit row and the controls. The shown account is
    // offered to the linked account fields of other windows, except for the one the window opens
    // on: the user has not chosen it.
    void TilinTiedotRuutuun(bool kytketyilleTarjotaan = true);
    void TilinTiedotRuudustaTauluun();

    // Field editing and lookup.
    void KäsiteltäväKenttäNimi(int indeksi);
    void TiliRuutuTilinhaku();
    void RuutuTyhjenna();

    // The VAT section.
    void AlvProsenttienOletusvastatilit();
    void Alv_vastatilien_nimet();
    void Alv_yhteisöhankintatilienNimet(int indeksi);

    // The automatic entries grid.
    void AutomaattiviennitMääritys();
    void AutomaattiviennitTiedotRuutuun();
    void AutomaattiviennitRuudustaTauluun();

    // The buttons.
    void Talleta_Click();
    void Poista_Click();
    void Sulje_Click();
    void SelButton_Click(int indeksi);

    // The in-memory table of the automatic entries, shown by the grid.
    grid::GridArray AutomaattiviennitTaulukko;
    // Where an account number arriving in AutoTilinro goes: 0 the number field, 2 the counter
    // accounts, 11 or 12 the extra VAT accounts, 99 the automatic entries grid.
    int HakuKohde = 0;
    // The VAT percentage list of the company, read at load.
    QString AlvMäärityksetTeksti;
    // The field names of fields 0 to 2, for the command list, and the name of the field handled.
    QString KäsiteltävätKentät;
    QString KäsiteltäväKenttä;
    // The rich-text file last chosen for the other print.
    QString MuuTulostusTiedosto;

    ui::Control& TietoKenttä(int indeksi) const;
    grid::DataGrid& AutomaattiviennitGrid() const;
    ui::TabControl& SSTab1() const;
    bool muutettu() const;

protected:
    void build() override;
    void onLoad() override;
    void onActivate() override;
    void onDeactivate() override;
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onUnload(int16_t& cancel) override;
    void onGotFocus(ui::Control& control) override;
    void onLostFocus(ui::Control& control) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;
    void onClick(ui::Control& control) override;
    void onDblClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;

private:
    void rakennaSivu0(ui::Control& sivu);
    void rakennaSivu1(ui::Control& sivu);
    void rakennaSivu2(ui::Control& sivu);
    void rakennaSivu3(ui::Control& sivu);
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;

    // Field events (TiliForm_kentat.cpp).
    void kenttäänTulo(int indeksi);
    void kenttäNäppäinPainettu(int indeksi, int16_t& merkki);
    void kenttäNäppäinAlas(int indeksi, int16_t& näppäin, int16_t& vaihto);
    void kenttäMuuttui(int indeksi);
    void kentästäPoistuminen(int indeksi);
    void autoTilinroMuuttui();
    void etsintäLabelClick();
    void saldokenttäMuuttui(int indeksi);
    // The VAT code choice (TiliForm_alv.cpp).
    void alvKoodiValittu();
    int valittuAlvKoodi() const;
    void alvKoodiNäytä(int koodi);
    // The grid's keys (TiliForm_automaattiviennit.cpp).
    void gridNäppäinPainettu(int16_t& merkki);
    void gridNäppäinAlas(int16_t& näppäin, int16_t& vaihto);
    void nimenOhiSiirry(int sarake);
    void gridSarakePäivitetty(int sarake, int rivi);
    void automaattiviennitPoista();
    // The account's type code from the options (-1 posting account).
    int valittuTyyppi() const;
    void tapahtumatTulosta();
    void muuTulostus();
    void tyhjäUusiTili(const QString& tilinro);

    bool talletusKäynnissä_ = false;
    bool muutosKäsittelyssä_ = false;
    bool autoTilinroKäsittelyssä_ = false;
    QString edellinenHaku_;
    // The number the window put in its number field for the account it shows: leaving the field
    // with that number is no move to another account.
    QString näytettyTilinro_;
    QString näytetytAlvProsentit_;  // the shown account's stored percentages
    // The balance fields shown belong to the account on the screen.
    bool saldotTältäTililtä_ = false;
    // The opening and year balances as shown (marks, year marks, euros, year euros): a save writes
    // the stored balances moved by what the user changed, never the shown ones over vouchers saved
    // since.
    std::array<double, 4> näytetytSaldot_{};
};

// The quick lookup's request of the account fields: posting accounts only, no save check.
QString TilienEtsintäpyyntö();

// The window's default instance.
TiliForm& TiliIkkuna();

}  // namespace zelvo
