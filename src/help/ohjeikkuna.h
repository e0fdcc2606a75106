#pragma once
// Help by number: the one entry point that windows call from the mouse and focus events of their
// controls. By the mouse button and the flag bits a request shows the help window (bit 1, right
// button), the notice line (bit 2), the floating yellow label (bit 4) or fetches a tip of the day
// (bit 8); a left click hides the label, Shift with the right button opens the help text editor.
// The shared right-click menu runs first.

#include <QString>

#include <cstdint>

namespace zelvo {

namespace ui {
class Form;
class Control;
}  // namespace ui

inline constexpr int16_t OhjeLippuIkkuna = 1;
inline constexpr int16_t OhjeLippuHuomautus = 2;
inline constexpr int16_t OhjeLippuKeltainen = 4;
inline constexpr int16_t OhjeLippuVinkki = 8;
inline constexpr int16_t OhjeLiputOletus = OhjeLippuIkkuna | OhjeLippuHuomautus | OhjeLippuKeltainen;

// Set while a request runs; a request that comes in meanwhile returns at once.
inline int16_t OhjeNäytäKäynnissä = 0;
// The first error of the run about a help file handle that is not valid has been reported.
inline int16_t Virhe52Ilmoitettu = 0;
// The mouse button of the last request with a help number.
inline int16_t OhjeNäytäTapa = 0;

// One help request for the window and its control (none for the window itself). Flags 0 stand for
// 7, which is written back. Help number 0 runs only the shared menu; -2 with flag 8 asks for the
// number of the last tip. Button 0 none (a mouse move, a focus), 1 left, 2 right; shift 1 Shift.
// A tip's text is left in KysymysTeksti and its number in the window's label VinkkiKäsNro.
void OhjeNäytä(ui::Form& form, ui::Control* kontrolli, int16_t& liput, int16_t ohjenumero, int16_t painike,
              int16_t vaihto);
inline void OhjeNäytä(ui::Form& form, ui::Control* kontrolli, const int16_t& liput, int16_t ohjenumero,
                     int16_t painike, int16_t vaihto)
{
    int16_t kopio = liput;
    OhjeNäytä(form, kontrolli, kopio, ohjenumero, painike, vaihto);
}

// The tips of the day for the main window: the number of the last tip (0 when there are none), and
// the text of a tip without blanks at either end (empty when there is none).
int16_t VinkkienLukumäärä();
QString VinkkiTeksti(int16_t numero);
// Opens the help text editor on tip n (from 1; a new tip past the last) and writes it after Ok.
void VinkkiMuokkaus(int16_t numero);

// A window whose fields have help texts of their own gives the help number of a control (0 when
// the control has none; the window's own number then serves).
class KentänOhjenumerot {
public:
    virtual ~KentänOhjenumerot() = default;
    virtual int16_t KentänOhjenumero(const ui::Control* kontrolli) const = 0;
    virtual int16_t IkkunanOhjenumero() const = 0;
};

// The help of a field (F1, the popup's "Kentän ohje"): its guide text, else the help text of its
// number or of its window's number; without any, the notice that there is none.
void KentänOhjeNäytä(ui::Form& form, ui::Control* kontrolli);

// Fills the help hooks: the popup's "Kentän ohje", the hiding of the floating label, and the help
// window's guide texts from the guide service.
void OhjeAsenna();

}  // namespace zelvo
