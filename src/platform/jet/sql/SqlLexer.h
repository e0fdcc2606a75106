#pragma once
// Splits a Jet SQL text into tokens: names (bare or in brackets), string, number and #date#
// literals, operators. Errors come out as SqlError.

#include <QList>
#include <QString>

namespace zelvo::jet::sql {

// A syntax or name error found while translating; caught at the translator's edge.
struct SqlError {
    int number;
    QString text;
};

enum class TokenKind { Name, QuotedName, String, Number, Date, Symbol, End };

struct Token {
    TokenKind kind = TokenKind::End;
    QString text;      // a name without its brackets, a string without quotes, a symbol ("<=", ",")
    int position = 0;  // offset in the source text
};

QList<Token> tokenize(const QString& sql);

}  // namespace zelvo::jet::sql
