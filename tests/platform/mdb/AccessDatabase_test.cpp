// Access databases of another program read through libmdb: the user tables with their names, a
// table's columns and rows as mdb-export prints them, and damaged or truncated copies refused.

#include "platform/mdb/AccessDatabase.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace zelvo::mdb {
namespace {

QByteArray tavut(const QString& polku)
{
    QFile f(polku);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << polku.toStdString();
    return f.readAll();
}

class AccessDatabaseTest : public ::testing::Test {
protected:
    // fruit.mdb copied into the test's own folder, under `nimi`, its bytes given by `muuta`.
    QString kopio(const QString& nimi = QStringLiteral("fruit.mdb"), const std::function<QByteArray(QByteArray)>& muuta = {})
    {
        const QByteArray alkuperäinen = tavut(qEnvironmentVariable("ZELVO_TEST_DATA") + QStringLiteral("/access/fruit.mdb"));
        const QString polku = kansio.filePath(nimi);
        QFile f(polku);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(muuta ? muuta(alkuperäinen) : alkuperäinen);
        return polku;
    }
    QTemporaryDir kansio;
};

TEST_F(AccessDatabaseTest, ListsTheUserTablesAndReadsATableAsMdbExportPrintsIt)
{
    const QString polku = kopio();
    const QByteArray ennen = QCryptographicHash::hash(tavut(polku), QCryptographicHash::Sha256);
    QString virhe;
    const std::optional<AccessDatabase> kanta = AccessDatabase::open(polku, &virhe);
    ASSERT_TRUE(kanta) << virhe.toStdString();
    EXPECT_EQ(kanta->tableNames(), (QStringList{QStringLiteral("Fruit"), QStringLiteral("Fruit Salad"), QStringLiteral("Veggie Salad"),
                                                QStringLiteral("Muffin/Bread"), QStringLiteral("Dried")}));
    const std::optional<AccessTable> taulu = kanta->readTable(QStringLiteral("Fruit"), &virhe);
    ASSERT_TRUE(taulu) << virhe.toStdString();
    ASSERT_EQ(taulu->fields().size(), 11);
    EXPECT_EQ(taulu->fields()[0].name, QStringLiteral("Fruit"));
    EXPECT_EQ(taulu->fields()[0].type, AccessType::Text);
    EXPECT_EQ(taulu->fields()[0].length, 50);
    EXPECT_EQ(taulu->fields()[5].name, QStringLiteral("Vit A"));
    EXPECT_EQ(taulu->fields()[5].type, AccessType::Long);
    ASSERT_EQ(taulu->rowCount(), 37);
    // mdb-export: "Apple",2,0,0,12,2,15,0,0,0,0 and "Kumquat",2,0,1,16,160,55,0,0,, (two empty values)
    EXPECT_EQ(taulu->row(0), (QVariantList{QStringLiteral("Apple"), 2, 0, 0, 12, 2, 15, 0, 0, 0, 0}));
    EXPECT_EQ(taulu->row(16), (QVariantList{QStringLiteral("Kumquat"), 2, 0, 1, 16, 160, 55, 0, 0, QVariant(), QVariant()}));
    EXPECT_EQ(taulu->row(36)[0], QVariant(QStringLiteral("Tomato")));
    const std::optional<AccessTable> leivät = kanta->readTable(QStringLiteral("Muffin/Bread"), &virhe);
    ASSERT_TRUE(leivät) << virhe.toStdString();
    EXPECT_EQ(leivät->fields()[0].name, QStringLiteral("fruit"));

    EXPECT_FALSE(kanta->readTable(QStringLiteral("MSysObjects"), &virhe));
    EXPECT_EQ(virhe, QStringLiteral("Access-tietokannan '%1' taulua 'MSysObjects' ei voi lukea.").arg(polku));
    EXPECT_EQ(QCryptographicHash::hash(tavut(polku), QCryptographicHash::Sha256), ennen);
}

TEST_F(AccessDatabaseTest, ADamagedOrTruncatedCopyIsRefused)
{
    const struct {
        const char* nimi;
        std::function<QByteArray(QByteArray)> muuta;
    } tapaukset[] = {
        {"lyhyt.mdb", [](QByteArray t) { return t.left(3000); }},
        {"kesken.mdb", [](QByteArray t) { return t.left(300000); }},
        {"tyhja.mdb", [](QByteArray) { return QByteArray(); }},
        {"nollat.mdb", [](QByteArray t) { return t.left(4096) + QByteArray(t.size() - 4096, '\0'); }},
    };
    for (const auto& t : tapaukset) {
        const QString polku = kopio(QString::fromLatin1(t.nimi), t.muuta);
        QString virhe;
        EXPECT_FALSE(AccessDatabase::open(polku, &virhe)) << t.nimi;
        EXPECT_EQ(virhe, QStringLiteral("Access-tietokantaa '%1' ei voi lukea: tiedosto on vioittunut tai se ei ole "
                                        "Access-tietokanta.").arg(polku)) << t.nimi;
    }
    // Cut at a page's end, the file reads, but a table whose pages are gone does not.
    const QString polku = kopio(QStringLiteral("sivut.mdb"), [](QByteArray t) { return t.left(40 * 4096); });
    QString virhe;
    const std::optional<AccessDatabase> kanta = AccessDatabase::open(polku, &virhe);
    ASSERT_TRUE(kanta) << virhe.toStdString();
    EXPECT_FALSE(kanta->readTable(QStringLiteral("Fruit Salad"), &virhe));
    EXPECT_EQ(virhe, QStringLiteral("Access-tietokannan '%1' taulua 'Fruit Salad' ei voi lukea. Siitä luettiin 0 riviä 18:sta.").arg(polku));
}

TEST_F(AccessDatabaseTest, ACatalogueThatLibmdbReadsForEverOrWithoutEndOfMemoryIsRefused)
{
    // One byte of the catalogue changed: libmdb then walks its rows without end, warning of each.
    // Five bytes of a page zeroed: libmdb then takes half a gigabyte a second, until it is stopped.
    // Both are refused within the time allowed, the memory of the reading child within its limit
    // (256 MB and eight times the file's 606 kB) and what it takes between two looks at it.
    struct Case {
        const char* nimi;
        std::function<QByteArray(QByteArray)> muuta;
        qint64 kestoEnintään;
    };
    for (const Case& c : {Case{"silmukka.mdb", [](QByteArray t) { return t.replace(58032, 1, "\x52"); }, 20000},
                          Case{"muisti.mdb", [](QByteArray t) { return t.replace(212800, 5, QByteArray(5, '\0')); }, 5000}}) {
        SCOPED_TRACE(c.nimi);
        const QString polku = kopio(QString::fromLatin1(c.nimi), c.muuta);
        QElapsedTimer kello;
        kello.start();
        QString virhe;
        EXPECT_FALSE(AccessDatabase::open(polku, &virhe));
        EXPECT_LT(kello.elapsed(), c.kestoEnintään);
        EXPECT_EQ(virhe, QStringLiteral("Access-tietokantaa '%1' ei voi lukea: sen lukeminen ei päättynyt 10 sekunnissa eikä "
                                        "260 megatavun muistilla, joten tiedosto on luultavasti vioittunut.").arg(polku));
        // The child starts with the test's own memory.
        rusage itse{}, lapset{};
        getrusage(RUSAGE_SELF, &itse);
        getrusage(RUSAGE_CHILDREN, &lapset);
        EXPECT_LT(lapset.ru_maxrss - itse.ru_maxrss, 320 * 1024) << "kB";
    }
}

}  // namespace
}  // namespace zelvo::mdb
