#include "app/yksikaytto.h"

#include <QDir>
#include <QLockFile>

#include <cmath>
#include <memory>

namespace zelvo {

namespace {

std::unique_ptr<QLockFile> lukko;

}  // namespace

bool OhjelmaLukitse(const QString& hakemisto, bool uudelleenkäynnistys)
{
    if (lukko && lukko->isLocked())
        return true;
    auto uusi = std::make_unique<QLockFile>(QDir(hakemisto).filePath(YksikäyttöLukkotiedosto));
    // The program runs for hours: only a lock whose process has gone counts as stale.
    uusi->setStaleLockTime(0);
    const int odotusMs = uudelleenkäynnistys ? int(std::lround(UudelleenkäynnistysOdotusSek * 1000)) : 0;
    if (!uusi->tryLock(odotusMs))
        return false;
    lukko = std::move(uusi);
    return true;
}

void OhjelmaLukkoVapauta()
{
    if (lukko)
        lukko->unlock();
    lukko.reset();
}

bool OhjelmaLukittu() { return lukko && lukko->isLocked(); }

}  // namespace zelvo
