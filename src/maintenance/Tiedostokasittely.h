#pragma once
// The file tool "Tiedostokäsittely": two sets of drive, folder and file lists side by side, the
// chosen folder's files that match a pattern, the details of a chosen file, and on the file lists'
// right-click menu appending a text to files, converting an information file's line ends,
// comparing two files and, in the check-number mode switched on by the access code, a file's
// check number. It works on files only, never on the company database.

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>

#include <array>
#include <cstdint>

namespace zelvo {

inline const QString TiedostokäsittelyNimi = QStringLiteral("Tiedostokäsittely");

class Tiedostokäsittely : public ui::Form, public ui::PopupToiminnot {
public:
    Tiedostokäsittely();

    // Shows the window (modeless; an open one comes to the front) and lists both sets.
    void Aloitus();
    // Lists the matching files of the set's folder (0 or 1).
    void LueHakemistonTiedostot(int sarja);
    void PopupToimintoSuorita() override;
    void VertaileTiedostoja(const QString& tiedosto1, const QString& tiedosto2);

    // The set's folder, as its folder list shows it; changing it lists the set.
    QString kansio(int sarja) const { return kansio_[sarja]; }
    void kansioAseta(int sarja, const QString& kansio);

    // The window's state.
    QString NykyinenTiedosto;
    std::array<QString, 2> ValittuTiedosto;
    std::array<int32_t, 2> ValitunKoko{};
    bool TarkistelukuTila = false;
    QString NäppäillytMerkit;

    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onClick(ui::Control& kontrolli) override;
    void onDblClick(ui::Control& kontrolli) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;

protected:
    void build() override;

private:
    ui::Control& c(const QString& nimi, int indeksi) const { return *control(nimi, indeksi); }
    void kansiolistaTäytä(int sarja);
    void TiedostoValittu(int sarja);
    void AsemaVaihdettu(int sarja);
    QString PopupKomennot(int sarja) const;
    // The operations of the right-click menu.
    bool TekstiLisää(const QString& tiedosto);
    void LisääTiedostoon();
    void LisääKaikkiin();
    void MuutaEnterit();

    std::array<QString, 2> kansio_;
    bool ListausKäynnissä = false;
    bool AsemanVaihtoKäynnissä = false;
};

// The code that switches the check-number mode on: the setting shared with the update window's
// test mode.
QString TarkistetilanKoodi();

}  // namespace zelvo
