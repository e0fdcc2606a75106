// The transfer run of the purchase ledger on the generated company: 10,000 waiting invoice rows
// (5,000 vouchers of an expense and a payable row) become vouchers, entries and year balances,
// and the rows are stamped in the sister database, in one transaction over both files. Beside it
// raw SQLite on the same connection makes the same writes: the sister file attached, the vouchers
// and entries inserted, the balances of the accounts raised and the rows stamped, in one
// transaction. Prints the best of three runs of each (the rows put back to waiting between runs,
// untimed) and the ratio.

#include "bench_timing.h"
#include "company_generator.h"

#include "Sisarkanta.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/QtUiServices.h"
#include "transfers/sisarsiirtoajo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <limits>

namespace {

using namespace zelvo;

constexpr int Rows = 10000;
// All generated rows use just these two accounts, so the raw run ends with two balance updates
// however many rows there are.
const QString ExpenseAccount = bench::accountNumber(120);
const QString PayableAccount = bench::accountNumber(60);

// Keeps the run from waiting for a click: a message goes to stderr and is answered with Ok.
// Everything else is inherited from the Qt services.
class PrintedMessages : public ui::QtUiServices {
public:
    ui::MessageResult showMessage(const ui::MessageRequest& request) override
    {
        std::fprintf(stderr, "message: %s\n", request.text.toUtf8().constData());
        return ui::MessageResult::Ok;
    }
};

// On failure SQLite allocates the error text, which has to be released with sqlite3_free.
bool exec(sqlite3* h, const QString& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), error);
    sqlite3_free(error);
    return false;
}

// The waiting rows as the window reads them from its grid.
Siirtoajo sisterRun(const QString& path)
{
    Siirtoajo ajo;
    ajo.sisarkanta = path;
    ajo.lähdeVersio = QStringLiteral("1.30");
    // Only the first phase takes part. Its voucher type OS is the one written into the raw
    // statements as well.
    ajo.vaiheet[0].mukana = true;
    ajo.vaiheet[0].tositelaji = QStringLiteral("OS");
    auto db = jet::Database::open(path);
    // The order by Tositenro matters to rawRun, which opens a new voucher whenever the number
    // changes; unsorted rows would split a voucher over several headers.
    auto rows = db->openRecordset(QStringLiteral("Select * From Tiliöinnit where Tyyppi=1 and Siirretty_kirjanpitoon=null "
                                                 "Order by Tositenro"),
                                  jet::RecordsetType::Dynaset);
    // With no rows moveFirst is false and the list stays empty, which main notices by its count.
    for (bool on = rows->moveFirst(); on && rows->hasCurrentRecord(); rows->moveNext()) {
        Sisarrivi r;
        // The bookmark serves as the SQLite rowid, by which rows are later stamped and put back to
        // waiting.
        r.rowid = rows->bookmark().value_or(0);
        for (int i = 0; i < rows->fieldCount(); ++i)
            r.kentät.insert(rows->field(i).def.name, rows->value(i).value_or(QVariant()));
        ajo.vaiheet[0].rivit << r;
    }
    return ajo;
}

// The same writes in raw SQLite: statements prepared once, one transaction.
bool rawRun(sqlite3* h, const QString& sisterPath, const Siirtoajo& ajo, int& number)
{
    // Attaching goes through the engine for both: it lets go of the statements the connection has open.
    if (!Tietokanta->attachDatabase(sisterPath, QStringLiteral("sisar")) || !exec(h, QStringLiteral("BEGIN")))
        return false;
    // Null from the start, so that finalizing them at the end is harmless even if one was not
    // prepared.
    sqlite3_stmt *header = nullptr, *entry = nullptr, *balance = nullptr, *stamp = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO \"Tosite\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tositeselitys\",\"Tositeselitys_rtf\","
                          "\"Aika_sek\",\"Luontipvm\",\"Yksilöinti\") VALUES ('OS',?,40617,'x','x',0,40617.5,"
                          "(SELECT ifnull(max(\"Yksilöinti\"),0)+1 FROM \"Tosite\"))", -1, &header, nullptr);
    // Day 40617 is 15 March 2011, the date main gives the invoice rows; the markka amount is
    // written as 0.
    sqlite3_prepare_v2(h, "INSERT INTO \"Vienti\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tilinro\",\"Vienti_mk\",\"Vienti_euro\","
                          "\"Vientiselitys\",\"Vientiselitys_rtf\",\"Kustannuspaikka\",\"Laskentakohde\",\"Määrä\","
                          "\"Saldoreskontra_asnro\",\"Saldoreskontratila\",\"Täsmäytetty\",\"Tarkastettava\",\"Kirjausvaluutta\","
                          "\"Alv_prosentti\",\"Alv_koodi\",\"ViiteTaulu\",\"ViiteYksilöinti\",\"Tositteen_yksilöinti\","
                          "\"Viennin_tyyppi\",\"Luontipvm\",\"Yksilöinti\") VALUES ('OS',?,40617,?,0,?,'x','x','','',0,'0',0,0,0,0,"
                          "0,0,'Tiliöinnit',?,?,0,40617.5,(SELECT ifnull(max(\"Yksilöinti\"),0)+1 FROM \"Vienti\"))",
                       -1, &entry, nullptr);
    sqlite3_prepare_v2(h, "UPDATE \"Tilit\" SET \"Vuosisaldo_euro\"=round(\"Vuosisaldo_euro\"+?,2),\"Muutospvm\"=40617.5 "
                          "WHERE \"Tilinro\"=?", -1, &balance, nullptr);
    // Names the attached schema, so it can be prepared only after the attach above.
    sqlite3_prepare_v2(h, "UPDATE sisar.\"Tiliöinnit\" SET \"Siirretty_kirjanpitoon\"=?,\"Muutospvm\"=40617.5 WHERE rowid=?", -1,
                       &stamp, nullptr);
    bool ok = header && entry && balance && stamp;
    QMap<QString, double> balances;
    // No generated voucher has this number, as they begin at 1000, so the first row opens a
    // header.
    double voucher = -1;
    sqlite3_int64 voucherId = 0;
    for (const Sisarrivi& r : ajo.vaiheet[0].rivit) {
        if (!ok)
            break;
        const double n = r.kentät.value(QStringLiteral("Tositenro")).toDouble();
        if (n != voucher) {
            voucher = n;
            sqlite3_bind_double(header, 1, n);
            ok = sqlite3_step(header) == SQLITE_DONE;
            sqlite3_reset(header);
            // Read straight after the header insert; the entry inserts below would replace it.
            voucherId = sqlite3_last_insert_rowid(h);
        }
        const QString account = r.kentät.value(QStringLiteral("Tilinro")).toString();
        const double euro = r.kentät.value(QStringLiteral("Vienti_euro")).toDouble();
        const QByteArray accountText = account.toUtf8();
        sqlite3_bind_double(entry, 1, n);
        sqlite3_bind_text(entry, 2, accountText.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(entry, 3, euro);
        sqlite3_bind_int64(entry, 4, r.kentät.value(QStringLiteral("Yksilöinti")).toLongLong());
        sqlite3_bind_int64(entry, 5, voucherId);
        // Once a step has failed the && skips the remaining ones, and the loop stops at the next
        // row.
        ok = ok && sqlite3_step(entry) == SQLITE_DONE;
        sqlite3_reset(entry);
        // Summed over the whole run: the expense account gathers 2,532,635 euros from the 5,000
        // vouchers and the payable account the same amount negative.
        balances[account] += euro;
        sqlite3_bind_int(stamp, 1, number);
        sqlite3_bind_int64(stamp, 2, r.rowid);
        ok = ok && sqlite3_step(stamp) == SQLITE_DONE;
        sqlite3_reset(stamp);
    }
    for (auto it = balances.cbegin(); ok && it != balances.cend(); ++it) {
        const QByteArray account = it.key().toUtf8();
        sqlite3_bind_double(balance, 1, it.value());
        sqlite3_bind_text(balance, 2, account.constData(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(balance) == SQLITE_DONE;
        sqlite3_reset(balance);
    }
    // Finalized before the transaction ends, so that no statement still holds the sister file when
    // it is detached.
    for (sqlite3_stmt* st : {header, entry, balance, stamp})
        sqlite3_finalize(st);
    // Ends the transaction either way. The exec stands before the && so that it runs after a
    // failure too, and a rollback that succeeds still returns false.
    ok = exec(h, ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) && ok;
    Tietokanta->detachDatabase(QStringLiteral("sisar"));
    // This is the caller's counter, so the next run stamps its rows with a new number.
    ++number;
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrintedMessages messages;
    ui::setUiServices(&messages);

    auto company = bench::generateCompany(bench::benchEntryCount());
    if (!company || !bench::openAsProgram(*company)) {
        std::fprintf(stderr, "the company did not open\n");
        return 1;
    }
    // A folder of its own, because the sister file has the same name, Zelvo.mdb, as the company's.
    const QString sisterFolder = company->folder.filePath(QStringLiteral("sisar"));
    {
        // The inner block destroys this object before sisterRun opens the file it wrote.
        test::Sisarkanta sister(sisterFolder, test::Sisarkanta::Laji::Ostoreskontra, QStringLiteral("1.30"));
        sister.aloita();
        // Two rows a pass under one number, 1000 to 5999, with amounts of 10 to 1,006 euros that
        // cancel out within the voucher.
        for (int i = 0; i < Rows / 2; ++i) {
            const double euro = 10 + i % 997;
            sister.lisää(test::Ostotiliöinti{1, 1000 + i, QDate(2011, 3, 15), ExpenseAccount, euro, 0, 0, QStringLiteral("Kulu")});
            sister.lisää(test::Ostotiliöinti{1, 1000 + i, QDate(2011, 3, 15), PayableAccount, -euro, 0, 0, QStringLiteral("Velka")});
        }
        sister.vahvista();
    }
    const QString sisterPath = sisterFolder + QStringLiteral("/Zelvo.mdb");
    sqlite3* h = Tietokanta->handle();
    // Read once and untimed; both sides work from the same rows.
    const Siirtoajo ajo = sisterRun(sisterPath);
    // A different row count makes the whole benchmark fail at the end, since ok is only ever
    // narrowed after this.
    bool ok = ajo.vaiheet[0].rivit.size() == Rows;
    QList<qint64> rowids;
    for (const Sisarrivi& r : ajo.vaiheet[0].rivit)
        rowids << r.rowid;
    // Puts the rows back to waiting between the runs, untimed.
    auto unstamp = [&] {
        bool done = Tietokanta->attachDatabase(sisterPath, QStringLiteral("s")) && Tietokanta->beginTrans();
        done = done && Tietokanta->updateAttachedRows(QStringLiteral("s"), QStringLiteral("Tiliöinnit"), rowids,
                                                      {{QStringLiteral("Siirretty_kirjanpitoon"), QVariant()}});
        // Commit and detach are called before their && done, so an update that failed does not
        // leave the transaction open or the file attached.
        done = Tietokanta->commitTrans() && done;
        return Tietokanta->detachDatabase(QStringLiteral("s")) && done;
    };
    auto bestOf = [&](const std::function<bool()>& work) {
        double best = std::numeric_limits<double>::max();
        for (int i = 0; i < bench::BestOfRuns; ++i) {
            // Runs before the timer starts. Needed ahead of each run, because the previous one, on
            // either side, left the rows stamped.
            ok = unstamp() && ok;
            QElapsedTimer timer;
            timer.start();
            ok = work() && ok;
            best = std::min(best, timer.nsecsElapsed() / 1e9);
        }
        return best;
    };
    // Shared by both sides: with three runs the raw side uses 1 to 3 and the transfer run goes on
    // from 4, so no stamp is used twice.
    int runNumber = 1;
    const double raw = bestOf([&] { return rawRun(h, sisterPath, ajo, runNumber); });
    const double engine = bestOf([&] {
        // A copy, since the run number differs each time while ajo stays constant for the raw
        // side; the copying is within the timed work.
        Siirtoajo ajoNyt = ajo;
        ajoNyt.siirtoNumero = runNumber++;
        // Succeeds only when the run reports all 10,000 entries as made.
        return SiirtoajoSuorita(Ostoreskontraohjelma(), ajoNyt).viennit == Rows;
    });
    if (!ok) {
        std::fprintf(stderr, "a run failed: its times do not count\n");
        return 1;
    }
    std::printf("sister transfer run, %d invoice rows on %d entries: raw SQLite %.3f s, transfer run %.3f s, ratio %.2f\n",
                Rows, company->entries, raw, engine, engine / raw);
    return 0;
}
