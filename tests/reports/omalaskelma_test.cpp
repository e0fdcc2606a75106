// The own statement on the statement chart of the test company: definition files of the program
// folder computed only (the finished lines) and printed (the table rows), with their options,
// selection forms and failures.

#include "Tilinpaatostesti.h"

#include "core/tiedostot.h"
#include "forms/selausnappaimet_pyynto.h"
#include "reports/omalaskelma.h"

#include <QStringList>

namespace zelvo {
namespace {

using test::Tilinpaatostesti;

// Checks the statement computed from a small definition file that each test writes itself.
// määritys saves the rows under Käynnistyshakemisto, omaPyyntö builds a request that names the
// file, and OmaLaskelmaTulosta then prints (mode 0, through omaTulosta) or replaces the request
// text with the computed lines (mode 3, through laskeOma). The file must be saved before the run,
// because the request carries its name and not its rows. In the computed lines kinds 1, 2 and 3
// are headings, 11, 12 and 13 their sums, 10 the level-zero sum and T an account.
const QString Nimi = QStringLiteral("Testi.mää");

// tulostaTekstinä is given a function that takes the request alone, so the mode 0 is fixed here.
void omaTulosta(QString& pyyntö) { OmaLaskelmaTulosta(pyyntö, 0); }

class Omalaskelma : public Tilinpaatostesti {
protected:
    // The definition file, its lines joined by CR LF.
    void määritys(const QStringList& rivit, const QString& nimi = Nimi)
    {
        // A failed save ends this helper but not the test that called it, since a fatal assertion
        // returns from its own function only.
        ASSERT_EQ(FileTalletaMerkkijonoTiedostoon(rivit.join(QStringLiteral("\r\n")), Käynnistyshakemisto + u'/' + nimi), 0);
    }
    // A request of the year balance column for the definition, with the given keys of
    // Tulostusvalinta ("Nollaryhmät=1" …) and Tulostusvalinnat/SummienKääntö.
    static QString omaPyyntö(const QStringList& valinnat, const QString& kääntö = QString(), const QString& nimi = Nimi)
    {
        QString teksti = pyyntö({QStringLiteral("Vuosisaldo_euro")}, {QStringLiteral("Vuosisaldo")});
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinta"), QStringLiteral("Valintalistavalinta"), nimi);
        // Each option is split at its equals sign: "Nollaryhmät=1" sets the key Nollaryhmät to 1.
        for (const QString& valinta : valinnat)
            ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinta"), valinta.section(u'=', 0, 0), valinta.section(u'=', 1));
        // An empty kääntö leaves the key out altogether, which is a different case from sending
        // "0".
        if (!kääntö.isEmpty())
            ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("SummienKääntö"), kääntö);
        return teksti;
    }
    // Computed only: one text per line, "kind|account|caption|amounts".
    static QStringList laskeOma(QString pyyntö)
    {
        // The parameter is taken by value because the run overwrites the request with its result.
        OmaLaskelmaTulosta(pyyntö, 3);
        QStringList rivit;
        for (QString rivi : pyyntö.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            // Empty fields at the end are cut, so a heading without an amount reads "1||Tulot",
            // while empty fields in the middle stay and keep the positions: "11|||-4501.2".
            while (rivi.endsWith(u'\t'))
                rivi.chop(1);
            rivit << rivi.replace(u'\t', u'|');
        }
        return rivit;
    }
};

// The first computed line has kind -9 and carries the column caption that omaPyyntö put in the
// request.
const QString Otsikot = QStringLiteral("-9|||Vuosisaldo");

TEST_F(Omalaskelma, TheDefinitionRowsBecomeTheStatementLines)
{
    struct Tapaus {
        const char* nimi;
        QStringList määritys;
        QStringList valinnat;
        QString kääntö;
        QStringList odotetut;
    };
    // A row is level, caption and accounts, and a row of level 10 with no accounts prints the
    // level-zero sum under its caption.
    const QStringList tulotJaKulut{"1|Tulot|3000", "1|Kulut|4000..6999", "10|Tulos"};
    // Debits are plus here. The costs are 992 + 2100 + 80.65 + 19.35 = 3192, and the result is
    // -4501.2 + 3192 = -1309.2. The 11 lines have no row in the definition: each level 1 is closed
    // when the next row of level 1 or 10 arrives.
    const QStringList tulotJaKulutRivit{Otsikot,
                                        "1||Tulot",
                                        "T|3000|Myynti|-4501.2",
                                        "11|||-4501.2",
                                        "1||Kulut",
                                        "T|4000|Ostot|992",
                                        "T|5010|Palkat|2100",
                                        "T|6810|Puhelinkulut|80.65",
                                        "T|6820|ATK-kulut|19.35",
                                        "11|||3192",
                                        "10||Tulos|-1309.2"};
    // Reversing changes the sign of each amount and nothing else; the lines and their order stay
    // the same.
    const QStringList käännetyt{Otsikot,
                                "1||Tulot",
                                "T|3000|Myynti|4501.2",
                                "11|||4501.2",
                                "1||Kulut",
                                "T|4000|Ostot|-992",
                                "T|5010|Palkat|-2100",
                                "T|6810|Puhelinkulut|-80.65",
                                "T|6820|ATK-kulut|-19.35",
                                "11|||-3192",
                                "10||Tulos|1309.2"};
    // Besides its name each case gives the file, the request's options, its sign key and the lines
    // expected. Levels still open at the end of the file are closed from the inside out without
    // captions, as in the 12, 11 and 10 lines after TILIKAUDENVOITTO. With zero headings kept or
    // removed the sums are equal, -4501.2 + 2100 = -2401.2, so Nollaryhmät changes the lines shown
    // and not the figures. In the last case the three groups give 100 + 2100 - 4401.2 = -2201.2,
    // although 6810 and 6820 are in two of them and 5010 and 3000 in one.
    const Tapaus tapaukset[] = {
        {"no option line: the first line is a row", tulotJaKulut, {}, {}, tulotJaKulutRivit},
        {"comments and empty lines add no rows",
         {"{OmaLaskelma=[Summienkääntö=\"0\"]}", "' vain kommentti", "", "   ' sisennetty kommentti", "1|Tulot|3000 ' myynti",
          "1|Kulut|4000..6999", "10|Tulos"},
         {}, {}, tulotJaKulutRivit},
        {"the file's 0 wins over the request's -1",
         QStringList{"{OmaLaskelma=[Summienkääntö=\"0\"]}"} + tulotJaKulut, {}, "-1", tulotJaKulutRivit},
        {"the file's 1 reverses the signs", QStringList{"{OmaLaskelma=[summienkääntö=\"1\"]}"} + tulotJaKulut, {}, "0",
         käännetyt},
        {"a text with an empty sum is a heading; the period's result is one uncaptioned account line",
         {"{OmaLaskelma=[Summienkääntö=\"1\"]}", "1|Tulos|", "2|Tilikauden voitto|TILIKAUDENVOITTO"},
         {}, {},
         {Otsikot, "1||Tulos", "2||Tilikauden voitto", "T|||1309.2", "12|||1309.2", "11|||1309.2", "10|||1309.2"}},
        {"a level-12 sum after level-3 accounts closes level 3 and then level 2 with its caption",
         {"1|Kulut|", "2|Liiketoiminta|", "3|Palkat|5010", "12|Liiketoiminta yhteensä", "0|Kate"},
         {}, {},
         {Otsikot, "1||Kulut", "2||Liiketoiminta", "3||Palkat", "T|5010|Palkat|2100", "13|||2100",
          "12||Liiketoiminta yhteensä|2100", "10||Kate|2100"}},
        {"zero headings stay with Nollaryhmät on",
         {"1|Otsikko|", "2|Myynti|3000", "2|Tyhjä|8000..8989", "12|Tyhjä yhteensä", "2|Palkat|5010"},
         {"Nollaryhmät=1"}, {},
         {Otsikot, "1||Otsikko", "2||Myynti", "T|3000|Myynti|-4501.2", "12|||-4501.2", "2||Tyhjä",
          "12||Tyhjä yhteensä|0", "2||Palkat", "T|5010|Palkat|2100", "12|||2100", "11|||-2401.2", "10|||-2401.2"}},
        {"Nollaryhmät off removes a zero heading with its sum row",
         {"1|Otsikko|", "2|Myynti|3000", "2|Tyhjä|8000..8989", "12|Tyhjä yhteensä", "2|Palkat|5010"},
         {}, {},
         {Otsikot, "1||Otsikko", "2||Myynti", "T|3000|Myynti|-4501.2", "12|||-4501.2", "2||Palkat",
          "T|5010|Palkat|2100", "12|||2100", "11|||-2401.2", "10|||-2401.2"}},
        {"EiYksittäisiäTilejä collapses a heading onto its total",
         tulotJaKulut, {"EiYksittäisiäTilejä=1"}, {},
         {Otsikot, "1||Tulot|-4501.2", "1||Kulut|3192", "10||Tulos|-1309.2"}},
        {"tax-form codes match whole items of the code list",
         {"1|Koodit|vl:341,320", "1|Osa koodista|vl34"},
         {}, {},
         {Otsikot, "1||Koodit", "T|5010|Palkat|2100", "T|6820|ATK-kulut|19.35", "11|||2119.35", "1||Osa koodista"}},
        {"report codes of a numbered field, position lists and ranges",
         {"1|Raportti|ra1T2", "1|Kaksoispiste|RA1:T1", "1|Lista|3000, 6810-6820"},
         {}, {},
         {Otsikot, "1||Raportti", "T|6810|Puhelinkulut|80.65", "T|6820|ATK-kulut|19.35", "11|||100", "1||Kaksoispiste",
          "T|5010|Palkat|2100", "11|||2100", "1||Lista", "T|3000|Myynti|-4501.2", "T|6810|Puhelinkulut|80.65",
          "T|6820|ATK-kulut|19.35", "11|||-4401.2", "10|||-2201.2"}},
    };
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.nimi);
        // The cases share one file name, so the definition has to be saved again before each run.
        määritys(tapaus.määritys);
        EXPECT_EQ(laskeOma(omaPyyntö(tapaus.valinnat, tapaus.kääntö)), tapaus.odotetut);
        // A definition that is read without trouble shows no message.
        EXPECT_TRUE(viestit().isEmpty()) << viestit().join('\n').toStdString();
    }
}

// The period's result is every account above the end of the balance sheet. With that end at a
// five-digit position, 2999.1, the accounts payable 2871 keyed there (held as 2999.1000977) stay
// out, and the sales 3000 (as 30000 would be) are in, though not a whole account above it:
// 4 501,20 - 992,00 - 2 100,00 - 80,65 - 19,35 = 1 309,20.
TEST_F(Omalaskelma, ThePeriodsResultTakesEveryAccountAboveTheEndOfTheBalanceSheet)
{
    // The stored key is slightly larger than the 2999.1 set as the limit below, so a plain
    // comparison of the two would count account 2871 as above the balance sheet.
    lajitteluavain("2871", 2999.1);
    VoitonPaikat[2] = 2999.1;
    määritys({"{OmaLaskelma=[Summienkääntö=\"1\"]}", "1|Tilikauden voitto|TILIKAUDENVOITTO"});
    EXPECT_EQ(laskeOma(omaPyyntö({})),
              (QStringList{Otsikot, "1||Tilikauden voitto", "T|||1309.2", "11|||1309.2", "10|||1309.2"}));
}

// Positions of a five-digit chart in the definition: the sales keyed 3000.1 and the ATK costs
// keyed 6820.2, both held by single precision a little above the written position, are found by
// a listed position and by a range ending at it; the figures are the four-digit chart's.
TEST_F(Omalaskelma, FiveDigitPositionsFindTheAccountsKeyedAtThem)
{
    // Single precision holds 3000.1 as about 3000.1000977 and 6820.2 as about 6820.2001953.
    // Compared exactly, the listed position would miss the sales, and the range would end just
    // before the ATK costs and give 3172.65 instead of 3192.
    lajitteluavain("3000", 3000.1);
    lajitteluavain("6820", 6820.2);
    määritys({"1|Tulot|3000.1", "1|Kulut|4000..6820.2", "10|Tulos"});
    EXPECT_EQ(laskeOma(omaPyyntö({})),
              (QStringList{Otsikot, "1||Tulot", "T|3000|Myynti|-4501.2", "11|||-4501.2", "1||Kulut", "T|4000|Ostot|992",
                           "T|5010|Palkat|2100", "T|6810|Puhelinkulut|80.65", "T|6820|ATK-kulut|19.35", "11|||3192",
                           "10||Tulos|-1309.2"}));
}

TEST_F(Omalaskelma, AReportCodeWithoutItsDigitIsReadAsTheFirstField)
{
    // The digit after ra names one of the fields 1 to 4, and 5 is none of them. The run still goes
    // on and finds the same two accounts as ra1T2 does in the table of cases: 80.65 + 19.35 = 100.
    määritys({"1|Raportti|ra5T2"});
    EXPECT_EQ(laskeOma(omaPyyntö({})), (QStringList{Otsikot, "1||Raportti", "T|6810|Puhelinkulut|80.65",
                                                    "T|6820|ATK-kulut|19.35", "11|||100", "10|||100"}));
    // The message is a notice beside a finished statement, unlike the message of a file that is
    // not found.
    EXPECT_EQ(viestit(), QStringList{"Määrityksestä 'ra5T2' puuttuu raporttiapukoodin numero 1..4"});
}

TEST_F(Omalaskelma, AMissingOrUnsafeFileEndsTheRunWithItsMessage)
{
    for (const QString& nimi : {QStringLiteral("Puuttuu.mää"), QStringLiteral("../Testi.mää")}) {
        SCOPED_TRACE(nimi.toStdString());
        // Testi.mää exists in the start folder on both passes, so the second name fails because of
        // the path in front of it and not because nothing was saved.
        määritys({"1|Tulot|3000"});
        ui.shown.clear();
        const QString pyyntö = omaPyyntö({}, {}, nimi);
        // The run works on a copy. After a failure the copy must equal the request, so a caller
        // never takes half a result for statement lines.
        QString jäljelle = pyyntö;
        OmaLaskelmaTulosta(jäljelle, 3);
        EXPECT_EQ(jäljelle, pyyntö);
        ASSERT_EQ(viestit().size(), 1);
        EXPECT_TRUE(viestit()[0].contains(QStringLiteral("Virhe oman määrityksen tulostuksessa, määritystiedostoa '") + nimi +
                                          QStringLiteral("' ei ole")))
            << viestit()[0].toStdString();
    }
}

TEST_F(Omalaskelma, ThePrintPutsAccountsInTheInnerColumnAndSpacesOutTheLevelZeroTotals)
{
    määritys({"1|Tulot|3000", "0|Kate", "1|Kulut|5010"});
    const QStringList rivit = tulostaTekstinä(omaTulosta, omaPyyntö({}));
    // Accounts have their amount one column further in than the level sums. Kate is the running
    // level-zero sum after the first group, -4 501,20; the last row has no caption and closes the
    // open level zero with -4 501,20 + 2 100,00 = -2 401,20. The rows of a single blank stand
    // around these level-zero totals.
    const QStringList odotetut{"*|Tulot||||",
                               "|3000 Myynti|-4 501,20|||",
                               "*||||-4 501,20|",
                               "* |||",
                               "*|Kate|||-4 501,20|*",
                               "* |||",
                               "*|Kulut||||",
                               "|5010 Palkat|2 100,00|||",
                               "*||||2 100,00|",
                               "* |||",
                               "*||||-2 401,20|*"};
    EXPECT_EQ(rivit, odotetut);
}

}  // namespace
}  // namespace zelvo
