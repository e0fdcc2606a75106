#include "forms/kyselyform_data.h"

#include "database/tietokanta.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/ListGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/RowSink.h"

#include <QList>
#include <numeric>
#include <utility>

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

void Datakontrolli::Sulje()
{
    if (lista_)
        lista_->bind(nullptr);
    tietue_.reset();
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
    // A query's rows go into the grid in one pass over its statement, without the recordset
    // keeping them; a table's are read by moving through it.
    t.fillRows(1, [&rs](jet::RowSink& rivit) {
        if (rs.type() == jet::RecordsetType::Dynaset) {
            QList<int> kentät(rs.fieldCount());
            std::iota(kentät.begin(), kentät.end(), 0);
            return rs.scanFields(kentät, rivit);
        }
        for (bool on = rs.moveFirst(); on && rs.hasCurrentRecord(); on = rs.moveNext()) {
            rivit.startRow();
            for (int k = 0; k < rs.fieldCount(); ++k)
                rivit.putValue(rs.value(k).value_or(QVariant()));
            rivit.endRow();
        }
        return true;
    });
    t.setRedraw(true);
}

}  // namespace zelvo
