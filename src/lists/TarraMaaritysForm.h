#pragma once
// The label sheet editor "Tarra-arkin määritys": the sheet's eight measures in boxes with spin
// bars, its orientation and its printer; a drawing of the labels at the printer's page size that
// tells at once what does not fit; saving into a *.TRA file of the program folder.

#include "platform/ui/Form.h"

#include <QString>

#include <cstdint>

namespace zelvo {

struct TarraArkinMitat;

inline const QString TarraMaaritysFormNimi = QStringLiteral("TarraMaaritysForm");

class TarraMaaritysForm : public ui::Form {
public:
    TarraMaaritysForm();

    // Asks for the sheet file (TARARKKI.TRA on cancel or when none exists), loads it and shows the
    // window modeless.
    void TarraMääritysFormAloitus();
    // Loads a sheet into the boxes and redraws; the save button is then disabled.
    void TarramääritysLueJaKäsittele(const QString& tiedosto);
    // Writes the boxes into a sheet file; false when it could not be written (the save routine
    // has told the user).
    bool TarramääritysTalleta(const QString& tiedosto);
    // Shapes the drawing like the chosen printer's page and shows the printer's page data.
    void KäsitteleKirjoitin();
    // Enables the save button unless the program itself is rewriting a box.
    void TalletaEnabled();

    void onLoad() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onGotFocus(ui::Control& kontrolli) override;
    void onLostFocus(ui::Control& kontrolli) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onChange(ui::Control& kontrolli) override;
    void onClick(ui::Control& kontrolli) override;
    void onDblClick(ui::Control& kontrolli) override;

protected:
    void build() override;

private:
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const { return *control(nimi, indeksi); }
    TarraArkinMitat mitat() const;
    // Rewrites a value box in its display form.
    void arvoNäytä(int indeksi, double arvo);
    void piirräJaTarkista();
    void kirjoitinValitse();
    void talleta();

    bool ladataan_ = false;
    bool kirjoitetaan_ = false;
    int32_t kuvanLeveys_ = 0;
    int32_t kuvanKorkeus_ = 0;
};

// The editor's window of the program.
TarraMaaritysForm& TarraMaaritysFormi();

}  // namespace zelvo
