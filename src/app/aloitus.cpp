#include "app/aloitus.h"

#include "app/MuvikForm.h"
#include "app/aloitusruutu.h"
#include "app/lisatoiminnot.h"
#include "session/salasana.h"
#include "session/yksikaytto.h"
#include "session/yritysvalinta.h"
#include "core/asetustiedosto.h"
#include "core/huomautus.h"
#include "core/kaynnistys.h"
#include "core/loki.h"
#include "core/odota.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "database/avaus_palvelut.h"
#include "database/kirjanpitosuoja.h"
#include "database/lopetus.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/runkoyhteydet.h"
#include "help/ohjeikkuna.h"
#include "platform/print/FontStyle.h"
#include "printing/tulostustyo.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

const QString TietokannanNimi = QStringLiteral("Zelvo.mdb");

// The database file of a folder ("" the start folder) as it lies on disk, or the name it gets.
QString tietokantatiedosto(const QString& hakemisto)
{
    const QString polku = hakemisto.isEmpty() ? TietokannanNimi : hakemisto + u'/' + TietokannanNimi;
    return OnkoFile(polku, 1) ? PolkuLevyllä(polku) : polku;
}

// The chosen company folder's data folder and database file.
void yritysKäyttöön(int16_t koodi, const QString& hakemisto)
{
    if (!hakemisto.isEmpty()) {
        Yrityshakemisto = u'\\' + hakemisto;
        Datahakemisto = Käynnistyshakemisto + u'/' + hakemisto + u'/';
    }
    if (koodi > 0)
        Tietokantatiedosto = tietokantatiedosto(hakemisto);
}

// Step 7: the company and its database file; false when the program ends.
bool yritysValitse()
{
    Datahakemisto.clear();
    Yrityshakemisto.clear();
    Tietokantatiedosto = tietokantatiedosto(QString());
    if (OnkoFile(Tietokantatiedosto, 1)) {
        Datahakemisto = Käynnistyshakemisto + u'/';
        KäynnistyshakemistoTarkista();
        return true;
    }
    QString hakemisto;
    const int16_t koodi = YritysValitse(YrityshakemistoMaski, hakemisto);
    yritysKäyttöön(koodi, hakemisto);
    if (koodi == -1) {
        OhjelmaLopeta();
        return false;
    }
    return true;
}

// The company list shown again, when the user declined to create the database of the folder
// chosen: true when another company was chosen.
bool yritysUudelleenValitse()
{
    if (Yrityshakemisto.isEmpty())
        return false;
    QString hakemisto;
    const int16_t koodi = YritysValitse(YrityshakemistoMaski, hakemisto);
    if (koodi < 1)
        return false;
    yritysKäyttöön(koodi, hakemisto);
    return true;
}

}  // namespace

void Main()
{
    MuvikForm& pääikkuna = ui::forms().instance<MuvikForm>();
    Pääikkuna = &pääikkuna;
    Ohjelmaversio = QStringLiteral("14d");
    YrityshakemistoMaski = QStringLiteral("Kp???");
    MääritystiedostoNimi = QStringLiteral("ZelvoKp.Dat");
    Ohjelmanimi = QStringLiteral("Zelvo-kirjanpito-ohjelma");
    AjopvmKenttä = QStringLiteral("Suurin_pvm");

    if (DesimaalierotinTarkasta()) {
        OhjelmaLopetaHeti(1);
        return;
    }

    KäynnistysForm& alkuruutu = ui::forms().instance<KäynnistysForm>();
    alkuruutu.Load();
    alkuruutu.setCaption(QStringLiteral("Zelvo-kirjanpito, versio ") + Ohjelmaversio);

    if (!OhjelmaLukitse(Käynnistyshakemisto, Komentorivi.contains(UudelleenkäynnistysValitsin))) {
        OhjelmaLukkoEsteIlmoita();
        OhjelmaLopetaHeti(1);
        return;
    }
    // Under the lock, so that an install the updater is running is never taken for a cut-off one.
    if (!KeskeneräinenPäivitysKäsittele(Käynnistyshakemisto)) {
        OhjelmaLopetaHeti(1);
        return;
    }

    Odota();
    RuutuAvautumassa = -1;
    KäynnistyslaskuriAseta(QStringLiteral("10"));
    alkuruutu.Show();
    ui::uiServices().processEvents();

    if (!yritysValitse())
        return;

    // The trace log and every other file of this run are made under the company's password.
    KirjanpidonTiedostotSuojaa();
    if (Komentorivi.toUpper().contains(QStringLiteral("LOKI"))) {
        LokiAloita();
        LokiKirjoita(QStringLiteral("Kirjanpito aloitettu"));
    }
    KäynnistyslaskuriAseta(QStringLiteral("9"));
    TaulurekisteriAseta();
    KäynnistyslaskuriAseta(QStringLiteral("8"));

    LokiKirjoita(QStringLiteral("Muvik.Show"));
    pääikkuna.Show();
    if (!pääikkuna.Aloitettu())
        return;  // the loading ended the program
    LokiKirjoita(QStringLiteral("Muvik.Show suoritettu"));

    RuutuAvautumassa = 0;
    ui::uiServices().processEvents();
    OdotaPois();
    LokiKirjoita(QStringLiteral("Main Ok"));
    OletuskirjoitinLue();

    KäynnistyslaskuriAseta(QStringLiteral("0"));
    FormPura(alkuruutu);
    ui::uiServices().processEvents();

    pääikkuna.setEnabled(true);
    pääikkuna.SetFocus();
}

void AloitusPalvelutAsenna()
{
    KaikkiRuudutSuljeKoukku = [] { return KaikkiRuudutSulje(); };
    KäsiteltäväYritysKoukku = [](const QString& otsikko) {
        if (ui::Form* ikkuna = ui::forms().loadedForm(PääikkunaNimi)) {
            if (ui::Control* teksti = ikkuna->control(QStringLiteral("KäsiteltäväYritysTeksti"))) {
                teksti->setCaption(otsikko);
                teksti->setVisible(true);
            }
        }
    };
    YritysUudelleenValitseKoukku = [] { return yritysUudelleenValitse(); };
    SalasanaAsenna();
    LisätoiminnotAsenna();
    VinkkienLukumääräKoukku = [] { return VinkkienLukumäärä(); };
    VinkkiTekstiKoukku = [](int16_t numero) { return VinkkiTeksti(numero); };
    VinkkiMuokkaaKoukku = [](int16_t numero) { VinkkiMuokkaus(numero); };
}

QFont SovelluksenFontti()
{
    QFont fontti(print::resolveFamily(QStringLiteral("MS Sans Serif")));
    fontti.setPointSizeF(8.25);
    return fontti;
}

}  // namespace zelvo
