#include "tax/alvtilitys.h"

#include "session/tilihaut.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "reports/raporttikehys.h"

#include <algorithm>

namespace zelvo {

bool AlvTilitysrivit::lisääTaiYhdistä(const AlvTilitysrivi& rivi, const QString& osionTili, bool kustannuspaikoittain)
{
    for (AlvTilitysrivi& r : rivit_) {
        if (r.tilinro == rivi.tilinro && r.teksti == rivi.teksti && r.alvKoodi == rivi.alvKoodi
            && r.alvProsentti == rivi.alvProsentti && (!kustannuspaikoittain || r.kustannuspaikka == rivi.kustannuspaikka)) {
            r.summa += rivi.summa;
            return true;
        }
    }
    bool kelpaa = true;
    if (rivi.tilinro.isEmpty()) {
        ViestiHuutomerkki(QStringLiteral("Tilille ") + osionTili + QStringLiteral(" ei ole määritelty alv-vastatiliä"));
        kelpaa = false;
    } else if (TiliOnko(rivi.tilinro) != -1) {
        ViestiHuutomerkki(QStringLiteral("Tilille ") + osionTili + QStringLiteral(" määriteltyä alv-vastatiliä ") + rivi.tilinro
                          + QStringLiteral(" ei ole"));
        kelpaa = false;
    }
    lisää(rivi);
    return kelpaa;
}

void AlvTilitysrivit::lisää(const AlvTilitysrivi& rivi)
{
    if (rivit_.size() >= RivejäEnintään)
        Raporttiajo::virhe(VirheNroIndeksiYlittyi, QStringLiteral("Taulukko ylittyi"));
    rivit_.push_back(rivi);
}

void AlvVerokannat::lisää(double prosentti, Currency vero)
{
    auto kanta = std::find_if(kannat_.begin(), kannat_.end(), [prosentti](const AlvVerokanta& k) { return k.prosentti == prosentti; });
    if (kanta != kannat_.end())
        kanta->vero += vero;
    else
        kannat_.push_back({prosentti, vero});
}

Currency AlvVerokannat::ota(double prosentti)
{
    auto kanta = std::find_if(kannat_.begin(), kannat_.end(), [prosentti](const AlvVerokanta& k) { return k.prosentti == prosentti; });
    if (kanta == kannat_.end())
        return Currency();
    const Currency vero = kanta->vero;
    kannat_.erase(kanta);
    return vero;
}

}  // namespace zelvo
