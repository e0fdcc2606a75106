// The general ledger on a handful of vouchers: a single date range with the accounts that have a
// balance but no entries, the running-balance layout, a period list, the calculated accounts left
// out, a cancel, the order, and the columns the company switches add; then the closing balances
// of a whole year against the accounts' year balances.

#include "Kirjatesti.h"

#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "database/taulut.h"
#include "database/tietojensiirto.h"
#include "forms/kyselyform.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"
#include "reports/raportit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace zelvo {
namespace {

// Prints the general ledger into text rows and compares them with figures that can be followed by
// hand. The fixture Pääkirja sends a request for February and March, to which a test adds keys of
// its own; tulostaTekstinä runs PääkirjaTulosta and returns the rows, while toistuvaOtsikko and
// ViimeisinSqlKysely show the repeated heading and the query of that run. The other two fixtures
// use the same path for a whole year and for a ledger of three pages. Settings changed in
// Parametrit have to be read again with parametritLue before the ledger is printed.
const QString Helmimaaliskuu = " and Vienti.Pvm>=DateValue('01/02/2011') and Vienti.Pvm<=DateValue('31/03/2011')";
const QString Viivat = "||---------------|---------------";

class Pääkirja : public test::Kirjatesti {
protected:
    void TearDown() override
    {
        // Both are global and the cancel test sets them. A cancel left on would cut short the
        // ledger of the next test.
        OdotusKeskeytetty = 0;
        TulostusEsikatseluAvaa = nullptr;
        Kirjatesti::TearDown();
    }
    // The ledger of February and March as one date range, with the entries before it.
    QStringList pääkirja(const QList<std::pair<QString, QString>>& avaimet = {}, const QString& lisäehto = QString())
    {
        // The default keys come first and the test's keys after them, so a key given again, such
        // as TulEhto0 or YksiAikavalintakausi, replaces the default. lisäehto is different: it
        // narrows the default date condition.
        QList<std::pair<QString, QString>> kaikki{{"Toiminto/TulTaulu", "Vienti"},
                                                   {"Toiminto/TulEhto0", Helmimaaliskuu + lisäehto},
                                                   {"Tulostusvalinnat/YksiAikavalintakausi", "-1"},
                                                   {"Tulostusvalinnat/AikavalintaaPienemmät0", " and Vienti.Pvm<DateValue('01/02/2011')"}};
        return tulostaTekstinä(PääkirjaTulosta, kirjapyyntö(kaikki + avaimet));
    }
};

TEST_F(Pääkirja, ASingleRangeShowsOpeningBalancesClosingBlocksAndTheAccountsWithoutEntries)
{
    // The grand totals follow from the rows. Opening debits are 124,00 + 60,00 + 624,00 = 808,00,
    // where 1700 counts on both sides although it nets to 0. Entries on the debit side are 12,00 +
    // 50,00 + 5,50 + 10,00 = 77,50. Closing debits are 60,00 + 608,50 + 50,00 + 15,50 = 734,00,
    // and here 1700 adds nothing. The 5 accounts counted are those with entries; the four listed
    // with a balance alone are not among them.
    const QStringList rivit = pääkirja({{"Tulostusvalinta/MyösSaldollisetTilit", "1"}});
    const QString otsikko = "Laji|Tosnro|Pvm|Selitys|Debet euro|Kredit euro|Alv%|";
    EXPECT_EQ(rivit, (QStringList{
                         // Before the first account with entries; its entries before the period net to 0.
                         "*1700 Myyntisaamiset", "|Saldo (ei vientejä) 0,00|124,00|-124,00",
                         "*1763 Alv-saamiset", "|Saldo (ei vientejä) 60,00|60,00|",
                         "*1910 Pankkitili", otsikko,
                         "M|12,5|31.03.2011|Puolikas||-5,50||", "X|3|01.03.2011|Tuntematon laji||-10,00||",
                         "*" + Viivat, "*|Viennit 2 kpl, yhteensä -15,50|0,00|-15,50", "|Alkusaldo 624,00|624,00|",
                         "|Loppusaldo|608,50|", " |||",
                         "*2870 Ostovelat", otsikko, "O|1|05.02.2011|Ostolasku 1||-62,00||",
                         "*" + Viivat, "*|Viennit 1 kpl, yhteensä -62,00|0,00|-62,00", "|Alkusaldo -260,00||-260,00",
                         "|Loppusaldo||-322,00", " |||",
                         // An opening credit: the debit pair cell stays empty.
                         "*2939 Alv-velka", otsikko, "O|1|05.02.2011|Ostolasku|12,00|||",
                         "*" + Viivat, "*|Viennit 1 kpl, yhteensä 12,00|12,00|0,00", "|Alkusaldo -24,00||-24,00",
                         "|Loppusaldo||-12,00", " |||",
                         "*3000 Myynti", "|Saldo (ei vientejä) -100,00||-100,00",
                         // An opening balance of 0 stands in the debit pair cell.
                         "*4000 Ostot", otsikko, "O|1|05.02.2011|Ostolasku, Toimistotarvikkeet|50,00||24|",
                         "*" + Viivat, "*|Viennit 1 kpl, yhteensä 50,00|50,00|0,00", "|Alkusaldo 0,00|0,00|",
                         "|Loppusaldo|50,00|", " |||",
                         // A zero amount is a debit.
                         "*6800 Toimistokulut", otsikko, "|4|15.03.2011|Nollatosite, Nollavienti|0,00|||",
                         "M|12,5|31.03.2011|Puolikas|5,50|||", "X|3|01.03.2011|Tuntematon laji, Postimerkit|10,00|||",
                         "*" + Viivat, "*|Viennit 3 kpl, yhteensä 15,50|15,50|0,00", "|Alkusaldo 0,00|0,00|",
                         "|Loppusaldo|15,50|", " |||",
                         // After the last account with entries, also a number that sorts after "9999".
                         "*99990 Pitkä tilinumero", "|Saldo (ei vientejä) -300,00||-300,00",
                         " ", "*|---------------|---------------|", "*Yhteensä  5 tiliä, 8 vientiä|||",
                         "*Alkusaldot|808,00|-808,00|0,00", "*Viennit|77,50|-77,50|0,00", "*Loppusaldot|734,00|-734,00|0,00"}))
        << rivit.join('\n').toStdString();
    // The heading repeated on later pages ends with the column names, without the last empty
    // column and with a closing semicolon.
    EXPECT_TRUE(toistuvaOtsikko.endsWith("|" + otsikko.chopped(1) + ";")) << toistuvaOtsikko.toStdString();
    EXPECT_TRUE(ViimeisinSqlKysely.startsWith("Select Vienti.Tositelaji,vienti.tositenumero")) << ViimeisinSqlKysely.toStdString();
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);
}

// After the year-end the year's entries are only in its copies: a selection that names them prints
// the same ledger from them, the accounts' opening balances from that year's Tilit.
TEST_F(Pääkirja, AClosedYearsLedgerIsReadFromItsCopies)
{
    // The copies as the year-end makes them, with the indexes of their tables.
    for (const char* taulu : {"Vienti", "Tosite", "Tilit"}) {
        sql(QStringLiteral("Select * into %1_20101231 from %1").arg(QLatin1String(taulu)));
        ASSERT_TRUE(IndeksitKopioi(QLatin1String(taulu), QLatin1String(taulu) + QStringLiteral("_20101231")));
    }
    // The current tables are emptied after the copies are made, so the expected entries and
    // opening balances can come from the copies alone.
    sql("delete * from Vienti");
    sql("update Tilit set Alkusaldo_euro=0");
    // The registry is set again once the copies exist, and the tables are opened after it, before
    // the ledger asks for the copies by name.
    TaulurekisteriAseta();
    ASSERT_TRUE(TaulutAvaa());
    // One key gives the copied entries as a query, the other the ending that the copied tables
    // share.
    const QStringList rivit = pääkirja({{"Tulostusmääritys/SqlSaldovalinnatAikaisemmanVuodenViennit0", "Select * from [Vienti_20101231]"},
                                        {"Tulostusmääritys/EdVuosienTaulunLoppuosa0", "_20101231"}});
    for (const QString& rivi : {QStringLiteral("*1910 Pankkitili"), QStringLiteral("M|12,5|31.03.2011|Puolikas||-5,50||"),
                                QStringLiteral("|Alkusaldo 624,00|624,00|"), QStringLiteral("|Loppusaldo|608,50|"),
                                QStringLiteral("*2870 Ostovelat"), QStringLiteral("|Alkusaldo -260,00||-260,00"),
                                QStringLiteral("*Yhteensä  5 tiliä, 8 vientiä|||"),
                                QStringLiteral("*Viennit|77,50|-77,50|0,00")})
        EXPECT_TRUE(rivit.contains(rivi)) << rivi.toStdString() << "\n" << rivit.join('\n').toStdString() << "\n"
                                          << ui.lastText().toStdString();
}

TEST_F(Pääkirja, TheRunningBalanceLayoutOpensEachAccountWithItsBalance)
{
    // The balance column carries on from the opening row: 624,00 - 5,50 = 618,50, then 618,50 -
    // 10,00 = 608,50. The account has no closing block of its own here, as the last entry already
    // shows the balance. Type M stands before X although its date is later, since the default
    // order goes by voucher type.
    const QStringList rivit = pääkirja({{"Tulostusvalinta/TulostaKumuloituSaldo", "1"}}, " and Vienti.Tilinro='1910'");
    EXPECT_EQ(rivit, (QStringList{"*1910 Pankkitili", "Laji|Tosnro|Pvm|Selitys|Debet euro|Kredit euro|Saldo|Alv%",
                                  "M||20.01.2011|Alkusaldo:|||624,00|", "M|12,5|31.03.2011|Puolikas||-5,50|618,50|",
                                  "X|3|01.03.2011|Tuntematon laji||-10,00|608,50|", "*" + Viivat,
                                  "*|Viennit 2 kpl, yhteensä -15,50|0,00|-15,50", "* |||", "* ",
                                  "*|---------------|---------------|---------------", "*Yhteensä  1 tiliä, 2 vientiä|||",
                                  "*Alkusaldot|624,00|0,00|624,00", "*Viennit|0,00|-15,50|-15,50",
                                  "*Loppusaldot|608,50|0,00|608,50"}))
        << rivit.join('\n').toStdString();
}

TEST_F(Pääkirja, APeriodListHasNoOpeningOrClosingRowsAndListsNoAccountsWithoutEntries)
{
    const QStringList rivit = pääkirja({{"Tulostusvalinnat/YksiAikavalintakausi", "0"}, {"Tulostusvalinta/MyösSaldollisetTilit", "1"}},
                                       " and Vienti.Tilinro='1910'");
    // The first four rows are skipped: the account, the column heading and the two entries. The
    // closing total is 124,00 lower than the 608,50 of a single range with the same two entries,
    // and no opening row is printed that could explain it. The switch for accounts without entries
    // is on but has no effect in a period list.
    EXPECT_EQ(rivit.mid(4), (QStringList{"*" + Viivat, "*|Viennit 2 kpl, yhteensä -15,50|0,00|-15,50", "* |||", "* ",
                                          "*|---------------|---------------|", "*Yhteensä  1 tiliä, 2 vientiä|||",
                                          "*Viennit|0,00|-15,50|", "*Loppusaldot|484,50|0,00|"}))
        << rivit.join('\n').toStdString();
    EXPECT_EQ(rivit.first(), "*1910 Pankkitili");
}

TEST_F(Pääkirja, ALeftOutAccountPrintsNothingButItsRowsCountAndItsNeighboursAreListedOnce)
{
    // The company switch, the mark on the account and the key in the request are all set here
    // before the account is expected to disappear.
    sql("update Parametrit set Laskennalliset_tilit_käytössä=-1");
    sql("update Tilit set Laskennallinen_tili=-1 where Tilinro='2939'");
    parametritLue();
    const QStringList rivit =
        pääkirja({{"Tulostusvalinta/MyösSaldollisetTilit", "1"}, {"Tulostusvalinta/EiLaskennallisetTilit", "1"}});
    EXPECT_TRUE(rivit.filter("2939").isEmpty());
    // 1763 and 3000 have no entries and are listed in the gaps between other accounts. Skipping
    // 2939 must not make the gap on either side of it be listed a second time.
    EXPECT_EQ(rivit.filter("*3000 Myynti").size(), 1);
    EXPECT_EQ(rivit.filter("*1763 Alv-saamiset").size(), 1);
    // One account fewer than in the full ledger but still 8 entries, because the entry count is
    // that of the whole selection.
    EXPECT_TRUE(rivit.contains("*Yhteensä  4 tiliä, 8 vientiä|||"));
    // The left-out account's opening credit and entry are in no sum: its closing -12,00 is missing
    // from the credit side of the closing balances.
    EXPECT_EQ(rivit.last(), "*Loppusaldot|734,00|-722,00|12,00");
}

TEST_F(Pääkirja, ACancelStillClosesTheAccountAndPrintsTheGrandTotals)
{
    // The user cancels as soon as the job has started.
    TulostusEsikatseluAvaa = [] { OdotusKeskeytetty = -1; };
    const QStringList rivit = pääkirja({{"Tulostusvalinta/MyösSaldollisetTilit", "1"}});
    // The account is looked up by its title, because accounts without entries may stand before it.
    const qsizetype tili = rivit.indexOf("*1910 Pankkitili");
    ASSERT_GE(tili, 0) << rivit.join('\n').toStdString();
    // The entry in progress is finished and the account is closed with what was printed: 624,00 -
    // 5,50 = 618,50. The two rows skipped are the title and the column heading.
    EXPECT_EQ(rivit.mid(tili + 2, 6), (QStringList{"M|12,5|31.03.2011|Puolikas||-5,50||", "*" + Viivat,
                                                    "*|Viennit 1 kpl, yhteensä -5,50|0,00|-5,50", "|Alkusaldo 624,00|624,00|",
                                                    "|Loppusaldo|618,50|", " |||"}));
    // The accounts counted are those reached before the cancel, while the 8 entries are the whole
    // selection.
    EXPECT_TRUE(rivit.contains("*Yhteensä  1 tiliä, 8 vientiä|||"));
    EXPECT_TRUE(rivit.last().startsWith("*Loppusaldot|"));
}

TEST_F(Pääkirja, TheOrderFollowsTheAccountAndFieldsWithoutADotGetTheirTable)
{
    // The account leads the order in any case, since the ledger is built account by account. The
    // given fields follow it, and Vienti.yksilöinti comes last so that equal rows have a fixed
    // order. Number 3 now precedes 12,5.
    const QStringList rivit = pääkirja({{"Toiminto/TulJärjestys", "Tositenumero,pvm"}}, " and Vienti.Tilinro='1910'");
    EXPECT_TRUE(ViimeisinSqlKysely.endsWith(" order by Vienti.Tilinro,Vienti.Tositenumero,Vienti.pvm,Vienti.yksilöinti"))
        << ViimeisinSqlKysely.toStdString();
    EXPECT_EQ(rivit.mid(2, 2), (QStringList{"X|3|01.03.2011|Tuntematon laji||-10,00||", "M|12,5|31.03.2011|Puolikas||-5,50||"}));

    // A field that already names its table is left as it is, and its desc is kept.
    const QStringList laskevasti = pääkirja({{"Toiminto/TulJärjestys", "Vienti.Pvm desc"}}, " and Vienti.Tilinro='1910'");
    EXPECT_TRUE(ViimeisinSqlKysely.endsWith(" order by Vienti.Tilinro,Vienti.Pvm desc,Vienti.yksilöinti"));
    EXPECT_EQ(laskevasti.mid(2, 2), (QStringList{"M|12,5|31.03.2011|Puolikas||-5,50||", "X|3|01.03.2011|Tuntematon laji||-10,00||"}));
}

TEST_F(Pääkirja, TheSwitchesAddColumnsAndBothEntryKindsMarkTheNextYear)
{
    // The last setting gives voucher numbers with a fraction two decimals: 12,5 becomes 12,50,
    // while 13 stays without any.
    sql("update Parametrit set Kustannuspaikat_käytössä=-1, Määräkäsittely_käytössä=-1, Tositenron_max_des_arvo=99");
    sql("update Vienti set Kustannuspaikka='K1', Määrä=2.5 where Tositenumero=3 and Tilinro='6800'");
    parametritLue();
    // The condition on dates is replaced as a whole here, so the entry of 2.1.2012 is selected too
    // and gets its S in the last named column. The second entry type is let in through
    // VienninTyypit.
    const QStringList rivit = pääkirja({{"Tulostus/MitkäViennit", " 3"},
                                        {"Tulostus/VienninTyypit", " ( Viennin_tyyppi = 0  or  Viennin_tyyppi = 1) "},
                                        {"Toiminto/TulEhto0", " and Vienti.Tilinro='6800'"}});
    const QString otsikko = "Laji|Tosnro|Pvm|Selitys|Debet euro|Kredit euro|Alv%|KP|Mää|Seur|";
    // The quantity keeps its decimal point, 2.5, unlike the amounts, which are printed with a
    // comma.
    EXPECT_EQ(rivit.mid(0, 6), (QStringList{"*6800 Toimistokulut", otsikko, "|4|15.03.2011|Nollatosite, Nollavienti|0,00||||||",
                                             "M|12,50|31.03.2011|Puolikas|5,50||||||",
                                             "M|13|02.01.2012|Seuraava vuosi, Ensi vuonna|1,00|||||S|",
                                             "X|3|01.03.2011|Tuntematon laji, Postimerkit|10,00|||K1|2.5||"}))
        << rivit.join('\n').toStdString();
}

TEST_F(Pääkirja, AnEmptySelectionPrintsOnlyItsMessage)
{
    EXPECT_TRUE(pääkirja({}, " and Vienti.Tilinro='9'").isEmpty());
    EXPECT_EQ(viestit().last(), "Ei tulostettavia pääkirjatietoja");
    // The missing heading shows that no print job was started, not just that the job had no rows.
    EXPECT_TRUE(toistuvaOtsikko.isEmpty());
}

TEST_F(Pääkirja, AnAccountMissingFromTheChartStopsWithoutTotals)
{
    // 1990 sorts right after 1910, so 1910 is printed and closed with its one remaining entry
    // before the unknown number is met.
    sql("update Vienti set Tilinro='1990' where Tositenumero=3 and Tilinro='1910'");
    const QStringList rivit = pääkirja();
    // The last row is the blank one that ends the closing block of 1910. Totals over part of the
    // ledger would mislead, and none are printed.
    EXPECT_EQ(rivit.last(), " |||") << rivit.join('\n').toStdString();
    EXPECT_TRUE(rivit.filter("Yhteensä").isEmpty());
    EXPECT_EQ(viestit().last(), "Tiliä 1990 ei löydy pääkirjan tulostuksessa");
    // The wait window must be closed on this early way out as well.
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);
}

// The whole year as one date range: every account's closing balance is its year balance.
using PääkirjanVuosi = test::Kirjatesti;

// Walks the printed rows, takes each account's closing balance and compares it with
// Vuosisaldo_euro in the database as formatted text, so a difference of one cent fails.
TEST_F(PääkirjanVuosi, EachClosingBalanceIsTheYearBalanceToTheCent)
{
    QString pyyntö = test::Kirjatesti::kirjapyyntö();
    ToimintopyyntöAseta(pyyntö, "Toiminto", "TulTaulu", "Vienti");
    ToimintopyyntöAseta(pyyntö, "Tulostusvalinnat", "YksiAikavalintakausi", "-1");
    ToimintopyyntöAseta(pyyntö, "Tulostusvalinnat", "AikavalintaaPienemmät0", " and Vienti.Pvm<DateValue('01/01/2011')");
    const QStringList rivit = tulostaTekstinä(PääkirjaTulosta, pyyntö);
    int tilejä = 0;
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        // Title rows begin with a star and have no cell separator; the totals and the blank rows
        // that also begin with a star are passed over.
        if (!rivit[i].startsWith("*") || rivit[i].contains('|') || rivit[i].startsWith("*Yhteensä") || rivit[i] == "* ")
            continue;
        // "*1910 Pankkitili" gives 1910: the star is dropped and the text is cut at the first
        // space.
        const QString tilinro = rivit[i].mid(1).section(' ', 0, 0);
        // The search starts at the title, so the first match is this account's own row. The
        // pattern has to fit the whole row, hence the .* at its end. Without a match the index is
        // -1 and the assertion stops the test.
        const qsizetype loppu = rivit.indexOf(QRegularExpression("\\|Loppusaldo\\|.*"), i);
        ASSERT_GT(loppu, i) << tilinro.toStdString() << rivit.mid(i, 12).join('\n').toStdString();
        const QStringList solut = rivit[loppu].split('|');
        const double vuosisaldo =
            yritys.rivit("SELECT Vuosisaldo_euro FROM Tilit WHERE Tilinro='" + tilinro + "'").value(0).value(0).toDouble();
        // Cell 2 is the debit side and cell 3 the credit side; just one of them is filled.
        EXPECT_EQ(solut[2].isEmpty() ? solut[3] : solut[2], RahaTekstiksi(vuosisaldo)) << tilinro.toStdString();
        ++tilejä;
    }
    // Makes sure that the loop really met the accounts, as with no title row it would check
    // nothing.
    EXPECT_EQ(tilejä, 7);
    // The split into debit and credit follows the ledger's rule that zero is a debit. The books
    // balance, so the difference in the last column is 0,00.
    const QList<QVariantList> summat = yritys.rivit(
        "SELECT sum(CASE WHEN Vienti_euro >= 0 THEN Vienti_euro ELSE 0 END), sum(CASE WHEN Vienti_euro < 0 THEN Vienti_euro "
        "ELSE 0 END) FROM Vienti WHERE Viennin_tyyppi=0 AND Tositenumero>=0");
    const QString debet = RahaTekstiksi(summat[0][0].toDouble()), kredit = RahaTekstiksi(summat[0][1].toDouble());
    EXPECT_TRUE(rivit.contains("*Viennit|" + debet + "|" + kredit + "|0,00")) << rivit.join('\n').toStdString();
}

// A ledger long enough for three pages, as the preview lays it out and as the files of device 2.
class PääkirjanSivut : public test::Kirjatesti {
protected:
    // Adds 110 vouchers, one a day from 1.4. to 19.7.2011, to the base ones. Their amounts run
    // from 10 to 119 and add up to 7 095,00, a debit on 6800 and a credit on 1910.
    void aineisto() override
    {
        Kirjatesti::aineisto();
        for (int i = 0; i < 110; ++i)
            yritys.lisääTosite("M", 100 + i, QDate(2011, 4, 1).addDays(i), "Kulu " + QString::number(i + 1),
                               {{"6800", 10.0 + i, 0, 0, "Tarvike"}, {"1910", -10.0 - i, 0, 0, ""}});
        // A Null type matches no comparison with a number, so these entries would drop out of a
        // selection by entry type.
        sql("update Vienti set Viennin_tyyppi=0 where Viennin_tyyppi is null");
    }
    void TearDown() override
    {
        // The file names are global; left in place they would send the next test's ledger to a
        // file.
        TulostustiedostoNimi.clear();
        TulostusPdfTiedosto.clear();
        Kirjatesti::TearDown();
    }
    QStringList tulostaLaitteelle(const QString& tiedosto)
    {
        TulostustiedostoNimi = tiedosto;
        // The request is the same for the three files. Device 2 takes the target from
        // TulostustiedostoNimi, and its extension decides the kind of file written.
        return tulostaTekstinä(PääkirjaTulosta, kirjapyyntö({{"Toiminto/TulTaulu", "Vienti"},
                                                             {"Toiminto/TulEhto0", " and Vienti.Tilinro in ('1910','6800')"},
                                                             {"Tulostus/Tulostuslaite", "2"}}));
    }
    static QString luettu(const QString& polku)
    {
        QFile tiedosto(polku);
        // A file that cannot be opened gives an empty text, so the expectation on its contents
        // fails and the test goes on.
        return tiedosto.open(QIODevice::ReadOnly) ? QString::fromUtf8(tiedosto.readAll()) : QString();
    }
};

TEST_F(PääkirjanSivut, ThreePagesRepeatTheColumnHeadingAndPrintIntoEachFileKind)
{
    const QString pdf = QDir(yritys.kansio()).filePath("paakirja.pdf");
    tulostaLaitteelle(pdf);
    const auto dokumentti = TulostusPinta().document();
    // The loop below asks for pages 1 to 3, so a different page count has to stop the test here.
    ASSERT_EQ(dokumentti->pageCount(), 3);
    const QString sarakkeet = "Laji|Tosnro|Pvm|Selitys|Debet euro|Kredit euro|Alv%";
    for (int sivu = 1; sivu <= 3; ++sivu) {
        const QStringList tekstit = dokumentti->pageTexts(sivu);
        EXPECT_TRUE(tekstit.contains("Pääkirja")) << sivu;
        // The heading under each account on page 1, the repeated one on the pages after it.
        EXPECT_TRUE(tekstit.join('|').contains(sarakkeet)) << sivu << tekstit.join('|').toStdString();
    }
    const QStringList viimeinen = dokumentti->pageTexts(3);
    // The debit is the 15,50 of the base vouchers on 6800 plus the added 7 095,00, together 7
    // 110,50.
    EXPECT_TRUE(viimeinen.join('|').contains("Loppusaldot|7 110,50|-6 486,50")) << viimeinen.join('|').toStdString();

    ASSERT_TRUE(QFile::exists(pdf));
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // Without pdftotext the contents of the PDF are not read, but its existence has been checked
    // and the other two kinds are still tested.
    if (!pdftotext.isEmpty()) {
        QProcess lukija;
        lukija.start(pdftotext, {"-layout", pdf, "-"});
        ASSERT_TRUE(lukija.waitForFinished(30000));
        const QString teksti = QString::fromUtf8(lukija.readAllStandardOutput());
        // pdftotext ends each page with a form feed, so three of them mean three pages.
        EXPECT_EQ(teksti.count('\f'), 3);
        // The 110 added vouchers bring 220 entries on the two accounts, and the base vouchers
        // bring the other 6. The gap is matched loosely because -layout sets the spacing.
        EXPECT_TRUE(teksti.contains(QRegularExpression("Yhteensä +2 tiliä, 226 vientiä"))) << teksti.toStdString();
    }

    const QString htm = QDir(yritys.kansio()).filePath("paakirja.htm");
    tulostaLaitteelle(htm);
    EXPECT_TRUE(luettu(htm).contains("Loppusaldot"));
    const QString txt = QDir(yritys.kansio()).filePath("paakirja.txt");
    tulostaLaitteelle(txt);
    EXPECT_TRUE(luettu(txt).contains("Loppusaldot")) << luettu(txt).left(300).toStdString();
}

}  // namespace
}  // namespace zelvo
