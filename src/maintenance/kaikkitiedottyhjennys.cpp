#include "maintenance/kaikkitiedottyhjennys.h"

#include "core/huomautus.h"
#include "core/kysymykset.h"
#include "core/odotusruutu.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/kirjaustapahtuma.h"
#include "database/lopetus.h"
#include "database/metatiedot.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "database/tiivistys.h"
#include "forms/ikkunat.h"
#include "maintenance/taulutoimet.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"

#include <QStringList>

#include <iterator>

namespace zelvo {

namespace {

struct Tyhjennettävä {
    const char* taulu;
    int edistys;
};
constexpr Tyhjennettävä Tyhjennettävät[] = {
    {"Vienti", 10},        {"Tosite", 15},   {"Tositelaji", 20}, {"Kustannuspaikka", 25},
    {"Laskentakohde", 30}, {"Projekti", 35}, {"Työkohde", 40},   {"Työlaji", 45},
    {"Saldoreskontra", 47}, {"Aikaseuranta", 50},
};

constexpr const char* Saldokentät[] = {
    "Vuosisaldo_mk",   "Alkusaldo_mk",    "Edellinen_vuosi_alkusaldo_mk",   "Edellinen_vuosi_mk",
    "Alkusaldo_euro", "Vuosisaldo_euro", "Edellinen_vuosi_alkusaldo_euro", "Edellinen_vuosi_euro",
};

bool Vahvistettu()
{
    KysymysTeksti = QStringLiteral("Ohjelma tyhjentää kirjanpidon kaikki tiedot, vain tilikartta jätetään! "
                                   "TYHJENNETÄÄNKÖ KAIKKI TIEDOT?");
    // No is the default: this question must never be passed by a stray Enter.
    KylläEiVastaus = 0;
    Kysymys();
    if (KylläEiVastaus != 1)
        return false;
    KysymysTeksti = QStringLiteral("JOS HALUAT, ETTÄ KAIKKI TIEDOT POISTETAAN, KIRJOITA 'KYLLÄ':");
    KysymysOletus = QStringLiteral("EI");
    KenttäPituus = 5;
    KenttäIsotKirjaimet = 1;
    KysymysruutuNäytä(0);
    return KysymysPeruttu == 0 && KysymysVastaus.toLower() == QStringLiteral("kyllä");
}

bool Tyhjennä()
{
    for (const Tyhjennettävä& t : Tyhjennettävät) {
        const QString taulu = QString::fromUtf8(t.taulu);
        // A company made before time tracking has no such table.
        if (Tietokanta->table(taulu) && !Tietokanta->execute(QStringLiteral("Delete * from ") + taulu, jet::FailOnError))
            return false;
        OdotaRuutuNäytä(t.edistys);
    }
    for (int k = 0; k < int(std::size(Saldokentät)); ++k) {
        if (!Tietokanta->execute(QStringLiteral("Update tilit set ") + QLatin1String(Saldokentät[k]) + QStringLiteral("=0"),
                                 jet::FailOnError))
            return false;
        OdotaRuutuNäytä(51 + k);
    }
    int pudotettu = 0;
    for (const char* kuvio : {"tilit_*", "tosite_*", "vienti_*"}) {
        const QString taulut = DblaskutusTietoja(QLatin1String(kuvio), QVariant(), QStringLiteral("TAULUT")).toString();
        for (const QString& taulu : taulut.split(u'/', Qt::SkipEmptyParts)) {
            if (!TauluPudota(taulu))
                return false;
            OdotaRuutuNäytä(61 + pudotettu++);
        }
    }
    OdotaRuutuNäytä(99);
    return TauluEnsimmäinen(ParametritNro) && TauluEditoi(ParametritNro)
        && KenttäTalleta(ParametritNro, QStringLiteral("Viimeinen_tositenro"), 0)
        && KenttäTalleta(ParametritNro, QStringLiteral("Suurin_tositenro"), 0)
        && KenttäTalleta(ParametritNro, QStringLiteral("Ed_Vuoden_Tietojen_taulu"), QString())
        && TauluTalleta(ParametritNro);
}

}  // namespace

bool KirjanpitoTyhjennä()
{
    jet::ErrorRecord virhe;
    bool tehty = false;
    {
        Kirjaustapahtuma tapahtuma;
        const bool tyhjennetty = Tyhjennä();
        if (!tyhjennetty)
            virhe = jet::lastError();
        tehty = tapahtuma.tarkista(tyhjennetty) && tapahtuma.vahvista();
        if (tyhjennetty && !tehty)
            virhe = jet::lastError();
    }
    if (!tehty) {
        // Dropped tables' slots were closed on the way: the unchanged file is opened again.
        TietokantaJaTaulutAvaa();
        jet::fail(virhe.number, virhe.description);
    }
    return tehty;
}

void KaikkiTiedotTyhjennä()
{
    if (!Vahvistettu()) {
        HuomautusNäytä(nullptr, QStringLiteral("Tietoja ei tyhjennetty"));
        return;
    }
    if (KaikkiRuudutSulje() == 0) {
        ViestiHuutomerkki(QStringLiteral("Kaikkien summien tyhjennystä ei voitu tehdä"));
        return;
    }
    OdotusTeksti = QStringLiteral("Poistetaan kaikki tiedot");
    OdotaRuutuNäytä(1);
    const bool tehty = KirjanpitoTyhjennä();
    OdotaRuutuNäytä(-1);
    if (!tehty) {
        ViestiStop(QStringLiteral("Kaikkien summien tyhjennys ei onnistunut, joten tietoja ei muutettu: ")
                   + jet::lastError().description);
        return;
    }
    ViestiHuutomerkki(QStringLiteral("TILIKARTAN KAIKKI TIEDOT POISTETTU, VAIN TILIKARTTA JÄTETTY! Nyt ohjelman "
                                     "suoritus lopetetaan ja se täytyy käynnistää uudestaan."));
    TietokantaSulje();
    OhjelmaLopeta();
}

}  // namespace zelvo
