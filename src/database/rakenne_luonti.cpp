// Creating the missing company database from the schema text.

#include "database/rakenne.h"

#include "core/loki.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/tiedostot.h"
#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/lopetus.h"
#include "database/paivitys.h"
#include "database/rakennemuutostekstit.h"
#include "database/tietokanta.h"
#include "database/tietojensiirto.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"

#include <QFile>

#include <cmath>

namespace zelvo {

bool TietokantaLuo()
{
    const QString polku = Tietokantatiedosto;
    if (KysymysKylläEi(QStringLiteral("Zelvo-ohjelmien tietokantaa '") + polku
                           + QStringLiteral("'\r\nei löydy, luodaanko tietokanta?"),
                       0)
        != -1) {
        // With company folders the user goes back to the company list.
        if (YritysUudelleenValitseKoukku && YritysUudelleenValitseKoukku())
            return true;
        OhjelmaLopeta();
        return false;
    }
    // A new company starts from the delivered standard chart, in euros, when it is at hand; the
    // opening that follows brings its structure up to date.
    const QString perustilikartta = Käynnistyshakemisto + u'/' + PerustilikarttaTietokantaNimi;
    if (QFile::exists(perustilikartta)) {
        LokiKirjoita(QStringLiteral("Luodaan tietokanta perustilikartasta"));
        if (FileKopio(perustilikartta, polku) == 0) {
            LokiKirjoita(QStringLiteral("Tietokanta luotu"));
            return true;
        }
        QFile::remove(polku);
        LokiKirjoita(QStringLiteral("Perustilikartan kopiointi ei onnistunut"));
    }
    OdotusTeksti = QStringLiteral("Luodaan Zelvo-ohjelmien tietokanta");
    OdotaRuutuNäytä(0);
    LokiKirjoita(QStringLiteral("Luodaan tietokanta"));
    Tietokanta = jet::Database::create(polku, jet::FinnishLocale);
    if (!Tietokanta) {
        const jet::ErrorRecord virhe = jet::lastError();
        LokiKirjoita(QStringLiteral("Ei voi luoda tietokantaa") + LukuPerusmuoto(double(virhe.number)) + u' '
                     + virhe.description);
        OdotaRuutuNäytä(-1);
        ViestiruutuNäytä(QStringLiteral("Ei voi luoda tietokantaa '") + polku + QStringLiteral("'\r\nVirhe")
                             + LukuPerusmuoto(double(virhe.number)) + u':' + virhe.description,
                         ui::MessageButtons::Ok, ui::MessageIcon::Stop);
        OhjelmaLopeta();
        return false;
    }
    OdotaRuutuNäytä(3);
    const bool rakennettu = TietokantarakenneRakenna(*Tietokanta, TietokantarakenneTeksti(), Kenttäominaisuuslista,
                                                      [](int valmiit, int kaikki) {
                                                          OdotaRuutuNäytä(std::nearbyint(100.0 * valmiit / kaikki));
                                                      })
        // The version steps come with the structure, so that the first session has every field.
        && TietokantaJaTaulutAvaa() && UusiRakenneVersioaskelin(QString());
    if (!rakennettu) {
        // The schema text builds without errors; an engine that refuses it leaves no usable file.
        const jet::ErrorRecord virhe = jet::lastError();
        TietokantaObjektiSulje();
        QFile::remove(polku);
        OdotaRuutuNäytä(-1);
        ViestiruutuNäytä(QStringLiteral("Virhe tietokannan '") + polku + QStringLiteral("' luonnissa")
                             + QString::number(virhe.number) + u'/' + virhe.description,
                         ui::MessageButtons::Ok, ui::MessageIcon::Stop);
        OhjelmaLopeta();
        return false;
    }
    LokiKirjoita(QStringLiteral("Tietokanta luotu"));
    TietokantaObjektiSulje();
    OdotaRuutuNäytä(-1);
    return true;
}

}  // namespace zelvo
