#pragma once
// Packing files into a zip archive, unpacking one into a folder, and reading single entries of one.
//
// A new archive is written under a temporary name beside the target and renamed over it only when
// it is complete, so a failed pack leaves any earlier archive of that name as it was. Unpacking
// checks every entry name first and refuses the whole archive when one would land outside the
// target folder (absolute names, drive letters, ".." parts) or name a file the program's own archives
// never hold (see isSafeEntryName), or would pass through a link in the target folder to outside it.

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace zelvo::zip {

// Result codes as the program tests them: 0 success, 100 archive not found, anything else a failure.
enum ZipResult : int {
    ZipOk = 0,
    ZipSourceUnreadable = 1,   // a file to pack could not be read
    ZipWriteFailed = 2,        // the archive (or an unpacked file) could not be written
    ZipNothingToPack = 3,
    ZipUnsafeEntryName = 4,    // an entry would leave the target folder
    ZipArchiveUnreadable = 5,  // not a zip archive, or damaged
    ZipEntryNotFound = 6,
    ZipEntryTooLarge = 7,      // an entry unpacks past the limits its reader set
    ZipEntrySizeWrong = 8,     // an entry is not of the size its reader expects
    ZipArchiveTooLarge = 9,    // the entries together pass the limits their reader set
    ZipArchiveNotFound = 100,
};

struct ZipEntrySource {
    QString sourcePath;  // the file on disk
    QString entryName;   // its name inside the archive ("/" between folders)
};

// How the entries of a new archive hold their files: deflated at zlib's default level, or stored as
// they are (as fast as a copy of the files, for an archive kept a short while).
enum class ZipMethod { Deflate, Store };

// Writes a new archive holding exactly the given files.
ZipResult packFiles(const QString& archivePath, const QList<ZipEntrySource>& files, ZipMethod method = ZipMethod::Deflate);

// Writes a new archive of the one file stored, copied as `cp` copies it while the CRC of its bytes
// is taken beside: about the cost of a copy of the file. `crc`, when given, gets the CRC of
// the bytes stored. A file of 4 GB or more is packed by packFiles.
ZipResult packFileStored(const QString& archivePath, const ZipEntrySource& file, quint32* crc = nullptr);

// True when the archive's directory reads consistently and names the entry stored with exactly
// this size and CRC: a check of an archive just written from bytes whose CRC was taken.
bool entryStoredAs(const QString& archivePath, const QString& entryName, qint64 size, quint32 crc);

// The unpacked size in bytes that each entry of an archive must have, by entry name.
using EntrySizes = QHash<QString, qint64>;

// Unpacks every entry of the archive into the target folder (created when missing); existing
// files of the same names are replaced. With `sizes`, an entry that it does not name or whose
// directory gives another size refuses the archive before anything is written, and an entry whose
// bytes run past its size (a directory that lies) stops being written there, and one whose bytes
// end short of it is not kept (ZipEntrySizeWrong).
ZipResult unpackAll(const QString& archivePath, const QString& targetFolder, const EntrySizes* sizes = nullptr);

// True when the entry's unpacked bytes are exactly the file's, the archive's directory and the
// entry's CRC checking too.
bool entryEqualsFile(const QString& archivePath, const QString& entryName, const QString& filePath);

// The entry names of an archive, in archive order; empty when it cannot be read.
QStringList entryNames(const QString& archivePath);

// What a reader lets one entry unpack to: at most `maxSize` bytes, and, past its first megabyte,
// at most `maxRatio` times its packed bytes. For unpackAll, when `maxTotalSize` is set, the
// entries together alike: at most that many bytes and, past the first megabyte, `maxRatio` times
// their packed bytes, from at most `maxEntries` entries (when set).
struct EntryLimits {
    qint64 maxSize = 0;
    qint64 maxRatio = 0;
    qint64 maxTotalSize = 0;
    qint64 maxEntries = 0;
};

// One entry of an archive read as it unpacks, for a reader that parses it as it comes (an XML
// reader, say), so that no more of it than the reader's buffer is in memory. It ends (a read gives
// -1) at the entry's end, and early once the entry passes its limits or turns out damaged.
class EntryStream : public QIODevice {
public:
    ~EntryStream() override;
    bool isSequential() const override { return true; }
    // ZipOk while the entry reads well and at its end with its CRC checked; ZipEntryTooLarge once
    // it passed the limits; ZipArchiveUnreadable when it is damaged.
    ZipResult result() const { return result_; }
    // True when the entry was read to its end and its CRC checked.
    bool atEntryEnd() const { return ended_ && result_ == ZipOk; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    friend class ArchiveReader;
    EntryStream() = default;
    struct Entry;
    std::unique_ptr<Entry> entry_;
    ZipResult result_ = ZipOk;
    bool ended_ = false;
};

// unpackAll for an archive from outside, read once: its directory is checked for consistency and
// the sizes it lists against the limits before anything is written (ZipEntryTooLarge for an entry
// listed past them, ZipArchiveTooLarge for the entries together, or too many entries); while
// unpacking, ZipEntryTooLarge, with the entry's file not written, as soon as an entry passes the
// limits, ZipArchiveTooLarge as soon as the entries together do (entries unpacked before it stay
// in the target folder), and each entry's CRC is checked.
// `passedAt`, when given, names the entry at which a failed unpack stopped.
ZipResult unpackAll(const QString& archivePath, const QString& targetFolder, const EntryLimits& limits,
                    QString* passedAt = nullptr);

// An archive opened to read single entries into memory, nothing written to disk: for readers that
// need a few entries of an archive from outside.
class ArchiveReader {
public:
    explicit ArchiveReader(const QString& archivePath);
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    // ZipOk, ZipArchiveNotFound or ZipArchiveUnreadable.
    ZipResult opened() const { return opened_; }
    // The entry's unpacked bytes, its CRC checked; ZipEntryTooLarge as soon as it passes the limits.
    ZipResult read(const QString& entryName, const EntryLimits& limits, QByteArray& bytes) const;
    // The entry opened as a stream that lives no longer than the reader; nullptr with ZipEntryNotFound
    // or ZipArchiveUnreadable in `result` when it cannot be opened.
    std::unique_ptr<EntryStream> stream(const QString& entryName, const EntryLimits& limits, ZipResult& result) const;

private:
    struct Archive;
    std::unique_ptr<Archive> archive_;
    ZipResult opened_ = ZipArchiveUnreadable;
};

// True when an entry name stays inside the folder it is unpacked into and means the same file on
// Linux as in the archive: relative, without empty, "." or ".." parts, without ":" or the other
// characters a Windows name cannot hold, control characters, or trailing blanks and dots.
bool isSafeEntryName(const QString& entryName);

}  // namespace zelvo::zip
