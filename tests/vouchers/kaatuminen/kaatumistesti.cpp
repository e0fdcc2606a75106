// The voucher save survives a crash: the driver saves generated vouchers into the test company
// and is killed at random moments, again and again; after each kill the books must be whole.

#include "Yritysaineisto.h"

#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

constexpr int Tositteita = 1000;
constexpr int Kaatumisia = 20;

class Kirjat {
public:
    // Opened through the engine, which knows the tables' collation.
    explicit Kirjat(const QString& polku) : kanta_(jet::Database::open(polku)) { EXPECT_TRUE(kanta_) << jet::lastError().number << jet::lastError().description.toStdString(); }
    // The first column of every row of the query, as text.
    QStringList sarake(const char* sql)
    {
        QStringList arvot;
        sqlite3_stmt* lause = nullptr;
        if (!kanta_)
            return arvot;
        sqlite3* db = kanta_->handle();
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &lause, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        while (lause && sqlite3_step(lause) == SQLITE_ROW)
            arvot << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lause, 0)));
        sqlite3_finalize(lause);
        return arvot;
    }
    QString arvo(const char* sql)
    {
        const QStringList arvot = sarake(sql);
        return arvot.isEmpty() ? QString() : arvot.first();
    }

private:
    std::unique_ptr<jet::Database> kanta_;
};

// Everything that must hold of the books at any moment; the number of the last voucher saved.
int KirjatEhjät(const QString& polku)
{
    Kirjat k(polku);
    EXPECT_EQ(k.arvo("pragma integrity_check"), QStringLiteral("ok"));
    // Amounts are compared in cents.
    EXPECT_EQ(k.sarake("select Tositteen_yksilöinti from Vienti group by Tositteen_yksilöinti "
                       "having round(sum(Vienti_mk) * 100) <> 0 or round(sum(Vienti_euro) * 100) <> 0"),
              QStringList()) << "vouchers that do not net to zero";
    EXPECT_EQ(k.arvo("select count(*) from Vienti v where not exists "
                     "(select 1 from Tosite t where t.Yksilöinti = v.Tositteen_yksilöinti)"),
              QStringLiteral("0")) << "entries without their voucher";
    EXPECT_EQ(k.sarake("select Tilinro from Tilit t where "
                       "round((ifnull(Alkusaldo_mk, 0) + (select ifnull(sum(Vienti_mk), 0) from Vienti v where v.Tilinro = t.Tilinro "
                       "and Viennin_tyyppi = 0) - ifnull(Vuosisaldo_mk, 0)) * 100) <> 0 or "
                       "round((ifnull(Alkusaldo_euro, 0) + (select ifnull(sum(Vienti_euro), 0) from Vienti v where v.Tilinro = t.Tilinro "
                       "and Viennin_tyyppi = 0) - ifnull(Vuosisaldo_euro, 0)) * 100) <> 0"),
              QStringList()) << "year balances apart from the entries";
    EXPECT_EQ(k.arvo("select count(*) from Parametrit where ifnull(Viimeinen_tositenro, 0) <> "
                     "ifnull((select Tositenumero from Tosite order by Yksilöinti desc limit 1), 0)"),
              QStringLiteral("0")) << "the last voucher number is not the last voucher's";
    EXPECT_EQ(k.sarake("select l.Yksilöinti from Vienti l where l.Saldoreskontratyyppi in (1, 2) and ("
                       "(l.Saldoreskontratila = 1 and ("
                       " round((l.Saldoreskontra_suoritettu_mk - (select ifnull(sum(Vienti_mk), 0) from Vienti m where "
                       "   m.Saldoreskontratos_yksilöinti = l.Yksilöinti and m.Saldoreskontratyyppi in (3, 4))) * 100) <> 0 or "
                       " round((l.Saldoreskontra_suoritettu_euro - (select ifnull(sum(Vienti_euro), 0) from Vienti m where "
                       "   m.Saldoreskontratos_yksilöinti = l.Yksilöinti and m.Saldoreskontratyyppi in (3, 4))) * 100) <> 0)) or "
                       "(l.Saldoreskontratila = 2 and (round((l.Saldoreskontra_suoritettu_mk + l.Vienti_mk) * 100) <> 0 or "
                       " round((l.Saldoreskontra_suoritettu_euro + l.Vienti_euro) * 100) <> 0)))"),
              QStringList()) << "invoices whose paid sums are not their payments";
    return k.arvo("select cast(ifnull(max(Määrä), 0) as integer) from Vienti").toInt();
}

// The last voucher the driver reported saved, from its output so far.
int ViimeinenIlmoitettu(const QByteArray& tuloste)
{
    int viimeinen = 0;
    for (const QByteArray& rivi : tuloste.split('\n'))
        if (rivi.startsWith("tallennettu "))
            viimeinen = rivi.mid(12).toInt();
    return viimeinen;
}

TEST(Tallennuskaatuminen, BooksStayWholeWhenTheSaveIsKilledAtAnyMoment)
{
    test::Yritysaineisto yritys;
    yritys.ohjelmalleAvaa();  // the later fields in place before the driver runs
    yritys.ohjelmaltaSulje();
    {
        // The invoices' VAT goes to the VAT accounts, as the delivered chart sets them.
        auto kanta = jet::Database::open(yritys.polku());
        ASSERT_TRUE(kanta);
        ASSERT_TRUE(kanta->execute(QStringLiteral("UPDATE Tilit SET Alv_autom_vastatilit='2939' WHERE Tilinro='3010'")));
        ASSERT_TRUE(kanta->execute(QStringLiteral("UPDATE Tilit SET Alv_autom_vastatilit='1763' WHERE Tilinro='4010'")));
    }
    const QStringList argumentit{yritys.kansio(), QString::number(Tositteita)};
    QRandomGenerator satunnainen(20110315);
    int ilmoitettu = 0;
    int kaatumiset = 0;
    while (true) {
        QProcess ajuri;
        ajuri.start(QStringLiteral(TALLENNUSAJURI), argumentit);
        ASSERT_TRUE(ajuri.waitForStarted());
        const bool tapetaan = kaatumiset < Kaatumisia;
        if (tapetaan) {
            // Killed once it has saved a little, at a random moment of its work.
            ajuri.waitForReadyRead(5000);
            QThread::msleep(satunnainen.bounded(0, 80));
            ajuri.kill();
        }
        ASSERT_TRUE(ajuri.waitForFinished(600'000));
        const QByteArray tuloste = ajuri.readAllStandardOutput();
        ilmoitettu = std::max(ilmoitettu, ViimeinenIlmoitettu(tuloste));
        if (!tapetaan || ajuri.exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(ajuri.exitCode(), 0) << ajuri.readAllStandardError().constData();
        }
        const int kirjoissa = KirjatEhjät(yritys.polku());
        EXPECT_GE(kirjoissa, ilmoitettu) << "a voucher reported saved is missing";
        EXPECT_LE(kirjoissa, ilmoitettu + 1);
        ilmoitettu = kirjoissa;
        if (HasFailure())
            return;
        if (!tapetaan || kirjoissa == Tositteita)
            break;
        ++kaatumiset;
    }
    EXPECT_GE(kaatumiset, Kaatumisia);
    EXPECT_EQ(KirjatEhjät(yritys.polku()), Tositteita);
}

}  // namespace
}  // namespace zelvo
