#pragma once
// The help window "Kentän ohje": a help text shown modally, rich text (a text beginning with "{")
// in a rich-text box, any other text laid out with its codes in a picture box. From it the user can
// go to another window or to the main window, and follow the links of a rich text (runs of green
// underlined characters) to the guide texts of those names.

#include "platform/ui/Form.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace zelvo {

inline const QString OhjePerusFormNimi = QStringLiteral("OhjePerusForm");
inline constexpr int16_t OhjePerusFormIkkunapaikka = 8;

// The guide texts as rich text: the guide text of a control, and the guide text of a reference
// name; empty when there is none. Installed by the guide service.
inline std::function<QString(ui::Form& form, ui::Control* kontrolli)> OpasteOhjeRtfKoukku;
inline std::function<QString(const QString& viitenimi)> OpasteOhjeNimelläRtfKoukku;

class OhjePerusForm : public ui::Form {
public:
    OhjePerusForm();

    // Puts the text into the window (rich text or laid out) and sets the extra help button for the
    // help context (hidden for 0).
    void tekstiNäytä(const QString& teksti, int32_t ohjekonteksti);
    // True while the window shows a rich text.
    bool näyttääRtf() const { return rtf_; }

    void onLoad() override;
    void onResize() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onClick(ui::Control& kontrolli) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    void onMouseMove(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;

protected:
    void build() override;

private:
    void tekstiAsettele();
    void linkkiSeuraa(ui::Control& rtfRuutu);

    QString teksti_;
    bool rtf_ = false;
    int32_t ohjekonteksti_ = 0;
};

// Shows the help window with the text for the control (or the window itself) and returns once the
// user has closed it; an empty text shows nothing. Afterwards the window the user chose to go to
// (AktivoitavaForm) gets the focus.
void OhjeKontrollille(ui::Form& form, ui::Control* kontrolli, const QString& teksti);

}  // namespace zelvo
