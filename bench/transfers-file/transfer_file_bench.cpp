// A voucher transfer file of 100,000 lines (25,000 vouchers of four entries) taken into the
// generated company through the import the user runs, beside raw SQLite inserting the same
// Tosite and Vienti rows and raising the same year balances in one transaction on the same
// connection. Prints the best of a few runs of each and their ratio. Then a file of two lines, whose
// wait is nearly all the safety archive taken first, beside `cp` of the company file and the same
// two rows written straight.

#include "bench_sqlite.h"
#include "bench_timing.h"
#include "bench_ui.h"
#include "company_generator.h"
#include "shell_copy.h"

#include "backup/varmistusasennus.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "transfers/siirtotiedostolue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

using namespace zelvo;
using bench::bestOf;
using bench::exec;
using bench::prepare;
using bench::run;
using bench::valueOf;

// rawImport finds the start of a voucher by counting lines in steps of LinesPerVoucher, so
// transferLines must put exactly that many lines, side by side, into each voucher.
constexpr int Vouchers = 25000;
constexpr int LinesPerVoucher = 4;

struct Line {
    QString date;
    QString account;
    // Signed whole cents: a sale can be halved and the voucher still balances to the cent, with no
    // rounding of doubles.
    int64_t cents = 0;
    QString text;
    int voucher = 0;
};

// Each voucher: a sale to the bank split over two sales accounts, and an expense paid from it.
std::vector<Line> transferLines(int firstNumber)
{
    std::vector<Line> lines;
    lines.reserve(Vouchers * LinesPerVoucher);
    for (int v = 0; v < Vouchers; ++v) {
        // Days stop at 28, so the date exists in any month, and the month moves on every 2,500
        // vouchers: v = 2500 gives 9.2.2011, and the last voucher falls in October.
        const QString date = QStringLiteral("%1.%2.2011").arg(1 + v % 28).arg(1 + v / 2500 % 12);
        // A sale is 10,000 to 10,976 cents and an expense 2,500 to 2,812, so the bank line, their
        // difference, stays positive.
        const int64_t sale = 10000 + v % 977;
        const int64_t expense = 2500 + v % 313;
        const int number = firstNumber + v;
        const QString text = QStringLiteral("Siirto %1").arg(number);
        // The four lines sum to zero for odd sales too. For v = 1 the sale is 10,001 and the
        // expense 2,501: 7,500 - 5,000 - 5,001 + 2,501 = 0.
        lines.push_back({date, bench::accountNumber(54), sale - expense, text, number});
        lines.push_back({date, bench::accountNumber(150 + v % 40), -sale / 2, text, number});
        // The remainder after the first half, not a second halving, which would lose a cent of an
        // odd sale.
        lines.push_back({date, bench::accountNumber(200 + v % 40), -(sale - sale / 2), text, number});
        lines.push_back({date, bench::accountNumber(240 + v % 10), expense, text, number});
    }
    return lines;
}

// The sign is written apart from the digits because -50 / 100 is 0 in whole numbers and would drop
// it: -50 gives "-0.50", -5001 gives "-50.01" and 7 gives "0.07".
QString amountText(int64_t cents)
{
    return QStringLiteral("%1%2.%3").arg(cents < 0 ? "-" : "").arg(std::abs(cents) / 100).arg(std::abs(cents) % 100, 2, 10, QChar(u'0'));
}

bool writeFile(const QString& path, const std::vector<Line>& lines)
{
    QByteArray text;
    // The arg with four strings fills %1 to %4 in one go, which leaves %5 for the voucher number.
    // The lines are encoded as Latin-1, so text outside that set would not survive.
    for (const Line& l : lines)
        text += QStringLiteral("%1,%2,%3,\"%4\",,M,%5,,,,\r\n")
                    .arg(l.date, l.account, amountText(l.cents), l.text)
                    .arg(l.voucher)
                    .toLatin1();
    QFile file(path);
    // True only when the whole text was accepted. The file is closed as the function returns,
    // before an import reads it.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Days since 30.12.1899, the way the company file stores dates: 15.3.2011 is 40617. A date that
// does not parse gives 0, as daysTo does for an invalid date.
double julian(const QString& date)
{
    return double(QDate(1899, 12, 30).daysTo(QDate::fromString(date, QStringLiteral("d.M.yyyy"))));
}

// The same rows written straight: a voucher header a voucher, an entry and a balance update a
// line, the counters, all in one transaction.
void rawImport(sqlite3* h, const std::vector<Line>& lines)
{
    sqlite3_stmt* header = prepare(
        h, "INSERT INTO \"Tosite\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tositeselitys\",\"Tositeselitys_rtf\","
           "\"Luontipvm\",\"Yksilöinti\") VALUES ('M',?,?,?,?,40617.5,(SELECT ifnull(max(\"Yksilöinti\"),0)+1 FROM \"Tosite\"))");
    sqlite3_stmt* entry = prepare(
        h, "INSERT INTO \"Vienti\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tilinro\",\"Vienti_mk\",\"Vienti_euro\","
           "\"Vientiselitys\",\"Vientiselitys_rtf\",\"Kustannuspaikka\",\"Laskentakohde\",\"Projekti\",\"Työkohde\","
           "\"Työlaji\",\"Saldoreskontratyyppi\",\"Saldoreskontratila\",\"Saldoreskontra_asnro\",\"Täsmäytetty\","
           "\"Tarkastettava\",\"Määrä\",\"Saldoreskontratos_yksilöinti\",\"Alv_prosentti\",\"Alv_koodi\","
           "\"Tositteen_yksilöinti\",\"Viennin_tyyppi\",\"Luontipvm\",\"Yksilöinti\") "
           "VALUES ('M',?,?,?,?,?,?,?,'','','','','',0,0,'',0,0,0,0,0,0,?,0,40617.5,"
           "(SELECT ifnull(max(\"Yksilöinti\"),0)+1 FROM \"Vienti\"))");
    sqlite3_stmt* balance = prepare(h, "UPDATE \"Tilit\" SET \"Vuosisaldo_mk\"=round(\"Vuosisaldo_mk\"+?,2),"
                                       "\"Vuosisaldo_euro\"=round(\"Vuosisaldo_euro\"+?,2) WHERE \"Tilinro\"=?");
    exec(h, "BEGIN");
    sqlite3_int64 voucherRow = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        const QByteArray text = l.text.toUtf8();
        const QByteArray account = l.account.toUtf8();
        const double date = julian(l.date);
        if (i % LinesPerVoucher == 0) {
            sqlite3_bind_int(header, 1, l.voucher);
            sqlite3_bind_double(header, 2, date);
            sqlite3_bind_text(header, 3, text.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(header, 4, text.constData(), -1, SQLITE_TRANSIENT);
            run(header);
            // Kept in a variable for all lines of the voucher, since the entry inserts that follow
            // change the connection's last rowid.
            voucherRow = sqlite3_last_insert_rowid(h);
        }
        const double euro = double(l.cents) / 100;
        sqlite3_bind_int(entry, 1, l.voucher);
        sqlite3_bind_double(entry, 2, date);
        sqlite3_bind_text(entry, 3, account.constData(), -1, SQLITE_TRANSIENT);
        // Markkas at the fixed rate, left unrounded in the entry: 123.45 euros become 734.0003685.
        // The balance update rounds its sum to two decimals.
        sqlite3_bind_double(entry, 4, euro * 5.94573);
        sqlite3_bind_double(entry, 5, euro);
        sqlite3_bind_text(entry, 6, text.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(entry, 7, text.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(entry, 8, voucherRow);
        run(entry);
        // Balances are raised line by line here, not summed by account first, so a run of 100,000
        // lines makes 100,000 updates.
        sqlite3_bind_double(balance, 1, euro * 5.94573);
        sqlite3_bind_double(balance, 2, euro);
        sqlite3_bind_text(balance, 3, account.constData(), -1, SQLITE_TRANSIENT);
        run(balance);
    }
    // The two-argument max works within the row: the counter is lifted to 1 if it is lower and
    // otherwise left as it is.
    exec(h, "UPDATE \"Parametrit\" SET \"Viimeinen_tositenro\"=max(\"Viimeinen_tositenro\",1)");
    exec(h, "COMMIT");
    for (sqlite3_stmt* statement : {header, entry, balance})
        sqlite3_finalize(statement);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Unattended services;
    services.expectedBoxes << QStringLiteral("Luettu ");
    ui::setUiServices(&services);
    // The safety archives as the program makes them.
    VarmuuskopiointiAsenna();
    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(bench::benchEntryCount());
    // The null check comes first, so a company that was not generated is not handed on to be
    // opened.
    if (!company->db || !bench::openAsProgram(*company)) {
        std::fprintf(stderr, "the company does not open\n");
        return 1;
    }
    // The program's own connection, used for the raw writes and for counting rows.
    sqlite3* raw = Tietokanta->handle();
    // Every run takes a file of its own voucher numbers, written before the timing.
    std::vector<QString> files;
    std::vector<std::vector<Line>> rawLines;
    for (int run = 0; run < bench::BestOfRuns; ++run) {
        files.push_back(company->folder.filePath(QStringLiteral("Siirto%1.kp").arg(run)));
        // Number ranges of 25,000: run 0 imports 1,000,000 to 1,024,999 and run 1 starts at
        // 1,025,000. The raw side starts at 2,000,000, so the two stay apart for up to 40 runs.
        if (!writeFile(files.back(), transferLines(1000000 + run * Vouchers)))
            return 1;
        rawLines.push_back(transferLines(2000000 + run * Vouchers));
    }
    // Index of the input for the coming run, moved on by the lambdas themselves; the lists hold
    // BestOfRuns items, so the work must not be called more often than that.
    size_t next = 0;
    bool ok = true;
    const double importSeconds = bestOf([&] {
        const int before = int(valueOf(raw, "SELECT count(*) FROM \"Vienti\"", -1));
        // The answer has to be queued before the import is called, because the import asks for its
        // file while it runs.
        services.fileAnswers.push_back({files[next++], 1});
        SiirtotiedostoLue();
        // A run counts as good only if exactly 100,000 entries were added. Both counts fall inside
        // the timed work.
        return int(valueOf(raw, "SELECT count(*) FROM \"Vienti\"", -1)) == before + Vouchers * LinesPerVoucher;
    }, ok);
    // Back to the start, as the raw side walks its own list with the same index.
    next = 0;
    const double rawSeconds = bestOf([&] { rawImport(raw, rawLines[next++]); });
    if (!ok) {
        std::fprintf(stderr, "the import did not take every line\n");
        return 1;
    }
    std::printf("entries in the company: %d, lines imported: %d\n", company->entries, Vouchers * LinesPerVoucher);
    std::printf("import %.3f s, raw SQLite %.3f s, ratio %.2f (target 2.00)\n",
                importSeconds, rawSeconds, importSeconds / rawSeconds);

    // One balanced voucher, 123.45 euros in and out, in the line order rawImport expects.
    const auto twoLines = [](int number) {
        const QString date = QStringLiteral("15.3.2011"), text = QStringLiteral("Kaksi %1").arg(number);
        return std::vector<Line>{{date, bench::accountNumber(54), 12345, text, number},
                                 {date, bench::accountNumber(150), -12345, text, number}};
    };
    const QString twoLineFile = company->folder.filePath(QStringLiteral("Kaksi.kp"));
    if (!writeFile(twoLineFile, twoLines(3000000)))
        return 1;
    // Counted once for both sides: the check at the end wants two more entries from the import and
    // two from rawImport.
    const int before = int(valueOf(raw, "SELECT count(*) FROM \"Vienti\"", -1));
    services.fileAnswers.push_back({twoLineFile, 1});
    QElapsedTimer timer;
    timer.start();
    SiirtotiedostoLue();
    const double twoLineSeconds = timer.nsecsElapsed() / 1e9;
    // The plain side's time covers the copy and the two rows together, matching an import that
    // makes its archive and then writes.
    timer.restart();
    const bool copied = bench::shellCopy(company->folder.filePath(QStringLiteral("Zelvo.mdb")),
                                         company->folder.filePath(QStringLiteral("cp.mdb")));
    // A number of its own, one above the imported voucher's and beyond the ranges of the large
    // runs.
    rawImport(raw, twoLines(3000001));
    const double plainSeconds = timer.nsecsElapsed() / 1e9;
    if (!copied || int(valueOf(raw, "SELECT count(*) FROM \"Vienti\"", -1)) != before + 4) {
        std::fprintf(stderr, "the two-line file or its plain side failed\n");
        return 1;
    }
    std::printf("two-line file (safety archive and import) %.3f s, cp of the company file and the two rows written "
                "straight %.3f s, ratio %.2f (target 2.00)\n",
                twoLineSeconds, plainSeconds, twoLineSeconds / plainSeconds);
    return 0;
}
