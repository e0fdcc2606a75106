#pragma once
// The definitions of tables, fields and indexes as the catalogue holds them.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace zelvo::jet {

// DAO's field type codes.
enum class DataType : int16_t {
    Boolean = 1,
    Byte = 2,
    Integer = 3,  // 16 bits
    Long = 4,     // 32 bits
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Binary = 9,
    Text = 10,
    LongBinary = 11,
    Memo = 12,
};

// Field attribute bit of an autonumber field.
constexpr int AutoIncrField = 16;
// Largest size of a Text field.
constexpr int MaxTextSize = 255;

bool isKnownDataType(int code);
bool isTextType(DataType type);     // Text and Memo
// The size DAO reports: a text field's length, else the type's byte size (0 for Memo and LongBinary).
int defaultSize(DataType type);

struct FieldDef {
    QString name;
    DataType type = DataType::Text;
    int size = 0;                // Text: characters (0 = 255); others: ignored
    bool allowZeroLength = true;  // Text and Memo only
    bool required = false;
    int attributes = 0;          // AutoIncrField
    bool autoIncrement() const { return (attributes & AutoIncrField) != 0; }
    int effectiveSize() const;   // as DAO's Size property
};

struct IndexField {
    QString name;
    bool descending = false;
};

struct IndexDef {
    QString name;
    QList<IndexField> fields;
    bool primary = false;
    bool unique = false;  // a primary index is unique too
    bool isUnique() const { return unique || primary; }
    // DAO's Fields text: "+F1;-F2".
    QString fieldsText() const;
    // Reads "F1;F2", "+F1;-F2" or "F1,F2".
    static QList<IndexField> parseFields(const QString& text);
};

struct TableSchema {
    QString name;
    QList<FieldDef> fields;
    QList<IndexDef> indexes;
    QList<QString> physicalIndexNames;  // beside `indexes`; empty where the index is the rowid itself
    double dateCreated = 0;             // day numbers
    double lastUpdated = 0;

    int fieldIndex(const QString& fieldName) const;  // -1 when missing; without regard to case
    int indexIndex(const QString& indexName) const;
    const FieldDef* field(const QString& fieldName) const;
    // The autonumber field that the table's rowid carries, or -1.
    int rowidField() const;
};

// Names compare as the catalogue compares them: without regard to case, Finnish letters too.
bool sameName(const QString& a, const QString& b);

}  // namespace zelvo::jet
