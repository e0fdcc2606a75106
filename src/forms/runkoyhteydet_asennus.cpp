#include "forms/runkoyhteydet.h"

#include "core/pvmkentat.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kenttatarkistus.h"
#include "forms/nappaimet.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

void RunkoAlakoukutAsenna()
{
    KenttäTarkistaKoukku = [](const QString& teksti) {
        KenttäTeksti = teksti;
        KenttäTarkista();
    };
    ParametritKenttäKoukku = [](const QString& kenttä) {
        return TietokantaOnAuki() ? KenttäLueVirhein(ParametritNro, kenttä, 1) : QVariant();
    };
    FormSuljeKoukku = [](ui::Form& lomake) { FormSulje(lomake); };
    CapsLockLue = [] { return uint8_t(ui::uiServices().capsLock() ? 1 : 0); };
    CapsLockAseta = [](uint8_t tavu) { ui::uiServices().setCapsLock((tavu & 1) != 0); };
}

}  // namespace zelvo
