// Lays out a 100,000-row, 6-column table string by string through the print job (heading repeated
// on every page), writes it to PDF, and prints the times, rows and pages per second, the CPU time
// (the wall clock of a busy machine says little), the peak memory and the size of the file.

#include "bench_memory.h"
#include "bench_timing.h"

#include "platform/print/PdfOutput.h"
#include "printing/sivutapahtumat.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace zelvo;
    // ZELVO_BENCH_ROWS gives fewer rows for a profile.
    const int Rows = qEnvironmentVariableIntValue("ZELVO_BENCH_ROWS") > 0 ? qEnvironmentVariableIntValue("ZELVO_BENCH_ROWS")
                                                                          : 100000;

    QTemporaryDir kansio;
    TulostustiedostoNimi = kansio.filePath(QStringLiteral("bench.pdf"));
    QString otsikko = QStringLiteral("Päiväkirja");
    QString alatunniste;
    QElapsedTimer kello;
    kello.start();
    const double cpuAlussa = bench::processCpuSeconds();
    if (VsPrinterAloita(otsikko, alatunniste, 0, 0, 0) != 0) {
        return 1;
    }
    ToistuvaOtsikkotaulukko = QStringLiteral("|>1000|1400|3000|1500|>1500|>1500;|Nro|Pvm|Selite|Tili|Debet|Kredit;");
    VsPrinterTable(ToistuvaOtsikkotaulukko);
    for (int i = 1; i <= Rows; ++i) {
        Taulukkolaji = 1;
        VsPrinterTable(QStringLiteral("|>1000|1400|3000|1500|>1500|>1500;|%1|15.03.2026|Myyntilasku %1|3000|%2,00|;")
                           .arg(i)
                           .arg(i % 9973));
    }
    TulostusPinta().endDocument();
    const double asettelu = kello.elapsed() / 1000.0;
    const auto dokumentti = TulostusPinta().document();
    kello.restart();
    const bool ok = print::writePdf(*dokumentti, TulostustiedostoNimi);
    const double pdf = kello.elapsed() / 1000.0;
    const double cpu = bench::processCpuSeconds() - cpuAlussa;
    const int sivut = dokumentti->pageCount();
    std::printf("rows %d, pages %d, layout %.2f s, pdf %.2f s, total %.2f s, %.0f rows/s, %.1f pages/s, pdf %s\n", Rows,
                sivut, asettelu, pdf, asettelu + pdf, Rows / (asettelu + pdf), sivut / (asettelu + pdf),
                ok ? "written" : "FAILED");
    std::printf("CPU %.2f s, %.0f rows/s of CPU (target 20000), peak memory %.0f MB, file %.1f MB\n", cpu, Rows / cpu,
                bench::statusMegabytes("VmHWM"), QFileInfo(TulostustiedostoNimi).size() / 1e6);
    return ok ? 0 : 1;
}
