// Jet's text functions: Left, Right, Mid, Len, InStr, UCase, LCase, Trim, LTrim, RTrim, Space,
// Replace, Chr, Format, Like, and the text forms of & and CStr.

#include "platform/jet/sql/FunctionSupport.h"
#include "platform/jet/sql/JetDates.h"
#include "platform/jet/sql/JetError.h"
#include "platform/jet/sql/JetFormat.h"
#include "platform/jet/sql/JetLike.h"
#include "platform/jet/sql/JetText.h"
#include "platform/numeric/CheckedConversion.h"

#include <QStringDecoder>
#include <cmath>

namespace zelvo::jet::sql {

namespace {

using Args = sqlite3_value**;

// A count or position argument; nullopt (error raised) when it is not a number or below `minimum`.
std::optional<qsizetype> countOf(sqlite3_context* c, sqlite3_value* v, qsizetype minimum)
{
    // Null is refused here, so callers for which a Null argument means a Null result must test for
    // it before they call.
    if (isNull(v)) {
        raiseJetError(c, ErrInvalidUseOfNull);
        return std::nullopt;
    }
    const std::optional<double> n = numberOf(c, v);
    if (!n)
        return std::nullopt;
    // The limit is tested on the unrounded number: with minimum 1, 0.6 is refused although it
    // would round to 1.
    if (*n < minimum) {
        raiseJetError(c, ErrInvalidArgument);
        return std::nullopt;
    }
    // Halves go to the even neighbour, so 2.5 counts as 2 and 3.5 as 4. The upper bound keeps huge
    // numbers within what the text functions can add to and compare.
    return clampedTo<qsizetype>(roundHalfEven(*n, 0), minimum, 2'000'000'000);
}

void left(sqlite3_context* c, int, Args a)
{
    // A Null text wins over a bad count: the count is not looked at, so Left(Null, -1) is Null and
    // not an error.
    if (isNull(a[0]))
        return sqlite3_result_null(c);
    if (const auto n = countOf(c, a[1], 0))
        resultText(c, textOf(a[0]).left(*n));
}

void right(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]))
        return sqlite3_result_null(c);
    if (const auto n = countOf(c, a[1], 0))
        resultText(c, textOf(a[0]).right(*n));
}

// Positions count from 1 in Jet and from 0 in QString, hence the start - 1. Mid("abcdef", 3, 2)
// reads two characters from index 2 and gives "cd"; without a length the rest of the text is
// taken.
void mid(sqlite3_context* c, int argc, Args a)
{
    if (isNull(a[0]))
        return sqlite3_result_null(c);
    const auto start = countOf(c, a[1], 1);
    if (!start)
        return;
    const QString text = textOf(a[0]);
    if (argc < 3)
        return resultText(c, text.mid(*start - 1));
    // The length is checked even when the start lies past the end, so a negative one is an error
    // there too.
    if (const auto length = countOf(c, a[2], 0))
        resultText(c, *start - 1 >= text.size() ? QString() : text.mid(*start - 1, *length));
}

void len(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]))
        return sqlite3_result_null(c);
    // The size is in UTF-16 units, so a character outside the basic plane counts as two.
    sqlite3_result_int64(c, textOf(a[0]).size());
}

// InStr([start,] text, find [, compare]): compare 0 is binary, otherwise (the default in SQL)
// without regard to case.
void inStr(sqlite3_context* c, int argc, Args a)
{
    qsizetype start = 1;
    int first = 0;
    // With three or more arguments the first is always the start, and `first` shifts the text and
    // the sought text by one. The start is checked before the Null test below, so a Null start is
    // an error even if the text is Null too.
    if (argc >= 3) {
        const auto s = countOf(c, a[0], 1);
        if (!s)
            return;
        start = *s;
        first = 1;
    }
    if (isNull(a[first]) || isNull(a[first + 1]))
        return sqlite3_result_null(c);
    // A Null compare argument counts as left out. Text that is no number reads as 0 in SQLite and
    // so selects the binary comparison.
    const Qt::CaseSensitivity cs = argc == 4 && !isNull(a[3]) && sqlite3_value_int(a[3]) == 0 ? Qt::CaseSensitive
                                                                                                : Qt::CaseInsensitive;
    const QString text = textOf(a[first]);
    const QString find = textOf(a[first + 1]);
    // This must come before the test for an empty sought text: InStr(1, "", "") is 0, while
    // InStr(3, "abc", "") is 3.
    if (start > text.size())
        return sqlite3_result_int(c, 0);
    if (find.isEmpty())
        return sqlite3_result_int64(c, start);
    // indexOf gives -1 for no match, which becomes 0. The position counts from the beginning of
    // the text, not from the start: InStr(3, "abcabc", "b") is 5.
    sqlite3_result_int64(c, text.indexOf(find, start - 1, cs) + 1);
}

// The transform is a template argument, so each instance is a plain function that fits the table
// below, and all share one Null rule.
template <QString (*Transform)(const QString&)>
void textTransform(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]))
        return sqlite3_result_null(c);
    resultText(c, Transform(textOf(a[0])));
}

QString upper(const QString& s) { return s.toUpper(); }
QString lower(const QString& s) { return s.toLower(); }
// Only the space character goes; tabs and no-break spaces stay, which QString::trimmed would also
// remove.
QString trimLeft(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}
QString trimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}
QString trimBoth(const QString& s) { return trimLeft(trimRight(s)); }

void space(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]))
        return sqlite3_result_null(c);
    // The size is tested before the text is built, as the count alone may ask for up to two
    // thousand million characters.
    if (const auto n = countOf(c, a[0], 0); n && textFits(c, *n))
        resultText(c, QString(*n, u' '));
}

// Replace(text, find, with [, start [, count [, compare]]]): the result begins at `start`.
void replace(sqlite3_context* c, int argc, Args a)
{
    if (isNull(a[0]))
        return sqlite3_result_null(c);
    // A count of -1 means every match; 0 replaces none.
    qsizetype start = 1, count = -1;
    if (argc > 3) {
        const auto s = countOf(c, a[3], 1);
        if (!s)
            return;
        start = *s;
    }
    if (argc > 4) {
        const auto n = countOf(c, a[4], -1);
        if (!n)
            return;
        count = *n;
    }
    const Qt::CaseSensitivity cs = argc == 6 && !isNull(a[5]) && sqlite3_value_int(a[5]) == 0 ? Qt::CaseSensitive
                                                                                                : Qt::CaseInsensitive;
    // What lies before the start is dropped, not kept: Replace("abcabc", "b", "x", 3) works on
    // "cabc" and gives "caxc".
    const QString text = textOf(a[0]).mid(start - 1);
    const QString find = textOf(a[1]);
    const QString with = textOf(a[2]);
    // An empty text matches everywhere and would not move the search below forward, so the loop
    // would never end.
    if (find.isEmpty())
        return resultText(c, text);
    // The places first, so that the result's size is known before it is built.
    QList<qsizetype> places;
    // The search goes on behind each match, so matches never overlap: "aa" is found once in "aaa".
    for (qsizetype at = text.indexOf(find, 0, cs); at >= 0 && (count < 0 || places.size() < count);
         at = text.indexOf(find, at + find.size(), cs))
        places.append(at);
    // Each match changes the size by the same difference, which may be negative. Two matches of
    // one character replaced by two turn 4 characters into 4 + 2 * 1 = 6. The product is taken in
    // 64 bits.
    const qint64 length = text.size() + static_cast<qint64>(places.size()) * (with.size() - find.size());
    if (!textFits(c, length))
        return;
    QString out;
    out.reserve(static_cast<qsizetype>(length));
    qsizetype from = 0;
    for (const qsizetype at : places) {
        out += QStringView(text).mid(from, at - from);
        out += with;
        from = at + find.size();
    }
    // The tail behind the last match, or the whole text when there was none.
    out += QStringView(text).mid(from);
    resultText(c, out);
}

// Chr(code): the character of a Windows-1252 code.
void chr(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0])) {
        raiseJetError(c, ErrInvalidUseOfNull);
        return;
    }
    const auto code = countOf(c, a[0], 0);
    if (!code)
        return;
    // Tested after rounding, so 255.4 passes as 255. Without it the cast to one byte would wrap
    // 256 to 0.
    if (*code > 255)
        return raiseJetError(c, ErrInvalidArgument);
    const char byte = static_cast<char>(*code);
    QStringDecoder decoder("windows-1252");
    resultText(c, decoder.decode(QByteArrayView(&byte, 1)));
}

// Format(value [, mask [, firstdayofweek [, firstweekofyear]]])
void format(sqlite3_context* c, int argc, Args a)
{
    if (isNull(a[0]))
        return sqlite3_result_null(c);
    const QString mask = argc > 1 && !isNull(a[1]) ? textOf(a[1]) : QString();
    const std::optional<int> firstDay = choiceOf(c, argc, a, 2, 0, 7, 0);
    // The second choice is read only if the first was good, so one failure raises one error and
    // testing firstWeek covers both.
    const std::optional<int> firstWeek = firstDay ? choiceOf(c, argc, a, 3, 0, 3, 0) : std::nullopt;
    if (!firstWeek || !isFiniteArgument(c, a[0]))
        return;
    WeekRule rule;
    // 0 leaves the default of WeekRule in place.
    if (*firstDay > 0)
        rule.firstDayOfWeek = *firstDay;
    if (*firstWeek > 0)
        rule.firstWeekOfYear = *firstWeek;
    const int type = sqlite3_value_type(a[0]);
    const bool numeric = type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    const bool dateMask = isDateMask(mask);
    // A number that is no date, or no finite number, has no text under the mask.
    auto formatted = [&](double v) {
        if (dateMask ? !isDayNumber(v) : !std::isfinite(v))
            return raiseJetError(c, ErrOverflow);
        resultText(c, dateMask ? formatDate(v, mask, rule) : formatNumber(v, mask));
    };
    if (numeric)
        return mask.isEmpty() ? resultText(c, textOf(a[0])) : formatted(sqlite3_value_double(a[0]));
    // Text is read as a date under a date mask and as a number under any other. Text that can't be
    // read so, or has no mask, falls through and comes back unchanged.
    const QString text = textOf(a[0]);
    if (dateMask) {
        if (const auto day = parseDateText(text))
            return formatted(*day);
    } else if (!mask.isEmpty()) {
        if (const auto number = parseNumber(text))
            return formatted(*number);
    }
    resultText(c, text);
}

// The text of a value for &; Null stays Null (the & form reads it as an empty text).
void concatText(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]))
        return sqlite3_result_null(c);
    if (isFiniteArgument(c, a[0]))
        resultText(c, textOf(a[0]));
}

void cstr(sqlite3_context* c, int, Args a)
{
    // Unlike the form for &, Null is an error here.
    if (isNull(a[0]))
        return raiseJetError(c, ErrInvalidUseOfNull);
    if (isFiniteArgument(c, a[0]))
        resultText(c, textOf(a[0]));
}

void str(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]))
        return sqlite3_result_null(c);
    // The value goes through a number first, so text arguments are converted too, where CStr would
    // pass their text on.
    if (const auto n = numberOf(c, a[0]))
        resultText(c, strText(*n));
}

// Like with a pattern compiled once per statement; a truth value 1/0 as SQLite's own tests give.
void like(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]) || isNull(a[1]))
        return sqlite3_result_null(c);
    // Slot 1 belongs to the pattern argument; SQLite keeps its data between rows only while that
    // argument is constant.
    auto* pattern = static_cast<LikePattern*>(sqlite3_get_auxdata(c, 1));
    if (!pattern) {
        pattern = new LikePattern(textOf(a[1]));
        sqlite3_set_auxdata(c, 1, pattern, [](void* p) { delete static_cast<LikePattern*>(p); });
        // SQLite owns the pattern from the call above on and may delete it at once, so the pointer
        // must be fetched again before use.
        pattern = static_cast<LikePattern*>(sqlite3_get_auxdata(c, 1));
        if (!pattern)  // not kept: match once without caching
            return sqlite3_result_int(c, likeMatch(textOf(a[0]), textOf(a[1])) ? 1 : 0);
    }
    sqlite3_result_int(c, pattern->matches(textOf(a[0])) ? 1 : 0);
}

// Name, argument count and function. The entries with -1 take optional arguments and look at argc
// themselves.
const ScalarFunction Functions[] = {
    {"jet_left", 2, left},
    {"jet_right", 2, right},
    {"jet_mid", -1, mid},
    {"jet_len", 1, len},
    {"jet_instr", -1, inStr},
    {"jet_ucase", 1, textTransform<upper>},
    {"jet_lcase", 1, textTransform<lower>},
    {"jet_trim", 1, textTransform<trimBoth>},
    {"jet_ltrim", 1, textTransform<trimLeft>},
    {"jet_rtrim", 1, textTransform<trimRight>},
    {"jet_space", 1, space},
    {"jet_replace", -1, replace},
    {"jet_chr", 1, chr},
    {"jet_format", -1, format},
    {"jet_text", 1, concatText},
    {"jet_cstr", 1, cstr},
    {"jet_str", 1, str},
    {"jet_like", 2, like},
};

}  // namespace

// SQLite functions belong to one connection, so this is needed for each connection that runs
// translated statements.
int registerTextFunctions(sqlite3* db)
{
    return registerScalars(db, Functions, std::size(Functions));
}

}  // namespace zelvo::jet::sql
