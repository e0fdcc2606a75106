#pragma once
// The journal browser: the saved entries joined with their voucher and account in a flex grid,
// narrowed by criteria typed per column, ordered by a double-clicked column, with totals and
// negative amounts in red. The entry of the grid's current row is shown in the edit panel below,
// where it is corrected and a payment is allocated to its invoice.

#include "forms/kyselyform_data.h"
#include "journal/paivakirjakysely.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QScrollArea;

namespace zelvo {

namespace grid {
class FlexGrid;
}

inline const QString PäiväkirjanSelausNimi = QStringLiteral("PäiväkirjanSelaus");
inline constexpr int16_t PäiväkirjanSelausPaikka = 171;

class PäiväkirjanSelaus;

// The save of a corrected entry, installed by the feature that saves it: the check that enables
// the save button while the panel holds a change that may be saved, and the save itself. Without
// them the save button stays disabled.
struct Vientikorjaus {
    std::function<void(PäiväkirjanSelaus&)> tarkasta;
    std::function<void(PäiväkirjanSelaus&)> talleta;
};
inline Vientikorjaus PäiväkirjanVientikorjaus;

class PäiväkirjanSelaus : public ui::Form, public ui::PopupToiminnot {
public:
    PäiväkirjanSelaus();

    void Aloitus();
    // Queries again with the criteria typed, keeps the current entry's row when it is still
    // listed and shows the current row's entry in the panel.
    void SuoritaValinta_Click();
    // The entry of the grid's current row into the edit panel.
    void VienninTiedotRuutuun();
    // Red and bold for a negative amount in field 3 or 14, while the setting asks for it.
    void MuutetaankoVäriPunaiseksi(int indeksi);
    // 0 opens the allocation window for the panel's payment, 1 describes the invoice it is
    // allocated to.
    void Saldoreskontrakohdistus(int16_t Toimintatapa);
    // The VAT percentages of the current account record, the entry's own chosen.
    void TilinAlvProsentitComboon();
    // Enables the save button when the installed check allows it; nothing while the panel fills.
    void TarkastaVoidaankoTallentaa();
    // The save button's rule: a readable date, a posting account and a voucher number of 1 or more.
    void TallennusSallitaanko();
    // Writes the panel back to the entry and its voucher, with the year balances and the
    // balance-ledger links, in one transaction; then queries again. False when nothing was saved.
    bool TalletaVientiRuudusta();
    // The writing part of the save: true when the correction is in the books, false after a
    // refusal or a failure has been told.
    bool KorjausTalleta();

    // The right-click commands: the prints of the selection, the deletions, the copy, the memo
    // voucher, the XML export and the red-credit switch.
    void PopupToimintoSuorita() override;
    // The red-credit switch among the panel fields' commands.
    void PopupPerustoiminnot();
    // Deletes the entry (Poistotapa 0 after asking, 1 quietly inside a voucher deletion).
    void PoistaVienti(int16_t Poistotapa, qint64 PoistettavanVienninYksilöinti);
    // Deletes every entry of the entry's voucher, after asking, behind the progress window.
    void PoistaTosite(qint64 PoistettavanVienninYksilöinti);
    // Adds to the entry's voucher a copy of the entry with zero amounts, as the current row.
    void LisääVienti(qint64 ApuKäsYksilöinti);
    // Scrolls the current row's voucher to the top when the current row is out of view.
    void NäkyyköKäsiteltäväVienti();
    // True while the panel holds a change typed since its entry was shown.
    bool PaneeliMuutettu() const;
    // Before the panel is left: a typed change is saved or dropped as the user answers (saving
    // is the default). False when it was to be saved and the save did not go through: the work
    // stays in the panel.
    bool MuutoksetKäsitelty();

    // Panel field i: 0 number, 1 date, 2 account, 3 marks, 4 entry description, 5 voucher type,
    // 6 voucher description, 7 to 11 dimensions, 12 party, 13 quantity, 14 euros.
    ui::Control& Syöttökenttä(int i) const;
    grid::FlexGrid& vsFlexGrid1() const;
    QScrollArea& VSViewPort1() const;
    QScrollArea& VSViewPort2() const;
    Datakontrolli& Data1() { return data_; }

    // The query (fields, order, tables) and what the last query left.
    Päiväkirjakysely Kysely;
    QString Valintaehto;
    QString SummaSarakkeet;
    QString VälisummaSarakkeet;
    int16_t MemoSarakkeita = 0;
    int16_t KaikkiRajauskentiksi = 0;
    int16_t HiiriRivi = -1;
    int16_t HiiriSarake = -1;
    qint64 PopupVienti = 0;
    int PopupSarake = 0;
    int16_t YksilöintiSarake = -1;

    // The entry shown in the panel.
    qint64 VienninYksilöinti = 0;
    qint64 TositteenYksilöinti = 0;
    int16_t AlkuperäinenSaldoreskontratyyppi = 0;
    qint64 KohdistettavaVienti = 0;
    QString TitoMemo;
    QString TitonTiliöinnit;

    // Panel flags: -1 on, 0 off.
    int16_t KenttääKäsitellään = 0;
    int16_t RuudunTäyttö = 0;
    int16_t TiliKelpaa = 0;
    // 0 off, -1 negative amounts in red, 2 while being switched off.
    int16_t KreditSummatPunaisella = 0;
    int16_t VäriVaihtoKäynnissä = 0;
    int16_t AsetteluTallennettu = 0;
    // The XML export's last file name.
    QString XmlTiedosto;
    // The vouchers corrected or thinned in this window, by id, with their numbers: the window
    // asks before it closes on one left out of balance.
    QHash<qint64, QString> KorjatutTositteet;

protected:
    void build() override;
    void onLoad() override;
    void onResize() override;
    void onActivate() override;
    void onDeactivate() override;
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;
    void onDblClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;
    void onGotFocus(ui::Control& control) override;
    void onLostFocus(ui::Control& control) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    ui::Control& kontrolli(const char16_t* nimi, int indeksi = ui::NoIndex) const;
    bool onSyöttökenttä(const ui::Control& control) const;
    // PaivakirjanSelaus.cpp: the query and the grid.
    void kysy(int16_t tila);
    // Once a query's rows are measured, totalled and coloured, the grid keeps of its entries only
    // their keys and reads the rows it shows back from the books.
    void rivitAvaimiksi();
    // The selection's query into the grid with every value still kept, as the search of a row
    // right after it needs them.
    void valintaKysy();
    void tunnisteetPiiloon();
    void sarakkeetSovita();
    void punaisetRivit();
    void riviVaihtui(int rivi, int edellinen);
    void taulukkoKaksoisnapsautus();
    int16_t taulukkoPainettu(int16_t painike, int16_t vaihto, double x, double y);
    // PaivakirjanSelaus_asettelu.cpp: the designed controls and the layout by the switches.
    void rakennaPaneeli(ui::Control& paneeli);
    void asetteleKytkimillä();
    void tekstimuotoilutPaikoilleen();
    void asetusTalleta();
    // PaivakirjanSelaus_kentat.cpp: the panel's fields at work.
    void kenttäMuuttui(int indeksi);
    bool tiliMuuttui();
    void kenttäSaiFokuksen(int indeksi);
    void kenttäMenettiFokuksen(int indeksi);
    void tiliTarkasta();
    void kenttäNäppäinAlas(int indeksi, int16_t& näppäin, int16_t vaihto);
    void kenttäNäppäin(int indeksi, int16_t& merkki);
    void selaa(int indeksi);
    void selauslabelClick(int indeksi);
    void saldoreskontratyyppiValittu();
    // PaivakirjanSelaus_vienti.cpp: the entry shown.
    void vientiRuutuun();
    void kuvauksetRuutuun();
    void reskontraRuutuun();
    // PaivakirjanSelaus_tallennus.cpp: the grid after a save.
    void uudelleenKysy();
    // PaivakirjanSelaus_muutokset.cpp: the panel against the entry shown.
    QStringList paneelinArvot() const;
    // After the panel was filled: its values remembered, and the panel open only while it
    // shows an entry.
    void paneeliNäytetty();
    void paneeliTyhjennä();
    // When the current row lists no entry, the first row that does becomes current.
    void ensimmäinenVientiValituksi();
    // PaivakirjanSelaus_popup.cpp: the prints and the red-credit switch.
    void listaTulosta(const QStringList& ehdot, const QStringList& tekstit, const QString& määritys);
    void punainenVaihda();
    // PaivakirjanSelaus_poisto.cpp: the right-clicked row's entry into the panel.
    void popupRiviRuutuun();

    Datakontrolli data_;
    bool kyselyKäynnissä_ = false;
    bool täyttöKäynnissä_ = false;
    bool muutosKäsittelyssä_ = false;
    int16_t alvNäytetään_ = 0;
    bool tallennusKäynnissä_ = false;
    bool poistoKäynnissä_ = false;
    bool lisäysKäynnissä_ = false;
    QStringList näytetytArvot_;
};

}  // namespace zelvo
