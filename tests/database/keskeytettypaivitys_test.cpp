// An upgrade from 1.00 owes two repairs after its commit: the checking run and the previous
// years' copies of the entry table getting its indexes. The open is killed at several moments in a
// child process; whatever the moment, the next open leaves the database at the newest version,
// the previous year's table with the entry table's indexes, the checking run made once the
// version was stamped, and nothing owed.

#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/paivitys.h"
#include "database/rakenne.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "yritystietokanta_testikanta.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace zelvo {
namespace {

class KeskeytettyPäivitys : public ::testing::Test {
protected:
    // A database of the schema text alone, whose first open made its parameter record at 1.00,
    // and a previous year's copy of its entries without indexes.
    void SetUp() override
    {
        {
            auto uusi = jet::Database::create(Tietokantatiedosto);
            QString ominaisuudet;
            ASSERT_TRUE(TietokantarakenneRakenna(*uusi, TietokantarakenneTeksti(), ominaisuudet));
        }
        TietokantaAvaa(0);
        ASSERT_EQ(TietokantaAuki, -1);
        ASSERT_TRUE(Tietokanta->execute(QStringLiteral("select * into Vienti_2010 from Vienti")));
        TietokantaObjektiSulje();
        TietokantaAuki = 0;
        ASSERT_EQ(versio(), QStringLiteral("1.00"));
        malli = kanta.polku(QStringLiteral("malli.mdb"));
        ASSERT_TRUE(QFile::copy(Tietokantatiedosto, malli));
    }
    void TearDown() override { TarkastusajoKoukku = nullptr; }

    static QString versio()
    {
        auto k = jet::Database::open(Tietokantatiedosto);
        auto p = k ? k->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table) : nullptr;
        return p && p->hasCurrentRecord() ? p->value(QStringLiteral("Versionro")).value_or(QVariant()).toString() : QString();
    }
    // The open in a child: each checking run it starts adds a byte to the file; the child ends
    // itself in the checking run when asked, and is killed after `mikrosekunnit` when that is set.
    int lapsessaAvaa(bool tarkastusajossaLoppuu, qint64 mikrosekunnit = -1)
    {
        const QString ajot = kanta.polku(QStringLiteral("tarkastusajot"));
        const pid_t lapsi = fork();
        if (lapsi == 0) {
            TarkastusajoKoukku = [ajot, tarkastusajossaLoppuu] {
                QFile tiedosto(ajot);
                tiedosto.open(QIODevice::Append);
                tiedosto.write("x");
                tiedosto.close();
                if (tarkastusajossaLoppuu)
                    _exit(7);
            };
            OhjelmanPäättymisKoukku = [](const OhjelmanPäättyminen&) { _exit(8); };
            TietokantaAvaa(0);
            _exit(9);
        }
        if (mikrosekunnit >= 0) {
            usleep(useconds_t(mikrosekunnit));
            kill(lapsi, SIGKILL);
        }
        int tila = 0;
        waitpid(lapsi, &tila, 0);
        return WIFEXITED(tila) ? WEXITSTATUS(tila) : -1;
    }
    qint64 lapsenTarkastusajot() const { return QFileInfo(kanta.polku(QStringLiteral("tarkastusajot"))).size(); }
    // The next start, here: the checking runs it made.
    int seuraavaAvaus()
    {
        int ajot = 0;
        TarkastusajoKoukku = [&ajot] { ++ajot; };
        TietokantaAvaa(0);
        TietokantaObjektiSulje();
        TietokantaAuki = 0;
        TarkastusajoKoukku = nullptr;
        return ajot;
    }
    // The state the next open must always reach.
    void valmisTarkista(const char* hetki)
    {
        SCOPED_TRACE(hetki);
        EXPECT_EQ(versio(), UusinVersio);
        ASSERT_TRUE(TietokantaJaTaulutAvaa());
        EXPECT_TRUE(KorjauksetVersiosta().isEmpty()) << KorjauksetVersiosta().toStdString();
        const jet::TableSchema* edellinen = Tietokanta->table(QStringLiteral("Vienti_2010"));
        ASSERT_TRUE(edellinen);
        EXPECT_EQ(edellinen->indexes.size(), Tietokanta->table(QStringLiteral("Vienti"))->indexes.size());
        EXPECT_FALSE(edellinen->indexes.isEmpty());
        TietokantaObjektiSulje();
    }
    void alusta()
    {
        QFile::remove(Tietokantatiedosto);
        ASSERT_TRUE(QFile::copy(malli, Tietokantatiedosto));
        QFile::remove(kanta.polku(QStringLiteral("tarkastusajot")));
        kanta.päättymiset.clear();
    }

    test::Yritystietokanta kanta;
    QString malli;
};

TEST_F(KeskeytettyPäivitys, KilledInTheCheckingRunTheNextOpenMakesTheOwedRepairs)
{
    ASSERT_EQ(lapsessaAvaa(true), 7);
    EXPECT_EQ(versio(), UusinVersio);  // the upgrade had committed
    EXPECT_EQ(seuraavaAvaus(), 1);
    valmisTarkista("in the checking run");
    // Nothing is owed any more: a further open repairs nothing.
    EXPECT_EQ(seuraavaAvaus(), 0);
}

TEST_F(KeskeytettyPäivitys, AnOpenThatRestartedOweNothingAndKillsAnywhereLeaveTheRepairsToTheNextOpen)
{
    // Through to its restart, the upgrade made both repairs.
    ASSERT_EQ(lapsessaAvaa(false), 8);
    EXPECT_EQ(lapsenTarkastusajot(), 1);
    EXPECT_EQ(seuraavaAvaus(), 0);
    valmisTarkista("after the restart");

    // Kills spread over the span of a whole open: in the upgrade's transaction, after its commit,
    // between the repairs, after them.
    alusta();
    QElapsedTimer kesto;
    kesto.start();
    ASSERT_EQ(lapsessaAvaa(false), 8);
    const qint64 mikrosekunteja = std::max<qint64>(kesto.nsecsElapsed() / 1000, 1000);
    QRandomGenerator arpa(130);
    int ennenLeimaa = 0, leimanJälkeen = 0;
    for (int kierros = 0; kierros < 12; ++kierros) {
        SCOPED_TRACE(kierros);
        alusta();
        lapsessaAvaa(false, arpa.bounded(mikrosekunteja));
        const bool leimattu = versio() == UusinVersio;
        (leimattu ? leimanJälkeen : ennenLeimaa) += 1;
        const qint64 lapsessa = lapsenTarkastusajot();
        const int seuraavassa = seuraavaAvaus();
        // Once stamped, the checking run is made by the next open unless the child finished it.
        EXPECT_GE(lapsessa + seuraavassa, 1);
        EXPECT_LE(seuraavassa, 1);
        valmisTarkista("a random kill");
    }
    EXPECT_GT(ennenLeimaa + leimanJälkeen, 0);
}

// A previous year's copy that cannot take the indexes (it lacks a field of them) keeps the repair
// owed: once the copy is whole again, the next open makes it.
TEST_F(KeskeytettyPäivitys, AFailedIndexCopyStaysOwedForTheNextOpen)
{
    const auto edellinenVuosi = [](const char* kentät) {
        auto k = jet::Database::open(Tietokantatiedosto);
        ASSERT_TRUE(k);
        ASSERT_TRUE(k->execute(QStringLiteral("Drop table Vienti_2010")));
        ASSERT_TRUE(k->execute(QStringLiteral("select %1 into Vienti_2010 from Vienti").arg(QLatin1String(kentät))));
    };
    edellinenVuosi("Pvm, Tilinro");
    EXPECT_EQ(seuraavaAvaus(), 1);
    EXPECT_EQ(versio(), UusinVersio);
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    EXPECT_FALSE(KorjauksetVersiosta().isEmpty());
    TietokantaObjektiSulje();
    TietokantaAuki = 0;

    edellinenVuosi("*");
    EXPECT_EQ(seuraavaAvaus(), 0);  // the checking run was made the first time
    valmisTarkista("after the failed index copy");
}


}  // namespace
}  // namespace zelvo
