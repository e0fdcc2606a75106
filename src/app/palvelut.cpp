#include "app/palvelut.h"

#include "app/aloitus.h"
#include "session/sovellustoiminto.h"

#include "core/huomautus.h"
#include "core/odotusruutu.h"
#include "database/kaava.h"
#include "forms/kontrollikoukut.h"
#include "forms/kysymysruutu.h"
#include "forms/naytonnappaimisto.h"
#include "forms/runkoyhteydet.h"
#include "forms/ruudukot_koukut.h"
#include "forms/suodatin.h"
#include "forms/tiedostonimidialogi.h"
#include "forms/valintalista.h"
#include "forms/varivalinta.h"
#include "forms/yleisdialogi.h"
#include "help/ohjeikkuna.h"
#include "help/opasteform.h"
#include "printing/tulostusasennus.h"

namespace zelvo {

void PalvelutAsenna()
{
    // Every form routes its events through the shared hooks; the framework answers the layers
    // below it (the field check and parameter record of date fields, closing browse windows,
    // the Caps Lock state).
    LomakeKehysAsenna();
    RunkoAlakoukutAsenna();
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
    YleisdialogiAsenna();
    ValintalistaAsenna();
    // Help texts, guide texts and the rich-text windows.
    OhjeAsenna();
    OpasteAsenna();
    // The print preview, printer margins and the print hooks of forms and grids.
    TulostusAsenna();
    // The application's side: the request dispatcher, shortcuts, postal codes, start-up hooks.
    SovellusToimintoAsenna();
    AloitusPalvelutAsenna();
}

}  // namespace zelvo
