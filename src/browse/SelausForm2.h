#pragma once
// The generic browse window: the rows of a table or a query of the company database (or of
// another database file) in a grid, sorted and filtered by the user, with named variants of the
// browse kept in the company's settings, and the chosen row's values handed back into the linked
// fields of the window that opened it. One window per identifying name; several can be open.

#include "forms/selausnappaimet.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormSurface.h"
#include "platform/ui/LateBound.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace zelvo {

namespace jet {
class Database;
class Recordset;
}  // namespace jet
namespace grid {
struct CellStyle;
}

class SelausRuudukko;

inline const QString SelausForm2Nimi = QStringLiteral("SelausForm2");

class SelausForm2 : public ui::Form, public SelausruudunAktivointi, public ui::PopupToiminnot, public ui::FormSurfaceEvents {
public:
    SelausForm2();
    ~SelausForm2() override;

    // Public methods called by name from other windows.
    void AktivoiUusillaMäärityksillä(QString& määritys) override;
    void SqlKäsittele(int16_t tila);
    void TeePerusmääritykset(int16_t tila);
    void AsetaSarakkeidenFormaatti();
    void PalautaSarake(int16_t& ensimmäinen, int16_t& viimeinen);
    void SelausPäivitäTaulunArvo(int16_t tila);
    void PopupToimintoSuorita() override;
    void SelausmääritysLuoUusi();
    void SelausmääritysMuutaNimi();
    void SelausmääritysOletukseksi();
    void SelausmääritysPäivitä();
    void SelausmääritysPoista();

    SelausRuudukko* ruudukko() const;
    jet::Recordset* tulos() const { return tulos_.get(); }
    const QString& Kyselyteksti() const { return kyselyteksti_; }
    // The engine's type code of a field of the rows shown (the filter dialog asks it).
    std::optional<int16_t> kentänTyyppiNimellä(const QString& nimi) const;

    // The window's state.
    QString Avausparametrit;
    QString Kentät;
    QString Lajittelu;
    QString Filtteri;
    QString Taulut;
    QString Relaatio;
    QString Paluukentät;
    QString Yksilöintinimi;
    QString LukittavatSarakkeet;  // "," + names + ",", or empty
    QString DatabaseName;
    int16_t FetchToimintonro = 0;
    int16_t HiirenSarake = 0;
    int16_t ViimeisinRivi = 0;
    QString ViimeisinPalautusarvo;
    QString ViimeisinHakuteksti;
    int16_t ListojenTäyttöKäynnissä = 0;
    QString PoistetutSarakkeet;
    QString ValitutSarakkeet;
    int16_t EiMuotoiluja = 0;

protected:
    void build() override;

public:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;
    void onDblClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;
    void onMouseMove(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;
    int16_t onFormMouseDown(int16_t button, int16_t shift, double x, double y) override;
    void onFormMouseMove(int16_t button, int16_t shift, double x, double y) override;
    void onKeyUp(ui::Control* control, int16_t keyCode, int16_t shift) override;

private:
    void lataa();
    void asetuksetLue(const QString& parametrit);
    bool kyselyAja(const QString& kysely, int16_t& askel);
    void kyselyVirhe(int16_t askel);
    void suodatinPois();
    void linkitettyArvoEtsi();
    void lajitteluValittu();
    void filtteriValittu();
    void määritysValittu();
    void okValittu();
    void ruudukonRiviVaihtui();
    void komentolistaRakenna();
    QString ikkunanKomennot();
    void sarakkeenKomento(const QString& komento);
    void sarakkeenMukaanLajittele();
    void sarakkeenMukaanSuodata();
    void määrityslistaTäytä();
    void ruudukkoValikko(int16_t painike, int16_t vaihto, double x, double y);
    // The data field of a column of the rows shown; empty when there is none.
    QString sarakkeenKenttä(int sarake) const;
    int kentänTyyppi(int sarake) const;
    // The grid's cell-style event: heading rows of the chart of accounts by FetchToimintonro.
    void soluTyyliHae(int rivi, int sarake, grid::CellStyle& tyyli) const;
    bool nimiKelpaa(const QString& nimi);

    jet::Database* kanta_ = nullptr;
    std::unique_ptr<jet::Database> omaKanta_;
    std::unique_ptr<jet::Recordset> tulos_;
    QString kyselyteksti_;
};

// Opens the browse window of the definition text (SelausParametrit), reusing a closed instance.
void SelausForm2Avaa(const QString& määritys);

}  // namespace zelvo
