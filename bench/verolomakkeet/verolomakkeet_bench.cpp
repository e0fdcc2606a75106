// Times the tax-form filing run of each tax year over the generated company, its accounts given
// the tax-form codes and the accounts that the default rules name: every form's fields from the
// default rules put in through the settings store, the filing file written and its summary laid
// out, beside raw SQLite running the same rules' sums (one query a rule, on the same connection).
// Prints the best of a few runs of each and their ratio. A tax year is one more row of TaxYears.

#include "bench_sqlite.h"
#include "bench_timing.h"
#include "bench_ui.h"
#include "company_generator.h"

#include "session/tilihaut.h"
#include "database/parametrivarasto.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "printing/tulostustyo.h"
#include "tax/laskentasaanto.h"
#include "tax/oletussaannot.h"
#include "tax/verolomakeparametrit.h"
#include "tax/verolomakkeet2010.h"
#include "tax/verolomaketulostus.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>
#include <span>

namespace {

using namespace zelvo;
using bench::bestOf;

// One tax year's run as the print menu calls it.
struct TaxYear {
    int year;
    void (*run)(int16_t mode, QString& request);
};
const TaxYear TaxYears[] = {
    {2011, Verolomakkeet2011Tulosta},
    {2010, Verolomakkeet2010Tulosta},
};

// The rule sections and their default rules; form 6B's box 504 keeps its own key.
struct RuleSection {
    const QString& section;
    std::span<const Oletussääntö> rules;
};

const QString LossItemsKey = QStringLiteral("ErätJoitaEiOtetaHuomioonTappiotaVahvistettaessa");

QList<RuleSection> ruleSections()
{
    return {{Verolomake62Osio, Lomake62Oletussäännöt()},
            {TuloverolaskelmaOsio, TuloverolaskelmaOletussäännöt()},
            {VarallisuuslaskelmaOsio, VarallisuuslaskelmaOletussäännöt()}};
}

// The year's settings: the company's facts, the default rules, the filing file and the save stamp.
bool storeSettings(int year, const QString& file)
{
    Verolomakeparametrit p = Verolomakeparametrit::Lue(year);
    p.aseta(QStringLiteral("YrityksenTiedot"), QStringLiteral("Kuntanumero"), QStringLiteral("091"));
    p.aseta(VerolomakkeetOsio, QStringLiteral("ToimialaKoodina"), QStringLiteral("62010"));
    p.aseta(VerolomakkeetOsio, QStringLiteral("ToimialaTekstinä"), QStringLiteral("Ohjelmistot"));
    p.aseta(VerolomakkeetOsio, QStringLiteral("TilinumeroIban"), QStringLiteral("FI2112345600000785"));
    p.aseta(VerolomakkeetOsio, QStringLiteral("BIC"), QStringLiteral("NDEAFIHH"));
    p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanNimi"), QStringLiteral("Maija Meikäläinen"));
    p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanAsema"), QStringLiteral("toimitusjohtaja"));
    p.aseta(VerolomakevuodenOsio(year), QStringLiteral("TilintarkastusSuoritettu"), QStringLiteral("3"));
    for (const RuleSection& s : ruleSections())
        for (const Oletussääntö& rule : s.rules)
            p.aseta(s.section, QString::fromUtf16(rule.koodi), QString::fromUtf16(rule.sääntö));
    p.aseta(Verolomake6BOsio, LossItemsKey, QString::fromUtf16(ErätJoitaEiOtetaHuomioonOletus));
    p.aseta(TyviOsio, TiedostonNimiAvain, file);
    p.leimaa(QStringLiteral("14d"));
    return p.talleta();
}

// The raw query of one rule: the sum of the year balances, opening balances or entries of the
// accounts it names.
QByteArray rawRuleSql(const QString& text)
{
    const Laskentasääntö rule = LaskentasääntöLue(text, SääntöKielioppi::Verolomakkeet).sääntö;
    QStringList conditions;
    for (const QString& value : rule.arvolista.split(u',', Qt::SkipEmptyParts)) {
        if (rule.laji == SäännönLaji::Verolomakekoodit) {
            conditions << QStringLiteral("(','||t.\"Verolomakekoodi\"||',') LIKE '%,%1,%'").arg(value.trimmed());
        } else {
            const QStringList range = value.split(QStringLiteral(".."));
            conditions << (range.size() == 2 ? QStringLiteral("t.\"Tilinrolajittelu\" BETWEEN %1 AND %2").arg(range[0], range[1])
                                             : QStringLiteral("t.\"Tilinrolajittelu\"=%1").arg(value.trimmed()));
        }
    }
    QString sql;
    if (rule.summattava == Summattava::Viennit) {
        sql = QStringLiteral("SELECT sum(v.\"Vienti_euro\") FROM \"Tilit\" t JOIN \"Vienti\" v ON v.\"Tilinro\"=t.\"Tilinro\" "
                             "WHERE v.\"Viennin_tyyppi\"=0");
        if (rule.suodin == Vientisuodin::Debet)
            sql += QStringLiteral(" AND v.\"Vienti_euro\">0");
        else if (rule.suodin == Vientisuodin::Kredit)
            sql += QStringLiteral(" AND v.\"Vienti_euro\"<0");
    } else {
        sql = QStringLiteral("SELECT sum(t.\"%1\") FROM \"Tilit\" t WHERE 1=1")
                  .arg(rule.summattava == Summattava::Alkusaldo ? QStringLiteral("Alkusaldo_euro") : QStringLiteral("Vuosisaldo_euro"));
    }
    sql += QStringLiteral(" AND coalesce(t.\"Laskennallinen_tili\",0)=0 AND (") + conditions.join(QStringLiteral(" OR ")) + u')';
    return sql.toUtf8();
}

QList<QByteArray> rawRules()
{
    QList<QByteArray> sqls;
    for (const RuleSection& s : ruleSections())
        for (const Oletussääntö& rule : s.rules)
            sqls << rawRuleSql(QString::fromUtf16(rule.sääntö));
    sqls << rawRuleSql(QString::fromUtf16(ErätJoitaEiOtetaHuomioonOletus));
    return sqls;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Unattended ui;
    // The notice of the file saved, once a run.
    ui.expectedBoxes << QStringLiteral("Tallennettiin tyvi-aineisto tiedostoon");
    ui::setUiServices(&ui);
    const int entries = bench::benchEntryCount();
    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(entries);
    if (!company->db)
        return 1;
    // The company's facts that form 6B checks.
    bench::exec(company->db->handle(), "UPDATE \"Parametrit\" SET \"Ly_tunnus\"='1572860-0', \"Katuosoite\"='Katu 1', "
                                       "\"Pnro\"='00100 Helsinki', \"Yhteyshlö\"='Maija Meikäläinen'");
    if (!bench::openAsProgram(*company)) {
        std::fprintf(stderr, "the company does not open\n");
        return 1;
    }
    bench::addTaxFormAccounts();
    sqlite3* raw = Tietokanta->handle();
    bench::exec(raw, "UPDATE \"Vienti\" SET \"Viennin_tyyppi\"=0");
    // The statements' places in the chart: balance sheet up to 2999, the income statement after it.
    QString statementPlaces = QStringLiteral("1999/2999/3999/8999/9699/9799");
    if (!ParametritMemoAseta(QStringLiteral("ParametriMemo"), QStringLiteral("Parametrit"), QStringLiteral("ViimeinenTilit"),
                             statementPlaces))
        return 1;
    ViimeinenTilitLue();

    std::printf("entries: %d\n", company->entries);
    const QList<QByteArray> baselineRules = rawRules();
    bool ok = true;
    for (const TaxYear& year : TaxYears) {
        const QString file = QDir(company->folder.path()).filePath(QStringLiteral("tyvi%1.txt").arg(year.year));
        if (!storeSettings(year.year, file))
            return 1;
        const double ours = bestOf(
            [&] {
                QFile::remove(file);
                QString title = QStringLiteral("Verolomakkeet"), footer;
                if (VsPrinterAloita(title, footer, 0, 0, 0) != 0)
                    return false;
                QString request = QStringLiteral("{Tulostus=[Kokonaan=\"-1\"]}");
                year.run(9, request);
                return QFileInfo::exists(file);
            },
            ok);
        double total = 0;
        const double baseline = bestOf([&] {
            total = 0;
            for (const QByteArray& sql : baselineRules)
                total += bench::valueOf(raw, sql.constData());
        });
        std::printf("filing run %d: %.4f s (%lld bytes filed), raw SQLite of its %lld rules: %.4f s (sum %.2f), ratio %.2f\n",
                    year.year, ours, qlonglong(QFileInfo(file).size()), qlonglong(baselineRules.size()), baseline, total,
                    ours / baseline);
    }
    if (ui.boxes != 0)
        std::printf("boxes shown: %d\n", ui.boxes);
    if (!ok)
        std::fprintf(stderr, "a run wrote no filing file\n");
    return ok ? 0 : 1;
}
