/*
 * Looks a variable up by name; a script variable, even an empty one, hides the definitions' value.
 */
#include "database/kaava_koukut.h"

#include "database/kenttamaaritykset.h"

namespace zelvo {

QString MuuttujaArvo(const QString& nimi)
{
    if (SkriptimuuttujaKoukku) {
        if (const auto arvo = SkriptimuuttujaKoukku(nimi))
            return *arvo;
    }
    return VakioTaiKaavaArvo(nimi);
}

}  // namespace zelvo
