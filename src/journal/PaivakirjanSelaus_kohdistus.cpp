// A payment shown in the edit panel allocated to an open invoice: the allocation window chooses
// the invoice entry, which the panel keeps until the entry is saved, and the invoice is described
// beside the balance-ledger fields.

#include "journal/PaivakirjanSelaus.h"

#include "core/luvut.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "journal/reskontrakuvaus.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/SaldoreskontraForm.h"

namespace zelvo {

void PäiväkirjanSelaus::Saldoreskontrakohdistus(int16_t Toimintatapa)
{
    const int laji = kontrolli(u"SaldoreskontratyyppiCombo").ListIndex();
    if (laji != 3 && laji != 4) {
        if (Toimintatapa == 0)
            ViestiStop(QStringLiteral("Vain saldoreskontrasuoritukset voidaan kohdistaa"));
        return;
    }
    qint64 valittu = KohdistettavaVienti;
    if (Toimintatapa == 0) {
        QString tilinro = Syöttökenttä(2).Text();
        QString asnro = Syöttökenttä(12).Text();
        int16_t laskulaji = int16_t(laji - 2);
        double mk = LukuTekstistä(Syöttökenttä(3).Text());
        double euro = LukuTekstistä(Syöttökenttä(14).Text());
        valittu = ui::forms().instance<SaldoreskontraForm>().Saldoreskontrakohdistus(tilinro, asnro, laskulaji, mk, euro);
    }
    if (valittu <= 0)
        return;
    const bool euroina = KenttäLue(ParametritNro, QStringLiteral("Käsittelyvaluutta")).toDouble() != 0;
    const std::optional<Reskontrakuvaus> kuvaus = KohdistettuLaskuKuvaa(valittu, euroina);
    if (!kuvaus) {
        ViestiStop(QStringLiteral("Saldoreskontravientiä ei löydy"));
        return;
    }
    KohdistettavaVienti = valittu;
    Syöttökenttä(12).setText(kuvaus->asnro);
    kontrolli(u"SaldoreskontravastavientiLabel").setCaption(kuvaus->teksti);
}

}  // namespace zelvo
