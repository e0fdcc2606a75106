#include "platform/jet/FinnishCollation.h"

#include <QString>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace zelvo::jet {

namespace {

// A character's place in the order: primary (the letter), secondary (its accent) and the folded
// code point that ends a tie, so that only a difference of case compares equal.
struct Weight {
    uint32_t primary = 0;
    uint32_t secondary = 0;
    uint32_t folded = 0;
};

constexpr uint32_t LetterBase = 0x1000;  // after every ASCII punctuation mark and digit
constexpr uint32_t LetterStep = 0x10;
constexpr uint32_t OtherBase = 0x20000;  // characters outside the Latin letters: by code point

constexpr uint32_t letterWeight(int alphabetPosition) { return LetterBase + alphabetPosition * LetterStep; }
constexpr int AringPosition = 26, AdiaeresisPosition = 27, OdiaeresisPosition = 28;

// Letters that are not plain a–z but sort as one of them, or as Å/Ä/Ö (lower case, folded).
struct Special {
    char16_t ch;
    int position;   // 0..25 a..z, 26 å, 27 ä, 28 ö
    uint32_t accent;
};
constexpr Special Specials[] = {
    {u'å', AringPosition, 0}, {u'ä', AdiaeresisPosition, 0}, {u'ö', OdiaeresisPosition, 0},
    {u'ü', 24, 1}, {u'ű', 24, 2},                      // as y
    {u'æ', AdiaeresisPosition, 1}, {u'ø', OdiaeresisPosition, 1}, {u'œ', OdiaeresisPosition, 2},
    {u'ő', OdiaeresisPosition, 3},
    {u'ß', 18, 9}, {u'ð', 3, 9}, {u'đ', 3, 10}, {u'ł', 11, 9}, {u'þ', 19, 9}, {u'ı', 8, 9},
};

// The rank of a combining accent: the usual ones in a fixed order, the others after them.
uint32_t accentOf(char16_t combining)
{
    static constexpr char16_t usual[] = {0x301, 0x300, 0x302, 0x30C, 0x306, 0x30A, 0x308, 0x30B,
                                         0x303, 0x307, 0x327, 0x328, 0x304};
    for (uint32_t i = 0; i < std::size(usual); ++i)
        if (usual[i] == combining)
            return 1 + i;
    return 0x40 + combining;
}

Weight computeWeight(char32_t codePoint)
{
    Weight w;
    const char32_t folded = QChar::toLower(codePoint);
    w.folded = folded;
    if (folded < 0x80) {
        if (folded >= u'a' && folded <= u'z')
            w.primary = letterWeight(int(folded - u'a'));
        else
            w.primary = folded;  // blanks, punctuation and digits keep the ASCII order, before letters
        return w;
    }
    for (const Special& s : Specials) {
        if (s.ch == folded) {
            w.primary = letterWeight(s.position);
            w.secondary = s.accent;
            return w;
        }
    }
    if (folded <= 0xFFFF) {
        const QString decomposition = QChar(char16_t(folded)).decomposition();
        if (decomposition.size() >= 2 && decomposition[0].unicode() < 0x80) {
            const char16_t base = QChar::toLower(decomposition[0].unicode());
            if (base >= u'a' && base <= u'z') {
                w.primary = letterWeight(base - u'a');
                w.secondary = accentOf(decomposition[1].unicode());
                return w;
            }
        }
    }
    w.primary = OtherBase + folded;
    return w;
}

// Weights of the first 0x250 code points (ASCII and the Latin blocks), computed once.
const std::array<Weight, 0x250>& latinWeights()
{
    static const std::array<Weight, 0x250> table = [] {
        std::array<Weight, 0x250> t{};
        for (char32_t c = 0; c < t.size(); ++c)
            t[c] = computeWeight(c);
        return t;
    }();
    return table;
}

Weight weightOf(char32_t codePoint)
{
    const auto& table = latinWeights();
    return codePoint < table.size() ? table[codePoint] : computeWeight(codePoint);
}

// Reads code points from UTF-16 or UTF-8 text.
class Utf16Reader {
public:
    explicit Utf16Reader(QStringView s) : s_(s) {}
    bool atEnd() const { return i_ >= s_.size(); }
    char32_t next()
    {
        const char16_t c = s_[i_++].unicode();
        if (QChar::isHighSurrogate(c) && i_ < s_.size() && s_[i_].isLowSurrogate())
            return QChar::surrogateToUcs4(c, s_[i_++].unicode());
        return c;
    }
private:
    QStringView s_;
    qsizetype i_ = 0;
};

class Utf8Reader {
public:
    Utf8Reader(const char* s, int n) : s_(reinterpret_cast<const unsigned char*>(s)), n_(n) {}
    bool atEnd() const { return i_ >= n_; }
    char32_t next()
    {
        const unsigned char c = s_[i_++];
        if (c < 0x80)
            return c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = c & (0x3F >> extra);
        for (; extra > 0 && i_ < n_ && (s_[i_] & 0xC0) == 0x80; --extra)
            cp = (cp << 6) | (s_[i_++] & 0x3F);
        return cp;
    }
private:
    const unsigned char* s_;
    int n_;
    int i_ = 0;
};

int sign(int64_t v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// Three passes in one walk: the first primary difference decides; otherwise the first accent
// difference; otherwise the first difference of the folded characters; otherwise the lengths.
template <typename Reader>
int compareWith(Reader a, Reader b)
{
    int accentDifference = 0;
    int foldedDifference = 0;
    while (!a.atEnd() && !b.atEnd()) {
        const char32_t ca = a.next();
        const char32_t cb = b.next();
        if (ca == cb)
            continue;
        const Weight wa = weightOf(ca);
        const Weight wb = weightOf(cb);
        if (wa.primary != wb.primary)
            return wa.primary < wb.primary ? -1 : 1;
        if (accentDifference == 0 && wa.secondary != wb.secondary)
            accentDifference = wa.secondary < wb.secondary ? -1 : 1;
        if (foldedDifference == 0 && wa.folded != wb.folded)
            foldedDifference = wa.folded < wb.folded ? -1 : 1;
    }
    if (!a.atEnd())
        return 1;
    if (!b.atEnd())
        return -1;
    return accentDifference != 0 ? accentDifference : sign(foldedDifference);
}

// The texts from the start of the character where they part (or where the shorter one ends).
[[gnu::noinline]] int compareFromCharacter(const char* a, int lengthA, const char* b, int lengthB, int same)
{
    const char* rest = same < lengthA ? a : b;  // one of the two goes on past the common bytes
    while (same > 0 && (static_cast<unsigned char>(rest[same]) & 0xC0) == 0x80)
        --same;
    return compareWith(Utf8Reader(a + same, lengthA - same), Utf8Reader(b + same, lengthB - same));
}

// Equal characters decide nothing: the common beginning is passed over bytewise (back to the start
// of a character that it ends inside), as an index compares mostly equal keys. What follows it
// decides at once in the common cases, kept inline for SQLite's calls.
inline int compareUtf8(const char* a, int lengthA, const char* b, int lengthB)
{
    const int shorter = std::min(lengthA, lengthB);
    int same = 0;
    while (same < shorter && a[same] == b[same])
        ++same;
    if (same == lengthA && same == lengthB)
        return 0;
    if (same < shorter) {
        // Two ASCII characters where the texts part (account numbers, codes) decide at once
        // unless they are one letter in two cases: other characters keep the ASCII order and come
        // before every letter, letters go by the alphabet.
        const unsigned char x = static_cast<unsigned char>(a[same]), y = static_cast<unsigned char>(b[same]);
        if (x < 0x80 && y < 0x80) {
            const unsigned char lx = (x >= 'A' && x <= 'Z') ? x | 0x20 : x, ly = (y >= 'A' && y <= 'Z') ? y | 0x20 : y;
            const bool letterX = lx >= 'a' && lx <= 'z', letterY = ly >= 'a' && ly <= 'z';
            if (letterX != letterY)
                return letterX ? 1 : -1;
            if (lx != ly)
                return lx < ly ? -1 : 1;
        }
    } else if ((static_cast<unsigned char>((same < lengthA ? a : b)[same]) & 0xC0) != 0x80) {
        // One text is the other's beginning, ending on a whole character: the shorter one first.
        return lengthA < lengthB ? -1 : 1;
    }
    return compareFromCharacter(a, lengthA, b, lengthB, same);
}

int sqliteCompare(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return compareUtf8(static_cast<const char*>(a), lengthA, static_cast<const char*>(b), lengthB);
}

}  // namespace

int compareFinnish(QStringView a, QStringView b)
{
    return compareWith(Utf16Reader(a), Utf16Reader(b));
}

int compareFinnishUtf8(const char* a, int lengthA, const char* b, int lengthB)
{
    return compareUtf8(a, lengthA, b, lengthB);
}

int registerFinnishCollation(sqlite3* db)
{
    return sqlite3_create_collation_v2(db, "FI", SQLITE_UTF8, nullptr, sqliteCompare, nullptr);
}

}  // namespace zelvo::jet
