// The compaction of the company database: a sound file is read once for its compacted copy and
// only the copy is checked; a file with a damaged index is repaired on the way and comes out whole.

#include "database/avaus.h"
#include "database/tietokanta.h"
#include "database/tiivistys.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "yritystietokanta_testikanta.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

using test::Yritystietokanta;

// The bytes this process has read from files so far (the page cache's included).
qint64 LuetutTavut()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& rivi : io.readAll().split('\n'))
        if (rivi.startsWith("rchar:"))
            return rivi.mid(6).trimmed().toLongLong();
    return -1;
}

class Tiivistys : public ::testing::Test {
protected:
    void SetUp() override
    {
        kanta.ui.answers = {ui::MessageResult::Yes};
        TietokantaAvaa(0);
        ASSERT_TRUE(Tietokanta);
        // About a megabyte of entries, within what a connection keeps in its cache.
        ASSERT_TRUE(Tietokanta->beginTrans());
        const QString selitys = QStringLiteral(" ").repeated(80);
        for (int n = 1; n <= 6000; ++n)
            ASSERT_TRUE(Tietokanta->execute(QStringLiteral("INSERT INTO Vienti (Tositelaji, Tositenumero, Tilinro, Vientiselitys) "
                                                           "VALUES ('M', %1, '1910', 'Vienti %1%2')")
                                                .arg(n)
                                                .arg(selitys)));
        ASSERT_TRUE(Tietokanta->commitTrans());
        TietokantaObjektiSulje();
        TietokantaAuki = 0;
    }
    int viennit()
    {
        auto rivit = Tietokanta->openRecordset(QStringLiteral("SELECT count(*) FROM Vienti WHERE Tilinro = '1910'"));
        return rivit ? rivit->value(0).value_or(QVariant()).toInt() : -1;
    }
    Yritystietokanta kanta;
};

TEST_F(Tiivistys, ASoundFileIsReadOnceForItsCopyAndOnlyTheCopyIsChecked)
{
    const qint64 koko = QFileInfo(Tietokantatiedosto).size();
    ASSERT_GT(koko, 500 * 1024);
    const qint64 ennen = LuetutTavut();
    ASSERT_TRUE(TietokantaEheytä());
    const qint64 luettu = LuetutTavut() - ennen;
    EXPECT_LT(luettu, koko * 5 / 2) << luettu << " bytes read of a file of " << koko;
    EXPECT_TRUE(QFileInfo::exists(kanta.polku(QStringLiteral("Zelvo.Bak"))));
    EXPECT_EQ(viennit(), 6000);
}

TEST_F(Tiivistys, AFileWithADamagedIndexIsRepairedOnTheWay)
{
    // The index of the entries by account loses its rows: its root page becomes an empty leaf.
    qint64 juuri = 0;
    {
        auto auki = jet::Database::open(Tietokantatiedosto);
        ASSERT_TRUE(auki);
        sqlite3_stmt* lause = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(auki->handle(), "SELECT i.rootpage FROM sqlite_schema i, pragma_index_info(i.name) c WHERE i.type = 'index' "
                                     "AND i.tbl_name = 'Vienti' AND c.seqno = 0 AND c.name = 'Tilinro'", -1,
                                     &lause, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(lause), SQLITE_ROW);
        juuri = sqlite3_column_int64(lause, 0);
        sqlite3_finalize(lause);
    }
    QFile tiedosto(Tietokantatiedosto);
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadWrite));
    constexpr qint64 Sivu = 4096;
    QByteArray tyhjäLehti(int(Sivu), '\0');
    tyhjäLehti[0] = 0x0A;
    tyhjäLehti[5] = char(0x10);
    tiedosto.seek((juuri - 1) * Sivu);
    tiedosto.write(tyhjäLehti);
    tiedosto.close();

    ASSERT_TRUE(TietokantaEheytä()) << jet::lastError().description.toStdString();
    EXPECT_EQ(viennit(), 6000);
    sqlite3_stmt* lause = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(Tietokanta->handle(), "PRAGMA integrity_check", -1, &lause, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(lause), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(lause, 0)), "ok");
    sqlite3_finalize(lause);
}

}  // namespace
}  // namespace zelvo
