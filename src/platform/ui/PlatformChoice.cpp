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

QString missingDesktopNotice(const QString& program)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QString();
    return program + QStringLiteral(" tarvitsee työpöytäistunnon (X11 tai Wayland), mutta näyttöä ei löytynyt "
                                    "(DISPLAY ja WAYLAND_DISPLAY puuttuvat).\n"
                                    "Käynnistä ohjelma työpöydän pääteikkunasta. Ilman näyttöä sitä voi kokeilla "
                                    "näin (ikkunat eivät silloin näy):\n"
                                    "  QT_QPA_PLATFORM=offscreen ./")
        + program + QStringLiteral("\n\n") + program
        + QStringLiteral(" needs a desktop session (X11 or Wayland), but no display was found "
                         "(DISPLAY and WAYLAND_DISPLAY are not set).\n"
                         "Start it from a terminal window of your desktop. Without a display it can be tried "
                         "like this (its windows are then not shown):\n"
                         "  QT_QPA_PLATFORM=offscreen ./")
        + program + u'\n';
}

}  // namespace zelvo::ui
