// ZelvoKp: the bookkeeping program's entry.

#include "app/aloitus.h"
#include "app/ohjelma.h"
#include "core/tiedostot.h"
#include "platform/ui/PlatformChoice.h"
#include "platform/ui/QtTexts.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (const QString ilmoitus = zelvo::ui::missingDesktopNotice(QStringLiteral("ZelvoKp")); !ilmoitus.isEmpty()) {
        std::fputs(ilmoitus.toUtf8().constData(), stderr);
        return 1;
    }
    zelvo::ui::preferX11WhenOffered();
    QApplication app(argc, argv);
    zelvo::ui::installQtFinnishTexts();
    QApplication::setFont(zelvo::SovelluksenFontti());
    // The program ends by its own quit, never because its last window closed.
    app.setQuitOnLastWindowClosed(false);
    QStringList argumentit = QApplication::arguments();
    argumentit.removeFirst();
    zelvo::Komentorivi = argumentit.join(u' ');
    zelvo::OhjelmaAsenna();
    zelvo::Main();
    return app.exec();
}
