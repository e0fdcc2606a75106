#include "platform/jet/sql/JetLike.h"

namespace zelvo::jet::sql {

namespace {

}  // namespace

struct LikePattern::Item {
    enum Kind { Literal, AnyOne, AnyRun, Digit, Set } kind = Literal;
    QChar ch;
    bool negated = false;
    QList<std::pair<QChar, QChar>> ranges;  // Set

    bool matches(QChar c) const
    {
        switch (kind) {
        case Literal: return c == ch;
        case AnyOne: return true;
        case Digit: return c.isDigit();
        case Set: {
            bool in = false;
            for (const auto& [from, to] : ranges)
                if (c >= from && c <= to)
                    in = true;
            return in != negated;
        }
        case AnyRun: return true;
        }
        return false;
    }
};

namespace {

QList<LikePattern::Item> compile(const QString& folded)
{
    QList<LikePattern::Item> items;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        LikePattern::Item item;
        const QChar c = folded[i];
        if (c == u'*') {
            item.kind = LikePattern::Item::AnyRun;
        } else if (c == u'?') {
            item.kind = LikePattern::Item::AnyOne;
        } else if (c == u'#') {
            item.kind = LikePattern::Item::Digit;
        } else if (c == u'[') {
            const qsizetype close = folded.indexOf(u']', i + 1);
            if (close < 0) {  // an unclosed "[" matches itself
                item.ch = c;
            } else {
                QString body = folded.mid(i + 1, close - i - 1);
                i = close;
                if (body.size() == 1) {  // "[*]", "[?]", "[#]": the character itself
                    item.ch = body[0];
                } else {
                    item.kind = LikePattern::Item::Set;
                    if (body.startsWith(u'!')) {
                        item.negated = true;
                        body.remove(0, 1);
                    }
                    for (qsizetype j = 0; j < body.size(); ++j) {
                        if (j + 2 < body.size() && body[j + 1] == u'-') {
                            item.ranges.append({body[j], body[j + 2]});
                            j += 2;
                        } else {
                            item.ranges.append({body[j], body[j]});
                        }
                    }
                }
            }
        } else {
            item.ch = c;
        }
        items.append(item);
    }
    return items;
}

bool matchFrom(const QString& text, qsizetype t, const QList<LikePattern::Item>& items, qsizetype p)
{
    for (; p < items.size(); ++p) {
        const LikePattern::Item& item = items[p];
        if (item.kind == LikePattern::Item::AnyRun) {
            if (p + 1 == items.size())
                return true;
            for (qsizetype k = t; k <= text.size(); ++k)
                if (matchFrom(text, k, items, p + 1))
                    return true;
            return false;
        }
        if (t >= text.size() || !item.matches(text[t]))
            return false;
        ++t;
    }
    return t == text.size();
}

}  // namespace

LikePattern::LikePattern(const QString& pattern) : items_(compile(pattern.toCaseFolded())) {}

LikePattern::~LikePattern() = default;

bool LikePattern::matches(const QString& text) const
{
    return matchFrom(text.toCaseFolded(), 0, items_, 0);
}

bool likeMatch(const QString& text, const QString& pattern)
{
    return LikePattern(pattern).matches(text);
}

}  // namespace zelvo::jet::sql
