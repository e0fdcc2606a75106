#include "journal/flexformi.h"

#include "forms/ikkunat.h"
#include "forms/ruudukot_flex.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/FlexOutline.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/Schema.h"
#include "platform/ui/FormRegistry.h"

#include <QColor>

namespace zelvo {

namespace {

const QString Rahamuoto = QStringLiteral("#####0.00");
constexpr int AutoSizeLisä = 300;

// The subtotal passes: grouping column (-1 all rows), label and colours.
struct Välisummakierros {
    int ryhmä;
    const char* otsikko;
    QColor tausta;
};

const Välisummakierros Kierrokset[] = {
    {-1, "Kaikki yhteensä", QColor(1, 0, 0)},
    {0, "Yht", QColor(255, 0, 0)},
    {1, "yhteensä", QColor(0, 0, 255)},
};

}  // namespace

FlexFormi::FlexFormi() : Form(FlexFormiNimi)
{
    // The window keeps no place and takes no part in the shared form hooks.
    hookUse = ui::FormHookUse{false, false, false, false};
}

grid::FlexGrid& FlexFormi::vsFlexGrid1() const
{
    return *control(QStringLiteral("vsFlexGrid1"))->widgetAs<grid::FlexGrid>();
}

void FlexFormi::build()
{
    setCaption(QStringLiteral("Flex-formi"));
    setWidth(12000);
    setHeight(8000);
    auto* taulukko = new grid::FlexGrid;
    addWidgetControl(taulukko, QStringLiteral("vsFlexGrid1")).Move(0, 0, 11800, 7500);
    taulukko->setColumnsMovable(true);
    taulukko->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The last column stays where it is.
    taulukko->BeforeMoveColumn = [taulukko](int sarake, int& paikka) {
        if (sarake == taulukko->Cols() - 1)
            paikka = -1;
    };
    taulukko->AfterMoveColumn = [this](int, int) { Ryhmittele(); };
    // The subtotal rows stand below their groups and fold them.
    jäsennys_ = new grid::FlexOutline(*taulukko, grid::FlexOutline::NodePlace::ClosesGroup);
    Data1.sido(taulukko);
}

void FlexFormi::Aloitus(Datakontrolli& kutsuja)
{
    if (!kutsuja.Recordset() || kutsuja.Recordset()->fullRecordCount() <= 0)
        return;
    Load();
    Data1.RecordSource = kutsuja.RecordSource;
    Data1.Parameters = kutsuja.Parameters;
    if (!Data1.Refresh())
        return;
    grid::FlexGrid& taulukko = vsFlexGrid1();
    taulukko.setMergeCells(grid::FlexGrid::MergeRestrictAll);
    for (int sarake = 0; sarake < taulukko.Cols(); ++sarake)
        taulukko.setMergeCol(sarake, sarake < taulukko.Cols() - 1);
    Ryhmittele();
    FormNäytä(*this);
}

void FlexFormi::Ryhmittele()
{
    grid::FlexGrid& taulukko = vsFlexGrid1();
    jet::Recordset* rivit = Data1.Recordset();
    if (!rivit)
        return;
    taulukko.setRedraw(false);
    jäsennys_->clear();
    taulukko.sortDescending(0, taulukko.Cols() - 1);
    if (taulukko.Rows() > 1)
        taulukko.setCurrentCell(1, 0);
    // A field's column is found by its heading: the user may have moved it.
    int summattava = -1;
    for (int k = 0; k < rivit->fieldCount(); ++k) {
        if (rivit->field(k).def.type != jet::DataType::Currency)
            continue;
        const int sarake = FlexSarakeNimellä(taulukko, rivit->field(k).def.name);
        taulukko.setColFormat(sarake, Rahamuoto);
        if (summattava < 0)
            summattava = sarake;
    }
    taulukko.clearSubtotals();
    if (summattava >= 0) {
        for (const Välisummakierros& kierros : Kierrokset)
            taulukko.Subtotal(kierros.ryhmä, summattava, Rahamuoto, kierros.tausta, Qt::white, true,
                              QString::fromUtf8(kierros.otsikko));
    }
    jäsennys_->setSubtotalNodes();
    for (int sarake = 0; sarake < taulukko.Cols(); ++sarake)
        taulukko.autoSizeColumn(sarake, AutoSizeLisä);
    taulukko.applyMerge();
    taulukko.setRedraw(true);
}

FlexFormi& FlexFormiIkkuna()
{
    return ui::forms().instance<FlexFormi>();
}

}  // namespace zelvo
