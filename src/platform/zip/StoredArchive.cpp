// One file stored in a new zip archive at about the cost of `cp`: the bytes are copied inside the
// kernel while a second thread takes their CRC from a map of the file, and the local header,
// written first with zero sums, gets the CRC and the sizes at the end. The archive is a plain one-entry zip as libzip writes it for a
// stored entry (a UTF-8 name, Unix attributes), so every reader of the zip layer reads it.

#include "platform/zip/ArchiveNames.h"
#include "platform/zip/ZipArchive.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace zelvo::zip {

namespace {

constexpr quint16 VersionNeeded = 20;
constexpr quint16 MadeOnUnix = (3 << 8) | VersionNeeded;
constexpr quint16 Utf8Name = 0x0800;
constexpr quint32 RegularFileMode = 0100644;
constexpr qint64 PieceBytes = 4 << 20;

struct DosStamp {
    quint16 time = 0;
    quint16 date = 0;
};

DosStamp dosStamp(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    return {quint16((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2)),
            quint16(((std::max(d.year(), 1980) - 1980) << 9) | (d.month() << 5) | d.day())};
}

class LittleEndian {
public:
    LittleEndian& u16(quint16 v)
    {
        const quint16 le = qToLittleEndian(v);
        bytes_.append(reinterpret_cast<const char*>(&le), sizeof le);
        return *this;
    }
    LittleEndian& u32(quint32 v)
    {
        const quint32 le = qToLittleEndian(v);
        bytes_.append(reinterpret_cast<const char*>(&le), sizeof le);
        return *this;
    }
    LittleEndian& raw(const QByteArray& b)
    {
        bytes_.append(b);
        return *this;
    }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

struct StoredEntry {
    QByteArray name;
    DosStamp stamp;
    quint32 crc = 0;
    quint32 size = 0;
};

// The fields the local header and the directory share, from the version needed to the name's
// length and the extra field's.
LittleEndian& commonFields(LittleEndian& out, const StoredEntry& e)
{
    return out.u16(VersionNeeded).u16(Utf8Name).u16(0).u16(e.stamp.time).u16(e.stamp.date).u32(e.crc).u32(e.size).u32(e.size)
        .u16(quint16(e.name.size())).u16(0);
}

QByteArray localHeader(const StoredEntry& e)
{
    LittleEndian out;
    out.u32(0x04034b50);
    return commonFields(out, e).raw(e.name).bytes();
}

QByteArray directoryAndEnd(const StoredEntry& e, quint32 directoryAt)
{
    LittleEndian directory;
    directory.u32(0x02014b50).u16(MadeOnUnix);
    commonFields(directory, e).u16(0).u16(0).u16(0).u32(RegularFileMode << 16).u32(0).raw(e.name);
    const quint32 directorySize = quint32(directory.bytes().size());
    directory.u32(0x06054b50).u16(0).u16(0).u16(1).u16(1).u32(directorySize).u32(directoryAt).u16(0);
    return directory.bytes();
}

bool writeAt(int descriptor, const QByteArray& bytes, qint64 at)
{
    return ::pwrite(descriptor, bytes.constData(), size_t(bytes.size()), at) == bytes.size();
}

// The CRC of the file's bytes, read through a map of the file.
std::optional<quint32> crcOfFile(int descriptor, qint64 size)
{
    uLong crc = crc32(0, nullptr, 0);
    if (size == 0)
        return quint32(crc);
    void* map = ::mmap(nullptr, size_t(size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (map == MAP_FAILED)
        return std::nullopt;
    ::madvise(map, size_t(size), MADV_SEQUENTIAL);
    crc = crc32_z(crc, static_cast<const Bytef*>(map), size_t(size));
    ::munmap(map, size_t(size));
    return quint32(crc);
}

// Copies `size` bytes of the source from its start into the target at `at`, inside the kernel as
// `cp` does, or through a buffer where the file system cannot.
bool copyBytes(int from, int to, qint64 size, qint64 at)
{
    loff_t in = 0, out = at;
    while (in < size) {
        const ssize_t copied = ::copy_file_range(from, &in, to, &out, size_t(std::min<qint64>(size - in, 1 << 30)), 0);
        if (copied > 0)
            continue;
        if (copied == 0 || in > 0 || (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP))
            return false;
        QByteArray piece(PieceBytes, Qt::Uninitialized);
        for (qint64 done = 0; done < size;) {
            const ssize_t got = ::pread(from, piece.data(), size_t(std::min<qint64>(size - done, PieceBytes)), done);
            if (got <= 0 || ::pwrite(to, piece.constData(), size_t(got), at + done) != got)
                return false;
            done += got;
        }
        return true;
    }
    return true;
}

// Copies the source after the header while another thread takes its CRC; the source must not
// change meanwhile (a database is held under its write lock).
ZipResult copyStored(QFile& source, QFile& out, qint64 at, StoredEntry& entry)
{
    std::optional<quint32> crc;
    std::thread summing([&] { crc = crcOfFile(source.handle(), entry.size); });
    const bool copied = copyBytes(source.handle(), out.handle(), entry.size, at);
    summing.join();
    if (!crc || QFileInfo(source.fileName()).size() != entry.size)
        return ZipSourceUnreadable;
    if (!copied)
        return ZipWriteFailed;
    entry.crc = *crc;
    return ZipOk;
}

}  // namespace

ZipResult packFileStored(const QString& archivePath, const ZipEntrySource& file, quint32* crc)
{
    QFile source(file.sourcePath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return ZipSourceUnreadable;
    // Past 4 GB the sizes and places need the zip64 fields, which libzip writes.
    if (source.size() >= qint64(0xFFFFFFFF) - (1 << 20)) {
        source.close();
        return packFiles(archivePath, {file}, ZipMethod::Store);
    }
    StoredEntry entry{normalisedEntryName(file.entryName).toUtf8(), dosStamp(QDateTime::currentDateTime()), 0,
                      quint32(source.size())};
    const QString temporary = temporaryArchivePath(archivePath);
    QFile out(temporary);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return ZipWriteFailed;
    const qint64 dataAt = localHeader(entry).size();
    ZipResult result = writeAt(out.handle(), localHeader(entry), 0) ? copyStored(source, out, dataAt, entry) : ZipWriteFailed;
    if (result == ZipOk) {
        const qint64 directoryAt = dataAt + entry.size;
        const bool written = writeAt(out.handle(), directoryAndEnd(entry, quint32(directoryAt)), directoryAt)
                             && writeAt(out.handle(), localHeader(entry), 0);
        out.close();
        result = written && out.error() == QFileDevice::NoError ? ZipOk : ZipWriteFailed;
    }
    if (result == ZipOk && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(archivePath).constData()) != 0)
        result = ZipWriteFailed;
    if (result != ZipOk) {
        out.close();
        QFile::remove(temporary);
        return result;
    }
    if (crc)
        *crc = entry.crc;
    return ZipOk;
}

}  // namespace zelvo::zip
