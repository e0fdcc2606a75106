// Page 1 of form 6B and form 72 on the company: the identification and its checks, the
// shareholder list printed on page 1 and form 72 and filed in full, the flats, the dividend and
// share-capital fields, and the place of every printed value.

#include "Verolomaketesti.h"

#include "tax/verolomake6b_s1.h"
#include "tax/verolomake72.h"

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// Fills in a complete company, runs page 1 with or without form 72, and compares the record, the
// error lines and the placed texts with what is expected. aja() leaves its results in the
// fixture's rivit, virheet and tekstit, which the helpers then read. Each run brings fresh
// results, so a test that loops over cases has to check before its next run. Most tests start from
// the complete company and spoil or add just the values they are about, so that an unexpected
// error line shows up.
class Verolomake6BSivu1Testi : public Verolomaketesti {
protected:
    void aineisto() override
    {
        Verolomaketesti::aineisto();
        täysiYritys();
    }
    // n shareholders "Osakas 1" ... with a business ID, 10 % and a rent of r × 100 euros.
    void osakkaat(int n)
    {
        // This local list of rows hides the fixture's rivit, which holds the lines of the record.
        // With n = 0 it stays empty, and setting it removes the shareholders of an earlier round.
        QList<QStringList> rivit;
        for (int r = 1; r <= n; ++r)
            rivit << QStringList{QStringLiteral("Osakas %1").arg(r), QStringLiteral("1234567-1"), QStringLiteral("10"),
                                 QString(), QString(), QString(), QStringLiteral("S:%1").arg(r * 100), QString(), QString(), QString()};
        parametrit.asetaOsakasluettelo(rivit);
    }
    // Page 1 goes first, then form 72 in the same run, so a repeated filing by form 72 would show
    // as doubled lines.
    void sivu1ja72()
    {
        aja([](Verolomakeajo& ajo) {
            Verolomake6BSivu1(ajo);
            Verolomake72(ajo);
        });
    }
    // Counts the names that osakkaat() makes. The space after "Osakas" is part of the match, so
    // the word alone or a longer word is not counted. It reads tekstit, which is empty after a
    // filing run.
    int osakkaitaSivulla(int sivu) const
    {
        int n = 0;
        for (const Sivuteksti& t : tekstit)
            n += t.sivu == sivu && t.teksti.startsWith(QStringLiteral("Osakas ")) ? 1 : 0;
        return n;
    }
};

TEST_F(Verolomake6BSivu1Testi, TheCompanysIdentificationIsPrintedAndFiledInOrder)
{
    // An empty municipality number gives the error line and no 985 at all, unlike the town and the
    // account number below, which are filed even when they fail their check.
    aseta(QStringLiteral("YrityksenTiedot"), QStringLiteral("Kuntanumero"), QString());
    // One box is set to 1 and the other to 0, so the test sees both an X that is printed, at 155,
    // 45, and one that is not, at 119, 53.
    asetaYleinen(QStringLiteral("KiinteäToimipaikkaUlkomailla"), QStringLiteral("1"));
    asetaYleinen(QStringLiteral("OsakkaanaVäliyhteisössä"), QStringLiteral("0"));
    sivu1ja72();
    const QStringList alku = rivit.mid(0, 11);
    // The first eleven lines in their exact order. The value of 198 comes from the fixture's tehty
    // instead of a fixed text. 054 joins the first and last day of the period with a hyphen, while
    // the page prints them apart, at 125 and 170.
    EXPECT_EQ(alku, (QStringList{QStringLiteral("045:x"), QStringLiteral("046:14d"), QStringLiteral("198:") + tehty,
                                 QStringLiteral("020:Testiyritys Oy"), QStringLiteral("035:Maija Meikäläinen"),
                                 QStringLiteral("031:Katu 1"), QStringLiteral("032:00100"), QStringLiteral("033:Helsinki"),
                                 QStringLiteral("010:1234567-1"), QStringLiteral("054:01012011-31122011"), QStringLiteral("167:1")}))
        << alku.join(u'|').toStdString();
    EXPECT_TRUE(arvot(QStringLiteral("985")).isEmpty());
    // Comparing the whole list also proves that the rest of the company's data raises no error.
    EXPECT_EQ(virheet, QStringList{QStringLiteral("6B:Sivu 1:985: Parametreissa ei ole määritelty kuntanumeroa")});
    EXPECT_TRUE(onTeksti(1, QStringLiteral("Testiyritys Oy"), 22, 35));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("00100 Helsinki"), 22, 47));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("1234567-1"), 125, 23));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("01012011"), 125, 34));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("31122011"), 170, 34));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("X"), 155, 45));
    EXPECT_FALSE(onTeksti(1, QStringLiteral("X"), 119, 53));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("FI2112345600000785"), 18, 101));
    // A page is recognised by where its image lies. Form 72 has its image at other coordinates, so
    // the two cannot be confused.
    EXPECT_EQ(kuvanSivu(-5, -1, 210, 290), 1);
}

TEST_F(Verolomake6BSivu1Testi, MissingCompanyValuesAreErrorLinesAndStillFiled)
{
    // Breaks four values at once: a blank name, no street, a postal code without a town, and a
    // business ID that is too short.
    sql(QStringLiteral("UPDATE Parametrit SET Yrityksen_nimi=' ', Katuosoite='', Pnro='00100', Ly_tunnus='123'"));
    parametritLue();
    asetaYleinen(QStringLiteral("ToimialaTekstinä"), QString());
    // The valid account number with its last digit changed from 5 to 6, so that its check digits
    // no longer agree.
    asetaYleinen(QStringLiteral("TilinumeroIban"), QStringLiteral("FI2112345600000786"));
    asetaYleinen(QStringLiteral("BIC"), QString());
    aja(Verolomake6BSivu1);
    // The order is part of the expectation: the errors come in the order in which page 1 handles
    // the fields.
    EXPECT_EQ(virheet, (QStringList{
                           QStringLiteral("6B:Sivu 1020: Parametreissa ei ole määritelty yrityksen nimeä"),
                           QStringLiteral("6B:Sivu 1031: Parametreissa ei ole määritelty yrityksen katuosoitetta"),
                           QStringLiteral("6B:Sivu 1033: Parametreissa ei ole määritelty yrityksen postitoimipaikkaa"),
                           QStringLiteral("6B:Sivu 1:010: Yrityksen y-tunnus. Y-tunnus tai sotu: 123"),
                           QStringLiteral("6B:Sivu 1:072: Parametreissa ei ole määritelty toimialaa tekstinä"),
                           QStringLiteral("6B:Sivu 1:094: Pankkitilin iban-tilinumero on virheellinen:FI2112345600000786"),
                           QStringLiteral("6B:Sivu 1:095: Pankkitilin BIC-koodia ei ole määritelty"),
                       }))
        << virheet.join(u'\n').toStdString();
    // An error does not hold back the field: the town is filed empty and the faulty account number
    // as it was given.
    EXPECT_EQ(arvot(QStringLiteral("033")), QStringList{QString()});
    EXPECT_EQ(arvot(QStringLiteral("094")), QStringList{QStringLiteral("FI2112345600000786")});
}

TEST_F(Verolomake6BSivu1Testi, TheShareholderCountDecidesWhatPage1AndForm72Show)
{
    // Page 1 has room for four. The fifth shareholder brings in form 72, which starts again from
    // the first one and so shows five, not one. With twenty it stops at seventeen, while the
    // record still has them all.
    const struct {
        int osakkaita;
        int sivulla1;
        int lomakkeella72;  // 0: no form 72
    } tapaukset[] = {{0, 0, 0}, {4, 4, 0}, {5, 4, 5}, {20, 4, 17}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.osakkaita);
        osakkaat(t.osakkaita);
        // The box is ticked in every round, also with no shareholders, where neither the X nor 001
        // may appear.
        asetaYleinen(QStringLiteral("OsakkeenomistajiaYli10"), QStringLiteral("1"));
        sivu1ja72();
        EXPECT_EQ(osakkaitaSivulla(1), t.sivulla1);
        EXPECT_EQ(arvot(QStringLiteral("701")).size(), t.osakkaita);
        EXPECT_EQ(arvot(QStringLiteral("009")).size(), t.osakkaita);
        EXPECT_EQ(arvot(QStringLiteral("001")), t.osakkaita ? QStringList{QString::number(t.osakkaita)} : QStringList());
        EXPECT_EQ(onTeksti(1, QStringLiteral("X"), 18, 179), t.osakkaita > 0);
        // kuvanSivu() gives 0 when no page has an image at this place, which is how the absence of
        // form 72 is seen.
        const int sivu72 = kuvanSivu(-5, -4, 210, 296);
        EXPECT_EQ(sivu72 > 0, t.lomakkeella72 > 0);
        if (sivu72 > 0) {
            EXPECT_EQ(osakkaitaSivulla(sivu72), t.lomakkeella72);
            EXPECT_TRUE(onTeksti(sivu72, QStringLiteral("Osakas 1"), 25, 66));
            // The second row lies 13 mm below the first, and the fifth 36 mm below the second, on
            // average 12 mm a row.
            EXPECT_TRUE(onTeksti(sivu72, QStringLiteral("Osakas 2"), 25, 79));
            EXPECT_TRUE(onTeksti(sivu72, QStringLiteral("Osakas 5"), 25, 115));
            EXPECT_TRUE(onTeksti(sivu72, QStringLiteral("Testiyritys Oy"), 30, 30));
            EXPECT_TRUE(onTeksti(sivu72, QStringLiteral("01012011             31122011"), 137, 42));
            // The rent of the fifth: 500 in the column ending at 118.
            EXPECT_TRUE(onTeksti(sivu72, lomakesumma(500), 118, 115, true));
        }
        // Form 72 files nothing of its own.
        EXPECT_EQ(arvot(QStringLiteral("706")).size(), t.osakkaita);
    }
}

TEST_F(Verolomake6BSivu1Testi, AShareholderRowFilesEveryFieldWithItsChecks)
{
    // The first row has no rules, so its five amounts are filed as 0. The second fills every
    // amount and fails three checks: the nine digits of the ID leave 25 modulo 31, which stands
    // for T and not A, the share has seven characters where six are allowed, and the interest is
    // negative.
    parametrit.asetaOsakasluettelo({
        {QStringLiteral("Tyhjä Oy"), QStringLiteral("0737546-2"), QStringLiteral("12,346"), {}, {}, {}, {}, {}, {}, {}},
        {QStringLiteral("Pekka"), QStringLiteral("131052-308A"), QStringLiteral("4567890"), {}, {}, QStringLiteral("S:1000"),
         QStringLiteral("S:200"), QStringLiteral("S:-30"), QStringLiteral("S:4000"), QStringLiteral("S:5,5")},
    });
    aja(Verolomake6BSivu1);
    // The shareholder part is found by its count line. The assertion matters because -1 would make
    // mid() start outside the list.
    const int alku = int(rivit.indexOf(QStringLiteral("001:2")));
    ASSERT_GE(alku, 0);
    // 19 lines: the count and two shareholders of nine lines each. The share 12,346 is rounded to
    // 12,35 in the record, and the values that failed a check are filed unchanged.
    EXPECT_EQ(rivit.mid(alku, 19),
              (QStringList{QStringLiteral("001:2"), QStringLiteral("701:Tyhjä Oy"), QStringLiteral("703:0737546-2"),
                           QStringLiteral("570:12,35"), QStringLiteral("864:0"), QStringLiteral("706:0"), QStringLiteral("708:0"),
                           QStringLiteral("707:0"), QStringLiteral("709:0"), QStringLiteral("009:1"), QStringLiteral("701:Pekka"),
                           QStringLiteral("703:131052-308A"), QStringLiteral("570:4567890"), QStringLiteral("864:1000"),
                           QStringLiteral("706:200"), QStringLiteral("708:-30"), QStringLiteral("707:4000"), QStringLiteral("709:5,5"),
                           QStringLiteral("009:2")}))
        << rivit.join(u'|').toStdString();
    const QString kohta = QStringLiteral("6B:Sivu 1, I Osakkeenomistajat sekä heille kirjatut korot, vuokrat, luovutushinnat");
    EXPECT_EQ(virheet, (QStringList{
                           kohta + QStringLiteral(":703: Osakkeenomistajan y-tunnus/sotu. Virheellinen sotu: 131052-308A"),
                           kohta + QStringLiteral(": 570: Osakkeenomistajan omistusosuus-%. Numerossa saa olla max. 6 merkkiä: 4567890"),
                           kohta + QStringLiteral(": 708: Osakkeenomistajille suoritus: korot. Virhesumma (ei saa olla negatiivinen): -30,00"),
                       }))
        << virheet.join(u'\n').toStdString();
    // Printed: the percentage as typed, ending at 82; the amounts at their columns.
    EXPECT_TRUE(onTeksti(1, QStringLiteral("12,346"), 82, 136, true));
    // The second shareholder takes two lines of the form: 706 and 707 at 142, 709 and 864 at 148.
    EXPECT_TRUE(onTeksti(1, lomakesumma(1000), 188, 148, true));
    EXPECT_TRUE(onTeksti(1, lomakesumma(200), 118, 142, true));
    EXPECT_TRUE(onTeksti(1, lomakesumma(4000), 154, 142, true));
    EXPECT_TRUE(onTeksti(1, lomakesumma(5.5), 154, 148, true));
}

TEST_F(Verolomake6BSivu1Testi, AFlatIsFiledWithItsPeriodChecked)
{
    // The first flat lacks its period, the second its name and its amount. An empty period is
    // filed as "729:" with an error, an empty name leaves 724 out, and an empty rule gives 730:0.
    parametrit.asetaHuoneistoluettelo({{QStringLiteral("131052-308T"), QStringLiteral("As Oy Koti"), QString(), QStringLiteral("S:85000")},
                                       {QStringLiteral("131052-308T"), QString(), QStringLiteral("01012011-31122011"), QString()}});
    aja(Verolomake6BSivu1);
    const int alku = int(rivit.indexOf(QStringLiteral("722:131052-308T")));
    ASSERT_GE(alku, 1);
    // Eleven lines are asked for and ten expected, so the test also requires that nothing follows
    // the last flat. The start at alku - 1 takes in the count line and is why alku must be at
    // least 1.
    EXPECT_EQ(rivit.mid(alku - 1, 11),
              (QStringList{QStringLiteral("001:2"), QStringLiteral("722:131052-308T"), QStringLiteral("724:As Oy Koti"),
                           QStringLiteral("729:"), QStringLiteral("730:85000"), QStringLiteral("009:1"),
                           QStringLiteral("722:131052-308T"), QStringLiteral("729:01012011-31122011"), QStringLiteral("730:0"),
                           QStringLiteral("009:2")}))
        << rivit.join(u'|').toStdString();
    EXPECT_EQ(virheet, QStringList{QStringLiteral("6B:Sivu 2, II Yhtiön om. huoneistot ja kiinteistöt:729: Käyttöaika. Pvm:n pitää "
                                                  "olla muodossa ppkkvvvv-ppkkvvvv: ")});
    EXPECT_TRUE(onTeksti(1, QStringLiteral("As Oy Koti"), 60, 200));
    EXPECT_TRUE(onTeksti(1, lomakesumma(85000), 188, 200, true));
    EXPECT_EQ(sivuJollaOn(QStringLiteral("01012011         31122011")), 0);  // the second flat is not printed
}

TEST_F(Verolomake6BSivu1Testi, TheDividendFieldsAreAllOrNone)
{
    // The last case, a decision date alone, also decides what the check after the loop sees.
    const struct {
        const char* osinko;
        const char* päätös;
        const char* nostettavissa;
        bool virhe;
    } tapaukset[] = {{"S:5000", "", "", true}, {"S:5000", "15032011", "31032011", false}, {"", "", "", false}, {"", "15032011", "", true}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.osinko + std::string("/") + t.päätös);
        asetaYleinen(QStringLiteral("Osingonjako_Osinko"), QString::fromUtf8(t.osinko));
        asetaYleinen(QStringLiteral("Osingonjako_PäätösTehtyPvm"), QString::fromUtf8(t.päätös));
        // The three fields are set anew in each round, so an empty text clears the value of the
        // round before.
        asetaYleinen(QStringLiteral("Osingonjako_OsinkoNostettavissaPvm"), QString::fromUtf8(t.nostettavissa));
        aja(Verolomake6BSivu1);
        EXPECT_EQ(onVirhe(QStringLiteral("6B:Sivu 1, III Jaettavaksi päätetty osinko:6B: Osinkokentät: Jos kenttä 522, 537 tai 538 "
                                         "sisältää arvon niin niissä jokaisessa täytyy olla arvo.")),
                  t.virhe);
        // A field left empty is not filed at all; it does not appear as a line without a value.
        EXPECT_EQ(arvot(QStringLiteral("522")).size(), *t.osinko ? 1 : 0);
        EXPECT_EQ(arvot(QStringLiteral("537")), *t.päätös ? QStringList{QString::fromUtf8(t.päätös)} : QStringList());
    }
    // Reads the last round's texts: the decision date is printed although the other two fields are
    // missing.
    EXPECT_TRUE(onTeksti(1, QStringLiteral("15032011"), 30, 223));
}

TEST_F(Verolomake6BSivu1Testi, ShareCapitalFieldsFollowTheirKinds)
{
    // Each setting has its own kind of value. S:2500 is a rule that gives an amount; " 1200.5 kpl"
    // is free text, from which the space and the unit are dropped and the point becomes a comma,
    // 1200,5; the 2 is filed and printed as it stands.
    asetaYleinen(QStringLiteral("OsakepääomanMuutos_Korotettiin"), QStringLiteral("S:2500"));
    asetaYleinen(QStringLiteral("OsakepääomanMuutos_OsakelkmMuutoksenJälkeen"), QStringLiteral(" 1200.5 kpl"));
    asetaYleinen(QStringLiteral("VapaanOPnRahastostaJaettavaksi"), QStringLiteral("S:-1"));
    asetaYleinen(QStringLiteral("OsakepääomanMuutos_POnKorotus"), QStringLiteral("2"));
    // Ticking this box prints an X at 84, 261 and files 585:0, a zero and not a one.
    parametrit.asetaRuutu(VerolomakkeetOsio, QStringLiteral("OsakepääomanMuutos_MerkHintaaKäytMatArvonaEI"), 1);
    aja(Verolomake6BSivu1);
    const int alku = int(rivit.indexOf(QStringLiteral("591:2500")));
    ASSERT_GE(alku, 0);
    // mid() without a length runs to the end, so these five lines must also be the last of the
    // record.
    EXPECT_EQ(rivit.mid(alku), (QStringList{QStringLiteral("591:2500"), QStringLiteral("580:1200,5"), QStringLiteral("293:-1"),
                                            QStringLiteral("585:0"), QStringLiteral("565:2")}))
        << rivit.join(u'|').toStdString();
    EXPECT_TRUE(onVirhe(QStringLiteral("6B:Sivu 1, III Jaettavaksi päätetty osinko: 293: Vapaan oman pääoman rahastosta jaettava. "
                                       "Virhesumma")));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("2"), 105, 261));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("X"), 84, 261));
    EXPECT_TRUE(onTeksti(1, lomakesumma(2500), 55, 244, true));

    asetaYleinen(QStringLiteral("OsakepääomanMuutos_POnKorotus"), QString());
    aja(Verolomake6BSivu1);
    EXPECT_TRUE(arvot(QStringLiteral("565")).isEmpty());
    // 0 means that no page has the text. It must be a whole text that is compared, since the
    // printed dates contain a 2 as well.
    EXPECT_EQ(sivuJollaOn(QStringLiteral("2")), 0);
}

TEST_F(Verolomake6BSivu1Testi, AFilingRunPrintsNothingAndFilesTheSame)
{
    osakkaat(5);
    // The last argument makes it a filing run. Five shareholders are enough to bring form 72 into
    // play, so its silence is tested as well as that of page 1.
    aja([](Verolomakeajo& ajo) {
        Verolomake6BSivu1(ajo);
        Verolomake72(ajo);
    }, true);
    EXPECT_TRUE(tekstit.isEmpty());
    EXPECT_EQ(arvot(QStringLiteral("701")).size(), 5);
    EXPECT_TRUE(virheet.isEmpty()) << virheet.join(u'\n').toStdString();
}

}  // namespace
}  // namespace zelvo::test
