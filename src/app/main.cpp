// ZelvoKp: the bookkeeping program's entry.

#include "app/aloitus.h"
#include "app/palvelut.h"
#include "bank/titoasennus.h"
#include "core/tiedostot.h"
#include "platform/ui/PlatformChoice.h"

#include <QApplication>

int main(int argc, char** argv)
{
    zelvo::ui::preferX11WhenOffered();
    QApplication app(argc, argv);
    QApplication::setFont(zelvo::SovelluksenFontti());
    // The program ends by its own quit, never because its last window closed.
    app.setQuitOnLastWindowClosed(false);
    QStringList argumentit = QApplication::arguments();
    argumentit.removeFirst();
    zelvo::Komentorivi = argumentit.join(u' ');
    zelvo::PalvelutAsenna();
    zelvo::TitoAsenna();
    zelvo::Main();
    return app.exec();
}
