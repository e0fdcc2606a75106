#include "forms/kyselyform_data.h"

#include "database/tietokanta.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/ListGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"

#include <QList>
#include <utility>
#include <QVariantList>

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
    std::unique_ptr<jet::Recordset> uusi = Parameters.isEmpty()
        ? Tietokanta->openRecordset(RecordSource, jet::RecordsetType::Dynaset)
        : Tietokanta->openRecordset(RecordSource, Parameters);
    if (!uusi) {
        MoottorinVirheAseta();
        return false;
    }
    // The previous rows go once the grids show the new ones.
    const std::unique_ptr<jet::Recordset> edellinen = std::exchange(tietue_, std::move(uusi));
    if (taulukko_)
        taulukkoTäytä();
    tietue_->moveFirst();
    if (lista_)
        lista_->bind(tietue_.get());
    return true;
}

void Datakontrolli::taulukkoTäytä()
{
    grid::FlexGrid& t = *taulukko_;
    jet::Recordset& rs = *tietue_;
    // The rows are read first, so that the grid grows once.
    QList<QVariantList> rivit;
    for (bool on = rs.moveFirst(); on && rs.hasCurrentRecord(); on = rs.moveNext()) {
        QVariantList arvot;
        arvot.reserve(rs.fieldCount());
        for (int k = 0; k < rs.fieldCount(); ++k)
            arvot.append(rs.value(k).value_or(QVariant()));
        rivit.append(std::move(arvot));
    }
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
    t.setRows(int(rivit.size()) + 1);
    t.setRowValues(1, 1, rivit);
    t.setRedraw(true);
}

}  // namespace zelvo
