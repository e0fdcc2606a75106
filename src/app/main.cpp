// ZelvoKp: the bookkeeping program's entry.

#include "core/huomautus.h"
#include "core/odotusruutu.h"
#include "forms/kontrollikoukut.h"
#include "platform/ui/PlatformChoice.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    zelvo::ui::preferX11WhenOffered();
    QApplication app(argc, argv);

    // Every form routes its events through the shared hooks; the core reaches the notice line and
    // the progress window through theirs.
    zelvo::LomakeKehysAsenna();
    zelvo::HuomautusKoukkuAsenna();
    zelvo::OdotaRuutuKoukkuAsenna();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zelvo-kirjanpito-ohjelma"));
    window.resize(900, 600);
    window.show();
    return app.exec();
}
