// The rows of a column whose texts may be its widest, found in one pass over the column's kinds
// and payloads (no value is made of a cell on the way).

#include "platform/grid/CellStore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <unordered_set>

namespace zelvo::grid {

namespace {

constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int ExactPowers = int(std::size(ExactPowersOfTen));

// The whole digits of a magnitude: 0 below 1, -1 for what is no number.
int wholeDigits(double magnitude)
{
    if (std::isnan(magnitude))
        return -1;
    if (magnitude < 1)
        return 0;
    if (!(magnitude < ExactPowersOfTen[ExactPowers - 1]))
        return int(std::floor(std::log10(magnitude))) + 1;
    int digits = 1;
    while (magnitude >= ExactPowersOfTen[digits])
        ++digits;
    return digits;
}

// Per sign and number of whole digits, the row of the largest magnitude. A number as long as
// the one seen before it (the common case down a column) finds its group without a search.
class EvenNumberGroups {
public:
    [[gnu::always_inline]] void add(double value, int row)
    {
        const bool negative = std::signbit(value);
        const double magnitude = std::fabs(value);
        // Signs alternate down a column of amounts: each keeps the group it used last.
        size_t& last = last_[negative ? 1 : 0];
        if (last >= groups_.size() || !(magnitude >= groups_[last].low && magnitude < groups_[last].high))
            last = groupOf(negative, magnitude);
        Group& group = groups_[last];
        if (group.row < 0 || magnitude > group.largest) {
            group.largest = magnitude;
            group.row = row;
        }
    }

    // The rows found, by sign and then digits.
    void appendRows(std::vector<int>& rows)
    {
        std::sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) {
            return std::pair(a.negative, a.digits) < std::pair(b.negative, b.digits);
        });
        for (const Group& group : groups_)
            rows.push_back(group.row);
    }

private:
    size_t groupOf(bool negative, double magnitude)
    {
        const int digits = wholeDigits(magnitude);
        // Past the exact powers of ten a number finds its group by its digits each time.
        const bool bounded = digits >= -1 && digits < ExactPowers;
        int* known = bounded ? &known_[(negative ? ExactPowers + 1 : 0) + digits + 1] : nullptr;
        if (known && *known >= 0)
            return size_t(*known);
        const auto found = std::find_if(groups_.begin(), groups_.end(),
                                        [&](const Group& g) { return g.negative == negative && g.digits == digits; });
        if (found != groups_.end())
            return size_t(found - groups_.begin());
        const bool hasBounds = bounded && digits >= 0;
        groups_.push_back(Group{negative, digits, hasBounds && digits > 0 ? ExactPowersOfTen[digits - 1] : 0,
                                hasBounds ? ExactPowersOfTen[digits] : 0, 0, -1});
        if (known)
            *known = int(groups_.size() - 1);
        return groups_.size() - 1;
    }

    struct Group {
        bool negative;
        int digits;
        double low, high;  // the magnitudes of this many digits: [low, high)
        double largest;
        int row;
    };
    std::vector<Group> groups_;
    // By sign and whole digits up to the exact powers of ten, the group's place among groups_.
    std::array<int, 2 * (ExactPowers + 1)> known_ = filled(-1);
    size_t last_[2] = {SIZE_MAX, SIZE_MAX};

    static std::array<int, 2 * (ExactPowers + 1)> filled(int value)
    {
        std::array<int, 2 * (ExactPowers + 1)> all;
        all.fill(value);
        return all;
    }
};

}  // namespace

std::vector<int> CellStore::widthCandidates(int col, int firstRow, EvenNumbers even) const
{
    std::vector<int> rows;
    std::unordered_set<int64_t> seen[Others + 1];
    EvenNumberGroups groups;
    // A cell that is neither empty, nor as the one above it, nor a text seen before.
    const auto consider = [&](Kind kind, int64_t bits, int r) {
        if (kind == Text || kind == Others) {
            rows.push_back(r);
            return;
        }
        // A whole double below 10^15 is written with its digits alone, as a whole number is.
        const bool isDouble = isDoubleKind(kind);
        const double asDouble = isDouble ? *numberOf(kind, bits) : 0;
        const bool whole = kind == Int || kind == LongLong
            || (isDouble && std::fabs(asDouble) < 1e15 && asDouble == std::trunc(asDouble));
        // Singles are written to their own precision: one row of each distinct value.
        const bool evenNumber = kind != Single
            && (even == EvenNumbers::All ? whole || isDouble || kind == Money : even == EvenNumbers::Whole && whole);
        if (evenNumber)
            groups.add(isDouble ? asDouble : *numberOf(kind, bits), r);
        else if (seen[kind].insert(bits).second)
            rows.push_back(r);
    };
    if (sourced_) {
        // Rows read back come from blocks of their own: texts are told apart by what they say.
        std::unordered_set<QString> texts;
        CellRef above{Empty, 0, nullptr};
        for (int r = std::max(firstRow, 0); r < rows_; ++r) {
            const CellRef cell = at(r, col);
            const bool asAbove = r > firstRow && cell.kind == above.kind && cell.bits == above.bits
                && (cell.column == above.column || (cell.kind != Text && cell.kind != Others));
            above = cell;
            if (cell.kind == Empty || asAbove || (cell.kind == Text && !texts.insert(textView(cell).toString()).second))
                continue;
            consider(cell.kind, cell.bits, r);
        }
        groups.appendRows(rows);
        return rows;
    }
    const Column& column = columns_[size_t(col)];
    std::vector<bool> seenTexts(column.texts.size());
    column.payload.visit([&](const auto& payloads) {
        const uint8_t* kinds = column.kinds.data();
        for (int r = std::max(firstRow, 0); r < rows_; ++r) {
            const auto kind = Kind(kinds[r]);
            if (kind == Empty)
                continue;
            const int64_t bits = payloads[size_t(r)];
            // A cell as the one above it shows its text: columns repeat down their rows (an
            // entry's voucher, date and description on each of its rows).
            if (r > firstRow && r > 0 && kinds[r - 1] == kind && payloads[size_t(r - 1)] == bits)
                continue;
            // Cells of one kept text (a repeated text) show it alike. A text's payload is where it
            // stands among the column's texts: one mark a place tells those seen.
            if (kind == Text) {
                if (seenTexts[size_t(bits)])
                    continue;
                seenTexts[size_t(bits)] = true;
            }
            consider(kind, bits, r);
        }
    });
    groups.appendRows(rows);
    return rows;
}

}  // namespace zelvo::grid
