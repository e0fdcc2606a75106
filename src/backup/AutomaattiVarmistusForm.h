#pragma once
// The automatic-backup settings window: which periods are archived at start-up, how many
// start-day archives stay and where they go ("Autovar.dat"); the list of backup sets and
// archives, from which one is restored (ending the program) or several are deleted; and the log.

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>

#include <cstdint>

namespace zelvo {

inline constexpr int16_t AutomaattiVarmistusIkkunapaikka = 162;

class AutomaattiVarmistusForm : public ui::Form, public ui::PopupToiminnot {
public:
    AutomaattiVarmistusForm();

    void AutomaattinenVarmuuskopiointiFormAloitus();
    void PopupToimintoSuorita() override;

    void onLoad() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t nappi, int16_t vaihto, double x, double y) override;

protected:
    void build() override;

private:
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const { return *control(nimi, indeksi); }
    void listaTäytä();
    void valintaMuuttui();
    void talleta();
    void palauta();
    // Deletes the list's entry; false when it stays (deselected).
    bool poista(int rivi);
    void poistaValitut();
    QString arkistonPolku(const QString& rivi) const;

    bool ValittujenPoistoKäynnissä = false;
};

// Opens the window through its default instance.
void AutomaattinenVarmuuskopiointiFormAloitus();

}  // namespace zelvo
