#pragma once
// Window positions: each window keeps its place in a fixed slot of the file "WPARAMET.P00" in the
// program folder (records of 128 bytes, 16 slots of 8 bytes: top, left, width, height as signed
// 16-bit little-endian twips). A window restores its place when it loads and saves it when it
// closes; a slot never written, or one off the visible screen, is ignored. The place is the
// window's client area, without the frame, both ways; a restored window is kept on its screen.

#include <QString>
#include <cstdint>

namespace zelvo {

namespace ui {
class Form;
}

inline const QString IkkunapaikatTiedostonimi = QStringLiteral("WPARAMET.P00");

inline constexpr int16_t IkkunanPaikkaPalauta = 1;
inline constexpr int16_t IkkunanPaikkaTalleta = 2;

// Opens the position file once, in the current folder (the program folder); a new or empty one
// gets 20 records of zero bytes. The file stays open, held by this module alone, so that closing
// every numbered file can never leave a window writing its place into another file.
void IkkunapaikatAvaa();
// Closes the position file; the next use opens it again.
void IkkunapaikatSulje();
// Action 1 restores the form's place from the slot, action 2 saves it; slot 0 keeps none.
void IkkunanPaikka(ui::Form& form, int16_t toiminto, int16_t paikka);

}  // namespace zelvo
