// Compacting and repairing closed database files. A new file is always written beside the old
// one under a temporary name, checked whole, and only then takes its place.

#include "platform/jet/Catalogue.h"
#include "platform/jet/Database.h"
#include "platform/jet/FileFormat.h"
#include "platform/jet/FinnishCollation.h"
#include "platform/jet/JetError.h"
#include "platform/jet/SqliteStatement.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace zelvo::jet::workspace {

namespace {

constexpr int DatabaseExists = 3204;
const QString CollatingOrderKey = QStringLiteral("CollatingOrder");

// Owns one SQLite handle for its scope. When opening fails, the error is recorded and get() gives
// null. SQLite can hand out a handle even then, so it is read for the error first and closed after
// that.
class Connection {
public:
    Connection(const QString& path, int flags)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr) != SQLITE_OK) {
            failFromSqlite(db_, sqlite3_errcode(db_));
            sqlite3_close(db_);
            db_ = nullptr;
        } else {
            sqlite3_busy_timeout(db_, 3000);
            sqlite3_extended_result_codes(db_, 1);
            registerFinnishCollation(db_);  // the text indexes are ordered by it
        }
    }
    ~Connection() { sqlite3_close(db_); }
    sqlite3* get() const { return db_; }
private:
    sqlite3* db_ = nullptr;
};

// Records the reason and returns false for anything but an SQLite file; formats without a case of
// their own fall to the default.
bool checkOurFile(const QString& path)
{
    switch (detectFileFormat(path)) {
    case FileFormat::Missing: return fail(FileNotFound, QStringLiteral("Tiedostoa '%1' ei löydy.").arg(path));
    case FileFormat::Sqlite: return true;
    case FileFormat::Unreadable: return fail(CannotOpenFile, QStringLiteral("Tiedostoa '%1' ei voi lukea.").arg(path));
    default: return fail(UnrecognizedFormat, QStringLiteral("Tiedosto '%1' ei ole tämän ohjelman tietokanta.").arg(path));
    }
}

// "ok" from SQLite's integrity check.
bool intact(sqlite3* db)
{
    SqliteStatement st;
    if (st.prepare(db, QStringLiteral("PRAGMA integrity_check")) != SQLITE_OK)
        return false;
    // A sound file gives the one row ok and then the end; any other text, a further row or a
    // failing step counts as damage.
    return st.step() == SQLITE_ROW && st.column(0).toString() == u"ok" && st.step() == SQLITE_DONE;
}

QString scratchNameBeside(const QString& path)
{
    const QFileInfo info(path);
    QString scratch = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".uusi");
    QFile::remove(scratch);
    QFile::remove(scratch + QStringLiteral("-journal"));
    return scratch;
}

// Writes a compacted copy of `source` into `scratch` and checks it; the collating order is set
// when a locale is given.
bool writeCheckedCopy(const QString& source, const QString& scratch, const QString& locale, int collatingOrder)
{
    {
        // The source connection closes at the end of this block, before the callers rename files.
        Connection from(source, SQLITE_OPEN_READONLY);
        if (!from.get())
            return false;
        SqliteStatement st;
        int rc = st.prepare(from.get(), QStringLiteral("VACUUM INTO ?1"));
        if (rc == SQLITE_OK) {
            st.bind(1, scratch);
            rc = st.step();
        }
        if (rc != SQLITE_OK && rc != SQLITE_DONE) {
            failFromSqlite(from.get(), rc);
            QFile::remove(scratch);
            return false;
        }
    }
    Connection copy(scratch, SQLITE_OPEN_READWRITE);
    bool ok = copy.get() && intact(copy.get());
    // The file is about to be renamed alone, so the change goes through a journal that is deleted
    // on commit and leaves nothing beside it.
    if (ok && !locale.isEmpty() && catalogue::exists(copy.get()))
        ok = sqliteExec(copy.get(), QStringLiteral("PRAGMA journal_mode=DELETE")) == SQLITE_OK
             && catalogue::setDatabaseValue(copy.get(), CollatingOrderKey, collatingOrder);
    if (!ok) {
        // A failed check need not have recorded an error, so one is set here; a more exact earlier
        // one is kept.
        if (lastError().number == NoError)
            fail(Corrupt, QStringLiteral("Tiivistetty tietokanta ei läpäissyt tarkistusta."));
        QFile::remove(scratch);
    }
    return ok;
}

// Either identifier anywhere in the text, in upper or lower case, gives SortFinnish; the rest, an
// empty text included, gives SortGeneral.
int collatingOrderOf(const QString& locale)
{
    return locale.contains(QLatin1StringView("0x040B"), Qt::CaseInsensitive)
               || locale.contains(QLatin1StringView("0x041D"), Qt::CaseInsensitive)
           ? SortFinnish
           : SortGeneral;
}

}  // namespace

bool compactDatabase(const QString& source, const QString& destination, const QString& locale)
{
    clearError();
    if (!checkOurFile(source))
        return false;
    if (QFileInfo::exists(destination))
        return fail(DatabaseExists, QStringLiteral("Tietokanta '%1' on jo olemassa.").arg(destination));
    const QString scratch = scratchNameBeside(destination);
    if (!writeCheckedCopy(source, scratch, locale, collatingOrderOf(locale)))
        return false;
    // QFile::rename() does not overwrite, so a destination made since the test above makes it fail
    // and stays as it was.
    if (!QFile::rename(scratch, destination)) {
        QFile::remove(scratch);
        return fail(DiskIo, QStringLiteral("Tiedostoa '%1' ei voitu kirjoittaa.").arg(destination));
    }
    return true;
}

bool compactInPlace(const QString& path, const QString& backupPath, const QString& locale)
{
    clearError();
    if (!checkOurFile(path))
        return false;
    const QString scratch = scratchNameBeside(path);
    if (!writeCheckedCopy(path, scratch, locale, collatingOrderOf(locale)))
        return false;
    // Only a checked copy replaces the file; the file as it was stays under the backup name.
    if (QFileInfo::exists(backupPath) && !QFile::remove(backupPath)) {
        QFile::remove(scratch);
        return fail(DiskIo, QStringLiteral("Varmuuskopiota '%1' ei voitu korvata.").arg(backupPath));
    }
    // An old backup had to go first, as the rename does not overwrite; this one frees the name for
    // the copy.
    if (!QFile::rename(path, backupPath)) {
        QFile::remove(scratch);
        return fail(DiskIo, QStringLiteral("Tiedostoa '%1' ei voitu nimetä varmuuskopioksi.").arg(path));
    }
    if (!QFile::rename(scratch, path)) {
        // The original takes its name back, so that path is not left without a file.
        QFile::rename(backupPath, path);
        QFile::remove(scratch);
        return fail(DiskIo, QStringLiteral("Tiivistettyä tietokantaa ei voitu nimetä '%1'.").arg(path));
    }
    return true;
}

// Tries the mildest means first: a sound file is left alone, then the indexes are rebuilt in
// place, and only then is the whole file written anew.
bool repairDatabase(const QString& path)
{
    clearError();
    if (!checkOurFile(path))
        return false;
    {
        Connection db(path, SQLITE_OPEN_READWRITE);
        if (!db.get())
            return false;
        if (intact(db.get()))
            return true;
        // Damaged indexes are built again from the rows.
        if (sqliteExec(db.get(), QStringLiteral("REINDEX")) == SQLITE_OK && intact(db.get()))
            return true;
    }
    // writeCheckedCopy() takes a recorded error for its own, so what the steps above left is
    // cleared.
    clearError();
    const QString scratch = scratchNameBeside(path);
    // With an empty locale the collating order stays as copied, and SortGeneral is not used.
    if (!writeCheckedCopy(path, scratch, QString(), SortGeneral))
        return fail(Corrupt, QStringLiteral("Tietokantaa '%1' ei voitu korjata.").arg(path));
    const QString damaged = path + QStringLiteral(".vioittunut");
    QFile::remove(damaged);
    if (!QFile::rename(path, damaged) || !QFile::rename(scratch, path)) {
        // If path is missing, the first rename worked and the second did not, so the damaged file
        // goes back.
        if (!QFileInfo::exists(path))
            QFile::rename(damaged, path);
        QFile::remove(scratch);
        return fail(DiskIo, QStringLiteral("Korjattua tietokantaa ei voitu nimetä '%1'.").arg(path));
    }
    return true;
}

}  // namespace zelvo::jet::workspace
