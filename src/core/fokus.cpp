#include "core/fokus.h"

#include "core/valitysmuuttujat.h"
#include "platform/ui/Control.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"

#include <cmath>

namespace zelvo {

namespace {
constexpr float Ikkuna = 2;  // seconds in which eleven moves are allowed
}

void FokusAseta(ui::Control* kontrolli)
{
    if (SelausKäynnissä != 0)
        return;
    RunkoTila::FokusIndeksi = int16_t(RunkoTila::FokusIndeksi + 1);
    if (RunkoTila::FokusIndeksi > 10)
        RunkoTila::FokusIndeksi = 0;
    float& aika = RunkoTila::FokusAjat[size_t(RunkoTila::FokusIndeksi)];
    const float nyt = float(ui::uiServices().secondsOfDay());
    if (std::fabs(nyt - aika) < Ikkuna)
        return;
    aika = nyt;
    if (ViestiToistoEsto != 0) {
        ViestiToistoEsto = 0;
        return;
    }
    if (kontrolli)
        kontrolli->SetFocus();
}

}  // namespace zelvo
