/*
 * Tests the main window's menus on a window that carries the same menu tree, over a company
 * database made for each test. One test compares the tree with the expected names, indexes and
 * captions; the others trigger items and look at what came of it: an opener called with its
 * arguments, a message box, or a request to end the program. Openers registered through
 * tallennaAvaaja record their calls in `avatut`, boxes gather in `kanta.ui` and program ends in
 * `päättymiset`. Data and parameters must be in the database before an item is triggered, since
 * they decide whether it opens or refuses.
 */
#include "sovellustoiminto_kanta.h"
#include "Valikkoikkuna.h"

#include "app/paavalikot.h"
#include "app/paavalikot_puu.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ruutunappain.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "session/tietoja.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Valikkoikkuna;

using test::Yrityskanta;

// A window carrying the main window's menu tree.
QString kuvaus(const ui::MenuItem& kohta)
{
    // An item without an index leaves the middle part empty, as in "Ohjevalikko||&Ohje", which
    // keeps it apart from an item whose index is 0, as in "Ohje|0|Ohje".
    return kohta.Name() + u'|' + (kohta.Index() == ui::NoIndex ? QString() : QString::number(kohta.Index())) + u'|' +
           kohta.Caption();
}

// Every item of the menus as "name|index|caption", as the tree lays them out.
const QStringList OdotetutKohdat = {
        "MenuTiedostovalinnat||T&iedosto",
        "MenuTiedosto|1|&Yritysvalikko",
        "MenuTiedosto|9|&Lopetus",
        "MenuYllapidot||&Ylläpidot",
        "MenuYllapito|0|&Tilit",
        "MenuYllapito|1|&Ryhmänimet",
        "MenuYllapito|2|&Alkusaldojen syöttö/muutos",
        "MenuYllapito|4|&Vertailukaudet (budjetit)",
        "MenuYllapito|6|&Parametrit",
        "ParametrienValikko|0|Parametrit",
        "ParametrienValikko|6|VANHA: 2010 Verolomakkeiden parametrit",
        "ParametrienValikko|7|2011 Verolomakkeiden parametrit",
        "MenuYllapito|7|&Listat/lomakkeet",
        "MenuListatLomakkeet|0|&Lomakkeiden muokkaus",
        "MenuListatLomakkeet|1|&Omien listojen määritys (yksi taulu)",
        "MenuListatLomakkeet|2|Listojen muokkaus",
        "MenuListatLomakkeet|3|Tarra-arkin määritys",
        "MenuListatLomakkeet|4|&Tarran määritys",
        "MenuYllapito|9|Tyhjennykset ja nollaukset",
        "TyhjennyksetJaNollaukset|0|Vuodenvaihdeajo",
        "TyhjennyksetJaNollaukset|1|Aikaseurantatiedot/tallennustilasto",
        "TyhjennyksetJaNollaukset|2|Tietojen poisto",
        "MenuYllapito|16|&Varmuuskopiointi",
        "Varmuuskopiointi|0|Varmuuskopiointi",
        "Varmuuskopiointi|1|Varmuuskopioinnin palautus",
        "Varmuuskopiointi|2|Automaattinen varmuuskopiointi",
        "MenuYllapito|17|Apuohjelmat",
        "Apuohjelmat|0|Tietokannan eheytys",
        "Apuohjelmat|1|Ohjelman päivitys",
        "Apuohjelmat|2|Välitiedoston luku",
        "Apuohjelmat|3|Alkuperäisten lomakkeiden palautus",
        "Apuohjelmat|4|Yrityksen lisäys",
        "Apuohjelmat|5|Tietokannan muokkaus",
        "Apuohjelmat|6|Tietojen luku muista tietokannoista",
        "Apuohjelmat|7|Ohjelman lisätoiminnot",
        "Kirjausvalikko||&Kirjaukset",
        "KirjausAlaValikko|0|&Tositteiden talletus (tapa 1)",
        "KirjausAlaValikko|1|Päiväkirjan selaus",
        "KirjausAlaValikko|2|Tositteiden luku ostoreskontrasta",
        "KirjausAlaValikko|3|Tositteiden luku laskutusohjelmasta",
        "KirjausAlaValikko|6|Lue tiliote tositteeksi (TITO)",
        "Tulostusvalikko||&Tulostukset",
        "Tulostusalavalikko|0|&Päivä- ja pääkirja",
        "Tulostukset1|0|&Päiväkirja     Ctrl+Shift+P",
        "Tulostukset1|1|Pääkirja",
        "Tulostusalavalikko|1|&Tuloslaskelma ja tase",
        "Tuloslaskelmatulostukset|0|Tuloslaskelma",
        "Tuloslaskelmatulostukset|1|Tuloslaskelma (kaikki kuukaudet)",
        "Tuloslaskelmatulostukset|21|Tase",
        "Tuloslaskelmatulostukset|22|Tase (alkusaldo, muutos, saldo)",
        "Tuloslaskelmatulostukset|30|Tuloslaskelma/tase/laskelma: oma määritys",
        "Tulostusalavalikko|2|Tilit",
        "Tulostukset2|0|&Tililuettelo",
        "Tulostusalavalikko|4|Graafiset tulostukset",
        "GraafisetTulostuksetValikko|0|Katevertailu 12 kk",
        "Tulostusalavalikko|6|Verolomakkeet",
        "Verolomakkeet|1|VANHA: 2010 Verolomake 6B, 62, 72, 73 ja 8A",
        "Verolomakkeet|2|2011 Verolomake 6B, 62, 72, 73 ja 8A",
        "Verolomakkeet|10|Lista verolomakekoodittomista tileistä",
        "Verolomakkeet|11|Verolomakekoodit",
        "Verolomakkeet|21|2011 TYVI-aineisto (6B, 62, 73 ja 8A)",
        "Tulostusalavalikko|7|&Muut listat",
        "Tulostukset3|0|Saldoluettelo",
        "Tulostukset3|1|Saldoreskontralista",
        "Tulostukset3|2|Saldoreskontralista laskuittain",
        "Tulostukset3|3|Arvonlisäverolaskelma",
        "Tulostukset3|4|Kausiveroilmoitus",
        "Tulostukset3|5|Tase-erittelyt",
        "Tulostukset3|6|Tunnusluvut",
        "Tulostukset3|9|Tasekirja",
        "Tulostusalavalikko|9|&Omat listat",
        "Selausvalikko||&Selaukset",
        "Selausvalinnat|1|Analyysiselaukset",
        "Selausvalinnat|5|Tauluselaukset",
        "Tauluselaukset|0|Tiliselaus      Ctrl+Shift+T",
        "Selausvalinnat|6|Dynaamiset selaukset",
        "Selausvalinnat|8|Tiliselailu",
        "Selausvalinnat|10|Raporttiselailu/muokkailu",
        "Selausvalinnat|15|S&ql-kyselyt (sql-näkymät)",
        "Selausvalinnat|30|Tallennustilasto",
        "Selausvalinnat|31|Alv-automaattikirjausten selaus",
        "Selausvalinnat|40|Omien raporttien määritys",
        "Selausvalinnat|50|Tositepohjien määritys",
        "Selausvalinnat|60|Yhteenveto vientisummista",
        "Selausvalinnat|70|Alv-tilien selaus ja muutos",
        "IkkunaValikko||&Ikkuna",
        "Ikkuna|0|Sulje kaikki ikkunat",
        "Ohjevalikko||&Ohje",
        "Ohje|0|Ohje",
        "Ohje|1|Tietoja Zelvo-kirjanpito-ohjelmasta",
};

TEST(Paavalikot, TreeHoldsEveryItemWithItsCaptionAndIndex)
{
    Yrityskanta kanta(false);
    Valikkoikkuna ikkuna;
    ikkuna.Load();
    QStringList kohdat;
    for (const ui::MenuItem* kohta : ikkuna.menus())
        kohdat << kuvaus(*kohta);
    // The check goes one way: each expected item must be found, while an item in the tree that the
    // list lacks does not fail the test. A new menu item therefore has to be added to the list by
    // hand to be covered.
    for (const QString& odotettu : OdotetutKohdat)
        EXPECT_TRUE(kohdat.contains(odotettu)) << odotettu.toStdString();
    const QStringList ryhmät = {QStringLiteral("Tositelajit"), QStringLiteral("Kustannuspaikat"), QStringLiteral("Laskentakohteet"),
                                QStringLiteral("Projektit"), QStringLiteral("Työkohteet"), QStringLiteral("Työlajit"),
                                QStringLiteral("Saldoreskontra-asiakkaat")};
    // The position in the list is the index, so the second name gives
    // "RyhmänimienYlläpitovalikko|1|Kustannuspaikat". Changing the order of the names changes what
    // is expected.
    for (int i = 0; i < ryhmät.size(); ++i)
        EXPECT_TRUE(kohdat.contains(QStringLiteral("RyhmänimienYlläpitovalikko|%1|%2").arg(i).arg(ryhmät[i])));
    const QStringList taulut = {QStringLiteral("Tosite"), QStringLiteral("Viennit"), QStringLiteral("Tositeryhmä"),
                                QStringLiteral("Kustannuspaikka"), QStringLiteral("Laskentakohteet"), QStringLiteral("Projektit")};
    // Shifted by one, because index 0 of this menu is the account browse in the list above; the
    // first table gives "Tauluselaukset|1|Tosite".
    for (int i = 0; i < taulut.size(); ++i)
        EXPECT_TRUE(kohdat.contains(QStringLiteral("Tauluselaukset|%1|%2").arg(i + 1).arg(taulut[i])));
    // Written out with their indexes, since these have gaps: after 5 come 8 and 20.
    for (const QString& analyysi : {QStringLiteral("Analyysiselaukset|0|Päiväkirja"), QStringLiteral("Analyysiselaukset|1|Tuloslaskelma"),
                                   QStringLiteral("Analyysiselaukset|2|Tase"), QStringLiteral("Analyysiselaukset|3|Pääkirja"),
                                   QStringLiteral("Analyysiselaukset|4|Kustannuspaikat"),
                                   QStringLiteral("Analyysiselaukset|5|Laskentakohteet"), QStringLiteral("Analyysiselaukset|8|Projektit"),
                                   QStringLiteral("Analyysiselaukset|20|Viennit (myös ed.vuodet)"),
                                   QStringLiteral("DynaamisetSelaukset|0|Päiväkirja/pääkirja"),
                                   QStringLiteral("TulostuksetOmat|0|Lisää...")})
        EXPECT_TRUE(kohdat.contains(analyysi)) << analyysi.toStdString();
    // This shortcut is a property of the item and not part of its caption, so the comparison of
    // captions above cannot see it.
    EXPECT_EQ(ikkuna.menu(QStringLiteral("MenuYllapito"), 0)->Shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    // The descriptions carry no nesting, so the place of a submenu is checked through its parent.
    EXPECT_EQ(ikkuna.menu(QStringLiteral("Tulostukset1"), 0)->parent(), ikkuna.menu(QStringLiteral("Tulostusalavalikko"), 0));
    ikkuna.Unload();
}

// The items that run routines of this program (the group-name window, the table browses, the
// database repair, the extras, the about box, the help key, the questions of their own).
const QStringList OmatRutiinit = {
    QStringLiteral("RyhmänimienYlläpitovalikko 0"), QStringLiteral("RyhmänimienYlläpitovalikko 1"),
    QStringLiteral("RyhmänimienYlläpitovalikko 2"), QStringLiteral("RyhmänimienYlläpitovalikko 3"),
    QStringLiteral("RyhmänimienYlläpitovalikko 4"), QStringLiteral("RyhmänimienYlläpitovalikko 5"),
    QStringLiteral("RyhmänimienYlläpitovalikko 6"), QStringLiteral("TyhjennyksetJaNollaukset 1"),
    QStringLiteral("Apuohjelmat 3"), QStringLiteral("Apuohjelmat 4"),
    QStringLiteral("Apuohjelmat 7"), QStringLiteral("TulostuksetOmat 0"), QStringLiteral("Analyysiselaukset 20"),
    QStringLiteral("Tauluselaukset 0"),
    QStringLiteral("Tauluselaukset 1"), QStringLiteral("Tauluselaukset 2"), QStringLiteral("Tauluselaukset 3"),
    QStringLiteral("Tauluselaukset 4"), QStringLiteral("Tauluselaukset 5"), QStringLiteral("Tauluselaukset 6"),
    QStringLiteral("Tulostukset3 3"), QStringLiteral("Ohje 0"), QStringLiteral("Ohje 1"),
};

// Every item reaches a window or routine of its own: with nothing registered, each shows the notice
// that the function is not in this version, or a built window or box of its own.
TEST(Paavalikot, EveryItemReachesAWindowOrTheNotice)
{
    Yrityskanta kanta;
    // An account and an entry let the print items past their refusals for an empty company, which
    // would otherwise appear instead of the notice.
    kanta.tili(QStringLiteral("1910"), QStringLiteral("Pankki"), -1, 1910);
    kanta.sql(QStringLiteral("Insert into Vienti (Tilinro, Tositenumero) values ('1910', 1)"));
    // The parameters switch on optional parts of the program, with -1 as true. Without the first
    // one Tulostukset3 1 and 2 would show their own refusal and not the notice.
    kanta.parametri(QStringLiteral("Saldoreskontra_käytössä"), QStringLiteral("-1"));
    kanta.parametri(QStringLiteral("Kustannuspaikat_käytössä"), QStringLiteral("-1"));
    kanta.parametri(QStringLiteral("Laskentakohteet_käytössä"), QStringLiteral("-1"));
    kanta.parametri(QStringLiteral("Projektit_käytössä"), QStringLiteral("-1"));
    kanta.ui.programsStart = false;
    Valikkoikkuna ikkuna;
    ikkuna.Load();
    // Items by name and index: an action may close and the test load the window again.
    QList<std::pair<QString, int>> kohdat;
    for (const ui::MenuItem* kohta : ikkuna.menus())
        kohdat << std::pair{kohta->Name(), kohta->Index()};
    int ilmoituksia = 0;
    for (const auto& [nimi, indeksi] : kohdat) {
        if (!ikkuna.isLoaded())
            ikkuna.Load();
        // Looked up again by name on each round, because the previous item may have closed the
        // window and a pointer kept from before would belong to the old menus.
        ui::MenuItem* kohta = ikkuna.menu(nimi, indeksi);
        ASSERT_TRUE(kohta) << nimi.toStdString() << indeksi;
        // Each item in the window must also have its row in the menu definitions, whether or not
        // it is triggered below.
        const Päävalikkokohta* määritys = PäävalikkokohtaEtsi(nimi, indeksi);
        ASSERT_TRUE(määritys) << kuvaus(*kohta).toStdString();
        // The database repair and the restart to the company list close the company database;
        // they are tried on their own.
        if (määritys->ikkunanOma || !määritys->toiminto || !kohta->Visible() ||
            (nimi == QStringLiteral("Apuohjelmat") && indeksi == 0) || (nimi == QStringLiteral("MenuTiedosto") && indeksi == 1))
            continue;
        // The count from before the trigger shows whether this item brought up a box. Without it,
        // a notice left by an earlier item would count for this one, and last() could be called on
        // an empty list.
        const int laatikot = kanta.ui.shown.size();
        // The shift state is a global that items read; a value left there could keep an item from
        // opening, as the next test shows for the accounts item.
        ViimeisinVaihtotila = 0;
        kohta->trigger();
        const bool ilmoitus = kanta.ui.shown.size() > laatikot &&
                              kanta.ui.shown.last().text == ToimintoEiKäytettävissäTeksti;
        // The bool adds 0 or 1, so this counts the items that ended in the notice.
        ilmoituksia += ilmoitus;
        // The key is the name and the index with a space between, as in "Apuohjelmat 7". Items on
        // that list may show the notice or something of their own; for the rest the notice is
        // required. An item that gets a routine of its own must be added to the list.
        if (!OmatRutiinit.contains(nimi + u' ' + QString::number(indeksi))) {
            EXPECT_TRUE(ilmoitus) << nimi.toStdString() << " " << indeksi << " " << kanta.ui.lastText().toStdString();
        }
    }
    // Keeps the test from passing with nearly everything skipped: if visibility or the definitions
    // went wrong, the loop would pass over the items without a failure.
    EXPECT_GT(ilmoituksia, 40);
    if (ikkuna.isLoaded())
        ikkuna.Unload();
    // Closes the windows that the items' own routines opened, so that they do not remain in the
    // shared registry for the next test.
    ui::forms().reset();
}

TEST(Paavalikot, ItemsOpenTheirWindowsAndPrintTheirLists)
{
    Yrityskanta kanta;
    // The journal and the other prints refuse on an empty company, so an account and an entry are
    // needed before the openers can be reached.
    kanta.tili(QStringLiteral("1910"), QStringLiteral("Pankki"), -1, 1910);
    kanta.sql(QStringLiteral("Insert into Vienti (Tilinro, Tositenumero) values ('1910', 1)"));
    // From here on these names have an opener that only records its call, so no real window or
    // print starts.
    for (const QString& nimi : {QStringLiteral("TiliForm.FormAloitus"), QStringLiteral("TkTulostus"),
                               QStringLiteral("Tositepohjat.Aloitus")})
        kanta.tallennaAvaaja(nimi);
    Valikkoikkuna ikkuna;
    ikkuna.Load();
    struct Tapaus {
        QString nimi;
        int indeksi;
        QString avaaja;
        QStringList argumentit;
    };
    // Each row gives the item, the opener it must reach and the arguments. Several print items
    // share the opener TkTulostus, so only the list file in the argument tells them apart:
    // Tuloslaskelmatulostukset 22 must ask for Tase_muutos.Lis.
    const QList<Tapaus> tapaukset = {
        {QStringLiteral("MenuYllapito"), 0, QStringLiteral("TiliForm.FormAloitus"), {}},
        {QStringLiteral("Tulostukset1"), 0, QStringLiteral("TkTulostus"), {QStringLiteral("Päiväkirja.Lis")}},
        {QStringLiteral("Tuloslaskelmatulostukset"), 22, QStringLiteral("TkTulostus"), {QStringLiteral("Tase_muutos.Lis")}},
        {QStringLiteral("Verolomakkeet"), 21, QStringLiteral("TkTulostus"), {QStringLiteral("TyviAineistoVerolomakkeista.Lis")}},
        {QStringLiteral("Tulostukset3"), 9, QStringLiteral("TkTulostus"), {QStringLiteral("Tasekirja.Lis")}},
        {QStringLiteral("Selausvalinnat"), 50, QStringLiteral("Tositepohjat.Aloitus"), {QStringLiteral("0")}},
    };
    for (const Tapaus& tapaus : tapaukset) {
        // Cleared for each case, so that a size of one means this item called exactly one opener.
        kanta.avatut.clear();
        ikkuna.menu(tapaus.nimi, tapaus.indeksi)->trigger();
        // An ASSERT, because the lines after it read the first element.
        ASSERT_EQ(kanta.avatut.size(), 1) << tapaus.nimi.toStdString() << tapaus.indeksi;
        EXPECT_EQ(kanta.avatut[0].nimi, tapaus.avaaja);
        EXPECT_EQ(kanta.avatut[0].argumentit, tapaus.argumentit);
    }
    // Shift and Ctrl held at the last key-down: the accounts item opens nothing.
    kanta.avatut.clear();
    // The first case above opened the account window from this same item, so an empty record here
    // comes from the shift state alone. The state is set back right after the trigger, as it is
    // shared with the other tests.
    ViimeisinVaihtotila = 3;
    ikkuna.menu(QStringLiteral("MenuYllapito"), 0)->trigger();
    ViimeisinVaihtotila = 0;
    EXPECT_TRUE(kanta.avatut.isEmpty());
    // The company list: the program starts again, only proposing the company in use.
    ikkuna.menu(QStringLiteral("MenuTiedosto"), 1)->trigger();
    ASSERT_EQ(kanta.päättymiset.size(), 1);
    EXPECT_TRUE(kanta.päättymiset[0].uudelleenkäynnistys);
    EXPECT_TRUE(kanta.päättymiset[0].argumentit.contains(QStringLiteral("/YritysVainEhdotus")));
    // The restart may already have closed the window, so it is unloaded only if it is still there.
    if (ikkuna.isLoaded())
        ikkuna.Unload();
}

TEST(Paavalikot, PrintRefusalsOnAnEmptyCompany)
{
    Yrityskanta kanta;
    // The opener is registered although nothing should reach it: a print that slipped past its
    // refusal would be recorded and caught by the check after the loop.
    kanta.tallennaAvaaja(QStringLiteral("TkTulostus"));
    Valikkoikkuna ikkuna;
    ikkuna.Load();
    struct Tapaus {
        QString nimi;
        int indeksi;
        QString viesti;
    };
    const QString tositteita = QStringLiteral("Yhtään tositetta ei ole tallennettu, joten listaa ei voi tulostaa");
    const QString tilejä = QStringLiteral("Tilejä ei ole avattu, ei voi tulostaa");
    const QString verolomake = QStringLiteral("Yhtään tiliä ei ole tallennettu, joten listaa ei voi tulostaa");
    const QString saldoreskontra =
        QStringLiteral("Parametreissa ei ole määritelty, että saldoreskontra on käytössä => saldoreskontralistaa ei voi tulostaa");
    // The refusals have different grounds. Päiväkirja and Pääkirja need entries, the statements
    // and the tax forms need accounts, each with its own wording, and the balance ledger lists
    // depend on a parameter, not on data. The last row is refused because no list definition is
    // found.
    const QList<Tapaus> tapaukset = {
        {QStringLiteral("Tulostukset1"), 0, tositteita},          {QStringLiteral("Tulostukset1"), 1, tositteita},
        {QStringLiteral("Tuloslaskelmatulostukset"), 0, tilejä},  {QStringLiteral("Tuloslaskelmatulostukset"), 1, tilejä},
        {QStringLiteral("Tuloslaskelmatulostukset"), 21, tilejä}, {QStringLiteral("Tuloslaskelmatulostukset"), 22, tilejä},
        {QStringLiteral("Tuloslaskelmatulostukset"), 30, tilejä}, {QStringLiteral("Verolomakkeet"), 1, verolomake},
        {QStringLiteral("Verolomakkeet"), 21, verolomake},        {QStringLiteral("Tulostukset3"), 1, saldoreskontra},
        {QStringLiteral("Tulostukset3"), 2, saldoreskontra},      {QStringLiteral("TulostuksetOmat"), 0,
                                                                   QStringLiteral("Yhtään listamääritystä ei löytynyt")},
    };
    for (const Tapaus& tapaus : tapaukset) {
        ikkuna.menu(tapaus.nimi, tapaus.indeksi)->trigger();
        EXPECT_EQ(kanta.ui.lastText(), tapaus.viesti) << tapaus.nimi.toStdString() << tapaus.indeksi;
    }
    // One check after the loop covers all the cases, since nothing clears the record in between.
    EXPECT_TRUE(kanta.avatut.isEmpty());

    // With accounts but no entries only the monthly statement is refused.
    kanta.tili(QStringLiteral("1910"), QStringLiteral("Pankki"), -1, 1910);
    // The account now satisfies the first condition, so the refusal for missing entries comes
    // forward. It has its own text, different from the one the same item gave in the loop.
    ikkuna.menu(QStringLiteral("Tuloslaskelmatulostukset"), 1)->trigger();
    EXPECT_EQ(kanta.ui.lastText(), QStringLiteral("Yhtään vientiä ei ole tallennettu, ei voi tulostaa"));
    EXPECT_TRUE(kanta.avatut.isEmpty());
    // The plain statement needs accounts only, so it opens in the same state in which the monthly
    // one was refused.
    ikkuna.menu(QStringLiteral("Tuloslaskelmatulostukset"), 0)->trigger();
    ASSERT_EQ(kanta.avatut.size(), 1);
    EXPECT_EQ(kanta.avatut[0].argumentit, QStringList{QStringLiteral("Tuloslaskelma.Lis")});
    // The VAT calculation tells first that it is the old way, then prints.
    kanta.avatut.clear();
    ikkuna.menu(QStringLiteral("Tulostukset3"), 3)->trigger();
    EXPECT_TRUE(kanta.ui.lastText().startsWith(QStringLiteral("Ohjelmassa on myös kausiveroilmoituksen tulostus.")));
    // The message is only a notice here and must not stop the print; the record was cleared first,
    // so the one call belongs to this item.
    EXPECT_EQ(kanta.avatut.size(), 1);
    ikkuna.Unload();
}

TEST(Paavalikot, TimeLogIsKeptOnNo)
{
    Yrityskanta kanta;
    Valikkoikkuna ikkuna;
    ikkuna.Load();
    // The answer has to be queued before the trigger, because the question is asked and answered
    // while the item runs.
    kanta.ui.answers.push_back(ui::MessageResult::No);
    ikkuna.menu(QStringLiteral("TyhjennyksetJaNollaukset"), 1)->trigger();
    // After No, the question is still the last text, so no message of a deletion followed it, and
    // no program end was requested.
    EXPECT_EQ(kanta.ui.lastText(), QStringLiteral("Poistetaanko aikaseuranta/tallennustilastotiedot"));
    EXPECT_TRUE(kanta.päättymiset.isEmpty());
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    ikkuna.menu(QStringLiteral("TyhjennyksetJaNollaukset"), 1)->trigger();
    // After Yes, a second box follows the question, so the last text is now the announcement. The
    // single program end counts both rounds and so belongs to this one.
    EXPECT_EQ(kanta.ui.lastText(), QStringLiteral("Aikaseurantatiedot poistettu, nyt ohjelman suoritus lopetetaan"));
    EXPECT_EQ(kanta.päättymiset.size(), 1);
    ikkuna.Unload();
}

TEST(Paavalikot, AboutBoxShowsTheProgramVersionAndTheProgramFilesVersion)
{
    Yrityskanta kanta;
    Valikkoikkuna ikkuna;
    ikkuna.Load();
    QString versio;
    // The box is modal, so the trigger returns only after it has closed. The caption is therefore
    // read by an action that runs while the box is up, and is kept in a variable outside it.
    kanta.ui.modalActions.push_back([&](QWidget&) {
        versio = ui::forms().instance<frmAbout>().control(QStringLiteral("lblVersion"))->Caption();
    });
    ikkuna.menu(QStringLiteral("Ohje"), 1)->trigger();
    // Major, minor and revision of the build, never a placeholder.
    const QRegularExpressionMatch osat =
        QRegularExpression(QStringLiteral("^Versio 14d \\((\\d+)\\.(\\d+)\\.(\\d+)\\)$")).match(versio);
    // If the action did not run, the text is still empty and fails here, before the parts are
    // read. A caption such as "Versio 14d (14.2.7)" gives the parts 14, 2 and 7, while one with a
    // missing or non-numeric part does not match.
    ASSERT_TRUE(osat.hasMatch()) << versio.toStdString();
    // Only the major number is fixed; the minor and the revision may change from build to build
    // without touching the test.
    EXPECT_EQ(osat.captured(1), QStringLiteral("14"));
    ikkuna.Unload();
}

}  // namespace
}  // namespace zelvo
