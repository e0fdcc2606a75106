// Times the journal and the general ledger of the generated company's year: each report's data
// path (its query, the records behind every row, the table strings and sums, the layout on the
// page skipped) beside raw SQLite selecting the same joined rows in the same order with the same
// sums, and beside `ledger register` and `hledger register` on the same postings; then the whole
// ledger laid out into a PDF file, in pages per second. Prints the best of a few runs and ratios.
// Raw SQLite runs on a plain copy of the same rows with its own connection (plain_copy.h).

#include "bench_memory.h"
#include "bench_timing.h"
#include "bench_ui.h"
#include "company_generator.h"
#include "plain_copy.h"
#include "journal_writer.h"

#include "reports/raportit.h"

#include "database/tietokanta.h"
#include "forms/kyselyform.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Database.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"

#include <QApplication>
#include <QDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

using namespace zelvo;
using bench::bestOf;

// The request of the selection run for the whole year in euros, the lists the dispatcher would give.
QString pyyntö(bool pääkirja)
{
    QString teksti;
    const auto aseta = [&teksti](const char* osio, const char* avain, const QString& arvo) {
        ToimintopyyntöAseta(teksti, QString::fromUtf8(osio), QString::fromUtf8(avain), arvo);
    };
    aseta("Tulostusvalinta", "MkVaiEuro", QStringLiteral("1"));
    aseta("Tulostus", "Kokonaan", QStringLiteral("-1"));
    aseta("Tulostus", "MitkäViennit", QStringLiteral(" 1"));
    aseta("Tulostus", "VienninTyypit", QStringLiteral(" Viennin_tyyppi = 0 "));
    if (pääkirja) {
        aseta("Toiminto", "TulTaulu", QStringLiteral("Vienti"));
        aseta("Tulostusvalinnat", "YksiAikavalintakausi", QStringLiteral("-1"));
        aseta("Tulostusvalinnat", "AikavalintaaPienemmät0", QStringLiteral(" and Vienti.Pvm<DateValue('01/01/2011')"));
    } else {
        aseta("Toiminto", "TulKentät", QStringLiteral("Vienti.Tositelaji,Vienti.Tositenumero,Vienti.Pvm,Tilinro,Vienti_euro,Vientiselitys"));
        aseta("Toiminto", "TulJärjestys", QStringLiteral("Vienti.Tositelaji,Vienti.Tositenumero"));
    }
    return teksti;
}

// The joined rows in the report's order, with the fields it prints, and their debit and credit
// sums (per account for the ledger).
bool suoraan(sqlite3* raw, const char* järjestys, qint64& rivejä)
{
    const QByteArray sql = QByteArrayLiteral(
                               "SELECT v.Tilinro, v.Vienti_euro, v.Tositelaji, v.Tositenumero, v.Pvm, v.Alv_prosentti, "
                               "v.Vientiselitys, t.Tositeselitys, a.Tilin_nimi FROM Tosite t JOIN Vienti v ON "
                               "t.Yksilöinti = v.Tositteen_yksilöinti JOIN Tilit a ON a.Tilinro = v.Tilinro "
                               "WHERE v.Viennin_tyyppi = 0 ORDER BY ")
                           + järjestys;
    sqlite3_stmt* lause = nullptr;
    if (sqlite3_prepare_v2(raw, sql.constData(), -1, &lause, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(raw));
        return false;
    }
    double debet = 0, kredit = 0, tilinDebet = 0, tilinKredit = 0;
    QByteArray tili;
    rivejä = 0;
    while (sqlite3_step(lause) == SQLITE_ROW) {
        const QByteArray tämä(reinterpret_cast<const char*>(sqlite3_column_text(lause, 0)));
        if (tämä != tili) {
            tilinDebet = tilinKredit = 0;
            tili = tämä;
        }
        const double summa = sqlite3_column_double(lause, 1);
        (summa >= 0 ? debet : kredit) += summa;
        (summa >= 0 ? tilinDebet : tilinKredit) += summa;
        for (int sarake = 2; sarake < 9; ++sarake)
            sqlite3_column_text(lause, sarake);
        ++rivejä;
    }
    sqlite3_finalize(lause);
    return rivejä > 0 && debet + kredit < 0.005 && debet + kredit > -0.005;
}

void vertaa(const char* nimi, double raportti, double ledger, double hledger)
{
    for (const auto& [työkalu, aika] : {std::pair{"ledger register", ledger}, std::pair{"hledger register", hledger}}) {
        if (aika < 0)
            std::printf("%s: %s not available, comparison skipped\n", nimi, työkalu);
        else
            std::printf("%s: %s %.3f s, ratio %.2f (target 1.00)\n", nimi, työkalu, aika, raportti / aika);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No box waits for a user; the notice of the written PDF file is expected.
    bench::Unattended services;
    services.expectedBoxes << QStringLiteral("Tallennettiin tulostus pdf-muodossa");
    ui::setUiServices(&services);
    const int entries = bench::benchEntryCount();
    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(entries);
    // Every generated entry belongs to this fiscal year.
    if (!company->db || !company->db->execute(QStringLiteral("UPDATE Parametrit SET Käsittelyvaluutta=1, Tositelajit_käytössä=-1")) ||
        !company->db->execute(QStringLiteral("UPDATE Vienti SET Viennin_tyyppi=0")) ||
        !bench::openAsProgram(*company)) {
        std::fprintf(stderr, "the company does not open\n");
        return 1;
    }
    // The baseline: the same rows in a plain SQLite file of its own, on its own connection.
    const bench::PlainCopy plain(*company);
    sqlite3* raw = plain.handle();
    if (!raw)
        return 1;
    bool ok = true;

    // The layout on the page is not the data path: the print job takes the tables and drops them.
    TulostusOhitetaan = 1;
    const double päiväkirja = bestOf([] { QString teksti = pyyntö(false); PäiväkirjaTulosta(teksti); });
    const double pääkirja = bestOf([] { QString teksti = pyyntö(true); PääkirjaTulosta(teksti); });
    TulostusOhitetaan = 0;
    qint64 rivejä = 0;
    const double päiväkirjaSuoraan =
        bestOf([&] { return suoraan(raw, "v.Tositelaji, v.Tositenumero, v.Tositteen_yksilöinti, v.Yksilöinti", rivejä); }, ok);
    const double pääkirjaSuoraan =
        bestOf([&] { return suoraan(raw, "v.Tilinro, v.Tositelaji, v.Pvm, v.Tositenumero, v.Yksilöinti", rivejä); }, ok);

    const QString postings = QDir(company->folder.path()).filePath(QStringLiteral("kirjat.journal"));
    ok = bench::writeJournal(raw, postings) && ok;
    const double ledger = bench::ledgerToolSeconds(QStringLiteral("ledger"), {QStringLiteral("-f"), postings, QStringLiteral("register")});
    const double hledger = bench::ledgerToolSeconds(QStringLiteral("hledger"), {QStringLiteral("-f"), postings, QStringLiteral("register")});

    std::printf("entries %d, rows %lld\n", entries, static_cast<long long>(rivejä));
    std::printf("journal: engine %.3f s, raw SQLite %.3f s, ratio %.2f (limit 2.00)\n", päiväkirja, päiväkirjaSuoraan,
                päiväkirja / päiväkirjaSuoraan);
    vertaa("journal", päiväkirja, ledger, hledger);
    std::printf("general ledger: engine %.3f s, raw SQLite %.3f s, ratio %.2f (limit 2.00)\n", pääkirja, pääkirjaSuoraan,
                pääkirja / pääkirjaSuoraan);
    vertaa("general ledger", pääkirja, ledger, hledger);

    std::fflush(stdout);

    // The whole ledger on pages, into a PDF file: rows per second of the wall clock and of CPU, and
    // the peak memory of this part alone beside what the process held before it.
    TulostustiedostoNimi = QDir(company->folder.path()).filePath(QStringLiteral("paakirja.pdf"));
    QString teksti = pyyntö(true);
    ToimintopyyntöAseta(teksti, QStringLiteral("Tulostus"), QStringLiteral("Tulostuslaite"), QStringLiteral("2"));
    const double muistiAlussa = bench::statusMegabytes();
    const bool huippuAlusta = bench::resetPeakMemory();
    QElapsedTimer ajastin;
    ajastin.start();
    const double cpuAlussa = bench::processCpuSeconds();
    PääkirjaTulosta(teksti);
    const int sivuja = TulostusPinta().document()->pageCount();
    VsPrinterLoppu();
    const double pdf = ajastin.nsecsElapsed() / 1e9;
    const double pdfCpu = bench::processCpuSeconds() - cpuAlussa;
    std::printf("general ledger to PDF: %lld rows, %d pages in %.3f s wall, %.3f s CPU: %.0f rows/s wall, %.0f rows/s "
                "of CPU (target 20000), %.0f pages per second\n",
                static_cast<long long>(rivejä), sivuja, pdf, pdfCpu, rivejä / pdf, rivejä / pdfCpu, sivuja / pdf);
    std::printf("general ledger to PDF: memory %.0f MB before, peak %.0f MB%s\n", muistiAlussa,
                bench::statusMegabytes("VmHWM"), huippuAlusta ? "" : " (peak of the whole process)");
    Tietokanta.reset();
    return ok ? 0 : 1;
}
