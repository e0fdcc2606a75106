#pragma once
// The tax-form parameter window of a tax year: on seven tabs the settings that the year's forms
// take from the company's settings memo instead of the books (tax office and signatory, the
// answers and bank account of form 6B, the shareholder and flat lists, dividends and share
// capital, the form-73 table, the calculation rules of the income-tax and wealth computations and
// of form 62, and the form-8A tables). The load fills every control from one copy of the memo;
// defaults it puts in reach the memo only when the user saves.

#include "tax/parametrit_vuosi.h"
#include "tax/verolomakeparametrit.h"

#include "platform/grid/ArrayModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormSurface.h"
#include "platform/ui/LateBound.h"

#include <array>
#include <functional>

namespace zelvo {

namespace grid {
class DataGrid;
}
struct Luettelo;
struct Sääntöruudukko;
struct Oletussääntö;

class ParametritVerolomake : public ui::Form, public ui::PopupToiminnot, public ui::FormSurfaceEvents {
public:
    explicit ParametritVerolomake(const Parametrivuosi& vuosi);

    // The menu's start: loads the stored values, shows the window and applies the opening rules.
    // On a window already open it only brings the window to the front.
    void Aloitus();
    // Fills every control from the stored settings, stage by stage.
    void TiedotRuutuun();
    // A control changed: enables Ok unless the controls are being filled by the program.
    void KentänArvoMuutettu();
    // Stores every setting into the memo in one update and closes the window. False, with the
    // stored memo unchanged and the window open with its edits and Ok enabled, when a step failed.
    bool TiedotRuudustaTauluun();
    // The form of a calculation rule: -1 refused (after the warning), 0 accepted.
    int16_t TarkastaSummakenttä(const QString& teksti);
    // The check of a text box as the user leaves it (its LostFocus).
    void KenttäPoistuttu(int indeksi);
    // Runs the right-click default-rule command chosen (PopupKomento) after its question.
    void PopupToimintoSuorita() override;

    // The default calculation rules into the form-62, income-tax and wealth grids.
    void LaitaLomake62KenttiinOletuslaskentasäännöt();
    void LaitaTuloverolaskelmanKenttiinOletuslaskentasäännöt();
    void LaitaVarallisuuslaskelmanKenttiinOletuslaskentasäännöt();

    const Parametrivuosi& vuosi() const { return vuosi_; }
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;
    grid::DataGrid& ruudukko(const QString& nimi, int indeksi = ui::NoIndex) const;

    // Values kept while the window is open.
    int16_t EdellisenVuodenVersio = 0;  // the year before
    int16_t TämänVuodenVersio = 0;  // the window's year: 1 or more once saved
    int16_t SeuraavanVuodenVersio = 0;  // the year after
    int16_t AloitusKäynnissä = 0;
    grid::GridArray OsakkeenomistajatTaulukko;
    int16_t OsakkeenomistajienLukumäärä = 0;
    grid::GridArray HuoneistotTaulukko;
    int16_t HuoneistojenLukumäärä = 0;
    grid::GridArray Lomake62Taulukko;
    grid::GridArray TuloverolaskelmaTaulukko;
    grid::GridArray VarallisuuslaskelmaTaulukko;
    std::array<grid::GridArray, 3> Lomake8aTaulukot;
    // The memo as the load read it, with the defaults the load put in.
    Verolomakeparametrit parametrit;

protected:
    void build() override;
    void onLoad() override;
    void onActivate() override;
    void onClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onGotFocus(ui::Control& control) override;
    void onLostFocus(ui::Control& control) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;
    int16_t onFormMouseDown(int16_t button, int16_t shift, double x, double y) override;

private:
    void välilehtiRakenna(int välilehti, ui::Control& sivu);
    void kentätRakenna(int välilehti, int osa, ui::Control& sivu, int vasen, int ylä, int leveys, int sarakkeita, int korkeus);
    void lomake73Rakenna(ui::Control& sivu, int ylä);
    grid::DataGrid& luetteloRakenna(const Luettelo& luettelo, grid::GridArray& taulukko, ui::Control& sivu);
    grid::DataGrid& sääntöruudukkoRakenna(const Sääntöruudukko& r, grid::GridArray& taulukko, ui::Control& sivu);
    void lomake8aRakenna(ui::Control& sivu, int ylä);
    // A right click on the window's own surface offers the default rules of every grid.
    void tarkastuslistatTäytä();

    // The load's steps.
    QString arvo(const QString& osio, const QString& avain) const;
    QString osionNimi(Parametriosio osio) const;
    void vaihe(int16_t numero, const std::function<void()>& askel);
    void latausvirheNäytä();
    void kentätRuutuun(int16_t vaihe);
    void kenttäRuutuun(const Parametrikenttä& kenttä);
    void valintaRuutuun(int indeksi, const QString& arvo);
    void ibanTäydennä();
    void luetteloRuutuun(const Luettelo& luettelo, int lähtövuosi, grid::GridArray& taulukko, int16_t& lukumäärä);
    void lomake73Ruutuun();
    void sääntöruudukkoRuutuun(const Sääntöruudukko& r, grid::GridArray& taulukko);
    void lomake8aRuutuun();
    void edellisestäVuodestaSiirrä();

    // The save's steps.
    // Writes the cell being typed in any grid into its array, as a finished cell.
    void ruudukotPäivitä();
    void okKlikattu();
    void kentätTauluun(Verolomakeparametrit& kopio, int16_t vaihe) const;
    void lomake73Tauluun(Verolomakeparametrit& kopio) const;
    static void säännötTauluun(Verolomakeparametrit& kopio, const Sääntöruudukko& r, const grid::GridArray& taulukko);

    // A finished grid cell; a rule column lies in [ensimmäinen, viimeinen].
    void soluPäivitetty(grid::DataGrid& ruudukko, int rivi, int sarake, int ensimmäinen, int viimeinen);
    void otsikkoriviOhita(grid::DataGrid& g, const grid::GridArray& taulukko, int edellinen);

    void valintaKlikattu(int indeksi);
    bool oletussäännötLaita(const Sääntöruudukko& r, grid::GridArray& taulukko, std::span<const Oletussääntö> säännöt,
                            const std::function<void(const QString&, int)>& kohta);
    void oletussäännötIlmoita(const QString& viesti);

    const Parametrivuosi& vuosi_;
    int16_t latausvaihe_ = 0;
    bool poistumisTarkistuksessa_ = false;
    bool sääntöTarkistuksessa_ = false;
    bool enterKäsitelty_ = false;  // a grid's Enter moved the row or finished the cell: drop its key-press
};

// The 2011 window, found by its form name.
class ParametritVerolomake2011 : public ParametritVerolomake {
public:
    ParametritVerolomake2011();
};

inline const QString ParametritVerolomake2011Nimi = QStringLiteral("ParametritVerolomake2011");

// The 2010 window, found by its form name.
class ParametritVerolomake2010 : public ParametritVerolomake {
public:
    ParametritVerolomake2010();
};

inline const QString ParametritVerolomake2010Nimi = QStringLiteral("ParametritVerolomake2010");

// The 2009 window, found by its form name; no menu entry opens it.
class ParametritVerolomake2009 : public ParametritVerolomake {
public:
    ParametritVerolomake2009();
};

inline const QString ParametritVerolomake2009Nimi = QStringLiteral("ParametritVerolomake2009");

}  // namespace zelvo
