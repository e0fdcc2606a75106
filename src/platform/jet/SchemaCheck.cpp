/*
 * Checks the schema stored in a database file against the statements the engine itself would
 * write. The rows of sqlite_schema are read, each statement is cut into words, and the words are
 * compared with an expected statement, which comes from a scratch database for the catalogue's own
 * tables and from the loaded catalogue for the others. What differs comes back as Finnish text for
 * the user, and an empty string means that a row is accepted. Listing triggers and views is a
 * separate, simpler path that needs no catalogue.
 */
#include "platform/jet/SchemaCheck.h"

#include "platform/jet/Catalogue.h"
#include "platform/jet/Schema.h"
#include "platform/jet/SqliteStatement.h"

#include <QHash>

#include <sqlite3.h>

namespace zelvo::jet {

namespace {

// One word of a statement: names (bare or quoted) as "#" and their letters in capitals, as SQLite
// compares them; string literals as "'" and their text; any other character as itself.
struct SqlWord {
    QString key;
    // Half-open range in the statement's text, quotes included, so that a difference can be cut
    // out in its original spelling.
    qsizetype begin = 0;
    qsizetype end = 0;
};

// Only a to z change, since SQLite folds case in names for ASCII alone; "ä" and "Ä" stay different
// here, unlike in sameName.
QString asciiCapitals(QString text)
{
    for (QChar& c : text)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return text;
}

bool isNameCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() >= 0x80; }

// White space and both kinds of comment yield no word, so layout never counts as a difference. The
// leading "#" keeps a quoted name apart from punctuation: the name "(" has the key "#(", the
// character just "(". A literal, quoted name or block comment that is never closed runs to the end
// of the text.
QList<SqlWord> wordsOf(const QString& sql)
{
    QList<SqlWord> words;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QLatin1StringView("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'"' || c == u'`' || c == u'[' || c == u'\'') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            const qsizetype begin = i++;
            QString text;
            while (i < n) {
                // A doubled closing quote stands for one quote inside the text: 'it''s' is read as
                // it's. Square brackets have no such escape, so the first "]" ends the name.
                if (sql[i] == close && close != u']' && i + 1 < n && sql[i + 1] == close) {
                    text += close;
                    i += 2;
                } else if (sql[i] == close) {
                    ++i;
                    break;
                } else {
                    text += sql[i++];
                }
            }
            // Names lose their case and their style of quoting, so "Name", [name] and NAME share
            // one key; a string literal keeps its case.
            words.append({c == u'\'' ? u'\'' + text : u'#' + asciiCapitals(text), begin, i});
        } else if (isNameCharacter(c)) {
            const qsizetype begin = i;
            while (i < n && isNameCharacter(sql[i]))
                ++i;
            words.append({u'#' + asciiCapitals(sql.mid(begin, i - begin)), begin, i});
        } else {
            words.append({QString(c), i, i + 1});
            ++i;
        }
    }
    return words;
}

enum class ObjectKind { Table, Index, UniqueIndex, Trigger, View, Other };

ObjectKind kindOf(const QList<SqlWord>& words)
{
    // At least three words are needed so that the kind can still be read at position 2 after TEMP.
    if (words.size() < 3 || words[0].key != u"#CREATE")
        return ObjectKind::Other;
    qsizetype i = 1;
    if (words[i].key == u"#TEMP" || words[i].key == u"#TEMPORARY")
        ++i;
    const QString& kind = words[i].key;
    if (kind == u"#TABLE")
        return ObjectKind::Table;
    if (kind == u"#INDEX")
        return ObjectKind::Index;
    // UNIQUE takes two words to recognise, hence the extra bounds test.
    if (kind == u"#UNIQUE" && i + 1 < words.size() && words[i + 1].key == u"#INDEX")
        return ObjectKind::UniqueIndex;
    if (kind == u"#TRIGGER")
        return ObjectKind::Trigger;
    if (kind == u"#VIEW")
        return ObjectKind::View;
    return ObjectKind::Other;
}

struct SchemaRow {
    QString type;
    QString name;
    QString table;
    QString sql;
    // Tells a NULL statement from an empty one, which look alike once they are in `sql`.
    bool hasSql = false;
};

QString columnText(sqlite3_stmt* st, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)));
}

QList<SchemaRow> schemaRows(sqlite3* db)
{
    QList<SchemaRow> rows;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM main.sqlite_schema ORDER BY rowid", -1, &st, nullptr)
        == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            rows.append({columnText(st, 0), columnText(st, 1), columnText(st, 2), columnText(st, 3),
                         sqlite3_column_type(st, 3) != SQLITE_NULL});
    // Runs after a failed prepare too: the statement is then null, which sqlite3_finalize accepts.
    sqlite3_finalize(st);
    return rows;
}

// The words that differ between a file's statement and the engine's own, as the user is shown them.
QString differenceText(const QString& found, const QString& expected)
{
    const QList<SqlWord> a = wordsOf(found), b = wordsOf(expected);
    qsizetype head = 0;
    // The shared beginning is skipped word by word; `head` ends at the first word that differs, or
    // at the end of the shorter statement.
    while (head < a.size() && head < b.size() && a[head].key == b[head].key)
        ++head;
    // A difference inside one column's definition, or words added at its end, is shown from the
    // column's name on: back to the comma or opening parenthesis before it, past any bracketed
    // words of the definition ("TEXT(6)"). Words after the list of columns are shown as they are.
    const auto endsItem = [](const QList<SqlWord>& words, qsizetype i) {
        return i >= words.size() || words[i].key == u"," || words[i].key == u")";
    };
    // Walks back from word i, counting closing brackets so that commas and parentheses inside them
    // are passed over. With "T (A TEXT(6) NOT NULL)" and i at NOT, it passes "(6)" and stops after
    // the outer parenthesis, at A. It gives -1 when no list encloses the word, as after the
    // closing parenthesis of the columns.
    const auto itemStart = [](const QList<SqlWord>& words, qsizetype i) {
        for (int depth = 0; i > 0; --i) {
            const QString& before = words[i - 1].key;
            if (before == u")")
                ++depth;
            else if ((before == u"(" && depth-- == 0) || (before == u"," && depth == 0))
                return i;
        }
        return qsizetype(-1);
    };
    // When both sides stand at the end of an item, whole columns were added or dropped and `head`
    // is right already. The start found in `a` is valid for `b` too, because all words before
    // `head` are the same in both.
    if (!endsItem(a, head) || !endsItem(b, head))
        if (const qsizetype start = itemStart(a, head); start >= 0)
            head = start;
    qsizetype tail = 0;
    // The limits keep the shared ending from overlapping the shared beginning in the shorter
    // statement. For "T (A TEXT, C TEXT)" against "T (A TEXT)" the tail is just the last
    // parenthesis, which leaves ", C TEXT" on one side and nothing on the other.
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail].key == b[b.size() - 1 - tail].key)
        ++tail;
    const auto middle = [head, tail](const QString& sql, const QList<SqlWord>& words) {
        if (head >= words.size() - tail)
            return QString();
        const qsizetype begin = words[head].begin;
        QString text = sql.mid(begin, words[words.size() - 1 - tail].end - begin).trimmed();
        // Commas that only separated the differing columns from their neighbours are taken off
        // both ends, so ", C TEXT" is shown as "C TEXT".
        while (text.startsWith(u',') || text.endsWith(u','))
            text = (text.startsWith(u',') ? text.mid(1) : text.chopped(1)).trimmed();
        return text;
    };
    const QString extra = middle(found, a), missing = middle(expected, b);
    if (missing.isEmpty())
        return QStringLiteral("ylimääräinen määritys ") + extra;
    if (extra.isEmpty())
        return QStringLiteral("puuttuu ") + missing;
    return extra + QStringLiteral(" (ohjelman oma ") + missing + u')';
}

// Word order matters, while spacing, comments, the case of names and the style of quoting do not.
bool sameStatement(const QString& found, const QString& expected)
{
    const QList<SqlWord> a = wordsOf(found), b = wordsOf(expected);
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key)
            return false;
    return true;
}

// An index of plain fields, not unique: "CREATE INDEX [IF NOT EXISTS] name ON table(field [ASC|DESC], …)",
// over every row or only those of its WHERE condition. It changes no row, whoever made it.
bool isPlainIndex(const QList<SqlWord>& words, const QString& table)
{
    // The caller has already found "CREATE INDEX", so the name, or IF NOT EXISTS before it, starts
    // at word 2.
    qsizetype i = 2;
    if (i + 2 < words.size() && words[i].key == u"#IF" && words[i + 1].key == u"#NOT" && words[i + 2].key == u"#EXISTS")
        i += 3;
    // The size test covers the name, ON, the table, the parenthesis and the first field, so the
    // reads after it stay in range.
    if (i + 4 >= words.size() || !words[i].key.startsWith(u'#') || words[i + 1].key != u"#ON"
        || words[i + 2].key != u'#' + asciiCapitals(table) || words[i + 3].key != u"(")
        return false;
    i += 4;
    while (i < words.size()) {
        if (!words[i].key.startsWith(u'#'))
            return false;
        ++i;
        if (i < words.size() && (words[i].key == u"#ASC" || words[i].key == u"#DESC"))
            ++i;
        if (i < words.size() && words[i].key == u")")
            return i + 1 == words.size() || words[i + 1].key == u"#WHERE";
        // Anything but a comma after a field and its direction ends the match, which turns away
        // expressions and COLLATE: in "lower(B)" the word after LOWER is a parenthesis.
        if (i >= words.size() || words[i].key != u",")
            return false;
        ++i;
    }
    return false;
}

// The statements of the catalogue's own tables, as the engine makes them in a new file.
QHash<QString, QString> catalogueStatements()
{
    QHash<QString, QString> statements;
    sqlite3* scratch = nullptr;
    // Running the engine's own creation code in memory keeps the expected statements in step with
    // it, with no second copy to maintain.
    if (sqlite3_open(":memory:", &scratch) == SQLITE_OK && catalogue::create(scratch))
        for (const SchemaRow& row : schemaRows(scratch))
            if (row.hasSql)
                statements.insert(asciiCapitals(row.name), row.sql);
    // A handle must be closed even when opening failed, since sqlite3_open usually gives one then
    // too.
    sqlite3_close(scratch);
    return statements;
}

// Both pointers lead into the table list that SchemaComparison holds, and are valid only as long
// as that list is not changed.
struct CatalogueIndex {
    const TableSchema* table = nullptr;
    const IndexDef* index = nullptr;
};

// Holds the loaded catalogue and the lookups by name built over it for one comparison. The lookups
// point into `tables_`, so the list must be filled before them and left alone afterwards.
class SchemaComparison {
public:
    explicit SchemaComparison(sqlite3* db) : db_(db) {}

    QStringList differences()
    {
        // Without a readable catalogue there is nothing to compare with, so this one message is
        // the whole result.
        if (!catalogue::exists(db_) || !catalogue::load(db_, tables_))
            return {QStringLiteral("tietokannasta puuttuu ohjelman taulujen kuvaus")};
        for (const TableSchema& t : tables_) {
            tablesByName_.insert(asciiCapitals(t.name), &t);
            for (int i = 0; i < t.indexes.size(); ++i)
                if (!t.physicalIndexNames.value(i).isEmpty())
                    indexesByName_.insert(asciiCapitals(t.physicalIndexNames[i]), CatalogueIndex{&t, &t.indexes[i]});
        }
        const QHash<QString, QString> own = catalogueStatements();
        QStringList found;
        for (const SchemaRow& row : schemaRows(db_))
            if (const QString difference = rowDifference(row, own); !difference.isEmpty())
                found << difference;
        return found;
    }

private:
    // Gives the text for one row, or an empty string when it is accepted. Triggers and views are
    // tested first, by the statement or by the type column, so either one is enough to report
    // them. Tables and indexes need both to agree.
    QString rowDifference(const SchemaRow& row, const QHash<QString, QString>& own) const
    {
        const QList<SqlWord> words = wordsOf(row.sql);
        const ObjectKind kind = row.hasSql ? kindOf(words) : ObjectKind::Other;
        const QString lowerType = row.type.toLower();
        if (kind == ObjectKind::Trigger || lowerType == u"trigger")
            return QStringLiteral("trigger ") + row.name;
        if (kind == ObjectKind::View || lowerType == u"view")
            return QStringLiteral("view ") + row.name;
        if (!row.hasSql && row.type == u"index" && row.name.startsWith(QLatin1StringView("sqlite_autoindex_")))
            return QString();  // a key of a table whose statement is checked
        const QString object = QStringLiteral("%1 %2").arg(row.type, row.name);
        if (kind == ObjectKind::Table && row.type == u"table")
            return tableDifference(row, own);
        if ((kind == ObjectKind::Index || kind == ObjectKind::UniqueIndex) && row.type == u"index")
            return indexDifference(row, words, kind);
        // Reached when type and statement disagree or the kind is not recognised, as with CREATE
        // VIRTUAL TABLE; the statement is shortened to 200 characters for the message.
        return object + QStringLiteral(": ") + (row.hasSql ? row.sql.left(200) : QStringLiteral("ei määritystä"));
    }

    QString tableDifference(const SchemaRow& row, const QHash<QString, QString>& own) const
    {
        const QString key = asciiCapitals(row.name);
        QString expected;
        // The catalogue's own tables are looked up first; the rest get their expected statement
        // from the fields the catalogue lists for them.
        if (own.contains(key))
            expected = own.value(key);
        else if (const TableSchema* t = tablesByName_.value(key))
            expected = catalogue::createTableStatement(t->name, t->fields);
        else
            return QString();  // SQLite's own counters and statistics, or a table the engine never reads or writes
        if (sameStatement(row.sql, expected))
            return QString();
        return QStringLiteral("taulu ") + row.name + QStringLiteral(": ") + differenceText(row.sql, expected);
    }

    // An index the catalogue lists must match its definition exactly. One it does not list passes
    // only if it is plain and not unique, because a unique index can make a write fail.
    QString indexDifference(const SchemaRow& row, const QList<SqlWord>& words, ObjectKind kind) const
    {
        const QString object = QStringLiteral("indeksi %1 (taulu %2)").arg(row.name, row.table);
        if (!tablesByName_.contains(asciiCapitals(row.table)) && !catalogue::isCatalogueName(row.table))
            return QString();  // on a table the engine never reads or writes
        const auto it = indexesByName_.constFind(asciiCapitals(row.name));
        if (it != indexesByName_.cend()) {
            // The table name comes from the catalogue, not from the row, so an index of the right
            // name on the wrong table shows up as a difference.
            const QString expected = catalogue::createIndexStatement(row.name, it->table->name, *it->index);
            return sameStatement(row.sql, expected) ? QString() : object + QStringLiteral(": ") + differenceText(row.sql, expected);
        }
        if (kind == ObjectKind::Index && isPlainIndex(words, row.table))
            return QString();
        return object + QStringLiteral(": ei ohjelman taulujen kuvauksessa");
    }

    sqlite3* db_;
    QList<TableSchema> tables_;
    QHash<QString, const TableSchema*> tablesByName_;
    QHash<QString, CatalogueIndex> indexesByName_;
};

}  // namespace

// Lists triggers first and then views, each group in the order of the schema's rows. The statement
// or the type column alone is enough to count an object, as in rowDifference.
QList<ForeignObject> foreignObjects(sqlite3* db)
{
    QList<ForeignObject> triggers, views;
    for (const SchemaRow& row : schemaRows(db)) {
        const ObjectKind kind = kindOf(wordsOf(row.sql));
        const QString type = row.type.toLower();
        if (kind == ObjectKind::Trigger || type == u"trigger")
            triggers.append({QStringLiteral("trigger"), row.name});
        else if (kind == ObjectKind::View || type == u"view")
            views.append({QStringLiteral("view"), row.name});
    }
    return triggers + views;
}

// Each call builds a new comparison, so nothing from an earlier catalogue carries over; an empty
// list means that no difference was found.
QStringList schemaDifferences(sqlite3* db) { return SchemaComparison(db).differences(); }

}  // namespace zelvo::jet
