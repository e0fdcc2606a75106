// Times a list over the generated company's entries through the list print:
//  (a) by account with a subtotal per account and a grand total, query, cells and sums with the
//      output skipped, beside raw SQLite reading the same query and summing by account;
//  (b) the same list laid out into the page model and written to PDF, in pages per second;
//  (c) a grouped list (Tilinro, Sum(Vienti_euro)) beside SQLite's GROUP BY and, when they are on
//      the PATH, `ledger balance` and `hledger balance` on the same postings as a journal, every
//      account's sum compared to the cent (Debian packages `ledger` and `hledger`; without them
//      the comparison is skipped).
// Raw SQLite runs on a plain copy of the same rows with its own connection (plain_copy.h).
// Each figure is the best of a few runs; ratios are against the baseline of the same run.

#include "bench_timing.h"
#include "company_generator.h"
#include "plain_copy.h"
#include "journal_writer.h"

#include "lists/listaajo.h"
#include "lists/listankentat.h"
#include "lists/listankysely.h"
#include "lists/listanrivit.h"
#include "lists/listansarakkeet.h"

#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/print/PdfOutput.h"
#include "printing/tulostustyo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>

namespace {

using namespace zelvo;
using bench::bestOf;
using Sums = std::map<QString, qint64>;  // cents per account

// The definition's field table and its column layout over the query's columns.
struct List {
    ListaAjo ajo;
    ListanAsettelu layout;
};

std::unique_ptr<List> makeList(const QString& fields, const QString& groupBy, const QList<ListanKentänTyyppi>& types,
                               const QStringList& columns)
{
    auto list = std::make_unique<List>();
    list->ajo.määritys.taulu = QStringLiteral("Vienti");
    list->ajo.määritys.tulostuskentät = fields;
    list->ajo.määritys.ryhmät = groupBy;
    KenttätaulukkoRakenna(list->ajo.määritys, list->ajo.kentät);
    list->layout = ListanSarakkeetAsettele(list->ajo, types, columns, SuunniteltuMerkinLeveys);
    return list;
}

// As the list print reads them: counted first, then walked once.
qint64 printRows(List& list, const QString& sql)
{
    std::unique_ptr<jet::Recordset> rows = ListanKyselyAvaa(sql, false, true);
    if (rows->fullRecordCount() < 0)
        return -1;
    ListanRivitulostus printer(list.ajo, list.layout);
    for (; !rows->eof(); rows->moveNext())
        printer.tietueTulosta(*rows);
    printer.loppuTulosta(*rows);
    return printer.tietueita();
}

Sums rawSums(sqlite3* db, const char* sql)
{
    Sums sums;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        sums[QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))] +=
            std::llround(sqlite3_column_double(st, 1) * 100);
    sqlite3_finalize(st);
    return sums;
}

qint64 cents(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[\\s\\x{A0}\\x{202F}]")));
    text.replace(u',', u'.');
    return std::llround(text.toDouble() * 100);
}

// The account cells of the printed grouped list and the sum beside each.
Sums printedSums(const print::PrintDocument& document)
{
    Sums sums;
    static const QRegularExpression account(QStringLiteral("^\\d{4}$"));
    for (const print::Page& page : document.pages()) {
        QString pending;
        for (const print::PageItem& item : page.items) {
            const auto* text = std::get_if<print::TextItem>(&item);
            if (!text)
                continue;
            if (!pending.isEmpty())
                sums[pending] = cents(text->text);
            pending = account.match(text->text).hasMatch() ? text->text : QString();
        }
    }
    return sums;
}

// `ledger` or `hledger` balance of every account of the journal; empty when the tool is missing.
Sums ledgerSums(const QString& tool, const QString& journal, double& seconds)
{
    Sums sums;
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return sums;
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(tool, {QStringLiteral("-f"), journal, QStringLiteral("balance"), QStringLiteral("--flat"),
                         QStringLiteral("--no-total")});
    process.waitForFinished(-1);
    seconds = timer.nsecsElapsed() / 1e9;
    // Amounts without a commodity print with as many decimals as they need: "1334.5", "-100".
    static const QRegularExpression line(QStringLiteral("^\\s*(-?[\\d,]+(?:\\.\\d+)?)\\s+(\\S+)\\s*$"));
    for (const QString& row : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        if (const QRegularExpressionMatch m = line.match(row); m.hasMatch())
            sums[m.captured(2)] = cents(m.captured(1).remove(u','));
    }
    return sums;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int entries = bench::benchEntryCount();
    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(entries);
    // The baseline: the same rows in a plain SQLite file of its own, on its own connection.
    const bench::PlainCopy plain(*company);
    sqlite3* raw = plain.handle();
    if (!raw)
        return 1;
    Tietokanta = std::move(company->db);
    bool ok = true;

    // (a) The data path: the output is skipped, every row is read, formatted and summed.
    std::unique_ptr<List> byAccount =
        makeList(QStringLiteral(",Tilinro;EiSama=1;Välisummakäsittely=1,Vienti_euro;YhtSumma=1"), QString(),
                 {{10, 4, 10}, {5, 8, 5}}, {QStringLiteral("Tilinro"), QStringLiteral("Vienti_euro")});
    const QString listSql = QStringLiteral("Select Tilinro,Vienti_euro From Vienti order by Tilinro");
    TulostusOhitetaan = -1;
    qint64 printed = 0;
    const double engine = bestOf([&] { printed = printRows(*byAccount, listSql); });
    TulostusOhitetaan = 0;
    Sums direct;
    const double sqlite = bestOf([&] {
        direct = rawSums(raw, "SELECT \"Tilinro\", \"Vienti_euro\" FROM \"Vienti\" ORDER BY \"Tilinro\"");
    });
    // The engine's query alone, every value read: the share of the data path that is not the list's.
    const double queryAlone = bestOf([&] {
        std::unique_ptr<jet::Recordset> rows = ListanKyselyAvaa(listSql, false, true);
        for (; !rows->eof(); rows->moveNext()) {
            KenttäArvo(*rows, 0);
            KenttäArvo(*rows, 1);
        }
    });
    ok = ok && printed == entries;
    std::printf("entries %d\n(a) list by account, data path: engine %.3f s, raw SQLite %.3f s, ratio %.2f (limit 2.00);"
                " the engine's query alone %.3f s\n",
                entries, engine, sqlite, engine / sqlite, queryAlone);

    // (b) The page model and the PDF of the same list.
    QTemporaryDir folder;
    QString title = QStringLiteral("Viennit tileittäin");
    QString footer;
    QElapsedTimer timer;
    timer.start();
    VsPrinterAloita(title, footer, 0, 0, 0);
    printRows(*byAccount, listSql);
    TulostusPinta().endDocument();
    const double layout = timer.nsecsElapsed() / 1e9;
    const std::shared_ptr<const print::PrintDocument> document = TulostusPinta().document();
    timer.restart();
    ok = print::writePdf(*document, folder.filePath(QStringLiteral("rows.pdf"))) && ok;
    const double pdf = timer.nsecsElapsed() / 1e9;
    const int pages = document->pageCount();
    std::printf("(b) page model %.2f s, PDF %.2f s, pages %d, %.1f pages/s (at least 100)\n", layout, pdf, pages,
                pages / (layout + pdf));

    // (c) The grouped list beside SQLite's GROUP BY and the ledgers.
    std::unique_ptr<List> grouped =
        makeList(QStringLiteral(",Tilinro,Sum(Vienti_euro);YhtSumma=1"), QStringLiteral(" group by Tilinro"),
                 {{10, 4, 10}, {0, 0, 5}}, {QStringLiteral("Tilinro"), QStringLiteral("Expr1001")});
    const QString groupSql =
        QStringLiteral("Select Tilinro,Sum(Vienti_euro) From Vienti group by Tilinro order by Tilinro");
    TulostusOhitetaan = -1;
    const double groupEngine = bestOf([&] { printRows(*grouped, groupSql); });
    TulostusOhitetaan = 0;
    Sums groupDirect;
    const double groupSqlite = bestOf([&] {
        groupDirect = rawSums(raw, "SELECT \"Tilinro\", sum(\"Vienti_euro\") FROM \"Vienti\" GROUP BY \"Tilinro\" "
                                   "ORDER BY \"Tilinro\"");
    });
    VsPrinterAloita(title, footer, 0, 0, 0);
    printRows(*grouped, groupSql);
    TulostusPinta().endDocument();
    const Sums groupPrinted = printedSums(*TulostusPinta().document());
    const bool listEqual = groupPrinted == groupDirect && groupDirect == direct;
    ok = ok && listEqual;
    std::printf("(c) grouped list: engine %.3f s, raw SQLite GROUP BY %.3f s, ratio %.2f (limit 1.50), sums %s\n",
                groupEngine, groupSqlite, groupEngine / groupSqlite, listEqual ? "equal" : "DIFFER");

    // The ledgers balance opening balances and entries: the opening balances are added to the list's sums.
    const QString journal = folder.filePath(QStringLiteral("books.journal"));
    ok = bench::writeJournal(raw, journal) && ok;
    Sums withOpening = groupPrinted;
    for (const auto& [account, opening] : rawSums(raw, "SELECT \"Tilinro\", \"Alkusaldo_euro\" FROM \"Tilit\""))
        withOpening[account] += opening;
    std::erase_if(withOpening, [](const auto& sum) { return sum.second == 0; });
    for (const QString& tool : {QStringLiteral("ledger"), QStringLiteral("hledger")}) {
        double seconds = 0;
        const Sums theirs = ledgerSums(tool, journal, seconds);
        if (theirs.empty()) {
            std::printf("    %s: not on the PATH, not compared\n", qPrintable(tool));
            continue;
        }
        const bool equal = theirs == withOpening;
        ok = ok && equal && groupEngine <= seconds;
        std::printf("    %s balance %.3f s, list %.2f x its time, sums %s\n", qPrintable(tool), seconds,
                    groupEngine / seconds, equal ? "equal" : "DIFFER");
    }
    Tietokanta.reset();
    return ok ? 0 : 1;
}
