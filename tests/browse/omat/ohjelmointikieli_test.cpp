// The script language of user forms: blocks and one-line conditions, labels and jumps, module
// calls and their nesting limit, the line and step limits, writes into other windows' controls,
// data controls, variables and the look-up of windows and controls.

#include "ScriptedUiServices.h"
#include "ValeIkkuna.h"
#include "browse/omat/ohjelmaikkunat.h"
#include "browse/omat/ohjelmamuuttujat.h"
#include "browse/omat/ohjelmointikieli.h"
#include "database/kaava_koukut.h"
#include "forms/selausnappaimet_pyynto.h"

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

class OhjelmointikieliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OhjelmaikkunatAsenna();
        // A window's place in this list is its form number: form is 0 and toinen is 1. The lambda
        // holds the fixture's address, so TearDown must clear the hook before the next test.
        SkriptiIkkunatKoukku = [this] { return std::vector<SkriptiIkkuna*>{&form, &toinen}; };
        OhjelmaMuuttujatTyhjennä();
        OhjelmaModulitTyhjennä();
        // This remembers the window found last, and the windows of an earlier test no longer
        // exist.
        RunkoTila::KysyttyFormi = nullptr;
    }
    void TearDown() override
    {
        SkriptiIkkunatKoukku = nullptr;
        SkriptimuuttujaKoukku = nullptr;
        FormTietoKysyKoukku = nullptr;
        FormKontrolliArvoKoukku = nullptr;
    }

    // Programs run in the window form, whose caption "Laskut" is the prefix under which "suorita"
    // looks for modules.
    int16_t aja(const QString& ohjelma, const QString& parametrit = QString())
    {
        return OhjelmaSuorita(form, ohjelma, parametrit);
    }
    // The list of shown boxes is not emptied here, so a test with several runs must clear ui.shown
    // between them.
    QStringList viestit() const
    {
        QStringList tekstit;
        for (const ui::MessageRequest& r : ui.shown)
            tekstit.append(r.text);
        return tekstit;
    }

    ScriptedUiServices ui;
    ValeIkkuna form{QStringLiteral("OmaFormi"), QStringLiteral("Laskut")};
    // Both controls can be reached by name or by the part of the tag before the first semicolon,
    // here "Otsikko" and "Summa". Only the second is a text field, which matters when assignments
    // to text fields are forbidden.
    ValeIkkuna toinen{QStringLiteral("Toinen"), QStringLiteral("Toinen ikkuna"),
                      {{QStringLiteral("TekstiLabel"), QStringLiteral("Otsikko;Arvo=x"), false, {}},
                       {QStringLiteral("TietoKenttä"), QStringLiteral("Summa;Otsikko=Summa"), true, {}}}};
};

struct Ohjelma {
    const char* teksti;
    QStringList viestit;
    // The value is 0 even for some runs that show an error, such as a jump to an unknown label. It
    // is 1 when an invalid command line stops the run and -1 when a "muuten" or "loppujos" has no
    // "jos".
    int16_t koodi;
};

TEST_F(OhjelmointikieliTest, AjaaLohkotEhdotHypytJaTuntemattomatRivit)
{
    // The stray "muuten" and "loppujos" rows do not expect the "1" of their first line, so the
    // block structure is checked before anything runs. An invalid command line is met only when
    // reached: "summa = 1" lets "viesti 1" through and stops "viesti 2". In the nested one-line
    // condition "muuten" belongs to the outer "jos", so a true outer and a false inner condition
    // show nothing.
    const Ohjelma ohjelmat[] = {
        {"", {}, 0},
        {"jos 1 niin\rviesti 1\rmuuten\rviesti 2\rloppujos", {"1"}, 0},
        {"jos 0 niin\rviesti 1\rmuuten\rviesti 2\rloppujos", {"2"}, 0},
        {"jos 0 niin\rviesti 1\rloppujos\rviesti 3", {"3"}, 0},
        // A false outer block skips the inner one whole; the inner "muuten" has depth 2.
        {"jos 0 niin\rjos 1 niin\rviesti 1\rmuuten\rviesti 2\rloppujos\rviesti 3\rloppujos\rviesti 4", {"4"}, 0},
        {"jos 0 niin\rviesti 1\rloppujos\rjos 1 niin\rviesti 2\rloppujos", {"2"}, 0},
        {"jos 0 niin viesti 1", {}, 0},
        {"jos 0 niin viesti 1 muuten viesti 2", {"2"}, 0},
        {"jos 1 niin jos 0 niin viesti 1 muuten viesti 2", {}, 0},
        // "niin" is found inside a word: the condition is cut there.
        {"jos 1niini niin viesti 1", {"Virheellinen käskyrivi: niin viesti 1"}, 1},
        {"alku: viesti 1", {}, 0},
        // The jump goes on after the first line beginning with "a", not after the label "a:".
        {"mene a\rviesti 1\rabc\rviesti 2\ra:\rviesti 3", {"2", "3"}, 0},
        {"mene xyz\rviesti 1", {"Virheellinen Mene-komento: mene xyz", "1"}, 0},
        {"viesti 1\rmuuten", {"Ohjelmassa on 'muuten'-käsky ilman 'jos'-käskyä"}, -1},
        {"viesti 1\rloppujos", {"Ohjelmassa on 'loppu jos'-käsky ilman 'jos'-käskyä"}, -1},
        {"viesti 1\rsumma = 1\rviesti 2", {"1", "Virheellinen käskyrivi: = 1"}, 1},
        {"jos 0 niin\rviesti 1", {"Virheellinen käskyrivi: 0"}, 1},
        {"Viesti 1\rVIESTI 2+3\r\n\n   \r\nviesti 4", {"1", "5", "4"}, 0},
        {"suorita Puuttuu\rviesti 1", {"Modulia 'Puuttuu' ei löydy", "1"}, 0},
        {"suoritajoson Puuttuu\rviesti 1", {"1"}, 0},
        // A jump back that never leaves its loop is stopped.
        {"alku:\rmene alku", {"Virhe ohjelmointikielessä: mene alku"}, 0},
    };
    for (const Ohjelma& o : ohjelmat) {
        ui.shown.clear();
        EXPECT_EQ(aja(QString::fromUtf8(o.teksti)), o.koodi) << o.teksti;
        EXPECT_EQ(viestit(), o.viestit) << o.teksti;
        // The nesting count is global, so a run that stopped on an error must still bring it back
        // to zero, or later runs would reach the limit too early.
        EXPECT_EQ(RunkoTila::SisäkkäisetOhjelmat, 0) << o.teksti;
    }
}

TEST_F(OhjelmointikieliTest, Riviraja200JaTyhjätRivitEivätLaskeMukaan)
{
    QString ohjelma;
    // Each round adds one command and one blank line. The 199 commands and the "viesti 7" added
    // below make exactly 200 counted lines.
    for (int i = 0; i < 199; ++i)
        ohjelma += QStringLiteral("debugtulosta 1\r\n\r\n");
    EXPECT_EQ(aja(ohjelma + QStringLiteral("viesti 7")), 0);
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("7")});

    ui.shown.clear();
    // With 201 lines not even "7" is shown: the program is refused as a whole before its first
    // line, yet the return value is still 0.
    EXPECT_EQ(aja(ohjelma + QStringLiteral("viesti 7\rviesti 8")), 0);
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Virhe ohjelmointikielessä: ")});
}

TEST_F(OhjelmointikieliTest, ModuliKutsuLopettaaKutsujanJaSisäkkäisyysOnRajattu)
{
    OhjelmaModulitKorvaa(QStringLiteral("a.flm"), {QStringLiteral("LaskutSumma\rviesti 1\r"),
                                                    QStringLiteral("LaskutKierto\rviesti 9\rsuorita Kierto\r")});
    // The name "summa" finds LaskutSumma in spite of the letter case. Control does not come back
    // to the caller after the module, so "viesti 2" is never shown.
    EXPECT_EQ(aja(QStringLiteral("suorita summa\rviesti 2")), 0);
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("1")});

    ui.shown.clear();
    aja(QStringLiteral("Suorita Kierto"));
    // Kierto calls itself. Five runs of it each show "9", and the sixth call is refused with the
    // limit message.
    QStringList odotettu(5, QStringLiteral("9"));
    odotettu.append(QStringLiteral("Sisäkkäisiä ohjelmia voidaan suorittaa max. 5 kpl"));
    EXPECT_EQ(viestit(), odotettu);
    EXPECT_EQ(RunkoTila::SisäkkäisetOhjelmat, 0);

    // A module of another form's caption is not found.
    ValeIkkuna muu{QStringLiteral("Muu"), QStringLiteral("Muu")};
    ui.shown.clear();
    OhjelmaSuorita(muu, QStringLiteral("suorita Summa"), QString());
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Modulia 'Summa' ei löydy")});
}

TEST_F(OhjelmointikieliTest, ModulitaulunKuvaustiedostonModulitKorvataanJaTäysiTauluIlmoittaa)
{
    // The third call replaces only what a.flm stored before. The module of b.flm stays, so the
    // count is 2 and "suorita A" shows the new text, 3.
    OhjelmaModulitKorvaa(QStringLiteral("a.flm"), {QStringLiteral("LaskutA\rviesti 1\r")});
    OhjelmaModulitKorvaa(QStringLiteral("b.flm"), {QStringLiteral("LaskutB\rviesti 2\r")});
    OhjelmaModulitKorvaa(QStringLiteral("a.flm"), {QStringLiteral("LaskutA\rviesti 3\r")});
    EXPECT_EQ(OhjelmaModuliLkm(), 2);
    aja(QStringLiteral("suorita A"));
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("3")});

    QStringList paljon;
    for (int i = 0; i < OhjelmaModulitMax; ++i)
        paljon.append(QStringLiteral("LaskutM%1\r").arg(i));
    ui.shown.clear();
    OhjelmaModulitKorvaa(QStringLiteral("c.flm"), paljon);
    EXPECT_EQ(OhjelmaModuliLkm(), OhjelmaModulitMax);
    ASSERT_EQ(ui.shown.size(), 1);
    // Two places are already taken, so the module with index OhjelmaModulitMax - 2 is the first
    // without room. The 198 fits a bound of 200 and must change with it. Just one box is expected,
    // although the module after it does not fit either.
    EXPECT_TRUE(ui.shown[0].text.contains(QStringLiteral("LaskutM198"))) << ui.shown[0].text.toStdString();
}

TEST_F(OhjelmointikieliTest, RuudunKenttäänTekstiKirjoittaaTekstikenttäänJaOtsikkoon)
{
    // The first line finds the window by name and the control by its tag, the second finds the
    // window by caption and the control by name. The right side is evaluated, so 2*3 is written as
    // 6.
    aja(QStringLiteral("ruudunkenttäänteksti Toinen.Summa = 2*3\rruudunkenttäänteksti toinen ikkuna.tekstilabel = 4"));
    EXPECT_EQ(toinen.kontrollit[1].arvo, QStringLiteral("6"));
    EXPECT_EQ(toinen.kontrollit[0].arvo, QStringLiteral("4"));

    QString kielto;
    // The parameter text carries a request that forbids writing into text fields. The text field
    // then keeps its 6 without any message, while the label still takes the 8.
    ToimintopyyntöAseta(kielto, QStringLiteral("Ohjelmointikieli"), QStringLiteral("EiSijoitustaTekstikenttään"),
                        QStringLiteral("-1"));
    aja(QStringLiteral("ruudunkenttäänteksti Toinen.Summa = 7\rruudunkenttäänteksti Toinen.Otsikko = 8"), kielto);
    EXPECT_EQ(toinen.kontrollit[1].arvo, QStringLiteral("6"));
    EXPECT_EQ(toinen.kontrollit[0].arvo, QStringLiteral("8"));
    EXPECT_TRUE(ui.shown.isEmpty());

    // A missing control and a missing window give the same kind of message, and neither stops the
    // run.
    aja(QStringLiteral("ruudunkenttäänteksti Toinen.Puuttuu = 1\rruudunkenttäänteksti Ei.Summa = 1"));
    EXPECT_EQ(viestit(), (QStringList{QStringLiteral("Kenttää Toinen.Puuttuu ei ole määritelty"),
                                      QStringLiteral("Kenttää Ei.Summa ei ole määritelty")}));
}

TEST_F(OhjelmointikieliTest, DatakontrollitJaFormiunload)
{
    // The unknown move "ylös" and the unknown query "summa" are reported with their whole lines
    // and the run goes on, so both messages come before the values 3 and "Kassa". The move name
    // reaches the window in lower case.
    aja(QStringLiteral("kontrollitoiminto Data1, MoveLast\rkontrollitoiminto Data1, ylös\r"
                       "palautakontrolliarvo lkm, Data1, recordcount\rpalautakontrolliarvo nimi, Data1, RecordField, Nimi\r"
                       "palautakontrolliarvo x, Data1, summa\rviesti lkm\rviesti nimi"));
    EXPECT_EQ(form.siirrot, QStringList{QStringLiteral("movelast")});
    EXPECT_EQ(viestit(), (QStringList{QStringLiteral("Virheellinen Kontrollitoimintorivi: kontrollitoiminto Data1, ylös"),
                                      QStringLiteral("Virheellinen Kontrollin arvokysely: palautakontrolliarvo x, Data1, summa"),
                                      QStringLiteral("3"), QStringLiteral("Kassa")}));

    ui.shown.clear();
    // The window refuses Data2, and unlike an unknown move name this ends the run: "viesti 2" is
    // not shown, though the return value is 0.
    EXPECT_EQ(aja(QStringLiteral("viesti 1\rkontrollitoiminto Data2, movefirst\rviesti 2")), 0);
    EXPECT_EQ(viestit(), (QStringList{QStringLiteral("1"),
                                      QStringLiteral("Virhe ohjelmointikielessä: kontrollitoiminto Data2, movefirst")}));
    EXPECT_EQ(RunkoTila::SisäkkäisetOhjelmat, 0);

    // The run ends with the closed form.
    ui.shown.clear();
    aja(QStringLiteral("viesti 1\rformiunload\rviesti 2"));
    EXPECT_TRUE(form.suljettu);
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("1")});
}

TEST_F(OhjelmointikieliTest, MuuttujatOvatYhteisiäJaKirjainkokoEiErota)
{
    aja(QStringLiteral("sijoita summa = 1\rsijoita SUMMA = 2\rviesti Summa + 1"));
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("3")});
    EXPECT_EQ(OhjelmaMuuttujaLkm(), 1);

    // The loop starts from 1 because "summa" already holds one place. MuuttujaAseta returns 2 for
    // a new variable, 1 for an existing one and -1 when the table is full.
    for (int i = 1; i < OhjelmaMuuttujatMax; ++i)
        EXPECT_EQ(MuuttujaAseta(QStringLiteral("m%1").arg(i), i), 2);
    ui.shown.clear();
    EXPECT_EQ(MuuttujaAseta(QStringLiteral("yksi_liikaa"), 1), -1);
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Uutta muuttujaa ei voi määritellä")});
    // A full table still accepts new values for existing variables, and M5 finds m5. The number is
    // read back as text.
    EXPECT_EQ(MuuttujaAseta(QStringLiteral("M5"), 55), 1);
    EXPECT_EQ(OhjelmaMuuttuja(QStringLiteral("m5")), QStringLiteral("55"));
    EXPECT_EQ(OhjelmaMuuttujaLkm(), OhjelmaMuuttujatMax);
}

TEST_F(OhjelmointikieliTest, IkkunaJaKontrolliLöytyvätNimelläEnnenOtsikkoaJaTagia)
{
    ValeIkkuna otsikolla{QStringLiteral("Eka"), QStringLiteral("haku")};
    ValeIkkuna otsikolla2{QStringLiteral("Toka"), QStringLiteral("Haku")};
    ValeIkkuna nimellä{QStringLiteral("HAKU"), QStringLiteral("Muu"),
                       {{QStringLiteral("Label1"), QStringLiteral("Summa;x=1"), false, {}},
                        {QStringLiteral("summa"), QString(), false, {}},
                        {QStringLiteral("Label2"), QStringLiteral("Pelkkä"), false, {}}}};
    SkriptiIkkunatKoukku = [&] { return std::vector<SkriptiIkkuna*>{&otsikolla, &otsikolla2, &nimellä}; };
    // The first two windows match by caption, but the third matches by name and wins, although it
    // is last in the list.
    EXPECT_EQ(FormTietoKysy(QStringLiteral("Haku"), QString(), QStringLiteral("FormNro")), 2);
    // With an empty window name the search uses the window found last, here the third. The control
    // named "summa" at index 1 wins over the tag "Summa;x=1" at index 0.
    EXPECT_EQ(FormTietoKysy(QString(), QStringLiteral("Summa"), QStringLiteral("KentänNro")), 1);
    // A tag without a semicolon is compared whole.
    EXPECT_EQ(FormTietoKysy(QString(), QStringLiteral("pelkkä"), QStringLiteral("kentännro")), 2);

    // Now no window has the name, so the first of the two matching captions is taken.
    SkriptiIkkunatKoukku = [&] { return std::vector<SkriptiIkkuna*>{&otsikolla, &otsikolla2}; };
    EXPECT_EQ(FormTietoKysy(QStringLiteral("HAKU"), QString(), QStringLiteral("formnro")), 0);
    EXPECT_EQ(FormTietoKysy(QStringLiteral("ei ole"), QString(), QStringLiteral("formnro")), -1);
    // The failed search for "ei ole" did not change the remembered window.
    EXPECT_EQ(RunkoTila::KysyttyFormi, &otsikolla);

    EXPECT_EQ(FormTietoKysy(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("muu")), -1);
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Virheellinen Formin tietojen kysely :a.b, muu")});
}

TEST_F(OhjelmointikieliTest, KaavaLukeeToisenIkkunanKontrollinArvon)
{
    // The control holds text, but the formula adds it as a number: "40" and 2 give 42, not "402".
    toinen.kontrollit[1].arvo = QStringLiteral("40");
    aja(QStringLiteral("viesti Toinen.Summa + 2"));
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("42")});
}

}  // namespace

}  // namespace zelvo::test
