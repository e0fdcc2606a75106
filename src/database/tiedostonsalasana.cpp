/*
 * Opens a database file by its path, reads two fields from the current record of Parametrit and
 * closes it again; a step that fails returns the result with luettu still false.
 */
#include "database/tiedostonsalasana.h"

#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QFileInfo>

namespace zelvo {

TiedostonSalasana TiedostonSalasanaLue(const QString& polku)
{
    TiedostonSalasana tulos;
    if (polku.isEmpty() || !QFileInfo(polku).isFile())
        return tulos;
    auto kanta = jet::Database::open(polku, jet::Database::OpenMode::ReadOnly);
    if (!kanta)
        return tulos;
    if (auto parametrit = kanta->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table);
        parametrit && parametrit->hasCurrentRecord()) {
        const auto kenttä = parametrit->value(QStringLiteral("Salasana"));
        // Tells that the field was read, not that it holds text: a blank password gives luettu
        // true and asetettu() false.
        tulos.luettu = kenttä.has_value();
        tulos.kenttä = kenttä.value_or(QVariant()).toString();
        tulos.muistio = parametrit->value(QStringLiteral("ParametriMemo")).value_or(QVariant()).toString();
    }
    kanta->close();
    return tulos;
}

}  // namespace zelvo
