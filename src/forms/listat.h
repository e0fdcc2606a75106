#pragma once
// Filling list and combo boxes from a separated text, and selecting a row by its number.

#include <QString>
#include <cstdint>

namespace zelvo {

namespace ui {
class Control;
}

// Rows from the text split at the separator ("," by default); index -1 selects the last row.
void ComboTäytä(ui::Control& kontrolli, const QString& teksti, int32_t& indeksi,
                const QString& erotin = QStringLiteral(","));
// Selects the first row whose text reads as the number; row 0 when none does.
void ListaValitseLuku(ui::Control& kontrolli, double luku);
// As ListaValitseLuku with the value read as a number: 0 when a row matched, -1 when none did.
int16_t ListaValitseTeksti(ui::Control& kontrolli, const QString& arvo);

}  // namespace zelvo
