// Päivitys: installs the program update left in the update folder of the current folder.

#include "database/avaus_palvelut.h"
#include "platform/ui/PlatformChoice.h"
#include "platform/ui/QtTexts.h"
#include "updater/asennus.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cstdio>

int main(int argc, char** argv)
{
    if (const QString ilmoitus = zelvo::ui::missingDesktopNotice(QStringLiteral("Päivitys")); !ilmoitus.isEmpty()) {
        std::fputs(ilmoitus.toUtf8().constData(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    zelvo::ui::installQtFinnishTexts();
    QWidget ikkuna;
    ikkuna.setWindowTitle(QStringLiteral("Kopioidaan päivityksen tiedostot (V 1.0b)"));
    ikkuna.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto* asettelu = new QVBoxLayout(&ikkuna);
    auto* tekstiruutu = new QPlainTextEdit;
    tekstiruutu->setReadOnly(true);
    auto* mittari = new QProgressBar;
    mittari->setRange(0, 100);
    mittari->setValue(0);
    asettelu->addWidget(tekstiruutu);
    asettelu->addWidget(mittari);
    ikkuna.resize(600, 420);
    ikkuna.show();

    zelvo::AsennusAsetukset asetukset;
    asetukset.hakemisto = QDir::currentPath();
    // The updater comes with the program it installs over: its own version is the installed one.
    asetukset.käytössäOlevaVersio = zelvo::Ohjelmaversio;
    const QStringList argumentit = QApplication::arguments();
    asetukset.käynnistettävä = argumentit.mid(1).join(u' ');
    asetukset.lokiNäytä = [tekstiruutu](const QString& loki) {
        tekstiruutu->setPlainText(loki);
        tekstiruutu->moveCursor(QTextCursor::End);
    };
    asetukset.edistyminen = [mittari](int prosentti) {
        mittari->setValue(prosentti);
        QCoreApplication::processEvents();
    };
    zelvo::PäivitysAsenna(asetukset);
    return 0;
}
