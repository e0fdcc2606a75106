#pragma once
// A form's layout as the load hook recorded it: the form's size and font, and the place of each
// control by its position in the form's control collection. The slot after the last control holds
// the form's own place. Positions are 32-bit twips (wide and second screens exceed 16 bits).

#include <cstdint>
#include <vector>

namespace zelvo {

namespace ui {
class Control;
class Form;
}

struct Kontrollitaulukko {
    int32_t AlkuLeveys = 0;  // 0: no layout recorded
    int32_t AlkuKorkeus = 0;
    float AlkuFonttikoko = 0;
    std::vector<int32_t> TopTaulu;
    std::vector<int32_t> LeftTaulu;
    std::vector<int32_t> HeightTaulu;
    std::vector<int32_t> WidthTaulu;
    // A fixed number of slots, as a form declares it; 0 lets the table grow with the form.
    int kapasiteetti = 0;

    // Whether slot i exists (growing the table to it when it may grow).
    bool varaa(int i);
    bool tallennettu(int i) const;
};

// The table of a form's window, kept while the window lives; the shared hooks use it.
Kontrollitaulukko& FormTaulukko(ui::Form& form);

// Moves a control down by `alas` and makes it `korkeammaksi` taller (twips, negative the other
// way), both where it stands and in the recorded layout, so the next layout pass keeps the change.
void KontrolliSiirräJaKirjaa(ui::Form& form, ui::Control& kontrolli, int32_t alas, int32_t korkeammaksi);

}  // namespace zelvo
