#pragma once
// The structure editor "Tietokannan muokkaus": one column per table with its field names, the
// chosen field's type, name, length and properties, and the fields a user adds, which go into the
// database in one change after which the program ends. Its right-click commands set a field's
// format, mark a user field, print a table's fields and reorder a table.

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>

#include <array>
#include <cstdint>

namespace zelvo {

inline const QString TietokannanMuokkausNimi = QStringLiteral("TietokannanMuokkaus");

class TietokannanMuokkaus : public ui::Form, public ui::PopupToiminnot {
public:
    TietokannanMuokkaus();

    // Opens the editor for the request's "Tietokanta"/"Taulut" and returns when it has closed.
    void TietokannanMuokkausAloita(QString& pyyntö);
    void TaulunKentätSelausruutuihin();
    void LopetaKentänLisäys();
    void TeeTietokantaanMuutokset();
    void MuutaProperties(const QString& ominaisuus, const QString& kysymys, const QString& kiinteäArvo, int16_t tyyppi);
    void PopupToimintoSuorita() override;

    void onActivate() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onClick(ui::Control& kontrolli) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onGotFocus(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;

    // The state the popup commands use.
    int16_t KäsiteltäväSarake = 0;
    QString PopupTaulu;
    QString PopupKenttä;

protected:
    void build() override;

private:
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const { return *control(nimi, indeksi); }
    void KenttäValittu(int sarake);
    void UusiKenttä_Click();
    void TyyppiValittu();
    void LisääKenttä_Click();
    void LisättyValittu();
    void JärjestäUudestaan();
    QString SarakkeenTaulu(int sarake) const;

    QString Taulunimet;
    std::array<int16_t, 101> SarakkeenTaulunro{};
    int sarakkeita_ = 0;
};

}  // namespace zelvo
