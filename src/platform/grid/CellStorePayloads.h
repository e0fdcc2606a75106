#pragma once
// The payloads of a column of cells: whole numbers kept in the fewest bytes that hold every one of
// them (1, 2, 4 or 8 a number), so that a column of small numbers, days or places of texts takes a
// fraction of eight bytes a cell. A number too wide for the others widens them all.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

namespace zelvo::grid {

class CellStorePayloads {
public:
    std::size_t size() const
    {
        return std::visit([](const auto& cells) { return cells.size(); }, cells_);
    }

    int64_t operator[](std::size_t i) const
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

    void set(std::size_t i, int64_t value)
    {
        if (widthFor(value) > cells_.index())
            widen(widthFor(value));
        std::visit([i, value](auto& cells) { cells[i] = typename std::decay_t<decltype(cells)>::value_type(value); },
                   cells_);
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
        }
        std::get<0>(cells_).assign(count, 0);
    }

private:
    using Cells = std::variant<std::vector<int8_t>, std::vector<int16_t>, std::vector<int32_t>, std::vector<int64_t>>;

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
};

}  // namespace zelvo::grid
