/*
 * Finds the closed years' account copies among the table slots, and drops tables. TauluPudota
 * first calls TaulunTietueetSulje, so the table is not in use when its definition is deleted.
 */
#include "maintenance/taulutoimet.h"

#include "session/edvuodentaulu.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

QStringList EdellistenVuosienPäätteet()
{
    QStringList päätteet;
    for (const Taulupaikka& paikka : Taulupaikat) {
        const QString nimi = paikka.nimi();
        if (!nimi.toLower().startsWith(QStringLiteral("tilit_")))
            continue;
        // Cuts the six characters of the prefix: "Tilit_20231231" gives "20231231".
        const QString pääte = nimi.mid(6);
        if (EdVuodenPääteKelpaa(pääte))
            päätteet << pääte;
    }
    return päätteet;
}

void TaulunTietueetSulje(const QString& taulu)
{
    const int16_t paikka = TaulunroNimelläKaikista(taulu);
    if (paikka >= 0)
        Taulupaikat[size_t(paikka)].sulje();
    if (jet::sameName(TaulunNimi(0), taulu))
        Taulupaikat[0].sulje();
    // Recordsets opened outside the slots are found by name.
    for (jet::Recordset* tietue : Tietokanta->recordsets())
        if (jet::sameName(tietue->name(), taulu))
            tietue->close();
}

bool TauluPudota(const QString& taulu)
{
    TaulunTietueetSulje(taulu);
    return Tietokanta->deleteTableDef(taulu);
}

}  // namespace zelvo
