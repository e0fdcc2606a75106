#include "platform/ui/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

namespace zelvo::ui {

void preferX11WhenOffered()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));
}

}  // namespace zelvo::ui
