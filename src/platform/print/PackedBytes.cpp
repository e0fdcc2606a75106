/*
 * Turns values into a flat byte buffer and back, and decides where each finished buffer lives. A
 * buffer given to keep() stays in memory while the running total fits the budget; otherwise it is
 * appended to one temporary file, and bytes() later fetches it from either place. Blocks share
 * ownership of that file, so it can outlast the store.
 */
#include "platform/print/PackedBytes.h"

#include <QDir>
#include <QTemporaryFile>

#include <mutex>

namespace zelvo::print {

struct SpillFile {
    QTemporaryFile file{QDir(QDir::tempPath()).filePath(QStringLiteral("zelvo-sivut-XXXXXX"))};
    std::mutex lock;  // one seek and read or write at a time
};

// Low seven bits go first, and the top bit marks that more follow: 300 becomes 0xAC 0x02.
void ByteWriter::putCount(quint64 count)
{
    while (count >= 0x80) {
        out_.append(char(0x80 | (count & 0x7F)));
        count >>= 7;
    }
    out_.append(char(count));
}

void ByteWriter::putText(const QString& text)
{
    putCount(quint64(text.size()));
    out_.append(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
}

quint64 ByteReader::getCount()
{
    quint64 count = 0;
    // Ten bytes at most (shifts 0 to 63); running out of data ends the loop with the bits read so
    // far.
    for (int shift = 0; at_ < end_ && shift < 64; shift += 7) {
        const auto byte = quint8(*at_++);
        count |= quint64(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            break;
    }
    return count;
}

QString ByteReader::getText()
{
    const qsizetype length = qsizetype(qMin<quint64>(getCount(), quint64(end_ - at_) / sizeof(QChar)));
    QString text(reinterpret_cast<const QChar*>(at_), length);
    at_ += length * qsizetype(sizeof(QChar));
    return text;
}

QByteArray PackedBlock::bytes() const
{
    if (!file_)
        return bytes_;
    QByteArray read(size_, Qt::Uninitialized);
    const std::lock_guard<std::mutex> hold(file_->lock);
    if (!file_->file.seek(offset_) || file_->file.read(read.data(), size_) != size_) {
        qWarning("print: a page kept in the temporary file could not be read back");
        return {};
    }
    return read;
}

bool PackStore::openFile()
{
    if (file_)
        return true;
    if (fileFailed_)
        return false;
    auto file = std::make_shared<SpillFile>();
    if (!file->file.open()) {
        fileFailed_ = true;
        return false;
    }
    file_ = std::move(file);
    return true;
}

PackedBlock PackStore::keep(QByteArray bytes)
{
    PackedBlock block;
    // Tested for each buffer by itself: with a budget of 100 and 90 in memory, 20 bytes go to the
    // file, yet a later 10 still stay in memory.
    if (inMemory_ + bytes.size() > budget_ && !bytes.isEmpty() && openFile()) {
        bool written = false;
        {
            const std::lock_guard<std::mutex> hold(file_->lock);
            written = file_->file.seek(fileSize_) && file_->file.write(bytes) == bytes.size();
        }
        if (written) {
            block.file_ = file_;
            block.offset_ = fileSize_;
            block.size_ = bytes.size();
            fileSize_ += bytes.size();
            return block;
        }
        // A full disk: what is left stays in memory.
        fileFailed_ = true;
        // Only the store lets go here; blocks written earlier hold their own reference and stay
        // readable.
        file_.reset();
    }
    bytes.squeeze();
    inMemory_ += bytes.size();
    block.bytes_ = std::move(bytes);
    return block;
}

}  // namespace zelvo::print
