// Correcting the books in the journal browser: the save of a corrected entry with its balances,
// voucher header and balance-ledger links; the right-click prints, the red switch and the memo
// voucher; deleting an entry or a voucher and copying an entry. Every change lands whole or not
// at all.

#include "OdotusTila.h"
#include "Paivakirjatesti.h"

#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/parametriteksti.h"
#include "forms/popupvalikko.h"
#include "forms/yleisdialogi.h"
#include "lists/tktulostus.h"
#include "platform/ui/KehysTila.h"
#include "vouchers/tositetila.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QTest>
#include <sqlite3.h>

#include <functional>
#include <optional>

namespace zelvo {
namespace {

// Red sits in the lowest byte, the reverse of the usual 0xRRGGBB order.
constexpr ui::RgbColour Punainen = 0x0000FF;
constexpr ui::RgbColour Musta = 0x000000;

// Adds to the journal fixture what the correction tests share: entries are found by voucher number
// and account, brought into the panel by key with näytä, changed there or through a popup command,
// and then read back from the tables by SQL. The write counter lets a test refuse one chosen write
// and compare the whole tables before and after. Amounts typed into field 14 are euros; the marks
// follow at 5,94573 to the euro.
class Korjaus : public Päiväkirja {
protected:
    // A query without rows gives an invalid QVariant, which reads as 0 or an empty string, so a
    // missing row looks the same as a zero.
    QVariant arvo(const QString& lause) { return yritys.rivit(lause).value(0).value(0); }
    // Gives 0 when the voucher has no entry on the account, and the first row the query returns
    // when it has several. Since 0 also means "no entry" to komento, a mistyped account would run
    // the command on the current row.
    qint64 vienti(double tositenumero, const char* tilinro)
    {
        return arvo(QStringLiteral("select Yksilöinti from Vienti where Tositenumero=%1 and Tilinro='%2'")
                        .arg(tositenumero)
                        .arg(QString::fromUtf8(tilinro)))
            .toLongLong();
    }
    // "marks euros" of an account's year balances.
    QString saldo(const char* tilinro)
    {
        const QVariantList r = yritys.rivit(QStringLiteral("select Vuosisaldo_mk, Vuosisaldo_euro from Tilit where Tilinro='%1'")
                                                .arg(QString::fromUtf8(tilinro)))
                                   .value(0);
        // The doubles are written without trailing zeros and with a dot, so 1000 marks and 250
        // euros read "1000 250". The expected texts in the tests follow that form.
        return QStringLiteral("%1 %2").arg(r.value(0).toDouble()).arg(r.value(1).toDouble());
    }
    // Looks the row up afresh by the entry's key, because row numbers shift when entries are added
    // or deleted or the grid is filled again. Gives -1 when the entry is not listed.
    static int riviAvaimella(const grid::FlexGrid& g, qint64 yksilöinti)
    {
        const int s = sarake(g, QStringLiteral("Yksilöinti"));
        for (int r = 1; r < g.Rows(); ++r)
            if (g.cellValue(r, s).toLongLong() == yksilöinti)
                return r;
        return -1;
    }
    // Makes the entry the current row and fills the panel from it. The ASSERT lines end only this
    // helper: the calling test runs on, so a failure here can be followed by others that it
    // caused.
    void näytä(PäiväkirjanSelaus& f, qint64 yksilöinti)
    {
        grid::FlexGrid& g = f.vsFlexGrid1();
        const int r = riviAvaimella(g, yksilöinti);
        ASSERT_GE(r, 1);
        pudota(f, r, [&] { g.setCurrentCell(r, 1); });
        // The panel is filled explicitly as well, since moving to the row that is already current
        // changes nothing in the grid. Tests depend on this to get the stored values back over
        // what they typed a moment ago.
        f.VienninTiedotRuutuun();
        ASSERT_EQ(f.VienninYksilöinti, yksilöinti);
    }
    // Runs what moves the grid to the row; what the step before typed and left unsaved is
    // dropped at the question, which is left out of the boxes shown.
    void pudota(PäiväkirjanSelaus& f, int rivi, const std::function<void()>& siirto)
    {
        // The question about unsaved work is expected only when the row really changes and the
        // panel holds changes. Both are read before the move, because the move alters them.
        const bool kysytään = rivi != f.vsFlexGrid1().currentRow() && f.PaneeliMuutettu();
        // Put at the front, so this No goes to the question about the unsaved work and the answers
        // a test has queued stay for the questions of its own command.
        if (kysytään)
            ui.answers.push_front(ui::MessageResult::No);
        const qsizetype ennen = ui.shown.size();
        siirto();
        // The question is the first box the move shows, so it stands at the index that was the
        // size before. Removing just that one leaves the boxes of earlier steps and those of the
        // command itself for the test to check.
        if (kysytään && ui.shown.size() > ennen)
            ui.shown.remove(ennen);
    }
    // The command as the popup framework hands it over.
    void komento(PäiväkirjanSelaus& f, const QString& teksti, qint64 vienti = 0)
    {
        // Without an entry the command is run on whatever row is current, and HiiriRivi and
        // PopupVienti keep their values from the command before.
        if (vienti != 0) {
            f.HiiriRivi = int16_t(riviAvaimella(f.vsFlexGrid1(), vienti));
            f.PopupVienti = vienti;
        }
        PopupKomento = teksti;
        // Set to a value other than 0 so that the check at the end means something: the handler
        // has to put it back to 0 for the command to count as handled.
        PopupValittu = 5;
        // A command on an entry may move the grid to its row, so the row given to pudota is the
        // entry's own; for a command without an entry it is the current row, and no question is
        // then expected.
        pudota(f, vienti != 0 ? f.HiiriRivi : f.vsFlexGrid1().currentRow(), [&] { f.PopupToimintoSuorita(); });
        EXPECT_EQ(PopupValittu, 0);
    }
    QString huomautus(PäiväkirjanSelaus& f) { return c(f, "Huomautusteksti").Caption(); }
    // The tables the corrections write, as text.
    QString taulut()
    {
        QString teksti;
        for (const char* taulu : {"Tosite", "Vienti", "Tilit"})
            for (const QVariantList& rivi : yritys.rivit(QStringLiteral("select * from %1 order by rowid").arg(QString::fromLatin1(taulu))))
                for (const QVariant& a : rivi)
                    teksti += a.toString() + u'|';
        return teksti;
    }
    // Every write (insert, update, delete) of the three tables counted; the one numbered `raja`
    // is refused.
    void kirjoituksetLaske()
    {
        // Temporary tables and triggers are seen only by the connection that creates them, so they
        // must be made on the program's own handle. They also stay out of the company's database
        // file and go when the connection closes.
        sqlite3* db = Tietokanta->handle();
        // The row starts with raja 0, which refuses nothing: the counter has already been raised
        // to at least 1 when the two are compared.
        ASSERT_EQ(sqlite3_exec(db, "create temp table kirjoitukset (n integer, raja integer); insert into kirjoitukset values (0, 0);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        for (const char* taulu : {"Tosite", "Vienti", "Tilit"}) {
            for (const char* laji : {"insert", "update", "delete"}) {
                // SQLite runs a trigger once per row, so an update reaching three rows counts as
                // three writes. The counter is raised first and compared after that, which makes
                // raja 1 refuse the very first write. The abort backs out the refused statement,
                // the trigger's own counting included, but leaves the transaction open, so undoing
                // the earlier writes is left to the code under test.
                const QByteArray lause = QStringLiteral("create temp trigger kirjoitus_%1_%2 before %2 on %1 begin "
                                                        "update kirjoitukset set n = n + 1; "
                                                        "select raise(abort, 'testin keskeytys') where (select n = raja from kirjoitukset); end;")
                                             .arg(QString::fromLatin1(taulu), QString::fromLatin1(laji))
                                             .toUtf8();
                ASSERT_EQ(sqlite3_exec(db, lause.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
            }
        }
    }
    void kirjoitusRaja(int raja)
    {
        // Restarts the count along with the limit, so raja numbers the writes from this call on; 0
        // lets all of them through while the triggers stay in place.
        const QByteArray lause = QStringLiteral("update kirjoitukset set n = 0, raja = %1").arg(raja).toUtf8();
        ASSERT_EQ(sqlite3_exec(Tietokanta->handle(), lause.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void reskontraKäyttöön()
    {
        kytkin("Saldoreskontra_käytössä", -1);
        sql(QStringLiteral("Update Parametrit set Käsittelyvaluutta=1"));
    }
    // A sales invoice of 124.00 on voucher 1 with payments of 60.00 (voucher 15) and 40.00 (22).
    struct Lasku {
        // The three numbers are the Yksilöinti keys of entries, not voucher numbers: the invoice
        // entry on 1700 and the two payments allocated to it.
        qint64 lasku, a, b;
    };
    Lasku laskuJaSuoritukset()
    {
        // The net amount of 100 becomes an invoice of 124,00 with VAT. The payments of 60 and 40
        // make 100 paid, so 24,00 stays open.
        const long tosite = yritys.lisääMyyntilasku(1, QDate(2011, 1, 10), 100);
        const long lasku = yritys.reskontraMerkitse(tosite, QStringLiteral("1700"), 1, QStringLiteral("A1"));
        const long a = yritys.lisääSuoritus(lasku, QStringLiteral("M"), 15, QDate(2011, 1, 20), 60);
        const long b = yritys.lisääSuoritus(lasku, QStringLiteral("M"), 22, QDate(2011, 1, 25), 40);
        return {lasku, a, b};
    }
};

// An amount correction has to move the account's year balance by the difference, and an account
// change has to take the old amount from one account and add the new one to the other. Three equal
// vouchers keep the cases apart, so each starts from an entry of 50 euros.
TEST_F(Korjaus, AmountAndAccountMoveTheYearBalancesExceptForANextYearEntry)
{
    for (double n : {1, 2, 3})
        yritys.lisääTosite(QStringLiteral("M"), n, QDate(2011, 3, 1), QStringLiteral("Kulu"),
                           {{QStringLiteral("6800"), 50}, {QStringLiteral("1910"), -50}});
    // Type 1 makes the third voucher's entry one that the year balances leave out. The correction
    // itself must still be stored, only the balances of both accounts stay put.
    sql(QStringLiteral("Update Vienti set Viennin_tyyppi=1 where Tositenumero=3"));
    PäiväkirjanSelaus& f = avaa();
    const struct {
        double tosite;
        const char* tili;
        const char* vanhalle;  // the balance change of 6800
        const char* uudelle;   // the balance change of the account moved to
    } tapaukset[] = {
        {1, "6800", "356.74 10", "356.74 10"},
        {2, "4000", "0 -50", "356.74 60"},
        {3, "4000", "0 0", "0 0"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.tosite);
        const qint64 v = vienti(t.tosite, "6800");
        const auto muutos = [&](const QString& ennen, const char* tili) {
            const QStringList a = ennen.split(u' ');
            const QStringList b = saldo(tili).split(u' ');
            // The differences are rounded so that floating point remainders of a subtraction do
            // not show up in the text compared.
            return QStringLiteral("%1 %2").arg(Pyöristä(b[0].toDouble() - a[0].toDouble())).arg(Pyöristä(b[1].toDouble() - a[1].toDouble()));
        };
        // Both balances are read afresh for each case, because the cases before have already moved
        // the same accounts.
        const QString vanha = saldo("6800");
        const QString uusi = saldo("4000");
        näytä(f, v);
        f.Syöttökenttä(2).setText(QString::fromUtf8(t.tili));
        f.Syöttökenttä(14).setText(QStringLiteral("60"));
        // The marks field follows the euros as they are typed: 60 * 5,94573 = 356,7438, to the
        // cent 356,74.
        EXPECT_EQ(f.Syöttökenttä(3).Text(), QStringLiteral("356,74"));
        ui.answers = {ui::MessageResult::Yes};  // stored out of balance
        f.TalletaVientiRuudusta();
        EXPECT_EQ(yritys.rivit(QStringLiteral("select Tilinro, Vienti_mk, Vienti_euro from Vienti where Yksilöinti=%1").arg(v)).value(0),
                  (QVariantList{QString::fromUtf8(t.tili), 356.74, 60.0}));
        EXPECT_EQ(muutos(vanha, "6800"), QString::fromUtf8(t.vanhalle));
        // Compared as a QByteArray, because == between two char pointers would compare addresses
        // and not the account numbers.
        if (QByteArray(t.tili) != "6800") {
            EXPECT_EQ(muutos(uusi, "4000"), QString::fromUtf8(t.uudelle));
            // The entry was posted with no VAT code given. Moving it to 4000 gives it the code 30,
            // whereas a correction that stays on its account leaves the code alone, as the VAT
            // test below shows.
            EXPECT_EQ(arvo(QStringLiteral("select Alv_koodi from Vienti where Yksilöinti=%1").arg(v)).toInt(), 30);
        }
        // The notice comes in the third case too: an entry left out of the year balances still
        // counts in the balance of its voucher, here 60 against -50.
        EXPECT_TRUE(huomautus(f).contains(QStringLiteral("ei täsmää"))) << huomautus(f).toStdString();
    }
}

// An amount typed with thousands separators is read as meant; one with more decimals than cents is
// refused, and the entry keeps what it had.
TEST_F(Korjaus, TypedAmountsAreReadAsMeantOrRefused)
{
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 1), QStringLiteral("Kulu"),
                       {{QStringLiteral("6800"), 50}, {QStringLiteral("1910"), -50}});
    PäiväkirjanSelaus& f = avaa();
    const qint64 v = vienti(1, "6800");
    const QString rivi = QStringLiteral("select Vienti_mk, Vienti_euro from Vienti where Yksilöinti=%1").arg(v);
    // One answer is enough for the three spellings. The first takes the voucher from balance to 1
    // 184,56 euros out, and the other two write the same amount again.
    ui.answers = {ui::MessageResult::Yes};  // the first amount stored out of balance
    for (const char* teksti : {"1.234,56", "1,234.56", "1 234,56"}) {
        SCOPED_TRACE(teksti);
        näytä(f, v);
        f.Syöttökenttä(14).setText(QString::fromUtf8(teksti));
        f.TalletaVientiRuudusta();
        // 1 234,56 euros are 7 340,3604 marks, to the cent 7 340,36.
        EXPECT_EQ(yritys.rivit(rivi).value(0), (QVariantList{7340.36, 1234.56}));
    }
    // Emptied so that the last box looked at below can only come from the refused amount.
    ui.shown.clear();
    näytä(f, v);
    // The comma is the only separator here, so it is read as the decimal mark and leaves three
    // decimals. In "1,234.56" the dot after it makes the comma a thousands separator.
    f.Syöttökenttä(14).setText(QStringLiteral("12,345"));
    f.TalletaVientiRuudusta();
    EXPECT_EQ(yritys.rivit(rivi).value(0), (QVariantList{7340.36, 1234.56}));
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_TRUE(ui.shown.last().text.contains(QStringLiteral("enemmän kuin kaksi desimaalia"))) << ui.shown.last().text.toStdString();
}

TEST_F(Korjaus, ACorrectionKeepsTheStoredVatCodeAndRateUnlessTheUserChangesThem)
{
    // A sale at 24 % on an account that now offers 25,5 % only, and a VAT settlement entry (code
    // 85) on the VAT debt account, whose own code is 0.
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 1, 15), QStringLiteral("Myynti"),
                       {{QStringLiteral("1910"), 124}, {QStringLiteral("3000"), -100, 20, 24}, {QStringLiteral("2939"), -24}});
    yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 2, 12), QStringLiteral("Alv-tilitys"),
                       {{QStringLiteral("2939"), 24, 85, 0}, {QStringLiteral("1910"), -24}});
    sql(QStringLiteral("Update Tilit set Alv_prosentit='25.5' where Tilinro='3000'"));
    PäiväkirjanSelaus& f = avaa();
    const auto alv = [&](qint64 v) {
        return yritys.rivit(QStringLiteral("select Alv_koodi, Alv_prosentti from Vienti where Yksilöinti=%1").arg(v)).value(0);
    };
    const struct {
        double tosite;
        const char* tili;
        const char* prosentit;  // the account's rates at the correction
        int valinta;            // the rate the user chooses, -1 none
        // The VAT code and the rate that the entry must hold after the save.
        QVariantList odotettu;
    } tapaukset[] = {
        {1, "3000", "25.5", -1, {20, 24.0}},
        {2, "2939", "", -1, {85, 0.0}},
        {1, "3000", "24,25.5", -1, {20, 24.0}},
        {1, "3000", "24,25.5", 1, {20, 25.5}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(std::to_string(t.tosite) + " " + t.prosentit);
        // The account's rates have to be in place before the entry is shown, since the rate list
        // is filled when the entry comes into the panel.
        sql(QStringLiteral("Update Tilit set Alv_prosentit='%1' where Tilinro='%2'")
                .arg(QString::fromUtf8(t.prosentit), QString::fromUtf8(t.tili)));
        const qint64 v = vienti(t.tosite, t.tili);
        näytä(f, v);
        f.Syöttökenttä(4).setText(QStringLiteral("Korjattu selite"));
        // Chosen only after the entry is in the panel, because showing an entry sets the list's
        // selection anew. Index 1 of "24,25.5" is 25.5.
        if (t.valinta >= 0)
            c(f, "AlvProsenttiCombo").setListIndex(t.valinta);
        f.TalletaVientiRuudusta();
        EXPECT_EQ(arvo(QStringLiteral("select Vientiselitys from Vienti where Yksilöinti=%1").arg(v)).toString(),
                  QStringLiteral("Korjattu selite"));
        EXPECT_EQ(alv(v), t.odotettu);
    }
}

TEST_F(Korjaus, AnUnbalancedCorrectionOrEntryDeletionIsToldInAMessage)
{
    kaksiTositetta();
    // A company that keeps its books in both currencies is told both differences.
    sql(QStringLiteral("Update Parametrit set Mk_käytössä=-1, Euro_käytössä=-1"));
    // The marks beside the euros, as the panel converts them: 50,00 euros are 297,29 marks.
    sql(QStringLiteral("Update Vienti set Vienti_mk=297.29 where Tositenumero=2 and Tilinro='6800'"));
    // With the marks set on both entries the voucher balances in both currencies, so the
    // differences told below come from the correction alone.
    sql(QStringLiteral("Update Vienti set Vienti_mk=-297.29 where Tositenumero=2 and Tilinro='1910'"));
    PäiväkirjanSelaus& f = avaa();
    näytä(f, vienti(2, "6800"));
    f.Syöttökenttä(14).setText(QStringLiteral("60,25"));
    // Drops the boxes shown so far, so the count of two covers only the save: first the question,
    // then the message that the voucher is stored out of balance.
    viestit();
    ui.answers = {ui::MessageResult::Yes};
    f.TalletaVientiRuudusta();
    QStringList näytetyt = viestit();
    ASSERT_EQ(näytetyt.size(), 2);
    // 60,25 euros are 358,23 marks: 60,94 more than the bank's 297,29.
    EXPECT_EQ(näytetyt[0], QStringLiteral("Tosite 2 ei täsmää muutoksen jälkeen: erotus 10,25 euroa, 60,94 mk. "
                                          "Tallennetaanko muutos silti?"));
    EXPECT_EQ(näytetyt[1], QStringLiteral("Tosite 2 ei täsmää: erotus 10,25 euroa, 60,94 mk"));
    EXPECT_EQ(huomautus(f), näytetyt[1]);

    // A balanced correction says nothing.
    näytä(f, vienti(2, "6800"));
    // Back at 50 euros the marks are converted to 297,29 again, which matches the bank entry in
    // both currencies.
    f.Syöttökenttä(14).setText(QStringLiteral("50"));
    f.TalletaVientiRuudusta();
    EXPECT_EQ(viestit(), QStringList());

    ui.answers.push_back(ui::MessageResult::Yes);
    komento(f, QStringLiteral("Poista vienti"), vienti(1, "2939"));
    näytetyt = viestit();
    ASSERT_EQ(näytetyt.size(), 2);
    // Without the VAT entry 124 - 100 = 24 euros remain. Only the beginning is compared, so
    // whatever is told of the marks after the euros is left open.
    EXPECT_TRUE(näytetyt[1].startsWith(QStringLiteral("Tosite 1 ei täsmää: erotus 24,00 euroa"))) << näytetyt[1].toStdString();
}

// A change that would leave a voucher out of balance is stored only when the user agrees: refused,
// no stored voucher is out of balance after any edit the browser offers. Agreed, the grand total
// shows the difference and the window asks again before it closes on the voucher.
TEST_F(Korjaus, AChangeThatUnbalancesAVoucherIsStoredOnlyWhenTheUserAgrees)
{
    kytkin("Euro_käytössä", -1);
    kaksiTositetta();
    // Lists the vouchers whose euros do not sum to zero, with the difference. Rounding to cents
    // keeps the remainders of floating point sums from making a balanced voucher look unbalanced.
    const auto epätasapainoiset = [this] {
        return yritys.rivit(QStringLiteral("select Tositenumero, round(sum(Vienti_euro), 2) from Vienti "
                                           "group by Tositteen_yksilöinti having round(sum(Vienti_euro), 2) <> 0"));
    };
    PäiväkirjanSelaus& f = avaa();
    const grid::FlexGrid& g = f.vsFlexGrid1();
    // The state that each refused edit has to leave exactly as it was, in the headers and account
    // balances as well as in the entries.
    const QString ennen = taulut();

    // Each edit the browser offers, answered No.
    näytä(f, vienti(2, "6800"));
    f.Syöttökenttä(14).setText(QStringLiteral("60"));
    viestit();
    ui.answers = {ui::MessageResult::No};
    f.TalletaVientiRuudusta();
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Tosite 2 ei täsmää muutoksen jälkeen: erotus 10,00 euroa. "
                                                    "Tallennetaanko muutos silti?")});
    EXPECT_EQ(huomautus(f), QStringLiteral("Muutosta ei tallennettu: tosite 2 ei täsmäisi"));
    // A refusal keeps what was typed, so the user can go on correcting it. The next näytä then
    // drops it through pudota.
    EXPECT_EQ(f.Syöttökenttä(14).Text(), QStringLiteral("60"));
    EXPECT_EQ(taulut(), ennen);

    näytä(f, vienti(1, "2939"));
    // Account and amount are changed in one save and asked about once: 124 - 100 - 23 leaves 1
    // euro.
    f.Syöttökenttä(2).setText(QStringLiteral("1910"));
    f.Syöttökenttä(14).setText(QStringLiteral("-23"));
    ui.answers = {ui::MessageResult::No};
    f.TalletaVientiRuudusta();
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Tosite 1 ei täsmää muutoksen jälkeen: erotus 1,00 euroa. "
                                                    "Tallennetaanko muutos silti?")});
    EXPECT_EQ(taulut(), ennen);

    ui.answers = {ui::MessageResult::No};
    komento(f, QStringLiteral("Poista vienti"), vienti(1, "2939"));
    // A deletion asks only once. The warning about the balance is a part of the question whether
    // to delete, not a second box after it.
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Poistetaanko käsiteltävä vienti tositteesta 1, tili= 2939. Tosite ei "
                                                    "täsmää poiston jälkeen: erotus 24,00 euroa")});
    // No answer is queued, since the copy has a zero amount and cannot unbalance the voucher. From
    // here on voucher 2 has two entries on 1910, one of -50 and one of 0.
    komento(f, QStringLiteral("Lisää vienti"), vienti(2, "1910"));
    EXPECT_EQ(epätasapainoiset(), QList<QVariantList>());
    // A change that keeps the balance is stored without a question.
    näytä(f, vienti(2, "6800"));
    // Only the account changes and the amount of 50 stays, so the voucher still sums to zero and
    // nothing is asked.
    f.Syöttökenttä(2).setText(QStringLiteral("4000"));
    f.TalletaVientiRuudusta();
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Vienti where Tositenumero=2 and Tilinro='4000'")).toInt(), 1);
    EXPECT_EQ(viestit(), QStringList());
    EXPECT_EQ(epätasapainoiset(), QList<QVariantList>());

    // Agreed: stored, told, and the grand total shows the difference.
    näytä(f, vienti(2, "4000"));
    f.Syöttökenttä(14).setText(QStringLiteral("60"));
    ui.answers = {ui::MessageResult::Yes};
    f.TalletaVientiRuudusta();
    EXPECT_EQ(epätasapainoiset(), (QList<QVariantList>{{2.0, 10.0}}));
    EXPECT_EQ(huomautus(f), QStringLiteral("Tosite 2 ei täsmää: erotus 10,00 euroa"));
    const int yhteensä = g.Rows() - 1;
    ASSERT_TRUE(g.isSubtotalRow(yhteensä));
    // The other voucher sums to zero, so the grand total of the whole listing equals the
    // difference of this one: 60 - 50 = 10.
    EXPECT_EQ(g.cellValue(yhteensä, sarake(g, QStringLiteral("Vienti_euro"))).toDouble(), 10.0);

    // Closing on it asks; No keeps the window for the correction that balances it.
    viestit();
    ui.answers = {ui::MessageResult::No};
    // The difference has been accepted and stored, so there is no unsaved work in the panel; the
    // question at closing comes from the unbalanced voucher alone.
    f.Unload();
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Tosite 2 ei täsmää: erotus 10,00 euroa. Suljetaanko selaus silti?")});
    // Two entries of the voucher are on 1910 now, and the lookup takes the first one the query
    // returns. The balance expected below holds when that is the entry of -50: 60 - 60 + 0 = 0.
    näytä(f, vienti(2, "1910"));
    f.Syöttökenttä(14).setText(QStringLiteral("-60"));
    f.TalletaVientiRuudusta();
    EXPECT_EQ(epätasapainoiset(), QList<QVariantList>());
    f.Unload();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(viestit(), QStringList());
}

// An unbalanced voucher is told in the currencies the company keeps: a mark cent left over from
// the conversions is no difference of a euro-only company's books.
TEST_F(Korjaus, AnUnbalancedVoucherIsToldInTheCurrenciesInUse)
{
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 1), QStringLiteral("Kulu"),
                       {{QStringLiteral("6800"), 10}, {QStringLiteral("1910"), -10}});
    // Ten euros are 59,4573 marks, so 59,46 and 59,45 differ by one cent of rounding while the
    // euros balance exactly.
    sql(QStringLiteral("Update Vienti set Vienti_mk=59.46 where Tositenumero=1 and Tilinro='6800'"));
    sql(QStringLiteral("Update Vienti set Vienti_mk=-59.45 where Tositenumero=1 and Tilinro='1910'"));
    const struct {
        int mk;
        const char* huomautus;
    } tapaukset[] = {{0, ""}, {-1, "Tosite 1 ei täsmää: erotus 0,01 mk"}};
    // The company's currencies are set before the window is opened, and the window is dropped at
    // the end of each round, so the second round opens a fresh one with marks in use.
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mk);
        sql(QStringLiteral("Update Parametrit set Mk_käytössä=%1, Euro_käytössä=-1").arg(t.mk));
        PäiväkirjanSelaus& f = avaa();
        // Cleared so that the text checked below can only have been written by this save.
        c(f, "Huomautusteksti").setCaption(QString());
        näytä(f, vienti(1, "6800"));
        // Only the description is touched, so the difference was there before the correction. In
        // the second round even the text is the one already stored, and the notice about the mark
        // cent is still expected.
        f.Syöttökenttä(4).setText(QStringLiteral("Toimistokulu"));
        f.TalletaVientiRuudusta();
        EXPECT_EQ(arvo(QStringLiteral("select Vientiselitys from Vienti where Tositenumero=1 and Tilinro='6800'")).toString(),
                  QStringLiteral("Toimistokulu"));
        if (t.mk == 0)
            EXPECT_FALSE(huomautus(f).contains(QStringLiteral("ei täsmää"))) << huomautus(f).toStdString();
        else
            EXPECT_EQ(huomautus(f), QString::fromUtf8(t.huomautus));
        ui::forms().reset();
    }
}

// The number, date and type are kept both in the voucher header and in each of its entries, so a
// correction made through one entry has to reach them all.
TEST_F(Korjaus, NumberDateAndTypeReachTheHeaderAndEveryEntryInsideTheYear)
{
    kytkin("Tositelajit_käytössä", -1);
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    const qint64 v = vienti(1, "3000");
    // The voucher is followed by its key and not by its number, since the number is one of the
    // things being changed.
    const qint64 tosite = arvo(QStringLiteral("select Tositteen_yksilöinti from Vienti where Yksilöinti=%1").arg(v)).toLongLong();
    const auto otsikot = [&] {
        // The union drops duplicate rows, so a single row in the result proves that the header and
        // all entries carry the same number, date and type. A row left behind with an old value
        // would show up as a second one.
        return yritys.rivit(QStringLiteral("select distinct Tositenumero, Pvm, Tositelaji from Vienti where Tositteen_yksilöinti=%1 "
                                           "union select Tositenumero, Pvm, Tositelaji from Tosite where Yksilöinti=%1")
                                .arg(tosite));
    };
    const QList<QVariantList> ennen = otsikot();
    // A date outside the fiscal year is refused with nothing written.
    näytä(f, v);
    // Dates are typed as day, month and year in two digits each: this is 15 January 2012, while
    // the fiscal year is that of 2011.
    f.Syöttökenttä(1).setText(QStringLiteral("150112"));
    viestit();
    f.TalletaVientiRuudusta();
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Päivämäärä ei ole tilikauden rajoissa")});
    EXPECT_EQ(otsikot(), ennen);

    näytä(f, v);
    f.Syöttökenttä(0).setText(QStringLiteral("7"));
    f.Syöttökenttä(1).setText(QStringLiteral("200111"));
    f.Syöttökenttä(5).setText(QStringLiteral("O"));
    f.TalletaVientiRuudusta();
    // Dates are stored as the number of days from 30 December 1899, so 20 January 2011 is 40563.
    const double päivä = double(QDate(1899, 12, 30).daysTo(QDate(2011, 1, 20)));
    EXPECT_EQ(otsikot(), (QList<QVariantList>{{7.0, päivä, QStringLiteral("O")}}));
    // All three entries still belong to the voucher, so the single row above did not come from
    // entries having been lost.
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Vienti where Tositteen_yksilöinti=%1").arg(tosite)).toInt(), 3);
}

// A correction typed into the panel is asked about before a click on another row or the close
// button drops it; saving is the default, and a save that is refused keeps the work.
TEST_F(Korjaus, ATypedCorrectionIsAskedAboutAtAClickOnAnotherRowAndAtTheCloseButton)
{
    kaksiTositetta();
    const qint64 kulu = vienti(2, "6800");
    const qint64 pankki = vienti(1, "1910");
    const auto selitys = [&] { return arvo(QStringLiteral("select Vientiselitys from Vienti where Yksilöinti=%1").arg(kulu)).toString(); };
    const struct {
        const char* nimi;
        bool sulje;
        std::optional<ui::MessageResult> vastaus;  // none: the default answer
        const char* päivä;                          // typed with the description; empty keeps the date
        QString tallennettu;
    } tapaukset[] = {
        {"a click, the default answer", false, std::nullopt, "", QStringLiteral("Paperi ja kynät")},
        {"a click, no", false, ui::MessageResult::No, "", QStringLiteral("Paperi")},
        {"a click, the save refused", false, ui::MessageResult::Yes, "150112", QStringLiteral("Paperi")},
        {"the close button, yes", true, ui::MessageResult::Yes, "", QStringLiteral("Paperi ja kynät")},
        {"the close button, no", true, ui::MessageResult::No, "", QStringLiteral("Paperi")},
        {"the close button, the save refused", true, std::nullopt, "150112", QStringLiteral("Paperi")},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The cases share one entry, so its description is put back before each round; otherwise a
        // round that saves would change what the next one starts from.
        sql(QStringLiteral("Update Vienti set Vientiselitys='Paperi' where Yksilöinti=%1").arg(kulu));
        PäiväkirjanSelaus& f = avaa();
        // The click and the close go through the real window, which has to be visible for them to
        // act as they do for a user.
        f.window()->show();
        grid::FlexGrid& g = f.vsFlexGrid1();
        näytä(f, kulu);
        const int kulunRivi = g.currentRow();
        f.Syöttökenttä(4).setText(QStringLiteral("Paperi ja kynät"));
        if (*t.päivä)
            f.Syöttökenttä(1).setText(QString::fromUtf8(t.päivä));
        viestit();
        // An answer left from the round before would be taken by this round's question. With the
        // queue empty the default answer is used, which is what the cases without an answer test.
        ui.answers.clear();
        if (t.vastaus)
            ui.answers.push_back(*t.vastaus);
        if (t.sulje) {
            f.window()->close();
        } else {
            // visualRect gives coordinates of the viewport, so the mouse events below are sent to
            // the viewport and not to the grid itself.
            const QRect solu = g.visualRect(g.model()->index(riviAvaimella(g, pankki), 2));
            QTest::mousePress(g.viewport(), Qt::LeftButton, {}, solu.center());
            QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, solu.center());
            // What the click left for the event loop.
            QCoreApplication::processEvents();
        }
        ASSERT_FALSE(ui.shown.isEmpty());
        EXPECT_EQ(ui.shown[0].text, QStringLiteral("Vientiin tehtyjä muutoksia ei ole tallennettu.\r\nTallennetaanko muutokset?"));
        EXPECT_EQ(ui.shown[0].buttons, ui::MessageButtons::YesNo);
        // Buttons are counted from 0, so 0 in a Yes and No box is Yes: pressing Enter keeps the
        // work.
        EXPECT_EQ(ui.shown[0].defaultButton, 0);  // Yes
        EXPECT_EQ(selitys(), t.tallennettu);
        // A date is typed only in the cases whose save is refused, so a non-empty text tells them
        // from the rest.
        const bool kieltäydytty = *t.päivä != 0;
        if (kieltäydytty) {
            // The work stays where it was typed.
            EXPECT_TRUE(f.Visible());
            EXPECT_EQ(f.VienninYksilöinti, kulu);
            EXPECT_EQ(g.currentRow(), kulunRivi);
            // The row drawn selected is the one whose entry the panel holds.
            const QModelIndexList valitut = g.selectionModel()->selectedRows();
            ASSERT_EQ(valitut.size(), 1);
            EXPECT_EQ(valitut[0].row(), kulunRivi);
            EXPECT_EQ(f.Syöttökenttä(4).Text(), QStringLiteral("Paperi ja kynät"));
        } else if (t.sulje) {
            EXPECT_FALSE(f.Visible());
        } else {
            EXPECT_EQ(f.VienninYksilöinti, pankki);
            EXPECT_EQ(f.Syöttökenttä(2).Text(), QStringLiteral("1910"));
        }
        // After a refused save the panel still holds the typed text, so dropping the form may
        // bring the question up once more. This No lets the window go without a save.
        ui.answers = {ui::MessageResult::No};
        ui::forms().reset();
    }
}

// January's VAT is settled: the settlement stamped its entries. A change of an entry in January, or
// one that moves an entry into January, is stored only when the user agrees; February's entries
// change without a word.
TEST_F(Korjaus, AChangeInAMonthWhoseVatIsSettledIsStoredOnlyWhenTheUserAgrees)
{
    kaksiTositetta();
    // The mark on voucher 1's entries, dated 15 January, is what makes January count as settled.
    // February has no marked entries.
    sql(QStringLiteral("Update Vienti set Alv_käsitelty=1 where Tositenumero=1"));
    PäiväkirjanSelaus& f = avaa();
    const QString varoitus = QStringLiteral("Kuukauden 1/2011 alv on jo tilitetty (alv-automaattikirjaus on tehty): tämän "
                                            "kuukauden kirjaukset eivät enää muuta tilitettyä alv-laskelmaa.\r\n"
                                            "Tallennetaanko muutos silti?");
    const QString ennen = taulut();
    const qint64 myynti = vienti(1, "3000");
    // Types one field of an entry, presses the save button and returns the boxes shown. The answer
    // is assigned rather than added, so one that an earlier call left unused does not carry over.
    const auto tallenna = [&](qint64 v, int kenttä, const char* teksti, ui::MessageResult vastaus) {
        näytä(f, v);
        f.Syöttökenttä(kenttä).setText(QString::fromUtf8(teksti));
        viestit();
        ui.answers = {vastaus};
        c(f, "TalletaVienti").Click();
        return viestit();
    };
    // The same correction is tried twice, first refused and then agreed. Both times the question
    // must be the only box, since a new description does not touch the balance.
    EXPECT_EQ(tallenna(myynti, 4, "Korjattu selite", ui::MessageResult::No), QStringList{varoitus});
    EXPECT_EQ(huomautus(f), QStringLiteral("Muutosta ei tallennettu: kuukauden alv on jo tilitetty"));
    EXPECT_EQ(taulut(), ennen);
    EXPECT_EQ(tallenna(myynti, 4, "Korjattu selite", ui::MessageResult::Yes), QStringList{varoitus});
    EXPECT_EQ(arvo(QStringLiteral("select Vientiselitys from Vienti where Yksilöinti=%1").arg(myynti)).toString(),
              QStringLiteral("Korjattu selite"));

    const qint64 kulu = vienti(2, "6800");
    // No is queued although no question is expected: had one been asked, the description would not
    // have been stored and the next check would fail.
    EXPECT_EQ(tallenna(kulu, 4, "Toimistopaperi", ui::MessageResult::No), QStringList());
    EXPECT_EQ(arvo(QStringLiteral("select Vientiselitys from Vienti where Yksilöinti=%1").arg(kulu)).toString(),
              QStringLiteral("Toimistopaperi"));
    const QString helmikuussa = taulut();
    // 31 January moves the February entry into the settled month. The warning therefore has to
    // look at the new date and not only at the one stored.
    EXPECT_EQ(tallenna(kulu, 1, "310111", ui::MessageResult::No), QStringList{varoitus});
    EXPECT_EQ(taulut(), helmikuussa);

    // Deleting an entry or the voucher of January is asked with the same word.
    const QString tammikuu = QStringLiteral(".\r\nKuukauden 1/2011 alv on jo tilitetty (alv-automaattikirjaus on tehty): tämän "
                                            "kuukauden kirjaukset eivät enää muuta tilitettyä alv-laskelmaa");
    // The date refused above is still unsaved in the panel. komento puts its own No for it ahead
    // of this answer and removes that box, which leaves exactly two questions to check.
    ui.answers = {ui::MessageResult::No};
    komento(f, QStringLiteral("Poista vienti"), vienti(1, "2939"));
    ui.answers = {ui::MessageResult::No};
    komento(f, QStringLiteral("Poista tosite"), vienti(1, "2939"));
    const QStringList kysymykset = viestit();
    ASSERT_EQ(kysymykset.size(), 2);
    EXPECT_TRUE(kysymykset[0].endsWith(tammikuu)) << kysymykset[0].toStdString();
    EXPECT_EQ(kysymykset[1], QStringLiteral("Tositteessa 1 on 3 vientiä, poistetaanko tosite") + tammikuu);
    EXPECT_EQ(taulut(), helmikuussa);
}

TEST_F(Korjaus, SaveButtonNeedsADateAnAccountAndANumber)
{
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    näytä(f, vienti(2, "6800"));
    // The fields are not reloaded between the cases, so each row sets all three. The date is typed
    // last, after the account and the number are in place.
    const struct {
        const char* pvm;
        const char* tili;
        const char* numero;
        bool sallittu;
    } tapaukset[] = {
        // The button follows the changes: the first changes the date.
        {"210211", "6800", "2", true},
        {"xx", "6800", "2", false},
        {"200211", "1000", "2", false},
        {"200211", "6800", "0", false},
        {"200211", "4000", "1", true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.pvm + std::string(" ") + t.tili + " " + t.numero);
        f.Syöttökenttä(2).setText(QString::fromUtf8(t.tili));
        f.Syöttökenttä(0).setText(QString::fromUtf8(t.numero));
        f.Syöttökenttä(1).setText(QString::fromUtf8(t.pvm));
        EXPECT_EQ(c(f, "TalletaVienti").Enabled(), t.sallittu);
    }
}

// A payment may not be moved off its ledger account, nor saved without an invoice it is allocated
// to. Both checks come before anything is written, so the tables stay as they were.
TEST_F(Korjaus, LedgerChecksRefuseAndPutTheOldValuesBack)
{
    reskontraKäyttöön();
    const Lasku l = laskuJaSuoritukset();
    PäiväkirjanSelaus& f = avaa();
    const QString ennen = taulut();
    näytä(f, l.a);
    f.Syöttökenttä(2).setText(QStringLiteral("1910"));
    viestit();
    f.TalletaVientiRuudusta();
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Saldoreskontraviennin tilinumeroa ei saa muuttaa => Poista ensin "
                                                    "saldoreskontratapahtuma ja muuta tilinro sen jälkeen")});
    // The refused account is replaced by the stored 1700, unlike a refused balance question, which
    // leaves the typed values in place.
    EXPECT_EQ(f.Syöttökenttä(2).Text(), QStringLiteral("1700"));

    näytä(f, l.a);
    // Taking away the invoice the payment points to is enough to make the save fail, even though
    // no field was typed into.
    f.KohdistettavaVienti = 0;
    f.TalletaVientiRuudusta();
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Saldoreskontrasuoritus täytyy kohdistaa saldoreskontralaskulle")});
    EXPECT_EQ(taulut(), ennen);
}

TEST_F(Korjaus, InvoiceAmountSetsItsStateAndRemovingItsKindUnlinksThePayments)
{
    reskontraKäyttöön();
    const Lasku l = laskuJaSuoritukset();
    PäiväkirjanSelaus& f = avaa();
    // Paid 100.00 of 124.00: an amount of 100.00 closes it.
    näytä(f, l.lasku);
    f.Syöttökenttä(14).setText(QStringLiteral("100"));
    ui.answers = {ui::MessageResult::Yes};  // stored out of balance
    f.TalletaVientiRuudusta();
    // The invoice now equals what was paid, 60 + 40, and its state becomes 2. The paid sums carry
    // the opposite sign of the invoice, so the paid marks and the entry's marks add up to zero.
    EXPECT_EQ(yritys.rivit(QStringLiteral("select Saldoreskontratila, Saldoreskontra_suoritettu_euro, "
                                          "Saldoreskontra_suoritettu_mk + Vienti_mk from Vienti where Yksilöinti=%1")
                               .arg(l.lasku))
                  .value(0),
              (QVariantList{2, -100.0, 0.0}));

    näytä(f, l.lasku);
    // Index 0 takes the ledger kind off the entry, so it stops being an invoice and the payments
    // lose the entry they were allocated to.
    c(f, "SaldoreskontratyyppiCombo").setListIndex(0);
    viestit();
    f.TalletaVientiRuudusta();
    // The invoice of 100,00 no longer matches its sale of 100,00 and VAT 24,00; the company keeps
    // its books in euros only, so the marks are not told.
    EXPECT_EQ(viestit(), (QStringList{QStringLiteral("Koska viennin saldoreskontratiedot (lasku) poistettiin, poistettiin myös "
                                                     "tähän vientiin saldoreskontrakohdistukset tositteilta 15, 22"),
                                      QStringLiteral("Tosite 1 ei täsmää: erotus -24,00 euroa")}));
    const QVariantList lasku = yritys.rivit(QStringLiteral("select Saldoreskontratyyppi, Saldoreskontratila, Saldoreskontratos_yksilöinti, "
                                                           "Saldoreskontra_suoritettu_mk, Saldoreskontra_suoritettu_euro, "
                                                           "coalesce(Saldoreskontra_asnro, ''), Parametrit from Vienti where Yksilöinti=%1")
                                                .arg(l.lasku))
                                   .value(0);
    // The ledger fields are emptied on the entry itself, while their old values go to its
    // Parametrit memo, checked next.
    EXPECT_EQ(lasku.mid(0, 6), (QVariantList{0, 0, 0, 0.0, 0.0, QString()}));
    QString muistio = lasku.value(6).toString();
    // The removed values are kept in the section Poistettu under the names of their fields.
    // Numbers are written there with a leading blank and texts without one, hence " 2" but "A1".
    for (const auto& [avain, odotettu] : {std::pair{"Saldoreskontrayksilöinti", QStringLiteral(" %1").arg(l.lasku)},
                                          std::pair{"Saldoreskontra_asnro", QStringLiteral("A1")},
                                          std::pair{"Saldoreskontratyyppi", QStringLiteral(" 1")},
                                          std::pair{"Saldoreskontratila", QStringLiteral(" 2")}}) {
        QString luettu;
        ParametriKäsittele(QStringLiteral("Poistettu"), QString::fromUtf8(avain), luettu, muistio, QStringLiteral("{Arvo}"));
        EXPECT_EQ(luettu, odotettu) << avain;
    }
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Vienti where Saldoreskontratos_yksilöinti=%1").arg(l.lasku)).toInt(), 0);
}

TEST_F(Korjaus, FailureAtAnyWriteLeavesEverythingAsItWas)
{
    reskontraKäyttöön();
    const Lasku l = laskuJaSuoritukset();
    yritys.lisääTosite(QStringLiteral("M"), 30, QDate(2011, 3, 1), QStringLiteral("Kulu"),
                       {{QStringLiteral("6800"), 50}, {QStringLiteral("1910"), -50}});
    PäiväkirjanSelaus& f = avaa();
    // Set up only now, after the vouchers and the window exist, so that the writes of the
    // preparation are not counted.
    kirjoituksetLaske();
    // A payment's new amount and number: the entry, the header, its account, the bank entry and
    // the invoice. An entry moved: the entry, the header and both accounts.
    const struct {
        qint64 vienti;
        const char* tili;
        const char* numero;
        int kirjoituksia;
    } tapaukset[] = {
        {l.a, "1700", "16", 5},
        {vienti(30, "6800"), "4000", "30", 4},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.numero);
        const QString ennen = taulut();
        int epäonnistuneet = 0;
        // Refuses the first write, then the second and so on, trying the same correction each time
        // until it goes through. The number of failed rounds is thus the number of writes in one
        // save, and 20 only keeps the loop from running on.
        for (int raja = 1; raja < 20; ++raja) {
            kirjoitusRaja(raja);
            näytä(f, t.vienti);
            f.Syöttökenttä(2).setText(QString::fromUtf8(t.tili));
            f.Syöttökenttä(0).setText(QString::fromUtf8(t.numero));
            // Keeps the sign of the entry: the payment stands at -60 and becomes -50, the expense
            // goes from 50 to 70. The failed rounds leave the stored amount as it was, so each
            // round starts from the same value.
            f.Syöttökenttä(14).setText(f.Syöttökenttä(14).Text().startsWith(u'-') ? QStringLiteral("-50") : QStringLiteral("70"));
            viestit();
            ui.answers = {ui::MessageResult::Yes};  // stored out of balance
            f.TalletaVientiRuudusta();
            const QStringList shown = viestit();
            // The round without the failure message is the one where the limit lies beyond the
            // last write, so the correction has been stored.
            if (!shown.contains(QStringLiteral("Viennin tallennus epäonnistui ==> muutoksia ei tallennettu")))
                break;
            ++epäonnistuneet;
            EXPECT_EQ(taulut(), ennen) << "write " << raja;
        }
        EXPECT_EQ(epäonnistuneet, t.kirjoituksia);
        // Shows that the loop ended with a stored change and not with a save that quietly did
        // nothing.
        EXPECT_NE(taulut(), ennen);
    }
}

TEST_F(Korjaus, PrintsHandTheSelectionToTheListEngine)
{
    kaksiTositetta();
    QStringList tulostetut;
    QString esiasetukset;
    QStringList muistio;
    // The opener is replaced by one that only records the list asked for. The presets are copied
    // here because they are a global whose contents matter at the moment the print window would
    // open.
    IkkunanAvaajaRekisteröi(QStringLiteral("TkTulostus"), [&](const QStringList& a) {
        tulostetut << a.value(0);
        esiasetukset = TulostusEsiasetukset;
    });
    IkkunanAvaajaRekisteröi(QStringLiteral("MuistiotositeTulosta"), [&](const QStringList& a) { muistio = a; });
    PäiväkirjanSelaus& f = avaa();
    const auto esiasetus = [&](const char* osio, const char* avain) {
        QString a;
        // Read from a copy, so that looking up one value cannot alter the presets the later checks
        // use.
        QString varasto = esiasetukset;
        ParametriKäsittele(QString::fromUtf8(osio), QString::fromUtf8(avain), a, varasto, QStringLiteral("{Arvo}"));
        return a;
    };
    f.Valintaehto.clear();
    komento(f, QStringLiteral("Päiväkirja"));
    // An empty selection is handed over as a single blank, not as an empty string.
    EXPECT_EQ(esiasetus("Tulostus", "EhdotonTulEhto0"), QStringLiteral(" "));
    EXPECT_EQ(esiasetus("Tulostusvalinnat", "Aikavalintalkm"), QStringLiteral("1"));
    EXPECT_EQ(esiasetus("Tulostus", "EiTulRajausformShow"), QStringLiteral("-1"));
    EXPECT_FALSE(esiasetukset.contains(QStringLiteral("TulostuskriteeritAuto")));
    EXPECT_FALSE(esiasetukset.contains(QStringLiteral("Aikavalintateksti0")));
    EXPECT_TRUE(PopupKomento.isEmpty());

    // The browser's condition names the voucher table in two spellings. The list engine gets both
    // turned into Vienti, with the rest of the condition unchanged.
    f.Valintaehto = QStringLiteral("and Tosite.Tositenumero=1 and tosite.Pvm>#1/1/2011#");
    komento(f, QStringLiteral("Pääkirja"));
    EXPECT_EQ(esiasetus("Tulostus", "EhdotonTulEhto0"), QStringLiteral(" and Vienti.Tositenumero=1 and Vienti.Pvm>#1/1/2011#"));

    // The income statement is built from accounts, so the selection goes inside a sum over each
    // account's entries, limited to type 0. The %1 is the amount column of the currency.
    const QString summa = QStringLiteral("(select sum(vienti.%1) from vienti where Viennin_tyyppi=0 and vienti.tilinro=tilit.tilinro  "
                                         "and Vienti.Tositenumero=1 and Vienti.Pvm>#1/1/2011#)");
    kytkin("Mk_käytössä", -1);
    kytkin("Euro_käytössä", -1);
    komento(f, QStringLiteral("Tuloslaskelma"));
    // One column for each currency in use: with both there are marks at index 0 and euros at index
    // 1. With marks off below, the euros move to index 0.
    EXPECT_EQ(esiasetus("Tulostusvalinnat", "Aikavalintalkm"), QStringLiteral("2"));
    EXPECT_EQ(esiasetus("Tulostus", "EhdotonTulEhto0"), summa.arg(QStringLiteral("vienti_mk")));
    EXPECT_EQ(esiasetus("Tulostus", "EhdotonTulEhto1"), summa.arg(QStringLiteral("vienti_euro")));
    EXPECT_EQ(esiasetus("Tulostusvalinnat", "Aikavalintateksti0"), QStringLiteral("mk"));
    EXPECT_EQ(esiasetus("Tulostusvalinnat", "Aikavalintateksti1"), QStringLiteral("euro"));
    kytkin("Mk_käytössä", 0);
    komento(f, QStringLiteral("Tuloslaskelma"));
    EXPECT_EQ(esiasetus("Tulostusvalinnat", "Aikavalintalkm"), QStringLiteral("1"));
    EXPECT_EQ(esiasetus("Tulostus", "EhdotonTulEhto0"), summa.arg(QStringLiteral("vienti_euro")));
    EXPECT_EQ(esiasetus("Tulostusvalinnat", "Aikavalintateksti0"), QStringLiteral("euro"));
    EXPECT_EQ(tulostetut, (QStringList{QStringLiteral("Päiväkirja.Lis"), QStringLiteral("Pääkirja.Lis"),
                                       QStringLiteral("Tuloslaskelma.Lis"), QStringLiteral("Tuloslaskelma.Lis")}));

    // The memo voucher by the first 33 characters, whatever number follows.
    const qint64 v = vienti(2, "6800");
    komento(f, QStringLiteral("Tulosta muistiotosite tositteesta 98765"), v);
    EXPECT_EQ(muistio, (QStringList{QStringLiteral("0"), QString::number(v)}));
    // This text ends before the 33 characters that are compared. It must not be taken for a list
    // either, so the count of lists stays at four.
    komento(f, QStringLiteral("Tulosta muistiotosite"), v);
    EXPECT_EQ(tulostetut.size(), 4);
    // The openers hold references to this test's local variables, so they have to be removed
    // before those go out of scope.
    IkkunanAvaajaRekisteröi(QStringLiteral("TkTulostus"), {});
    IkkunanAvaajaRekisteröi(QStringLiteral("MuistiotositeTulosta"), {});
}

TEST_F(Korjaus, RedSwitchFlipsOnAndOff)
{
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    // The command list is a global to which the window adds its own commands, so it is emptied to
    // see only what is added here.
    PopupKomentolista.clear();
    f.PopupPerustoiminnot();
    EXPECT_EQ(PopupKomentolista, QStringLiteral("/Kredit-summat punaisella"));
    näytä(f, vienti(1, "3000"));
    komento(f, QStringLiteral("Kredit-summat punaisella"));
    EXPECT_EQ(f.KreditSummatPunaisella, -1);
    // The command text stays in place after the switch, whereas the print command above leaves it
    // empty.
    EXPECT_EQ(PopupKomento, QStringLiteral("Kredit-summat punaisella"));
    // The entry shown is a credit of -100, so the switch changes its amount field at once, without
    // the entry having to be shown again.
    EXPECT_EQ(f.Syöttökenttä(14).ForeColor(), Punainen);
    EXPECT_TRUE(f.Syöttökenttä(14).FontBold());
    komento(f, QStringLiteral("Kredit-summat punaisella"));
    EXPECT_EQ(f.KreditSummatPunaisella, 0);
    EXPECT_EQ(f.Syöttökenttä(14).ForeColor(), Musta);
    EXPECT_FALSE(f.Syöttökenttä(14).FontBold());
    // The guard raised while the colours change has to be down again, also after the second flip.
    EXPECT_EQ(f.VäriVaihtoKäynnissä, 0);
}

TEST_F(Korjaus, DeletingEntriesKeepsTheBalancesAndTakesTheLastHeaderAlong)
{
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 1), QStringLiteral("Kulu"),
                       {{QStringLiteral("6800"), 150}, {QStringLiteral("1910"), -150}});
    yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 3, 2), QStringLiteral("Kulu"),
                       {{QStringLiteral("6800"), 100}, {QStringLiteral("1910"), -100}});
    // Gives the entry marks of its own, 100 euros at the fixed rate, and the account a balance of
    // 1000 marks, so that the deletion has something to take away in both currencies.
    sql(QStringLiteral("Update Vienti set Vienti_mk=594.57 where Tositenumero=2 and Tilinro='6800'"));
    sql(QStringLiteral("Update Tilit set Vuosisaldo_mk=1000 where Tilinro='6800'"));
    // This bank entry becomes one that the year balances leave out; the end of the test deletes it
    // and expects the balance to stay.
    sql(QStringLiteral("Update Vienti set Viennin_tyyppi=1 where Tositenumero=1 and Tilinro='1910'"));
    PäiväkirjanSelaus& f = avaa();
    ASSERT_EQ(saldo("6800"), QStringLiteral("1000 250"));
    const QString pankki = saldo("1910");

    ui.answers.push_back(ui::MessageResult::No);
    viestit();
    komento(f, QStringLiteral("Poista vienti"), vienti(1, "6800"));
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Poistetaanko käsiteltävä vienti tositteesta 1, tili= 6800. Tosite ei täsmää "
                                               "poiston jälkeen: erotus -150,00 euroa"));
    // Button 1 is No, so a deletion is not what Enter gives, unlike the question about unsaved
    // work.
    EXPECT_EQ(ui.shown[0].defaultButton, 1);
    EXPECT_EQ(huomautus(f), QStringLiteral("Ei poistettu vientiä"));
    EXPECT_EQ(saldo("6800"), QStringLiteral("1000 250"));

    ui.answers.push_back(ui::MessageResult::Yes);
    komento(f, QStringLiteral("Poista vienti"), vienti(2, "6800"));
    // 1000 - 594,57 = 405,43 marks and 250 - 100 = 150 euros.
    EXPECT_EQ(saldo("6800"), QStringLiteral("405.43 150"));
    EXPECT_EQ(huomautus(f), QStringLiteral("Poistettu vienti tositteesta 2, tililtä 6800"));
    // The header stays as long as the voucher has an entry left, here the one on 1910.
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Tosite where Tositenumero=2")).toInt(), 1);

    // Points the remembered voucher number at the voucher about to go. When its last entry takes
    // the header along, the number has to be cleared, so that it does not refer to a voucher that
    // is gone.
    EdellinenTositenumero = 2;
    viestit();
    ui.answers.push_back(ui::MessageResult::Yes);
    komento(f, QStringLiteral("Poista vienti"), vienti(2, "1910"));
    EXPECT_EQ(viestit().value(1), QStringLiteral("Koko tosite poistettu"));
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Tosite where Tositenumero=2")).toInt(), 0);
    EXPECT_EQ(EdellinenTositenumero, 0);

    // A next-year entry leaves the balances as they are.
    const QString ennen = saldo("1910");
    ui.answers.push_back(ui::MessageResult::Yes);
    komento(f, QStringLiteral("Poista vienti"), vienti(1, "1910"));
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Vienti where Tositenumero=1")).toInt(), 1);
    EXPECT_EQ(saldo("1910"), ennen);
    // Tells the two deletions on 1910 apart: the ordinary entry of voucher 2 did move the balance,
    // so the unchanged balance just checked is due to the entry's type.
    EXPECT_NE(ennen, pankki);
}

TEST_F(Korjaus, DeletedPaymentAndInvoiceCarryIntoTheirCounterparts)
{
    reskontraKäyttöön();
    const Lasku l = laskuJaSuoritukset();
    PäiväkirjanSelaus& f = avaa();
    ui.answers.push_back(ui::MessageResult::Yes);
    viestit();
    komento(f, QStringLiteral("Poista vienti"), l.a);
    EXPECT_EQ(viestit().value(1), QStringLiteral("Poistettiin saldoreskontraviennin osuus laskun suoritustiedoista tositteesta 1"));
    // Of the 100 paid, the deleted payment of 60 is taken off and 40 remains, with the opposite
    // sign of the invoice.
    EXPECT_EQ(arvo(QStringLiteral("select Saldoreskontra_suoritettu_euro from Vienti where Yksilöinti=%1").arg(l.lasku)).toDouble(), -40);

    ui.answers.push_back(ui::MessageResult::Yes);
    komento(f, QStringLiteral("Poista tosite"), l.lasku);
    // Only voucher 22 is named, because the payment of voucher 15 was deleted above and no longer
    // points to the invoice.
    EXPECT_TRUE(viestit().contains(QStringLiteral("Koska viennin saldoreskontratiedot (lasku) poistettiin, poistettiin myös "
                                                  "tähän vientiin saldoreskontrakohdistukset tositteilta 22")));
    // The remaining payment stays as an entry but is no longer a ledger entry, since there is no
    // invoice left for it.
    EXPECT_EQ(arvo(QStringLiteral("select Saldoreskontratyyppi from Vienti where Yksilöinti=%1").arg(l.b)).toInt(), 0);
}

// Records the gauge at every entry deletion.
QList<int> Mittari;
// SQLite takes a plain function pointer here, so the readings go to a variable outside the test.
void MittariKirjaa(sqlite3_context* konteksti, int, sqlite3_value**)
{
    Mittari << RunkoTila::OdotusViimeProsentti;
    sqlite3_result_null(konteksti);
}

TEST_F(Korjaus, VoucherDeletionAsksShowsItsProgressAndFailsWhole)
{
    YleisdialogiAsenna();
    test::OdotusTilaAlusta();
    yritys.lisääTosite(QStringLiteral("M"), 12, QDate(2011, 3, 1), QStringLiteral("Kolme"),
                       {{QStringLiteral("6800"), 100}, {QStringLiteral("4000"), 24}, {QStringLiteral("1910"), -124}});
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    const qint64 v = vienti(12, "4000");
    kirjoituksetLaske();
    const QString ennen = taulut();
    // The first write succeeds and the second is refused, so the deletion has something to undo.
    // Equal tables afterwards show that the first write was taken back too.
    kirjoitusRaja(2);
    ui.answers.push_back(ui::MessageResult::Yes);
    viestit();
    komento(f, QStringLiteral("Poista tosite"), v);
    EXPECT_TRUE(viestit().contains(QStringLiteral("Tositteen poisto epäonnistui ==> tositetta ei poistettu")));
    EXPECT_EQ(taulut(), ennen);

    // The counting triggers stay but refuse nothing more, so the same deletion can now go through.
    kirjoitusRaja(0);
    sqlite3* db = Tietokanta->handle();
    ASSERT_EQ(sqlite3_create_function(db, "mittari", 0, SQLITE_UTF8, nullptr, MittariKirjaa, nullptr, nullptr), SQLITE_OK);
    // The trigger runs on the program's own connection, where the function was registered;
    // elsewhere the name would be unknown and the deletion would fail.
    ASSERT_EQ(sqlite3_exec(db, "create temp trigger mittari before delete on Vienti begin select mittari(); end;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    Mittari.clear();
    ui.answers.push_back(ui::MessageResult::Yes);
    komento(f, QStringLiteral("Poista tosite"), v);
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Tositteessa 12 on 3 vientiä, poistetaanko tosite"));
    EXPECT_EQ(ui.shown[0].defaultButton, 1);
    // The gauge is read just before each of the three deletions, so the first reading is 0 and the
    // end of the run is not among them.
    EXPECT_EQ(Mittari, (QList<int>{0, 30, 60}));
    EXPECT_EQ(huomautus(f), QStringLiteral("Poistettu tosite 12, yhteensä 3 vientiä"));
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Vienti where Tositenumero=12")).toInt(), 0);
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Tosite where Tositenumero=12")).toInt(), 0);
    // The 3 + 2 entries of the other two vouchers are untouched.
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Vienti")).toInt(), 5);
}

TEST_F(Korjaus, AVoucherWithAnEntryThatCannotGoIsNotDeletedAtAll)
{
    yritys.lisääTosite(QStringLiteral("M"), 12, QDate(2011, 3, 1), QStringLiteral("Kolme"),
                       {{QStringLiteral("6800"), 100}, {QStringLiteral("4000"), 24}, {QStringLiteral("1910"), -124}});
    // The last entry's account is no longer in the chart.
    sql(QStringLiteral("Update Vienti set Tilinro='9999' where Tositenumero=12 and Tilinro='1910'"));
    PäiväkirjanSelaus& f = avaa();
    const QString ennen = taulut();
    ui.answers.push_back(ui::MessageResult::Yes);
    viestit();
    komento(f, QStringLiteral("Poista tosite"), vienti(12, "4000"));
    // The first box is the question whether to delete and is skipped. The reason comes before the
    // general failure message.
    EXPECT_EQ(viestit().mid(1), (QStringList{QStringLiteral("Ei löydy poistettavan viennin tiliä 9999"),
                                             QStringLiteral("Tositteen poisto epäonnistui ==> tositetta ei poistettu")}));
    EXPECT_EQ(taulut(), ennen);
    EXPECT_FALSE(huomautus(f).startsWith(QStringLiteral("Poistettu")));
}

TEST_F(Korjaus, CopyIsAZeroEntryOfTheSameVoucherAndComesIntoView)
{
    // Forty vouchers make the listing long enough for voucher 20 to lie outside the part of the
    // grid in view at the start.
    for (double n = 1; n <= 40; ++n)
        yritys.lisääTosite(QStringLiteral("M"), n, QDate(2011, 3, 1), QStringLiteral("Kulu"),
                           {{QStringLiteral("3000"), -50, 20, 24, QStringLiteral("Myynti")}, {QStringLiteral("1700"), 50}});
    // Fills the ledger fields and the quantity of the source entry, so the zeros expected in the
    // copy show that these are not copied along with it.
    sql(QStringLiteral("Update Vienti set Saldoreskontratyyppi=1, Saldoreskontra_asnro='A1', Saldoreskontratila=1, "
                       "Saldoreskontratos_yksilöinti=Yksilöinti, Määrä=3 where Tositenumero=20 and Tilinro='3000'"));
    PäiväkirjanSelaus& f = avaa();
    grid::FlexGrid& g = f.vsFlexGrid1();
    const QString saldot = saldo("3000");
    const qint64 lähde = vienti(20, "3000");
    komento(f, QStringLiteral("Lisää vienti"), lähde);
    // Keys grow as entries are added, so the largest one is the copy just made.
    const qint64 uusi = arvo(QStringLiteral("select max(Yksilöinti) from Vienti")).toLongLong();
    EXPECT_EQ(yritys.rivit(QStringLiteral("select Tositenumero, Tilinro, Vientiselitys, Vienti_mk, Vienti_euro, Alv_koodi, Alv_prosentti, "
                                          "Saldoreskontratyyppi, coalesce(Saldoreskontra_asnro, ''), Saldoreskontratos_yksilöinti, "
                                          "Määrä, Tositteen_yksilöinti = (select Tositteen_yksilöinti from Vienti where Yksilöinti=%1), "
                                          "Muutospvm is null from Vienti where Yksilöinti=%2")
                               .arg(lähde)
                               .arg(uusi))
                  .value(0),
              (QVariantList{20.0, QStringLiteral("3000"), QStringLiteral("Myynti"), 0.0, 0.0, 0, 0.0, 0, QString(), 0, 0.0, 1, 1}));
    EXPECT_EQ(saldo("3000"), saldot);
    EXPECT_EQ(f.VienninYksilöinti, uusi);
    EXPECT_EQ(huomautus(f), QStringLiteral("Vienti lisätty"));
    // The voucher was out of view: its first row is now the top row.
    const int s = sarake(g, QStringLiteral("Tositteen_yksilöinti"));
    // The copy is the current row, so the first row with the same voucher key is the beginning of
    // its voucher.
    const int ensimmäinen = [&] {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, s) == g.TextMatrix(g.currentRow(), s))
                return r;
        return -1;
    }();
    // Were the voucher the first in the list, the check of the top row would pass without any
    // scrolling.
    EXPECT_GT(ensimmäinen, 1);
    EXPECT_EQ(g.rowAt(0), ensimmäinen);

    // A voucher in view does not scroll.
    g.scrollToTop();
    const int ylin = g.rowAt(0);
    // Voucher 1 is at the top and already visible, so the copy must not move the view.
    komento(f, QStringLiteral("Lisää vienti"), vienti(1, "1700"));
    EXPECT_EQ(g.rowAt(0), ylin);
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Vienti where Tositenumero=1")).toInt(), 3);
}

TEST_F(Korjaus, VatComboOffersTheAccountsPercentages)
{
    kaksiTositetta();
    sql(QStringLiteral("Update Vienti set Alv_prosentti=8 where Tositenumero=2 and Tilinro='6800'"));
    PäiväkirjanSelaus& f = avaa();
    ui::Control& alv = c(f, "AlvProsenttiCombo");
    const struct {
        const char* prosentit;
        double prosentti;
        int valittu;
        bool käytössä;
    } tapaukset[] = {{"22", 8, 0, false}, {"22,8", 8, 1, true}, {"22,8", 17, -1, true}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.prosentit);
        sql(QStringLiteral("Update Tilit set Alv_prosentit='%1' where Tilinro='6800'").arg(QString::fromUtf8(t.prosentit)));
        sql(QStringLiteral("Update Vienti set Alv_prosentti=%1 where Tositenumero=2 and Tilinro='6800'").arg(t.prosentti));
        // Set back to white so that the warning colour can only come from this round.
        alv.setBackColor(0xFFFFFF);
        const int äänet = ui.beeps;
        // Another entry is shown first, so the grid really moves to the tested one and its rates
        // are read again after the updates above.
        näytä(f, vienti(1, "3000"));
        näytä(f, vienti(2, "6800"));
        EXPECT_EQ(alv.ListCount(), QString::fromUtf8(t.prosentit).split(u',').size());
        EXPECT_EQ(alv.ListIndex(), t.valittu);
        EXPECT_EQ(alv.Enabled(), t.käytössä);
        // A rate the account does not offer is shown in three ways: the colour of the list, the
        // rate at the end of the notice line and a beep.
        if (t.valittu < 0) {
            EXPECT_EQ(alv.BackColor(), ui::RgbColour(0xC0C0FF));
            EXPECT_TRUE(huomautus(f).endsWith(QStringLiteral(" 17")));
            EXPECT_GT(ui.beeps, äänet);
        }
    }
}

}  // namespace
}  // namespace zelvo
