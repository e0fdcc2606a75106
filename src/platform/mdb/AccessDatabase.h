#pragma once
// An Access database (.mdb, Jet 3 and Jet 4) of another program, read through libmdb: the names of
// its user tables, and a table read whole. The file is read into memory once and libmdb reads that
// copy, so the file itself is never opened for writing; libmdb runs in a child process with a time
// limit, as a damaged file can make it loop or crash. A file libmdb cannot read or that it does not
// read through in time, a table it cannot find or a value it cannot give whole is refused with the
// reason.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace zelvo::mdb {

// Column kinds as the file marks them.
enum class AccessType {
    Boolean = 0x01, Byte = 0x02, Integer = 0x03, Long = 0x04, Currency = 0x05, Single = 0x06, Double = 0x07,
    DateTime = 0x08, Binary = 0x09, Text = 0x0A, Ole = 0x0B, Memo = 0x0C, ReplicationId = 0x0F, Numeric = 0x10,
    Complex = 0x12
};

struct AccessField {
    QString name;
    AccessType type = AccessType::Text;
    int length = 0;  // the bytes of a text column
};

class AccessTable {
public:
    const QList<AccessField>& fields() const { return fields_; }
    qsizetype rowCount() const { return rows_.size(); }
    // Text, int, double, QDateTime, bool, or null for an empty value.
    const QVariantList& row(qsizetype i) const { return rows_[i]; }

private:
    friend class AccessDatabase;
    QList<AccessField> fields_;
    QList<QVariantList> rows_;
};

class AccessDatabase {
public:
    // The database of the file; nullopt with the reason in `error` when it cannot be read.
    static std::optional<AccessDatabase> open(const QString& path, QString* error = nullptr);

    // The user tables in the file's order; the system tables are left out.
    const QStringList& tableNames() const { return tableNames_; }
    // The table of that name read whole; nullopt with the reason in `error`.
    std::optional<AccessTable> readTable(const QString& name, QString* error = nullptr) const;

private:
    struct Handle;
    std::shared_ptr<Handle> handle_;
    QString path_;
    QStringList tableNames_;
};

}  // namespace zelvo::mdb
