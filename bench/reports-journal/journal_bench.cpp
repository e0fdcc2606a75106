// Times the journal and the general ledger of the generated company's year: each report's data
// path (its query, the records behind every row, the table strings and sums, the layout on the
// page skipped) beside raw SQLite selecting the same joined rows in the same order with the same
// sums, and beside `ledger register` and `hledger register` on the same postings; then the whole
// ledger laid out into a PDF file, in pages per second. Prints the best of a few runs and ratios:
// beside raw SQLite reading the rows alone, and beside raw SQLite making the lines' texts as well.
// Raw SQLite runs on a plain copy of the same rows with its own connection (plain_copy.h).

#include "bench_memory.h"
#include "bench_sqlite.h"
#include "bench_timing.h"
#include "bench_ui.h"
#include "company_generator.h"
#include "plain_copy.h"
#include "journal_writer.h"

#include "reports/raportit.h"

#include "database/tietokanta.h"
#include "forms/kyselyform.h"
#include "forms/selausnappaimet_pyynto.h"
#include "forms/yleisdialogi.h"
#include "platform/jet/Database.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"

#include "platform/jet/Currency.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <string>

namespace {

using namespace zelvo;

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

using Ajat = bench::WallAndCpu;

// Money as the program holds and sums it: exact 1/10000 units of the stored value.
Currency raha(sqlite3_stmt* lause, int sarake) { return Currency::fromDouble(sqlite3_column_double(lause, sarake)).value_or(Currency()); }

// A text column as a careful program reads it: the bytes SQLite holds, no conversion.
QByteArrayView teksti(sqlite3_stmt* lause, int sarake)
{
    return {reinterpret_cast<const char*>(sqlite3_column_text(lause, sarake)), sqlite3_column_bytes(lause, sarake)};
}

sqlite3_stmt* valmistele(sqlite3* raw, const char* sql)
{
    sqlite3_stmt* lause = nullptr;
    if (sqlite3_prepare_v2(raw, sql, -1, &lause, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(raw));
    return lause;
}

// The texts of a print's lines as a careful program makes them from the rows it reads: the cells of
// a line written into one buffer by its own digit routines (amounts in groups of three with a
// decimal comma, dates as d.m.yyyy from the stored day number, VAT rates as whole numbers or with
// their decimals), the buffer reused from line to line. What the lines hold is counted, so that
// nothing is left unmade.
class Rivitekstit {
public:
    void teksti(QByteArrayView arvo)
    {
        rivi_.append(arvo.data(), size_t(arvo.size()));
        rivi_ += '|';
    }
    // An account's cell: its number and its name, the blanks at the ends of the name left out.
    void tili(QByteArrayView numero, QByteArrayView nimi)
    {
        while (!nimi.isEmpty() && nimi.front() == ' ')
            nimi = nimi.sliced(1);
        while (!nimi.isEmpty() && nimi.back() == ' ')
            nimi.chop(1);
        rivi_.append(numero.data(), size_t(numero.size()));
        rivi_ += ' ';
        teksti(nimi);
    }
    void kokonaisluku(int64_t luku)
    {
        char merkit[24];
        char* loppu = merkit + sizeof merkit;
        char* alku = numerot(luku, loppu);
        teksti({alku, loppu - alku});
    }
    // Money in whole cents: "-1 234 567,89".
    void raha(Currency summa)
    {
        char merkit[40];
        char* loppu = merkit + sizeof merkit;
        const int64_t sentit = summa.units() / (Currency::Scale / 100);
        uint64_t jäljellä = uint64_t(sentit < 0 ? -sentit : sentit);
        char* alku = loppu;
        *--alku = char('0' + jäljellä % 10);
        *--alku = char('0' + jäljellä / 10 % 10);
        *--alku = ',';
        jäljellä /= 100;
        for (int numeroita = 0;; ++numeroita) {
            if (numeroita > 0 && numeroita % 3 == 0)
                *--alku = ' ';
            *--alku = char('0' + jäljellä % 10);
            jäljellä /= 10;
            if (jäljellä == 0)
                break;
        }
        if (sentit < 0)
            *--alku = '-';
        teksti({alku, loppu - alku});
    }
    void tyhjä() { rivi_ += '|'; }
    // An entry's description after its voucher's: the entry's alone when the voucher has none or
    // the entry's begins with it (letters compared without regard to case), else both, ", " between.
    void selitys(QByteArrayView tositteen, QByteArrayView viennin)
    {
        if (viennin.isEmpty())
            return teksti(tositteen);
        const bool alkaa = tositteen.size() <= viennin.size()
                           && std::equal(tositteen.begin(), tositteen.end(), viennin.begin(),
                                         [](char a, char b) { return std::tolower(uchar(a)) == std::tolower(uchar(b)); });
        if (!alkaa) {
            rivi_.append(tositteen.data(), size_t(tositteen.size()));
            rivi_ += ", ";
        }
        teksti(viennin);
    }
    // A total line: its text, the debits and the credits.
    void summarivi(QByteArrayView otsikko, Currency debet, Currency kredit)
    {
        teksti(otsikko);
        raha(debet);
        raha(kredit);
        rivi();
    }
    // The debit and the credit cell of an amount.
    void debetKredit(Currency summa)
    {
        if (summa < Currency())
            tyhjä();
        raha(summa);
        if (summa >= Currency())
            tyhjä();
    }
    // A day number (day 0 is 30.12.1899) as dd.mm.yyyy, by the civil-from-days conversion.
    void pvm(double päivä)
    {
        const int64_t z = int64_t(std::floor(päivä)) - 25569 + 719468;  // days from 1.3.0000
        const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
        const int64_t doe = z - era * 146097;
        const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        const int64_t mp = (5 * doy + 2) / 153;
        const int64_t d = doy - (153 * mp + 2) / 5 + 1;
        const int64_t m = mp < 10 ? mp + 3 : mp - 9;
        const int64_t y = yoe + era * 400 + (m <= 2);
        char merkit[32];
        char* loppu = merkit + sizeof merkit;
        char* alku = numerot(y, loppu);
        *--alku = '.';
        *--alku = char('0' + m % 10);
        *--alku = char('0' + m / 10);
        *--alku = '.';
        *--alku = char('0' + d % 10);
        *--alku = char('0' + d / 10);
        teksti({alku, loppu - alku});
    }
    // A VAT rate: empty for 0, "24", or "25,5".
    void alv(double prosentti)
    {
        const int64_t sadasosat = int64_t(std::nearbyint(prosentti * 100));
        if (sadasosat == 0)
            return tyhjä();
        if (sadasosat % 100 == 0)
            return kokonaisluku(sadasosat / 100);
        char merkit[32];
        char* loppu = merkit + sizeof merkit;
        char* alku = loppu;
        const int64_t osa = (sadasosat < 0 ? -sadasosat : sadasosat) % 100;
        if (osa % 10 != 0)
            *--alku = char('0' + osa % 10);
        *--alku = char('0' + osa / 10);
        *--alku = ',';
        alku = numerot((sadasosat < 0 ? -sadasosat : sadasosat) / 100, alku);
        if (sadasosat < 0)
            *--alku = '-';
        teksti({alku, loppu - alku});
    }
    // The line is complete: it is handed on (counted here) and the buffer is emptied.
    void rivi()
    {
        merkkejä_ += rivi_.size();
        rivi_.clear();
    }
    size_t merkkejä() const { return merkkejä_; }

private:
    // The digits of a number written backwards from `loppu`; where they begin.
    static char* numerot(int64_t luku, char* loppu)
    {
        uint64_t jäljellä = uint64_t(luku < 0 ? -luku : luku);
        do {
            *--loppu = char('0' + jäljellä % 10);
            jäljellä /= 10;
        } while (jäljellä != 0);
        if (luku < 0)
            *--loppu = '-';
        return loppu;
    }

    std::string rivi_;
    size_t merkkejä_ = 0;
};

// The journal's rows by raw SQLite: every entry of the year joined to its voucher and account,
// in voucher-type and voucher-number order, each field read in its stored type; the voucher heads
// read at each new voucher, the debit and credit sums per voucher type and in all, in exact money
// as the report keeps them. With `tekstit`, each voucher head and entry line is also made as text.
bool päiväkirjanRivitSuoraan(sqlite3* raw, qint64& rivejä, Rivitekstit* tekstit = nullptr)
{
    sqlite3_stmt* lause = valmistele(
        raw, "SELECT v.Tositteen_yksilöinti, v.Tositelaji, t.Tositenumero, t.Pvm, t.Tositeselitys, v.Tilinro, a.Tilin_nimi, "
             "v.Alv_prosentti, v.Vienti_euro, v.Vientiselitys FROM Tosite t JOIN Vienti v ON t.Yksilöinti = "
             "v.Tositteen_yksilöinti JOIN Tilit a ON a.Tilinro = v.Tilinro WHERE v.Viennin_tyyppi = 0 "
             "ORDER BY v.Tositelaji, v.Tositenumero, v.Tositteen_yksilöinti, v.Yksilöinti");
    if (!lause)
        return false;
    Currency debet, kredit, lajinDebet, lajinKredit;
    QByteArray laji;
    sqlite3_int64 tosite = -1;
    qint64 tositteita = 0;
    size_t merkkejä = 0;
    double luvut = 0;
    rivejä = 0;
    while (sqlite3_step(lause) == SQLITE_ROW) {
        const QByteArrayView tämäLaji = teksti(lause, 1);
        if (rivejä == 0 || tämäLaji != laji) {
            if (tekstit) {
                if (rivejä > 0)
                    tekstit->summarivi(laji, lajinDebet, lajinKredit);
                tekstit->teksti(tämäLaji);
                tekstit->rivi();
            }
            lajinDebet = lajinKredit = Currency();
            laji = tämäLaji.toByteArray();
        }
        const sqlite3_int64 tämä = sqlite3_column_int64(lause, 0);
        if (tämä != tosite) {
            tosite = tämä;
            ++tositteita;
            if (tekstit) {
                tekstit->kokonaisluku(int64_t(sqlite3_column_double(lause, 2)));
                tekstit->pvm(sqlite3_column_double(lause, 3));
                tekstit->teksti(teksti(lause, 4));
                tekstit->rivi();
            } else {
                luvut += sqlite3_column_double(lause, 2) + sqlite3_column_double(lause, 3);
                merkkejä += size_t(teksti(lause, 4).size());
            }
        }
        const Currency summa = raha(lause, 8);
        if (tekstit) {
            tekstit->tili(teksti(lause, 5), teksti(lause, 6));
            tekstit->alv(sqlite3_column_double(lause, 7));
            tekstit->debetKredit(summa);
            tekstit->teksti(teksti(lause, 9));
            tekstit->rivi();
        } else {
            merkkejä += size_t(teksti(lause, 5).size() + teksti(lause, 6).size() + teksti(lause, 9).size());
            luvut += sqlite3_column_double(lause, 7);
        }
        (summa >= Currency() ? debet : kredit) += summa;
        (summa >= Currency() ? lajinDebet : lajinKredit) += summa;
        ++rivejä;
    }
    sqlite3_finalize(lause);
    if (tekstit) {
        tekstit->summarivi(laji, lajinDebet, lajinKredit);
        tekstit->summarivi("Yhteensä", debet, kredit);
        return rivejä > 0 && tositteita > 0 && tekstit->merkkejä() > 0 && debet + kredit == Currency();
    }
    return rivejä > 0 && tositteita > 0 && merkkejä > 0 && luvut > 0 && debet + kredit == Currency();
}

// The general ledger's rows by raw SQLite: the entries before the period summed per account in
// one pass, then every entry of the year joined to its voucher and account, in account, voucher
// type, date and number order; at each new account its name and opening balance, per account the
// debits, the credits and the running balance, and the totals, in exact money. With `tekstit`,
// each account's heading, opening balance, entry lines and total are also made as text.
bool pääkirjanRivitSuoraan(sqlite3* raw, qint64& rivejä, Rivitekstit* tekstit = nullptr)
{
    struct Aiemmat {
        Currency debet, kredit;
        double viimeisin = 0;
    };
    QHash<QByteArray, Aiemmat> aiemmat;
    sqlite3_stmt* lause = valmistele(
        raw, "SELECT Tilinro, Pvm, Vienti_euro FROM Vienti WHERE Viennin_tyyppi = 0 AND Vienti_euro <> 0 AND Pvm < 40544");
    if (!lause)
        return false;
    while (sqlite3_step(lause) == SQLITE_ROW) {
        Aiemmat& tilin = aiemmat[teksti(lause, 0).toByteArray()];
        const Currency summa = raha(lause, 2);
        (summa > Currency() ? tilin.debet : tilin.kredit) += summa;
        tilin.viimeisin = std::max(tilin.viimeisin, sqlite3_column_double(lause, 1));
    }
    sqlite3_finalize(lause);

    lause = valmistele(raw, "SELECT v.Tilinro, a.Tilin_nimi, a.Alkusaldo_euro, v.Tositelaji, v.Tositenumero, v.Pvm, "
                            "v.Vienti_euro, v.Vientiselitys, t.Tositeselitys, v.Alv_prosentti FROM Tosite t JOIN Vienti v ON "
                            "t.Yksilöinti = v.Tositteen_yksilöinti JOIN Tilit a ON a.Tilinro = v.Tilinro WHERE "
                            "v.Viennin_tyyppi = 0 ORDER BY v.Tilinro, v.Tositelaji, v.Pvm, v.Tositenumero, v.Yksilöinti");
    if (!lause)
        return false;
    Currency debet, kredit, alkuDebet, alkuKredit, tilinDebet, tilinKredit, saldo;
    QByteArray tili;
    qint64 tilejä = 0;
    size_t merkkejä = 0;
    double luvut = 0;
    rivejä = 0;
    while (sqlite3_step(lause) == SQLITE_ROW) {
        const QByteArrayView tämä = teksti(lause, 0);
        if (rivejä == 0 || tämä != tili) {
            if (tekstit && rivejä > 0)
                tekstit->summarivi(tili, tilinDebet, tilinKredit);
            tili = tämä.toByteArray();
            ++tilejä;
            if (tekstit) {
                tekstit->tili(tämä, teksti(lause, 1));
                tekstit->rivi();
            } else {
                merkkejä += size_t(teksti(lause, 1).size());
            }
            const Currency alku = raha(lause, 2);
            const Aiemmat ennen = aiemmat.value(tili);
            const Currency alkuD = (alku > Currency() ? alku : Currency()) + ennen.debet;
            const Currency alkuK = (alku > Currency() ? Currency() : alku) + ennen.kredit;
            alkuDebet += alkuD;
            alkuKredit += alkuK;
            saldo = alkuD + alkuK;
            tilinDebet = tilinKredit = Currency();
            if (tekstit)
                tekstit->summarivi("Alkusaldo", alkuD, alkuK);
        }
        const Currency summa = raha(lause, 6);
        if (tekstit) {
            tekstit->teksti(teksti(lause, 3));
            tekstit->kokonaisluku(int64_t(sqlite3_column_double(lause, 4)));
            tekstit->pvm(sqlite3_column_double(lause, 5));
            tekstit->selitys(teksti(lause, 8), teksti(lause, 7));
            tekstit->debetKredit(summa);
            tekstit->alv(sqlite3_column_double(lause, 9));
            tekstit->rivi();
        } else {
            merkkejä += size_t(teksti(lause, 3).size() + teksti(lause, 7).size() + teksti(lause, 8).size());
            luvut += sqlite3_column_double(lause, 4) + sqlite3_column_double(lause, 5) + sqlite3_column_double(lause, 9);
        }
        (summa >= Currency() ? tilinDebet : tilinKredit) += summa;
        (summa >= Currency() ? debet : kredit) += summa;
        saldo += summa;
        ++rivejä;
    }
    sqlite3_finalize(lause);
    if (tekstit) {
        tekstit->summarivi(tili, tilinDebet, tilinKredit);
        tekstit->summarivi("Yhteensä", debet, kredit);
        return rivejä > 0 && tilejä > 0 && tekstit->merkkejä() > 0 && debet + kredit == Currency();
    }
    return rivejä > 0 && tilejä > 0 && merkkejä > 0 && luvut > 0 && debet + kredit == Currency();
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
    // The reports show their progress in the wait box, found by its name as in the program.
    YleisdialogiAsenna();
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
    // The engine's own read settings (a mapping of the file, a larger cache): the ledger's walk of
    // the account index fetches its rows from all over the file.
    bench::exec(raw, "PRAGMA mmap_size=1073741824; PRAGMA cache_size=-32768;");
    bool ok = true;

    // The layout on the page is not the data path: the print job takes the tables and drops them.
    // The peak memory of each data path beside what the process held before it: the rows are
    // read once and none kept, so it should not grow with them.
    TulostusOhitetaan = 1;
    struct Muisti {
        double ennen = 0, huippu = 0;
        bool omaHuippu = false;
    } päiväkirjanMuisti, pääkirjanMuisti;
    const auto mitaten = [](Muisti& muisti, const std::function<void()>& ajo) {
        muisti.ennen = bench::statusMegabytes();
        muisti.omaHuippu = bench::resetPeakMemory();
        ajo();
        muisti.huippu = bench::statusMegabytes("VmHWM");
        return true;
    };
    const Ajat päiväkirja = bench::bestWallAndCpu([&] {
        return mitaten(päiväkirjanMuisti, [] { QString teksti = pyyntö(false); PäiväkirjaTulosta(teksti); });
    }, ok);
    const Ajat pääkirja = bench::bestWallAndCpu([&] {
        return mitaten(pääkirjanMuisti, [] { QString teksti = pyyntö(true); PääkirjaTulosta(teksti); });
    }, ok);
    TulostusOhitetaan = 0;
    qint64 rivejä = 0;
    const Ajat päiväkirjaSuoraan = bench::bestWallAndCpu([&] { return päiväkirjanRivitSuoraan(raw, rivejä); }, ok);
    const Ajat päiväkirjaTeksteinä = bench::bestWallAndCpu([&] {
        Rivitekstit tekstit;
        return päiväkirjanRivitSuoraan(raw, rivejä, &tekstit);
    }, ok);
    const Ajat pääkirjaSuoraan = bench::bestWallAndCpu([&] { return pääkirjanRivitSuoraan(raw, rivejä); }, ok);
    const Ajat pääkirjaTeksteinä = bench::bestWallAndCpu([&] {
        Rivitekstit tekstit;
        return pääkirjanRivitSuoraan(raw, rivejä, &tekstit);
    }, ok);

    const QString postings = QDir(company->folder.path()).filePath(QStringLiteral("kirjat.journal"));
    ok = bench::writeJournal(raw, postings) && ok;
    const double ledger = bench::ledgerToolSeconds(QStringLiteral("ledger"), {QStringLiteral("-f"), postings, QStringLiteral("register")});
    const double hledger = bench::ledgerToolSeconds(QStringLiteral("hledger"), {QStringLiteral("-f"), postings, QStringLiteral("register")});

    std::printf("entries %d, rows %lld\n", entries, static_cast<long long>(rivejä));
    // Both baselines: the rows alone, and the rows with the line texts that the report makes too.
    const auto tulosta = [&](const char* nimi, const Ajat& raportti, const Muisti& muisti, const Ajat& suoraan,
                             const Ajat& teksteinä) {
        std::printf("%s: engine %.3f s wall / %.3f s CPU, memory %.0f MB before, peak %.0f MB%s\n", nimi, raportti.wall,
                    raportti.cpu, muisti.ennen, muisti.huippu, muisti.omaHuippu ? "" : " (peak of the whole process)");
        for (const auto& [mitä, aika] : {std::pair{"rows", suoraan}, std::pair{"rows + line texts", teksteinä}})
            std::printf("%s: raw SQLite, %s: %.3f s wall / %.3f s CPU, ratio %.2f wall / %.2f CPU (limit 2.00)\n", nimi,
                        mitä, aika.wall, aika.cpu, raportti.wall / aika.wall, raportti.cpu / aika.cpu);
        vertaa(nimi, raportti.wall, ledger, hledger);
    };
    tulosta("journal", päiväkirja, päiväkirjanMuisti, päiväkirjaSuoraan, päiväkirjaTeksteinä);
    tulosta("general ledger", pääkirja, pääkirjanMuisti, pääkirjaSuoraan, pääkirjaTeksteinä);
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
    std::printf("general ledger to PDF: memory %.0f MB before, peak %.0f MB%s, file %.1f MB\n", muistiAlussa,
                bench::statusMegabytes("VmHWM"), huippuAlusta ? "" : " (peak of the whole process)",
                QFileInfo(TulostustiedostoNimi).size() / 1e6);
    Tietokanta.reset();
    return ok ? 0 : 1;
}
