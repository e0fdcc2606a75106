/*
 * Reads a stored amount from a slot's current record, handing RahaArvo an empty QVariant when
 * there is no record or value.
 */
#include "database/rahakentat.h"

#include "core/raha.h"
#include "database/taulut.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

Currency Rahakenttänä(int16_t paikka, const QString& kenttä)
{
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    return RahaArvo(tietue ? tietue->value(kenttä).value_or(QVariant()) : QVariant());
}

}  // namespace zelvo
