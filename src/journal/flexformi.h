#pragma once
// "Flex-formi": the journal browser's current selection in a grouping grid. The rows are sorted
// descending by the columns from left to right, equal neighbours merged, and the first currency
// column totalled for all rows and per group, each subtotal row an outline node that folds its
// group (double click); dragging a column heading to a new place regroups.
// It changes no data.

#include "forms/kyselyform_data.h"
#include "platform/ui/Form.h"

namespace zelvo {

namespace grid {
class FlexGrid;
class FlexOutline;
}

inline const QString FlexFormiNimi = QStringLiteral("FlexFormi");

class FlexFormi : public ui::Form {
public:
    FlexFormi();

    // Shows the caller's selection (its record source run again); nothing, and no message, when
    // the caller's rows are none.
    void Aloitus(Datakontrolli& kutsuja);
    // Sorts, formats and subtotals the rows again, after every column move.
    void Ryhmittele();

    grid::FlexGrid& vsFlexGrid1() const;
    // The outline tree over the subtotal rows: each folds the rows it totals.
    grid::FlexOutline& jäsennys() const { return *jäsennys_; }
    Datakontrolli Data1;

protected:
    void build() override;

private:
    grid::FlexOutline* jäsennys_ = nullptr;
};

FlexFormi& FlexFormiIkkuna();

}  // namespace zelvo
