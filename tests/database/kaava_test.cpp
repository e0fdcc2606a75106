/*
 * Checks KaavaLaske, which takes a formula and a format mask and gives the result as text, from
 * plain arithmetic to table fields, SQL queries, variables and window controls. Names in a formula
 * are resolved through process-wide state: the table slots, the KaavaNimet and KaavaMääritykset
 * arrays and the hooks. A test that sets a hook or a definition therefore clears it at its end,
 * and a test that needs tables holds a test::Testikanta, whose destructor empties the slots. The
 * fixture's ui records message boxes, which separates a silent result from one reported to the
 * user.
 */
#include "database/kaava.h"

#include "ScriptedUiServices.h"
#include "core/luvut.h"
#include "core/optiolista.h"
#include "core/parametriteksti.h"
#include "database/kaava_koukut.h"
#include "database/kenttamaaritykset.h"
#include "database/taulut.h"
#include "database/taulut_tietueet.h"
#include "kaava_testikanta.h"
#include "platform/jet/Currency.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

// Both texts are UTF-8 and go through QString::fromUtf8, since names such as "pyör" hold letters
// outside ASCII.
struct Esimerkki {
    const char* kaava;
    const char* tulos;
};

class KaavaTest : public ::testing::Test {
protected:
    // Made anew for each test, so a test may count the boxes in shown from zero.
    test::ScriptedUiServices ui;
};

TEST_F(KaavaTest, LaskeeEsimerkitVasemmaltaOikealle)
{
    // Operators have no precedence: 2+3*4 is (2+3)*4 = 20, and only parentheses give 14.
    // Comparisons give -1 for true and 0 for false, and 2+3=5 compares the finished sum. An "&" at
    // the outer level turns the whole formula to text, so in 1+2&3 the plus no longer adds and
    // each number is written with a leading space, while (1+2)&3 adds first. valintalista counts
    // its choices from 1, takes the first for 0 and gives an empty text past the last.
    const Esimerkki esimerkit[] = {
        {"2+3*4", "20"},
        {"2+(3*4)", "14"},
        {"5>3", "-1"},
        {"5<>5", "0"},
        {"5<>4", "-1"},
        {"2+3=5", "-1"},
        {"2+3=6", "0"},
        {"-2*-3", "6"},
        {"pyör2(10/3)", "3.33"},
        {"tuntikäs(1.30)", "1.5"},
        {"minuutittunneiksi(90)", "1.3"},
        {"minuuttimuotoon(1.5)", "1.3"},
        {"kokluku(-2.5)", "-3"},
        {"valintalista(2;10;20;30)", "20"},
        {"valintalista(0;10;20)", "10"},
        {"valintalista(5;10;20)", ""},
        {"100*24%", "24"},
        {"10/0", "0"},
        {"tosi", "-1"},
        {"epätosi", "0"},
        {"1+2&3", " 1 2 3"},
        {"(1+2)&3", " 3 3"},
        {"(1;2;3)", "3"},
        {"2*pyör(1.5)", "4"},
        {"2&pyör(1.5)", " 2pyör1.5"},
        {"kokluku (2.5)", "0"},  // the text becomes "kokluku 2.5", a name
        {"abc", "abc"},
        {"abc+1", "1"},
        {"", ""},
        {"   ", ""},
        {"\"teksti \"", "teksti "},
        {"\"a\"&\"b\"", "ab"},
        {"\"x.flm/a\"&\"Valmis!\"&1+2", "x.flm/aValmis! 1 2"},
        {"#KOPIO", ""},
        {"#KOPIOLKM", "0"},
        {"1.5", "1.5"},
        {"24%", ".24"},
    };
    for (const Esimerkki& e : esimerkit)
        EXPECT_EQ(KaavaLaske(QString::fromUtf8(e.kaava), QString()), QString::fromUtf8(e.tulos)) << e.kaava;
    // Even 10/0, an unknown name and an empty formula must end without a box.
    EXPECT_TRUE(ui.shown.isEmpty());
}

// A percentage is the number typed before "%" over 100, whether typed with a comma or a point.
TEST_F(KaavaTest, ProsenttiOnLukuSatapäin)
{
    // The sign and the "%" belong to the operand, not to the running result: 200*-1,5% is 200 *
    // -0.015 = -3, and 12,5%*8 is 0.125 * 8 = 1. Without a mask the result has a decimal point and
    // no zero before it, whichever separator was typed.
    const Esimerkki esimerkit[] = {
        {"12,5%", ".125"},   {"12.5%", ".125"},   {"-12,5%", "-.125"}, {"-12.5%", "-.125"},
        {"1,34%", ".0134"},  {"25,5%", ".255"},   {"24%", ".24"},      {"-100%", "-1"},
        {"100*12,5%", "12.5"}, {"200*-1,5%", "-3"}, {"12,5%*8", "1"},
        {"1,2,5%", "1,2,5%"},  // not a number: the operand stands for itself
    };
    for (const Esimerkki& e : esimerkit)
        EXPECT_EQ(KaavaLaske(QString::fromUtf8(e.kaava), QString()), QString::fromUtf8(e.tulos)) << e.kaava;
    // The factor of an automatic entry is written with at most five decimals.
    EXPECT_EQ(KaavaLaske(QStringLiteral("12,5%"), QStringLiteral("#########.#####")), QStringLiteral(",125"));
    // With a mask the decimal separator becomes a comma, and "#" before it writes no zero: -1.34 /
    // 100 = -0.0134 comes out as "-,0134".
    EXPECT_EQ(KaavaLaske(QStringLiteral("-1,34%"), QStringLiteral("#########.#####")), QStringLiteral("-,0134"));
}

TEST_F(KaavaTest, MuotoilePeitteellä)
{
    // "0" in the mask forces a digit, so a third is "0,33" here and not ",33".
    EXPECT_EQ(KaavaLaske(QStringLiteral("1/3"), QStringLiteral("0.00")), QStringLiteral("0,33"));
    // 3.5 rounds up to 4, and the mask's bare point leaves no separator at the end.
    EXPECT_EQ(KaavaLaske(QStringLiteral("7/2"), QStringLiteral("0.")), QStringLiteral("4"));
    // The masks "MK" and "euro" leave a computed number as it is; a currency field read with "MK"
    // is formatted, as the field test below shows.
    EXPECT_EQ(KaavaLaske(QStringLiteral("1/3"), QStringLiteral("MK")), QStringLiteral(".333333333333333"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("1/4"), QStringLiteral("euro")), QStringLiteral(".25"));
    // In the mask a comma groups thousands and a point marks the decimals; the result has a space
    // and a comma in their places.
    EXPECT_EQ(KaavaLaske(QStringLiteral("1234.5"), QStringLiteral("#,##0.00")), QStringLiteral("1 234,50"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("\"1.2.2011\"&\"\""), QStringLiteral("dd.mm.yyyy")), QStringLiteral("1.2.2011"))
        << "a text result is not formatted";
}

TEST_F(KaavaTest, SulkuIlmanAvaustaNäyttääViestinJaAntaaTyhjän)
{
    // The error drops the whole result: the 3 already reached by 1+2 is not returned, and the box
    // quotes the formula as it was given.
    EXPECT_EQ(KaavaLaske(QStringLiteral("1+2)*3"), QString()), QString());
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Virhe laskentakaavassa:1+2)*3"));
}

TEST_F(KaavaTest, ViittaaTaulunKenttiinJaPuuttuviin)
{
    test::Testikanta kanta;
    // Currency units are ten-thousandths, so 12505000 is 1250.5.
    kanta.lisää(QStringLiteral("Tilit"), {{QStringLiteral("Tilinro"), QStringLiteral("1910")},
                                          {QStringLiteral("Saldo"), QVariant::fromValue(Currency::fromUnits(12505000))},
                                          {QStringLiteral("Parametrit"), QStringLiteral("{Pankki=[Nimi=\"Osuuspankki\"]}")}});
    // A reference such as Tilit.Saldo reads the current record of the table's slot. lisää writes
    // through a recordset of its own, so the slot has to be moved to the row first.
    ASSERT_TRUE(Taulupaikat[1].tietue()->moveFirst());

    EXPECT_EQ(KaavaLaske(QStringLiteral("Tilit.Tilinro"), QString()), QStringLiteral("1910"));
    // Table and field names match in either case, and the text "1910" counts as a number beside an
    // operator.
    EXPECT_EQ(KaavaLaske(QStringLiteral("tilit.tilinro+1"), QString()), QStringLiteral("1911"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("Tilit.Saldo"), QString()), QStringLiteral("1250,5"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("Tilit.Saldo"), QStringLiteral("MK")), QStringLiteral("1 250,50"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("Tilit.Saldo*2"), QString()), QStringLiteral("2501"));
    // Brackets and {arvo=...} are two ways to the same value: group Pankki, name Nimi inside the
    // stored parameter text.
    EXPECT_EQ(KaavaLaske(QStringLiteral("Tilit.Parametrit[Pankki:Nimi]"), QString()), QStringLiteral("Osuuspankki"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("Tilit.Parametrit{arvo=Pankki:Nimi}"), QString()), QStringLiteral("Osuuspankki"));
    // Braces without "arvo=" give an error text as the result instead of a box.
    EXPECT_EQ(KaavaLaske(QStringLiteral("Tilit.Parametrit{Muu}"), QString()),
              QStringLiteral("Virhe: parametrit{muu}"));
    // With braces after it, a missing field is also answered by a text, and the numeric mask does
    // not touch that text.
    EXPECT_EQ(KaavaLaske(QStringLiteral("Tilit.Puuttuu{arvo=A:B}"), QStringLiteral("0.00")),
              QStringLiteral("Kenttää 'puuttuu' ei ole taulussa 'tilit'"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("Tilit.{arvo=A:B}"), QString()),
              QStringLiteral("Kentän nimeä ei määritelty (taulu:'tilit')"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("Xyz.Abc"), QStringLiteral("0.00")), QStringLiteral("Taulua 'xyz' ei ole"));
    // Beside an operator the text about a missing table counts as 0, so 0+1 gives 1.
    EXPECT_EQ(KaavaLaske(QStringLiteral("Xyz.Abc+1"), QString()), QStringLiteral("1"));
    EXPECT_TRUE(ui.shown.isEmpty());

    // Without braces the same kind of mistake takes another path: the result is empty and a box is
    // shown. It comes after the check for no boxes, which it would break.
    EXPECT_EQ(KaavaLaske(QStringLiteral("Tilit.Puuttuva"), QString()), QString());
    EXPECT_EQ(ui.shown.size(), 1) << "the field read shows its error box";
}

TEST_F(KaavaTest, LukukentätLuetaanAlustanMuodossa)
{
    test::Testikanta kanta;
    // The field sentit holds ten-thousandths too: 5000 is 0.5. The rows cover values below one,
    // negatives and zero, where the leading zero and the sign could get lost.
    const struct { qint64 sentit; double kerroin; const char* saldo; const char* kerroinTeksti; } tapaukset[] = {
        {5000, 0.25, "0,5", "0,25"}, {-5000, -0.75, "-0,5", "-0,75"}, {12505000, 1250.5, "1250,5", "1250,5"},
        {0, 0, "0", "0"},
    };
    for (const auto& t : tapaukset) {
        kanta.lisää(QStringLiteral("Tilit"), {{QStringLiteral("Saldo"), QVariant::fromValue(Currency::fromUnits(t.sentit))},
                                              {QStringLiteral("Kerroin"), t.kerroin}});
        // Each round adds a row and leaves the earlier ones, so the newest is the last.
        ASSERT_TRUE(Taulupaikat[1].tietue()->moveLast());
        EXPECT_EQ(KaavaLaske(QStringLiteral("Tilit.Saldo"), QString()), QString::fromLatin1(t.saldo));
        // A field's value is written with a comma and a leading zero, "0,25", unlike a computed
        // result such as ".25". The multiplication below shows that this comma text is still read
        // as a number: 0,25*4 is 1.
        EXPECT_EQ(KaavaLaske(QStringLiteral("Tilit.Kerroin"), QString()), QString::fromLatin1(t.kerroinTeksti));
        // Read back as a number by the formula itself.
        EXPECT_EQ(KaavaLaske(QStringLiteral("Tilit.Kerroin*4"), QString()), LukuTekstinä(t.kerroin * 4));
    }
}

TEST_F(KaavaTest, KyselyAntaaEnsimmäisenArvonJaVainLukee)
{
    test::Testikanta kanta;
    for (const char* nro : {"1910", "1920", "3000"})
        kanta.lisää(QStringLiteral("Tilit"), {{QStringLiteral("Tilinro"), QString::fromUtf8(nro)}});

    // A query stands for the first field of its first row and can be used as an operand like any
    // number.
    EXPECT_EQ(KaavaLaske(QStringLiteral("sql=\"select count(*) from Tilit\""), QString()), QStringLiteral("3"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("SQL=\"select count(*) from Tilit\"+1"), QString()), QStringLiteral("4"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("sql=\"select Tilinro from Tilit where Tilinro='1920'\"*2"), QString()),
              QStringLiteral("3840"));
    // No row found gives an empty value, which counts as 0: 0+1 = 1.
    EXPECT_EQ(KaavaLaske(QStringLiteral("sql=\"select Tilinro from Tilit where Tilinro='9'\"+1"), QString()),
              QStringLiteral("1"));
    // Quotes doubled around the query: the closing one is looked for after the query's first character.
    EXPECT_EQ(KaavaLaske(QStringLiteral("sql=\"\"select count(*) from Tilit\""), QString()), QStringLiteral("3"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("sql=\"\"select count(*) from Tilit\"+1"), QString()), QStringLiteral("4"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("sql=\"select count(*) from Tilit"), QString()), QStringLiteral("3"))
        << "a missing closing quote ends the query at the end of the formula";

    // Statements that would write must not run, also when they follow a select after a semicolon.
    // That case must not give the select's "3" either: the query as a whole yields nothing, so the
    // result is empty, or "1" where "+1" follows.
    for (const char* kirjoitus : {"sql=\"delete from Tilit\"", "sql=\"delete * from Tilit\"+1",
                                  "sql=\"update Tilit set Tilinro='x'\"",
                                  "sql=\"select count(*) from Tilit; delete from Tilit\"",
                                  "sql=\"insert into Tilit (Tilinro) values ('9')\"",
                                  "sql=\"drop table Tilit\""}) {
        const QString tulos = KaavaLaske(QString::fromUtf8(kirjoitus), QString());
        EXPECT_TRUE(tulos.isEmpty() || tulos == QStringLiteral("1")) << kirjoitus << " " << tulos.toStdString();
        // Counted after each statement, so the message names the one that changed the table.
        EXPECT_EQ(kanta.rivejä(QStringLiteral("Tilit")), 3) << kirjoitus;
    }
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(KaavaTest, MuuttujatKysytäänVälittäjältäJaMäärityksistä)
{
    QStringList kysytyt;
    // The request text carries both question and answer: the first ParametriKäsittele call takes
    // the name out of it, the one with {Aseta} puts the value in. Returning -1 means answered and
    // 0 means the name is unknown here. The lambda holds a reference to the local kysytyt, so it
    // must be removed before the test returns.
    SovellusToimintoKoukku = [&](QString& pyyntö) -> int16_t {
        QString nimi;
        ParametriKäsittele(QStringLiteral("Muuttuja"), QStringLiteral("Nimi"), nimi, pyyntö, QStringLiteral("{Arvo}"));
        kysytyt << nimi;
        if (nimi != QStringLiteral("ALV"))
            return 0;
        QString arvo = QStringLiteral("24");
        ParametriKäsittele(QStringLiteral("Muuttuja"), QStringLiteral("Arvo"), arvo, pyyntö, QStringLiteral("{Aseta}"));
        return -1;
    };
    // An unknown name gives nullopt, which is distinct from a variable whose value is an empty
    // text.
    SkriptimuuttujaKoukku = [](const QString& nimi) -> std::optional<QString> {
        if (nimi.compare(QStringLiteral("määrä"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("3");
        return std::nullopt;
    };
    // KIERTO names itself, to show that evaluation ends. PUOLET needs the hook's variable inside a
    // definition: 24/2 = 12, and puolet+1 is 13.
    KaavaNimet[0] = QStringLiteral("KIERTO");
    KaavaMääritykset[0] = QStringLiteral("kierto+1");
    KaavaNimet[1] = QStringLiteral("PUOLET");
    KaavaMääritykset[1] = QStringLiteral("alv/2");

    EXPECT_EQ(KaavaLaske(QStringLiteral("alv*2"), QString()), QStringLiteral("48"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("määrä*alv"), QString()), QStringLiteral("72"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("puolet+1"), QString()), QStringLiteral("13"));
    // The inner use of the name is not expanded again and counts as 0, so kierto+1 gives 1.
    EXPECT_EQ(KaavaLaske(QStringLiteral("kierto"), QString()), QStringLiteral("1"))
        << "a formula naming itself stops at the second use";
    // The dispatcher is asked by the name in capitals, and also for a name whose value then comes
    // from the script variables.
    EXPECT_TRUE(kysytyt.contains(QStringLiteral("MÄÄRÄ")));

    OhjelmaHakuTulos = -1;
    OmaFormiUusiTietue = -1;
    EXPECT_EQ(KaavaLaske(QStringLiteral("HaeEiLöytänyt"), QString()), QStringLiteral("-1"));
    // The name's value is -1 here, which the added 1 brings to 0.
    EXPECT_EQ(KaavaLaske(QStringLiteral("TietojenTulostusRuutuunKäynnissä+1"), QString()), QStringLiteral("0"));

    OhjelmaHakuTulos = 0;
    OmaFormiUusiTietue = 0;
    KaavaNimet = {};
    KaavaMääritykset = {};
    SovellusToimintoKoukku = nullptr;
    SkriptimuuttujaKoukku = nullptr;
}

TEST_F(KaavaTest, KontrolliLuetaanAvoimesta_ikkunasta)
{
    // One hook answers two questions: with laji "FormNro" the number of the window, otherwise the
    // number of the control in it, -1 meaning not found. Both names arrive in lower case, so the
    // comparisons are written so.
    FormTietoKysyKoukku = [](const QString& nimi, const QString& kontrolli, const QString& laji) -> int16_t {
        if (laji == QStringLiteral("FormNro"))
            return nimi == QStringLiteral("laskuform") ? 2 : -1;
        return kontrolli == QStringLiteral("summa") ? 5 : -1;
    };
    FormKontrolliArvoKoukku = [](int16_t form, int16_t kontrolli) {
        return form == 2 && kontrolli == 5 ? QStringLiteral("120") : QString();
    };
    EXPECT_EQ(KaavaLaske(QStringLiteral("LaskuForm.Summa/2"), QString()), QStringLiteral("60"));
    // The window exists but the control does not, so the name is tried as a table and the message
    // speaks of a table.
    EXPECT_EQ(KaavaLaske(QStringLiteral("LaskuForm.Muu"), QString()), QStringLiteral("Taulua 'laskuform' ei ole"));
    EXPECT_EQ(KaavaLaske(QStringLiteral("\"x\"&Muu.Kenttä"), QString()), QStringLiteral("xMuu.Kenttä"))
        << "in text mode an unknown name stands as written";
    FormTietoKysyKoukku = nullptr;
    FormKontrolliArvoKoukku = nullptr;
}

TEST_F(KaavaTest, OptioidenArvotLasketaan)
{
    // Installs the evaluator in the global OptioKaavaLaske, which is cleared at the end so that it
    // does not reach into later tests.
    OptioKaavatKäyttöön();
    // Evaluated left to right, 2*3+1 is 7; the quoted option beside it keeps its text.
    EXPECT_EQ(OptioArvo(QStringLiteral("Leveys"), QStringLiteral("Otsikko=\"Tili\";Leveys=2*3+1")), QStringLiteral("7"));
    EXPECT_EQ(OptioArvo(QStringLiteral("Otsikko"), QStringLiteral("Otsikko=\"Tili\";Leveys=2*3+1")), QStringLiteral("Tili"));
    OptioKaavaLaske = nullptr;
}

}  // namespace
}  // namespace zelvo
