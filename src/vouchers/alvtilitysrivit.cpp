#include "vouchers/alvtilitysrivit.h"

#include "session/alvtilitys.h"
#include "vouchers/lisarivit.h"
#include "vouchers/tositetila.h"

namespace zelvo {

QList<int16_t> TallennettavatAlvKoodit(const QList<Vientirivi>& rivit)
{
    QList<int16_t> koodit;
    QList<AlvRivi> tilitysrivit;
    for (const Vientirivi& r : rivit) {
        koodit << r.alvKoodi;
        tilitysrivit << AlvRivi{r.tilinro, r.alvKoodi};
    }
    if (!OnAlvTilitys(tilitysrivit))
        return koodit;
    for (qsizetype r = 0; r < koodit.size(); ++r) {
        if (AlvtilinKoodi(koodit[r]))
            koodit[r] = 0;
    }
    return koodit;
}

}  // namespace zelvo
