#pragma once
// The report selection window "Tulostusrajaus": asks what a bookkeeping report's list definition
// asks for (title, output device and printer, orientation, order, period and account rows, the
// report's choices), restores the default saved selection and keeps the named and previous
// selections of the report. Its state and rules live in KpTulRajausTila; the window shows that
// state and hands the user's actions to it.

#include "platform/ui/Form.h"
#include "platform/ui/FormSurface.h"
#include "platform/ui/LateBound.h"
#include "reports/kptulrajaustila.h"

#include <QString>

#include <cstdint>

namespace zelvo {

inline const QString KpTulRajausFormNimi = QStringLiteral("KpTulRajausForm");
inline constexpr int16_t KpTulRajausFormIkkunapaikka = 175;

// The state of the entry selection dialog opened from a period row: 1 waiting, 2 accepted,
// 3 cancelled; 0 when it never ran.
inline int16_t RajausvalintaruudunTila = 0;

class KpTulRajausForm : public ui::Form, public ui::PopupToiminnot, public ui::FormSurfaceEvents {
public:
    KpTulRajausForm();

    // Sets the window up from the request text, shows it (unless the request says not to) and
    // returns when it was accepted or cancelled; the text then holds the window's answers.
    void Aloitus(QString& ApuParametrit);
    // Shows the window again after its answers could not be used and waits as Aloitus does.
    void Jatka(QString& ApuParametrit);

    // The right-click command chosen (PopupKomento).
    void PopupToimintoSuorita() override;

    KpTulRajausTila tila;

    void onLoad() override;
    void onResize() override;
    void onActivate() override;
    void onDeactivate() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onUnload(int16_t& peruuta) override;
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;
    void onDblClick(ui::Control& kontrolli) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    int16_t onFormMouseDown(int16_t painike, int16_t vaihto, double x, double y) override;
    void onFormMouseMove(int16_t painike, int16_t vaihto, double x, double y) override;
    void onKeyUp(ui::Control* kontrolli, int16_t näppäin, int16_t vaihto) override;

protected:
    void build() override;

private:
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const { return *control(nimi, indeksi); }
    // Shows the state in the controls; their change events meanwhile are not the user's.
    void näytäTila();
    void vieritysAseta();
    void ok();
    void peruuta();
    void näkymä();
    void kirjoitinValitse();
    void odota(QString& ApuParametrit);
    // Registers the account selection's linked field.
    void tilinValintaKytke();
    // The entry selection dialog for period row i; one at a time.
    void rajausvalinta(int rivi);
    void tilirivinNäppäin(int16_t& näppäin, int16_t vaihto);

    bool aktivoitu_ = false;
    bool päivitetään_ = false;
    bool rajausvalintaAuki_ = false;
};

}  // namespace zelvo
