// The journal on a handful of vouchers: groups by voucher type, the entry kinds, the calculated
// accounts left out, the start from the analysis browse, and the ways a run ends early.

#include "Kirjatesti.h"

#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "database/avaus.h"
#include "reports/kirjatulosteet.h"
#include "forms/kyselyform.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"

#include <QRegularExpression>

#include <cmath>
#include "reports/raportit.h"

namespace zelvo {
namespace {

// The fixture runs the journal through the shared text output so that a test can compare whole
// rows: cells are split by "|", and a leading "*" stands on headings, voucher lines and totals but
// not on entry rows. It also clears the global print hooks that some tests set.
class Päiväkirja : public test::Kirjatesti {
protected:
    void TearDown() override
    {
        // These globals outlive a test. A cancel flag left at -1 could reach the next run, and the
        // finish hook of the browse test holds a reference to a local counter that is gone once
        // that test returns.
        OdotusKeskeytetty = 0;
        TulostusEsikatseluValmis = nullptr;
        TulostusEsikatseluAvaa = nullptr;
        Kirjatesti::TearDown();
    }
    // Each pair is a request key and its value, put into the request by kirjapyyntö before the
    // run. Without pairs the journal runs on the default request.
    QStringList päiväkirja(const QList<std::pair<QString, QString>>& avaimet = {})
    {
        return tulostaTekstinä(PäiväkirjaTulosta, kirjapyyntö(avaimet));
    }
    // The title is not among the rows that päiväkirja returns, so tests look for it in the text of
    // the first page.
    static QString sivu1() { return TulostusPinta().document()->pageTexts(1).join('\n'); }
};

TEST_F(Päiväkirja, TheDefaultsGroupByVoucherTypeWithSubtotalsAndTotals)
{
    // With this setting voucher number 12.5 is written "12,50" below, while whole numbers such as
    // 4 stay without decimals. The table is changed directly, so parametritLue has to read it
    // again before the run.
    sql("update Parametrit set Tositenron_max_des_arvo=99");
    parametritLue();
    const QStringList rivit = päiväkirja();
    const QString otsikko = "Tili|TOS.NRO|PVM|SELITYS|Alv%|Debet|Kredit|Vientiselitys";
    const QString viivat = "*|---------------|---------------";
    // The group without a type comes first although its voucher is from March, because the type
    // orders before the date. Type M sums 124,00 + 124,00 + 5,50 = 253,50 in debit; with 62,00 and
    // 10,00 the total is 325,50. A zero amount stands in the debit column as 0,00. The blank row
    // before a group's first voucher carries "*", those before later vouchers do not, and type X,
    // which has no name, is headed by its code alone.
    EXPECT_EQ(rivit, (QStringList{"*" + otsikko,
                                  "*Tositteet ilman tositelajia", "* ", "*4|15.03.2011|Nollatosite",
                                  "6800 Toimistokulut||0,00||Nollavienti",
                                  viivat, "*Tositteet ilman tositelajia yhteensä|0,00|0,00", "* ||",
                                  "*Tositelaji M Muistiotositteet",
                                  "* ", "*1|10.01.2011|Myynti tammikuu",
                                  "1700 Myyntisaamiset||124,00||Lasku 1",
                                  "3000 Myynti|24||-100,00|Myynti",
                                  "2939 Alv-velka|||-24,00|",
                                  " ", "*2|20.01.2011|Maksu",
                                  "1910 Pankkitili||124,00||Maksu",
                                  "1700 Myyntisaamiset|||-124,00|Maksu asiakkaalta",
                                  " ", "*12,50|31.03.2011|Puolikas",
                                  "6800 Toimistokulut||5,50||Puolikas",
                                  "1910 Pankkitili|||-5,50|",
                                  viivat, "*Tositelaji M Muistiotositteet yhteensä|253,50|-253,50", "* ||",
                                  "*Tositelaji O Ostotositteet",
                                  "* ", "*1|05.02.2011|Ostolasku",
                                  "4000 Ostot|24|50,00||Toimistotarvikkeet",
                                  "2939 Alv-velka||12,00||",
                                  "2870 Ostovelat|||-62,00|Ostolasku 1",
                                  viivat, "*Tositelaji O Ostotositteet yhteensä|62,00|-62,00", "* ||",
                                  "*Tositelaji X",
                                  "* ", "*3|01.03.2011|Tuntematon laji",
                                  "6800 Toimistokulut||10,00||Postimerkit",
                                  "1910 Pankkitili|||-10,00|",
                                  viivat, "*Tositelaji X yhteensä|10,00|-10,00",
                                  viivat, "*Yhteensä  6 tositetta, 13 vientiä|325,50|-325,50"}))
        << rivit.join('\n').toStdString();
    EXPECT_TRUE(toistuvaOtsikko.endsWith("|" + otsikko + ";")) << toistuvaOtsikko.toStdString();
    EXPECT_TRUE(sivu1().contains("Päiväkirja"));
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);
}

TEST_F(Päiväkirja, AnOrderNotByTypeGivesNoGroupsAndTypedNumbers)
{
    // Ordering by date mixes the types, so there are no groups to name them; the type goes before
    // the number instead, as in M-1.
    const QStringList rivit = päiväkirja({{"Toiminto/TulJärjestys", "Pvm,Tositenumero"}});
    // The keys of the voucher and the entry close the chosen order. Two vouchers with the same
    // date and number would otherwise have their rows mixed.
    EXPECT_TRUE(ViimeisinSqlKysely.endsWith(" order by Vienti.Pvm,Vienti.Tositenumero,vienti.tositteen_yksilöinti,vienti.yksilöinti"))
        << ViimeisinSqlKysely.toStdString();
    // Keeps the voucher lines only: starred rows whose second cell is a date in 2011.
    const QStringList tositteet = rivit.filter(QRegularExpression("^\\*[^|]*\\|\\d\\d\\.\\d\\d\\.2011\\|"));
    // Voucher 4 has no type, so its dash stands with nothing before it. Number 12.5 reads "12,5"
    // here because the decimals setting of the first test is not made.
    EXPECT_EQ(tositteet, (QStringList{"*M-1|10.01.2011|Myynti tammikuu", "*M-2|20.01.2011|Maksu", "*O-1|05.02.2011|Ostolasku",
                                      "*X-3|01.03.2011|Tuntematon laji", "*-4|15.03.2011|Nollatosite",
                                      "*M-12,5|31.03.2011|Puolikas"}));
    // The filter is case sensitive, so it catches subtotals but not the grand total, which begins
    // with a capital "Yhteensä" and is expected below.
    EXPECT_TRUE(rivit.filter("yhteensä").isEmpty());
    EXPECT_TRUE(rivit.filter("Tositelaji").isEmpty());
    EXPECT_EQ(rivit.last(), "*Yhteensä  6 tositetta, 13 vientiä|325,50|-325,50");
}

TEST_F(Päiväkirja, TheEntryKindsChooseTheTitleAndTheNextYearColumn)
{
    // Two keys work together here: MitkäViennit chooses the title and the columns, VienninTyypit
    // is the condition that chooses the rows. They have to agree, or the title would tell of other
    // entries than the ones printed.
    const QStringList seuraava = päiväkirja({{"Tulostus/MitkäViennit", " 2"}, {"Tulostus/VienninTyypit", " Viennin_tyyppi = 1 "}});
    EXPECT_TRUE(sivu1().contains("Päiväkirja (Seuraavan tilikauden viennit)"));
    EXPECT_EQ(seuraava.first(), "*Tili|TOS.NRO|PVM|SELITYS|Alv%|Debet|Kredit|Vientiselitys");
    EXPECT_TRUE(seuraava.contains("6800 Toimistokulut||1,00||Ensi vuonna"));
    EXPECT_EQ(seuraava.last(), "*Yhteensä  1 tositetta, 2 vientiä|1,00|-1,00");

    const QStringList molemmat =
        päiväkirja({{"Tulostus/MitkäViennit", " 3"}, {"Tulostus/VienninTyypit", " ( Viennin_tyyppi = 0  or  Viennin_tyyppi = 1) "}});
    // The column Seur is there only when both kinds of entry can stand side by side. Next-year
    // entries get "S" in it and the others an empty cell.
    EXPECT_EQ(molemmat.first(), "*Tili|TOS.NRO|PVM|SELITYS|Alv%|Debet|Kredit|Seur|Vientiselitys");
    EXPECT_TRUE(molemmat.contains("6800 Toimistokulut||1,00||S|Ensi vuonna"));
    EXPECT_TRUE(molemmat.contains("6800 Toimistokulut||10,00|||Postimerkit"));
    // The default run's 6 vouchers, 13 entries and 325,50 plus the next year's 1 voucher, 2
    // entries and 1,00.
    EXPECT_EQ(molemmat.last(), "*Yhteensä  7 tositetta, 15 vientiä|326,50|-326,50");
}

// The journal's own query brings every entry's and voucher's fields with its rows; the same rows
// given as a query come with their keys only and are read from the records the keys find.
TEST_F(Päiväkirja, ItsOwnRowsPrintWhatTheRecordsOfTheirKeysHold)
{
    // Turns on three optional columns, so that the comparison covers their fields as well as the
    // basic ones.
    sql("update Parametrit set Tositenron_max_des_arvo=99, Kustannuspaikat_käytössä=-1, Laskentakohteet_käytössä=-1, "
        "Määräkäsittely_käytössä=-1");
    sql("update Vienti set Kustannuspaikka='KP1', Laskentakohde='Lk2', Määrä=2.5 where Tilinro='6800'");
    sql("update Vienti set Määrä=3 where Tilinro='1910'");
    parametritLue();
    for (const int16_t muotoilut : {int16_t(0), int16_t(-1)}) {
        TekstimuotoilutKäytössä = muotoilut;
        // The next-year column stands in both: the given query has no entry kinds of its own.
        const QStringList omat = päiväkirja({{"Tulostus/MitkäViennit", " 3"}});
        // Only voucher 3 has 10,00 on account 6800, so this row must be found exactly once, with
        // the three optional cells filled from the entry.
        EXPECT_EQ(omat.filter("6800 Toimistokulut||KP1|Lk2| 2.5|10,00|||").size(), 1) << omat.join('\n').toStdString();
        EXPECT_EQ(omat.filter("*12,50|31.03.2011|").size(), 1);
        // The request must take ViimeisinSqlKysely before the second run, while it still holds the
        // query that the journal built for the first.
        QString annettu = kirjapyyntö();
        ToimintopyyntöAseta(annettu, "Sqlkysely", "Kokonaan", ViimeisinSqlKysely);
        EXPECT_EQ(tulostaTekstinä(PäiväkirjaTulosta, annettu), omat);
    }
    // TearDown does not reset this global, so the test does it itself.
    TekstimuotoilutKäytössä = 0;
}

// A field that the chosen fields hold alone is read from their column, any other is selected
// again: the lines are the same however the fields are named.
TEST_F(Päiväkirja, TheChosenFieldsGiveTheSameLinesHoweverTheyNameTheEntrysFields)
{
    const QStringList oletus = päiväkirja();
    // The flag tells whether the list holds the amount and the explanation each alone in a column,
    // in whatever letter case. Vienti.* brings them among other fields, and the last list
    // misleads: it calls the voucher's date Vientiselitys, so a lookup by name would print a date
    // as the explanation.
    const std::pair<const char*, bool> listat[] = {
        {"Vienti.Tositelaji,Vienti.Tositenumero,Vienti.Pvm,Tilinro,Vienti.Vienti_euro,Vienti.Vientiselitys", true},
        {"Vienti.Tositelaji,Tilinro,Tosite.Tositeselitys,Vientiselitys,VIENTI_EURO", true},
        {"Vienti.Tositelaji,Tilinro,Vienti.*", false},
        {"Vienti.Tositelaji,Tilinro,Vientiselitys as Tositeselitys,Vienti_euro+0 as Summa,Tosite.Pvm as Vientiselitys", false},
    };
    for (const auto& [lista, yhdesti] : listat) {
        EXPECT_EQ(päiväkirja({{"Toiminto/TulKentät", QString::fromUtf8(lista)}}), oletus) << lista << viestit().join('\n').toStdString();
        // A field selected again gets a name that begins with Kirjasarake. The printed lines are
        // the same either way, so only the query shows whether the chosen column was used.
        EXPECT_EQ(!ViimeisinSqlKysely.contains("vienti.Vienti_euro as Kirjasarake"), yhdesti) << ViimeisinSqlKysely.toStdString();
        EXPECT_EQ(!ViimeisinSqlKysely.contains("vienti.Vientiselitys as Kirjasarake"), yhdesti) << lista;
    }
}

// Whole voucher numbers are written digit for digit: exactly what the full conversion writes.
TEST_F(Päiväkirja, WholeVoucherNumbersAndRatesReadAsTheFullConversionWritesThem)
{
    // The values run from one digit to eight and include negative numbers, fractions and zero.
    for (const double luku : {1.0, 7.0, 12.0, -3.0, 1000.0, 123456.0, 9999999.0, 10000000.0, 12.5, -0.25, 0.0}) {
        EXPECT_EQ(TositenumeroTekstinä(luku, 0), SummaTekstiPerusmuotoon(LukuTekstiksiPilkulla(luku))) << luku;
    }
    // The decimals are filled up only when there is a fraction: 12.5 becomes "12,50" but 12 stays
    // "12".
    EXPECT_EQ(TositenumeroTekstinä(12.5, 2), "12,50");
    EXPECT_EQ(TositenumeroTekstinä(12, 2), "12");
    // A VAT rate keeps its decimals: 25,5 % is not 26 %.
    const std::pair<double, const char*> alvit[] = {{0, ""}, {24, "24"}, {25.5, "25,5"}, {13.5, "13,5"}, {float(12.3), "12,3"}, {-24, "-24"}};
    // A rate of 0 gives an empty cell, as on most entry rows of the journal. float(12.3) widens to
    // about 12.3000002 and must still read "12,3".
    for (const auto& [prosentti, teksti] : alvit)
        EXPECT_EQ(AlvSolu(prosentti), QString::fromUtf8(teksti)) << prosentti;
}

// Amounts in whole cents are written from their digits: what RahaTekstiksi writes, also on a job
// that writes money plainly.
TEST_F(Päiväkirja, AmountCellsAreWhatTheMoneyFormatWrites)
{
    // All but the last two are multiples of 100 units; those two, 1 and 123456, test amounts that
    // do not fit that step.
    const QList<qint64> yksiköt{0, 100, -100, 55000, -8988900, 10000000, 241271300, -12345678900, 1234567890123400, 1, 123456};
    for (const int16_t auki : {int16_t(0), int16_t(1)}) {
        TulostusAuki[0] = auki;
        for (const qint64 arvo : yksiköt) {
            const Currency summa = Currency::fromUnits(arvo);
            QStringList solut;
            Currency debet, kredit;
            // SummaSoluihin appends two cells, debit and credit, and adds the amount to one of the
            // two sums. Zero counts as debit, so a negative amount is the only one with an empty
            // first cell. Both sums start from zero on each round, so together they must equal the
            // amount.
            SummaSoluihin(solut, summa, debet, kredit);
            EXPECT_EQ(solut.join(u'|'), summa >= Currency() ? RahaTekstiksi(summa.toDouble()) + u'|' : u'|' + RahaTekstiksi(summa.toDouble()))
                << arvo << " " << auki;
            EXPECT_EQ(debet + kredit, summa);
        }
    }
    // The flag is global and would otherwise stay at 1 for the tests that follow.
    TulostusAuki[0] = 0;
}

TEST_F(Päiväkirja, CalculatedAccountsAreLeftOutButCounted)
{
    sql("update Parametrit set Laskennalliset_tilit_käytössä=-1");
    sql("update Tilit set Laskennallinen_tili=-1 where Tilinro='6800'");
    parametritLue();
    const QStringList rivit = päiväkirja({{"Tulostusvalinta/EiLaskennallisetTilit", "1"}});
    EXPECT_TRUE(rivit.filter("6800").isEmpty());
    // The voucher without a type has only the left-out entry: no group, no voucher line.
    EXPECT_TRUE(rivit.filter("ilman tositelajia").isEmpty());
    EXPECT_TRUE(rivit.filter("Nollatosite").isEmpty());
    // Voucher 3 keeps its line through its entry on account 1910, although its entry on 6800 is
    // left out.
    EXPECT_TRUE(rivit.contains("*3|01.03.2011|Tuntematon laji"));
    // The entries left out are still in the count of 13 but not in the sums: 325,50 less 5,50 and
    // 10,00 gives 310,00 in debit, while credit is unchanged. Voucher 4 never got a line and is
    // not counted, which leaves 5.
    EXPECT_EQ(rivit.last(), "*Yhteensä  5 tositetta, 13 vientiä|310,00|-325,50");
}

TEST_F(Päiväkirja, TheBrowsePopupPrintsItsOwnQueryWithoutHeadingAndEndsTheJob)
{
    int valmiit = 0;
    TulostusEsikatseluValmis = [&valmiit](std::shared_ptr<const print::PrintDocument>) { ++valmiit; };
    QString pyyntö;
    // The rows are ordered by the entry's key and not by type, and voucher 4 is left out. The
    // columns TositeYksilöinti and VientiYksilöinti give the keys by which the records are found.
    ToimintopyyntöAseta(pyyntö, "Sqlkysely", "Kokonaan",
                        "select Vienti.Tositelaji,Tilinro,tosite.yksilöinti as TositeYksilöinti,vienti.yksilöinti as "
                        "VientiYksilöinti from Tosite,Vienti where tosite.yksilöinti=vienti.Tositteen_yksilöinti and "
                        "viennin_tyyppi=0 and Vienti.Tositenumero<>4 order by vienti.yksilöinti");
    PäiväkirjaTulosta(pyyntö);
    EXPECT_EQ(valmiit, 1);
    EXPECT_TRUE(sivu1().contains("Päiväkirja"));
    // This run does not go through tulostaTekstinä, so the rows are gathered from the finished
    // document. The text is in the second cell; rows with a single cell are passed over.
    QStringList rivit;
    for (const print::FlowBlock& lohko : TulostusPinta().document()->flow())
        if (const auto* taulukko = std::get_if<print::FlowTable>(&lohko))
            for (const print::FlowRow& rivi : taulukko->rows)
                if (rivi.cells.size() > 1)
                    rivit << rivi.cells[1].text;
    // A type that comes back after another starts a group of its own; the column heading is not
    // printed, the next-year column stays empty.
    EXPECT_EQ(rivit.filter("Tositelaji").filter("yhteensä", Qt::CaseSensitive).size(), 4) << rivit.join('\n').toStdString();
    // The pattern ends after the type's name, so subtotal rows do not match. Three types give four
    // headings, one for each of the four subtotals.
    EXPECT_EQ(rivit.filter(QRegularExpression("^Tositelaji [MOX]( [A-Z][a-z]+)?$")).size(), 4);
    EXPECT_FALSE(rivit.contains("Tili"));
    // The 6 vouchers and 13 entries of the default run less voucher 4 and its one entry.
    EXPECT_EQ(rivit.last(), "Yhteensä  5 tositetta, 12 vientiä");
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);
}

TEST_F(Päiväkirja, ACancelStillPrintsTheTotalsOfTheRowsHandled)
{
    // The user cancels as soon as the job has started.
    TulostusEsikatseluAvaa = [] { OdotusKeskeytetty = -1; };
    // One entry is still handled, that of voucher 4, whose group comes first. The total then names
    // 1 voucher but 13 entries: vouchers are counted as they are printed, entries over the whole
    // query.
    const QStringList rivit = päiväkirja();
    // The last subtotal has no blank row after it.
    EXPECT_EQ(rivit.mid(rivit.size() - 5),
              (QStringList{"6800 Toimistokulut||0,00||Nollavienti", "*|---------------|---------------",
                           "*Tositteet ilman tositelajia yhteensä|0,00|0,00", "*|---------------|---------------",
                           "*Yhteensä  1 tositetta, 13 vientiä|0,00|0,00"}))
        << rivit.join('\n').toStdString();
}

TEST_F(Päiväkirja, EmptyMissingAndRefusedEndTheRunWithTheirMessages)
{
    // No entry is on account 9, so the run ends with a message before it prints a row.
    EXPECT_TRUE(päiväkirja({{"Toiminto/TulEhto0", " and Vienti.Tilinro='9'"}}).isEmpty());
    EXPECT_EQ(viestit().last(), "Ei tulostettavia päiväkirjatietoja");

    QString puuttuva;
    ToimintopyyntöAseta(puuttuva, "Sqlkysely", "Kokonaan",
                        "select Vienti.Tositelaji,Tilinro,999999 as TositeYksilöinti,vienti.yksilöinti as VientiYksilöinti "
                        "from Vienti order by vienti.yksilöinti");
    // The heading comes from the row's own type, before the voucher is looked up. Key 999999 finds
    // no record, and the run stops there without subtotal or total.
    EXPECT_EQ(tulostaTekstinä(PäiväkirjaTulosta, puuttuva), (QStringList{"*Tositelaji M Muistiotositteet"}));
    EXPECT_EQ(viestit().last(), "Tositetta ei löydy päiväkirjan tulostuksessa");

    QString pyyntö;
    // The query lacks the key columns. The error must end as a message, with no total printed and
    // the wait closed.
    ToimintopyyntöAseta(pyyntö, "Sqlkysely", "Kokonaan", "select Tilinro from Vienti");
    const QStringList ilmanAvaimia = tulostaTekstinä(PäiväkirjaTulosta, pyyntö);
    EXPECT_TRUE(ilmanAvaimia.filter("Yhteensä").isEmpty());
    EXPECT_TRUE(viestit().last().contains("Virhe päiväkirjan tulostuksessa")) << viestit().join(" / ").toStdString();
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);
}

}  // namespace
}  // namespace zelvo
