#pragma once
// A label layout (*.TR) in a list print run: the layout read, the label sheet chosen and read, the
// printer of the run remembered, and the list state made from the layout's table and fields or from
// the list definition it names. The selection dialog then shows the label choices, and the labels
// are printed in place of a list.

#include <QString>

namespace zelvo {

struct ListaAjo;

namespace ui {
class Form;
}

inline constexpr int16_t TulostuslajiTarrat = 8;

// A name ending ".TR" in any case.
bool TarratiedostoOnko(const QString& tiedosto);

enum class TarramääritysLuettu { Valmis, Keskeytetty, Puuttuu };
// Prepares the run's current file as labels. Puuttuu when the layout could not be read (the reader
// told why); Keskeytetty when the definition it names ended early.
TarramääritysLuettu TarramääritysValmistele(ListaAjo& ajo);

// The dialog for labels: the sheet, the layout and the sheet's printer shown, the title, print
// kind and paper orientation hidden; and the copies and empty labels read back.
void TarravalinnatNäytä(const ListaAjo& ajo, ui::Form& rajausikkuna);
void TarravalinnatLue(ListaAjo& ajo, ui::Form& rajausikkuna);

}  // namespace zelvo
