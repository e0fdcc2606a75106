/*
 * Holds translations and stored names in hashes, and idle statements in a deque. take() moves a
 * statement out, so two users cannot step the same one, and it comes back only through keep(). The
 * pointers handed out lead into the hashes: use them before the next insertion or clear().
 */
#include "platform/jet/StatementCache.h"

namespace zelvo::jet {

namespace {
// Enough for the statements of the windows open at once; a program that builds its texts with
// literals does not fill memory with them.
constexpr qsizetype MaxTranslations = 512;
constexpr size_t MaxStatements = 64;
}  // namespace

const StatementCache::Translated* StatementCache::translation(const QString& jetSql) const
{
    const auto found = translations_.constFind(jetSql);
    return found == translations_.cend() ? nullptr : &found.value();
}

void StatementCache::keepTranslation(const QString& jetSql, Translated translated)
{
    // A full table is emptied whole, so no order of use has to be tracked.
    if (translations_.size() >= MaxTranslations)
        translations_.clear();
    translations_.insert(jetSql, std::move(translated));
}

std::optional<SqliteStatement> StatementCache::take(const QString& sql)
{
    for (auto it = statements_.rbegin(); it != statements_.rend(); ++it) {
        if (it->text() == sql) {
            SqliteStatement found = std::move(*it);
            // A reverse iterator's base lies one past its element: for the last of three, index 2,
            // base() is 3 and that of the next is 2, the one to erase.
            statements_.erase(std::next(it).base());
            return found;
        }
    }
    return std::nullopt;
}

void StatementCache::keep(SqliteStatement statement)
{
    if (!statement.isPrepared())
        return;
    statement.reset();
    statements_.push_back(std::move(statement));
    if (statements_.size() > MaxStatements)
        statements_.pop_front();
}

const QString* StatementCache::storedName(const QString& key) const
{
    const auto found = storedNames_.constFind(key);
    return found == storedNames_.cend() ? nullptr : &found.value();
}

void StatementCache::keepStoredName(const QString& key, const QString& stored)
{
    if (storedNames_.size() >= MaxTranslations)
        storedNames_.clear();
    storedNames_.insert(key, stored);
}

void StatementCache::clear()
{
    translations_.clear();
    statements_.clear();
    storedNames_.clear();
}

}  // namespace zelvo::jet
