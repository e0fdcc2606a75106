// The voucher entry window on generated companies of 10,000 and 1,000,000 entries: the time of
// Ok on a voucher's balancing row until the window stands drawn on the next empty voucher (the row
// check, the save, the journal list refreshed and placed on the saved voucher, and the painting;
// the window was drawn after each row before, and after each key of the balancing row, as the
// user's keys are drawn when typed), as the median of 30 vouchers of 2 rows and of 15
// vouchers of 10 rows, each beside a plain program making the same writes in one synced
// transaction on its own connection (a plain copy of the same rows); the check of the voucher's
// month for a settled VAT that each new voucher makes, beside the count of the month's stamped
// entries through the date range that answered it before; and the journal list's first screen
// beside raw SQLite stepping the same join to 40 rows. Prints both sizes and the ratios.

#include "bench_sqlite.h"
#include "bench_timing.h"
#include "bench_ui.h"
#include "company_generator.h"
#include "plain_copy.h"
#include "plain_voucher_save.h"

#include "session/sovellustoiminto.h"
#include "core/paivamaarat.h"
#include "database/avaus.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/paivakirjalista.h"
#include "vouchers/tilitettykausi.h"
#include "vouchers/tositeasennus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using namespace zelvo;
using bench::bestOf;

constexpr int Warmup = 3;
// Vouchers timed of each size.
constexpr int ShortVouchers = 30;
constexpr int LongVouchers = 15;
constexpr int LongRows = 10;

struct Measured {
    bool ok = false;
    double okMedianMs = 0;      // 2 rows
    double plainMedianMs = 0;
    double longOkMedianMs = 0;  // 10 rows
    double plainLongMedianMs = 0;
    double settledCheckMs = 0;     // the month of the vouchers, not settled
    double monthCountMs = 0;       // its stamped entries counted through the date range
    double listSeconds = 0;
    double rawListSeconds = 0;
};

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// A row of whole euros, typed with its marks as the user types both; the window draws the keys
// as they come.
void typeRow(KirjausForm& window, const QString& account, int euros)
{
    const auto text = [](double amount) { return QString::number(amount, 'f', 2).replace(u'.', u','); };
    window.TietoKenttä(2).setText(account);
    window.TietoKenttä(3).setText(text(std::round(euros * 594.573) / 100));
    window.TietoKenttä(14).setText(text(euros));
    QCoreApplication::processEvents();
}

// Ok on the typed row, until the window stands drawn again.
void pressOk(KirjausForm& window)
{
    static_cast<QAbstractButton*>(window.control(QStringLiteral("Ok"))->widget())->click();
    QCoreApplication::processEvents();
}

// The times of Ok on the balancing row of `vouchers` vouchers (after a few not timed) of `rows`
// rows: expenses of whole euros, the bank paying them; and the same rows given to `plain` after
// each. Empty when a voucher was not saved.
struct OkTimes {
    std::vector<double> window;
    std::vector<double> plain;
};
OkTimes timeVouchers(KirjausForm& window, int rows, int vouchers, bench::PlainVoucherSave* plain)
{
    OkTimes times;
    const QString bank = bench::accountNumber(54);
    for (int v = 0; v < Warmup + vouchers; ++v) {
        const QString number = window.TietoKenttä(0).Text();
        int total = 0;
        for (int r = 0; r < rows - 1; ++r) {
            const int euros = 10 + v + r;
            typeRow(window, rows == 2 ? bench::accountNumber(100) : bench::accountNumber(236 + r), euros);
            pressOk(window);
            total += euros;
        }
        QList<Vientirivi> written = window.Tila.rivit;
        typeRow(window, bank, -total);
        QElapsedTimer timer;
        timer.start();
        pressOk(window);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (window.TietoKenttä(0).Text() == number || !window.Tila.rivit.isEmpty()) {
            std::fprintf(stderr, "voucher %s was not saved\n", qPrintable(number));
            return {};
        }
        if (v < Warmup)
            continue;
        times.window.push_back(ms);
        if (plain) {
            Vientirivi last;
            last.tilinro = bank;
            last.euro = Currency::fromInteger(-total);
            last.mk = Currency::fromDouble(std::round(-total * 594.573) / 100).value_or(Currency());
            written << last;
            timer.restart();
            plain->save(written, 900000 + v);
            times.plain.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    return times;
}

// The first 40 rows of the list's join, stepped in raw SQLite.
bool rawFirstScreen(sqlite3* h)
{
    static const char* sql =
        "SELECT \"Tositenumero\",\"Pvm\",\"Vienti\".\"Tilinro\",\"Tilin_nimi\",\"Vienti_euro\",\"Vientiselitys\","
        "\"Saldoreskontra_asnro\",\"Saldoreskontratyyppi\",\"Saldoreskontratila\",\"Alv_prosentti\","
        "\"Vienti\".\"Alv_koodi\",\"Tositteen_yksilöinti\",\"Vienti\".\"Yksilöinti\" FROM \"Vienti\" LEFT JOIN \"Tilit\" "
        "ON \"Vienti\".\"Tilinro\"=\"Tilit\".\"Tilinro\" WHERE \"Tositenumero\">0 "
        "ORDER BY \"Tositenumero\",\"Vienti\".\"Yksilöinti\"";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    int rows = 0;
    while (rows < 40 && sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            sqlite3_column_value(statement, c);
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows == 40;
}

Measured measure(int entries)
{
    Measured m;
    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(entries);
    if (!company->db || !bench::openAsProgram(*company))
        return m;
    Tietokanta->execute(QStringLiteral("Update Parametrit set Viimeinen_kirjauspvm=#3/31/2011#"));
    if (!IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")))
        return m;
    KirjausForm& window = ui::forms().instance<KirjausForm>();
    const bench::PlainCopy plainCopy(*company);
    if (!plainCopy)
        return m;
    bench::exec(plainCopy.handle(), "PRAGMA synchronous=FULL");
    bench::PlainVoucherSave plain(plainCopy.handle());
    const OkTimes shortTimes = timeVouchers(window, 2, ShortVouchers, &plain);
    const OkTimes longTimes = timeVouchers(window, LongRows, LongVouchers, &plain);
    if (shortTimes.window.empty() || longTimes.window.empty())
        return m;
    m.okMedianMs = median(shortTimes.window);
    m.plainMedianMs = median(shortTimes.plain);
    m.longOkMedianMs = median(longTimes.window);
    m.plainLongMedianMs = median(longTimes.plain);

    const QDate month = PvmTekstistä(window.TietoKenttä(1).Text());
    bool checked = month.isValid();
    m.settledCheckMs = 1e3 * bestOf([&] { return TilitetynKaudenVaroitus(month).isEmpty(); }, checked, 5);
    const double first = jet::dayNumberOf(QDateTime(QDate(month.year(), month.month(), 1), QTime(0, 0), Qt::UTC));
    const double next = jet::dayNumberOf(QDateTime(QDate(month.year(), month.month(), 1).addMonths(1), QTime(0, 0), Qt::UTC));
    // The unary plus keeps the planner off the index of the stamped entries, as before it stood.
    const QByteArray count = "SELECT count(*) FROM \"Vienti\" WHERE +\"Alv_käsitelty\" > 0 AND \"Pvm\" >= "
        + QByteArray::number(first, 'f', 1) + " AND \"Pvm\" < " + QByteArray::number(next, 'f', 1);
    m.monthCountMs = 1e3 * bestOf([&] { return bench::valueOf(Tietokanta->handle(), count.constData(), -1) == 0; }, checked, 5);

    const Kirjauskytkimet switches = Kirjauskytkimet::Lue();
    Päiväkirjalista list;
    bool listOk = true;
    m.listSeconds = bestOf([&] { return list.haeAlusta(switches); }, listOk, 5);
    m.rawListSeconds = bestOf([&] { return rawFirstScreen(Tietokanta->handle()); }, listOk, 5);
    m.ok = listOk && checked;
    ui::forms().reset();
    TietokantaObjektiSulje();
    return m;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Unattended services;
    ui::setUiServices(&services);
    LomakeKehysAsenna();
    SovellusToimintoAsenna();
    TositteetAsenna();

    const Measured small = measure(10000);
    const int entries = bench::benchEntryCount();
    const Measured large = measure(entries);
    if (!small.ok || !large.ok) {
        std::fprintf(stderr, "a measurement failed\n");
        return 1;
    }
    for (const auto& [size, m] : {std::pair{10000, &small}, std::pair{entries, &large}}) {
        std::printf("at %d entries: Ok on the balancing row of a 2-row voucher %.2f ms, plain SQLite writing the same in one "
                    "synced transaction %.2f ms, ratio %.2f; of a %d-row voucher %.2f ms, plain %.2f ms, ratio %.2f "
                    "(limits 100 ms and 3.00)\n",
                    size, m->okMedianMs, m->plainMedianMs, m->okMedianMs / m->plainMedianMs, LongRows, m->longOkMedianMs,
                    m->plainLongMedianMs, m->longOkMedianMs / m->plainLongMedianMs);
        std::printf("at %d entries: the settled-VAT check of the month %.3f ms; the month's stamped entries counted through "
                    "the date range %.3f ms\n",
                    size, m->settledCheckMs, m->monthCountMs);
    }
    std::printf("Ok from 10,000 to %d entries: 2 rows x %.2f, %d rows x %.2f (target: flat)\n", entries,
                large.okMedianMs / small.okMedianMs, LongRows, large.longOkMedianMs / small.longOkMedianMs);
    std::printf("journal list first screen at %d entries: %.3f ms, raw SQLite 40 rows %.3f ms, ratio %.2f "
                "(target 1.50)\n",
                entries, large.listSeconds * 1e3, large.rawListSeconds * 1e3, large.listSeconds / large.rawListSeconds);
    return 0;
}
