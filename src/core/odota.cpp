#include "core/odota.h"

#include "platform/ui/UiServices.h"

#include <QThread>

namespace zelvo {

void Odota()
{
    ui::uiServices().setMousePointer(ui::MousePointer::Hourglass);
    KursoriTila = static_cast<int16_t>(ui::MousePointer::Hourglass);
}

void OdotaPois()
{
    if (RuutuAvautumassa != 0)
        return;
    ui::uiServices().setMousePointer(ui::MousePointer::Normal);
    KursoriTila = static_cast<int16_t>(ui::MousePointer::Normal);
}

void Pysahdy(float sekunnit)
{
    // Measured on the monotonic clock, so a wait across midnight still ends on time.
    ui::UiServices& ui = ui::uiServices();
    const double alku = ui.monotonicSeconds();
    while (ui.monotonicSeconds() - alku < sekunnit) {
        ui.processEvents();
        // A short sleep between passes keeps the wait from holding a processor core busy.
        if (ui.monotonicSeconds() - alku < sekunnit)
            QThread::msleep(1);
    }
}

}  // namespace zelvo
