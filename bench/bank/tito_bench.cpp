// A bank statement file of 100 statements with 10,000 transactions in all, on the generated
// company: the file read, the posting suggestions of 200 rules made, and the statements saved as
// vouchers; the save beside raw SQLite inserting the same Tosite and Vienti rows and raising the
// same year balances in one transaction, on a plain copy of the same rows with its own connection
// (plain_copy.h). Prints the best of a few runs.

#include "TitoAineisto.h"
#include "bench_sqlite.h"
#include "bench_timing.h"
#include "company_generator.h"
#include "plain_copy.h"

#include "bank/titoehdotukset.h"
#include "bank/titoluku.h"
#include "bank/titotallennus.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"

#include <QApplication>

#include <sqlite3.h>

#include <cstdio>

namespace {

using namespace zelvo;
using bench::bestOf;
using bench::exec;
using bench::prepare;
using bench::run;

// The file has Statements × PerStatement = 10,000 rows, the count main checks after reading. Up to
// 108 statements get a valid date in statementFile(); the 109th would fall in month 13.
constexpr int Statements = 100;
constexpr int PerStatement = 100;
// Keep this even: payer numbers wrap at Rules, and rules() and statementFile() both take the
// direction from the parity of k.
constexpr int Rules = 200;
const QString BankAccount = QStringLiteral("1918");

// Payer k deposits when k is even and is paid when odd; rule k posts payer k's rows.
QString payer(int k)
{
    // Rows and rules both build the name here, so the text a rule looks for is the one its rows
    // carry.
    return QStringLiteral("ASIAKAS %1").arg(k);
}

QString counterAccount(int k)
{
    // The indexes run from 150 to 239, so 200 rules share 90 accounts: rules 5, 95 and 185 all
    // post to index 155.
    return bench::accountNumber(150 + k % 90);
}

QByteArray statementFile()
{
    QStringList records;
    for (int s = 1; s <= Statements; ++s) {
        // Nine statements a month, three days apart, written as year, month, day: statement 1
        // gives 110101, statement 9 gives 110125, statement 10 gives 110201 and statement 100
        // gives 111201.
        const QString day = QStringLiteral("11%1%2").arg(1 + (s - 1) / 9, 2, 10, QChar(u'0')).arg(1 + (s - 1) % 9 * 3, 2, 10, QChar(u'0'));
        test::TitoOtsakeTiedot header;
        header.numero = s;
        header.alkupvm = day;
        header.loppupvm = day;
        records << test::TitoOtsake(header);
        for (int t = 1; t <= PerStatement; ++t) {
            // An odd statement uses payers 101 to 199 and 0, an even one payers 1 to 100. Each
            // statement therefore has 50 deposits and 50 withdrawals, no payer twice, and two
            // statements in a row touch every rule.
            const int k = (s * PerStatement + t) % Rules;
            test::TitoTapahtumaTiedot transaction;
            transaction.numero = t;
            transaction.kirjauspvm = transaction.arvopvm = transaction.maksupvm = day;
            // The sign must follow the same parity as in rules(). Statement 1, row 1 has k = 101
            // and the amount -1037; row 2 has k = 102 and 1074.
            transaction.summa = (k % 2 == 0 ? 1 : -1) * (1000 + 37 * t);
            transaction.nimi = payer(k);
            records << test::TitoTapahtumaTietue(transaction);
        }
    }
    return test::TitoTiedosto(records);
}

QVector<TitoEhdotus> rules()
{
    QVector<TitoEhdotus> all;
    for (int k = 0; k < Rules; ++k) {
        TitoEhdotus rule = TitoTyhjäEhdotus();
        const bool deposit = k % 2 == 0;
        rule[EhdotusSuunta] = deposit ? TitoPano : TitoOtto;
        // Only the counter account's side is filled: credit for a deposit, debit for a withdrawal.
        // rawSave() picks the account from the same side.
        rule[deposit ? EhdotusKredit : EhdotusDebet] = counterAccount(k);
        rule[EhdotusYritys] = payer(k);
        all << rule;
    }
    return all;
}

// The same writes as the save: one voucher a statement with its two bank entries and an entry
// a transaction, each entry raising its account's year balances, then the counters.
void rawSave(sqlite3* h, const QVector<TitoTiliöintirivi>& rows)
{
    // The id is taken inside the insert as the largest so far plus one; ifnull makes it 1 in an
    // empty table.
    sqlite3_stmt* header = prepare(
        h, "INSERT INTO \"Tosite\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tositeselitys\",\"Tositeselitys_rtf\","
           "\"Tito\",\"Parametrit\",\"Luontipvm\",\"Yksilöinti\") VALUES ('T',?,40617,'TITO','TITO',?,?,40617.5,"
           "(SELECT ifnull(max(\"Yksilöinti\"),0)+1 FROM \"Tosite\"))");
    sqlite3_stmt* entry = prepare(
        h, "INSERT INTO \"Vienti\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tilinro\",\"Vienti_mk\",\"Vienti_euro\","
           "\"Vientiselitys\",\"Vientiselitys_rtf\",\"Kustannuspaikka\",\"Laskentakohde\",\"Projekti\",\"Työkohde\","
           "\"Työlaji\",\"Saldoreskontratyyppi\",\"Saldoreskontratila\",\"Saldoreskontra_asnro\",\"Täsmäytetty\","
           "\"Tarkastettava\",\"Määrä\",\"Saldoreskontratos_yksilöinti\",\"Alv_prosentti\",\"Alv_koodi\","
           "\"Tositteen_yksilöinti\",\"Viennin_tyyppi\",\"Luontipvm\",\"Yksilöinti\") "
           "VALUES ('T',?,40617,?,?,?,?,?,'','','','','',0,0,'0',0,0,0,0,0,0,last_insert_rowid(),0,40617.5,"
           "(SELECT ifnull(max(\"Yksilöinti\"),0)+1 FROM \"Vienti\"))");
    // Rounding at every step keeps binary fractions from piling up over thousands of additions to
    // the same balance.
    sqlite3_stmt* balance = prepare(h, "UPDATE \"Tilit\" SET \"Vuosisaldo_mk\"=round(\"Vuosisaldo_mk\"+?,2),"
                                       "\"Vuosisaldo_euro\"=round(\"Vuosisaldo_euro\"+?,2) WHERE \"Tilinro\"=?");
    // Writes one entry and raises its account's balance by the same amount, in marks at 5.94573 to
    // the euro and in euros: 100 euros is stored as 594.573 marks. Every parameter is bound anew
    // on each call, since a reset statement keeps its old values.
    const auto post = [&](int number, const QString& account, double euro, const QString& text) {
        const QByteArray a = account.toUtf8();
        const QByteArray t = text.toUtf8();
        sqlite3_bind_int(entry, 1, number);
        sqlite3_bind_text(entry, 2, a.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(entry, 3, euro * 5.94573);
        sqlite3_bind_double(entry, 4, euro);
        sqlite3_bind_text(entry, 5, t.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(entry, 6, t.constData(), -1, SQLITE_TRANSIENT);
        run(entry);
        sqlite3_bind_double(balance, 1, euro * 5.94573);
        sqlite3_bind_double(balance, 2, euro);
        sqlite3_bind_text(balance, 3, a.constData(), -1, SQLITE_TRANSIENT);
        run(balance);
    };
    // Without one enclosing transaction SQLite would commit each of the 10,200 entries and as many
    // balance updates separately, and the commits would dominate the time.
    exec(h, "BEGIN");
    for (int s = 1; s <= Statements; ++s) {
        // Gives the voucher texts a size that grows with the rows: 20,000 bytes for the first
        // column, and the first 2,000 of them for the second.
        const QByteArray text(PerStatement * 200, 'x');
        sqlite3_bind_int(header, 1, s);
        sqlite3_bind_text(header, 2, text.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(header, 3, text.constData(), PerStatement * 20, SQLITE_TRANSIENT);
        run(header);
        double deposits = 0;
        double withdrawals = 0;
        // The totals are needed first, because the two bank entries are written before the rows'
        // own entries.
        for (const TitoTiliöintirivi& row : rows)
            if (row.tiliotenro == s)
                (row.onPano() ? deposits : withdrawals) += row.summa.toDouble();
        // Withdrawals are already negative, so the sum goes in with its sign.
        post(s, BankAccount, withdrawals, QStringLiteral("Koonti debet"));
        post(s, BankAccount, deposits, QStringLiteral("Koonti kredit"));
        // The negated amounts balance the bank entries, so the voucher sums to zero: a withdrawal
        // of -1037 puts -1037 on the bank account and +1037 on its debit account.
        for (const TitoTiliöintirivi& row : rows)
            if (row.tiliotenro == s)
                post(s, row.onPano() ? row.kreditTili : row.debetTili, -row.summa.toDouble(), row.yritys);
    }
    exec(h, "UPDATE \"Parametrit\" SET \"Viimeinen_kirjauspvm\"=40617, \"Muutospvm\"=40617.5");
    exec(h, "COMMIT");
    for (sqlite3_stmt* statement : {header, entry, balance})
        sqlite3_finalize(statement);
}

}  // namespace

// Each stage feeds the next: the rows read get postings, and both saves write those same posted
// rows. The exit code is 1 when a stage fails; a missed time limit or ratio is only printed.
int main(int argc, char** argv)
{
    // Qt reads this when the application object is made, so it has to be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(bench::benchEntryCount());
    if (!company->db || !bench::openAsProgram(*company)) {
        std::fprintf(stderr, "the company does not open\n");
        return 1;
    }
    // The baseline: the same rows in a plain SQLite file of its own, on its own connection.
    const bench::PlainCopy plain(*company);
    sqlite3* raw = plain.handle();
    if (!raw)
        return 1;
    const QByteArray file = statementFile();

    TitoLukutulos read;
    const double readSeconds = bestOf([&] { read = TitoTiedostoLue(file, QStringLiteral("ote.txt")); });
    // A partly read file would make every later timing cover less work than the printed figures
    // claim.
    if (read.tila != TitoLukutulos::Tila::Luettu || read.rivit.size() != Statements * PerStatement) {
        std::fprintf(stderr, "the file did not read: %s\n", read.viesti.toUtf8().constData());
        return 1;
    }
    QVector<TitoTiliöintirivi> posted;
    // Rules and rows are made afresh in each run, so that no run starts from rows that already
    // have their accounts. The time thus includes building the 200 rules.
    const double suggestSeconds = bestOf([&] {
        QVector<TitoEhdotus> all = rules();
        posted = read.rivit;
        TitoEhdotuksetTee(all, posted, false, [](const QString& warning) {
            std::fprintf(stderr, "%s\n", warning.toUtf8().constData());
        });
    });
    // Every payer has a rule, so a row with neither account means the matching failed, and
    // rawSave() would have no account to post it to.
    for (const TitoTiliöintirivi& row : posted)
        if (row.debetTili.isEmpty() && row.kreditTili.isEmpty()) {
            std::fprintf(stderr, "a transaction got no posting\n");
            return 1;
        }

    TitoTallennettavat saved;
    saved.teksti = read.teksti;
    saved.rivit = posted;
    saved.tositelaji = QStringLiteral("T");
    // Every statement's account number leads to the same ledger account that rawSave() posts to.
    for (const TitoTiliote& statement : read.tiliotteet)
        saved.pankkitilit.insert(statement.tilinumero, BankAccount);
    // The generated dates all fall in 2011, before this end.
    saved.tilikaudenLoppu = QDate(2011, 12, 31);
    bool ok = true;
    // Every run saves the whole file again, so later runs add to a larger company. One failed run
    // makes ok false for good, though the remaining runs still go ahead.
    const double saveSeconds = bestOf([&] {
        const TitoTallennustulos result = TitoTositteetTallenna(saved);
        if (!result.tallennettu)
            std::fprintf(stderr, "the save failed: %s\n", result.virhe.toUtf8().constData());
        return result.tallennettu;
    }, ok);
    // Also run several times, on a copy that grows in the same way. Preparing and finalizing the
    // three statements is part of the time.
    const double rawSeconds = bestOf([&] { rawSave(raw, posted); });
    if (!ok)
        return 1;

    std::printf("entries in the company: %d, transactions: %d, rules: %d\n", company->entries,
                int(posted.size()), Rules);
    std::printf("read %.3f s, suggestions %.3f s (limit 1 s for both: %s)\n", readSeconds, suggestSeconds,
                readSeconds + suggestSeconds < 1.0 ? "met" : "not met");
    // A ratio of 1.50 means that the program's save took half as long again as the raw inserts.
    std::printf("save %.3f s, raw SQLite %.3f s, ratio %.2f (target 2.00)\n", saveSeconds, rawSeconds,
                saveSeconds / rawSeconds);
    return 0;
}
