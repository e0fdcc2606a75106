#pragma once
// The payloads of a column of cells: whole numbers kept in the fewest bytes that hold every one of
// them (1, 2, 4 or 8 a number), so that a column of small numbers, days or places of texts takes a
// fraction of eight bytes a cell. A number too wide for the others widens them all.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

namespace zelvo::grid {

// Adds a cell at the end of a column's cells. A long fill grows them fourfold at a time: each
// growth copies them into memory the system must first hand over page by page, while room not
// yet used takes no memory until cells come into it.
template <typename Cells>
[[gnu::always_inline]] inline void pushGrowing(Cells& cells, typename Cells::value_type value)
{
    if (cells.size() == cells.capacity())
        cells.reserve(std::max<std::size_t>(64, cells.capacity() * 4));
    cells.push_back(value);
}

class CellStorePayloads {
public:
    [[gnu::always_inline]] int64_t operator[](std::size_t i) const
    {
        switch (cells_.index()) {
        case 0:
            return (*std::get_if<0>(&cells_))[i];
        case 1:
            return (*std::get_if<1>(&cells_))[i];
        case 2:
            return (*std::get_if<2>(&cells_))[i];
        default:
            return (*std::get_if<3>(&cells_))[i];
        }
    }

    [[gnu::always_inline]] void set(std::size_t i, int64_t value)
    {
        switch (fitting(value)) {
        case 0:
            (*std::get_if<0>(&cells_))[i] = int8_t(value);
            break;
        case 1:
            (*std::get_if<1>(&cells_))[i] = int16_t(value);
            break;
        case 2:
            (*std::get_if<2>(&cells_))[i] = int32_t(value);
            break;
        default:
            (*std::get_if<3>(&cells_))[i] = value;
            break;
        }
    }

    // Adds a payload at the end (see pushGrowing).
    [[gnu::always_inline]] void push_back(int64_t value)
    {
        switch (fitting(value)) {
        case 0:
            pushGrowing(*std::get_if<0>(&cells_), int8_t(value));
            break;
        case 1:
            pushGrowing(*std::get_if<1>(&cells_), int16_t(value));
            break;
        case 2:
            pushGrowing(*std::get_if<2>(&cells_), int32_t(value));
            break;
        default:
            pushGrowing(*std::get_if<3>(&cells_), value);
            break;
        }
    }

    // Runs `read` on the cells as a vector of their present width.
    template <typename Read>
    decltype(auto) visit(Read&& read) const
    {
        return std::visit(read, cells_);
    }

    // Runs `apply` on the cells as a vector of their present width, for changes of their number
    // and order; cells added hold 0.
    template <typename Apply>
    void apply(Apply&& apply)
    {
        std::visit(apply, cells_);
    }

    // Drops every payload, keeping the room they took, at the narrowest width.
    void clear(std::size_t count)
    {
        std::visit([](auto& cells) { cells.clear(); }, cells_);
        if (cells_.index() != 0) {
            const std::size_t room = std::visit([](const auto& cells) { return cells.capacity(); }, cells_);
            cells_ = std::vector<int8_t>();
            std::get<0>(cells_).reserve(room);
            lowest_ = std::numeric_limits<int8_t>::min();
            highest_ = std::numeric_limits<int8_t>::max();
        }
        std::get<0>(cells_).assign(count, 0);
    }

private:
    using Cells = std::variant<std::vector<int8_t>, std::vector<int16_t>, std::vector<int32_t>, std::vector<int64_t>>;

    // The width the cells have once they hold the value, widened for it when they must.
    [[gnu::always_inline]] std::size_t fitting(int64_t value)
    {
        const std::size_t width = cells_.index();
        if (value >= lowest_ && value <= highest_)
            return width;
        const std::size_t wider = widthFor(value);
        if (wider > width)
            widen(wider);
        return std::max(wider, width);
    }

    // The index of the narrowest width that holds the value.
    static std::size_t widthFor(int64_t value)
    {
        if (value >= std::numeric_limits<int8_t>::min() && value <= std::numeric_limits<int8_t>::max())
            return 0;
        if (value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max())
            return 1;
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
            return 2;
        return 3;
    }

    template <typename To>
    void widenTo()
    {
        std::vector<To> wider;
        std::visit(
            [&wider](const auto& cells) {
                // Room kept for rows to come stays, so that a fill grows as before.
                wider.reserve(cells.capacity());
                wider.assign(cells.begin(), cells.end());
            },
            cells_);
        cells_ = std::move(wider);
        lowest_ = std::numeric_limits<To>::min();
        highest_ = std::numeric_limits<To>::max();
    }

    void widen(std::size_t width)
    {
        switch (width) {
        case 1:
            widenTo<int16_t>();
            break;
        case 2:
            widenTo<int32_t>();
            break;
        default:
            widenTo<int64_t>();
            break;
        }
    }

    Cells cells_;
    // What the present width holds.
    int64_t lowest_ = std::numeric_limits<int8_t>::min();
    int64_t highest_ = std::numeric_limits<int8_t>::max();
};

}  // namespace zelvo::grid
