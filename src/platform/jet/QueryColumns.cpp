#include "platform/jet/QueryColumns.h"

#include "platform/jet/Catalogue.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/SqliteStatement.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace zelvo::jet {


QList<RecordsetField> describeQueryColumns(Database& db, const SqliteStatement& statement, int firstColumn,
                                           const QString& baseTable, const QList<int>& columnTypes)
{
    QList<RecordsetField> fields;
    // The translation's types hold only when they describe these very columns.
    const bool typed = columnTypes.size() == statement.columnCount() - firstColumn;
    const TableSchema* base = baseTable.isEmpty() ? nullptr : db.table(baseTable);
    for (int i = firstColumn; i < statement.columnCount(); ++i) {
        RecordsetField f;
        f.def.name = statement.columnName(i);
        const QString sourceTable = statement.columnTable(i);
        const TableSchema* source = sourceTable.isEmpty() ? nullptr : db.table(sourceTable);
        const FieldDef* sourceField = source ? source->field(statement.columnOrigin(i)) : nullptr;
        if (sourceField) {
            const QString shownName = f.def.name;
            f.def = *sourceField;
            f.def.name = shownName;
            f.sourceTable = source->name;
            f.sourceField = sourceField->name;
            if (base && source == base)
                f.baseField = base->fieldIndex(sourceField->name);
        } else if (const int code = typed ? columnTypes.at(i - firstColumn) : 0; isKnownDataType(code)) {
            // A computed column: the type of its expression, whatever its first rows hold.
            f.def.type = DataType(code);
            f.def.size = f.def.type == DataType::Text ? MaxTextSize : 0;
        } else if (const char* declared = sqlite3_column_decltype(statement.handle(), i)) {
            f.def = catalogue::fieldOfDeclaredType(f.def.name, QString::fromUtf8(declared));
        } else {
            f.def.type = DataType::Text;
            f.def.size = MaxTextSize;
            f.byValue = true;
        }
        fields << f;
    }
    return fields;
}

QStringList unorderedSelectsOf(QString select)
{
    while (select.endsWith(u';') || (!select.isEmpty() && select.back().isSpace()))
        select.chop(1);
    QStringList selects;
    static const QRegularExpression lastOrder(QStringLiteral("\\bORDER\\s+BY\\b(?!.*\\bORDER\\s+BY\\b)"),
                                              QRegularExpression::CaseInsensitiveOption
                                                  | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression limit(QStringLiteral("\\b(LIMIT|OFFSET)\\b"), QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch order = lastOrder.match(select); order.hasMatch()) {
        const QString tail = select.mid(order.capturedStart());
        if (!limit.match(tail).hasMatch())
            selects << select.left(order.capturedStart());
    }
    selects << select;
    return selects;
}

bool prepareOverQuery(Database& db, SqliteStatement& derived, const QString& sql, const SqliteStatement& source)
{
    if (!db.prepareQuery(derived, sql))
        return false;
    // Parameters left out with an ORDER BY are the last ones.
    const QVariantList& values = source.parameters();
    const int wanted = sqlite3_bind_parameter_count(derived.handle());
    for (int i = 0; i < wanted && i < values.size(); ++i)
        derived.bind(i + 1, values[i]);
    return true;
}

std::optional<qint64> countQueryRows(Database& db, const SqliteStatement& statement)
{
    if (!statement.isPrepared())
        return std::nullopt;
    for (const QString& select : unorderedSelectsOf(statement.text())) {
        SqliteStatement count;
        if (prepareOverQuery(db, count, QStringLiteral("SELECT count(*) FROM (%1)").arg(select), statement)
            && count.step() == SQLITE_ROW)
            return count.columnInt64(0);
        clearError();
    }
    return std::nullopt;
}

}  // namespace zelvo::jet
