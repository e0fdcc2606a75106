/*
 * Works out what a prepared query's columns are and derives further queries from its text, such as
 * the one that counts its rows. The derived queries come from editing the SQL as text with
 * patterns, not from parsing it, so an edit can yield a text that does not prepare. Counting
 * therefore tries its candidates in turn: unorderedSelectsOf proposes them, prepareOverQuery
 * prepares each and copies the parameter values, and the first that gives a row wins.
 */
#include "platform/jet/QueryColumns.h"

#include "platform/jet/Catalogue.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/SqliteStatement.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace zelvo::jet {

namespace {

// The last ORDER BY of a text.
const QRegularExpression& lastOrderBy()
{
    // The lookahead refuses an ORDER BY that has another one after it, and the dot must match line
    // breaks for it to see past the end of a line. The match is textual: it also finds an ORDER BY
    // within a subquery or a quoted text.
    static const QRegularExpression last(QStringLiteral("\\bORDER\\s+BY\\b(?!.*\\bORDER\\s+BY\\b)"),
                                         QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return last;
}

}  // namespace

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
            // The whole stored definition is taken over, then the name the query shows is put
            // back, so a column with an alias keeps its alias while sourceField holds the stored
            // name.
            f.def = *sourceField;
            f.def.name = shownName;
            f.sourceTable = source->name;
            f.sourceField = sourceField->name;
            // The tables are compared by address, which relies on db.table giving the same object
            // for the same table. Columns joined in from other tables get no base position, and
            // setValue refuses them.
            if (base && source == base)
                f.baseField = base->fieldIndex(sourceField->name);
        } else if (const int code = typed ? columnTypes.at(i - firstColumn) : 0; isKnownDataType(code)) {
            // A computed column: the type of its expression, whatever its first rows hold.
            f.def.type = DataType(code);
            f.def.size = f.def.type == DataType::Text ? MaxTextSize : 0;
        } else if (const char* declared = sqlite3_column_decltype(statement.handle(), i)) {
            f.def = catalogue::fieldOfDeclaredType(f.def.name, QString::fromUtf8(declared));
        } else {
            // Nothing tells the type: each value is then read by what it holds, which byValue asks
            // for.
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
    // The text is going to stand inside brackets, where a closing semicolon would be a syntax
    // error. Semicolons and spaces may alternate, so both are cut in one loop.
    while (select.endsWith(u';') || (!select.isEmpty() && select.back().isSpace()))
        select.chop(1);
    QStringList selects;
    static const QRegularExpression limit(QStringLiteral("\\b(LIMIT|OFFSET)\\b"), QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch order = lastOrderBy().match(select); order.hasMatch()) {
        const QString tail = select.mid(order.capturedStart());
        // "SELECT a FROM t ORDER BY a" gives the text without its order and then the whole; with
        // "LIMIT 5" after it only the whole is given.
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
    // Binding stops at what the derived text still holds: with three values and a last one that
    // stood in the cut ORDER BY, only the first two are bound.
    for (int i = 0; i < wanted && i < values.size(); ++i)
        derived.bind(i + 1, values[i]);
    return true;
}

QString orderNumbersShifted(const QString& select)
{
    // Only a term that is a bare number, with or without a direction, names a place; "a + 2" or
    // "name" does not match and stays as it is.
    static const QRegularExpression place(QStringLiteral("^(\\s*)(\\d+)(\\s+(ASC|DESC))?\\s*;?\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch order = lastOrderBy().match(select);
    if (!order.hasMatch())
        return select;
    // The terms of the ORDER BY, apart at its commas outside brackets and quotes; an ORDER BY of a
    // subquery (a bracket closed after it) is left as it is.
    const qsizetype start = order.capturedEnd();
    QList<qsizetype> ends;
    int depth = 0;
    QChar quote;
    for (qsizetype i = start; i < select.size(); ++i) {
        const QChar c = select[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth < 0) {
            // A bracket closed that was not opened after the ORDER BY means that the ORDER BY
            // belongs to a subquery, whose own columns have not moved.
            return select;
        } else if (c == u',' && depth == 0) {
            ends << i;
        }
    }
    ends << select.size();
    QString shifted = select.left(start);
    qsizetype from = start;
    for (qsizetype end : ends) {
        QString term = select.mid(from, end - from);
        // Only the digits are replaced, so spacing and direction survive: "ORDER BY 2 DESC, name"
        // becomes "ORDER BY 3 DESC, name".
        if (const QRegularExpressionMatch m = place.match(term); m.hasMatch())
            term.replace(m.capturedStart(2), m.capturedLength(2), QString::number(m.captured(2).toLongLong() + 1));
        shifted += term;
        if (end < select.size())
            shifted += u',';
        from = end + 1;
    }
    return shifted;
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
        // A candidate that failed may have left an error, which must not outlive the attempt: the
        // next one, or the caller's own way of counting, starts without it.
        clearError();
    }
    return std::nullopt;
}

}  // namespace zelvo::jet
