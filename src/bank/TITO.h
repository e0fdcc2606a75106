#pragma once
// The bank statement window "Lue tiliote tositteeksi (TITO)": the user names a statement file,
// reads it into the statement grid with its balances and counts, and filters the rows shown.
// The window keeps its settings in section "TITO" of the settings memo.

#include "bank/titoasetukset.h"
#include "bank/titoehdotukset.h"
#include "bank/titoluku.h"
#include "bank/titoruudukko.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QSet>
#include <QString>
#include <optional>

namespace zelvo {

namespace grid {
class FlexGrid;
}

inline const QString TitoIkkunanNimi = QStringLiteral("TITO");
inline constexpr int16_t TitoIkkunapaikka = 207;

class TITO : public ui::Form, public ui::PopupToiminnot {
public:
    TITO();

    // Opens the window; refused while voucher types are not in use.
    void Aloitus();
    // Forgets the file read: the grid keeps its headings, the sums are emptied.
    void PoistaRuudustaTitoMääritykset();
    void NollaaMuuttujat();
    // Mode 1 reads the named file into the transaction table. The printing and saving modes
    // work on the held text.
    void KäsitteleTitoTiedosto(int16_t Toiminto, const QString& TitoMemo = {}, const QString& TitonTiliöinnit = {});
    // Shows the transaction table in the statement grid with the show filters applied.
    void TitoTiliöinnitFlexRuutuun();
    // The file dialog of the file name field.
    void TiedostoValitse();
    // Mode 0 applies the posting-suggestion rules to the transactions; mode 1 shows only the
    // transactions that the current rule matches.
    void TiliöintiehdotuksetTee(int16_t Toiminto);
    // "Lisää tiliöintiehdotus", "Lisää rivi" and "Poista rivi".
    void PopupToimintoSuorita() override;

    // The state the buttons and the later steps work on.
    QString PankkitilinNumero;
    QString TitoTiedostonTeksti;
    bool TiliotteetTulostettu = false;
    bool SuljeTallentamatta = false;
    bool TallennusEstetty = false;
    const TitoLukutulos& luku() const { return luku_; }
    const TitoRuudukko& ruudukko() const { return ruudukko_; }
    grid::FlexGrid& flex() const;
    grid::FlexGrid& TiliöintiehdotuksetFlex() const;
    // Where a looked-up account goes: 1 the statement grid, 2 the suggestion grid, 3 the bank's
    // account field.
    int16_t HakuKohde = 0;
    int TilioteRivi = 0;
    int TilioteSarake = 0;
    int EhdotusRivi = 0;
    int EhdotusSarake = 0;
    int HiiriRivi = 0;
    int HiiriSarake = 0;

    void onLoad() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onClick(ui::Control& kontrolli) override;
    void onDblClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onGotFocus(ui::Control& kontrolli) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;

protected:
    void build() override;

private:
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const { return *control(nimi, indeksi); }
    void ruudukkoAlusta();
    void asetuksetNäytä(const TitoAsetukset& asetukset, bool avattu);
    TitoAsetukset asetuksetIkkunasta() const;
    void asetuksetTalleta();
    void luettuNäytä();
    // Modes 2 and 4: the held text with the table, or a stored statement with its postings.
    void tulosta(int16_t Toiminto, const QString& TitoMemo, const QString& TitonTiliöinnit);
    void näyttöpariValittu(const QString& nimi);
    TitoNäytettävät näytettävät() const;
    void tallenna();
    // Statements that vouchers already keep are named; they are booked again only on a yes. The
    // statements to leave out, or none when the user gives up the save.
    std::optional<QSet<qsizetype>> ohitettavatKysy();
    // Checks of the statement headers after a read: the owner's name and the period end.
    void tiliotteetTarkasta();

    // The suggestion grid and its rules.
    void ehdotusruudukkoAlusta();
    QVector<TitoEhdotus> ehdotukset() const;
    void ehdotuksetRuudukkoon(const QVector<TitoEhdotus>& ehdotukset);
    void ehdotusriviRuudukkoon(int rivi, const TitoEhdotus& ehdotus);
    void ehdotusriviLisää();
    bool ehdotusEnnenMuokkausta(int rivi, int sarake);
    void ehdotusMuokattu(int rivi, int sarake);
    void ehdotusSuuntaAseta(int rivi, const QString& suunta);
    void jakoMäärityskysy();
    // The statement grid's edits.
    bool tilioteEnnenMuokkausta(int rivi, int sarake);
    void tilioteMuokattu(int rivi, int sarake);
    void ehdotusTilioterivistä();
    // F6, F7 and F8 on an account cell or the bank's account field.
    void tilihaku(int16_t& näppäin, int16_t vaihto, const QString& alkutili);
    void haettuTiliVastaanota();

    // A new file name forgets the read; postings typed on its rows are given up only on a yes.
    bool tiedostonVaihtoHyväksytään(ui::Control& tiedosto);
    // Likewise the window's close.
    bool sulkeminenHyväksytään();

    TitoLukutulos luku_;
    TitoRuudukko ruudukko_;
    bool näyttövalintaKäynnissä_ = false;
    // The file name of the read shown, and whether postings were typed on its rows since.
    QString luettuTiedosto_;
    bool tiliöintejäSyötetty_ = false;
    bool tiedostonimiPalautetaan_ = false;
};

TITO& TitoIkkuna();

}  // namespace zelvo
