#include "app/palvelut.h"

#include "core/huomautus.h"
#include "core/odotusruutu.h"
#include "database/kaava.h"
#include "forms/kontrollikoukut.h"
#include "forms/kysymysruutu.h"
#include "forms/naytonnappaimisto.h"
#include "forms/ruudukot_koukut.h"
#include "forms/suodatin.h"
#include "forms/tiedostonimidialogi.h"
#include "forms/varivalinta.h"

namespace zelvo {

void PalvelutAsenna()
{
    // Every form routes its events through the shared hooks.
    LomakeKehysAsenna();
    // The core reaches the notice line and the progress window.
    HuomautusKoukkuAsenna();
    OdotaRuutuKoukkuAsenna();
    // Option values are formulas.
    OptioKaavatKäyttöön();
    // Grids answer the popup menu, the XML export, F7 and their column formats.
    RuudukkoKoukutAsenna();
    // The shared dialogs under the names the core's routines find them by.
    KysymysruutuAsenna();
    TiedostonimiDialogiAsenna();
    FiltteriFormAsenna();
    VärivalintaFormAsenna();
    TekstinsyöttöAsenna();
}

}  // namespace zelvo
