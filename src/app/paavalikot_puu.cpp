#include "app/paavalikot_puu.h"

#include "app/MuvikForm.h"
#include "app/analyysivalikot.h"
#include "app/paavalikot_toiminnot.h"
#include "session/sovellustoiminto.h"
#include "session/uudelleenkaynnistys.h"
#include "session/yritysvalinta.h"
#include "core/odota.h"
#include "core/palautus.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/tiivistys.h"
#include "database/vientitaulut.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ruutunappain.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

using Toiminto = std::function<void(ui::MenuItem&)>;

constexpr int Pää = ui::NoIndex;

Toiminto avaa(const QString& ikkuna, const QStringList& argumentit = {})
{
    return [=](ui::MenuItem&) { IkkunaAvaa(ikkuna, argumentit); };
}

Toiminto tulosta(const QString& lista)
{
    return [=](ui::MenuItem&) { ListaTulosta(lista); };
}

Toiminto suorita(std::function<void()> toiminto)
{
    return [toiminto = std::move(toiminto)](ui::MenuItem&) { toiminto(); };
}

// The journal and the ledger need saved entries, of the current year or of a closed one: a
// closed year's books print from its copies also after a year-end that carried nothing over.
Toiminto tulostaTositteista(const QString& lista)
{
    return [=](ui::MenuItem&) {
        if (!TaulussaTietueita(VientiNro) && !AikaisemmillaVuosillaVientejä()) {
            ViestiHuutomerkki(QStringLiteral("Yhtään tositetta ei ole tallennettu, joten listaa ei voi tulostaa"));
            return;
        }
        ListaTulosta(lista);
    };
}

// The statements need accounts, the monthly one entries too.
Toiminto tulostaTileistä(const QString& lista, bool vientejäTarvitaan = false)
{
    return [=](ui::MenuItem&) {
        if (!TaulussaTietueita(TilitNro)) {
            ViestiHuutomerkki(QStringLiteral("Tilejä ei ole avattu, ei voi tulostaa"));
            return;
        }
        if (vientejäTarvitaan && !TaulussaTietueita(VientiNro)) {
            ViestiHuutomerkki(QStringLiteral("Yhtään vientiä ei ole tallennettu, ei voi tulostaa"));
            return;
        }
        ListaTulosta(lista);
    };
}

// The tax forms are refused without accounts before the wait cursor shows.
Päävalikkokohta verolomake(int indeksi, const QString& otsikko, const QString& lista)
{
    return {QStringLiteral("Verolomakkeet"), indeksi, otsikko, QStringLiteral("Tulostusalavalikko"), 6,
            [=](ui::MenuItem&) {
                if (!TaulussaTietueita(TilitNro)) {
                    ViestiHuutomerkki(QStringLiteral("Yhtään tiliä ei ole tallennettu, joten listaa ei voi tulostaa"));
                    return;
                }
                Odota();
                ListaTulosta(lista);
                ui::uiServices().processEvents();
                OdotaPois();
            },
            false};
}

Toiminto tulostaSaldoreskontrasta(const QString& lista)
{
    return [=](ui::MenuItem&) {
        if (!ParametriPäällä(QStringLiteral("Saldoreskontra_käytössä"))) {
            ViestiStop(QStringLiteral("Parametreissa ei ole määritelty, että saldoreskontra on käytössä => "
                                      "saldoreskontralistaa ei voi tulostaa"));
            return;
        }
        ListaTulosta(lista);
    };
}

std::vector<Päävalikkokohta> rakennaPuu()
{
    const QString tiedosto = QStringLiteral("MenuTiedosto");
    const QString ylläpito = QStringLiteral("MenuYllapito");
    const QString kirjaus = QStringLiteral("KirjausAlaValikko");
    const QString tulosteet = QStringLiteral("Tulostusalavalikko");
    const QString selaus = QStringLiteral("Selausvalinnat");
    std::vector<Päävalikkokohta> puu = {
        {QStringLiteral("MenuTiedostovalinnat"), Pää, QStringLiteral("T&iedosto"), {}, Pää},
        {tiedosto, 1, QStringLiteral("&Yritysvalikko"), QStringLiteral("MenuTiedostovalinnat"), Pää,
         suorita([] { OhjelmaUudelleenkäynnistäRuudutSulkien(QStringLiteral("/EiKysymystä /YritysVainEhdotus")); }), false},
        {tiedosto, 9, QStringLiteral("&Lopetus"), QStringLiteral("MenuTiedostovalinnat"), Pää, nullptr, false, QString(),
         true, true},

        {QStringLiteral("MenuYllapidot"), Pää, QStringLiteral("&Ylläpidot"), {}, Pää},
        {ylläpito, 0, QStringLiteral("&Tilit"), QStringLiteral("MenuYllapidot"), Pää,
         [](ui::MenuItem&) {
             if (ViimeisinVaihtotila != 3)
                 IkkunaAvaa(QStringLiteral("TiliForm.FormAloitus"));
         },
         true, QStringLiteral("Ctrl+T")},
        {ylläpito, 1, QStringLiteral("&Ryhmänimet"), QStringLiteral("MenuYllapidot"), Pää},
        {ylläpito, 2, QStringLiteral("&Alkusaldojen syöttö/muutos"), QStringLiteral("MenuYllapidot"), Pää,
         avaa(QStringLiteral("AlkusaldojenSyöttö.Aloitus"))},
        {ylläpito, 4, QStringLiteral("&Vertailukaudet (budjetit)"), QStringLiteral("MenuYllapidot"), Pää,
         avaa(QStringLiteral("VertailukaudetFormi.Aloitus"))},
        {ylläpito, 6, QStringLiteral("&Parametrit"), QStringLiteral("MenuYllapidot"), Pää},
        {ylläpito, 7, QStringLiteral("&Listat/lomakkeet"), QStringLiteral("MenuYllapidot"), Pää},
        {ylläpito, 9, QStringLiteral("Tyhjennykset ja nollaukset"), QStringLiteral("MenuYllapidot"), Pää},
        {ylläpito, 16, QStringLiteral("&Varmuuskopiointi"), QStringLiteral("MenuYllapidot"), Pää},
        {ylläpito, 17, QStringLiteral("Apuohjelmat"), QStringLiteral("MenuYllapidot"), Pää, nullptr, false},
    };
    const QStringList ryhmät = {QStringLiteral("Tositelajit"),    QStringLiteral("Kustannuspaikat"),
                                QStringLiteral("Laskentakohteet"), QStringLiteral("Projektit"),
                                QStringLiteral("Työkohteet"),      QStringLiteral("Työlajit"),
                                QStringLiteral("Saldoreskontra-asiakkaat")};
    for (int i = 0; i < ryhmät.size(); ++i)
        puu.push_back({QStringLiteral("RyhmänimienYlläpitovalikko"), i, ryhmät[i], ylläpito, 1,
                       suorita([i] { RyhmänimienYlläpitoValikko(i); }), false});
    const QString parametrit = QStringLiteral("ParametrienValikko");
    const QString listat = QStringLiteral("MenuListatLomakkeet");
    const QString tyhjennykset = QStringLiteral("TyhjennyksetJaNollaukset");
    const QString varmuus = QStringLiteral("Varmuuskopiointi");
    const QString apu = QStringLiteral("Apuohjelmat");
    const std::vector<Päävalikkokohta> ylläpidot = {
        {parametrit, 0, QStringLiteral("Parametrit"), ylläpito, 6, avaa(QStringLiteral("ParamForm.FormAloitus")), false},
        {parametrit, 6, QStringLiteral("VANHA: 2010 Verolomakkeiden parametrit"), ylläpito, 6,
         avaa(QStringLiteral("ParametritVerolomake2010.Aloitus")), false},
        {parametrit, 7, QStringLiteral("2011 Verolomakkeiden parametrit"), ylläpito, 6,
         avaa(QStringLiteral("ParametritVerolomake2011.Aloitus")), false},
        {listat, 0, QStringLiteral("&Lomakkeiden muokkaus"), ylläpito, 7,
         avaa(QStringLiteral("TulostusForm.TulostusFormMääritys"),
              {QStringLiteral("*.LOM"), QStringLiteral("Mitä lomaketta käsitellään?"), QStringLiteral("LomakeTiedosto")})},
        {listat, 1, QStringLiteral("&Omien listojen määritys (yksi taulu)"), ylläpito, 7, avaa(QStringLiteral("OmatListat"))},
        {listat, 2, QStringLiteral("Listojen muokkaus"), ylläpito, 7,
         avaa(QStringLiteral("Listamuutos.ListanMuokkaus"), {QString(), QString()})},
        {listat, 3, QStringLiteral("Tarra-arkin määritys"), ylläpito, 7,
         avaa(QStringLiteral("TarraMaaritysForm.TarraMääritysFormAloitus"))},
        {listat, 4, QStringLiteral("&Tarran määritys"), ylläpito, 7,
         avaa(QStringLiteral("TulostusForm.TulostusFormMääritys"),
              {QStringLiteral("*.TR"), QStringLiteral("Mitä tarraa käsitellään?"), QStringLiteral("TarraTiedosto")})},
        {tyhjennykset, 0, QStringLiteral("Vuodenvaihdeajo"), ylläpito, 9, avaa(QStringLiteral("Vuodenvaihdeajo"))},
        {tyhjennykset, 1, QStringLiteral("Aikaseurantatiedot/tallennustilasto"), ylläpito, 9, suorita(AikaseurantaTyhjennä)},
        {tyhjennykset, 2, QStringLiteral("Tietojen poisto"), ylläpito, 9, avaa(QStringLiteral("TietojenPoisto.Aloitus"))},
        {varmuus, 0, QStringLiteral("Varmuuskopiointi"), ylläpito, 16, suorita([] { VarmuuskopiointiAvaa(0); }), false},
        {varmuus, 1, QStringLiteral("Varmuuskopioinnin palautus"), ylläpito, 16, suorita([] { VarmuuskopiointiAvaa(1); }),
         false},
        {varmuus, 2, QStringLiteral("Automaattinen varmuuskopiointi"), ylläpito, 16,
         avaa(QStringLiteral("AutomaattiVarmistusForm.AutomaattinenVarmuuskopiointiFormAloitus")), false},
        {apu, 0, QStringLiteral("Tietokannan eheytys"), ylläpito, 17, suorita([] { TietokantaKorjaa(); }), false},
        {apu, 1, QStringLiteral("Ohjelman päivitys"), ylläpito, 17, avaa(QStringLiteral("OhjelmaPäivitäLevykkeeltä")), false},
        {apu, 2, QStringLiteral("Välitiedoston luku"), ylläpito, 17, avaa(QStringLiteral("TietojenLukuVälitiedostosta")),
         false},
        {apu, 3, QStringLiteral("Alkuperäisten lomakkeiden palautus"), ylläpito, 17, suorita(AlkuperäismääritysPalauta),
         false},
        {apu, 4, QStringLiteral("Yrityksen lisäys"), ylläpito, 17,
         suorita([] {
             QString maski = YrityshakemistoMaski;
             QString teksti;
             YritysLisää(maski, teksti);
         }),
         false},
        {apu, 5, QStringLiteral("Tietokannan muokkaus"), ylläpito, 17, suorita(TietokannanMuokkausAvaa), false},
        {apu, 6, QStringLiteral("Tietojen luku muista tietokannoista"), ylläpito, 17,
         avaa(QStringLiteral("DbTietojenSiirto")), false},
        {apu, 7, QStringLiteral("Ohjelman lisätoiminnot"), ylläpito, 17, suorita(OhjelmanLisätoiminnot)},

        {QStringLiteral("Kirjausvalikko"), Pää, QStringLiteral("&Kirjaukset"), {}, Pää},
        {kirjaus, 0, QStringLiteral("&Tositteiden talletus (tapa 1)"), QStringLiteral("Kirjausvalikko"), Pää,
         avaa(QStringLiteral("KirjausForm.KirjausAloita")), true, QStringLiteral("Ctrl+K")},
        {kirjaus, 1, QStringLiteral("Päiväkirjan selaus"), QStringLiteral("Kirjausvalikko"), Pää,
         avaa(QStringLiteral("PäiväkirjanSelaus.Aloitus")), true, QStringLiteral("Ctrl+S")},
        {kirjaus, 2, QStringLiteral("Tositteiden luku ostoreskontrasta"), QStringLiteral("Kirjausvalikko"), Pää,
         avaa(QStringLiteral("SiirtoOstoreskontrasta.Aloitus"))},
        {kirjaus, 3, QStringLiteral("Tositteiden luku laskutusohjelmasta"), QStringLiteral("Kirjausvalikko"), Pää,
         avaa(QStringLiteral("SiirtoLaskutuksesta.Aloitus"))},
        {kirjaus, 6, QStringLiteral("Lue tiliote tositteeksi (TITO)"), QStringLiteral("Kirjausvalikko"), Pää,
         avaa(QStringLiteral("TITO.Aloitus"))},

        {QStringLiteral("Tulostusvalikko"), Pää, QStringLiteral("&Tulostukset"), {}, Pää},
        {tulosteet, 0, QStringLiteral("&Päivä- ja pääkirja"), QStringLiteral("Tulostusvalikko"), Pää},
        {QStringLiteral("Tulostukset1"), 0, QStringLiteral("&Päiväkirja     Ctrl+Shift+P"), tulosteet, 0,
         tulostaTositteista(QStringLiteral("Päiväkirja.Lis"))},
        {QStringLiteral("Tulostukset1"), 1, QStringLiteral("Pääkirja"), tulosteet, 0,
         tulostaTositteista(QStringLiteral("Pääkirja.Lis"))},
        {tulosteet, 1, QStringLiteral("&Tuloslaskelma ja tase"), QStringLiteral("Tulostusvalikko"), Pää},
        {QStringLiteral("Tuloslaskelmatulostukset"), 0, QStringLiteral("Tuloslaskelma"), tulosteet, 1,
         tulostaTileistä(QStringLiteral("Tuloslaskelma.Lis"))},
        {QStringLiteral("Tuloslaskelmatulostukset"), 1, QStringLiteral("Tuloslaskelma (kaikki kuukaudet)"), tulosteet, 1,
         tulostaTileistä(QStringLiteral("Tuloslaskelma_kk.Lis"), true)},
        {QStringLiteral("Tuloslaskelmatulostukset"), 21, QStringLiteral("Tase"), tulosteet, 1,
         tulostaTileistä(QStringLiteral("Tase.Lis"))},
        {QStringLiteral("Tuloslaskelmatulostukset"), 22, QStringLiteral("Tase (alkusaldo, muutos, saldo)"), tulosteet, 1,
         tulostaTileistä(QStringLiteral("Tase_muutos.Lis"))},
        {QStringLiteral("Tuloslaskelmatulostukset"), 30, QStringLiteral("Tuloslaskelma/tase/laskelma: oma määritys"),
         tulosteet, 1, tulostaTileistä(QStringLiteral("TuloslaskelmaTaseLaskelma.Lis"))},
        {tulosteet, 2, QStringLiteral("Tilit"), QStringLiteral("Tulostusvalikko"), Pää},
        {QStringLiteral("Tulostukset2"), 0, QStringLiteral("&Tililuettelo"), tulosteet, 2,
         tulosta(QStringLiteral("Tililuettelo.Lis"))},
        {tulosteet, 4, QStringLiteral("Graafiset tulostukset"), QStringLiteral("Tulostusvalikko"), Pää},
        {QStringLiteral("GraafisetTulostuksetValikko"), 0, QStringLiteral("Katevertailu 12 kk"), tulosteet, 4,
         avaa(QStringLiteral("GraafinenKatevertailuTulosta"), {QStringLiteral("0")})},
        {tulosteet, 6, QStringLiteral("Verolomakkeet"), QStringLiteral("Tulostusvalikko"), Pää},
        verolomake(1, QStringLiteral("VANHA: 2010 Verolomake 6B, 62, 72, 73 ja 8A"), QStringLiteral("Verolomake6b2010.Lis")),
        verolomake(2, QStringLiteral("2011 Verolomake 6B, 62, 72, 73 ja 8A"), QStringLiteral("Verolomake6b2011.Lis")),
        verolomake(10, QStringLiteral("Lista verolomakekoodittomista tileistä"), QStringLiteral("Verokoodittomat.Lis")),
        verolomake(11, QStringLiteral("Verolomakekoodit"), QStringLiteral("Verolomakekoodit.Lis")),
        verolomake(21, QStringLiteral("2011 TYVI-aineisto (6B, 62, 73 ja 8A)"),
                   QStringLiteral("TyviAineistoVerolomakkeista.Lis")),
        {tulosteet, 7, QStringLiteral("&Muut listat"), QStringLiteral("Tulostusvalikko"), Pää},
        {QStringLiteral("Tulostukset3"), 0, QStringLiteral("Saldoluettelo"), tulosteet, 7,
         tulosta(QStringLiteral("Saldoluettelo.Lis"))},
        {QStringLiteral("Tulostukset3"), 1, QStringLiteral("Saldoreskontralista"), tulosteet, 7,
         tulostaSaldoreskontrasta(QStringLiteral("Saldoreskontralista.Lis"))},
        {QStringLiteral("Tulostukset3"), 2, QStringLiteral("Saldoreskontralista laskuittain"), tulosteet, 7,
         tulostaSaldoreskontrasta(QStringLiteral("SaldoreskontralistaLaskuittain.Lis"))},
        {QStringLiteral("Tulostukset3"), 3, QStringLiteral("Arvonlisäverolaskelma"), tulosteet, 7,
         [](ui::MenuItem&) {
             ViestiHuutomerkki(QStringLiteral("Ohjelmassa on myös kausiveroilmoituksen tulostus. Tämä "
                                              "arvonlisäverolaskelma on vanha tapa tulostaa."));
             ListaTulosta(QStringLiteral("AlvLaskelma.Lis"));
         }},
        {QStringLiteral("Tulostukset3"), 4, QStringLiteral("Kausiveroilmoitus"), tulosteet, 7,
         avaa(QStringLiteral("Kausiveroilmoitus.Aloitus"))},
        {QStringLiteral("Tulostukset3"), 5, QStringLiteral("Tase-erittelyt"), tulosteet, 7,
         tulosta(QStringLiteral("TaseErittelyt.Lis"))},
        {QStringLiteral("Tulostukset3"), 6, QStringLiteral("Tunnusluvut"), tulosteet, 7,
         tulosta(QStringLiteral("Tunnusluvut.Lis"))},
        {QStringLiteral("Tulostukset3"), 9, QStringLiteral("Tasekirja"), tulosteet, 7,
         tulosta(QStringLiteral("Tasekirja.Lis"))},
        {tulosteet, 9, QStringLiteral("&Omat listat"), QStringLiteral("Tulostusvalikko"), Pää},
    };
    puu.insert(puu.end(), ylläpidot.begin(), ylläpidot.end());
    // The own lists' captions are set when the window loads; the first offers the choice.
    for (int i = 0; i <= 9; ++i)
        puu.push_back({QStringLiteral("TulostuksetOmat"), i, i == 0 ? QStringLiteral("Lisää...") : QString(), tulosteet, 9,
                       [](ui::MenuItem& kohta) { OmaListaTulosta(kohta.Caption()); }, true, QString(),
                       i == 0});

    const QString taulut = QStringLiteral("Tauluselaukset");
    const std::vector<Päävalikkokohta> selaukset = {
        {QStringLiteral("Selausvalikko"), Pää, QStringLiteral("&Selaukset"), {}, Pää},
        {selaus, 1, QStringLiteral("Analyysiselaukset"), QStringLiteral("Selausvalikko"), Pää},
        {selaus, 5, QStringLiteral("Tauluselaukset"), QStringLiteral("Selausvalikko"), Pää},
        {taulut, 0, QStringLiteral("Tiliselaus      Ctrl+Shift+T"), selaus, 5,
         suorita([] { TauluselausAvaa(-117, TilitNro); })},
        {taulut, 1, QStringLiteral("Tosite"), selaus, 5, suorita([] { TauluselausAvaa(117, TositeNro); })},
        {taulut, 2, QStringLiteral("Viennit"), selaus, 5, suorita([] { TauluselausAvaa(117, VientiNro); })},
        {taulut, 3, QStringLiteral("Tositeryhmä"), selaus, 5, suorita([] { TauluselausAvaa(117, TositelajiNro); })},
        {taulut, 4, QStringLiteral("Kustannuspaikka"), selaus, 5, suorita([] { TauluselausAvaa(117, KustannuspaikkaNro); })},
        {taulut, 5, QStringLiteral("Laskentakohteet"), selaus, 5, suorita([] { TauluselausAvaa(117, LaskentakohdeNro); })},
        {taulut, 6, QStringLiteral("Projektit"), selaus, 5, suorita([] { TauluselausAvaa(117, ProjektiNro); })},
        {selaus, 6, QStringLiteral("Dynaamiset selaukset"), QStringLiteral("Selausvalikko"), Pää},
        {QStringLiteral("DynaamisetSelaukset"), 0, QStringLiteral("Päiväkirja/pääkirja"), selaus, 6,
         suorita(DynaaminenSelausAvaa), false},
        {selaus, 8, QStringLiteral("Tiliselailu"), QStringLiteral("Selausvalikko"), Pää,
         avaa(QStringLiteral("TiliselailuForm.Aloitus"))},
        {selaus, 10, QStringLiteral("Raporttiselailu/muokkailu"), QStringLiteral("Selausvalikko"), Pää,
         avaa(QStringLiteral("RaporttiSelausForm.Aloitus"))},
        {selaus, 15, QStringLiteral("S&ql-kyselyt (sql-näkymät)"), QStringLiteral("Selausvalikko"), Pää,
         avaa(QStringLiteral("SqlKysely.FormAloita"), {QString()}), true, QStringLiteral("Ctrl+Q")},
        {selaus, 30, QStringLiteral("Tallennustilasto"), QStringLiteral("Selausvalikko"), Pää,
         avaa(QStringLiteral("Tallennustilastoform.Aloitus"))},
        {selaus, 31, QStringLiteral("Alv-automaattikirjausten selaus"), QStringLiteral("Selausvalikko"), Pää,
         avaa(QStringLiteral("AlvSelaus.Aloitus"))},
        {selaus, 40, QStringLiteral("Omien raporttien määritys"), QStringLiteral("Selausvalikko"), Pää,
         avaa(QStringLiteral("TulostusmääritysForm.Aloitus"))},
        {selaus, 50, QStringLiteral("Tositepohjien määritys"), QStringLiteral("Selausvalikko"), Pää,
         avaa(QStringLiteral("Tositepohjat.Aloitus"), {QStringLiteral("0")})},
        {selaus, 60, QStringLiteral("Yhteenveto vientisummista"), QStringLiteral("Selausvalikko"), Pää,
         avaa(QStringLiteral("YhteenvetoVientisummista.Aloitus"))},
        {selaus, 70, QStringLiteral("Alv-tilien selaus ja muutos"), QStringLiteral("Selausvalikko"), Pää,
         avaa(QStringLiteral("AlvTilienSelaus.Aloitus"))},

        {QStringLiteral("IkkunaValikko"), Pää, QStringLiteral("&Ikkuna"), {}, Pää, nullptr, false, QString(), true, true},
        {QStringLiteral("Ikkuna"), 0, QStringLiteral("Sulje kaikki ikkunat"), QStringLiteral("IkkunaValikko"), Pää, nullptr,
         false, QString(), true, true},

        {QStringLiteral("Ohjevalikko"), Pää, QStringLiteral("&Ohje"), {}, Pää},
        {QStringLiteral("Ohje"), 0, QStringLiteral("Ohje"), QStringLiteral("Ohjevalikko"), Pää,
         suorita([] { ui::forms().instance<MuvikForm>().OhjeNäytäIkkunassa(); }), false},
        {QStringLiteral("Ohje"), 1, QStringLiteral("Tietoja Zelvo-kirjanpito-ohjelmasta"), QStringLiteral("Ohjevalikko"), Pää,
         suorita(TietojaOhjelmasta), false},
    };
    puu.insert(puu.end(), selaukset.begin(), selaukset.end());
    // The analysis browses go under their head, after it.
    const auto analyysit = std::find_if(puu.begin(), puu.end(), [](const Päävalikkokohta& k) {
        return k.nimi == QStringLiteral("Selausvalinnat") && k.indeksi == 1;
    });
    std::vector<Päävalikkokohta> analyysikohdat;
    for (const auto& [indeksi, otsikko] : AnalyysiselausKohdat())
        analyysikohdat.push_back({QStringLiteral("Analyysiselaukset"), indeksi, otsikko, selaus, 1,
                                  suorita([i = indeksi] { AnalyysiselausValikko(i); }), true});
    puu.insert(analyysit + 1, analyysikohdat.begin(), analyysikohdat.end());
    // The window list: its captions are the open windows', filled when the menu opens.
    for (int i = 1; i <= 10; ++i)
        puu.push_back({QStringLiteral("Ikkuna"), i, QString(), QStringLiteral("IkkunaValikko"), Pää, nullptr, false,
                       QString(), true, true});
    return puu;
}

}  // namespace

const std::vector<Päävalikkokohta>& Päävalikkopuu()
{
    static const std::vector<Päävalikkokohta> puu = rakennaPuu();
    return puu;
}

const Päävalikkokohta* PäävalikkokohtaEtsi(const QString& nimi, int indeksi)
{
    for (const Päävalikkokohta& kohta : Päävalikkopuu())
        if (kohta.indeksi == indeksi && kohta.nimi.compare(nimi, Qt::CaseInsensitive) == 0)
            return &kohta;
    return nullptr;
}

}  // namespace zelvo
