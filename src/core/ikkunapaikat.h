#pragma once
// Window positions: each window keeps its place in a fixed slot of the file "WPARAMET.P00" in the
// program folder (records of 128 bytes, 16 slots of 8 bytes: top, left, width, height as signed
// 16-bit little-endian twips). A window restores its place when it loads and saves it when it
// closes; a slot never written, or one off the visible screen, is ignored.

#include <QString>
#include <cstdint>

namespace zelvo {

namespace ui {
class Form;
}

inline const QString IkkunapaikatTiedostonimi = QStringLiteral("WPARAMET.P00");
// Number of the open position file, 0 while it is not open. Once opened it stays open.
inline int16_t IkkunapaikatTiedosto = 0;

inline constexpr int16_t IkkunanPaikkaPalauta = 1;
inline constexpr int16_t IkkunanPaikkaTalleta = 2;

// Opens the position file once; a new or empty one gets 20 records of zero bytes.
void IkkunapaikatAvaa();
// Action 1 restores the form's place from the slot, action 2 saves it; slot 0 keeps none.
void IkkunanPaikka(ui::Form& form, int16_t toiminto, int16_t paikka);

}  // namespace zelvo
