#pragma once
// The compact form a long document keeps its finished pages and its flow in: values written one
// after another into a byte buffer and read back in the same order, and the store that holds such
// buffers, in memory up to a budget and beyond it in a temporary file of its own.

#include <QByteArray>
#include <QString>

#include <cstring>
#include <memory>
#include <type_traits>

namespace zelvo::print {

// Appends plain values, counts and texts to a buffer.
class ByteWriter {
public:
    explicit ByteWriter(QByteArray& out) : out_(out) {}

    template <class T>
    void put(T value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        out_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // A count in as few bytes as it needs, seven bits a byte.
    void putCount(quint64 count);
    void putText(const QString& text);

private:
    QByteArray& out_;
};

// Reads back what a ByteWriter wrote, in the same order.
class ByteReader {
public:
    ByteReader(const char* data, qsizetype size) : at_(data), end_(data + size) {}
    explicit ByteReader(const QByteArray& bytes) : ByteReader(bytes.constData(), bytes.size()) {}

    template <class T>
    T get()
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        if (end_ - at_ >= qsizetype(sizeof value)) {
            std::memcpy(&value, at_, sizeof value);
            at_ += sizeof value;
        } else {
            at_ = end_;
        }
        return value;
    }
    quint64 getCount();
    QString getText();
    bool atEnd() const { return at_ >= end_; }
    qsizetype offset(const char* base) const { return at_ - base; }

private:
    const char* at_;
    const char* end_;
};

class PackStore;
struct SpillFile;

// One buffer kept by a PackStore: in memory, or a stretch of the store's file. Blocks may be read
// from several threads at once.
class PackedBlock {
public:
    PackedBlock() = default;
    bool isNull() const { return size_ == 0 && bytes_.isEmpty(); }
    // The bytes; an empty buffer when the file could not be read back.
    QByteArray bytes() const;

private:
    friend class PackStore;
    QByteArray bytes_;                   // when in memory
    std::shared_ptr<SpillFile> file_;  // when in the file
    qint64 offset_ = 0;
    qint64 size_ = 0;
};

// Keeps packed buffers in memory while their total stays within the budget, and writes the rest to
// a temporary file that lives as long as any block kept in it. A buffer the file cannot take stays
// in memory.
class PackStore {
public:
    static constexpr qint64 DefaultMemoryBudget = 64 * 1024 * 1024;

    explicit PackStore(qint64 memoryBudget = DefaultMemoryBudget) : budget_(memoryBudget) {}
    PackedBlock keep(QByteArray bytes);
    qint64 bytesInMemory() const { return inMemory_; }

private:
    bool openFile();

    qint64 budget_;
    qint64 inMemory_ = 0;
    std::shared_ptr<SpillFile> file_;
    qint64 fileSize_ = 0;
    bool fileFailed_ = false;
};

}  // namespace zelvo::print
