/*
 * Chooses by field index how a key press is filtered: through the shared type, length and
 * upper-case variables, or, for indices 0 and 2, through that number field's own setter.
 */
#include "vouchers/vientikenttanappaily.h"

#include "session/tilihaut.h"
#include "core/valitysmuuttujat.h"

#include <QString>

namespace zelvo {

void VientikentänNäppäilyAseta(int indeksi)
{
    // A case writes only the variables it names and the rest keep their values: index 1 leaves the
    // length alone, an unknown index everything.
    switch (indeksi) {
    case 0:
        TositenroNäppäilyAseta(QStringLiteral("Tositenro,Keypress"));
        break;
    case 1:
        KenttäTyyppi = 3;
        break;
    case 2:
        TilinroNäppäilyAseta(QStringLiteral("KeyPress"));
        break;
    case 3:
    case 14:
        KenttäTyyppi = 1;
        KenttäPituus = 14;
        break;
    case 4:
    case 6:
        KenttäPituus = 100;
        break;
    case 5:
    case 7:
    case 9:
    case 11:
    case 12:
        KenttäPituus = 4;
        KenttäIsotKirjaimet = 1;
        break;
    case 8:
    case 10:
        KenttäPituus = 6;
        KenttäIsotKirjaimet = 1;
        break;
    case 13:
        KenttäTyyppi = 1;
        KenttäPituus = 15;
        break;
    default:
        break;
    }
}

}  // namespace zelvo
