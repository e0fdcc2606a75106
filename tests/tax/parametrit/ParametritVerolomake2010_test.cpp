// The 2010 tax-form parameter window: the opening by the stamps of 2009, 2010 and 2011, the save
// of its own boxes and lists, the rules refused as a box is left (kept for the user to mend), the typing limits,
// the checking lists of the company folder, and the menu item that opens it.

#include "Parametri_valikkotesti.h"

#include "tax/parametrit_tarkistukset.h"

#include "platform/ui/Control.h"
#include "platform/ui/KehysTila.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>

namespace zelvo::test {
namespace {

const QString V2010 = QStringLiteral("Verolomakkeet2010");
const QString Lista = QStringLiteral("ValintalistaCombo");
const QString Ensikäyttö = QStringLiteral("Ennen kuin tallennat verolomakemäärityksiä vuoden 2010 verolomakkeille, niin tee vuoden 2009");
const QString Kopioitu = QStringLiteral("Verolomakkeiden tiedoiksi kopioitu pohjiksi ed. vuoden vastaavat tiedot");
const QString SeuraavaVuosi = QStringLiteral("HUOM! Käsittelet nyt vuoden 2010 verolomakeparametreja, vaikka olet jo käsitellyt myös vuoden 2011");
const QString Lomake62Oletukset = QStringLiteral("Kentille laitettu perustilikartan oletusmääritykset lomake 6B:n sivulle 4 ja Lomake 62:lle");
const QString TuloveroOletukset = QStringLiteral("Tuloverolaskelman kentille laitettu oletusmääritykset lomake 6B:n sivuille 2 ja 3");
const QString VarallisuusOletukset = QStringLiteral("Varallisuuslaskelman kentille laitettu oletusmääritykset lomake 6B:n sivulle 4");

QString Sarkaimet(int määrä) { return QString(määrä, u'\t'); }

class Parametri2010 : public ParametriIkkunatesti {
protected:
    // The start of every message shown, as long as the expected one.
    QStringList näytetyt(const QStringList& odotetut) const
    {
        QStringList tekstit;
        for (int i = 0; i < ui.shown.size(); ++i)
            tekstit << ui.shown[i].text.left(i < odotetut.size() ? odotetut[i].size() : 40);
        return tekstit;
    }
    static Verolomakeparametrit tallennetut() { return Verolomakeparametrit(tallennettuMuistio(), 2010); }
    static void kirjoita(QWidget* kohde, const QString& teksti)
    {
        for (const QChar merkki : teksti) {
            QKeyEvent alas(QEvent::KeyPress, merkki.toUpper().unicode(), Qt::NoModifier, QString(merkki));
            QApplication::sendEvent(kohde, &alas);
        }
    }
};

TEST_F(Parametri2010, TheOpeningFollowsTheStampsOfTheYearsAround)
{
    määritystiedostot();
    const struct {
        const char* nimi;
        QList<Memoavain> avaimet;  // added to what the cases before stored
        QStringList viestit;
        bool ok;
        const char* lista0;
        bool oletussäännöt;
    } tapaukset[] = {
        // The defaults are put in once, by the load.
        {"no tax sections", {}, {Ensikäyttö, Lomake62Oletukset, TuloveroOletukset, VarallisuusOletukset}, true,
         "Virallinen tuloslaskelma.mää", true},
        {"2009 saved", {tallennettu(2009), lomake62Sääntö(), {V, QStringLiteral("Osingonjako_Osinko"), QStringLiteral("T:1")},
                         {V, QStringLiteral("TilinpäätösOnVahvistettuYhtiökokouksessa"), QStringLiteral("1")},
                         {V, QStringLiteral("ToimialaKoodina"), QStringLiteral("62010")}},
         {Ensikäyttö, Kopioitu}, true, "ei", false},
        {"2010 saved", {tallennettu(2010)}, {}, false, "ei", false},
        // Without form-62 rules the opening puts the defaults in, and the next year's stamp still
        // leaves Ok disabled.
        {"2011 saved", {tallennettu(2011), {QStringLiteral("Verolomake62"), QStringLiteral("802"), QString()}},
         {SeuraavaVuosi, Lomake62Oletukset}, false, "ei", true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        memo(t.avaimet);
        ui.shown.clear();
        ParametritVerolomake& ikkuna = avaa2010();
        EXPECT_EQ(ikkuna.Caption(), QStringLiteral("Verolomakkeiden parametrit 2010"));
        EXPECT_EQ(näytetyt(t.viestit), t.viestit);
        EXPECT_EQ(ikkuna.c(QStringLiteral("Ok")).Enabled(), t.ok);
        EXPECT_EQ(ikkuna.c(Lista, 0).Text(), QString::fromUtf8(t.lista0));
        EXPECT_EQ(sääntö(ikkuna.Lomake62Taulukko, QStringLiteral("801")).isEmpty(), !t.oletussäännöt);
        if (QByteArray(t.nimi) == "2009 saved") {
            // The shared facts stay, the items of one year are cleared.
            EXPECT_EQ(ikkuna.c(Syöttö, 5).Text(), QStringLiteral("62010"));
            EXPECT_EQ(ikkuna.c(Syöttö, 47).Text(), QString());
            EXPECT_EQ(ikkuna.c(Valinta, 31).Value(), 0);
        }
        if (QByteArray(t.nimi) == "2011 saved") {
            ikkuna.c(Syöttö, 0).setText(QStringLiteral("Uusi"));
            EXPECT_TRUE(ikkuna.c(QStringLiteral("Ok")).Enabled());
        }
        sulje(ikkuna);
    }
}

TEST_F(Parametri2010, TheSaveWritesTheYearsBoxesAndListsAndKeepsWhatAnotherWindowChanged)
{
    memo({tallennettu(2010), lomake62Sääntö(), {V, QStringLiteral("Tilinumero"), QStringLiteral("123456-785")},
          {V, QStringLiteral("KiinteäToimipaikkaUlkomailla"), QStringLiteral("2")},
          {V, QStringLiteral("OsakkeenomistajiaYli10"), QStringLiteral("1")}, {V2010, QStringLiteral("Liitteet104"), QStringLiteral("1")},
          {V, QStringLiteral("LuetteloOsakkeenomistajista2011"), QStringLiteral("Muu vuosi\t\r")}});
    ParametritVerolomake& ikkuna = avaa2010();
    EXPECT_EQ(ikkuna.c(Syöttö, 9).Text(), QStringLiteral("FI2112345600000785"));
    EXPECT_FALSE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    EXPECT_EQ(ikkuna.c(Valinta, 13).Value(), 2);
    EXPECT_EQ(ikkuna.c(Valinta, 12).Value(), 1);
    EXPECT_EQ(ikkuna.c(Valinta, 21).Value(), 1);
    EXPECT_EQ(ikkuna.c(Valinta, 19).Caption(), QStringLiteral("102: Tuloslaskelma ja tase"));
    // The REIT row of form 73 and the attachments 106 to 108 came only in 2011.
    EXPECT_EQ(ikkuna.control(Syöttö, 239), nullptr);
    EXPECT_EQ(ikkuna.control(Valinta, 32), nullptr);

    // Another window stores its own key meanwhile.
    memo({{QStringLiteral("Muu"), QStringLiteral("Avain"), QStringLiteral("uusi [#{}]")}});
    ikkuna.c(Syöttö, 68).setText(QStringLiteral("Valtakirja [2010] #1 {a}"));
    ikkuna.c(Valinta, 9).setValue(1);
    ikkuna.c(Valinta, 6).setValue(1);
    ikkuna.c(Valinta, 43).setValue(1);
    ikkuna.c(Syöttö, 201).setText(QStringLiteral("S:10"));
    // A row of amount rules only is kept (its rules are data too); a TAB pasted into a cell goes,
    // and every flat row stays.
    ikkuna.OsakkeenomistajatTaulukko = {{QStringLiteral(" Matti ")},
                                        {QString(), QString(), QString(), QString(), QString(), QStringLiteral("T:1")},
                                        {QStringLiteral("Liisa\tX"), QStringLiteral("0101\r"), QStringLiteral("5")}};
    ikkuna.HuoneistotTaulukko = {{QString(), QString(), QString(), QString()}};
    ASSERT_TRUE(ikkuna.TiedotRuudustaTauluun());

    const Verolomakeparametrit p = tallennetut();
    EXPECT_EQ(p.teksti(QStringLiteral("Muu"), QStringLiteral("Avain")), QStringLiteral("uusi [#{}]"));
    EXPECT_EQ(p.teksti(V, QStringLiteral("VeroilmoituksenAllekirjoittajanValtuutustieto")), QStringLiteral("Valtakirja [2010] #1 {a}"));
    EXPECT_EQ(p.teksti(V2010, QStringLiteral("ParametriVersio")), QStringLiteral(" 1"));
    EXPECT_EQ(p.teksti(V2010, QStringLiteral("TalletettuVersiolla")), QStringLiteral("14d"));
    EXPECT_EQ(p.teksti(V, QStringLiteral("TilinumeroIban")), QStringLiteral("FI2112345600000785"));
    EXPECT_EQ(p.teksti(V, QStringLiteral("KiinteäToimipaikkaUlkomailla")), QStringLiteral("2"));
    EXPECT_EQ(p.teksti(V, QStringLiteral("OsakkeenomistajiaYli10")), QStringLiteral(" 1"));
    EXPECT_EQ(p.teksti(V, QStringLiteral("KaikkienOsakkaidenOmistusosuusAlle10")), QStringLiteral(" 0"));
    EXPECT_EQ(p.teksti(V, QStringLiteral("OsakepääomanMuutos_POnKorotus")), QStringLiteral("3"));
    EXPECT_EQ(p.teksti(V, QStringLiteral("OsakepääomanMuutos_MerkHintaaKäytMatArvonaKYLLÄ")), QStringLiteral("1"));
    EXPECT_EQ(p.teksti(V, QStringLiteral("OsakepääomanMuutos_MerkHintaaKäytMatArvonaEI")), QStringLiteral("0"));
    EXPECT_EQ(p.teksti(QStringLiteral("Verolomake73"), QStringLiteral("311")), QStringLiteral("S:10"));
    EXPECT_EQ(p.teksti(QStringLiteral("Verolomake73"), QStringLiteral("304")), QStringLiteral("1"));
    EXPECT_EQ(p.teksti(QStringLiteral("Verolomake73"), QStringLiteral("301")), QStringLiteral("0"));
    EXPECT_FALSE(p.memo().contains(QStringLiteral("[951=")));
    EXPECT_EQ(p.teksti(V2010, QStringLiteral("Liitteet104")), QStringLiteral("1"));
    EXPECT_EQ(p.teksti(V2010, QStringLiteral("Liitteet102")), QStringLiteral("0"));
    EXPECT_EQ(p.teksti(V, QStringLiteral("LuetteloOsakkeenomistajista2010")),
              QStringLiteral("Matti") + Sarkaimet(10) + u'\r' + Sarkaimet(5) + QStringLiteral("T:1") + Sarkaimet(5) + u'\r'
                  + QStringLiteral("LiisaX\t0101\t5") + Sarkaimet(8) + u'\r');
    EXPECT_EQ(p.teksti(V, QStringLiteral("ErittelyHuoneistoista2010")), Sarkaimet(4) + u'\r');
    EXPECT_EQ(p.teksti(V, QStringLiteral("LuetteloOsakkeenomistajista2011")), QStringLiteral("Muu vuosi\t\r"));
}

TEST_F(Parametri2010, TheFirstUseTakesThe2009ListsAndTheSaveWritesThemUnder2010)
{
    const QString osakkaat2009 = QStringLiteral("Matti\t010101-123N\t10\t\r") + QStringLiteral("Liisa");
    const QString huoneistot2009 = QStringLiteral("010101-123N\tAs Oy\t\t\t\r");
    memo({tallennettu(2009), lomake62Sääntö(), {V, QStringLiteral("LuetteloOsakkeenomistajista2009"), osakkaat2009},
          {V, QStringLiteral("ErittelyHuoneistoista2009"), huoneistot2009}});
    ParametritVerolomake& ikkuna = avaa2010();
    // The last row without its TAB and CR is shown too.
    ASSERT_EQ(ikkuna.OsakkeenomistajienLukumäärä, 2);
    EXPECT_EQ(ikkuna.OsakkeenomistajatTaulukko[1][0], QStringLiteral("Liisa"));
    EXPECT_EQ(ikkuna.HuoneistojenLukumäärä, 1);
    ASSERT_TRUE(ikkuna.TiedotRuudustaTauluun());

    const Verolomakeparametrit p = tallennetut();
    EXPECT_EQ(p.teksti(V, QStringLiteral("LuetteloOsakkeenomistajista2010")),
              QStringLiteral("Matti\t010101-123N\t10") + Sarkaimet(8) + u'\r' + QStringLiteral("Liisa") + Sarkaimet(10) + u'\r');
    EXPECT_EQ(p.teksti(V, QStringLiteral("ErittelyHuoneistoista2010")), huoneistot2009);
    EXPECT_EQ(p.teksti(V, QStringLiteral("LuetteloOsakkeenomistajista2009")), osakkaat2009);
}

TEST_F(Parametri2010, ARuleOfTheWrongFormStaysInItsBoxWithTheWarning)
{
    memo({tallennettu(2010), lomake62Sääntö()});
    ParametritVerolomake& ikkuna = avaa2010();
    const struct {
        int laatikko;
        const char* teksti;
        const char* jää;  // what the box holds after leaving it
        QString viesti;
    } tapaukset[] = {
        {47, "vl:101", "vl:101", {}},
        {3, "RA2:100..199", "RA2:100..199", {}},
        {233, "s:1000", "s:1000", {}},
        {54, "X:1", "X:1", SääntömuotoVaroitus},
        {201, "30", "30", SääntömuotoVaroitus},
        {210, "T:1[foo]", "T:1[foo]", QStringLiteral("Virheellinen määritys: [foo]")},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.teksti);
        ui.shown.clear();
        ikkuna.c(Syöttö, t.laatikko).setText(QString::fromUtf8(t.teksti));
        ikkuna.KenttäPoistuttu(t.laatikko);
        EXPECT_EQ(ikkuna.c(Syöttö, t.laatikko).Text(), QString::fromUtf8(t.jää));
        EXPECT_EQ(ui.shown.isEmpty() ? QString() : ui.shown.last().text, t.viesti);
    }
    sulje(ikkuna);
}

TEST_F(Parametri2010, TheBoxesTakeOnlyTheirCharacters)
{
    memo({tallennettu(2010), lomake62Sääntö()});
    ParametritVerolomake& ikkuna = avaa2010();
    const struct {
        int välilehti;
        int laatikko;
        const char* kirjoitetaan;
        const char* jää;
    } tapaukset[] = {
        {0, 35, "/home/a (1).xml*", "/home/a (1).xml"},
        {3, 4, "x12", "1"},
        {1, 57, "1a2", "12"},
        {1, 75, "31a1210", "311210"},
        {1, 75, "+", "010111"},
        {1, 75, "--", "301210"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kirjoitetaan);
        ikkuna.c(QStringLiteral("SSTab1")).widgetAs<QTabWidget>()->setCurrentIndex(t.välilehti);
        auto* laatikko = ikkuna.c(Syöttö, t.laatikko).widgetAs<QLineEdit>();
        ASSERT_NE(laatikko, nullptr);
        laatikko->setFocus();
        laatikko->end(false);
        kirjoita(laatikko, QString::fromUtf8(t.kirjoitetaan));
        EXPECT_EQ(laatikko->text(), QString::fromUtf8(t.jää));
    }
    sulje(ikkuna);
}

TEST_F(Parametri2010, TheCheckingListsOfferTheFolderDefinitionsInAnyCase)
{
    for (const char* nimi : {"b.mää", "A.mää", "C.MÄÄ", "muu.txt"}) {
        QFile f(QString::fromUtf8(nimi));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    memo({tallennettu(2010), lomake62Sääntö(), {V, QStringLiteral("Tarkastuslista0"), QStringLiteral("b.mää")},
          {V, QStringLiteral("Tarkastuslista2"), QStringLiteral("Poistettu.mää")}});
    ParametritVerolomake& ikkuna = avaa2010();
    ui::Control& lista = ikkuna.c(Lista, 1);
    QStringList kohdat;
    for (int i = 0; i < lista.ListCount(); ++i)
        kohdat << lista.List(i);
    EXPECT_EQ(kohdat, (QStringList{"ei", "A.mää", "b.mää", "C.MÄÄ"}));
    EXPECT_EQ(ikkuna.c(Lista, 0).Text(), QStringLiteral("b.mää"));
    EXPECT_EQ(ikkuna.c(Lista, 2).Text(), QStringLiteral("ei"));
    lista.setListIndex(3);
    ASSERT_TRUE(ikkuna.TiedotRuudustaTauluun());

    const Verolomakeparametrit p = tallennetut();
    EXPECT_EQ(p.teksti(V, QStringLiteral("Tarkastuslista0")), QStringLiteral("b.mää"));
    EXPECT_EQ(p.teksti(V, QStringLiteral("Tarkastuslista1")), QStringLiteral("C.MÄÄ"));
    EXPECT_FALSE(p.memo().contains(QStringLiteral("Tarkastuslista2")));
}

TEST(Sääntömuoto2010, ThePrefixesTheTaxFormRunReads)
{
    const struct {
        const char* teksti;
        Sääntömuoto muoto;
    } tapaukset[] = {
        {"RA2:100", Sääntömuoto::Kelpaa}, {"ra3 100..200*", Sääntömuoto::Kelpaa}, {"T1209", Sääntömuoto::Kelpaa},
        {"vl101", Sääntömuoto::Kelpaa},   {"RA:100", Sääntömuoto::Kelpaa},        {"RA0:100", Sääntömuoto::VääräAlku},
        {"X:1", Sääntömuoto::VääräAlku},  {"[saldo]", Sääntömuoto::VääräAlku},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(SääntömuotoTarkista(QString::fromUtf8(t.teksti)).muoto, t.muoto) << t.teksti;
}

class Parametri2010_valikko : public ParametriValikkotesti {
protected:
    void aineisto() override
    {
        ParametriIkkunatesti::aineisto();
        valikko.Load();
    }
};

TEST_F(Parametri2010_valikko, TheOldYearsMenuItemOpensThe2010WindowAndThenBringsItForward)
{
    memo({tallennettu(2010), lomake62Sääntö(), {V, QStringLiteral("VerohallinnonYksikönNimi"), QStringLiteral("Verotoimisto")}});
    ui::MenuItem* kohta = ParametriValikkotesti::kohta(QStringLiteral("VANHA: 2010 Verolomakkeiden parametrit"));
    ASSERT_TRUE(kohta);
    kohta->trigger();
    auto* ikkuna = dynamic_cast<ParametritVerolomake*>(ui::forms().peek(ParametritVerolomake2010Nimi));
    ASSERT_TRUE(ikkuna);
    EXPECT_TRUE(ikkuna->Visible());
    EXPECT_EQ(ikkuna->vuosi().vuosi, 2010);
    ikkuna->window()->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(LaskinKohde.get(), &ikkuna->c(QStringLiteral("Ok")));  // Ctrl+Enter presses Ok
    EXPECT_EQ(ikkuna->c(Syöttö, 0).Text(), QStringLiteral("Verotoimisto"));
    EXPECT_EQ(ui.shown.size(), 0);

    ikkuna->c(Syöttö, 0).setText(QStringLiteral("Muutettu"));
    kohta->trigger();
    EXPECT_EQ(ikkuna->c(Syöttö, 0).Text(), QStringLiteral("Muutettu"));
    EXPECT_TRUE(ikkuna->c(QStringLiteral("Ok")).Enabled());
    ui.answers.push_back(ui::MessageResult::Yes);
    ASSERT_TRUE(ikkuna->Unload());
}

}  // namespace
}  // namespace zelvo::test
