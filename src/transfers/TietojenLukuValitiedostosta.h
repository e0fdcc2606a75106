#pragma once
// The window "Tietojen luku ohjelmaan": the user names a plain data file or a description file
// (*.KUV), picks it from the files of the current folder, and reads it into the company database.

#include "platform/ui/Form.h"

namespace zelvo {

inline const QString TietojenLukuVälitiedostostaNimi = QStringLiteral("TietojenLukuVälitiedostosta");

class TietojenLukuVälitiedostosta : public ui::Form {
public:
    TietojenLukuVälitiedostosta();

    // Shows the window modeless.
    static void Aloitus();

    void onLoad() override;
    void onActivate() override;
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onClick(ui::Control& kontrolli) override;
    void onDblClick(ui::Control& kontrolli) override;

    // Reads the file named in the field, then closes the window; an empty name or a pattern only
    // puts the focus back on the field.
    void Ok_Click();
    // The file choice over the current folder (F6, a double click, the "S" label).
    void TiedostoValitse();

protected:
    void build() override;
};

}  // namespace zelvo
