/*
 * Copies and packs files so that the target name appears only after the new contents have been
 * written and checked. Each operation writes to a temporary name beside the target, verifies that
 * file and lets KorvaaNimellä rename it; on failure the temporary file is removed and an earlier
 * target stays as it was. Packing a database adds a transaction and SQLite's own check, run in
 * parallel with the packing. Results are 0 or a code that KopioVirheteksti turns into words, and
 * KeskeneräisetPoista clears temporary files left by an interrupted run.
 */
#include "backup/turvallinenkopio.h"

#include "platform/jet/FinnishCollation.h"
#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <cstdio>
#include <fcntl.h>
#include <future>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

namespace zelvo {

namespace {

// The name lies in the target's own folder, because a rename works only within one file system.
// The random part keeps two runs apart. KeskeneräisetPoista recognises this form, so the two must
// change together.
QString väliaikainenNimi(const QString& kohde)
{
    const QFileInfo tieto(kohde);
    return tieto.absoluteDir().filePath(QStringLiteral(".%1.%2.kesken")
                                            .arg(tieto.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
}

// Syncing the folder makes the rename itself last through a power cut. It is best effort: a
// failure is not reported, as the file already has its name.
void kansioLevylle(const QString& kansio)
{
    const int kuvaaja = ::open(QFile::encodeName(kansio).constData(), O_RDONLY | O_DIRECTORY);
    if (kuvaaja >= 0) {
        ::fsync(kuvaaja);
        ::close(kuvaaja);
    }
}

int kopioiLevylle(const QString& lähde, const QString& kohde)
{
    QFile sisään(lähde);
    if (!sisään.open(QIODevice::ReadOnly))
        return KopioLähdeEiLuettavissa;
    QFile ulos(kohde);
    // NewOnly refuses a file that already exists, so nothing is overwritten here.
    if (!ulos.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return KopioKirjoitusVirhe;
    QByteArray puskuri(1 << 20, Qt::Uninitialized);
    for (;;) {
        // A negative count is a read error and 0 the end of the file; mixing them up would pass a
        // cut-off copy as complete.
        const qint64 luettu = sisään.read(puskuri.data(), puskuri.size());
        if (luettu < 0)
            return KopioLähdeEiLuettavissa;
        if (luettu == 0)
            break;
        if (ulos.write(puskuri.constData(), luettu) != luettu)
            return KopioKirjoitusVirhe;
    }
    // The order matters: flush hands Qt's buffer to the system, and only then can fsync bring it
    // to the disk.
    if (!ulos.flush() || ::fsync(ulos.handle()) != 0)
        return KopioKirjoitusVirhe;
    return 0;
}

struct KannanSulkija {
    void operator()(sqlite3* kanta) const { sqlite3_close_v2(kanta); }
};

bool suorita(sqlite3* kanta, const char* lause) { return sqlite3_exec(kanta, lause, nullptr, nullptr, nullptr) == SQLITE_OK; }

// True when the database's check answers "ok".
bool tarkistusKunnossa(sqlite3* kanta)
{
    sqlite3_stmt* lause = nullptr;
    bool kunnossa = false;
    // quick_check is faster than integrity_check because it does not compare the indexes with
    // their tables.
    if (sqlite3_prepare_v2(kanta, "PRAGMA quick_check", -1, &lause, nullptr) == SQLITE_OK && sqlite3_step(lause) == SQLITE_ROW)
        kunnossa = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(lause, 0))) == "ok";
    sqlite3_finalize(lause);
    return kunnossa;
}

// How long the packing waits for a writer of this or another process to finish.
constexpr int KirjoittajanOdotusMs = 5000;

}  // namespace

// The codes of this layer and of the zip layer meet in one switch, so their values must stay
// distinct. Codes from elsewhere get the default text.
QString KopioVirheteksti(int koodi)
{
    switch (koodi) {
    case KopioLähdeEiLuettavissa: return QStringLiteral("Tiedostoa ei voitu lukea");
    case KopioKirjoitusVirhe: return QStringLiteral("Tiedostoa ei voitu kirjoittaa");
    case KopioTarkistusVirhe: return QStringLiteral("Kopio ei vastaa alkuperäistä");
    case KopioNimeäminenVirhe: return QStringLiteral("Tiedostoa ei voitu nimetä");
    case zip::ZipSourceUnreadable: return QStringLiteral("Pakattavaa tiedostoa ei voitu lukea");
    case zip::ZipWriteFailed: return QStringLiteral("Zip-tiedostoa ei voitu kirjoittaa");
    case zip::ZipUnsafeEntryName: return QStringLiteral("Zip-tiedostossa on kelpaamaton tiedostonimi");
    case zip::ZipArchiveUnreadable: return QStringLiteral("Zip-tiedosto on vioittunut");
    case zip::ZipEntryTooLarge: return QStringLiteral("Zip-tiedostossa on liian suuri tai liian tiiviisti pakattu tiedosto");
    case zip::ZipArchiveTooLarge:
        return QStringLiteral("Zip-tiedoston tiedostot ovat yhteensä liian suuria tai liian tiiviisti pakattuja, tai niitä on liian monta");
    case zip::ZipArchiveNotFound: return QStringLiteral("Tiedostoa ei löydy");
    default: return QStringLiteral("Tuntematon virhe");
    }
}

bool TiedostotSamat(const QString& a, const QString& b)
{
    QFile ensimmäinen(a), toinen(b);
    // Differing sizes settle the matter without reading; two empty files are the same.
    if (!ensimmäinen.open(QIODevice::ReadOnly) || !toinen.open(QIODevice::ReadOnly) || ensimmäinen.size() != toinen.size())
        return false;
    constexpr qint64 Pala = 1 << 20;
    while (!ensimmäinen.atEnd()) {
        const QByteArray pala = ensimmäinen.read(Pala);
        // An empty piece before the end means a failed read, and it must not pass for equality or
        // loop forever.
        if (pala.isEmpty() || toinen.read(Pala) != pala)
            return false;
    }
    return true;
}

// On failure the temporary file stays where it is, and removing it is left to the caller.
bool KorvaaNimellä(const QString& väliaikainen, const QString& kohde)
{
    const QByteArray vanha = QFile::encodeName(väliaikainen);
    const QByteArray uusi = QFile::encodeName(kohde);
    // The bytes reach the disk before the name does.
    if (const int kuvaaja = ::open(vanha.constData(), O_RDONLY); kuvaaja >= 0) {
        ::fsync(kuvaaja);
        ::close(kuvaaja);
    }
    // Nimeäminen, when set, takes the place of std::rename and must likewise return 0 for success.
    // rename replaces an existing target in one step, so a reader sees either the old file or the
    // new one.
    const int tulos = Nimeäminen ? Nimeäminen(vanha.constData(), uusi.constData()) : std::rename(vanha.constData(), uusi.constData());
    if (tulos != 0)
        return false;
    kansioLevylle(QFileInfo(kohde).absolutePath());
    return true;
}

// Each step runs only while the code is still 0, so the first failure is the one returned.
int TiedostoKopioiTarkistaen(const QString& lähde, const QString& kohde)
{
    const QString väliaikainen = väliaikainenNimi(kohde);
    int koodi = kopioiLevylle(lähde, väliaikainen);
    if (koodi == 0 && !TiedostotSamat(lähde, väliaikainen))
        koodi = KopioTarkistusVirhe;
    if (koodi == 0 && !KorvaaNimellä(väliaikainen, kohde))
        koodi = KopioNimeäminenVirhe;
    if (koodi != 0)
        QFile::remove(väliaikainen);
    return koodi;
}

namespace {

// Packs the file into the temporary archive and checks the archive there, as
// TiedostoPakkaaTarkistaen tells. 0 or a code.
int pakkaaVäliaikaiseen(const QString& lähde, const QString& väliaikainen, zip::ZipMethod tapa)
{
    const QString nimi = QFileInfo(lähde).fileName();
    if (tapa == zip::ZipMethod::Store) {
        quint32 crc = 0;
        const int koodi = zip::packFileStored(väliaikainen, {lähde, nimi}, &crc);
        // A stored entry is checked by the source's size and the CRC that the packing gave; a
        // compressed one is compared with the source file further down.
        if (koodi == 0 && !zip::entryStoredAs(väliaikainen, nimi, QFileInfo(lähde).size(), crc))
            return KopioTarkistusVirhe;
        return koodi;
    }
    const int koodi = zip::packFiles(väliaikainen, {{lähde, nimi}}, tapa);
    if (koodi == 0 && !zip::entryEqualsFile(väliaikainen, nimi, lähde))
        return KopioTarkistusVirhe;
    return koodi;
}

// The temporary archive takes the archive's name when all went well (koodi 0); else it goes.
int nimeäPakattu(int koodi, const QString& väliaikainen, const QString& arkisto)
{
    if (koodi == 0 && !KorvaaNimellä(väliaikainen, arkisto))
        koodi = KopioNimeäminenVirhe;
    if (koodi != 0)
        QFile::remove(väliaikainen);
    return koodi;
}

}  // namespace

int TiedostoPakkaaTarkistaen(const QString& lähde, const QString& arkisto, zip::ZipMethod tapa)
{
    const QString väliaikainen = väliaikainenNimi(arkisto);
    return nimeäPakattu(pakkaaVäliaikaiseen(lähde, väliaikainen, tapa), väliaikainen, arkisto);
}

int TietokantaPakkaaTarkistaen(const QString& tietokanta, const QString& arkisto, Arkistointi arkistointi)
{
    if (!QFileInfo(tietokanta).isFile())
        return KopioLähdeEiLuettavissa;
    sqlite3* avattu = nullptr;
    // Read-write, so that the hot journal of a killed transaction is rolled back on the first read.
    const int avaus = sqlite3_open_v2(QFile::encodeName(tietokanta).constData(), &avattu, SQLITE_OPEN_READWRITE, nullptr);
    // Takes ownership before the result is looked at, so a connection from a failed opening is
    // closed too.
    const std::unique_ptr<sqlite3, KannanSulkija> kanta(avattu);
    if (avaus != SQLITE_OK)
        return KopioLähdeEiLuettavissa;
    jet::registerFinnishCollation(kanta.get());
    sqlite3_busy_timeout(kanta.get(), KirjoittajanOdotusMs);
    // The write lock keeps every other writer out while the file is read; nothing is written.
    if (!suorita(kanta.get(), "BEGIN IMMEDIATE"))
        return KopioLähdeEiLuettavissa;
    // The engine checks the database while the file is packed, on a thread of its own: the archive
    // takes its name only when the check passed too, so the wait is the longer of the two.
    std::future<bool> tarkistus = std::async(std::launch::async, [&kanta] { return tarkistusKunnossa(kanta.get()); });
    const QString väliaikainen = väliaikainenNimi(arkisto);
    int koodi = pakkaaVäliaikaiseen(tietokanta, väliaikainen,
                                     arkistointi == Arkistointi::Pitkäaikainen ? zip::ZipMethod::Deflate : zip::ZipMethod::Store);
    // The archive has already failed, so the check is told to stop early instead of being waited
    // out.
    if (koodi != 0)
        sqlite3_interrupt(kanta.get());
    // get() stands first so that it runs even after a failed packing: the thread uses the
    // connection and must be done before the ROLLBACK. A packing error keeps its own code.
    if (!tarkistus.get() && koodi == 0)
        koodi = KopioTarkistusVirhe;
    koodi = nimeäPakattu(koodi, väliaikainen, arkisto);
    // Nothing was written in the transaction, so this merely ends it.
    suorita(kanta.get(), "ROLLBACK");
    return koodi;
}

// Must not run while a copy into the same folder is under way, since its temporary file would
// match too.
void KeskeneräisetPoista(const QString& kansio)
{
    // Matches a leading dot, a name, 32 hexadecimal digits and "kesken" or "tmp", with or without
    // a further six-character ending. The long random part keeps ordinary hidden files out.
    static const QRegularExpression jäänne(QStringLiteral("^\\..+\\.[0-9a-f]{32}\\.(kesken|tmp)(\\.[A-Za-z0-9]{6})?$"));
    const QDir hakemisto(kansio);
    if (!hakemisto.exists())
        return;
    // Hidden is needed because the names begin with a dot; subfolders are not searched.
    for (const QString& nimi : hakemisto.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (jäänne.match(nimi).hasMatch())
            QFile::remove(hakemisto.filePath(nimi));
}

}  // namespace zelvo
