/*
 * Searches a recordset record by record for a text and moves the grid to the hit. TaulukkoEtsi
 * settles the text and the starting record, haettavatKentät picks the fields, and etsiEteenpäin
 * moves the recordset itself, so the hit is left as the current record and Ctrl+F7 can go on from
 * the one after it.
 */
#include "forms/ruudukot_haku.h"

#include "forms/ruudukot_etsinta.h"

#include "core/huomautus.h"
#include "core/kysymykset.h"
#include "core/ruudukkohaku.h"
#include "core/odota.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/taulut_kentat.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/UiServices.h"

#include <optional>

namespace zelvo {

namespace {


// The field numbers searched: the first split's selection, else the second's, else all.
QList<int> haettavatKentät(const grid::DataGrid& taulukko, const jet::Recordset& tietue)
{
    // In the first split the start column alone is searched, in the second the whole range.
    // Columns past the last field drop out: 2 to 4 with four fields gives 2 and 3.
    int alku = 0;
    int loppu = tietue.fieldCount() - 1;
    if (taulukko.split(0).selStartCol > -1) {
        alku = taulukko.split(0).selStartCol;
        loppu = alku;
    } else if (taulukko.split(1).selStartCol > -1) {
        alku = taulukko.split(1).selStartCol;
        loppu = taulukko.split(1).selEndCol;
    }
    QList<int> kentät;
    for (int k = alku; k <= loppu && k < tietue.fieldCount(); ++k)
        kentät.append(k);
    return kentät;
}

// Searches from the current record on; the field of the hit, or -1.
int etsiEteenpäin(jet::Recordset& tietue, const QList<int>& kentät, const QString& etsittävä)
{
    const Etsintä etsintä(etsittävä);
    while (!tietue.eof()) {
        for (int k : kentät) {
            if (etsintä.osuu(EtsittäväArvo(tietue, k)))
                return k;
        }
        if (!tietue.moveNext())
            break;
    }
    return -1;
}

}  // namespace

int16_t TaulukkoEtsi(ui::Form& form, int16_t& näppäin, int16_t vaihto, jet::Recordset& tietue,
                     QString& etsittävä, grid::DataGrid& taulukko)
{
    if (näppäin != ui::KeyF7)
        return 0;
    if (vaihto == ui::CtrlMask && !etsittävä.isEmpty()) {
        tietue.moveNext();
    } else {
        // Cancelling empties the text, which ends the call below with 0 and the key left as it
        // was; the record does not move.
        const std::optional<QString> vastaus = EtsittäväKysy(etsittävä);
        etsittävä = vastaus.value_or(QString());
        if (vastaus)
            tietue.moveFirst();
    }
    Odota();
    if (etsittävä.isEmpty()) {
        OdotaPois();
        return 0;
    }
    etsittävä = etsittävä.trimmed().toUpper();

    // Standing at the end is let through: after Ctrl+F7 on the last record the search finds
    // nothing and says so.
    if (!tietue.hasCurrentRecord() && !tietue.eof()) {
        ErrorShow(QString());
        OdotaPois();
        return 0;
    }
    const int kenttä = etsiEteenpäin(tietue, haettavatKentät(taulukko, tietue), etsittävä);
    if (kenttä >= 0) {
        taulukko.followRecordset();
        HuomautusNäytä(&form, QStringLiteral("Löytyi etsittävä tieto: '") + etsittävä + QStringLiteral("', kenttä: ")
                                  + tietue.field(kenttä).def.name + QStringLiteral(" = ")
                                  + KenttäArvo(tietue, kenttä).toString());
    } else {
        ui::uiServices().beep();
        HuomautusNäytä(&form, QStringLiteral("Ei löytynyt etsittävää tietoa: '") + etsittävä + QLatin1Char('\''));
    }
    näppäin = 0;
    OdotaPois();
    return -1;
}

bool TaulukkoKirjanmerkki(grid::DataGrid& taulukko, int16_t rivi)
{
    if (taulukko.isBound()) {
        // No result is taken from setBookmarkRow, so the grid's row is read back to see whether
        // the move took place.
        taulukko.setBookmarkRow(rivi);
        return taulukko.row() == rivi;
    }
    return taulukko.setBookmark(rivi);
}

}  // namespace zelvo
