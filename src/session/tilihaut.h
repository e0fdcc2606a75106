#pragma once
// The account routines that almost every window uses: does an account exist, find an account by
// number or by its auxiliary search code, an account's name for a computed grid column, the list
// of recently handled accounts, the key-filter set-up of account-number and voucher-number fields,
// the guard against an empty chart, the style of heading rows in account grids, the sort key of
// the chart, and the account positions that divide the chart into the statements.

#include "platform/ui/UiServices.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <optional>

namespace zelvo {

namespace grid {
struct CellStyle;
}
namespace ui {
class Control;
}

// The sort-key positions of the statements: element 0 the place of the profit in the balance
// sheet, 1 to 6 the last accounts of the assets, the liabilities, the turnover, the operating
// profit and the two further result levels; element 7 stays 0.
inline std::array<double, 8> VoitonPaikat{};
// Reads the positions from the settings memo (section Parametrit, keys VoitonPaikkaTaseessa and
// ViimeinenTilit, six numbers separated by "/"); a missing value gives 0.
void ViimeinenTilitLue();
// The bound to write into a query for "sort key up to the position": Tilinrolajittelu is held in
// single precision, so a key equal to a position such as 2999.1 is stored a little above or below
// it. A position that single precision holds exactly is its own bound; any other lies halfway
// between the position at single precision and the next value that precision has, so that "<="
// and ">" of it split the stored keys as the positions mean.
double LajitteluavaimenRaja(double paikka);

// The recently handled accounts, oldest first: number, name and source of each entry (elements
// 0 to 9 are written; readers walk 0 to 10 and skip empty numbers), and the newest entry's index.
inline std::array<QString, 11> ViimeisetTilit;
inline std::array<QString, 11> ViimeisetTilitNimet;
inline std::array<QString, 11> ViimeisetTilitLähteet;
inline int16_t ViimeisetTilitViimeinen = 0;

// -1 when the account exists (the slot's recordset then stands on it), 0 when not. tila 1 (as a
// number) is quiet; otherwise a missing account is reported. taulu (as a number) names the slot,
// Tilit by default.
int16_t TiliOnko(const QString& tilinro, const QVariant& tila = QVariant(), const QVariant& taulu = QVariant());
// Finds an account by number, or by the search code of a posting account: the number is then
// replaced by the account's, and written into the text field when one is given. -1 found.
int16_t TiliHakukoodilla(QString& tilinro, const QVariant& tila = QVariant(), ui::Control* tekstikenttä = nullptr);
// Computed column "tilinnimi": the account's name for element 0 of the arguments; for a missing
// account by element 1 (1 empty, 2 "ei ole", else the "does not exist" text). Another event
// gives no value.
QVariant TilinNimiSoluun(const QString& tapahtuma, const QVariantList& parametrit);
// Flag 2: reads number and name from the current Tilit record; flag 1: puts the account on the
// list as the newest entry.
void ViimeisetTilitLisää(QString& tilinro, QString& nimi, const QString& lähde, const QString& tyhjä, int16_t& liput);
// Key-filter set-up of an account-number field and of a voucher-number field.
void TilinroNäppäilyAseta(const QString& tapahtuma);
void TositenroNäppäilyAseta(const QString& tapahtuma);
// -1 after the note when the chart of accounts is empty, else 0.
int16_t TilejäAvattuTarkasta();

// A cell of an account grid as its style event gives it: the row's "Tyyppi" text (nothing when
// the grid has no such column or the cell cannot be read), the column's data field and caption.
struct TiliGridSolu {
    std::optional<QString> tyyppi;
    QString kenttä;
    QString otsikko;
};
struct SoluTyyli {
    ui::RgbColour etuväri = 0;
    ui::RgbColour taustaväri = 0xFFFFFF;
    bool lihavoitu = false;
};
// Tila 1: heading rows hide their number, show the name in bold and the amounts on the main
// window's background. Posting rows and other modes keep the style.
void TiliGridRivinTyyli(int16_t tila, const TiliGridSolu& solu, SoluTyyli& tyyli);
// The same heading look on a cell of an array grid whose column is named `sarake`: what the look
// changes is laid over the cell's style so far (the grid's own black on white where unset).
void TiliGridRivinTyyli(const QString& tyyppi, const QString& sarake, grid::CellStyle& tyyli);

// The sort key Tilinrolajittelu of an account number and its Tyyppi (as text).
double TilinroLajitteluLaske(const QString& tilinro, const QString& tyyppi);
// The key of an account number by its digits alone: the first four whole, the rest as decimals,
// so that 19101 sits right after 1910 (1910.1).
double TilinroLajitteluNumerosta(const QString& tilinro);

}  // namespace zelvo
