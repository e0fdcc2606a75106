// ZelvoKp: the bookkeeping program's entry.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zelvo-kirjanpito-ohjelma"));
    window.resize(900, 600);
    window.show();
    return app.exec();
}
