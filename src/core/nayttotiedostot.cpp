/*
 * Writes a text to a temporary file, opens it in the default viewer and keeps the file's object in
 * a static list, because the file is removed when its object goes.
 */
#include "core/nayttotiedostot.h"

#include "platform/ui/UiServices.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryFile>

#include <memory>
#include <vector>

namespace zelvo {

namespace {

// Each one removes its file when it goes, at the latest with the program's static objects.
std::vector<std::unique_ptr<QTemporaryFile>>& katselutiedostot()
{
    static std::vector<std::unique_ptr<QTemporaryFile>> tiedostot;
    return tiedostot;
}

}  // namespace

QString TekstiKatseluun(const QString& teksti, const QString& alku)
{
    auto tiedosto = std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath(alku + QStringLiteral("XXXXXX.txt")));
    QStringEncoder enkooderi("windows-1252");
    // On failure the object ends with this return and takes any file it made with it.
    if (!tiedosto->open() || tiedosto->write(enkooderi(teksti)) < 0 || !tiedosto->flush())
        return QString();
    const QString polku = tiedosto->fileName();
    tiedosto->close();
    katselutiedostot().push_back(std::move(tiedosto));
    ui::uiServices().openWithDefaultApplication(polku);
    return polku;
}

// Clearing the list destroys the objects, and their files go with them.
void KatseluTiedostotPoista() { katselutiedostot().clear(); }

}  // namespace zelvo
