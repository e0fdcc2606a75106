// The report selection window: its set-up from the request and the report's list definition, the
// choice controls, acceptance and the output device, and the saved and previous selections.

#include "PopupValitsija.h"
#include "Raporttitesti.h"

#include "core/kaannokset.h"
#include "core/kysymykset.h"
#include "core/valitysmuuttujat.h"
#include "core/parametriteksti.h"
#include "database/parametrivarasto.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "forms/kontrollikoukut.h"
#include "forms/ruutunappain.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/FormRegistry.h"
#include "printing/tulostusrajaus.h"
#include "printing/tulostustyo.h"
#include "reports/KpTulRajausForm.h"
#include "reports/kptulrajaustila.h"
#include "reports/rajausvalinnat.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

namespace zelvo {
namespace {

// Line end of the definition files written here and of the lines inside a saved selection.
const QString CrLf = QStringLiteral("\r\n");
// One character with the code 0, not an empty text. It closes each selection stored in the memo,
// so counting it counts the selections.
const QString Nolla = QString(QChar(0));

// Most tests drive the window's state object KpTulRajausTila without showing a window: avaa()
// writes a definition file, builds a request that names it and starts the state from the two. What
// is saved is then checked from the request text or from the memo in Parametrit.
class KpTulRajaus : public test::Raporttitesti {
protected:
    void aineisto() override
    {
        // Only February and June get entries, so the month lists offer these two and none of the
        // months between them.
        yritys.lisääTosite("", 1, {2011, 2, 10}, "Helmi", {{"1910", 100}, {"3000", -100}});
        yritys.lisääTosite("", 2, {2011, 6, 15}, "Kesä", {{"1910", 50}, {"3000", -50}});
        sql("update Vienti set Viennin_tyyppi=0");
        // The same day as the later voucher. It also ends the date range that a period row
        // proposes, "Pvm 010111..150611".
        sql("update Parametrit set Suurin_pvm=40709");  // 15.6.2011
        parametritLue();
    }

    // A definition file in the company folder and a request naming it.
    QString määritys(const QString& nimi, const QString& rivit)
    {
        // The returned path is more than a file name: selections are stored in the memo under it.
        // Writing the same name again replaces the file's content but keeps the key.
        const QString polku = QDir(yritys.kansio()).filePath(nimi);
        QFile tiedosto(polku);
        EXPECT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        // The text is stored as Latin-1 with CR LF line ends, so callers write plain "\n" and only
        // characters that Latin-1 has. The file is closed when tiedosto goes out of scope, before
        // anyone reads it.
        tiedosto.write(QString(rivit).replace("\n", CrLf).toLatin1());
        return polku;
    }
    // The smallest request the tests open with. The title "Päiväkirja" is what they expect to see
    // until a selection or a statement definition changes it.
    static QString pyyntö(const QString& tiedosto, const QString& kentät = QString())
    {
        QString teksti;
        ToimintopyyntöAseta(teksti, "Tulostus", "Määritysfile", tiedosto);
        ToimintopyyntöAseta(teksti, "Toiminto", "TulKentät", kentät);
        ToimintopyyntöAseta(teksti, "Tulostus", "Otsikko", "Päiväkirja");
        return teksti;
    }
    // Further keys of the request: section, key and value each.
    using Avaimet = QList<QStringList>;
    // Every call writes the same Raportti.Lis, so states opened this way share one key in the
    // memo. Tests that need definitions of their own call määritys() with separate names.
    KpTulRajausTila avaa(const QString& rivit, const QString& kentät = QString(), const Avaimet& lisää = {})
    {
        QString teksti = pyyntö(määritys("Raportti.Lis", rivit), kentät);
        // The further keys are set last and so win over those from pyyntö(). An entry needs all
        // its three texts, as they are taken by index.
        for (const QStringList& avain : lisää)
            ToimintopyyntöAseta(teksti, avain[0], avain[1], avain[2]);
        KpTulRajausTila tila;
        tila.aloita(teksti, TulRajausYritysLue());
        return tila;
    }
    // The stored memo as the engine reads it (it holds the character 0).
    QString memo()
    {
        // A missing row and a null field both come out as an empty text.
        auto rivi = Tietokanta->openRecordset("select Tulostusrajaukset from Parametrit");
        return rivi && !rivi->eof() ? rivi->value(0).value_or(QVariant()).toString() : QString();
    }
    // Makes every update of Parametrit fail by means of a trigger, which is how a failed write is
    // produced. The lock has to be opened before the test writes again, and locking twice fails
    // because the trigger already exists.
    void lukitse(bool päälle)
    {
        const char* lause = päälle ? "CREATE TRIGGER Lukitus BEFORE UPDATE ON Parametrit BEGIN SELECT RAISE(ABORT, 'lukittu'); END"
                                   : "DROP TRIGGER Lukitus";
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(sqlite3_exec(Tietokanta->handle(), lause, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Reads one value from the memo through a copy, so the caller's text is left alone. A key that
    // is not there gives an empty text, which the tests use to show that nothing was stored under
    // it.
    static QString osio(const QString& memo, const QString& nimi, const QString& avain)
    {
        QString arvo, lähde = memo;
        ParametriKäsittele(nimi, avain, arvo, lähde, "{Arvo}");
        return arvo;
    }
    static QString arvo(const QString& teksti, const QString& nimi, const QString& avain)
    {
        return ToimintopyyntöArvo(teksti, nimi, avain);
    }
    // The answer typed into the next question box; none closes it.
    void vastaa(const std::optional<QString>& vastaus)
    {
        // The answers wait in a queue and one is used up by each question box, so they must be
        // queued before the call that asks, in the order of the questions. The answer is captured
        // by value because the action runs after vastaa() has returned.
        ui.modalActions.push_back([vastaus](QWidget&) {
            if (!vastaus)
                return;
            ui::Form* ruutu = ui::forms().instance(KysymysruutuNimi);
            ruutu->control(QStringLiteral("KysymysruutuTieto"))->setText(*vastaus);
            ruutu->control(QStringLiteral("Ok"))->Click();
        });
    }
};

TEST_F(KpTulRajaus, ADefinitionWithoutKeysAsksOnlyTheCommonChoices)
{
    // Comment lines and keys that this window does not know must pass without effect.
    const KpTulRajausTila tila = avaa("' nothing of this window\nTULERIKOISLISTA=\"päiväkirja\"\n");
    EXPECT_EQ(tila.AikavalintarivienLkm, 0);
    EXPECT_FALSE(tila.mistäTekstiNäkyvä);
    for (const Aikavalintarivi& rivi : tila.rivit)
        EXPECT_FALSE(rivi.näkyvä);
    EXPECT_FALSE(tila.tilivalintaNäkyvä);
    // The index of a box is its number in Valintaruutu, so the loop covers the boxes numbered
    // before EiAikavalintoja, the one box that is expected to show.
    for (int r = 0; r < int(Valintaruutu::EiAikavalintoja); ++r)
        EXPECT_FALSE(tila.ruudut[size_t(r)].näkyvä) << r;
    EXPECT_TRUE(tila.ruutu(Valintaruutu::EiAikavalintoja).näkyvä);
    EXPECT_FALSE(tila.mkVaiEuroNäkyvä);
    EXPECT_EQ(tila.otsikko, "Päiväkirja");
    EXPECT_FALSE(tila.järjestys.näkyvä);

    // The account selection comes with Tilinro among the report's fields, and the definition can
    // still turn it off with eitilinrovalintaa=1.
    EXPECT_TRUE(avaa("", "Vienti.Tositenumero,Vienti.Tilinro").tilivalintaNäkyvä);
    EXPECT_FALSE(avaa("eitilinrovalintaa=1\n", "Vienti.Tilinro").tilivalintaNäkyvä);
}

TEST_F(KpTulRajaus, PeriodRowsFollowTheDefinitionAndStartOnTheLatestMonth)
{
    // Blanks around "=", capitals in the key and a comment after the value must not disturb the
    // reading.
    const KpTulRajausTila kolme = avaa("MaxSaldovalintaLkm = 3 ' three rows\n");
    ASSERT_EQ(kolme.AikavalintarivienLkm, 3);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(kolme.rivit[size_t(i)].näkyvä, i < 3) << i;
    // Place 0 is the free date range, so the months begin at 1, which is what
    // KuukausivalintojenAlku tells.
    EXPECT_EQ(kolme.rivit[0].laji.kohdat, (QStringList{"Pvm-rajaus", "2011 Helmikuu", "2011 Kesäkuu"}));
    EXPECT_EQ(kolme.KuukausivalintojenAlku, 1);
    EXPECT_EQ(kolme.rivit[0].laji.teksti(), "2011 Kesäkuu");
    EXPECT_EQ(kolme.rivit[0].arvot, "2011 Kesäkuu");
    EXPECT_EQ(arvo(kolme.RajausParametrit, "Tulostusvalinnat", "YksiAikavalintakausi"), "-1");
    // Only the first row starts with a period. Row 1 can be opened because row 0 is filled, while
    // row 2 waits until row 1 has a choice.
    for (int i : {1, 2}) {
        EXPECT_EQ(kolme.rivit[size_t(i)].laji.teksti(), "ei");
        EXPECT_EQ(kolme.rivit[size_t(i)].arvot, "");
    }
    EXPECT_TRUE(kolme.rivit[1].listaKäytössä);
    EXPECT_FALSE(kolme.rivit[2].listaKäytössä);

    // With the balance choices in use the window takes six rows, whatever smaller number the
    // definition gives, and the balance fields follow the date range in the list.
    const KpTulRajausTila kuusi = avaa("maxsaldovalintalkm=2\ntuloslaskelmasaldovalinta=1\n");
    EXPECT_EQ(kuusi.AikavalintarivienLkm, 6);
    EXPECT_TRUE(kuusi.rivit[5].näkyvä);
    EXPECT_EQ(kuusi.rivit[0].laji.kohdat.mid(0, 4),
              (QStringList{"Pvm-rajaus", "Vuosisaldo_euro", "Alkusaldo_euro", "Edellinen_vuosi_euro"}));
}

TEST_F(KpTulRajaus, CheckBoxesAndTheCurrencyChoiceShowAsTheDefinitionAndCompanySay)
{
    // The keys are not read alike: vertproslvstäkysymys shows its box even with the value 0,
    // whereas myösgraafinentulostuskysymys=0 leaves its box hidden.
    const KpTulRajausTila tila = avaa("vertproslvstäkysymys=0\nmyösgraafinentulostuskysymys=0\nnollatilikysymys=1\n"
                                      "mkvaieuro=0\nlaskennallisettilitkysymys=1\n");
    EXPECT_TRUE(tila.ruutu(Valintaruutu::VertProsLvstä).näkyvä);
    EXPECT_FALSE(tila.ruutu(Valintaruutu::MyösGraafinen).näkyvä);
    EXPECT_TRUE(tila.ruutu(Valintaruutu::Nollatili).näkyvä);
    EXPECT_FALSE(tila.mkVaiEuroNäkyvä);  // euros only
    EXPECT_FALSE(tila.ruutu(Valintaruutu::LaskennallisetTilit).näkyvä);

    // The definition alone is not enough for these two; the company must have the feature in use
    // as well. The settings are read when a state is opened, so a new state is needed to see the
    // change.
    sql("update Parametrit set Mk_käytössä=-1, Laskennalliset_tilit_käytössä=-1");
    parametritLue();
    const KpTulRajausTila molemmat = avaa("mkvaieuro=0\nlaskennallisettilitkysymys=1\n");
    EXPECT_TRUE(molemmat.mkVaiEuroNäkyvä);
    EXPECT_TRUE(molemmat.ruutu(Valintaruutu::LaskennallisetTilit).näkyvä);
    EXPECT_EQ(molemmat.ruutu(Valintaruutu::LaskennallisetTilit).arvo, 1);
}

TEST_F(KpTulRajaus, PresetAccountCriteriaAndTheDefaultOrientation)
{
    // The preset criteria come in groups of three lines: the field, the first value and the last
    // value.
    const auto kriteerit = [this](const QString& rivit) {
        return avaa("", "Tilinro", {{"Tulostus", "TulostuskriteeritAuto", rivit}}).tilivalinta;
    };
    EXPECT_EQ(kriteerit("Tilit.Tilinro\r\n1000\r\n1999\r\n"), "1000..1999");
    // Equal ends, or an empty last value, give the single account instead of a range.
    EXPECT_EQ(kriteerit("Tilit.Tilinro\r\n1000\r\n1000\r\n"), "1000");
    EXPECT_EQ(kriteerit("Tilit.Tilinro\r\n1000\r\n\r\n"), "1000");
    // A group for another field is stepped over. Tilinro is found with or without its table name,
    // and the last line end may be missing.
    EXPECT_EQ(kriteerit("Vienti.Pvm\r\n010111\r\n311211\r\nTilinro\r\n3000\r\n3999"), "3000..3999");

    // The definition's landscape setting wins over the "0" given in the request.
    EXPECT_EQ(avaa("tulostusvaakatasossa=1\n", "", {{"Tulostus", "TulVaakatasossa", "0"}}).tulostustapa, 1);
    EXPECT_EQ(avaa("tulostusvaakatasossa=0\n").tulostustapa, 0);
}

TEST_F(KpTulRajaus, TheOrderListTakesTheRequestsChoicesOrTheDefinitionsFields)
{
    Avaimet lisä{{"Tulostus", "Järjestyskysymys", "-1"}};
    // The default order is counted from 0, so 1 picks Pvm from the three fields.
    KpTulRajausTila kentistä = avaa("tulostuskentät=\"Tositenumero,Pvm,Tilinro\"\ntulostusoletusjärjestys=1\n", "", lisä);
    EXPECT_TRUE(kentistä.järjestys.näkyvä);
    EXPECT_EQ(kentistä.järjestys.kohdat, (QStringList{"Tositenumero", "Pvm", "Tilinro"}));
    EXPECT_EQ(kentistä.tuljärjestysKenttä, "Pvm");
    // Choices given in the request replace the fields of the definition, which is why a and b do
    // not appear. The line end after the last choice adds no empty item.
    lisä.append({"Tulostus", "Järjestysvalinnat", "Pvm,tositenumero\r\nTositenumero,pvm\r\n"});
    EXPECT_EQ(avaa("tulostuskentät=\"a,b\"\n", "", lisä).järjestys.kohdat, (QStringList{"Pvm,tositenumero", "Tositenumero,pvm"}));
}

TEST_F(KpTulRajaus, ZeroLinesOfficialLayoutAndTheSecondLanguage)
{
    KpTulRajausTila tila = avaa("");
    // Zero accounts cannot be shown without zero groups: switching the accounts on takes the
    // groups along, and switching the groups off takes the accounts off. Switching only the
    // accounts off leaves the groups on.
    tila.ruutuAseta(Valintaruutu::Nollatili, 1);
    EXPECT_EQ(tila.ruutu(Valintaruutu::Nollaryhmä).arvo, 1);
    tila.ruutuAseta(Valintaruutu::Nollaryhmä, 0);
    EXPECT_EQ(tila.ruutu(Valintaruutu::Nollatili).arvo, 0);
    tila.ruutuAseta(Valintaruutu::Nollatili, 1);
    tila.ruutuAseta(Valintaruutu::Nollatili, 0);
    EXPECT_EQ(tila.ruutu(Valintaruutu::Nollaryhmä).arvo, 1);

    // The two boxes are turned to the opposite values while the official layout is on, so the
    // checks after it prove that switching the layout off sets them itself: 1 becomes 0 and 0
    // becomes 1.
    tila.ruutuAseta(Valintaruutu::VirallinenTulostusmuoto, 1);
    tila.ruutuAseta(Valintaruutu::Nollatili, 1);
    tila.ruutuAseta(Valintaruutu::EiYksittäisiäTilejä, 0);
    tila.ruutuAseta(Valintaruutu::VirallinenTulostusmuoto, 0);
    EXPECT_EQ(tila.ruutu(Valintaruutu::Nollatili).arvo, 0);
    EXPECT_EQ(tila.ruutu(Valintaruutu::EiYksittäisiäTilejä).arvo, 1);

    ToinenKieliKäytössä = -1;
    ToisenKielenNimitys = "englanti";
    KpTulRajausTila kieli = avaa("tulostatoisellakielelläkysymys=0\n");
    // The setting is global. It is put back as soon as the state is open, since the state has by
    // then taken what it needs and later tests expect one language.
    ToinenKieliKäytössä = 0;
    EXPECT_TRUE(kieli.ruutu(Valintaruutu::ToisellaKielellä).näkyvä);
    EXPECT_EQ(kieli.toisenKielenOtsikko, "Tulostus toisella kielellä, englanti");
    EXPECT_EQ(TulostusToisellaKielellä, 0);
    // The box writes straight to the global that the printing reads, so the test ends by switching
    // it off again.
    kieli.ruutuAseta(Valintaruutu::ToisellaKielellä, 1);
    EXPECT_EQ(TulostusToisellaKielellä, 1);
    kieli.ruutuAseta(Valintaruutu::ToisellaKielellä, 0);
    EXPECT_EQ(TulostusToisellaKielellä, 0);
}

TEST_F(KpTulRajaus, AStatementDefinitionChosenFromTheOwnListGivesTheTitle)
{
    KpTulRajausTila tila = avaa("maxsaldovalintalkm=3\nvalintalistakysymys=1\nvalintalistakysymysteksti=\"Laskelma:\"\n"
                                "valintalistavalinnat=\"tuloslaskelma virallinen oy.mää,tase.mää,Voyager.mää,muu\"\n");
    EXPECT_TRUE(tila.valintalista.näkyvä);
    EXPECT_EQ(tila.valintalistaOtsikko, "Laskelma:");
    EXPECT_EQ(tila.otsikko, "Päiväkirja");
    // Choosing an official form also fills the period rows: this year's balance and last year's
    // beside it. With row 1 filled, row 2 opens for choosing.
    tila.valintalistaValitse(0);
    EXPECT_EQ(tila.otsikko, "Tuloslaskelma");
    EXPECT_EQ(tila.rivit[0].arvot, "Vuosisaldo_euro");
    EXPECT_EQ(tila.rivit[1].arvot, "Edellinen_vuosi_euro");
    EXPECT_TRUE(tila.rivit[2].listaKäytössä);
    tila.valintalistaValitse(1);
    EXPECT_EQ(tila.otsikko, "tase");
    // "muu" is not the name of a definition file, so the title of the previous choice stays.
    tila.valintalistaValitse(3);
    EXPECT_EQ(tila.otsikko, "tase");
    tila.valintalistaValitse(2);
    EXPECT_EQ(tila.otsikko, "Voyager");  // "oy" goes only from an official form's name
    // The list had four items, numbers 0 to 3, so the one added here is chosen with 4.
    tila.valintalista.kohdat << "Virallinen Voyager.mää";
    tila.valintalistaValitse(4);
    EXPECT_EQ(tila.otsikko, "Vager");
}

// ---------------------------------------------------------------- saved selections

TEST_F(KpTulRajaus, ASavedSelectionRoundTripsAndApplies)
{
    KpTulRajausTila tila = avaa("maxsaldovalintalkm=2\nnollatilikysymys=1\ntulostustarkkuuskysymys=1\n", "Tilinro");
    // The title holds " = " itself, so a saved line must be split at its first equals sign only.
    tila.otsikko = "Oma = otsikko";
    tila.tulostusvalintaAseta(1);
    tila.tulostustapaAseta(1);
    // Row 1 has "ei" as its first item, so item 1 is the date range here, though in row 0 the
    // range is item 0.
    tila.aikavalintaValitse(1, 1);
    tila.tilivalinta = "1000..1999";
    // This also sets Nollaryhmä, which is why the saved text below has NollaryhmäCheck= 1 without
    // a call of its own.
    tila.ruutuAseta(Valintaruutu::Nollatili, 1);
    tila.ruutu(Valintaruutu::MyösGraafinen).arvo = 2;
    tila.tulostustarkkuusValitse(2);
    // Numbers are written with a place for the sign: 1 becomes " 1" and -1 becomes "-1". The text
    // is compared whole, so the order of the lines is fixed as well.
    const QString talteen = tila.TulostusmäärityksetTalteen(1);
    EXPECT_EQ(talteen, "Otsikko=Oma = otsikko\r\nTulostusvalinta= 1\r\nPaperinSuunta= 1\r\nTulostusjärjestys=-1\r\n"
                       "Aikavalinta0=2011 Kesäkuu\r\nAikavalintaArvot0=2011 Kesäkuu\r\nAikavalinta1=Pvm-rajaus\r\n"
                       "AikavalintaArvot1=Pvm 010111..150611\r\nTilivalintaArvot0=1000..1999\r\nNollaryhmäCheck= 1\r\n"
                       "NollatiliCheck= 1\r\nEiYksittäisiäTilejäKysymys= 0\r\nLaskennallisetTilitCheck= 1\r\n"
                       "VirallinenTulostusmuoto= 0\r\nMyösGraafinenTulostus= 2\r\nVertProsLvstä= 0\r\n"
                       "TulostaKumuloituSaldoKysymysCheck= 0\r\nMyösSaldollisetTilitKysymysCheck= 0\r\n"
                       "MitkäVientityypit0= 1\r\nMitkäVientityypit1= 0\r\nTulostaToisellaKielelläCheck= 0\r\n"
                       "ValintalistaCombo=\r\nTulostustarkkuusCombo= 2");

    KpTulRajausTila toinen = avaa("maxsaldovalintalkm=2\nnollatilikysymys=1\ntulostustarkkuuskysymys=1\n", "Tilinro");
    // The name line goes into the notice and not into the choices, so saving again gives the text
    // without it. The printer button follows from Tulostusvalinta= 1 in the same text.
    toinen.MäärityksetTulostusvalinnoiksiAseta("Nimitys=Kesä\r\n" + talteen);
    EXPECT_EQ(toinen.TulostusmäärityksetTalteen(1), talteen);
    EXPECT_TRUE(toinen.kirjoitinKäytössä);
    EXPECT_EQ(toinen.huomautus, "Asetettu määritellyt tulostusvalinnat: Kesä");
    EXPECT_TRUE(viestit().isEmpty());

    // A text with a few lines changes only what it names. "3x" is read as 3; an unknown key, a row
    // the window does not have and a device out of range are each reported in the order of the
    // lines, and the device stays 1.
    toinen.MäärityksetTulostusvalinnoiksiAseta("TulostustarkkuusCombo= 3x\r\nPaperinSuunta=0\r\nTuntematon=1\r\n"
                                              "Aikavalinta5=ei\r\nTulostusvalinta= 9");
    EXPECT_EQ(toinen.tulostustarkkuus.indeksi, 3);
    EXPECT_EQ(toinen.tulostustapa, 0);
    EXPECT_EQ(toinen.tulostusvalinta, 1);
    EXPECT_EQ(viestit(), (QStringList{"Määritys 'Tuntematon' on virheellinen", "Määritys 'Aikavalinta5' on virheellinen",
                                      "Määritys 'Tulostusvalinta' on virheellinen"}));

    toinen.ruutuAseta(Valintaruutu::EiAikavalintoja, 1);
    // With 1 as the argument the period rows and the account selection are left out when the
    // window is told to use none. With 0 they are written all the same.
    const QString ilmanRivejä = toinen.TulostusmäärityksetTalteen(1);
    EXPECT_FALSE(ilmanRivejä.contains("Aikavalinta"));
    EXPECT_FALSE(ilmanRivejä.contains("TilivalintaArvot0"));
    EXPECT_TRUE(toinen.TulostusmäärityksetTalteen(0).contains("AikavalintaArvot1=Pvm 010111..150611"));
}

TEST_F(KpTulRajaus, SavingReplacesANameInAnyCaseAndRefusesTheThirtyFirst)
{
    KpTulRajausTila tila = avaa("");
    // One answer for each of the three saves below: a new name, the same name in capitals, and a
    // box closed without an answer.
    vastaa(QString("Kuukausi"));
    vastaa(QString("KUUKAUSI"));
    vastaa(std::nullopt);
    tila.valinnatTalleta();
    ASSERT_EQ(tila.talletetut.size(), 1);
    EXPECT_EQ(tila.talletettuValittu, 0);
    EXPECT_EQ(tila.huomautus, "Asetettu määritellyt tulostusvalinnat: Kuukausi");
    // The changed title shows that the second save replaced the contents and not just the name.
    // The question offers the name of the selection in use, and the list keeps the new spelling.
    tila.otsikko = "Uusi";
    tila.valinnatTalleta();
    EXPECT_EQ(KysymysOletus, "Kuukausi");
    ASSERT_EQ(tila.talletetut.size(), 1);
    EXPECT_TRUE(tila.talletetut[0].startsWith("Nimitys=KUUKAUSI\r\nOtsikko=Uusi\r\n"));
    tila.valinnatTalleta();
    EXPECT_EQ(tila.huomautus, "Rajausvalintaa ei tallennettu");
    // The flag comes from the two saves that went through; the cancelled third one does not clear
    // it.
    EXPECT_TRUE(tila.RajausvalinnatMuutettu);

    while (tila.talletetut.size() < 30)
        tila.talletetut << "Nimitys=" + QString::number(tila.talletetut.size());
    // With 30 selections the save is refused before the name is asked, so not even a name that
    // would replace an old one gets through. The answer is therefore still in the queue and has to
    // be removed.
    vastaa(QString("KUUKAUSI"));
    tila.valinnatTalleta();
    EXPECT_EQ(viestit(), QStringList{"Määriteltyjä tulostusrajauksia voi olla yhtessä listassa max. 30"});
    EXPECT_EQ(ui.modalActions.size(), 1u);
    ui.modalActions.clear();
}

TEST_F(KpTulRajaus, SavedSelectionsLiveUnderTheirDefinitionAndKeepTheRestOfTheMemo)
{
    // A section that does not belong to this window has to survive every write of the memo.
    QString muu = "{Muu=[avain=\"arvo\"]}";
    sql("update Parametrit set Tulostusrajaukset='" + muu + "'");
    parametritLue();
    const QString a = määritys("A.Lis", "maxsaldovalintalkm=1\n");
    const QString b = määritys("B.Lis", "");
    KpTulRajausTila tila;
    tila.aloita(pyyntö(a), TulRajausYritysLue());
    vastaa(QString("Oletus"));
    vastaa(QString("Toinen"));
    tila.valinnatTalleta();
    // The title is changed after "Oletus" was saved, so the two selections differ and the later
    // check of the title tells which one was applied.
    tila.otsikko = "Toinen otsikko";
    tila.valinnatTalleta();
    tila.oletusAseta("Oletus");
    // Writes the saves and the default made in the state to the memo in one go and clears the flag
    // of unsaved changes.
    tila.rajausvalinnatTalleta();
    EXPECT_FALSE(tila.RajausvalinnatMuutettu);
    KpTulRajausTila tilaB;
    tilaB.aloita(pyyntö(b), TulRajausYritysLue());
    vastaa(QString("B:n oma"));
    tilaB.valinnatTalleta();
    tilaB.rajausvalinnatTalleta();

    const QString tallennettu = memo();
    EXPECT_EQ(osio(tallennettu, "Muu", "avain"), "arvo");
    EXPECT_EQ(osio(tallennettu, MääritellytRajausvalinnatOletusvalinta, a), "Oletus");
    EXPECT_EQ(RajausvalinnatJaa(osio(tallennettu, MääritellytRajausvalinnat, a), "x").size(), 2);
    EXPECT_EQ(osio(tallennettu, MääritellytRajausvalinnat, b).count(Nolla), 1);
    EXPECT_TRUE(osio(tallennettu, MääritellytRajausvalinnat, b).startsWith("Nimitys=B:n oma\r\n"));

    // The default applies at the next opening; once deleted it matches nothing, and the name stays.
    KpTulRajausTila uusi;
    uusi.aloita(pyyntö(a), TulRajausYritysLue());
    EXPECT_EQ(uusi.talletettuValittu, 0);
    EXPECT_EQ(uusi.otsikko, "Päiväkirja");
    // Deleting asks for confirmation, so the answer has to be in place before the call.
    ui.answers = {ui::MessageResult::Yes};
    uusi.rajausvalintaPoista("Oletus");
    EXPECT_EQ(uusi.huomautus, "Poistettu määritelty rajausvalinta: Oletus");
    uusi.rajausvalinnatTalleta();
    KpTulRajausTila kolmas;
    kolmas.aloita(pyyntö(a), TulRajausYritysLue());
    EXPECT_EQ(kolmas.talletetut.size(), 1);
    // The default's name stays in the memo after its selection is gone. It matches nothing, so no
    // selection is applied and the title is the one from the request.
    EXPECT_EQ(kolmas.OletusRajausvalinta, "Oletus");
    EXPECT_EQ(kolmas.talletettuValittu, -1);
    EXPECT_EQ(kolmas.otsikko, "Päiväkirja");
}

// A definition's file name is the selections' key in the memo: brackets and braces in it are
// stored escaped, and neither lose its own selections nor those of a definition saved after it.
TEST_F(KpTulRajaus, SelectionsOfDefinitionsNamedWithBracketsOrBracesAreKept)
{
    const QStringList nimet{"Budjetti [2012].Lis", "Budjetti {2012}.Lis", "Tulos.Lis", "Raportti #1.Lis"};
    // All four are saved before any is read back, so a key that spoilt its neighbours in the memo
    // would show in the second loop.
    for (const QString& nimi : nimet) {
        KpTulRajausTila tila;
        tila.aloita(pyyntö(määritys(nimi, "")), TulRajausYritysLue());
        vastaa("Oma " + nimi);
        tila.valinnatTalleta();
        tila.oletusAseta("Oma " + nimi);
        tila.rajausvalinnatTalleta();
    }
    for (const QString& nimi : nimet) {
        KpTulRajausTila tila;
        // The path is only put together here: it must be the same text as when saving, as it is
        // the key.
        tila.aloita(pyyntö(QDir(yritys.kansio()).filePath(nimi)), TulRajausYritysLue());
        ASSERT_EQ(tila.talletetut.size(), 1) << nimi.toStdString();
        EXPECT_EQ(RajausvalinnanNimi(tila.talletetut[0]), "Oma " + nimi);
        EXPECT_EQ(tila.OletusRajausvalinta, "Oma " + nimi);
        EXPECT_EQ(tila.talletettuValittu, 0);
    }
    EXPECT_TRUE(viestit().isEmpty()) << viestit().join('\n').toStdString();

    // A name with "#" stored as it stands by an earlier version is read, and moves to its
    // escaped key when its selections are next written.
    const QString vanha = määritys("Vanha #2.Lis", "");
    // The key is written into the memo by hand with its "#" unescaped, as the older form has it.
    sql("update Parametrit set Tulostusrajaukset='{MääritellytRajausvalinnat=[" + vanha + "=\"Nimitys=Vanha\"]}'");
    parametritLue();
    KpTulRajausTila tila;
    tila.aloita(pyyntö(vanha), TulRajausYritysLue());
    ASSERT_EQ(tila.talletetut, QStringList{"Nimitys=Vanha"});
    vastaa(QString("Uusi"));
    tila.valinnatTalleta();
    tila.rajausvalinnatTalleta();
    // After the write nothing is left under the plain key. The next opening then finds both the
    // old selection and the new one.
    EXPECT_EQ(osio(memo(), MääritellytRajausvalinnat, vanha), "");
    KpTulRajausTila uusi;
    uusi.aloita(pyyntö(vanha), TulRajausYritysLue());
    EXPECT_EQ(uusi.talletetut.size(), 2);
}

TEST_F(KpTulRajaus, ABadStoredEntryIsReportedAndTheOthersLoad)
{
    const QString a = määritys("A.Lis", "");
    // An entry must begin with "Nimitys=". The middle one begins with "Nimi=" and is dropped,
    // while those on both sides of it load. The previous selections are checked in the same way
    // but reported with a message of their own.
    const QString tallennetut = RajausvalinnatYhdistä({"Nimitys=Yksi\r\nOtsikko=1", "Nimi=Väärä\r\nOtsikko=2", "Nimitys=Kolme"});
    ASSERT_TRUE(TulostusrajauksetAseta(a, {{MääritellytRajausvalinnat, tallennetut},
                                           {EdellisetRajausvalinnat, RajausvalinnatYhdistä({"Otsikko=x"})}}));
    KpTulRajausTila tila;
    tila.aloita(pyyntö(a), TulRajausYritysLue());
    EXPECT_EQ(tila.talletetut, (QStringList{"Nimitys=Yksi\r\nOtsikko=1", "Nimitys=Kolme"}));
    EXPECT_TRUE(tila.edelliset.isEmpty());
    EXPECT_EQ(viestit(), (QStringList{"Virhe tulostuksen rajausvalintojen määrityksessä",
                                      "Virhe tulostuksen edellisten rajausvalintojen määrityksessä"}));
}

TEST_F(KpTulRajaus, PreviousSelectionsKeepTheTenNewestNamedByTimeAndRows)
{
    const QString a = määritys("A.Lis", "maxsaldovalintalkm=3\n");
    KpTulRajausTila tila;
    tila.aloita(pyyntö(a), TulRajausYritysLue());
    // Row 2 gets a period while row 1 is empty. The name then carries only row 0's 2011 Kesäkuu.
    tila.aikavalintaArvotAseta(2, "2011 Helmikuu");
    tila.edellisetTalleta("2026-12-15, 10:00");
    QStringList edelliset = RajausvalinnatJaa(osio(memo(), EdellisetRajausvalinnat, a), "x");
    ASSERT_EQ(edelliset.size(), 1);
    EXPECT_TRUE(edelliset[0].startsWith("Nimitys=2026-12-15, 10:00, 2011 Kesäkuu\r\nOtsikko=Päiväkirja\r\n"));
    EXPECT_EQ(osio(memo(), EdellisetRajausvalinnat, a).count(Nolla), 1);

    // Ten more make eleven, so the one from 10:00 falls out. The newest comes first: 11:10 at the
    // head and 11:01 at the end. A new state is opened on each round so that it starts from the
    // list stored by the one before.
    for (int i = 1; i <= 10; ++i) {
        KpTulRajausTila seuraava;
        seuraava.aloita(pyyntö(a), TulRajausYritysLue());
        seuraava.edellisetTalleta(QString("2026-12-15, 11:%1").arg(i, 2, 10, QChar('0')));
    }
    edelliset = RajausvalinnatJaa(osio(memo(), EdellisetRajausvalinnat, a), "x");
    ASSERT_EQ(edelliset.size(), 10);
    EXPECT_TRUE(edelliset.first().startsWith("Nimitys=2026-12-15, 11:10"));
    EXPECT_TRUE(edelliset.last().startsWith("Nimitys=2026-12-15, 11:01"));
}

TEST_F(KpTulRajaus, AFailedWriteLeavesTheStoredMemo)
{
    const QString a = määritys("A.Lis", "");
    sql("update Parametrit set Tulostusrajaukset='{Muu=[avain=\"arvo\"]}'");
    parametritLue();
    // Locked only after the memo has its starting text, since setting that text is an update too.
    lukitse(true);
    KpTulRajausTila tila;
    tila.aloita(pyyntö(a), TulRajausYritysLue());
    tila.oletusAseta("x");
    tila.rajausvalinnatTalleta();
    EXPECT_EQ(memo(), "{Muu=[avain=\"arvo\"]}");
    EXPECT_FALSE(viestit().isEmpty());
    lukitse(false);
    // Once the lock is open the same memo can be written again, and the default that failed to be
    // stored does not come along with this write.
    EXPECT_TRUE(TulostusrajauksetAseta(a, {{EdellisetRajausvalinnat, "Nimitys=y" + Nolla}}));
    EXPECT_EQ(osio(memo(), EdellisetRajausvalinnat, a), "Nimitys=y" + Nolla);
    EXPECT_EQ(osio(memo(), MääritellytRajausvalinnatOletusvalinta, a), "");
}

TEST_F(KpTulRajaus, TheViewShowsTheReportsOwnQuery)
{
    const Avaimet lisä{{"Toiminto", "TulTaulu", "Vienti"},
                       {"Toiminto", "TulEhto", " where Vienti.Tilinro='1910'"},
                       {"Toiminto", "TulJärjestys", " order by Vienti.Pvm"}};
    // The view gets the condition and the order without their leading "where" and "order by". A
    // request without a condition gives an empty filter.
    const QString määritys = avaa("", "Vienti.Pvm,Vienti.Tilinro", lisä).näkymänMääritys();
    EXPECT_EQ(arvo(määritys, "Selruutu", "Kentät"), "Vienti.Pvm,Vienti.Tilinro");
    EXPECT_EQ(arvo(määritys, "Selruutu", "Filtteri"), "Vienti.Tilinro='1910'");
    EXPECT_EQ(arvo(määritys, "Selruutu", "Lajittelu"), "Vienti.Pvm");
    EXPECT_EQ(arvo(määritys, "Selruutu", "Taulut"), "Vienti");
    EXPECT_EQ(arvo(määritys, "Selruutu", "Otsikko"), "Tulostusrajauksen näkymä");
    EXPECT_EQ(arvo(avaa("").näkymänMääritys(), "Selruutu", "Filtteri"), "");
}

// ---------------------------------------------------------------- the window

class KpTulRajausIkkuna : public KpTulRajaus {
protected:
    // Runs the window on the request; the action runs once the window waits.
    QString aja(QString teksti, std::function<void(KpTulRajausForm&)> toiminta)
    {
        // The registry hands out one shared window, so it is unloaded after each run to let the
        // next one start from its own request.
        auto& ikkuna = ui::forms().instance<KpTulRajausForm>();
        // Aloitus() returns only when the window is done, so the action is queued before it and
        // runs from the window's own event loop. The action has to end in Ok or Peruutus,
        // otherwise the call would keep waiting. The answer comes back in teksti.
        QTimer::singleShot(0, [&ikkuna, toiminta] { toiminta(ikkuna); });
        ikkuna.Aloitus(teksti);
        if (ikkuna.isLoaded())
            ikkuna.Unload();
        return teksti;
    }
    // An index picks one button of a group that shares a name, such as Tulostusvalinta; single
    // controls go without one.
    static void paina(KpTulRajausForm& ikkuna, const QString& nimi, int indeksi = ui::NoIndex)
    {
        ikkuna.control(nimi, indeksi)->Click();
    }
};

TEST_F(KpTulRajausIkkuna, CancelOkAndNotShowingAnswerThroughTheRequest)
{
    const QString tiedosto = määritys("A.Lis", "maxsaldovalintalkm=1\ntulostusvaakatasossa=1\n");
    const QString peruttu = aja(pyyntö(tiedosto), [](KpTulRajausForm& ikkuna) { paina(ikkuna, "Peruutus"); });
    // RajausruudunTila tells the caller how things stand: 1 while the window waits, 2 after Ok and
    // 3 after Peruutus.
    EXPECT_EQ(RajausruudunTila, 3);
    EXPECT_EQ(arvo(peruttu, "Tulostus", "Keskeytetty"), "-1");
    // Landscape reads " 1" in a cancelled request but "-1" in an accepted one, so a reader has to
    // test for a value other than zero and not for one text.
    EXPECT_EQ(arvo(peruttu, "Tulostus", "TulVaakatasossa"), " 1");
    EXPECT_FALSE(ui::forms().instance<KpTulRajausForm>().isLoaded());

    const QString vaaka = aja(pyyntö(tiedosto), [](KpTulRajausForm& ikkuna) { paina(ikkuna, "Ok"); });
    EXPECT_EQ(RajausruudunTila, 2);
    EXPECT_EQ(arvo(vaaka, "Tulostus", "TulVaakatasossa"), "-1");
    EXPECT_EQ(arvo(vaaka, "Tulostus", "Keskeytetty"), "");
    EXPECT_TRUE(ui.fileRequests.isEmpty());

    const QString pysty = aja(pyyntö(tiedosto), [](KpTulRajausForm& ikkuna) {
        paina(ikkuna, "Tulostustapa", 0);
        paina(ikkuna, "Ok");
    });
    EXPECT_EQ(arvo(pysty, "Tulostus", "TulVaakatasossa"), "0");
    // Two of the three runs ended in Ok, and only those are kept as previous selections.
    EXPECT_EQ(RajausvalinnatJaa(osio(memo(), EdellisetRajausvalinnat, tiedosto), "x").size(), 2);

    QString näyttämättä = pyyntö(tiedosto);
    // With this key the window answers at once as if Ok had been chosen and never shows. There is
    // nothing to wait for, so aja() is not used and the window is unloaded by hand.
    ToimintopyyntöAseta(näyttämättä, "Tulostus", "EiTulRajausformShow", "1");
    auto& ikkuna = ui::forms().instance<KpTulRajausForm>();
    ikkuna.Aloitus(näyttämättä);
    EXPECT_EQ(RajausruudunTila, 2);
    EXPECT_FALSE(ikkuna.Visible());
    ikkuna.Unload();
    EXPECT_EQ(arvo(näyttämättä, "Tulostus", "TulVaakatasossa"), "-1");
}

TEST_F(KpTulRajausIkkuna, TheTitleTakesTheWholeTypedTextAndArrowsLeaveADropDownList)
{
    const QString tiedosto = määritys("A.Lis", "tulostustarkkuuskysymys=1\n");
    QString teksti = pyyntö(tiedosto);
    const QString pitkä(45, u'x');
    ToimintopyyntöAseta(teksti, "Tulostus", "Otsikko", pitkä);
    // The typing limits come from the program's common key filter.
    const ui::FormEventHooks muut = ui::formEventHooks();
    // This replaces the key hooks that the whole test program shares. The earlier ones are held in
    // muut and put back when the window has closed, so that the other tests run without the
    // filter.
    LomakeKehysAsenna();
    aja(teksti, [&pitkä](KpTulRajausForm& ikkuna) {
        // A long title given by the request stays as given, and a typed one is taken whole.
        ui::Control& otsikko = *ikkuna.control("TulostusOtsikko");
        EXPECT_EQ(otsikko.Text(), pitkä);
        otsikko.setText(QString());
        otsikko.SetFocus();
        QTest::keyClicks(otsikko.widget(), QString(45, u'a'));
        EXPECT_EQ(otsikko.Text(), QString(45, u'a'));
        // Up and Down move the focus on instead of changing the choice.
        ui::Control& tarkkuus = *ikkuna.control("TulostustarkkuusCombo");
        tarkkuus.SetFocus();
        const int32_t valinta = tarkkuus.ListIndex();
        QTest::keyClick(tarkkuus.widget(), Qt::Key_Down);
        EXPECT_EQ(tarkkuus.ListIndex(), valinta);
        EXPECT_NE(QApplication::focusWidget(), tarkkuus.widget());
        paina(ikkuna, "Peruutus");
    });    ui::formEventHooks() = muut;
}

TEST_F(KpTulRajausIkkuna, TheFileDeviceAsksTheFileAndACancelKeepsTheWindowOpen)
{
    const QString tiedosto = määritys("A.Lis", "");
    // Without a name from an earlier print the dialog proposes "Tulostus.pdf"; a name left by
    // another test would change the first request.
    TulostustiedostoNimi.clear();
    // The first two answers go to the first run, a cancel and then a file, and the third to the
    // second run.
    ui.fileAnswers = {std::nullopt, ui::FileDialogResult{"/tmp/raportti.htm", 2}, ui::FileDialogResult{"/tmp/toinen.pdf", 1}};
    RajausvalintaruudunTila = 1;
    aja(pyyntö(tiedosto), [](KpTulRajausForm& ikkuna) {
        paina(ikkuna, "Tulostusvalinta", 2);
        paina(ikkuna, "Ok");
        // The cancelled file dialog leaves both states as they were, so the caller goes on waiting
        // and Ok can be pressed again.
        EXPECT_EQ(RajausruudunTila, 1);
        EXPECT_TRUE(ikkuna.Visible());
        EXPECT_TRUE(ikkuna.control("Ok")->Enabled());
        EXPECT_EQ(RajausvalintaruudunTila, 1);
        paina(ikkuna, "Ok");
    });
    EXPECT_EQ(RajausruudunTila, 2);
    EXPECT_EQ(RajausvalintaruudunTila, 3);
    ASSERT_EQ(ui.fileRequests.size(), 2);
    EXPECT_EQ(ui.fileRequests[0].fileName, "Tulostus.pdf");
    EXPECT_EQ(TulostustiedostoNimi, "/tmp/raportti.htm");
    aja(pyyntö(tiedosto), [](KpTulRajausForm& ikkuna) {
        paina(ikkuna, "Tulostusvalinta", 2);
        paina(ikkuna, "Ok");
    });
    // The file accepted in the first run is what the next run proposes.
    EXPECT_EQ(ui.fileRequests.value(2).fileName, "/tmp/raportti.htm");
    RajausvalintaruudunTila = 0;
}

// A file that exists is printed over only on Kyllä; Enter on the question keeps the window open.
TEST_F(KpTulRajausIkkuna, TheFileDeviceAsksBeforeWritingOverAFile)
{
    const QString tiedosto = määritys("A.Lis", "");
    QTemporaryDir kansio;
    // The file really has to exist, as the question is asked only then.
    const QString vanha = kansio.filePath(QStringLiteral("vanha.pdf"));
    QFile f(vanha);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("vanha") == 5);
    f.close();
    TulostustiedostoNimi.clear();
    // The same file is chosen twice: the first time the overwriting is not confirmed, the second
    // time it is.
    ui.fileAnswers = {ui::FileDialogResult{vanha, 1}, ui::FileDialogResult{vanha, 1}};
    RajausvalintaruudunTila = 1;
    aja(pyyntö(tiedosto), [this, vanha](KpTulRajausForm& ikkuna) {
        paina(ikkuna, "Tulostusvalinta", 2);
        paina(ikkuna, "Ok");
        EXPECT_EQ(ui.lastText(), QStringLiteral("Tiedosto ") + vanha + QStringLiteral(" on olemassa,\r\ntallennetaanko päälle"));
        EXPECT_EQ(RajausruudunTila, 1);
        EXPECT_TRUE(ikkuna.Visible());
        // Set only now, so that the first question was met without a Yes.
        ui.answers = {ui::MessageResult::Yes};
        paina(ikkuna, "Ok");
    });
    EXPECT_EQ(RajausruudunTila, 2);
    EXPECT_EQ(TulostustiedostoNimi, vanha);
    RajausvalintaruudunTila = 0;
}

TEST_F(KpTulRajausIkkuna, ThePrinterChoiceFollowsTheDeviceAndTheWindowKeepsItsMinimumSize)
{
    const QString tiedosto = määritys("A.Lis", "nollatilikysymys=1\n");
    aja(pyyntö(tiedosto), [](KpTulRajausForm& ikkuna) {
        // The window opens with a device that needs no printer, so the button wakes only when
        // device 1 is chosen.
        EXPECT_FALSE(ikkuna.control("Kirjoitin")->Enabled());
        paina(ikkuna, "Tulostusvalinta", 1);
        EXPECT_TRUE(ikkuna.control("Kirjoitin")->Enabled());
        EXPECT_TRUE(ikkuna.control("Selauslabel", 10)->Enabled());
        EXPECT_TRUE(ikkuna.control("NollatiliCheck")->Visible());
        // A click on the real control goes through the same rule as in the state: zero accounts
        // bring the zero groups along.
        ikkuna.control("NollatiliCheck")->Click();
        EXPECT_EQ(ikkuna.control("NollaryhmäCheck")->Value(), 1);
        ikkuna.control("VertProsLvstä")->setValue(2);
        EXPECT_EQ(ikkuna.control("VertProsLvstä")->Value(), 2);  // greyed
        ikkuna.setWidth(3000);
        ikkuna.setHeight(1000);
        // The size is corrected while events are handled, so they must run before the window is
        // measured.
        QCoreApplication::processEvents();
        EXPECT_GE(ikkuna.Width(), 7860);
        EXPECT_GE(ikkuna.Height(), 3100);
        paina(ikkuna, "Peruutus");
    });
}

TEST_F(KpTulRajausIkkuna, TheWindowsOwnSurfaceOffersItsCommandsAndAReleasedKeyClearsTheShiftState)
{
    const QString tiedosto = määritys("A.Lis", "nollatilikysymys=1\n");
    test::PopupValitsija valikko;
    aja(pyyntö(tiedosto), [&valikko](KpTulRajausForm& ikkuna) {
        QWidget* pinta = ikkuna.window();
        // The click must land on the window itself and not on a control, which could bring up a
        // menu of its own. The point (-1, -1) means that no such place was found.
        const QPoint kohta = test::PinnanKohta(*pinta);
        ASSERT_NE(kohta, QPoint(-1, -1));
        QTest::mousePress(pinta, Qt::RightButton, {}, kohta);
        QTest::mouseRelease(pinta, Qt::RightButton, {}, kohta);
        ASSERT_EQ(valikko.näytetyt.size(), 1);
        const QStringList omat = valikko.näytetyt[0];
        ASSERT_GE(omat.size(), 2);
        // Only the end of the menu is compared, as other commands may stand before the window's
        // own two.
        EXPECT_EQ(omat.mid(omat.size() - 2), QStringList({"Näytä listamääritys", "Muuta listamääritystä"}));

        // Set by hand as if a key were held down, so that the release has something to clear.
        ViimeisinVaihtotila = 2;
        QWidget* kohde = QApplication::focusWidget() ? QApplication::focusWidget() : pinta;
        // The release event still carries Ctrl among its modifiers, so copying them as they stand
        // would leave the state on.
        QTest::keyRelease(kohde, Qt::Key_Control, Qt::ControlModifier);
        EXPECT_EQ(ViimeisinVaihtotila, 0) << "Ctrl is no longer held";
        paina(ikkuna, "Peruutus");
    });
}

}  // namespace
}  // namespace zelvo
