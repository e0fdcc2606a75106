#pragma once
// The voucher entry window: its entry fields and the voucher state behind them. Opening the window
// starts a new voucher; the Ok of a row runs the row check on the fields, which saves the voucher
// as soon as it balances. The window lays itself out by the company's switches when it loads,
// lists the journal below the fields and writes the time-log row of its session when it closes.

#include "help/ohjeikkuna.h"
#include "platform/grid/ArrayModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormSurface.h"
#include "platform/ui/LateBound.h"
#include "vouchers/paivakirjalista.h"
#include "vouchers/tositetila.h"
#include "vouchers/tositexml.h"
#include "vouchers/vientirivitarkastus.h"

#include <functional>

class QTableView;

namespace zelvo {

namespace grid {
class DataGrid;
}

inline const QString KirjausFormNimi = QStringLiteral("KirjausForm");

class KirjausForm : public ui::Form, public ui::PopupToiminnot, public ui::FormSurfaceEvents, public KentänOhjenumerot {
public:
    KirjausForm();

    Tositetila Tila;
    // The open-item allocation of a payment row typed without a chosen invoice; by default the
    // allocation window opens for the row.
    std::function<void(Tositetila&, const Vientisyöttö&)> SaldoreskontrakohdistusKoukku;

    // Settings of the section "Kirjausruutu": 0 off, -1 on, 2 red switched off for the fields.
    int16_t KreditSummatPunaisella = 0;
    int16_t EhdotaEdellistäTositeselitystä = 0;

    void KirjausAloita();
    void UusiTosite();
    void TyhjennäVientirivitaulukko();
    void VientiriviTyhjennä();
    // The row check on the fields; -1 when the entry went through.
    int16_t VientiriviTalleta(Vientitoiminta toiminta);
    void TallennaTosite();
    // Rows typed next go into the voucher saved last, its header read back and locked; false after
    // the message when that voucher is gone, with a new voucher started instead.
    bool JatkotositeAloita();
    // The date field against the limits: red and the notice outside, white inside.
    bool KirjausPvmTarkasta();

    // The journal list, standing on the last entry of the voucher saved last.
    void PäiväkirjaSelausruutuun();
    // Toimintatapa 0 chooses the invoice of the payment row in the allocation window, 1 describes
    // the invoice already chosen.
    void Saldoreskontrakohdistus(int16_t Toimintatapa);
    // The balance line of the account being typed.
    void NäytäKäsiteltävänTilinSaldo();
    // Red and bold for a negative amount in field 3 or 14, when the setting asks for it.
    void MuutetaankoVäriPunaiseksi(int indeksi);
    void KäsiteltäväKenttäNimi(int indeksi);
    // KirjausForm_tili.cpp: with the account as the current Tilit record, its name and balance,
    // its VAT percentages in the VAT box and the row fields it asks for enabled.
    void MitäKäsiteltävästäTilistäKysytäänVientirivillä();

    // KirjausForm_popup.cpp: the right-click commands of the window. The base commands go after
    // a field's own; PopupToimintoSuorita runs the command chosen (PopupKomento).
    void PopupPerustoiminnot();
    void PopupToimintoSuorita() override;
    // The help numbers of the window and its entry fields (F1 and "Kentän ohje").
    int16_t KentänOhjenumero(const ui::Control* kontrolli) const override;
    int16_t IkkunanOhjenumero() const override;
    // KirjausForm_xml.cpp: vouchers read from an XML file of the journal browser's export, checked
    // and saved; a call while a read runs returns at once.
    void LueTositteetXmlTiedostosta();
    bool XmlLukuKäynnissä = false;
    QString XmlTiedostonNimi = TositetiedotOletusnimi;
    void Click(int16_t& indeksi) { KlikattuKenttä = indeksi; }
    void GotFocus(int16_t& indeksi) { AktiivinenKenttä = indeksi; }
    void LostFocus(int16_t& indeksi) { PoistunutKenttä = indeksi; }

    // Entry field i: 0 number, 1 date, 2 account, 3 marks, 4 entry description, 5 voucher type,
    // 6 voucher description, 7 to 11 dimensions, 12 party, 13 quantity, 14 euros.
    ui::Control& TietoKenttä(int i) const;
    grid::DataGrid& TositteenViennit() const;
    QTableView& DbVientiselaus() const;
    Päiväkirjalista& päiväkirjalista() { return lista_; }
    // The rows table as the rows grid shows it: 22 texts a row.
    const grid::GridArray& Vientirivitaulukko() const { return taulukko_; }

    // Focus bookkeeping; the Ok button counts as field 10.
    int16_t AktiivinenKenttä = -1;
    int16_t PoistunutKenttä = -1;
    int16_t KlikattuKenttä = -1;
    int16_t FokusLukko = -1;
    int16_t FokusSiirtoKentästä = -1;
    int16_t FokusSiirtoKenttään = -1;
    bool KenttääKäsitellään = false;
    int VientiselausSarake = -1;
    int RivigridinRivi = -1;
    int RivigridinSarake = -1;
    int16_t TilinSaldoreskontralaji = 0;

protected:
    void build() override;
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;
    void onGotFocus(ui::Control& control) override;
    void onLostFocus(ui::Control& control) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;
    int16_t onFormMouseDown(int16_t button, int16_t shift, double x, double y) override;
    void onFormMouseMove(int16_t button, int16_t shift, double x, double y) override;
    void onDblClick(ui::Control& control) override;

private:
    ui::Control& kontrolli(const char16_t* nimi, int indeksi = ui::NoIndex) const;
    bool onKenttä(const ui::Control& control) const;
    // KirjausForm_asettelu.cpp: the layout by the switches, the rows grid's columns.
    void rakennaKentät();
    void rakennaRuudukot();
    void asetteleKytkimillä();
    void rivisarakkeetAseta(const Kirjauskytkimet& kytkimet);
    // KirjausForm_lista.cpp: the journal list's columns, the kind box, the labels, the closing.
    void listanSarakkeetAseta();
    void saldoreskontralajiValittu();
    void selauslabelClick(int indeksi);
    void asetuksetTalleta();
    // KirjausForm_kentat.cpp: the field events.
    void kenttäMuuttui(int indeksi);
    void kenttäSaiFokuksen(int indeksi);
    void kenttäMenettiFokuksen(int indeksi);
    void kenttäNäppäinAlas(int indeksi, int16_t& näppäin, int16_t vaihto);
    void kenttäNäppäin(int indeksi, int16_t& merkki);
    void tiliMuuttui();
    // The balance-ledger frame for the account typed: greyed, with the reason in its caption,
    // when the account keeps no ledger.
    void saldoreskontraKehys(const QString& tilinro, int16_t laji);
    void tiliTarkasta();
    void tositelajiMuuttui();
    void tilinHuomautusNäytä();
    void kenttäänOhjelmasta(int indeksi, const QString& teksti);
    // The mark amount of the euro field's amount, as the mark field shows it.
    QString markatEuroista() const;
    void selaa(int indeksi);
    // KirjausForm_rivit.cpp: the rows grid, the description editors.
    void rivitNäytä();
    int16_t rivigridHiiri(int16_t painike, int16_t vaihto, double x, double y);
    bool kuvausEditoriFokus(int indeksi);
    // KirjausForm_popup.cpp.
    void vientiriviPoista();
    void vientiriviKorjattavaksi(int rivi);
    void ehdotusVaihda();
    void punaisetVaihda();
    void listanKomento(const QString& komento);

    Vientisyöttö rivikentät() const;
    void rivikentätAseta(const Vientisyöttö& syöttö);
    void otsikkoTilaan();
    void otsikkoKenttiin();
    void otsikkoLukitse(bool lukossa);
    void summatNäytä();
    void fokusKenttään(int kenttä);
    Vientiyhteys vientiyhteys();

    grid::GridArray taulukko_;
    Päiväkirjalista lista_;
    bool muutosKäsittelyssä_ = false;
    bool alvNäytetään_ = false;
    // The warning of a month whose VAT is settled last shown: the vouchers that follow in the
    // same month are not warned again, so the notice of each save stays in view.
    QString tilitettyVaroitettu_;
};

}  // namespace zelvo
