#pragma once
// The main window: the program's home screen with the tip of the day, the window list, the
// hidden menu in which every window's right-click menu is built, and the program's end when it is
// closed. Its loading is the second half of the start: the settings, the company database, the
// layout, the tips and the program password. The menu tree itself is laid by PäävalikotLuo.

#include "forms/popupvalikko.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QString>

#include <cstdint>
#include <functional>

class QKeyEvent;

namespace zelvo {

// The help number of the main window itself.
inline constexpr int16_t PääikkunanOhjenumero = 843;

// When the main window's loading began; the running-time row of the program's end starts here.
inline QDateTime OhjelmanAloitusaika;
// The filing file saved last in this run; the main window's right-click then offers to open it.
inline QString ViimeisinTyviTiedosto;

// The tips of the day: the number of tips, the text of tip n (from 1), and the help-text editor
// opened on tip n (a new one past the last). The start-up points them at the help texts.
inline std::function<int16_t()> VinkkienLukumääräKoukku;
inline std::function<QString(int16_t numero)> VinkkiTekstiKoukku;
inline std::function<void(int16_t numero)> VinkkiMuokkaaKoukku;
// Fills the own-list entries of the menus; installed by the browse windows.
inline std::function<void(ui::Form& pääikkuna)> OmatListatValikkoonKoukku;
// Runs the action of a clicked own icon (the OmaIkoni buttons of the extras file); installed by
// the user-defined forms.
inline std::function<void(ui::Form& pääikkuna, ui::Control& ikoni)> OmaIkoniKoukku;

class MuvikForm : public ui::Form, public ui::PopupToiminnot, public PopupIsäntä {
public:
    MuvikForm();
    ~MuvikForm() override;

    // True once the loading ran to its end (database open, password accepted).
    bool Aloitettu() const { return aloitettu_; }

    // The quit of the menu and of the window's closing: the window's place saved, every other
    // window and file closed, the running-time row written and the program ended. False when a
    // window refused to close; the program then keeps running.
    bool Lopeta();

    // The shared right-click menu at the pointer: 0 when it was shown, -1 on an error.
    int16_t TrevoPopupMenu();
    // The main window's own right-click command.
    void PopupToimintoSuorita() override;
    // The popup host: the hidden menu MnuFile filled from the framework's positions.
    bool näytä(const PopupValikko& valikko, int16_t& valittu, int16_t& valinta) override;

    // The help window with the main window's own help text (the menu's "Ohje" and F1).
    void OhjeNäytäIkkunassa();
    // Opens the first menu of the menu bar, for the keyboard (F10).
    void ValikkoAvaa();
    // A key typed to the window itself, while none of its controls holds the focus; true when it
    // was used.
    bool IkkunanNäppäin(const QKeyEvent& näppäin);

    // The window list of the "Ikkuna" menu, rebuilt from the open windows.
    void IkkunaValikkoTäytä();

    // Tips: their count, the tip on show, and the number Ctrl+1/2/3 step.
    int16_t VinkkienLkm = 0;
    int16_t VinkkiNäppäilynro = 0;
    int16_t VinkkiKäsNro() const { return vinkkiKäsNro_; }
    // Shows tip n in the tip box.
    void VinkkiNäytä(int16_t numero);
    // A random tip: 2 to VinkkienLkm (tip 1 is never drawn), tip 1 when there is only one.
    void SatunnainenVinkki();

protected:
    void build() override;
    void onLoad() override;
    void onActivate() override;
    void onResize() override;
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override;
    void onUnload(int16_t& cancel) override;
    void onKeyDown(ui::Control& kontrolli, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t button, int16_t shift, double x, double y) override;
    void onClick(ui::Control& kontrolli) override;
    void onMenuClick(ui::MenuItem& kohta) override;

private:
    void rakennaVinkkiruutu();
    void rakennaPopupValikko();
    void näppäimetAsenna();
    // F1 and F10, and Ctrl+O, on the window or any of its controls; true when taken. A character
    // that goes on to the key filter gets the window's field description.
    bool omaNäppäin(int16_t& keyCode, int16_t shift);
    bool omaMerkki(int16_t& keyAscii);
    // The steps of the loading after the database opened; false when the program was ended.
    bool lataaTietokannanJälkeen();
    void yritysNimeäKansiolla();
    void vinkitSammuta();
    void vinkkiMuokkaa();
    void vinkkiAskella(int16_t& keyCode);
    void ohjeidenMuokkaustilaVaihda();
    void ikkunaanSiirry(int indeksi);
    bool popupValinta(ui::MenuItem& kohta);

    bool aloitettu_ = false;
    int16_t vinkkiKäsNro_ = 0;
    QRandomGenerator satunnaisluvut_;
    // The choice made in the popup menu while it is shown.
    int16_t popupValittu_ = 0;
    int16_t popupValinta_ = 0;
};

}  // namespace zelvo
