// The start-up rescue menu.

#include "database/erikoistoiminnot.h"

#include "core/kysymykset.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/polut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "database/lopetus.h"
#include "database/tiedostonsalasana.h"
#include "database/tietojensiirto.h"
#include "database/tietokanta.h"
#include "database/tiivistys.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace zelvo {

namespace {

const QString RiviVaihto = QStringLiteral("\r\n");

// The rows that touch the company's books are open only to a user who knows the password. A
// file that is there but cannot be read says nothing of it: the company's backups that can be
// read are asked instead, every password they hold (a backup added to the folder, with no
// password or one of its own, stands in for none of the others), and with none the rows stay
// closed. A missing file guards no books.
bool SalasanaHyväksytty()
{
    const QString tiedosto = PolkuLevyllä(Tietokantatiedosto.isEmpty() ? QStringLiteral("Zelvo.Mdb") : Tietokantatiedosto);
    QList<TiedostonSalasana> tallennetut{TiedostonSalasanaLue(tiedosto)};
    if (!tallennetut.first().luettu && QFileInfo::exists(tiedosto)) {
        tallennetut = VarmuuskopioidenSalasanatKoukku ? VarmuuskopioidenSalasanatKoukku() : QList<TiedostonSalasana>{};
        if (tallennetut.isEmpty()) {
            ViestiStop(QStringLiteral("Tietokannasta ei voida lukea, onko kirjanpidolla salasana, eikä sitä voida "
                                      "tarkistaa varmuuskopiostakaan. Toimintoa ei suoriteta."));
            return false;
        }
    }
    if (std::none_of(tallennetut.begin(), tallennetut.end(), [](const TiedostonSalasana& t) { return t.asetettu(); }))
        return true;
    const bool oikein = SalasanaKysyKoukku && SalasanaKysyKoukku(tallennetut) == -1;
    if (!oikein)
        ViestiStop(QStringLiteral("Salasana väärin. Toimintoa ei suoriteta."));
    return oikein;
}

QString PalautuksenParametrit()
{
    QString parametrit, arvo;
    const QString osio = QStringLiteral("Varmuuskopiointi");
    arvo = QStringLiteral("1");
    ParametriKäsittele(osio, QStringLiteral("Toiminto"), arvo, parametrit, QStringLiteral("{Aseta}"));
    arvo = QStringLiteral("Zelvo.Mdb\r\n*.Lom");
    ParametriKäsittele(osio, QStringLiteral("KopioitavatFilet"), arvo, parametrit, QStringLiteral("{Aseta}"));
    arvo = QStringLiteral("Tietokanta Zelvo.Mdb");
    ParametriKäsittele(osio, QStringLiteral("TietokannanTooltipText"), arvo, parametrit, QStringLiteral("{Aseta}"));
    return parametrit;
}

}  // namespace

QString ErikoistoiminnotKehote(int16_t tila)
{
    if (tila != 0)
        return QStringLiteral("*** HUOM! Käynnistettäessä painettiin shift-näppäintä ***\r\nValitse suoritettava toiminto");
    return QStringLiteral("*** HUOM!!! Virhe tietokannassa: ") + QDir::currentPath() + u'\\' + Tietokantatiedosto
        + QStringLiteral("\r\nValitse suoritettava toiminto");
}

QString ErikoistoiminnotOtsikko(int16_t tila)
{
    return tila != 0 ? QStringLiteral("Käynnistyksen erityistoiminta")
                     : QStringLiteral("*** VIRHE OHJELMAN KÄYNNISTYKSESSÄ***");
}

QString ErikoistoiminnotRivit()
{
    return QStringList{QStringLiteral("Ohjelman lopetus"),
                       QStringLiteral("Tietokannan eheytys"),
                       QStringLiteral("Varmuuskopioinnin palautus"),
                       QStringLiteral("Automaattinen varmuuskopiointi"),
                       QStringLiteral("Ohjelman päivitys"),
                       QStringLiteral("Kopioi tiedot tyhjään tietokantaan"),
                       QStringLiteral("Kopioi ennen ohj.päivitystä oleva tietokanta tyhjään tietokantaan"),
                       QStringLiteral("Ota käyttöön tyhjä tietokanta"),
                       QStringLiteral("Hae ohjelman päivitys Internetistä")}
        .join(RiviVaihto);
}

void ErikoistoimintoSuorita(int32_t rivi)
{
    // Restoring, the automatic backups' window (restore and delete) and the copies into an empty
    // database read, replace or delete the books or their backups.
    const bool koskeeKirjanpitoa = rivi == 3 || rivi == 4 || rivi == 6 || rivi == 7 || rivi == 8;
    if (koskeeKirjanpitoa && !SalasanaHyväksytty())
        return;
    switch (rivi) {
    case 2: TietokantaKorjaa(); break;
    case 3:
        if (VarmuuskopiointiAloitaKoukku)
            VarmuuskopiointiAloitaKoukku(PalautuksenParametrit());
        break;
    case 4:
        if (AutomaattinenVarmuuskopiointiKoukku)
            AutomaattinenVarmuuskopiointiKoukku();
        break;
    case 5:
        if (OhjelmaPäivitäLevykkeeltäKoukku)
            OhjelmaPäivitäLevykkeeltäKoukku();
        break;
    case 6: TiedotTyhjäänTietokantaan(0); break;
    case 7: TiedotTyhjäänTietokantaan(1); break;
    case 8:
        if (LisätoiminnotValikkoKoukku)
            LisätoiminnotValikkoKoukku(8, QString());
        break;
    case 9:
        if (PäivitysAloitusKoukku)
            PäivitysAloitusKoukku(OhjelmaTyyppiKoukku ? OhjelmaTyyppiKoukku() : 0);
        break;
    default: break;
    }
}

void KäynnistysErikoistoiminnot(int16_t tila)
{
    int32_t valinta = 1;
    KysymysOtsikko = ErikoistoiminnotOtsikko(tila);
    KysymysPeruttu = 0;
    ValintalistaKysyAnnetustaListasta(valinta, ErikoistoiminnotKehote(tila), ErikoistoiminnotRivit(), QStringLiteral("[EiLajitella=-1]"));
    if (KysymysPeruttu == 0 && valinta > 0) {
        RuutuAvautumassa = 0;
        OdotaPois();
        ErikoistoimintoSuorita(valinta);
    }
    OhjelmaLopeta();
}

}  // namespace zelvo
