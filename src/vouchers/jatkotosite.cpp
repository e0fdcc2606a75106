#include "vouchers/jatkotosite.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "vouchers/tositetila.h"

namespace zelvo {

bool JatkotositeAloita(Tositetila& tila)
{
    if (TauluHae(TositeNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), tila.EdellisenTositteenYksilöinti) != 0) {
        tila.EdellisenTositteenYksilöinti = 0;
        EdellinenTositenumero = 0;
        return false;
    }
    // A voucher saved before this run has no start time of its own: the continuation starts now.
    if (EdellinenTositenumero == 0)
        tila.TositeAloitettu = tila.EdellinenTositeAloitettu = QDateTime::currentDateTime();
    tila.EdellinenTositelaji = KenttäLue(TositeNro, QStringLiteral("Tositelaji")).toString();
    EdellinenTositenumero = LukuTekstistä(KenttäLue(TositeNro, QStringLiteral("Tositenumero")).toString());
    tila.EdellinenTositePvm = PvmSyöttömuotoon(KenttäLue(TositeNro, QStringLiteral("Pvm")));
    tila.EdellinenTositeselitys = KenttäLue(TositeNro, QStringLiteral("Tositeselitys")).toString();
    tila.EdellinenTositeselitysRtf = KenttäLue(TositeNro, QStringLiteral("Tositeselitys_rtf")).toString();
    tila.Jatkotosite = true;
    tila.tositelaji = tila.EdellinenTositelaji;
    tila.tositenumero = LukuTekstinä(EdellinenTositenumero).trimmed();
    tila.pvm = tila.EdellinenTositePvm;
    tila.tositeselitys = tila.EdellinenTositeselitys;
    tila.tositeselitysRtf = tila.EdellinenTositeselitysRtf;
    return true;
}

}  // namespace zelvo
