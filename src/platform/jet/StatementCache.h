#pragma once
// What a connection keeps of the queries that come again: the translation of an SQL text of the
// engine's dialect, prepared statements that recordsets have let go, reset and ready to be bound
// again, and the stored spelling of names looked up in attached files. The owner drops all of it
// whenever the catalogue changes.

#include "platform/jet/SqliteStatement.h"

#include <QHash>
#include <QList>
#include <QString>
#include <deque>
#include <optional>

namespace zelvo::jet {

class StatementCache {
public:
    struct Translated {
        QString sqliteSql;
        QList<int> columnTypes;
    };

    // The kept translation of a text, or null.
    const Translated* translation(const QString& jetSql) const;
    void keepTranslation(const QString& jetSql, Translated translated);

    // A kept statement prepared from exactly this text, or none.
    std::optional<SqliteStatement> take(const QString& sql);
    // Keeps a prepared statement under its text, reset and unbound; the one kept longest ago goes
    // when the cache is full.
    void keep(SqliteStatement statement);

    // The stored spelling kept under a key of the caller's, or null.
    const QString* storedName(const QString& key) const;
    void keepStoredName(const QString& key, const QString& stored);

    void clear();

private:
    QHash<QString, Translated> translations_;
    QHash<QString, QString> storedNames_;
    std::deque<SqliteStatement> statements_;  // the most recently kept last
};

}  // namespace zelvo::jet
