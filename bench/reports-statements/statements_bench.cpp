// Times the income statement, the balance sheet and the balance list of the generated company's
// year over its entries: computed only beside raw SQLite's GROUP BY of the same account sums and
// beside `ledger balance` and `hledger balance` on the same postings, the figures compared to the
// cent; printed to the page model; and the monthly statement beside a raw monthly GROUP BY and
// `hledger balance -M`. Prints the best of a few runs and ratios.
// Raw SQLite runs on a plain copy of the same rows with its own connection (plain_copy.h).

#include "bench_timing.h"
#include "bench_ui.h"
#include "company_generator.h"
#include "plain_copy.h"
#include "journal_writer.h"

#include "session/sovellustoiminto.h"
#include "session/tilihaut.h"
#include "database/tietokanta.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Database.h"
#include "printing/tulostustyo.h"
#include "reports/raportit.h"
#include "reports/tilinpaatoslaskelma.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using namespace zelvo;
using bench::bestOf;

const QString Vuodensumma = QStringLiteral(
    "(select sum(vienti.vienti_euro) from vienti where Viennin_tyyppi=0 and vienti.tilinro=tilit.tilinro)");

QString pyyntö()
{
    QString teksti;
    ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinta"), QStringLiteral("MkVaiEuro"), QStringLiteral("1"));
    ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintalkm"), QStringLiteral("1"));
    ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintateksti0"), QStringLiteral("2011"));
    ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("KumulatiivinenSaldo0"),
                        QStringLiteral("Vuosisaldo_euro"));
    ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusmääritys"), QStringLiteral("SqlSaldovalinnat0"), Vuodensumma);
    ToimintopyyntöAseta(teksti, QStringLiteral("Tulostus"), QStringLiteral("Kokonaan"), QStringLiteral("-1"));
    return teksti;
}

// The cents of each account from the computed lines.
QHash<QString, qint64> tileittäin(const QString& rivit)
{
    QHash<QString, qint64> summat;
    for (const QString& rivi : rivit.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList kentät = rivi.split(u'\t');
        if (kentät.value(0) == u"T" && !kentät.value(1).isEmpty())
            summat.insert(kentät[1], std::llround(kentät.value(3).toDouble() * 100));
    }
    return summat;
}

QHash<QString, qint64> suoraan(sqlite3* raw, const char* sql)
{
    QHash<QString, qint64> summat;
    sqlite3_stmt* lause = nullptr;
    if (sqlite3_prepare_v2(raw, sql, -1, &lause, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(raw));
        return summat;
    }
    while (sqlite3_step(lause) == SQLITE_ROW)
        summat.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lause, 0))),
                      std::llround(sqlite3_column_double(lause, 1) * 100));
    sqlite3_finalize(lause);
    return summat;
}

// `ledger balance` of every account, flat, as cents; empty when the tool is missing or fails.
QHash<QString, qint64> ledgerinSaldot(const QString& postings, double& aika)
{
    QHash<QString, qint64> summat;
    aika = -1;
    const QString polku = QStandardPaths::findExecutable(QStringLiteral("ledger"));
    if (polku.isEmpty())
        return summat;
    const QStringList argumentit{QStringLiteral("-f"), postings, QStringLiteral("balance"), QStringLiteral("--flat"),
                                 QStringLiteral("--no-total"), QStringLiteral("--empty"), QStringLiteral("-F"),
                                 QStringLiteral("%(account)\t%(quantity(scrub(display_total)))\n")};
    QByteArray tulos;
    bool ok = true;
    aika = bestOf(
        [&] {
            QProcess prosessi;
            prosessi.start(polku, argumentit);
            const bool valmis = prosessi.waitForFinished(-1) && prosessi.exitCode() == 0;
            tulos = prosessi.readAllStandardOutput();
            return valmis;
        },
        ok);
    if (!ok)
        aika = -1;
    for (const QByteArray& rivi : tulos.split('\n')) {
        const QList<QByteArray> kentät = rivi.split('\t');
        if (kentät.size() == 2)
            summat.insert(QString::fromUtf8(kentät[0]).section(u':', -1), std::llround(kentät[1].toDouble() * 100));
    }
    return summat;
}

void vertaa(const char* nimi, double laskelma, const char* työkalu, double aika)
{
    if (aika < 0)
        std::printf("%s: %s not available, comparison skipped\n", nimi, työkalu);
    else
        std::printf("%s: %s %.3f s, ratio %.2f (target 1.00)\n", nimi, työkalu, aika, laskelma / aika);
}

// The same cents for every account of `odotetut` (an account missing from the lines counts 0).
bool samat(const char* nimi, const QHash<QString, qint64>& saadut, const QHash<QString, qint64>& odotetut)
{
    int eroja = 0;
    for (auto i = odotetut.cbegin(); i != odotetut.cend(); ++i)
        eroja += saadut.value(i.key()) != i.value() ? 1 : 0;
    std::printf("%s: %lld accounts, %d differ\n", nimi, static_cast<long long>(odotetut.size()), eroja);
    return eroja == 0 && !odotetut.isEmpty();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Unattended services;
    ui::setUiServices(&services);
    const int entries = bench::benchEntryCount();
    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(entries);
    if (!company->db || !company->db->execute(QStringLiteral("UPDATE Parametrit SET Käsittelyvaluutta=1")) ||
        !company->db->execute(QStringLiteral("UPDATE Vienti SET Viennin_tyyppi=0")) || !bench::openAsProgram(*company)) {
        std::fprintf(stderr, "the company does not open\n");
        return 1;
    }
    SovellusToimintoAsenna();
    RaportitAsenna();
    // The statement positions of the generated chart (accounts 1000 to 5233).
    VoitonPaikat = {2000, 1999, 2999, 3500, 4500, 5000, 5000, 0};
    // The baseline: the same rows in a plain SQLite file of its own, on its own connection.
    const bench::PlainCopy plain(*company);
    sqlite3* raw = plain.handle();
    if (!raw)
        return 1;
    bool ok = true;

    QString rivit[3];
    double laskelmat[3];
    for (int laji = 0; laji < 3; ++laji)
        laskelmat[laji] = bestOf([&] { rivit[laji] = pyyntö(); TuloslaskelmaTaseTulosta(rivit[laji], int16_t(laji), 3); });
    const double ryhmittely = bestOf([&] {
        return !suoraan(raw, "SELECT t.Tilinro, sum(v.Vienti_euro) FROM Tilit t JOIN Vienti v ON v.Tilinro = t.Tilinro "
                             "WHERE v.Viennin_tyyppi = 0 GROUP BY t.Tilinro ORDER BY t.Tilinrolajittelu").isEmpty();
    }, ok);
    const QHash<QString, qint64> raaka =
        suoraan(raw, "SELECT Tilinro, sum(Vienti_euro) FROM Vienti WHERE Viennin_tyyppi = 0 GROUP BY Tilinro");
    ok = samat("balance list against raw SQLite", tileittäin(rivit[2]), raaka) && ok;

    // The income statement's result is the balance sheet's result line, and the balance sheet balances.
    const auto rivinSumma = [](const QString& rivit, const QString& alku) {
        for (const QString& rivi : rivit.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            if (rivi.startsWith(alku))
                return std::llround(rivi.section(u'\t', 3, 3).toDouble() * 100);
        }
        return std::numeric_limits<long long>::min();
    };
    const long long tulos = rivinSumma(rivit[0], QStringLiteral("-1\t\tTILIKAUDEN"));
    const long long taseessa = rivinSumma(rivit[1], QStringLiteral("T\t\tTilikauden"));
    const bool tasapaino = !rivit[1].contains(QStringLiteral("Tase eroittaa")) &&
                           rivinSumma(rivit[1], QStringLiteral("-1\t\tVASTAAVAA")) ==
                               -rivinSumma(rivit[1], QStringLiteral("-1\t\tVASTATTAVAA"));
    std::printf("result %lld cents, in the balance sheet %lld cents; the balance sheet %s\n", tulos, -taseessa,
                tasapaino ? "balances" : "does not balance");
    ok = tulos == -taseessa && tasapaino && ok;

    const QString postings = QDir(company->folder.path()).filePath(QStringLiteral("kirjat.journal"));
    ok = bench::writeJournal(raw, postings) && ok;
    double ledger = -1;
    const QHash<QString, qint64> ledgeristä = ledgerinSaldot(postings, ledger);
    // The postings open with the opening balances: the year's balances are the accounts' Vuosisaldo.
    const QHash<QString, qint64> vuosisaldot = suoraan(raw, "SELECT Tilinro, Vuosisaldo_euro FROM Tilit");
    if (ledger >= 0)
        ok = samat("ledger balance against Vuosisaldo", ledgeristä, vuosisaldot) && ok;
    const double hledger = bench::ledgerToolSeconds(QStringLiteral("hledger"), {QStringLiteral("-f"), postings, QStringLiteral("balance")});

    std::printf("entries %d\n", entries);
    const char* nimet[] = {"income statement", "balance sheet", "balance list"};
    for (int laji = 0; laji < 3; ++laji) {
        std::printf("%s computed: engine %.3f s, raw SQLite GROUP BY %.3f s, ratio %.2f (limit 2.00)\n", nimet[laji],
                    laskelmat[laji], ryhmittely, laskelmat[laji] / ryhmittely);
        vertaa(nimet[laji], laskelmat[laji], "ledger balance", ledger);
        vertaa(nimet[laji], laskelmat[laji], "hledger balance", hledger);
    }

    // Printed to the page model.
    for (int laji = 0; laji < 3; ++laji) {
        const double tulostus = bestOf([&] {
            QString otsikko = QString::fromUtf8(nimet[laji]), alatunniste;
            VsPrinterAloita(otsikko, alatunniste, 0, 0, 0);
            QString teksti = pyyntö();
            TuloslaskelmaTaseTulosta(teksti, int16_t(laji), 0);
            VsPrinterLoppu();
        });
        std::printf("%s printed: %.3f s, ratio %.2f to raw SQLite (limit 3.00)\n", nimet[laji], tulostus,
                    tulostus / ryhmittely);
    }

    // The monthly statement with the dispatcher's columns.
    QString kuukaudet;
    PyyntörutiiniRekisteröi(QStringLiteral("TuloslaskelmaTaseTulosta"),
                            [&kuukaudet](QString& pyyntö, const QStringList&) { kuukaudet = pyyntö; });
    QString sana;
    ToimintopyyntöAseta(sana, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), QStringLiteral("TULERIKOISKÄSITTELY"));
    ToimintopyyntöAseta(sana, QStringLiteral("Toiminto"), QStringLiteral("Tulostusnimi"), QStringLiteral("tuloslaskelma_kk"));
    SovellusToiminto(sana);
    RaportitAsenna();
    QString kuukausirivit;
    const double kuukausittain = bestOf([&] { kuukausirivit = kuukaudet; TuloslaskelmaTaseTulosta(kuukausirivit, 0, 3); });
    // Each account's months add up to its total column, which is the raw sum of its entries (the
    // income statement turns the signs).
    int kuukausieroja = 0, kuukausitilejä = 0;
    for (const QString& rivi : kuukausirivit.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList kentät = rivi.split(u'\t');
        if (kentät.value(0) != u"T" || kentät.value(1).isEmpty() || kentät.size() < 6)
            continue;
        const QStringList summat = kentät.mid(3, kentät.size() - 5);  // the line ends in two TABs
        long long kuukausista = 0;
        for (qsizetype i = 0; i + 1 < summat.size(); ++i)
            kuukausista += std::llround(summat[i].toDouble() * 100);
        const long long yhteensä = std::llround(summat.last().toDouble() * 100);
        kuukausieroja += kuukausista != yhteensä || -yhteensä != raaka.value(kentät[1]) ? 1 : 0;
        ++kuukausitilejä;
    }
    std::printf("monthly income statement: %d accounts, %d differ from their months or raw SQLite\n", kuukausitilejä,
                kuukausieroja);
    ok = kuukausieroja == 0 && kuukausitilejä > 0 && ok;
    // (The dates are day numbers from 30.12.1899: strftime takes Julian days.)
    const double kuukausiryhmät = bestOf([&] {
        return !suoraan(raw, "SELECT v.Tilinro || strftime('%m', v.Pvm + 2415018.5), sum(v.Vienti_euro) FROM Vienti v "
                             "JOIN Tilit t ON t.Tilinro = v.Tilinro WHERE v.Viennin_tyyppi = 0 AND t.Tilinrolajittelu > 2999 "
                             "GROUP BY v.Tilinro, strftime('%m', v.Pvm + 2415018.5)").isEmpty();
    }, ok);
    const double hledgerKk = bench::ledgerToolSeconds(QStringLiteral("hledger"), {QStringLiteral("-f"), postings, QStringLiteral("balance"),
                                                                  QStringLiteral("-M")});
    std::printf("monthly income statement: engine %.3f s, raw monthly GROUP BY %.3f s, ratio %.2f (limit 2.00)\n",
                kuukausittain, kuukausiryhmät, kuukausittain / kuukausiryhmät);
    vertaa("monthly income statement", kuukausittain, "hledger balance -M", hledgerKk);
    Tietokanta.reset();
    return ok ? 0 : 1;
}
