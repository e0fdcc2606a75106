#pragma once
// What shared code needs of an unbound data grid (one that asks its form for each cell): the row
// and column counts, the current column and the current row. The grid widget implements it; code
// finds it on a control's widget with dynamic_cast.

#include <cstdint>

namespace zelvo::ui {

class SidomatonRuudukko {
public:
    virtual ~SidomatonRuudukko() = default;
    virtual int32_t ApproxCount() const = 0;
    virtual int32_t ColumnsCount() const = 0;
    virtual void setCol(int32_t sarake) = 0;
    // Makes the row (from 0) the current one, as setting its bookmark does.
    virtual void setBookmarkRow(int32_t rivi) = 0;
};

}  // namespace zelvo::ui
