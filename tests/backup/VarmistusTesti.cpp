/*
 * Sets up the company folder for the backup tests and gives them tools to compare, alter and pack
 * files. SetUp points the program's folders, the working folder and the backup clock at the test
 * company, and TearDown undoes what would outlast the test. The static helpers work on files
 * directly, through SQLite, libzip and Qt, so results are judged without the backup code's own
 * help.
 */
#include "VarmistusTesti.h"

#include "backup/autovarmistus.h"
#include "core/tiedostot.h"
#include "forms/runkoyhteydet.h"
#include "platform/jet/FinnishCollation.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <zip.h>

#include <sys/stat.h>

namespace zelvo::test {

void VarmistusTesti::SetUp()
{
    yritys.sulje();
    // Window places and other files of the program folder go into the company's folder.
    edellinenKansio = QDir::currentPath();
    QDir::setCurrent(kansio());
    // This one ends in a slash and the start folder below does not.
    Datahakemisto = kansio() + u'/';
    Käynnistyshakemisto = kansio();
    päivä(QDate(2021, 1, 5));
    autovarmistus::Kello = [this] { return kello; };
}

void VarmistusTesti::TearDown()
{
    // The clock function refers to this fixture, so it must be gone before the fixture is
    // destroyed.
    autovarmistus::Kello = nullptr;
    Datahakemisto.clear();
    QDir::setCurrent(edellinenKansio);
}

void VarmistusTesti::päivä(const QDate& uusi) { kello = QDateTime(uusi, QTime(12, 0)); }

void VarmistusTesti::muuta()
{
    yritys.avaa();
    // The two entries cancel out, 100 and -100, and the voucher number grows by one at each call,
    // so a test can change the database repeatedly.
    yritys.lisääTosite(QStringLiteral("M"), tositenro++, QDate(2011, 3, 1), QStringLiteral("Muutos"),
                       {{QStringLiteral("1910"), 100}, {QStringLiteral("3000"), -100}});
    yritys.sulje();
}

QMap<QString, QByteArray> VarmistusTesti::kansionSisältö(const QString& kansio)
{
    QMap<QString, QByteArray> sisältö;
    // Hidden files are included, so a leftover dot file shows up as a difference. Empty folders do
    // not.
    QDirIterator kulku(kansio, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (kulku.hasNext()) {
        const QString polku = kulku.next();
        sisältö.insert(QDir(kansio).relativeFilePath(polku), tiiviste(polku));
    }
    return sisältö;
}

QByteArray VarmistusTesti::tiiviste(const QString& polku)
{
    QFile tiedosto(polku);
    // An unreadable file gives an empty result, which differs from the 32-byte hash of an empty
    // file.
    if (!tiedosto.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(tiedosto.readAll(), QCryptographicHash::Sha256);
}

bool VarmistusTesti::eheä(const QString& tietokanta)
{
    sqlite3* kanta = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(QFile::encodeName(tietokanta).constData(), &kanta, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* lause = nullptr;
        // Indexes that use this collation cannot be checked before it is registered on the
        // connection.
        jet::registerFinnishCollation(kanta);
        if (sqlite3_prepare_v2(kanta, "PRAGMA integrity_check", -1, &lause, nullptr) == SQLITE_OK && sqlite3_step(lause) == SQLITE_ROW)
            ok = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(lause, 0))) == "ok";
        sqlite3_finalize(lause);
    }
    sqlite3_close_v2(kanta);
    return ok;
}

QByteArray VarmistusTesti::muutettuKanta(const QString& alkuperäinen, const char* sql)
{
    QTemporaryDir kansio;
    const QString kopio = kansio.filePath(QStringLiteral("Zelvo.mdb"));
    QFile::copy(alkuperäinen, kopio);
    sqlite3* kanta = nullptr;
    sqlite3_open(QFile::encodeName(kopio).constData(), &kanta);
    jet::registerFinnishCollation(kanta);
    EXPECT_EQ(sqlite3_exec(kanta, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(kanta);
    // Closed before reading, so that the bytes returned contain the whole change.
    sqlite3_close(kanta);
    QFile f(kopio);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

int VarmistusTesti::oikeudet(const QString& polku)
{
    struct stat tila {};
    return ::stat(QFile::encodeName(polku).constData(), &tila) == 0 ? int(tila.st_mode & 0777) : -1;
}

void VarmistusTesti::kirjoita(const QString& polku, const QByteArray& sisältö)
{
    QFile tiedosto(polku);
    ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly | QIODevice::Truncate));
    tiedosto.write(sisältö);
}

void VarmistusTesti::zipKirjoita(const QString& polku, const QList<std::pair<QString, QByteArray>>& tiedostot)
{
    int virhe = 0;
    zip_t* arkisto = zip_open(QFile::encodeName(polku).constData(), ZIP_CREATE | ZIP_TRUNCATE, &virhe);
    ASSERT_NE(arkisto, nullptr);
    // The zip library reads the buffers only in zip_close and, with the last argument 0, does not
    // own them. This list keeps the contents alive until then.
    QList<QByteArray> säilö;
    for (const auto& [nimi, sisältö] : tiedostot) {
        säilö.append(sisältö);
        zip_source_t* lähde = zip_source_buffer(arkisto, säilö.last().constData(), zip_uint64_t(säilö.last().size()), 0);
        ASSERT_GE(zip_file_add(arkisto, nimi.toUtf8().constData(), lähde, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(arkisto), 0);
}

}  // namespace zelvo::test
