#include "platform/zip/ZipArchive.h"

#include "platform/dynlib/SharedLibrary.h"
#include "platform/zip/ArchiveNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace zelvo::zip {

namespace {

constexpr zip_uint32_t DeflateLevel = 6;

// libzip's functions, opened at the first archive opened or made: the library brings OpenSSL's
// libcrypto with it, and the start makes no archive.
struct Libzip {
    dynlib::SharedLibrary library{ZELVO_SONAME_LIBZIP};
    ZELVO_LIBRARY_FUNCTION(zip_open);
    ZELVO_LIBRARY_FUNCTION(zip_close);
    ZELVO_LIBRARY_FUNCTION(zip_discard);
    ZELVO_LIBRARY_FUNCTION(zip_get_num_entries);
    ZELVO_LIBRARY_FUNCTION(zip_get_name);
    ZELVO_LIBRARY_FUNCTION(zip_name_locate);
    ZELVO_LIBRARY_FUNCTION(zip_fopen_index);
    ZELVO_LIBRARY_FUNCTION(zip_fread);
    ZELVO_LIBRARY_FUNCTION(zip_fclose);
    ZELVO_LIBRARY_FUNCTION(zip_source_file);
    ZELVO_LIBRARY_FUNCTION(zip_source_free);
    ZELVO_LIBRARY_FUNCTION(zip_file_add);
    ZELVO_LIBRARY_FUNCTION(zip_set_file_compression);
    ZELVO_LIBRARY_FUNCTION(zip_stat_index);
};

// nullptr when the library is not there. Only opening or making an archive needs to ask: every
// later call has an archive, so the library is there.
const Libzip* libzip() { return dynlib::functions<Libzip>(); }

struct ArchiveCloser {
    void operator()(zip_t* archive) const { libzip()->zip_discard(archive); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

QByteArray localName(const QString& path) { return QFile::encodeName(path); }

ZipResult openForReading(const QString& archivePath, ArchivePtr& archive, int flags = 0)
{
    if (!QFileInfo(archivePath).isFile())
        return ZipArchiveNotFound;
    if (!libzip())
        return ZipArchiveUnreadable;
    int error = 0;
    archive.reset(libzip()->zip_open(localName(archivePath).constData(), ZIP_RDONLY | flags, &error));
    return archive ? ZipOk : ZipArchiveUnreadable;
}

// Reads one entry to its end, handing each piece to the sink; libzip checks the CRC at the end.
template <typename Sink>
ZipResult readEntry(zip_t* archive, zip_uint64_t index, Sink&& sink)
{
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(libzip()->zip_fopen_index(archive, index, 0),
                                                            libzip()->zip_fclose);
    if (!entry)
        return ZipArchiveUnreadable;
    char buffer[65536];
    for (;;) {
        const zip_int64_t got = libzip()->zip_fread(entry.get(), buffer, sizeof buffer);
        if (got < 0)
            return ZipArchiveUnreadable;
        if (got == 0)
            return ZipOk;
        if (!sink(buffer, got))
            return ZipWriteFailed;
    }
}

// True once an entry unpacked this far from its packed bytes passes what its reader lets it.
bool passesLimits(qint64 unpacked, qint64 packed, const EntryLimits& limits)
{
    constexpr qint64 RatioFreeBytes = 1024 * 1024;
    return unpacked > limits.maxSize || (limits.maxRatio > 0 && unpacked > RatioFreeBytes && unpacked / limits.maxRatio > packed);
}

// The bytes of the entries that an unpack has written so far, and their packed bytes.
struct UnpackedTotals {
    qint64 unpacked = 0;
    qint64 packed = 0;
};

// True once the entries together pass the total of their reader's limits.
bool passesTotalLimits(const UnpackedTotals& totals, const EntryLimits& limits)
{
    return limits.maxTotalSize > 0
        && passesLimits(totals.unpacked, totals.packed, {.maxSize = limits.maxTotalSize, .maxRatio = limits.maxRatio});
}

qint64 packedSize(zip_t* archive, zip_uint64_t index)
{
    zip_stat_t stat;
    if (libzip()->zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_COMP_SIZE))
        return 0;
    return qint64(stat.comp_size);
}

// Writes one entry; with `size`, no byte past it, and only an entry of exactly that size is kept;
// with `limits`, ZipEntryTooLarge or ZipArchiveTooLarge, the file not written, as soon as the entry
// alone or with the entries before it in `totals` passes them. `totals` then counts the entry in.
ZipResult extractEntry(zip_t* archive, zip_uint64_t index, const QString& targetPath, std::optional<qint64> size,
                       const EntryLimits* limits, UnpackedTotals& totals)
{
    if (!QDir().mkpath(QFileInfo(targetPath).absolutePath()))
        return ZipWriteFailed;
    QSaveFile out(targetPath);
    if (!out.open(QIODevice::WriteOnly))
        return ZipWriteFailed;
    const qint64 packed = limits ? packedSize(archive, index) : 0;
    qint64 written = 0;
    bool sizeWrong = false;
    std::optional<ZipResult> tooLarge;
    const ZipResult read = readEntry(archive, index, [&](const char* data, zip_int64_t bytes) {
        sizeWrong = size && bytes > *size - written;
        if (limits && passesLimits(written + bytes, packed, *limits))
            tooLarge = ZipEntryTooLarge;
        else if (limits && passesTotalLimits({totals.unpacked + written + bytes, totals.packed + packed}, *limits))
            tooLarge = ZipArchiveTooLarge;
        if (sizeWrong || tooLarge || out.write(data, bytes) != bytes)
            return false;
        written += bytes;
        return true;
    });
    if (tooLarge)
        return *tooLarge;
    // An entry whose bytes end before its size is of another size, also when libzip calls it
    // damaged for that (a stored entry that the directory makes longer); a failed write stays one.
    if (sizeWrong || (size && written != *size && read != ZipWriteFailed))
        return ZipEntrySizeWrong;
    if (read != ZipOk)
        return read;
    if (!out.commit())
        return ZipWriteFailed;
    totals.unpacked += written;
    totals.packed += packed;
    return ZipOk;
}

// The size of the entry by the archive's directory, when it gives one.
std::optional<qint64> directorySize(zip_t* archive, zip_uint64_t index)
{
    zip_stat_t stat;
    if (libzip()->zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    return qint64(stat.size);
}

// One folder or file name of an entry, as the program's own archives have them. Refused: empty
// parts (a leading "/", "//"), "." and "..", drive letters and alternate streams (":"), the other
// characters that a Windows name cannot hold, control characters, undecodable bytes, and trailing
// blanks and dots, which Windows drops and Linux keeps, so that the name would mean another file.
bool isSafeNamePart(const QString& part)
{
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
        return false;
    if (part.endsWith(QLatin1Char(' ')) || part.endsWith(QLatin1Char('.')))
        return false;
    return std::none_of(part.begin(), part.end(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::ReplacementCharacter
               || QStringView(u"<>:\"|?*").contains(c);
    });
}

// True when the entry's path, with any links already in the target resolved, stays inside the
// target folder and is not itself a link that writing would follow.
bool staysInside(const QString& canonicalTarget, const QString& targetPath)
{
    if (QFileInfo(targetPath).isSymLink())
        return false;
    QString existing = QFileInfo(targetPath).absolutePath();
    while (!QFileInfo::exists(existing))
        existing = QFileInfo(existing).absolutePath();
    const QString resolved = QFileInfo(existing).canonicalFilePath();
    return resolved == canonicalTarget || resolved.startsWith(canonicalTarget + QLatin1Char('/'));
}

}  // namespace

struct ArchiveReader::Archive {
    ArchivePtr archive;
};

struct EntryStream::Entry {
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file{nullptr, nullptr};
    EntryLimits limits;
    qint64 packed = 0;
    qint64 unpacked = 0;
};

EntryStream::~EntryStream() = default;

qint64 EntryStream::readData(char* data, qint64 maxSize)
{
    if (ended_ || result_ != ZipOk)
        return -1;
    if (maxSize <= 0)
        return 0;
    const zip_int64_t got = libzip()->zip_fread(entry_->file.get(), data, zip_uint64_t(maxSize));
    if (got < 0) {
        result_ = ZipArchiveUnreadable;
        return -1;
    }
    if (got == 0) {
        ended_ = true;
        return -1;
    }
    entry_->unpacked += got;
    if (passesLimits(entry_->unpacked, entry_->packed, entry_->limits)) {
        result_ = ZipEntryTooLarge;
        return -1;
    }
    return got;
}

ArchiveReader::ArchiveReader(const QString& archivePath) : archive_(std::make_unique<Archive>())
{
    opened_ = openForReading(archivePath, archive_->archive);
}

ArchiveReader::~ArchiveReader() = default;

ZipResult ArchiveReader::read(const QString& entryName, const EntryLimits& limits, QByteArray& bytes) const
{
    bytes.clear();
    if (opened_ != ZipOk)
        return opened_;
    zip_t* archive = archive_->archive.get();
    const zip_int64_t index = libzip()->zip_name_locate(archive, entryName.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    zip_stat_t stat;
    if (index < 0 || libzip()->zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0)
        return ZipEntryNotFound;
    const qint64 packed = (stat.valid & ZIP_STAT_COMP_SIZE) ? qint64(stat.comp_size) : 0;
    bool tooLarge = false;
    const ZipResult read = readEntry(archive, zip_uint64_t(index), [&](const char* data, zip_int64_t size) {
        const qint64 unpacked = bytes.size() + size;
        tooLarge = passesLimits(unpacked, packed, limits);
        if (tooLarge)
            return false;
        bytes.append(data, qsizetype(size));
        return true;
    });
    if (read != ZipOk)
        bytes.clear();
    return tooLarge ? ZipEntryTooLarge : read;
}

std::unique_ptr<EntryStream> ArchiveReader::stream(const QString& entryName, const EntryLimits& limits, ZipResult& result) const
{
    result = opened_;
    if (opened_ != ZipOk)
        return nullptr;
    zip_t* archive = archive_->archive.get();
    const zip_int64_t index = libzip()->zip_name_locate(archive, entryName.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    zip_stat_t stat;
    result = ZipEntryNotFound;
    if (index < 0 || libzip()->zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0)
        return nullptr;
    std::unique_ptr<EntryStream> stream(new EntryStream);
    stream->entry_ = std::make_unique<EntryStream::Entry>();
    stream->entry_->file = {libzip()->zip_fopen_index(archive, zip_uint64_t(index), 0), libzip()->zip_fclose};
    stream->entry_->limits = limits;
    stream->entry_->packed = (stat.valid & ZIP_STAT_COMP_SIZE) ? qint64(stat.comp_size) : 0;
    result = ZipArchiveUnreadable;
    if (!stream->entry_->file || !stream->open(QIODevice::ReadOnly))
        return nullptr;
    result = ZipOk;
    return stream;
}

bool isSafeEntryName(const QString& entryName)
{
    QStringList parts = normalisedEntryName(entryName).split(QLatin1Char('/'));
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();  // a folder entry ends in "/"
    return std::all_of(parts.begin(), parts.end(), isSafeNamePart);
}

ZipResult packFiles(const QString& archivePath, const QList<ZipEntrySource>& files, ZipMethod method)
{
    if (files.isEmpty())
        return ZipNothingToPack;
    for (const ZipEntrySource& file : files) {
        if (!QFileInfo(file.sourcePath).isFile() || !QFileInfo(file.sourcePath).isReadable())
            return ZipSourceUnreadable;
    }

    if (!libzip())
        return ZipWriteFailed;
    const QString temporaryPath = temporaryArchivePath(archivePath);
    int error = 0;
    ArchivePtr archive(libzip()->zip_open(localName(temporaryPath).constData(), ZIP_CREATE | ZIP_EXCL, &error));
    if (!archive)
        return ZipWriteFailed;

    for (const ZipEntrySource& file : files) {
        zip_source_t* source = libzip()->zip_source_file(archive.get(), localName(file.sourcePath).constData(), 0, -1);
        if (!source)
            return ZipSourceUnreadable;
        const QByteArray name = normalisedEntryName(file.entryName).toUtf8();
        const zip_int64_t index =
            libzip()->zip_file_add(archive.get(), name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            libzip()->zip_source_free(source);
            return ZipWriteFailed;
        }
        // zlib's own default level: libzip's default (the best compression) takes about three times
        // as long for a database and saves little.
        const bool stored = method == ZipMethod::Store;
        if (libzip()->zip_set_file_compression(archive.get(), zip_uint64_t(index), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                               stored ? 0 : DeflateLevel)
            < 0)
            return ZipWriteFailed;
    }

    // zip_close reads the sources and writes the archive; the handle is gone either way.
    const int closed = libzip()->zip_close(archive.get());
    if (closed != 0) {
        QFile::remove(temporaryPath);
        return ZipSourceUnreadable;
    }
    archive.release();

    if (std::rename(localName(temporaryPath).constData(), localName(archivePath).constData()) != 0) {
        QFile::remove(temporaryPath);
        return ZipWriteFailed;
    }
    return ZipOk;
}

namespace {

// The sizes the archive's directory lists, checked against the limits before anything is read:
// ZipOk, or the code of the first entry whose listing passes them (named in `passedAt`).
ZipResult listedWithinLimits(zip_t* archive, const QStringList& names, const EntryLimits& limits, QString* passedAt)
{
    UnpackedTotals listed;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const qint64 size = directorySize(archive, zip_uint64_t(i)).value_or(0);
        const qint64 packed = packedSize(archive, zip_uint64_t(i));
        listed.unpacked += size;
        listed.packed += packed;
        const bool entryPasses = passesLimits(size, packed, limits);
        if (entryPasses || passesTotalLimits(listed, limits)) {
            if (passedAt)
                *passedAt = names.at(i);
            return entryPasses ? ZipEntryTooLarge : ZipArchiveTooLarge;
        }
    }
    return ZipOk;
}

ZipResult unpackWithin(const QString& archivePath, const QString& targetFolder, const EntrySizes* sizes,
                       const EntryLimits* limits, QString* passedAt)
{
    ArchivePtr archive;
    if (const ZipResult opened = openForReading(archivePath, archive, limits ? ZIP_CHECKCONS : 0); opened != ZipOk)
        return opened;

    const zip_int64_t count = libzip()->zip_get_num_entries(archive.get(), 0);
    QStringList names;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = libzip()->zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!raw)
            return ZipArchiveUnreadable;
        const QString name = normalisedEntryName(QString::fromUtf8(raw));
        if (!isSafeEntryName(name))
            return ZipUnsafeEntryName;
        if (sizes && (!sizes->contains(name) || directorySize(archive.get(), zip_uint64_t(i)) != sizes->value(name)))
            return ZipEntrySizeWrong;
        names.append(name);
    }
    if (limits && limits->maxEntries > 0 && count > limits->maxEntries) {
        if (passedAt)
            *passedAt = names.at(limits->maxEntries);
        return ZipArchiveTooLarge;
    }
    if (limits)
        if (const ZipResult listed = listedWithinLimits(archive.get(), names, *limits, passedAt); listed != ZipOk)
            return listed;

    const QDir target(targetFolder);
    if (!QDir().mkpath(target.absolutePath()))
        return ZipWriteFailed;
    const QString canonicalTarget = target.canonicalPath();
    for (const QString& name : names)
        if (!staysInside(canonicalTarget, target.absoluteFilePath(name)))
            return ZipUnsafeEntryName;
    UnpackedTotals totals;
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString& name = names.at(i);
        const QString targetPath = target.absoluteFilePath(name);
        if (name.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(targetPath))
                return ZipWriteFailed;
            continue;
        }
        const std::optional<qint64> size = sizes ? std::optional(sizes->value(name)) : std::nullopt;
        if (const ZipResult written = extractEntry(archive.get(), static_cast<zip_uint64_t>(i), targetPath, size, limits, totals);
            written != ZipOk) {
            if (passedAt)
                *passedAt = name;
            return written;
        }
    }
    return ZipOk;
}

}  // namespace

ZipResult unpackAll(const QString& archivePath, const QString& targetFolder, const EntrySizes* sizes)
{
    return unpackWithin(archivePath, targetFolder, sizes, nullptr, nullptr);
}

ZipResult unpackAll(const QString& archivePath, const QString& targetFolder, const EntryLimits& limits, QString* passedAt)
{
    return unpackWithin(archivePath, targetFolder, nullptr, &limits, passedAt);
}

bool entryEqualsFile(const QString& archivePath, const QString& entryName, const QString& filePath)
{
    ArchivePtr archive;
    if (openForReading(archivePath, archive, ZIP_CHECKCONS) != ZipOk)
        return false;
    const zip_int64_t index =
        libzip()->zip_name_locate(archive.get(), entryName.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    QFile file(filePath);
    if (index < 0 || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray fromFile;
    const ZipResult read = readEntry(archive.get(), static_cast<zip_uint64_t>(index), [&](const char* data, zip_int64_t size) {
        fromFile.resize(size);
        return file.read(fromFile.data(), size) == size && std::memcmp(fromFile.constData(), data, size_t(size)) == 0;
    });
    return read == ZipOk && file.atEnd();
}

bool entryStoredAs(const QString& archivePath, const QString& entryName, qint64 size, quint32 crc)
{
    ArchivePtr archive;
    if (openForReading(archivePath, archive, ZIP_CHECKCONS) != ZipOk)
        return false;
    const zip_int64_t index = libzip()->zip_name_locate(archive.get(), entryName.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    zip_stat_t stat;
    if (index < 0 || libzip()->zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) != 0)
        return false;
    constexpr zip_uint64_t Known = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;
    return (stat.valid & Known) == Known && stat.comp_method == ZIP_CM_STORE && qint64(stat.size) == size
        && qint64(stat.comp_size) == size && stat.crc == crc;
}

QStringList entryNames(const QString& archivePath)
{
    ArchivePtr archive;
    if (openForReading(archivePath, archive) != ZipOk)
        return {};
    QStringList names;
    const zip_int64_t count = libzip()->zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        if (const char* raw = libzip()->zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS))
            names.append(QString::fromUtf8(raw));
    }
    return names;
}

}  // namespace zelvo::zip
