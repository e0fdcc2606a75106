#include "updater/paivitysasennus.h"

#include "core/kaynnistys.h"
#include "database/avaus_palvelut.h"
#include "forms/ikkunaavaajat.h"
#include "updater/PaivitysForm.h"
#include "updater/asennus.h"
#include "updater/levykepaivitys.h"
#include "updater/paivityskansio.h"

#include <QDir>
#include <QFileInfo>

namespace zelvo {

void OhjelmapäivitysAsenna()
{
    IkkunanAvaajaRekisteröi(QStringLiteral("PäivitysForm.Aloitus"), [](const QStringList& argumentit) {
        PäivitysFormAloitus(static_cast<int16_t>(argumentit.value(0).toInt()));
    });
    IkkunanAvaajaRekisteröi(QStringLiteral("OhjelmaPäivitäLevykkeeltä"), [](const QStringList&) { OhjelmaPäivitäLevykkeeltä(); });
    // The start-up special functions and error recovery of the database layer.
    OhjelmaPäivitäLevykkeeltäKoukku = [] { OhjelmaPäivitäLevykkeeltä(); };
    PäivitysAloitusKoukku = [](int16_t ohjelmatyyppi) { PäivitysFormAloitus(ohjelmatyyppi); };
    UusiPäivitysohjelmaTarkistettu = &UusiPäivitysohjelmaOnTarkistettu;
    KeskeneräinenPäivitysPalautaKoukku = [](const QString& hakemisto) {
        if (!QFileInfo::exists(QDir(hakemisto).filePath(KeskeneräinenAsennus)))
            return KeskeneräinenPäivitys::Ei;
        return KeskeneräinenAsennusPalauta(hakemisto) ? KeskeneräinenPäivitys::Palautettu : KeskeneräinenPäivitys::EiPalautettu;
    };
}

}  // namespace zelvo
