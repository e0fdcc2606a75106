#pragma once
// The on-screen keyboard: edits the text of any text control with the mouse alone. Ok types the
// result into that control through its key filter; Ok with Ctrl held writes it as it stands.

#include "platform/ui/Form.h"

#include <QString>

#include <cstdint>

namespace zelvo {

inline const QString TekstinsyöttöNimi = QStringLiteral("Tekstinsyöttö");
inline constexpr int16_t TekstinsyöttöIkkunapaikka = 150;
inline constexpr int TekstinsyöttöNäppäimiä = 63;

class TekstinsyöttöForm : public ui::Form {
public:
    TekstinsyöttöForm();

    // Edits the text of `kontrolli`; a masked field stays masked on the keyboard too.
    void SyötäTeksti(ui::Control& kontrolli);

    // The characters of the keys in key order (no "W").
    QString Merkit;

    void onLoad() override;
    void onActivate() override;
    void onDeactivate() override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onClick(ui::Control& kontrolli) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;

protected:
    void build() override;

private:
    void merkkiLisää(int näppäin);
    void merkkiPoista();
    void hyväksy();
    void suoraanKirjoita();

    ui::ControlRef kohde_;
};

// Registers the keyboard under its name and makes it the right-click menu's text input.
void TekstinsyöttöAsenna();

}  // namespace zelvo
