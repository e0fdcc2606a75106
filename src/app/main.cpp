// ZelvoKp: the bookkeeping program's entry.

#include "app/palvelut.h"
#include "platform/ui/PlatformChoice.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    zelvo::ui::preferX11WhenOffered();
    QApplication app(argc, argv);
    zelvo::PalvelutAsenna();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zelvo-kirjanpito-ohjelma"));
    window.resize(900, 600);
    window.show();
    return app.exec();
}
