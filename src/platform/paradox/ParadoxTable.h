#pragma once
// A Paradox table file (.db) read whole, with the texts of its memo fields from the memo file
// beside it (.mb). Read only; texts are decoded by the table's DOS code page (437/850, else
// Windows-1252). A file whose layout does not hold together, or a value outside its kind's range
// (a date, a time, a number that is none), is refused with the reason: no other value stands in
// for it.

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace zelvo::paradox {

// Field kinds as the file marks them.
enum class ParadoxType {
    Alpha = 0x01, Date = 0x02, Short = 0x03, Long = 0x04, Money = 0x05, Number = 0x06, Logical = 0x09,
    Memo = 0x0C, Blob = 0x0D, FormattedMemo = 0x0E, Ole = 0x0F, Graphic = 0x10, Time = 0x14,
    Timestamp = 0x15, AutoIncrement = 0x16, Bcd = 0x17, Bytes = 0x18
};

struct ParadoxField {
    QString name;
    ParadoxType type = ParadoxType::Alpha;
    int length = 0;    // bytes in the record
    int decimals = 0;  // of an exact decimal
};

class ParadoxTable {
public:
    // The table of the file; nullopt with the reason in `error` when it cannot be read.
    static std::optional<ParadoxTable> read(const QString& path, QString* error = nullptr);

    const QList<ParadoxField>& fields() const { return fields_; }
    qsizetype rowCount() const { return rows_.size(); }
    // Text, int, double, QDate, QDateTime, bool, QByteArray, or null for an empty value.
    const QVariantList& row(qsizetype i) const { return rows_[i]; }

private:
    QList<ParadoxField> fields_;
    QList<QVariantList> rows_;
};

}  // namespace zelvo::paradox
