/*
 * Connects the browse windows to the rest of the program by filling hooks that other modules call.
 * Two of the hooks receive a plain form and act only when it turns out to be a SelausForm2.
 */
#include "browse/selausasennus.h"

#include "browse/PuuForm.h"
#include "browse/SelausForm2.h"
#include "browse/SqlKysely.h"
#include "browse/TietokantakentanValinta.h"
#include "database/selaus.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "forms/selausnappaimet.h"
#include "forms/suodatin.h"

namespace zelvo {

void SelausAsenna()
{
    // Without arguments the window opens with the shared SelausParametrit; otherwise the first
    // argument replaces it and the rest are ignored.
    IkkunanAvaajaRekisteröi(SelausruudunAvaaja, [](const QStringList& argumentit) {
        SelausForm2Avaa(argumentit.isEmpty() ? SelausParametrit : argumentit.front());
    });
    SelausKyselyUudelleenKoukku = [](ui::Form& ikkuna) {
        if (auto* selaus = dynamic_cast<SelausForm2*>(&ikkuna))
            selaus->SqlKäsittele(0);
    };
    FormSuljeKoukku = [](ui::Form& ikkuna) { FormSulje(ikkuna); };
    FiltteriKenttätyyppi = [](ui::Form& ikkuna, const QString& kenttä) -> std::optional<int16_t> {
        if (auto* selaus = dynamic_cast<SelausForm2*>(&ikkuna))
            return selaus->kentänTyyppiNimellä(kenttä);
        // Another kind of window has no column types to give, which the caller sees as nullopt.
        return std::nullopt;
    };
    PuuFormAsenna();
    SqlKyselyAsenna();
    TietokantakentänValintaAsenna();
}

}  // namespace zelvo
