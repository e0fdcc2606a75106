// Compacting, repairing and closing the company database.

#include "database/tiivistys.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/lopetus.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/JetError.h"
#include "platform/ui/UiServices.h"

#include <QFileInfo>

namespace zelvo {

namespace {

// The copy kept from before the compaction: the file's name with ".Bak" for its extension.
QString VarmuuskopionNimi(const QString& polku)
{
    const QFileInfo tieto(polku);
    return tieto.absolutePath() + u'/' + tieto.completeBaseName() + QStringLiteral(".Bak");
}

void TapahtumatKäsittele()
{
    ui::uiServices().processEvents();
}

}  // namespace

bool TietokantaEheytä()
{
    OdotusTeksti = QStringLiteral("Tietokannan eheytys (Compact database) käynnissä");
    OdotaRuutuNäytä(35);
    // The new file is written beside the old one and checked before it takes the name; the old one
    // stays as the backup. A failure leaves the file as it was. The compacted copy holds every row
    // and index of the file, so its check tells of the file too: a sound file is read once and
    // checked once, and only a file whose copy fails is repaired and compacted again.
    const auto tiivistä = [] {
        return jet::workspace::compactInPlace(Tietokantatiedosto, VarmuuskopionNimi(Tietokantatiedosto), jet::FinnishLocale);
    };
    bool tehty = tiivistä();
    OdotaRuutuNäytä(40);
    TapahtumatKäsittele();
    if (!tehty)
        tehty = jet::workspace::repairDatabase(Tietokantatiedosto) && tiivistä();
    const jet::ErrorRecord virhe = jet::lastError();
    OdotaRuutuNäytä(70);
    TapahtumatKäsittele();
    Tietokanta = jet::Database::open(Tietokantatiedosto);
    if (!Tietokanta)
        return false;
    auto parametrit = Tietokanta->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table);
    OdotaRuutuNäytä(75);
    if (parametrit && parametrit->hasCurrentRecord() && parametrit->edit())
        parametrit->update();
    parametrit.reset();
    OdotaRuutuNäytä(80);
    if (!tehty)
        jet::fail(virhe.number, virhe.description);
    return tehty;
}

void TietokantaKorjaa(const QVariant& tila)
{
    bool luku = false;
    int moodi = tila.toInt(&luku);
    if (!luku || moodi < 0 || moodi > 2)
        moodi = 0;
    if (moodi == 0) {
        KysymysTeksti = QStringLiteral("Suoritetaanko tietokannan eheytys (eheytys korjaa mahdolliset tietokannan virheet)?");
        KylläEiVastaus = 1;
        Kysymys();
        if (KylläEiVastaus != 1)
            return;
    }
    if (KaikkiRuudutSuljeKoukku && KaikkiRuudutSuljeKoukku() == 0)
        return;
    OdotusTeksti = QStringLiteral("Tietokannan eheytys käynnissä");
    OdotaRuutuNäytä(5);
    Odota();
    TietokantaObjektiSulje();
    TietokantaAuki = 0;
    OdotaRuutuNäytä(10);
    // The file is rewritten only when its state before is in a safety archive.
    const bool arkistoTehty = KopioiAutoVarmistukseen(Tietokantatiedosto,
                                                      u'_' + KellonaikaNimeen() + QStringLiteral("_Ennen_tietokannan_eheytystä_Zelvo.Zip"), 0)
                              != 2;
    OdotaRuutuNäytä(30);
    TapahtumatKäsittele();
    const bool tehty = arkistoTehty && TietokantaEheytä();
    const jet::ErrorRecord virhe = jet::lastError();
    OdotaRuutuNäytä(100);
    TapahtumatKäsittele();
    OdotaRuutuNäytä(-1);
    OdotaPois();
    if (!arkistoTehty)
        ViestiStop(QStringLiteral("Varmuuskopiota ei voitu tehdä, joten tietokantaa ei eheytetty. Tietokanta on ennallaan."));
    else if (!tehty)
        ViestiStop(QStringLiteral("Tietokannan eheytys ei onnistunut:") + LukuPerusmuoto(double(virhe.number)) + u' '
                   + virhe.description + QStringLiteral("\r\nTietokanta on ennallaan, ja sen varmuuskopio on kansiossa "
                                                        "Automaattiset_varmistukset."));
    if (moodi == 2)
        return;
    if (tehty)
        ViestiruutuNäytä(QStringLiteral("Tietokanta ZELVO.MDB on eheytetty (repair&compact), nyt ohjelman suoritus "
                                        "lopetetaan ja se on käynnistettävä uudestaan"),
                         ui::MessageButtons::Ok, ui::MessageIcon::None);
    TapahtumatKäsittele();
    OhjelmaLopeta();
}

void TietokantaSulje()
{
    if (TietokantaAuki == 0)
        return;
    if (Tietokanta && !Tietokanta->close()) {
        VIESTI(QStringLiteral("Virhe") + LukuPerusmuoto(double(jet::lastError().number))
               + QStringLiteral(" tietokannan sulkemisessa"));
        return;
    }
    TietokantaAuki = 0;
}

}  // namespace zelvo
