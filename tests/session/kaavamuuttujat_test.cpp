/*
 * Checks the values that named variables get from the books when SovellusToiminto answers a
 * request for them. The fixture fills a small chart of accounts and the global limits in
 * VoitonPaikat, and its helper sends one name and reads the answer back from the same request
 * string. Two settings change the form of an answer: the parameter Käsittelyvaluutta keeps the
 * decimals, and the global RtfKenttäLaskennassa turns amounts and memo texts into the forms used
 * inside a text. The last test takes the same variables through RtfMuuttujatKorvaa, which replaces
 * the marked fields of a whole RTF text.
 */
#include "sovellustoiminto_kanta.h"

#include "session/kaavamuuttujat.h"
#include "session/sovellustoiminto.h"
#include "session/tilihaut.h"
#include "database/parametrivarasto.h"
#include "printing/tulostusapu.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Yrityskanta;

// A chart split at 2000 (balance sheet up to it) and 3999 (turnover up to it).
class Kaavamuuttujat : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The limits are global, so they are zeroed before the two this chart needs are set.
        VoitonPaikat.fill(0);
        VoitonPaikat[2] = 2000;
        VoitonPaikat[3] = 3999;
        // The expected sums come from these balances: turnover -100.25 - 50.50 = -150.75, and with
        // the purchases of 20 a result of -130.75. The bank's 500 is keyed below 2000 and belongs
        // to neither.
        kanta.tili(QStringLiteral("1910"), QStringLiteral("Pankki"), -1, 1910, 500, 500);
        kanta.tili(QStringLiteral("3000"), QStringLiteral("Myynti"), -1, 3000, -100.25, -100.25, QStringLiteral("301"));
        kanta.tili(QStringLiteral("3010"), QStringLiteral("Myynti 2"), -1, 3010, -50.5, -50.5, QStringLiteral("300,301,302"));
        kanta.tili(QStringLiteral("4000"), QStringLiteral("Ostot"), -1, 4000, 20, 20, QStringLiteral("30"));
    }
    void TearDown() override
    {
        // Both globals outlive the fixture, so a limit or text form left set would change the
        // answers in a later test.
        VoitonPaikat.fill(0);
        RtfKenttäLaskennassa = 0;
    }

    // SovellusToiminto writes the answer into the request it was given, so the same string is read
    // after the call. The return code is kept in tulos for the tests that check it.
    QString arvo(const QString& nimi)
    {
        QString pyyntö;
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), QStringLiteral("muuttuja"));
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Muuttuja"), QStringLiteral("Nimi"), nimi);
        tulos = SovellusToiminto(pyyntö);
        return ToimintopyyntöArvo(pyyntö, QStringLiteral("Muuttuja"), QStringLiteral("Arvo"));
    }

    Yrityskanta kanta;
    // Return code of the latest arvo call: -1 when the name was answered, 0 when it was unknown or
    // malformed.
    int16_t tulos = 0;
};

TEST_F(Kaavamuuttujat, SumsInMarksAreWholeMarks)
{
    // The debit of 301.50 turns the turnover to -150.75 + 301.50 = 150.75. The expected 150 shows
    // that the decimals are dropped, since rounding would give 151. The three spellings show that
    // letter case does not matter.
    kanta.tili(QStringLiteral("3020"), QStringLiteral("Muu"), -1, 3020, 301.5, 301.5);
    for (const QString& nimi : {QStringLiteral("#LIIKEVAIHTO"), QStringLiteral("#Liikevaihto"), QStringLiteral("#liikevaihto")}) {
        EXPECT_EQ(arvo(nimi), QStringLiteral("150"));
        EXPECT_EQ(tulos, -1);
    }
    // With this setting the same sum keeps its cents, with a point as the decimal separator.
    kanta.parametri(QStringLiteral("Käsittelyvaluutta"), QStringLiteral("1"));
    EXPECT_EQ(arvo(QStringLiteral("#liikevaihto")), QStringLiteral("150.75"));
    // In a text the sum is the turnover as the statements show it: a net debit is negative.
    RtfKenttäLaskennassa = -1;
    EXPECT_EQ(arvo(QStringLiteral("#liikevaihto")), QStringLiteral("-150,75"));
}

// A five-digit sales account 30101 keyed 3010.1 at the turnover's end 3010.1, which the single-
// precision key holds as 3010.1000977: its balance belongs to the turnover, -100.25 - 50.50 - 9.99.
TEST_F(Kaavamuuttujat, TheTurnoverTakesAnAccountKeyedAtItsEnd)
{
    kanta.tili(QStringLiteral("30101"), QStringLiteral("Myynti 3"), -1, 3010.1, -9.99, -9.99);
    kanta.lajitteluavain(QStringLiteral("30101"), 3010.1);
    // The limit is moved onto the new account's own key. If the account fell outside it, the
    // answer would stay at -150.75.
    VoitonPaikat[3] = 3010.1;
    kanta.parametri(QStringLiteral("Käsittelyvaluutta"), QStringLiteral("1"));
    EXPECT_EQ(arvo(QStringLiteral("#liikevaihto")), QStringLiteral("-160.74"));
}

TEST_F(Kaavamuuttujat, ResultOfTheYear)
{
    // The result takes the accounts keyed above 2000: -100.25 - 50.50 + 20 = -130.75. A surplus is
    // negative here, and the variable ending in "positiivisena" gives it without the minus.
    kanta.parametri(QStringLiteral("Käsittelyvaluutta"), QStringLiteral("1"));
    EXPECT_EQ(arvo(QStringLiteral("#tilikaudenvoittotappio")), QStringLiteral("-130.75"));
    EXPECT_EQ(arvo(QStringLiteral("#tilikaudenvoittotappiopositiivisena")), QStringLiteral("130.75"));
    EXPECT_EQ(arvo(QStringLiteral("#voittoavaitappiotatekstinä")), QStringLiteral("voittoa"));
    // Costs of 200 turn the result to -130.75 + 200 = 69.25, a debit, so the word changes to the
    // one for a deficit.
    kanta.tili(QStringLiteral("5000"), QStringLiteral("Kulut"), -1, 5000, 200, 200);
    EXPECT_EQ(arvo(QStringLiteral("#VOITTOAVAITAPPIOTATEKSTINÄ")), QStringLiteral("tappiota"));
    kanta.sql(QStringLiteral("Update Tilit set Vuosisaldo_euro=-69.25 where Tilinro='5000'"));
    kanta.sql(QStringLiteral("Update Tilit set Vuosisaldo_euro=200 where Tilinro='4000'"));
    EXPECT_EQ(arvo(QStringLiteral("#voittoavaitappiotatekstinä")), QStringLiteral("voittoa"));  // exactly 0
}

TEST_F(Kaavamuuttujat, TaxFormCodesMatchWholeCodes)
{
    kanta.parametri(QStringLiteral("Käsittelyvaluutta"), QStringLiteral("1"));
    // An account may carry several codes in one comma-separated list: 301 is found alone on 3000
    // and in the middle of the list on 3010, -100.25 - 50.50 = -150.75.
    EXPECT_EQ(arvo(QStringLiteral("#VL301")), QStringLiteral("-150.75"));
    // Code 30 is also the beginning of 300, 301 and 302, yet only account 4000 carries it as a
    // whole code, so the sum is 20.
    EXPECT_EQ(arvo(QStringLiteral("#vl30")), QStringLiteral("20"));
    // An apostrophe inside the code matches no account and the sum is 0.
    EXPECT_EQ(arvo(QStringLiteral("#vl3'01")), QStringLiteral("0"));
}

TEST_F(Kaavamuuttujat, CurrencyMarksColumnsAndUnknownNames)
{
    EXPECT_EQ(arvo(QStringLiteral("#XKUNMK")), QStringLiteral("X"));
    // An empty text is a valid answer: the return code is still -1, unlike for an unknown name.
    EXPECT_EQ(arvo(QStringLiteral("#xkuneuro")), QString());
    EXPECT_EQ(tulos, -1);
    EXPECT_EQ(arvo(QStringLiteral("SARAKE")), QStringLiteral("0"));
    EXPECT_EQ(arvo(QStringLiteral("sarake20")), QStringLiteral("0"));
    // A column number of 20 is answered, but 100 is refused like an unknown name.
    arvo(QStringLiteral("sarake100"));
    EXPECT_EQ(tulos, 0);
    arvo(QStringLiteral("#tuntematon"));
    EXPECT_EQ(tulos, 0);
}

TEST_F(Kaavamuuttujat, SettingsMemoTexts)
{
    QString teksti = QStringLiteral("A|Hallituksen jäsen\r\nB|Toimitusjohtaja\r\n");
    ASSERT_TRUE(ParametritMemoAseta(QStringLiteral("ParametriMemo"), QStringLiteral("Tasekirja"),
                                    QStringLiteral("Tilinpäätöksen_allekirjoitusmääritys"), teksti));
    const QString nimi = QStringLiteral("#PARAMETRIT:Tasekirja:Tilinpäätöksen_allekirjoitusmääritys:s2e2");
    // The plain form keeps the rows of the memo and only turns the bar between the fields into a
    // tab.
    EXPECT_EQ(arvo(nimi), QStringLiteral("A\tHallituksen jäsen\r\nB\tToimitusjohtaja\r\n"));
    RtfKenttäLaskennassa = -1;
    // The RTF form lays the rows side by side: the first fields share one line and the second
    // fields the line below.
    EXPECT_EQ(arvo(nimi), QStringLiteral("\\pard\\tx6000 A\\tab B\\par Hallituksen jäsen\\tab Toimitusjohtaja\\par\\par\\par "));

    // A name without the key part is refused with 0 and a message that quotes it as written.
    // Earlier messages are cleared first.
    kanta.ui.shown.clear();
    arvo(QStringLiteral("#parametrit:Tasekirja"));
    EXPECT_EQ(tulos, 0);
    EXPECT_EQ(kanta.ui.lastText(), QStringLiteral("Virheellinen muuttujamääritys: #parametrit:Tasekirja"));
}

// The statements book fills its RTF texts through the RTF field replacement: the amounts come in
// the money display form with the signs of the statements, and the memo texts as RTF.
TEST_F(Kaavamuuttujat, RtfFieldsGetTheRtfForms)
{
    // Assets up to 1000, the liabilities up to 2000.
    VoitonPaikat[1] = 1000;
    // The debt is keyed below 2000, so it adds to code 301 but leaves the turnover and the surplus
    // alone.
    kanta.tili(QStringLiteral("1950"), QStringLiteral("Muut velat"), -1, 1950, -40, -40, QStringLiteral("301"));
    kanta.parametri(QStringLiteral("Käsittelyvaluutta"), QStringLiteral("1"));
    QString muistio = QStringLiteral("A|Hallituksen jäsen\r\nB|Toimitusjohtaja\r\n");
    ASSERT_TRUE(ParametritMemoAseta(QStringLiteral("ParametriMemo"), QStringLiteral("Tasekirja"),
                                    QStringLiteral("Tilinpäätöksen_allekirjoitusmääritys"), muistio));
    // Turnover: the year balances of 3000 -100,25 and 3010 -50,50, the accounts up to 3999, shown
    // positive: 150,75. The surplus 100,25 + 50,50 - 20,00 = 130,75. Code 301: the two sales and
    // the debt 40,00, each side positive: 190,75.
    QString teksti = QStringLiteral(
        "{\\rtf1 Liikevaihto |<#liikevaihto>|, tulos |<#tilikaudenvoittotappio>|, 301 |<#vl301>|\\par "
        "|<#parametrit:Tasekirja:Tilinpäätöksen_allekirjoitusmääritys:s2e2>|}");
    // The count is of replaced fields, three amounts and one memo text. The test does not set
    // RtfKenttäLaskennassa itself.
    EXPECT_EQ(RtfMuuttujatKorvaa(teksti), 4);
    EXPECT_EQ(teksti, QStringLiteral("{\\rtf1 Liikevaihto 150,75, tulos 130,75, 301 190,75\\par \\pard\\tx6000 A\\tab B\\par "
                                     "Hallituksen jäsen\\tab Toimitusjohtaja\\par\\par\\par }"));
}

}  // namespace
}  // namespace zelvo
