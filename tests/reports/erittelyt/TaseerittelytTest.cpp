/*
 * Checks the balance-sheet specifications as printed text, together with the two helpers they rest
 * on: the search for accounts with a balance that were left unprinted, and the list that changes a
 * setting of many accounts. The fixture books a small balanced company; a test builds a request
 * text, prints through a wrapper and compares the lines, in which a star marks the font and a bar
 * parts the cells. The wrapper also keeps the request as the report left it, since the page number
 * is returned there. The suites for the helpers derive from the same fixture and so work on the
 * same accounts and balances.
 */
#include "Erittelytesti.h"
#include "Kirjoitusvirhe.h"

#include "session/sovellustoiminto.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Database.h"
#include "printing/tulostustyo.h"
#include "reports/raportit.h"
#include "reports/taseerittelyt.h"
#include "reports/tilimuutoslista.h"
#include "reports/tulostamattomatsaldotilit.h"

namespace zelvo::test {

namespace {

// Where erittelytTulosta leaves the request after the run. The print function receives only the
// request text, so it reaches the fixture through this pointer, which is null outside
// tulostaErittelyt.
QString* jätettyPyyntö = nullptr;

// A blank line of a table, whatever its cells and their font, reads as an empty text.
QStringList tyhjätYhtenäisiksi(QStringList rivit)
{
    for (QString& rivi : rivit)
        if (QString(rivi).remove(u'*').remove(u'|').trimmed().isEmpty())
            rivi.clear();
    return rivit;
}

void erittelytTulosta(QString& pyyntö)
{
    // The report writes its results into the request, so the copy must be taken after the call.
    TaseErittelytTulosta(pyyntö);
    if (jätettyPyyntö)
        *jätettyPyyntö = pyyntö;
}

// Set before printing through dispatcherinKautta, which ignores the request it is given and builds
// its own from this name.
QString tulostusnimi;

// What the list engine sends for a whole-list print of the name.
void dispatcherinKautta(QString&)
{
    QString pyyntö;
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), QStringLiteral("TULERIKOISKÄSITTELY"));
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Tulostusnimi"), tulostusnimi);
    SovellusToiminto(pyyntö);
}

const QString Allekirjoitus = QStringLiteral("Paikka, pvm ja allekirjoitus: ") + QString(50, u'_');
const QString Viiva(15, u'-');

}  // namespace

// Assets: a value-3 account with an entry, a heading group (one of its accounts also printed by
// its own setting), a value-2 account closing at its balance, an account that nothing
// prints and a calculated account. Liabilities: a heading group and a value-1 account. The
// income statement: one sale. Assets 140, liabilities 115, profit 25.
class Taseerittelytesti : public Erittelytesti {
protected:
    void aineisto() override
    {
        // The columns are number, name, type, specification setting, opening balance, balance and
        // calculated. Type -1 is an account and 2 a group heading, whose group runs to the next
        // heading of that type. The balances are those before the vouchers below, which raise 1100
        // from 40 to 50 and 1910 from 10 to 35. The calculated 1960 carries 999 so that it would
        // show at once in any sum that took it in.
        tilikartta({{"1000", "VASTAAVAA", 1},
                    {"1100", "Koneet", -1, 3, 40, 40},
                    {"1500", "Saamiset", 2, 1},
                    {"1700", "Myyntisaamiset", -1, 0, 0, 30},
                    {"1710", "Muut saamiset", -1, 1, 0, 20},
                    {"1900", "Rahat", 2, 0},
                    {"1910", "Pankki", -1, 2, 10, 10},
                    {"1950", "Kassa", -1, 0, 0, 5},
                    {"1960", "Laskennallinen erä", -1, 1, 0, 999, -1},
                    {"2000", "VASTATTAVAA", 1},
                    {"2050", "Oma pääoma", 2, 1},
                    {"2100", "Osakepääoma", -1, 0, -95, -95},
                    {"2400", "Voittovarat", -1, 0, -5, -5},
                    {"2800", "Vieras pääoma", 2, 0},
                    {"2870", "Ostovelat", -1, 1, 0, -5},
                    {"3000", "Myynti", -1, 1},
                    {"4000", "Ostot", -1, 1}});
        yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 15), QStringLiteral("Käteismyynti"),
                           {{QStringLiteral("1910"), 25, 0, 0, QStringLiteral("Käteismyynti kassaan")},
                            {QStringLiteral("3000"), -25, 0, 0, QStringLiteral("Käteismyynti kassaan")}});
        yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 6, 1), QStringLiteral("Koneen hankinta"),
                           {{QStringLiteral("1100"), 10, 0, 0, QStringLiteral("Koneen hankinta")},
                            {QStringLiteral("2870"), -10, 0, 0, QStringLiteral("Koneen hankinta")}});
        // The vouchers leave the entry type empty, and the reports are run on entries that have
        // one, so it is filled in here.
        sql(QStringLiteral("UPDATE Vienti SET Viennin_tyyppi=0 WHERE Viennin_tyyppi IS NULL"));
        sql(QStringLiteral("UPDATE Parametrit SET Tositelajit_käytössä=-1, Käsittelyvaluutta=1"));
        parametritLue();
        paikat(0);
    }

    // Builds the request of a print. With kokonaan the specifications stand alone under the short
    // headings; without it they are printed as a part of the statements book, with the long ones.
    // The flags are written as -1 and 0.
    static QString pyyntö(bool kokonaan, bool nollatilit = false)
    {
        QString teksti;
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostus"), QStringLiteral("Kokonaan"),
                            kokonaan ? QStringLiteral("-1") : QStringLiteral("0"));
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostus"), QStringLiteral("Otsikko"), QStringLiteral("Tase-erittelyt"));
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinta"), QStringLiteral("Nollatilit"),
                            nollatilit ? QStringLiteral("-1") : QStringLiteral("0"));
        return teksti;
    }

    QStringList tulostaErittelyt(const QString& pyyntöteksti)
    {
        // The pointer is set for this one run only, so that a later print by another route does
        // not write over jätetty.
        jätettyPyyntö = &jätetty;
        const QStringList rivit = tyhjätYhtenäisiksi(tulostaTekstinä(erittelytTulosta, pyyntöteksti));
        jätettyPyyntö = nullptr;
        return rivit;
    }
    // The page on which the income statement's specifications begin, taken from the last run's
    // request. It is empty when the report did not get as far as that page.
    QString sivunro() const
    {
        return ToimintopyyntöArvo(jätetty, QStringLiteral("Tase_erittely"), QStringLiteral("TulosErittelyidenSivunro"));
    }

    QString jätetty;
};

TEST_F(Taseerittelytesti, EveryAccountPrintsByItsSettingWithTheChecksAndTheErrorPage)
{
    // The answers are used in the order the boxes appear: Ok for the notice of the accounts left
    // out, No for the offer to give them a setting.
    ui.answers = {ui::MessageResult::Ok, ui::MessageResult::No};
    const QString kone = PvmNäytölle(QDate(2011, 6, 1)), myynti = PvmNäytölle(QDate(2011, 3, 15));
    // The part total comes from the balances, 50 + 30 + 20 + 35 + 5 = 140, and the check compares
    // it with what was printed, 50 + 50 + 20 + 35 = 155. The 15 between them is 1710 printed twice
    // (20 too much) less 1950 not printed (5 too little). Setting 3 prints an opening row for
    // 1100, setting 2 none for 1910. Liabilities are shown with the sign turned, the income
    // statement's accounts as stored, and 4000 is left out because its balance is zero.
    const QStringList odotettu{
        QStringLiteral("*VASTAAVAA"), QString(),
        QStringLiteral("*1100|Koneet|"), QStringLiteral("*|Alkusaldo|40,00"),
        QStringLiteral("M|2|") + kone + QStringLiteral("|Koneen hankinta|10,00"),
        QStringLiteral("*||||") + Viiva, QStringLiteral("*||||50,00"), QString(),
        QStringLiteral("*Saamiset|"), QStringLiteral("1700|Myyntisaamiset|30,00"), QStringLiteral("1710|Muut saamiset|20,00"),
        QStringLiteral("*||") + Viiva, QStringLiteral("*||50,00"), QString(),
        QStringLiteral("*1710|Muut saamiset|20,00"), QString(),
        QStringLiteral("*1910|Pankki|"), QStringLiteral("M|1|") + myynti + QStringLiteral("|Käteismyynti kassaan|25,00"),
        QStringLiteral("*||||") + Viiva, QStringLiteral("*||||35,00"), QString(),
        QStringLiteral("*|VASTAAVAA YHTEENSÄ|140,00"), QStringLiteral("|Huom! Ero tulostetuista  -15! Tulostetut=|155,00"),
        QString(), QString(), Allekirjoitus,
        QStringLiteral("*VASTATTAVAA"), QString(),
        QStringLiteral("*Oma pääoma|"), QStringLiteral("2100|Osakepääoma|95,00"), QStringLiteral("2400|Voittovarat|5,00"),
        QStringLiteral("*||") + Viiva, QStringLiteral("*||100,00"), QString(),
        QStringLiteral("*2870|Ostovelat|15,00"), QString(),
        QStringLiteral("|Tilikauden voitto|25,00"), QStringLiteral("*|VASTATTAVAA YHTEENSÄ|140,00"),
        QString(), QString(), Allekirjoitus,
        QStringLiteral("*TULOSLASKELMAERITTELYT"), QString(),
        QStringLiteral("*3000|Myynti|-25,00"), QString(),
        QString(), QString(), Allekirjoitus,
        QStringLiteral("*TASE-ERITTELYN VIRHEET"), QString(),
        QStringLiteral("*Tilit, jotka tulostettiin usemman kerran ja joiden summa laskettiin usempaan kertaan yhteissummiin:"),
        QStringLiteral("1710"),
        QStringLiteral("*Saldolliset tasetilit, joita ei erittelyyn tulostettu:"), QString(),
        QStringLiteral("*Tilinro|Tilin nimi|Saldo"), QStringLiteral("1950|Kassa|5,00"), QStringLiteral("|Yhteensä 1 tiliä:|5,00")};
    EXPECT_EQ(tulostaErittelyt(pyyntö(true)), odotettu);
    // The assets and the liabilities take a page each, so the income statement starts on the
    // third.
    EXPECT_EQ(sivunro(), QStringLiteral("3"));
    EXPECT_EQ(viestit(), (QStringList{QStringLiteral("Taseen saldollisista tileistä ei 1 tiliä tulostettu tase-erittelyyn, "
                                                     "tilinrot:\r\n1950"),
                                      QStringLiteral("Laitetaanko puuttuville 1 tileille tase-erittelymääritykseksi saldon "
                                                     "tulostus tase-erittelyssä?")}));
    // The answer No changes nothing.
    EXPECT_EQ(tilinKenttä(QStringLiteral("1950"), QStringLiteral("Tase_erittely")).toInt(), 0);
}

// The period result prints where the sort key first passes its position: inside the liabilities
// group when it lies there (the group total takes it in), else just before the liabilities total.
TEST_F(Taseerittelytesti, ThePeriodResultPrintsAtItsPositionAndCountsInTheLiabilities)
{
    struct Tapaus {
        double paikka;
        QStringList ryhmä;
    };
    // With 2370 the first account past the position is 2400, so the result follows its row and the
    // group closes at 100 + 25 = 125. With 0 the group stays at 100 and the result stands alone
    // before the total. Either way the liabilities come to 140.
    const QList<Tapaus> tapaukset{
        {0, {QStringLiteral("2400|Voittovarat|5,00"), QStringLiteral("*||") + Viiva, QStringLiteral("*||100,00"),
             QString(), QStringLiteral("*2870|Ostovelat|15,00"), QString(),
             QStringLiteral("|Tilikauden voitto|25,00"), QStringLiteral("*|VASTATTAVAA YHTEENSÄ|140,00")}},
        {2370, {QStringLiteral("2400|Voittovarat|5,00"), QStringLiteral("|Tilikauden voitto|25,00"), QString(),
                QStringLiteral("*||") + Viiva, QStringLiteral("*||125,00"), QString(),
                QStringLiteral("*2870|Ostovelat|15,00"), QString(), QStringLiteral("*|VASTATTAVAA YHTEENSÄ|140,00")}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.paikka);
        paikat(t.paikka);
        // The answer No leaves 1950 without a setting, so the second case meets the same two boxes
        // and needs its own answers.
        ui.answers = {ui::MessageResult::Ok, ui::MessageResult::No};
        const QStringList rivit = tulostaErittelyt(pyyntö(true));
        const qsizetype alku = rivit.indexOf(QStringLiteral("2400|Voittovarat|5,00"));
        ASSERT_GE(alku, 0);
        EXPECT_EQ(rivit.mid(alku, t.ryhmä.size()), t.ryhmä);
        // The slice above looks only at the rows from 2400 on; the count makes sure the result is
        // not printed a second time elsewhere.
        EXPECT_EQ(rivit.count(QStringLiteral("|Tilikauden voitto|25,00")), 1);
    }
}

// A chart that ends inside the assets prints no part total; one that ends inside the
// liabilities prints the assets total only and never writes the income statement's page.
TEST_F(Taseerittelytesti, AChartEndingBeforeAPartEndPrintsNoTotalOfThatPart)
{
    struct Tapaus {
        const char* poistetaan;
        bool vastaavaa;
    };
    // The second case cuts the chart further.
    for (const Tapaus& t : {Tapaus{"Tilinro>'2999'", true}, Tapaus{"Tilinro>'1999'", false}}) {
        // A part total is printed when an account past the part's last position is met. Without
        // 3000 and 4000 nothing comes after 2999, and in the second case nothing after 1999.
        SCOPED_TRACE(t.poistetaan);
        sql(QStringLiteral("DELETE FROM Tilit WHERE ") + QString::fromLatin1(t.poistetaan));
        ui.answers = {ui::MessageResult::Ok, ui::MessageResult::No};
        const QStringList rivit = tulostaErittelyt(pyyntö(true));
        EXPECT_EQ(rivit.contains(QStringLiteral("*|VASTAAVAA YHTEENSÄ|140,00")), t.vastaavaa);
        EXPECT_TRUE(rivit.filter(QStringLiteral("VASTATTAVAA YHTEENSÄ")).isEmpty());
        EXPECT_FALSE(rivit.contains(QStringLiteral("*TULOSLASKELMAERITTELYT")));
        EXPECT_TRUE(sivunro().isEmpty());
        // The signature line still closes each part that was begun: two when the liabilities were
        // reached, one when the chart ends in the assets.
        EXPECT_EQ(rivit.count(Allekirjoitus), t.vastaavaa ? 2 : 1);
    }
}

// Every balance account on its own balance row: both parts check to the cent, nothing is
// reported missing or twice, and inside the statements book the long part headings are used.
TEST_F(Taseerittelytesti, AFullySpecifiedBalanceSheetChecksToTheCentInTheBook)
{
    // With setting 1 on the accounts and 0 on the headings, an account is printed by its own
    // setting alone and so counts once.
    sql(QStringLiteral("UPDATE Tilit SET Tase_erittely=1 WHERE Tyyppi=-1"));
    sql(QStringLiteral("UPDATE Tilit SET Tase_erittely=0 WHERE Tyyppi>=0"));
    // A cent is added on both sides, so the books still balance: assets 140,01 against liabilities
    // 115,01 and the profit 25,00. A check that rounded to whole euros would miss a lost cent.
    sql(QStringLiteral("UPDATE Tilit SET Vuosisaldo_euro=Vuosisaldo_euro+0.01 WHERE Tilinro='1700'"));
    sql(QStringLiteral("UPDATE Tilit SET Vuosisaldo_euro=Vuosisaldo_euro-0.01 WHERE Tilinro='2870'"));
    const QStringList rivit = tulostaErittelyt(pyyntö(false));
    EXPECT_EQ(rivit.first(), QStringLiteral("*TASE-ERITTELYT: VASTAAVAA"));
    EXPECT_TRUE(rivit.contains(QStringLiteral("*TASE-ERITTELYT: VASTATTAVAA")));
    EXPECT_TRUE(rivit.contains(QStringLiteral("*|VASTAAVAA YHTEENSÄ|140,01")));
    EXPECT_TRUE(rivit.contains(QStringLiteral("*|VASTATTAVAA YHTEENSÄ|140,01")));
    EXPECT_TRUE(rivit.filter(QStringLiteral("Huom!")).isEmpty()) << rivit.join(u'\n').toStdString();
    EXPECT_FALSE(rivit.contains(QStringLiteral("*TASE-ERITTELYN VIRHEET")));
    // 1960 also has setting 1 now, but a calculated account is left out of the specifications.
    EXPECT_TRUE(rivit.filter(QStringLiteral("Laskennallinen")).isEmpty());
    EXPECT_TRUE(viestit().isEmpty());
    EXPECT_EQ(esikatselut, 1);  // the test's own job only
}

// Listing an account's entries does not change the figure it closes at: 1910 opens at 10,00 and
// takes the cash sale of 25,00, so it closes at 35,00, and the assets check to the cent.
TEST_F(Taseerittelytesti, AnAccountListedWithItsEntriesClosesAtItsBalance)
{
    sql(QStringLiteral("UPDATE Tilit SET Tase_erittely=1 WHERE Tyyppi=-1"));
    sql(QStringLiteral("UPDATE Tilit SET Tase_erittely=0 WHERE Tyyppi>=0"));
    // Only 1910 goes back to listing its entries, so a difference in the assets total could come
    // from nowhere else.
    sql(QStringLiteral("UPDATE Tilit SET Tase_erittely=2 WHERE Tilinro='1910'"));
    const QStringList rivit = tulostaErittelyt(pyyntö(false));
    const qsizetype tili = rivit.indexOf(QStringLiteral("*1910|Pankki|"));
    ASSERT_GE(tili, 0) << rivit.join(u'\n').toStdString();
    EXPECT_EQ(rivit.mid(tili, 5), (QStringList{QStringLiteral("*1910|Pankki|"),
                                              QStringLiteral("M|1|") + PvmNäytölle(QDate(2011, 3, 15))
                                                  + QStringLiteral("|Käteismyynti kassaan|25,00"),
                                              QStringLiteral("*||||") + Viiva, QStringLiteral("*||||35,00"), QString()}));
    EXPECT_TRUE(rivit.contains(QStringLiteral("*|VASTAAVAA YHTEENSÄ|140,00")));
    EXPECT_TRUE(rivit.filter(QStringLiteral("Huom!")).isEmpty()) << rivit.join(u'\n').toStdString();
}

// A five-digit chart whose accounts sit exactly at the positions: the last assets 19999 (1999.9),
// the profit's place 23701 (2370.1) and the last liabilities 29991 (2999.1), all held by the
// single-precision key a little above the position, as is the equity's heading 21001 (2100.1).
// Each stays on the side its position means, and the heading's group holds its accounts:
// assets 30,10 + 10,15 = 40,25; the equity 23,00 + 2,00 with the profit 10,20 = 35,20, and with
// the payables 5,05 the liabilities are 40,25.
TEST_F(Taseerittelytesti, AccountsKeyedAtThePositionsStayOnTheSideThePositionsMean)
{
    // The new accounts replace the fixture's, but its vouchers stay in the database. They do not
    // show here, because setting 1 prints the stored balance and not the entries.
    tilikartta({{"19101", "Pankki", -1, 1, 0, 30.1},
                {"19999", "Kassa", -1, 1, 0, 10.15},
                {"21001", "Oma pääoma", 2, 1},
                {"21002", "Osakepääoma", -1, 0, 0, -23},
                {"23701", "Voittovarat", -1, 0, 0, -2},
                {"28000", "Vieras pääoma", 2, 0},
                {"29991", "Ostovelat", -1, 1, 0, -5.05},
                {"30001", "Myynti", -1, 1, 0, -10.2}});
    // The positions are the profit's place, the last assets account and the last liabilities
    // account, in that order. They are set after the chart and equal the keys of 23701, 19999 and
    // 29991.
    paikat(2370.1, 1999.9, 2999.1);
    const QStringList odotettu{
        QStringLiteral("*VASTAAVAA"), QString(),
        QStringLiteral("*19101|Pankki|30,10"), QString(), QStringLiteral("*19999|Kassa|10,15"), QString(),
        QStringLiteral("*|VASTAAVAA YHTEENSÄ|40,25"), QString(), QString(), Allekirjoitus,
        QStringLiteral("*VASTATTAVAA"), QString(),
        QStringLiteral("*Oma pääoma|"), QStringLiteral("21002|Osakepääoma|23,00"),
        QStringLiteral("23701|Voittovarat|2,00"), QStringLiteral("|Tilikauden voitto|10,20"), QString(),
        QStringLiteral("*||") + Viiva, QStringLiteral("*||35,20"), QString(),
        QStringLiteral("*29991|Ostovelat|5,05"), QString(),
        QStringLiteral("*|VASTATTAVAA YHTEENSÄ|40,25"), QString(), QString(), Allekirjoitus,
        QStringLiteral("*TULOSLASKELMAERITTELYT"), QString(),
        QStringLiteral("*30001|Myynti|-10,20"), QString(), QString(), QString(), Allekirjoitus};
    EXPECT_EQ(tulostaErittelyt(pyyntö(true)), odotettu);
    EXPECT_TRUE(viestit().isEmpty());
}

TEST_F(Taseerittelytesti, AcceptingTheOfferGivesTheUnprintedAccountsTheBalanceSetting)
{
    // Yes to the second box has the report set the field itself, so the change is looked for in
    // the database as well as on paper.
    ui.answers = {ui::MessageResult::Ok, ui::MessageResult::Yes};
    const QStringList rivit = tulostaErittelyt(pyyntö(true));
    EXPECT_EQ(tilinKenttä(QStringLiteral("1950"), QStringLiteral("Tase_erittely")).toInt(), 1);
    EXPECT_FALSE(tilinKenttä(QStringLiteral("1950"), QStringLiteral("Muutospvm")).isNull());
    // The change list follows the specifications in their job.
    EXPECT_EQ(rivit.first(), QStringLiteral("*VASTAAVAA"));
    // Only 1950 was unprinted, so the list has one row, with the old value 0 and the new value 1.
    // Its place is checked from the end, since the specifications come first.
    const QStringList muutoslista{QStringLiteral("*Muutetaan 1 tilin kenttään 'Tase_erittely' uudeksi arvoksi 1"),
                                  QString(), QStringLiteral("*Tilinro|Tilin nimi|Vanha arvo|Uusi arvo"),
                                  QStringLiteral("*1950|Kassa|0|1")};
    EXPECT_EQ(rivit.mid(rivit.size() - muutoslista.size()), muutoslista) << rivit.join(u'\n').toStdString();
    // The change list starts one preview more than the test's own job.
    EXPECT_EQ(esikatselut, 2);
}

// The print names of the two lists and the graphic prints menu's opener reach the reports.
TEST_F(Taseerittelytesti, TheDispatcherReachesTheReports)
{
    // The print names and the window opener are known to the program only after this, so it comes
    // before the first request.
    RaportitAsenna();
    for (const auto& [nimi, ensimmäinen] : {std::pair{"taseerittelyt", "*VASTAAVAA"}, std::pair{"tunnusluvut", "*Kannattavuus"}}) {
        SCOPED_TRACE(nimi);
        tulostusnimi = QString::fromLatin1(nimi);
        ui.answers = {ui::MessageResult::Ok, ui::MessageResult::No};
        // The request is empty because dispatcherinKautta makes its own from tulostusnimi.
        const QStringList rivit = tulostaTekstinä(dispatcherinKautta, QString());
        ASSERT_FALSE(rivit.isEmpty()) << viestit().join(u'\n').toStdString();
        EXPECT_EQ(rivit.first(), QString::fromUtf8(ensimmäinen));
    }
    int kaavioita = 0;
    // The chart window is replaced by a counter. It holds a reference to a local variable, so it
    // is unregistered before the test ends.
    IkkunanAvaajaRekisteröi(QStringLiteral("FlipperGraf.Aloitus"), [&kaavioita](const QStringList&) { ++kaavioita; });
    EXPECT_TRUE(IkkunaAvaa(QStringLiteral("GraafinenKatevertailuTulosta"), {QStringLiteral("0")}));
    IkkunanAvaajaRekisteröi(QStringLiteral("FlipperGraf.Aloitus"), {});
    EXPECT_EQ(kaavioita, 1);
}

// Gives the change list a suite of its own over the same accounts.
class Tilimuutoslistatesti : public Taseerittelytesti {};

TEST_F(Tilimuutoslistatesti, TheAccountsFoundChangeInChartOrderWithTheirNotices)
{
    QStringList ilmoitukset;
    // The hook records the requests sent to the application and answers -1 in their place. It
    // refers to the local list, so it is cleared right after the print.
    SovellusToimintoKoukku = [&ilmoitukset](QString& pyyntöteksti) {
        ilmoitukset << pyyntöteksti;
        return int16_t(-1);
    };
    // Run with no job open: the list is a job of its own.
    const auto muuta = [](QString&) {
        // tulostaTekstinä has already opened a job. Ending it makes the change list start its own,
        // which is why two previews are counted below.
        VsPrinterLoppu();
        // The list is untidy on purpose: the empty items and the unknown 9999 are passed over, and
        // 1100 comes before 2870 because the chart's order decides, not the list's.
        TilienMääritysMuuta(QStringLiteral(",,2870,9999,1100,"), QStringLiteral("Tase_erittely"), 1);
    };
    const QStringList rivit = tyhjätYhtenäisiksi(tulostaTekstinä(muuta, QString()));
    SovellusToimintoKoukku = nullptr;
    EXPECT_EQ(rivit, (QStringList{QStringLiteral("*Muutetaan 2 tilin kenttään 'Tase_erittely' uudeksi arvoksi 1"),
                                  QString(), QStringLiteral("*Tilinro|Tilin nimi|Vanha arvo|Uusi arvo"),
                                  QStringLiteral("*1100|Koneet|3|1"), QStringLiteral("*2870|Ostovelat|1|1")}));
    EXPECT_EQ(tilinKenttä(QStringLiteral("1100"), QStringLiteral("Tase_erittely")).toInt(), 1);
    EXPECT_FALSE(tilinKenttä(QStringLiteral("1100"), QStringLiteral("Muutospvm")).isNull());
    // 2870 already had the value 1 but is still written, listed and announced, so two accounts
    // give two notices.
    EXPECT_EQ(ilmoitukset.filter(QStringLiteral("TableUpdate")).size(), 2);
    EXPECT_EQ(esikatselut, 2);  // the test's job and the change list's
}

TEST_F(Tilimuutoslistatesti, NoMatchingAccountStartsNoJob)
{
    // Neither number is in the chart. The call returns without opening a print job and without a
    // message.
    TilienMääritysMuuta(QStringLiteral("9998,9999"), QStringLiteral("Tase_erittely"), 1);
    EXPECT_EQ(esikatselut, 0);
    EXPECT_TRUE(viestit().isEmpty());
}

TEST_F(Tilimuutoslistatesti, AFailedWriteChangesNoAccountAndPrintsNothing)
{
    Kirjoitusvirhe virhe(Tietokanta->handle(), {QStringLiteral("Tilit")});
    // The failure is set up to hit while several accounts are being changed, so that a half-done
    // change would be seen.
    virhe.epäonnistuu(2);
    TilienMääritysMuuta(QStringLiteral("1100,1710,2870"), QStringLiteral("Tase_erittely"), 2);
    // The old values are 3, 1 and 1, and the new one would have been 2, so any account left
    // changed shows up here. The accounts change together or not at all.
    for (const auto& [tilinro, arvo] : {std::pair{"1100", 3}, std::pair{"1710", 1}, std::pair{"2870", 1}})
        EXPECT_EQ(tilinKenttä(QString::fromLatin1(tilinro), QStringLiteral("Tase_erittely")).toInt(), arvo) << tilinro;
    EXPECT_EQ(esikatselut, 0);
    ASSERT_FALSE(viestit().isEmpty());
    EXPECT_TRUE(viestit().last().contains(QStringLiteral("yhtäkään tiliä ei muutettu"))) << viestit().last().toStdString();
}

// Keeps the search for unprinted accounts in its own suite; the balances are the fixture's,
// vouchers included.
class Saldotilitesti : public Taseerittelytesti {};

TEST_F(Saldotilitesti, TheAccountsWithABalanceLeftOutOfThePartAreReturned)
{
    struct Tapaus {
        int16_t osa;
        const char* tulostetut;
        const char* odotetut;
    };
    // Part 1 is the balance sheet, 2 the income statement and 0 both. The zero balance of 4000 and
    // the calculated 1960 are not reported in any part. The printed accounts may be given with or
    // without commas at the ends.
    const QList<Tapaus> tapaukset{
        {1, "", "1100,1700,1710,1910,1950,2100,2400,2870"},
        {1, ",1100,1710,1910,2100,2400,2870,", "1700,1950"},
        {2, "", "3000"},
        {0, "1100,1700,1710,1910,2100,2400,2870", "1950,3000"},
        {1, "1100,1700,1710,1910,1950,2100,2400,2870", ""},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::to_string(t.osa) + " " + t.tulostetut);
        QString kentät, tilit, rivit, tekstirivit;
        const int16_t tulos = TulostamattomatSaldotilitHae(t.osa, QString::fromLatin1(t.tulostetut), kentät, tilit, rivit,
                                                          tekstirivit);
        EXPECT_EQ(tilit, QString::fromLatin1(t.odotetut));
        // The return value is -1 when something was found and 0 when not; the field names are
        // filled in both cases.
        EXPECT_EQ(tulos, tilit.isEmpty() ? 0 : -1);
        EXPECT_EQ(kentät, QStringLiteral("Tilinro,Tilin_nimi,Vuosisaldo_euro"));
        if (tilit.isEmpty()) {
            EXPECT_TRUE(rivit.isEmpty() && tekstirivit.isEmpty());
        }
    }
}

TEST_F(Saldotilitesti, TwoFoundGiveTheirRowsTheTotalAndTheTextLines)
{
    QString kentät, tilit, rivit, tekstirivit;
    Currency summa;
    // The last argument is optional and receives the total, here 30 + 5 = 35.
    ASSERT_EQ(TulostamattomatSaldotilitHae(1, QStringLiteral("1100,1710,1910,2100,2400,2870"), kentät, tilit, rivit, tekstirivit,
                                           &summa),
              -1);
    EXPECT_EQ(tilit, QStringLiteral("1700,1950"));
    // The same rows in two forms: each cell after a bar and each row closed by a semicolon, or
    // cells parted by commas and rows by line breaks. In the total row the account number is
    // empty.
    EXPECT_EQ(rivit, QStringLiteral("|1700|Myyntisaamiset|30,00;|1950|Kassa|5,00;||Yhteensä 2 tiliä:|35,00;"));
    EXPECT_EQ(tekstirivit, QStringLiteral("1700,Myyntisaamiset,30,00\r\n1950,Kassa,5,00\r\n,Yhteensä 2 tiliä:,35,00"));
    EXPECT_EQ(summa, Currency::fromInteger(35));
}

// The end of the balance sheet belongs to the balance-sheet part only: in a four-digit chart, and
// in a five-digit one where 29991 is keyed at the position 2999.1 that single precision holds as
// 2999.1000977. The income statement's 30001 (3000.1) stays in part 2.
TEST_F(Saldotilitesti, AnAccountAtTheEndOfTheBalanceSheetBelongsToPartOne)
{
    struct Tapaus {
        const char* rajatili;
        const char* tulostili;
        double paikka;
    };
    // The first case has the key equal to its position exactly, the second a little above it. In
    // both, the boundary account must be found in part 1 and the next account in part 2.
    for (const Tapaus& t : {Tapaus{"2999", "3000", 2999}, Tapaus{"29991", "30001", 2999.1}}) {
        SCOPED_TRACE(t.rajatili);
        tilikartta({{t.rajatili, "Ostovelat", -1, 0, 0, -5.05}, {t.tulostili, "Myynti", -1, 0, 0, -10.2}});
        paikat(0, 1999, t.paikka);
        const QString rajatili = QString::fromLatin1(t.rajatili), tulostili = QString::fromLatin1(t.tulostili);
        // The amounts keep the sign they are stored with, so a liability is -5,05 here, although
        // the specifications print it as 5,05.
        const QList<std::pair<int16_t, QString>> osat{
            {int16_t(1), u'|' + rajatili + QStringLiteral("|Ostovelat|-5,05;||Yhteensä 1 tiliä:|-5,05;")},
            {int16_t(2), u'|' + tulostili + QStringLiteral("|Myynti|-10,20;||Yhteensä 1 tiliä:|-10,20;")}};
        for (const auto& [osa, odotetut] : osat) {
            QString kentät, tilit, rivit, tekstirivit;
            TulostamattomatSaldotilitHae(osa, QString(), kentät, tilit, rivit, tekstirivit);
            EXPECT_EQ(rivit, odotetut) << osa;
        }
    }
}

}  // namespace zelvo::test
