/*
 * Puts the print globals and the printer services into a known state before each test and detaches
 * them afterwards. The services are lambdas that read the fixture's members at call time, so a
 * test steers the printers by assigning to those members, also after SetUp. A test then runs a job
 * from VsPrinterAloita to VsPrinterLoppu, or lets the preview helper do it, and looks at the
 * resulting document. Workbooks are checked separately by a Python process that prints one line
 * per filled cell.
 */
#include "TulostusTesti.h"

#include "core/asetustiedosto.h"
#include "core/luvut.h"
#include "database/kaava.h"
#include "database/parametrivarasto.h"
#include "printing/sivutapahtumat.h"
#include "printing/solumerkinnat.h"
#include "printing/taulukkotulostus.h"
#include "printing/kirjoittimet.h"
#include "printing/tulostustyo.h"
#include "platform/ui/FormRegistry.h"

#include <QDate>
#include <QProcess>

namespace zelvo::test {

QStringList TaulukkolaskimenSolut(const QString& xlsx)
{
    // The value is printed with !r, so text comes in quotes and a number without: '00100' is text,
    // 33100 a number. A TAB inside text is printed as the two characters \t.
    const QString skripti = QStringLiteral(R"(
import sys, openpyxl
for taulukko in openpyxl.load_workbook(sys.argv[1]).worksheets:
    for rivi in taulukko.iter_rows():
        for solu in rivi:
            if solu.value is not None:
                print(f"{solu.coordinate} {solu.value!r} {solu.number_format} {'lihava' if solu.font.b else 'ohut'}")
)");
    QProcess lukija;
    // The system interpreter, whose packages hold the reader (tools/install-deps.sh).
    lukija.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), skripti, xlsx});
    // The process must have ended before its exit code and output mean anything. The expectations
    // do not stop the function, so on a failure the caller still gets whatever was printed.
    EXPECT_TRUE(lukija.waitForFinished(60000));
    EXPECT_EQ(lukija.exitCode(), 0) << lukija.readAllStandardError().toStdString();
    return QString::fromUtf8(lukija.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The job state is global and outlives a test, so all of it is written again here; a value left by
// one test would otherwise reach the next.
void TulostusTesti::SetUp()
{
    MarginaaliVasen = 20;
    MarginaaliYlä = 10;
    MarginaaliAla = 15;
    TulostusFontti = QStringLiteral("Arial");
    TulostusFonttikoko = 10;
    TulostuksiinKuluvaPäiväJaKlo = 0;
    AjopvmKenttä.clear();
    TulostusOhitetaan = 0;
    TulostusTapa = 0;
    Taulukkolaji = 0;
    PalautettavatAttribuutit.clear();
    TulostusKorostusLkm = 0;
    RunkoTila::KirjoitinPuuttuuIlmoitettu = 0;
    // Only the company name is text. Any other field asked for gives the date 30 November 2026.
    TulostusParametriKenttä = [](const QString& kenttä) -> QVariant {
        if (kenttä == QLatin1String("Yrityksen_nimi")) {
            return QStringLiteral("Firma Oy");
        }
        return QDate(2026, 11, 30);
    };
    TulostusKirjoitin.clear();
    TulostusPinta().margins = {};
    OptioKaavatKäyttöön();
    auto& palvelut = kirjoitinpalvelut();
    // No printers gives nullopt, which is a different answer from a printer with an empty font
    // list.
    palvelut.fontit = [this]() -> std::optional<QStringList> {
        if (ui.printers.isEmpty()) {
            return std::nullopt;
        }
        return kirjoittimenFontit;
    };
    // Only the font Kiinteä is rounded, to the nearest of kiinteänKoot. The comparison is strict,
    // so a tie keeps the earlier size: with 8, 10 and 12, a wish of 9 gives 8 and 11 gives 10. The
    // list must not be empty, because front() is read first.
    palvelut.toteutuvaKoko = [this](const QString& fontti, double koko) {
        if (fontti != QStringLiteral("Kiinteä")) {
            return koko;
        }
        int lähin = kiinteänKoot.front();
        for (int k : kiinteänKoot) {
            if (std::abs(k - koko) < std::abs(lähin - koko)) {
                lähin = k;
            }
        }
        return double(lähin);
    };
    palvelut.vaakaMahdollinen = [this](const QString&) { return vaakaMahdollinen; };
    palvelut.paperi = [](const QString&) { return print::PageGeometry{11906, 16838, 11906 - 680, 16838 - 680}; };
    palvelut.tulosta = [this](const QString& kirjoitin, const print::PrintDocument&, int ensimmäinen, int viimeinen,
                              std::optional<print::Orientation> suunta) {
        // The print is recorded before the hook and the result, so a failed print is in the list
        // too. The result is worked out after the hook, which may therefore make this very print
        // fail by clearing the printers.
        tulostetut.append(Tulostettu{kirjoitin, ensimmäinen, viimeinen, suunta});
        if (tulostettaessa) {
            tulostettaessa();
        }
        return !ui.printers.isEmpty() && !tulostusEpäonnistuu;
    };
    ASSERT_TRUE(kansio.isValid());
}

// The hooks and services hold lambdas that point into the fixture or a test's locals. They are
// dropped here, while the fixture still exists, so that no later print calls into a dead object.
void TulostusTesti::TearDown()
{
    TulostusParametriKenttä = nullptr;
    TulostustiedostoNimi.clear();
    TulostusKirjoitin.clear();
    TulostusEsikatseluAvaa = nullptr;
    TulostusEsikatseluValmis = nullptr;
    ui::forms().reset();
    KirjoitinpalvelutOletuksiin();
}

std::shared_ptr<const print::PrintDocument> TulostusTesti::esikatselu(const std::function<void()>& runko,
                                                                     QString otsikko)
{
    QString alatunniste;
    // An EXPECT, as ASSERT can't be used in a function that returns a value. The body and the end
    // of the job run even when the start fails.
    EXPECT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
    runko();
    VsPrinterLoppu();
    return TulostusPinta().document();
}

const print::TextItem* TulostusTesti::teksti(const print::PrintDocument& dokumentti, int sivu,
                                             const QString& haettava) const
{
    // Pages count from 1 but the container from 0. A page past the end throws from at(); the text
    // must match an item's whole text, not a part of it.
    for (const print::PageItem& osa : dokumentti.pages().at(size_t(sivu - 1)).items) {
        if (const auto* t = std::get_if<print::TextItem>(&osa); t && t->text == haettava) {
            return t;
        }
    }
    ADD_FAILURE() << "no text " << haettava.toStdString() << " on page " << sivu;
    return nullptr;
}

}  // namespace zelvo::test
