/*
 * Restricts file rights in two steps: the process mask covers files created later, and a pass over
 * the given paths changes those that already exist. Switching off brings back the starting mask
 * but leaves files already changed as they are.
 */
#include "core/tiedostosuoja.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace zelvo {

namespace {

constexpr QFileDevice::Permissions OmistajanLuku = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The mask the program was started with, read once (reading the mask means setting it).
mode_t käyttäjänMaski()
{
    // The first call must come before the mask is tightened, or the tightened mask would be kept
    // as the user's own.
    static const mode_t maski = [] {
        const mode_t vanha = ::umask(0);
        ::umask(vanha);
        return vanha;
    }();
    return maski;
}

bool suojattu = false;

void omistajalle(const QString& polku)
{
    const QFileInfo tieto(polku);
    // Setting rights through a symbolic link would change its target.
    if (tieto.isSymLink() || !tieto.exists())
        return;
    if (tieto.isFile()) {
        QFile::setPermissions(polku, OmistajanLuku);
        return;
    }
    if (!tieto.isDir())
        return;
    // A folder needs the execute right to be entered, here also for the files handled next.
    QFile::setPermissions(polku, OmistajanLuku | QFileDevice::ExeOwner);
    const QDir kansio(polku);
    for (const QString& nimi : kansio.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        QFile::setPermissions(kansio.filePath(nimi), OmistajanLuku);
}

}  // namespace

void TiedostosuojaAseta(bool päällä, const QStringList& tiedostotJaKansiot)
{
    const mode_t maski = käyttäjänMaski();
    ::umask(päällä ? (maski | S_IRWXG | S_IRWXO) : maski);
    suojattu = päällä;
    if (!päällä)
        return;
    for (const QString& polku : tiedostotJaKansiot)
        omistajalle(polku);
}

bool TiedostosuojaPäällä() { return suojattu; }

}  // namespace zelvo
