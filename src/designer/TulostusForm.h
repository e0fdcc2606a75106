#pragma once
// The print-form designer window "Tulostuslomakkeen määritys": one print form (*.LOM) or label
// layout (*.TR) on a scaled sheet, every field an item in its printed place, with the editors of
// the selected field beside it. The field table of the definition file is the window's model: the
// sheet's items carry their field's index, and the selection writes their millimetres back.

#include "designer/lomakearkki.h"

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace zelvo {

namespace ui {
class TabControl;
}

inline const QString TulostusFormNimi = QStringLiteral("TulostusForm");
inline constexpr int16_t TulostusFormIkkunapaikka = 66;

// The tabs of the field editors.
enum TulostusFormVälilehti { VälilehtiLomake = 0, VälilehtiKoord = 1, VälilehtiFontti = 2, VälilehtiKenttä = 3 };

class Piirtoaika;

class TulostusForm : public ui::Form, public ui::PopupToiminnot, public ui::SidomatonData {
public:
    TulostusForm();

    // Opens the designer on a definition the user chooses among the files of the pattern (the
    // question as the choice's title, the name as its preset); nothing is shown when none is chosen.
    void TulostusFormMääritys(const QString& tiedostot, const QString& kysymys, const QString& määritys);
    // Asks for the definition and loads it onto the sheet: -1 when one was chosen, else 0.
    int16_t TulostuslomakkeenValinta();
    // Moves overlapping row fields apart: -1 (after telling so) when some moved, else 0.
    int16_t AlueenKentätJärjestä();
    // Applies every row field's place and options again.
    void KaikkiKentätUudestaanRuudulle();
    // The right-click commands for a press at the sheet point (0, 0 off the sheet).
    void PopUpValinnatAseta(double x, double y);
    // Makes the item the selected field and shows it in the editors; ArkkiKohde stands for the
    // sheet itself (the background picture).
    void KenttäValitse(int kohde);
    static constexpr int ArkkiKohde = -1;
    static constexpr int EiKohdetta = -2;
    // The zoom step of the zoom list's current item.
    void ZoomAseta();
    // Adds a field: mode 0 asks its kind, 1 puts one of the default kind at the popup point, 2 at
    // the default point.
    void UusiKenttäLisää(int16_t tapa);
    // Loads the field grid with the fields of the table in the slot.
    void TauluvalintaanKenttienNimet(int16_t taulunNro);
    // A cell of the field grid: column 0 the row's number as number text, column 1 the field's
    // name; empty outside the grid.
    QString GetUserData(int32_t rivi, int32_t sarake) override;
    // The grid's rows read from a bookmark (none: from before the first or after the last row)
    // forwards or backwards, at most lkm of them.
    QList<int32_t> KirjanmerkitLue(std::optional<int32_t> alku, bool edelliset, int lkm) const;
    int16_t ValittuTauluNro() const { return valittuTauluNro_; }
    const QString& TauluvalintaTaulut() const { return tauluvalintaTaulut_; }
    // Runs the right-click command in PopupKomento.
    void PopupToimintoSuorita() override;
    // -1 when the form's size may change (zoom 100 %), else 0 after telling so.
    int16_t VoikoLomakekokoaMuuttaa();

    // The defaults of new fields.
    struct Oletukset {
        int16_t laji = 0;
        int32_t korkeus = 0;  // millimetres
        int32_t leveys = 0;
        QString arvo;
        QString muoto;
        int32_t xkoord = 0;  // sheet units
        int32_t ykoord = 0;
    };
    Oletukset& oletukset() { return oletukset_; }

    Lomakearkki& arkki() const { return *arkki_; }
    ui::TabControl& SSTab1() const;
    // The item of a field: ArkkiKohde for the background picture, EiKohdetta when none has it.
    int KenttäKohdeHae(int kenttä) const;
    int16_t ZoomProsentti() const { return zoomProsentti_; }
    int16_t PopupX() const { return popupX_; }
    int16_t PopupY() const { return popupY_; }
    // The last press on the sheet, whole sheet units.
    int16_t KlikkausX() const { return klikkausX_; }
    int16_t KlikkausY() const { return klikkausY_; }
    bool LaskuLomake() const { return laskuLomake_; }
    // The definition's parameter text as read.
    const QString& LomakeParametrit() const { return lomakeParametrit_; }
    // The tables the definition's fields may come from, one character per table slot number.
    const QString& LomakkeenTaulut() const { return lomakkeenTaulut_; }
    // The data table named last by a data field ("table.field").
    const QString& LomakkeenTaulu() const { return lomakkeenTaulu_; }

    void onLoad() override;
    void onResize() override;
    void onUnload(int16_t& peruuta) override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override;
    void onDblClick(ui::Control& kontrolli) override;
    void onLostFocus(ui::Control& kontrolli) override;
    void onClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;

protected:
    void build() override;

private:
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const { return *control(nimi, indeksi); }

    // Loading.
    int16_t LomakeRuudulle(const QString& nimi);
    void laskulomakeAsetukset();
    void lomakeasetukset();
    void määritysfileTaulut(const QString& määritysfile);
    // The sheet's extent from the form's height and width boxes (millimetres).
    void lomakekokoAseta();
    void kenttäArkille(int kenttä, Piirtoaika& kuvienAika);
    QString parametri(const QString& avain) const;

    // Selection.
    void valintaEditorit(int kohde, int16_t laji, int kenttä);
    void valintaVälilehdet(int16_t laji);
    void valintaFontti(int kohde, const QString& optiot);

    // Position editors, spin buttons, scrolling.
    void Xkoord_LostFocus();
    void Ykoord_LostFocus();
    void ScrollausBar_Change(int indeksi);
    void vierityspalkitAseta();
    void kenttienRajatNäytä(bool näytä);
    void arkkiPainettu(QPointF piste, int16_t painike, int16_t vaihto);

    // Field editors.
    int valittuKenttä() const;
    void optioAseta(int kenttä, const QString& avain, const QString& arvo);
    void kenttälistaRivi(int kenttä);
    void KentänArvo_LostFocus();
    void KentänArvo_DblClick();
    void KentänOtsikko_LostFocus();
    void SarakeYhteensä_Click(int indeksi);
    void koko_LostFocus(bool korkeus);
    void FontinNimi_Click();
    void FontinKoko_Click();
    void TekstinKorostukset_Click(int indeksi);
    void Väriruutu_Click(int indeksi);
    bool Tulostusmuoto_LostFocus();
    void alvOletusmääritys();
    void KentanPoisto_Click();
    // The key filter of the field editors' boxes.
    void editoriNäppäin(const ui::Control& kontrolli);

    // Form settings.
    void LomakePaperi_Click(int indeksi);
    void Tulostusvaakatasossa_Click();
    void lomakekoko_LostFocus(bool korkeus);
    void oletuskirjoitinValitse();
    void taustalomakeValitse();

    // Saving and cancelling.
    void Ok_Click();
    void Peruutus_Click();
    QString tallennettavatParametrit() const;

    // Popup commands.
    void kentätSiirrä(bool pysty, int16_t raja);
    void kaikkiFontit(bool koko);
    void oletuksetKentästä();

    // The field grid.
    void taulutTarjoa(int16_t laji, const QString& teksti);
    void Tauluvalinta_Click(int indeksi);
    void TauluvalintaCombo_Click();
    void SelTaulu_Click();
    int kenttätaulukonRivi() const;
    QString kenttätaulukonKenttä(int rivi) const;
    void kenttätaulukkoRiville(const QString& teksti);

    // Adding fields.
    int uusiKohde(int16_t laji, QPointF paikka, QSizeF koko, const QString& teksti);

    Lomakearkki* arkki_ = nullptr;
    QString tiedostot_;
    QString kysymys_;
    QString lomakeParametrit_;
    QString lomakkeenTaulu_;
    QString lomakkeenTaulut_;
    bool laskuLomake_ = false;
    // The background picture's field, shown by the sheet itself; -1 when there is none.
    int taustakuvaKenttä_ = -1;
    int16_t zoomProsentti_ = 0;
    bool zoomOhita_ = false;
    int16_t popupX_ = 0;
    int16_t popupY_ = 0;
    int16_t klikkausX_ = 0;
    int16_t klikkausY_ = 0;
    // The selection: the item the editors show (-2 none), and its run under way.
    int näytettyKohde_ = EiKohdetta;
    bool valintaKäynnissä_ = false;
    bool rullaKesken_ = false;
    bool kokoKesken_[2] = {false, false};
    Oletukset oletukset_;
    int16_t valittuTauluNro_ = 0;
    int32_t selTauluRiviLkm_ = 0;
    QString tauluvalintaTaulut_;
    QString selTauluEtsittävä_;
};

}  // namespace zelvo
