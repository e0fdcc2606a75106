#pragma once
// The help text editor "Ohjeiden muutos": the three help texts of a help number (the help window,
// the notice line and the floating label), or a tip of the day. Opened with Shift and the right
// mouse button; Ok accepts, Peruuta cancels (KysymysPeruttu -1). The editor is hidden, not
// unloaded, by its buttons, so its boxes keep their last texts.

#include "platform/ui/Form.h"

#include <QString>

#include <cstdint>

namespace zelvo {

inline const QString OhjeMuutosFormNimi = QStringLiteral("OhjeMuutosForm");
inline constexpr int16_t OhjeMuutosFormIkkunapaikka = 7;
// What the one-line boxes take: the notice-line text and the floating label's text.
inline constexpr int16_t OhjeriviEnintään = 200;
inline constexpr int16_t KeltainenOhjeEnintään = 50;

class OhjeMuutosForm : public ui::Form {
public:
    OhjeMuutosForm();

    // The help window text as it is stored: line breaks as CR LF, without blanks at either end.
    QString ikkunanTeksti() const;
    void ikkunanTekstiAseta(const QString& teksti);
    QString ohjerivinTeksti() const;
    QString keltainenTeksti() const;
    // Shows the boxes of the notice line and the floating label (false for a tip).
    void kaikkiKentätNäkyviin(bool näkyviin);

    void onLoad() override;
    void onResize() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onGotFocus(ui::Control& kontrolli) override;
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onChange(ui::Control& kontrolli) override;
    void onClick(ui::Control& kontrolli) override;
    void onMouseMove(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;

protected:
    void build() override;
};

OhjeMuutosForm& ohjeMuutosForm();

// Edits the help texts of the help number for the control: all three are written after Ok, changed
// or not; nothing after a cancel. 0, or the error number of a help file that could not be read.
int32_t OhjetekstitMuokkaa(ui::Control* kontrolli, int16_t ohjenumero);
// Edits tip number n (from 1); the tip box passed is hidden after a cancel. 0, or the error number
// of a help file that could not be read.
int32_t VinkkiMuokkaa(ui::Control* vinkkiruutu, int16_t numero);

}  // namespace zelvo
