#include "platform/jet/sql/SqlLexer.h"

namespace zelvo::jet::sql {

namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

class Lexer {
public:
    explicit Lexer(const QString& sql) : s_(sql) {}

    QList<Token> run()
    {
        QList<Token> tokens;
        for (;;) {
            skipBlanks();
            if (i_ >= s_.size()) {
                tokens.append(Token{TokenKind::End, QString(), static_cast<int>(i_)});
                return tokens;
            }
            tokens.append(next());
        }
    }

private:
    void skipBlanks()
    {
        while (i_ < s_.size() && s_[i_].isSpace())
            ++i_;
    }

    SqlError error(const QString& what) const
    {
        return SqlError{3075, QStringLiteral("Syntax error in query expression '%1'.").arg(what)};
    }

    Token next()
    {
        const qsizetype start = i_;
        const QChar c = s_[i_];
        if (isNameStart(c)) {
            while (i_ < s_.size() && isNamePart(s_[i_]))
                ++i_;
            // Function names of the "$" family: Chr$, Mid$, Format$ …
            if (i_ < s_.size() && s_[i_] == u'$')
                ++i_;
            return make(TokenKind::Name, s_.mid(start, i_ - start), start);
        }
        if (c == u'[' || c == u'`')
            return quotedName(c == u'[' ? u']' : u'`', start);
        if (c == u'\'' || c == u'"')
            return string(c, start);
        if (c.isDigit() || (c == u'.' && i_ + 1 < s_.size() && s_[i_ + 1].isDigit()))
            return number(start);
        if (c == u'#')
            return date(start);
        return symbol(start);
    }

    Token make(TokenKind kind, const QString& text, qsizetype start) const
    {
        return Token{kind, text, static_cast<int>(start)};
    }

    Token quotedName(QChar close, qsizetype start)
    {
        const qsizetype end = s_.indexOf(close, i_ + 1);
        if (end < 0)
            throw error(s_.mid(start));
        const QString name = s_.mid(i_ + 1, end - i_ - 1);
        i_ = end + 1;
        return make(TokenKind::QuotedName, name, start);
    }

    Token string(QChar quote, qsizetype start)
    {
        QString text;
        ++i_;
        for (;;) {
            if (i_ >= s_.size())
                throw error(s_.mid(start));
            if (s_[i_] == quote) {
                if (i_ + 1 < s_.size() && s_[i_ + 1] == quote) {
                    text += quote;
                    i_ += 2;
                    continue;
                }
                ++i_;
                return make(TokenKind::String, text, start);
            }
            text += s_[i_++];
        }
    }

    Token number(qsizetype start)
    {
        while (i_ < s_.size() && s_[i_].isDigit())
            ++i_;
        if (i_ < s_.size() && s_[i_] == u'.') {
            ++i_;
            while (i_ < s_.size() && s_[i_].isDigit())
                ++i_;
        }
        if (i_ < s_.size() && (s_[i_] == u'e' || s_[i_] == u'E')) {
            qsizetype j = i_ + 1;
            if (j < s_.size() && (s_[j] == u'+' || s_[j] == u'-'))
                ++j;
            if (j < s_.size() && s_[j].isDigit()) {
                i_ = j;
                while (i_ < s_.size() && s_[i_].isDigit())
                    ++i_;
            }
        }
        return make(TokenKind::Number, s_.mid(start, i_ - start), start);
    }

    Token date(qsizetype start)
    {
        const qsizetype end = s_.indexOf(u'#', i_ + 1);
        if (end < 0)
            throw error(s_.mid(start));
        const QString text = s_.mid(i_ + 1, end - i_ - 1).trimmed();
        i_ = end + 1;
        return make(TokenKind::Date, text, start);
    }

    Token symbol(qsizetype start)
    {
        static const QStringList twoChar = {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                            QStringLiteral("=<"), QStringLiteral("=>"), QStringLiteral("><")};
        const QString pair = s_.mid(i_, 2);
        if (twoChar.contains(pair)) {
            i_ += 2;
            // Jet takes the reversed spellings as the usual operators.
            if (pair == u"=<")
                return make(TokenKind::Symbol, QStringLiteral("<="), start);
            if (pair == u"=>")
                return make(TokenKind::Symbol, QStringLiteral(">="), start);
            if (pair == u"><")
                return make(TokenKind::Symbol, QStringLiteral("<>"), start);
            return make(TokenKind::Symbol, pair, start);
        }
        static const QString singles = QStringLiteral("=<>+-*/\\&^(),.;?!");
        const QChar c = s_[i_];
        if (!singles.contains(c))
            throw error(s_.mid(start));
        ++i_;
        return make(TokenKind::Symbol, QString(c), start);
    }

    const QString& s_;
    qsizetype i_ = 0;
};

}  // namespace

QList<Token> tokenize(const QString& sql)
{
    return Lexer(sql).run();
}

}  // namespace zelvo::jet::sql
