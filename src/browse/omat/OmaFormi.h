#pragma once
// The user-defined edit form: the records of one table in a window built from a description file.
// A numeric key field with the navigation buttons at the top, one labelled text box per described
// field, memo boxes, text labels, command buttons that run script modules, and Poista, Talleta and
// Sulje. Several can be open at once, one per description file, each with the file name as its Tag.

#include "browse/omat/ohjelmaikkunat.h"
#include "forms/selausnappaimet.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace zelvo {

inline constexpr int OmaFormiKenttiäMax = 101;
inline constexpr int OmaFormiMuistioitaMax = 11;
inline constexpr int OmaFormiTekstejäMax = 51;

class OmaFormi : public ui::Form, public ui::PopupToiminnot, public SelausruudunAktivointi, public SkriptinLomake {
public:
    OmaFormi();

    // Builds the window from the description that section Omaformi, key Kuvaustiedosto names,
    // shows it and the first record (or the record linked from another window).
    void FormAloitus(const QString& parametrit);
    void AktivoiUusillaMäärityksillä(QString& parametrit) override;

    // Fetches the record whose key the key field holds, or prepares a new one.
    void HaeTietue();
    void TiedotRuutuun();
    // Stores the screen into the table, with the save modules, in one transaction.
    void TiedotRuudustaTauluun();
    // Runs the change modules of the data fields after a record was shown.
    void KäsitteleKentänMuutosmääritykset();
    void KäsiteltäväKenttäNimi(int indeksi);
    void PopupToimintoSuorita() override;

    void Talleta_Click();
    void Poista_Click();
    // Moves first (0), previous (1), next (2) or last (3).
    void SelButton_Click(int suunta);
    void UusiSuurin_Click();
    void Sulje_Click();

    QString kuvauksenOtsikko() const override { return kuvauksenOtsikko_; }
    jet::Recordset* skriptinData(const QString&) override { return nullptr; }

    const QString& taulu() const { return taulu_; }
    // The non-memo fields in screen order, "/"-separated, key field first.
    const QString& kentät() const { return kentät_; }
    const QString& muistiot() const { return muistiot_; }
    bool uusiTietue() const { return uusi_ != 0; }
    int kenttiä() const { return int(kenttäKuvaukset_.size()); }
    // The name of the field being handled, for the search.
    QString KäsiteltäväKenttä;

protected:
    void build() override;
    void onActivate() override;
    void onResize() override;
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onUnload(int16_t& cancel) override;
    void onGotFocus(ui::Control& kontrolli) override;
    // The field guide and the framework's own handling of a field entered, then the refusal
    // notice again while it holds.
    void kenttäänTultu(ui::Control& kontrolli);
    void onLostFocus(ui::Control& kontrolli) override;
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    void onClick(ui::Control& kontrolli) override;
    void onDblClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;

private:
    // Building from the description.
    void avainriviKäsittele(const QString& avain, const QString& arvo);
    void kenttäLisää(const QString& kuvaus);
    void muistioLisää(const QString& kuvaus, const QString& nimi, int sarkain);
    void tietokenttäLisää(const QString& kuvaus, const QString& nimi, int sarkain);
    void tekstiLisää(const QString& kuvaus);
    void nappiLisää(const QString& kuvaus);

    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;
    ui::Control& TietoKenttä(int indeksi) const;
    QString kenttäNimi(int indeksi) const;
    QString siirtoparametrit() const;
    // Runs "Suorita " and the module named by the option of a description value, when not empty.
    void moduliSuorita(const QString& kuvaus, const QString& optio, const QString& parametrit = QString());
    void ohjelmaSuorita(const QString& ohjelma);
    // The fetch "as on leaving the key field", with the screen marked as being filled.
    void haeAvaimesta();
    // The focus on data field 1, or on the key field when the form has no other field.
    void fokusEnsimmäiseenKenttään();
    bool muutoksetHylätään(const QString& kysymys);
    void selausAvaa();
    void kenttäkuvausAseta(int indeksi);
    // The look-up of a field with Selaustoiminto: true when its search took the key.
    bool hakukenttäNäppäin(int indeksi, int16_t& näppäin, int16_t vaihto);

    QString parametrit_;
    QString kuvauksenOtsikko_;
    QString kuvaustiedosto_;
    QString taulu_;
    int16_t taulupaikka_ = -1;
    QString avainkenttä_;
    QString kentät_;
    // The field list that a save writes: a field that is only shown stands there as FILLER.
    QString talletettavat_;
    QString muistiot_;
    QStringList kenttäKuvaukset_;
    QStringList muistioKuvaukset_;
    int tekstejä_ = 0;
    int nappeja_ = 0;
    int16_t uusi_ = 0;
    int nykyinenKenttä_ = -1;
    int hakukenttä_ = -1;
    int16_t täyttö_ = 0;
    bool asetteluTallennettu_ = false;
    // A handed-over key was refused while the screen held unsaved changes: the notice stays on
    // the line, over the field guide of each field entered, until the changes are saved or dropped.
    bool avainTorjuttu_ = false;
    QString etsittävä_;
    // Layout while building: the next row's top, the top of the last field that started a row.
    int32_t seuraavaRivi_ = 0;
    int32_t riviYlä_ = 0;
    int sarkain_ = 0;
};

}  // namespace zelvo
