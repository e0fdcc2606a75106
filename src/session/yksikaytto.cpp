#include "session/yksikaytto.h"

#include "platform/ui/UiServices.h"

#include <QDir>
#include <QLockFile>

#include <cmath>
#include <memory>

namespace zelvo {

namespace {

std::unique_ptr<QLockFile> lukko;
LukonEste este = LukonEste::Ei;
QString lukittavaHakemisto;

}  // namespace

bool OhjelmaLukitse(const QString& hakemisto, bool uudelleenkäynnistys)
{
    if (lukko && lukko->isLocked())
        return true;
    auto uusi = std::make_unique<QLockFile>(QDir(hakemisto).filePath(YksikäyttöLukkotiedosto));
    // The program runs for hours: only a lock whose process has gone counts as stale.
    uusi->setStaleLockTime(0);
    const int odotusMs = uudelleenkäynnistys ? int(std::lround(UudelleenkäynnistysOdotusSek * 1000)) : 0;
    lukittavaHakemisto = QDir(hakemisto).absolutePath();
    if (!uusi->tryLock(odotusMs)) {
        // Only a lock that another process holds means another copy: any other failure is the
        // folder's, and no copy need be running.
        este = uusi->error() == QLockFile::LockFailedError ? LukonEste::ToinenKopio : LukonEste::EiKirjoitusoikeutta;
        return false;
    }
    este = LukonEste::Ei;
    lukko = std::move(uusi);
    return true;
}

LukonEste OhjelmaLukonEste() { return este; }

void OhjelmaLukkoEsteIlmoita()
{
    const QString teksti = este == LukonEste::EiKirjoitusoikeutta
        ? QStringLiteral("Ohjelmakansioon ") + lukittavaHakemisto
              + QStringLiteral(" ei voi kirjoittaa, joten ohjelmaa ei voi käynnistää.\r\n\r\n"
                               "Ohjelma tarvitsee kirjoitusoikeuden kansioon, jossa yritysten tiedot ovat. "
                               "Tarkista kansion käyttöoikeudet tai käynnistä ohjelma kansiosta, "
                               "johon sinulla on kirjoitusoikeus.")
        : QStringLiteral("Kirjanpito-ohjelma on jo käynnissä, ei voi käynnistää toista ohjelmaa");
    ui::uiServices().showMessage(
        {QStringLiteral("Kirjanpito-ohjelma"), teksti, ui::MessageButtons::Ok, ui::MessageIcon::Stop});
}

void OhjelmaLukkoVapauta()
{
    if (lukko)
        lukko->unlock();
    lukko.reset();
}

bool OhjelmaLukittu() { return lukko && lukko->isLocked(); }

}  // namespace zelvo
