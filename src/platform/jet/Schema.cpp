/*
 * Answers questions about field types and sizes, converts an index's field list to and from text,
 * and finds fields and indexes by name. The name lookups scan their list in order through sameName
 * and take the first match, so sameName decides what counts as a duplicate or a missing name. No
 * state is kept between calls.
 */
#include "platform/jet/Schema.h"

#include "platform/jet/FinnishCollation.h"

namespace zelvo::jet {

// The range relies on the DataType codes running from 1 to 12 without a gap; a new code must widen
// it.
bool isKnownDataType(int code) { return code >= 1 && code <= 12; }

bool isTextType(DataType type) { return type == DataType::Text || type == DataType::Memo; }

int defaultSize(DataType type)
{
    switch (type) {
    case DataType::Boolean: return 1;
    case DataType::Byte: return 1;
    case DataType::Integer: return 2;
    case DataType::Long: return 4;
    case DataType::Currency: return 8;
    case DataType::Single: return 4;
    case DataType::Double: return 8;
    case DataType::Date: return 8;
    case DataType::Binary: return 255;
    case DataType::Text: return MaxTextSize;
    default: return 0;
    }
}

int FieldDef::effectiveSize() const
{
    // A Text size outside 1 to 255 counts as the maximum: 0 and 300 both give 255.
    if (type == DataType::Text)
        return size > 0 && size <= MaxTextSize ? size : MaxTextSize;
    return defaultSize(type);
}

QString IndexDef::fieldsText() const
{
    QStringList parts;
    for (const IndexField& f : fields)
        parts << (f.descending ? u'-' : u'+') + f.name;
    return parts.join(u';');
}

QList<IndexField> IndexDef::parseFields(const QString& text)
{
    QList<IndexField> result;
    // Commas become semicolons first, so one split reads both separators; empty parts are dropped.
    const QStringList parts = QString(text).replace(u',', u';').split(u';', Qt::SkipEmptyParts);
    for (QString part : parts) {
        part = part.trimmed();
        IndexField f;
        if (part.startsWith(u'+') || part.startsWith(u'-')) {
            f.descending = part.startsWith(u'-');
            part = part.mid(1).trimmed();
        }
        // Brackets come off after the sign: "-[Order No]" gives the name "Order No", descending. A
        // lone "+" leaves no name and is skipped.
        if (part.startsWith(u'[') && part.endsWith(u']'))
            part = part.mid(1, part.size() - 2);
        f.name = part;
        if (!f.name.isEmpty())
            result << f;
    }
    return result;
}

bool sameName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    // Names in plain ASCII, the common case, are the same when they differ only in case; any
    // other character takes the collation.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80)
            return compareFinnish(a, b) == 0;
        // Setting bit 0x20 folds case, but only for letters: "[" and "{" also differ in just that
        // bit, and the range test keeps them apart.
        if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < u'a' || (x | 0x20) > u'z'))
            return false;
    }
    return true;
}

int TableSchema::fieldIndex(const QString& fieldName) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (sameName(fields[i].name, fieldName))
            return i;
    return -1;
}

int TableSchema::indexIndex(const QString& indexName) const
{
    for (int i = 0; i < indexes.size(); ++i)
        if (sameName(indexes[i].name, indexName))
            return i;
    return -1;
}

const FieldDef* TableSchema::field(const QString& fieldName) const
{
    const int i = fieldIndex(fieldName);
    // The pointer leads into `fields`, so it holds only while that list is unchanged.
    return i < 0 ? nullptr : &fields[i];
}

int TableSchema::rowidField() const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].autoIncrement() && fields[i].type == DataType::Long)
            return i;
    return -1;
}

}  // namespace zelvo::jet
