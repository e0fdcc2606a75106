#include "forms/kyselyform_data.h"

#include "database/tietokanta.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

Datakontrolli::Datakontrolli() = default;
Datakontrolli::~Datakontrolli() = default;

bool Datakontrolli::Refresh()
{
    if (!Tietokanta) {
        jet::fail(jet::ObjectClosed);
        MoottorinVirheAseta();
        return false;
    }
    std::unique_ptr<jet::Recordset> uusi = Tietokanta->openRecordset(RecordSource, jet::RecordsetType::Dynaset);
    if (!uusi) {
        MoottorinVirheAseta();
        return false;
    }
    tietue_ = std::move(uusi);
    if (taulukko_)
        taulukkoTäytä();
    tietue_->moveFirst();
    return true;
}

void Datakontrolli::taulukkoTäytä()
{
    grid::FlexGrid& t = *taulukko_;
    jet::Recordset& rs = *tietue_;
    t.setRedraw(false);
    t.clearSpans();
    t.clearContents();
    t.setRows(1);
    t.setCols(rs.fieldCount() + 1);
    // Formats belong to the columns of the previous run.
    for (int s = 0; s < t.Cols(); ++s)
        t.setColFormat(s, QString());
    t.setTextMatrix(0, 0, QString());
    for (int k = 0; k < rs.fieldCount(); ++k)
        t.setTextMatrix(0, k + 1, rs.field(k).def.name);
    for (bool on = rs.moveFirst(); on && rs.hasCurrentRecord(); on = rs.moveNext()) {
        const int r = t.Rows();
        t.setRows(r + 1);
        for (int k = 0; k < rs.fieldCount(); ++k)
            t.setTextMatrix(r, k + 1, rs.value(k).value_or(QVariant()));
    }
    t.setRedraw(true);
}

}  // namespace zelvo
