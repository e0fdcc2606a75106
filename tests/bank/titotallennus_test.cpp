// Saving read statements as vouchers on the fixture company: the entries and their order, marks
// and euros, year balances, split rows, next-year statements, search codes, zero statements, and
// a failure that leaves the books as they were.

#include "ScriptedUiServices.h"
#include "TitoAineisto.h"
#include "Yritysaineisto.h"

#include "bank/titotallennus.h"
#include "core/tunnukset.h"
#include "database/avaus.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo::test {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Each test builds records with tiliote(), turns them into a saveable set with luettu(), calls
// TitoTositteetTallenna and then reads the books back with viennit(), arvo() or Taulut(). The
// company is opened for the program, so the save and the direct SQL both work through the global
// Tietokanta.
class TitoTallennusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stored before the company is opened and restored after it is closed, so that a changed
        // working directory does not reach the next test.
        edellinenKansio = QDir::currentPath();
        // With the fields of the later versions, Tosite.Tito among them.
        yritys.ohjelmalleAvaa();
        // Withdrawals are posted to OST, so their entries must end up on 4000 only if the save
        // resolves the search code.
        ASSERT_TRUE(Tietokanta->execute(QStringLiteral("update Tilit set Apu_hakukoodi = 'OST' where Tilinro = '4000'")));
        ASSERT_TRUE(Tietokanta->execute(
            QStringLiteral("update Tilit set Vuosisaldo_euro = 1000, Vuosisaldo_mk = 5945.73 where Tilinro = '1910'")));
    }
    void TearDown() override
    {
        yritys.ohjelmaltaSulje();
        QDir::setCurrent(edellinenKansio);
    }

    // A statement of the number and period end with transactions of the amounts (cents).
    static QStringList tiliote(int numero, const QString& loppupvm, const QList<int64_t>& summat,
                               const QString& pankkitili = TitoOtsakeTiedot().tilinumero)
    {
        // The record numbers and the payee names restart from 1 in each statement, which is why
        // ASIAKAS 1 turns up in every voucher below. With no amounts the result is a header alone.
        TitoOtsakeTiedot otsake;
        otsake.numero = numero;
        otsake.loppupvm = loppupvm;
        otsake.tilinumero = pankkitili;
        QStringList tietueet{TitoOtsake(otsake)};
        int n = 0;
        for (int64_t summa : summat) {
            TitoTapahtumaTiedot t;
            t.numero = ++n;
            t.summa = summa;
            t.nimi = QStringLiteral("ASIAKAS %1").arg(n);
            tietueet << TitoTapahtumaTietue(t);
        }
        return tietueet;
    }

    // The file read, every deposit posted to 3000 and every withdrawal to the search code OST.
    TitoTallennettavat luettu(const QStringList& tietueet)
    {
        // The records go through the real reader, so the text and the rows saved are the ones a
        // file would give. A failed read is reported here with the reader's message, before the
        // save can confuse the matter.
        const TitoLukutulos luku = TitoTiedostoLue(TitoTiedosto(tietueet), QStringLiteral("ote.txt"));
        EXPECT_EQ(luku.tila, TitoLukutulos::Tila::Luettu) << luku.viesti.toStdString();
        TitoTallennettavat t;
        t.teksti = luku.teksti;
        t.rivit = luku.rivit;
        // Only the counter account is filled in, on the credit side for a deposit and on the debit
        // side for a withdrawal. The bank's side comes from pankkitilit at the save.
        for (TitoTiliöintirivi& r : t.rivit) {
            (r.onPano() ? r.kreditTili : r.debetTili) = r.onPano() ? QStringLiteral("3000") : QStringLiteral("OST");
            r.vientiselitys = r.yritys;
            // Different codes for the two directions show in the expected entries that each
            // counter entry carries the code of its own row, while the bank entries carry 0.
            r.alvKoodi = r.onPano() ? 20 : 30;
            r.alvProsentti = QStringLiteral("24");
        }
        t.tositelaji = QStringLiteral("T");
        // The key is the account number as the reader gives it. Several statements of one account
        // share one key, so the map has one entry for each bank account and not for each
        // statement.
        for (const TitoTiliote& ote : luku.tiliotteet)
            t.pankkitilit.insert(ote.tilinumero, QStringLiteral("1910"));
        t.tilikaudenLoppu = Yritysaineisto::TilikaudenLoppu;
        return t;
    }

    // The entries as "account euro mk text" in the order written.
    QStringList viennit(int tositenumero) const
    {
        // Debits are positive and credits negative. Sorting by Yksilöinti gives the order of
        // writing, which the tests check as well as the content. The last two numbers are the
        // entry type and the VAT code.
        QStringList tulos;
        for (const QVariantList& r : yritys.rivit(
                 QStringLiteral("select Tilinro, Vienti_euro, Vienti_mk, Vientiselitys, Viennin_tyyppi, Alv_koodi from Vienti "
                                "where Tositenumero = %1 order by Yksilöinti")
                     .arg(tositenumero)))
            tulos << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(r[0].toString(), QString::number(r[1].toDouble(), 'f', 2),
                              QString::number(r[2].toDouble(), 'f', 2), r[3].toString(), r[4].toString(),
                              r[5].toString());
        return tulos;
    }
    // A query without rows also gives 0, so an expected 0 does not prove that the row exists.
    double arvo(const QString& sql) const { return yritys.rivit(sql).value(0).value(0).toDouble(); }

    ScriptedUiServices ui;
    Yritysaineisto yritys;
    QString edellinenKansio;
};

// The tables that a save writes, as text.
QString Taulut(const Yritysaineisto& yritys)
{
    // Taken before and after a save, the two strings are equal only if no row was added, removed
    // or changed in these four tables. The rowid order keeps the comparison steady between the
    // calls.
    QString teksti;
    for (const char* taulu : {"Tosite", "Vienti", "Tilit", "Parametrit"})
        for (const QVariantList& rivi :
             yritys.rivit(QStringLiteral("select * from %1 order by rowid").arg(QString::fromLatin1(taulu))))
            for (const QVariant& a : rivi)
                teksti += a.toString() + u'|';
    return teksti;
}

}  // namespace

TEST_F(TitoTallennusTest, EachNumberedStatementBecomesOneBalancedVoucher)
{
    // Five statements, of which the one numbered 0 must be passed over and the one without
    // transactions must still give a voucher; hence four vouchers.
    QStringList tietueet = tiliote(1, QStringLiteral("110131"), {15000, 2000, -3000});
    tietueet += tiliote(2, QStringLiteral("110228"), {1000, -5000});
    tietueet += tiliote(0, QStringLiteral("110315"), {700});
    tietueet += tiliote(3, QStringLiteral("110331"), {2500});
    tietueet += tiliote(4, QStringLiteral("110430"), {});
    TitoTallennettavat t = luettu(tietueet);
    const TitoTallennustulos tulos = TitoTositteetTallenna(t);
    ASSERT_TRUE(tulos.tallennettu) << tulos.virhe.toStdString() << ui.lastText().toStdString();
    EXPECT_EQ(tulos.tositteita, 4);

    // Deposits 150 + 20 = 170 and the withdrawal 30 leave a total of +140, so the bank side is
    // written first and as two entries. Marks are euros times 5.94573, rounded for each entry:
    // 891.86 + 118.91 = 1010.77, which matches the bank entry to the penny.
    EXPECT_EQ(viennit(1), (QStringList{"1910 -30.00 -178.37 Koonti debet 0 0", "1910 170.00 1010.77 Koonti kredit 0 0",
                                       "3000 -150.00 -891.86 ASIAKAS 1 0 20", "3000 -20.00 -118.91 ASIAKAS 2 0 20",
                                       "4000 30.00 178.37 ASIAKAS 3 0 30"}));
    // A total below 0: the bank entry last; the search code posts to its account.
    EXPECT_EQ(viennit(2), (QStringList{"3000 -10.00 -59.46 ASIAKAS 1 0 20", "4000 50.00 297.29 ASIAKAS 2 0 30",
                                       "1910 -40.00 -237.83 Koonti 0 0"}));
    // One row: the bank entry takes the row's text.
    EXPECT_EQ(viennit(3), (QStringList{"1910 25.00 148.64 ASIAKAS 1 0 0", "3000 -25.00 -148.64 ASIAKAS 1 0 20"}));
    // The statement without transactions has a voucher but no entries.
    EXPECT_TRUE(viennit(4).isEmpty());
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Vienti where Tositenumero = 0")), 0);
    // Every voucher nets to zero in both currencies.
    EXPECT_EQ(yritys.rivit(QStringLiteral("select Tositenumero from Vienti group by Tositenumero "
                                          "having round(sum(Vienti_euro), 4) <> 0 or round(sum(Vienti_mk), 4) <> 0"))
                  .size(),
              0);

    // Read in the order of creation, so index 0 is statement 1 and index 3 is the empty statement
    // 4.
    const QList<QVariantList> tositteet = yritys.rivit(QStringLiteral(
        "select Tositelaji, Tositenumero, Tositeselitys, Tito, Parametrit, Yksilöinti from Tosite order by Yksilöinti"));
    ASSERT_EQ(tositteet.size(), 4);
    EXPECT_EQ(tositteet[0][0].toString(), QStringLiteral("T"));
    EXPECT_EQ(tositteet[0][2].toString(), QStringLiteral("TITO"));
    EXPECT_TRUE(tositteet[0][3].toString().startsWith(QStringLiteral("T00")));
    // The voucher keeps the text of its own statement only; a second header would mean that the
    // file was cut in the wrong place.
    EXPECT_EQ(tositteet[0][3].toString().count(QStringLiteral("T00")), 1);
    // One item for each row: K or D for the side, the account and a tab. The account stays as
    // typed, so OST is kept here although the entry went to 4000.
    EXPECT_EQ(tositteet[0][4].toString(), QStringLiteral("{Tito=[TiliotteenTiliöinnit=\"K 3000\tK 3000\tD OST\t\"]}"));
    // Without rows the postings are empty, and so is the parameter text.
    EXPECT_EQ(tositteet[3][4].toString(), QString());
    EXPECT_TRUE(tositteet[3][3].toString().startsWith(QStringLiteral("T00")));
    // The join asks for both the identifier and the number to match, so an entry tied to the wrong
    // voucher drops out. The sum is 5 + 3 + 2 + 0 entries.
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Vienti v join Tosite t on t.Yksilöinti = v.Tositteen_yksilöinti "
                                  "and t.Tositenumero = v.Tositenumero")),
              10);

    // Year balances: the old balance plus the entries, in both currencies.
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("select Vuosisaldo_euro from Tilit where Tilinro = '1910'")), 1000 + 140 - 40 + 25);
    // The marks balance is the sum of the rounded entries, 6688.94. Converting the euro balance of
    // 1125 instead would give 6688.95 and fail here.
    EXPECT_NEAR(arvo(QStringLiteral("select Vuosisaldo_mk from Tilit where Tilinro = '1910'")),
                5945.73 - 178.37 + 1010.77 - 237.83 + 148.64, 1e-6);
    // The withdrawals of statements 1 and 2, 30 + 50, both booked through the search code.
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("select Vuosisaldo_euro from Tilit where Tilinro = '4000'")), 80);
    EXPECT_NEAR(arvo(QStringLiteral("select Vuosisaldo_mk from Tilit where Tilinro = '4000'")), 178.37 + 297.29, 1e-6);
    // Dates are compared as days counted from 30 December 1899; 30 April 2011 is 40663. The last
    // posting date comes from statement 4, so a voucher without entries moves it too.
    const double huhtikuunLoppu = arvo(QStringLiteral("select julianday('2011-04-30') - julianday('1899-12-30')"));
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("select Viimeinen_kirjauspvm from Parametrit")), huhtikuunLoppu);
    EXPECT_GE(arvo(QStringLiteral("select Suurin_pvm from Parametrit")), huhtikuunLoppu);
}

TEST_F(TitoTallennusTest, SplitRowsNextYearAndZeroStatements)
{
    // The limits of the next fiscal year must be in the parameters before the save, as a statement
    // dated after the current year is otherwise refused.
    for (auto [avain, pvm] : {std::pair{"SeuraavanTilikaudenAlkupvm", "1.1.2012"}, std::pair{"SeuraavanTilikaudenLoppupvm", "31.12.2012"}}) {
        QString arvo = QString::fromLatin1(pvm);
        ASSERT_TRUE(ParametritMemoAseta(QStringLiteral("Parametrimemo"), QStringLiteral("Kirjaukset"), QString::fromLatin1(avain), arvo));
    }
    QStringList tietueet = tiliote(5, QStringLiteral("111231"), {-125010});
    tietueet += tiliote(6, QStringLiteral("120115"), {4000});
    TitoTallennettavat t = luettu(tietueet);
    // A reference into t, so the changed split amounts further down are seen by the second save of
    // the same set.
    TitoTiliöintirivi& jako = t.rivit[0];
    // The three texts are read side by side: line n of each gives the account, amount and text of
    // part n. The parts carry the sign of the row and must add up to it: 1000.00 + 250.00 + 0.10 =
    // 1250.10.
    jako.debetTili = QStringLiteral("4000\r\nOST\r\n6800");
    jako.jakosummat = QStringLiteral("-1000,00\r\n-250,00\r\n-0,10");
    jako.vientiselitys = QStringLiteral("Osa 1\r\nOsa 2\r\nOsa 3");
    ASSERT_TRUE(TitoTositteetTallenna(t).tallennettu);
    // The bank entry in marks is the sum of the rounded parts, 5945.73 + 1486.43 + 0.59 = 7432.75.
    // Converting 1250.10 in one go would give 7432.76 and leave the voucher a penny out of
    // balance.
    EXPECT_EQ(viennit(5), (QStringList{"4000 1000.00 5945.73 Osa 1 0 30", "4000 250.00 1486.43 Osa 2 0 30",
                                       "6800 0.10 0.59 Osa 3 0 30", "1910 -1250.10 -7432.75 Osa 1\r\nOsa 2\r\nOsa 3 0 0"}));
    // The split stays one item, with its accounts separated by CR LF inside it.
    EXPECT_EQ(yritys.rivit(QStringLiteral("select Parametrit from Tosite where Tositenumero = 5")).value(0).value(0).toString(),
              QStringLiteral("{Tito=[TiliotteenTiliöinnit=\"D 4000\r\nOST\r\n6800\t\"]}"));
    // After the fiscal year: entries of the next year and no balance change.
    EXPECT_EQ(viennit(6), (QStringList{"1910 40.00 237.83 ASIAKAS 1 1 0", "3000 -40.00 -237.83 ASIAKAS 1 1 20"}));
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("select Vuosisaldo_euro from Tilit where Tilinro = '3000'")), 0);
    // Only statement 5 has touched the balance. The 40.00 of statement 6 belongs to the next year
    // and would otherwise show here.
    EXPECT_NEAR(arvo(QStringLiteral("select Vuosisaldo_euro from Tilit where Tilinro = '1910'")), 1000 - 1250.10, 1e-6);

    // A split whose parts do not add up is refused before anything is written.
    const QString ennen = Taulut(yritys);
    // The parts now make 1250.00 against a row of 1250.10. The snapshot already holds vouchers 5
    // and 6 from the first save.
    jako.jakosummat = QStringLiteral("-1000,00\r\n-250,00\r\n0");
    const TitoTallennustulos väärin = TitoTositteetTallenna(t);
    EXPECT_FALSE(väärin.tallennettu);
    EXPECT_TRUE(väärin.virhe.startsWith(QStringLiteral("Rivin 1 jakosummat eivät täsmää"))) << väärin.virhe.toStdString();
    EXPECT_EQ(Taulut(yritys), ennen);

    // Only zero statements: nothing written, the parameters as they were, yet a success.
    const TitoTallennustulos nollat = TitoTositteetTallenna(luettu(tiliote(0, QStringLiteral("110315"), {700})));
    EXPECT_TRUE(nollat.tallennettu);
    // Callers must therefore not take a count of 0 as a failure; the flag tells the two apart.
    EXPECT_EQ(nollat.tositteita, 0);
    EXPECT_EQ(Taulut(yritys), ennen);
}

TEST_F(TitoTallennusTest, AFailureAtAnyStatementLeavesTheBooksAsTheyWere)
{
    QStringList tietueet = tiliote(1, QStringLiteral("110131"), {15000, -3000});
    tietueet += tiliote(2, QStringLiteral("110228"), {1000});
    tietueet += tiliote(3, QStringLiteral("110331"), {2500});
    const TitoTallennettavat t = luettu(tietueet);
    // The temporary trigger exists only on this connection, the one the save uses. It counts the
    // inserts into Tosite and aborts the second, when voucher 1 has already been written and must
    // be taken back.
    sqlite3* db = Tietokanta->handle();
    // The second voucher's header fails.
    ASSERT_EQ(sqlite3_exec(db,
                           "create temp table kirjoitukset (n integer); insert into kirjoitukset values (0);"
                           "create temp trigger tosite_kaatuu before insert on Tosite begin "
                           "update kirjoitukset set n = n + 1; "
                           "select raise(abort, 'testin keskeytys') where (select n = 2 from kirjoitukset); end;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    const QString ennen = Taulut(yritys);
    const TitoTallennustulos tulos = TitoTositteetTallenna(t);
    EXPECT_FALSE(tulos.tallennettu);
    // The count is 0 although one voucher had gone through before the failure.
    EXPECT_EQ(tulos.tositteita, 0);
    EXPECT_TRUE(tulos.virhe.contains(QStringLiteral("tiliotteen 2 (28.02.11)"))) << tulos.virhe.toStdString();
    EXPECT_EQ(Taulut(yritys), ennen);

    // A missing counter account fails at the balance update, naming its statement.
    ASSERT_EQ(sqlite3_exec(db, "drop trigger tosite_kaatuu", nullptr, nullptr, nullptr), SQLITE_OK);
    // Each case changes a copy, so that t stays valid for the next one.
    TitoTallennettavat puuttuva = t;
    // The last row belongs to statement 3, so two whole vouchers and their balances are already
    // written when the missing account is met.
    puuttuva.rivit.last().kreditTili = QStringLiteral("9999");
    const TitoTallennustulos tili = TitoTositteetTallenna(puuttuva);
    EXPECT_FALSE(tili.tallennettu);
    EXPECT_TRUE(tili.virhe.startsWith(QStringLiteral("Tiliä 9999 ei löydy saldon päivityksessä"))) << tili.virhe.toStdString();
    EXPECT_TRUE(tili.virhe.contains(QStringLiteral("tiliotteen 3"))) << tili.virhe.toStdString();
    EXPECT_EQ(Taulut(yritys), ennen);

    // A record kind the reader does not know: nothing is written.
    TitoTallennettavat tuntematon = t;
    // Only the text is changed and the rows are left alone, so the refusal shows that the save
    // goes through the text again and does not rely on the rows.
    tuntematon.teksti += QStringLiteral("T99XXX\r\n");
    EXPECT_FALSE(TitoTositteetTallenna(tuntematon).tallennettu);
    EXPECT_EQ(Taulut(yritys), ennen);
}

TEST_F(TitoTallennusTest, EachStatementIsBookedOnItsOwnBankAccount)
{
    // The second bank account needs a ledger account of its own, so that its entries and balance
    // can be told from those of 1910.
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral(
        "insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) values ('1911', 'Toinen pankki', -1, 1911)")));
    const QString toinen = QStringLiteral("22345600000788");
    // Each account numbers its statements itself: both are number 1. The second voucher takes the
    // next free number of the type.
    QStringList tietueet = tiliote(1, QStringLiteral("110131"), {5000});
    tietueet += tiliote(1, QStringLiteral("110228"), {-1200}, toinen);
    TitoTallennettavat t = luettu(tietueet);
    // The map is keyed by the short form of the account number, so the long form used in the
    // header record would not be found.
    const QString toisenLyhyt = TilinumeroLyhyeksi(toinen);
    ASSERT_EQ(t.pankkitilit.size(), 2);
    ASSERT_TRUE(t.pankkitilit.contains(toisenLyhyt));
    // luettu() points every bank account to 1910; this one is redirected before the save.
    t.pankkitilit[toisenLyhyt] = QStringLiteral("1911");
    const TitoTallennustulos tulos = TitoTositteetTallenna(t);
    ASSERT_TRUE(tulos.tallennettu);
    // One message only: the first statement gets the number it asks for, and just the changed
    // number is reported, with the period end to tell the two statements apart.
    EXPECT_EQ(tulos.numeronMuutokset,
              QStringList{QStringLiteral("Tiliotteen 1 (28.02.11) tositteen numero on T 2, koska numero 1 on jo käytössä.")});
    EXPECT_EQ(viennit(1), (QStringList{"1910 50.00 297.29 ASIAKAS 1 0 0", "3000 -50.00 -297.29 ASIAKAS 1 0 20"}));
    EXPECT_EQ(viennit(2), (QStringList{"4000 12.00 71.35 ASIAKAS 1 0 30", "1911 -12.00 -71.35 ASIAKAS 1 0 0"}));
    // 1910 gets nothing from the second statement, and 1911 starts from an empty balance.
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("select Vuosisaldo_euro from Tilit where Tilinro = '1910'")), 1000 + 50);
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("select Vuosisaldo_euro from Tilit where Tilinro = '1911'")), -12);

    // A bank account without a ledger account refuses the whole file.
    const QString ennen = Taulut(yritys);
    // Statement 1 still has its ledger account, yet it must not be booked without the other.
    t.pankkitilit.remove(toisenLyhyt);
    const TitoTallennustulos ilman = TitoTositteetTallenna(t);
    EXPECT_FALSE(ilman.tallennettu);
    EXPECT_TRUE(ilman.virhe.startsWith(TitoPankkitiliPuuttuu(toisenLyhyt))) << ilman.virhe.toStdString();
    EXPECT_EQ(Taulut(yritys), ennen);
}

TEST_F(TitoTallennusTest, AStatementOutsideTheFiscalYearIsRefused)
{
    // The fixture's year is 2011; a statement of 2006, and one after the year with no next-year limits.
    for (const char* loppupvm : {"060331", "120131"}) {
        const QString ennen = Taulut(yritys);
        const QByteArray tiedostoEnnen = yritys.tiiviste();
        // The first statement is valid and comes before the refused one, so the unchanged books
        // show that the file is saved whole or not at all.
        QStringList tietueet = tiliote(1, QStringLiteral("110131"), {5000});
        tietueet += tiliote(2, QString::fromLatin1(loppupvm), {1264100});
        const TitoTallennustulos tulos = TitoTositteetTallenna(luettu(tietueet));
        EXPECT_FALSE(tulos.tallennettu) << loppupvm;
        EXPECT_TRUE(tulos.virhe.contains(QStringLiteral("ei ole"))) << tulos.virhe.toStdString();
        EXPECT_TRUE(tulos.virhe.contains(QStringLiteral("tiliotteen 2"))) << tulos.virhe.toStdString();
        EXPECT_EQ(Taulut(yritys), ennen) << loppupvm;
        EXPECT_EQ(yritys.tiiviste(), tiedostoEnnen) << loppupvm;
    }
}

TEST_F(TitoTallennusTest, EntriesWithoutATextTakeThePayeeAndTheMessage)
{
    // A deposit and a withdrawal, with their entry texts emptied to bring the substitute text into
    // use.
    TitoTallennettavat t = luettu(tiliote(1, QStringLiteral("110131"), {5000, -2000}));
    for (TitoTiliöintirivi& r : t.rivit)
        r.vientiselitys.clear();
    // The payee comes first and each line of the message follows after a comma, so the CR LF does
    // not reach the entry text.
    t.rivit[0].selitys = QStringLiteral("Lasku 1201\r\nViite 00000000000000001232");
    // Without a payee or a message the text falls to kirjausselite, with no leading comma.
    t.rivit[1].yritys.clear();
    t.rivit[1].kirjausselite = QStringLiteral("TILISIIRTO");
    ASSERT_TRUE(TitoTositteetTallenna(t).tallennettu);
    // The total is +30, so there are two bank entries; they keep their fixed texts whatever the
    // rows contain.
    EXPECT_EQ(viennit(1), (QStringList{"1910 -20.00 -118.91 Koonti debet 0 0", "1910 50.00 297.29 Koonti kredit 0 0",
                                       "3000 -50.00 -297.29 ASIAKAS 1, Lasku 1201, Viite 00000000000000001232 0 20",
                                       "4000 20.00 118.91 TILISIIRTO 0 30"}));
}

}  // namespace zelvo::test
