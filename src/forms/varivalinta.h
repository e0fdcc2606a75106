#pragma once
// The colour choice: a row of the 16 palette colours; a click picks one, Peruuta picks none.

#include "platform/ui/Form.h"

#include <QString>

#include <cstdint>

namespace zelvo {

inline const QString VärivalintaFormNimi = QStringLiteral("VärivalintaForm");
inline constexpr int16_t VärivalintaIkkunapaikka = 12;
inline constexpr int VärivalintaVärejä = 16;

// The chosen colour (red + 256 × green + 65536 × blue), -1 when none was chosen.
inline int32_t ValittuVäri = -1;

class VärivalintaForm : public ui::Form {
public:
    VärivalintaForm();

    void onLoad() override;
    void onActivate() override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onClick(ui::Control& kontrolli) override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;

protected:
    void build() override;
};

// Registers the colour choice under its name.
void VärivalintaFormAsenna();

}  // namespace zelvo
