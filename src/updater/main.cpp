// Päivitys: installs the program update left in the update folder of the current folder.

#include "platform/ui/PlatformChoice.h"
#include "platform/ui/QtTexts.h"
#include "updater/asennus.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>

#include <cstdio>

int main(int argc, char** argv)
{
    if (const QString ilmoitus = zelvo::ui::missingDesktopNotice(QStringLiteral("Päivitys")); !ilmoitus.isEmpty()) {
        std::fputs(ilmoitus.toUtf8().constData(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    zelvo::ui::installQtFinnishTexts();
    QPlainTextEdit tekstiruutu;
    tekstiruutu.setWindowTitle(QStringLiteral("Kopioidaan päivityksen tiedostot (V 1.0b)"));
    tekstiruutu.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    tekstiruutu.setReadOnly(true);
    tekstiruutu.resize(600, 400);
    tekstiruutu.show();

    zelvo::AsennusAsetukset asetukset;
    asetukset.hakemisto = QDir::currentPath();
    const QStringList argumentit = QApplication::arguments();
    asetukset.käynnistettävä = argumentit.mid(1).join(u' ');
    asetukset.lokiNäytä = [&tekstiruutu](const QString& loki) {
        tekstiruutu.setPlainText(loki);
        tekstiruutu.moveCursor(QTextCursor::End);
    };
    zelvo::PäivitysAsenna(asetukset);
    return 0;
}
