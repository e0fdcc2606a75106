// Row heights of flex grids fitted to long texts: a single-line text wider than its column gets
// room for its wrapped lines, a text of several lines the height of its lines.

#include "forms/ruudukot_flex.h"

#include "core/odota.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Twips.h"

#include <QFontMetrics>
#include <cmath>

namespace zelvo {

namespace {

constexpr int OletusKorkeusMax = 1500;

// The height a cell's text asks for, in twips; 0 when the text fits the column's width.
int tekstinKorkeus(const QFontMetrics& mitat, const QString& teksti, int sarakkeenLeveys, int peruskorkeus)
{
    const QStringList rivit = teksti.split(QLatin1Char('\r'));
    int leveys = 0;
    for (QString rivi : rivit) {
        rivi.remove(QLatin1Char('\n'));
        leveys = std::max(leveys, ui::pixelsToTwips(mitat.horizontalAdvance(rivi)));
    }
    const double suhde = sarakkeenLeveys > 0 ? double(leveys) / sarakkeenLeveys : 0;
    if (rivit.size() == 1)
        return leveys > sarakkeenLeveys ? (int(suhde) + 3) * peruskorkeus : 0;
    const int rivinvaihdot = int(rivit.size()) - 1;
    int korkeus = ui::pixelsToTwips(mitat.lineSpacing() * int(rivit.size()));
    if (suhde > rivinvaihdot)
        korkeus = int(std::lround((rivinvaihdot + 1) * 1.2 / suhde * korkeus));
    return korkeus;
}

}  // namespace

void FlexRivienKorkeusSovita(grid::GridCells& taulukko, int sarake, int korkeusMax)
{
    Odota();
    taulukko.setRowHeightMax(korkeusMax == 0 ? OletusKorkeusMax : korkeusMax);
    const QFontMetrics mitat(taulukko.cellFont());
    const int perus = taulukko.RowHeight(0);
    taulukko.setWordWrap(true);
    const int leveys = taulukko.ColWidth(sarake);
    for (int r = 1; r < taulukko.Rows(); ++r) {
        const int korkeus = tekstinKorkeus(mitat, taulukko.TextMatrix(r, sarake), leveys, perus);
        if (korkeus > perus)
            taulukko.setRowHeight(r, korkeus);
    }
    OdotaPois();
}

void FlexRivienKorkeus(jet::Recordset& tietue, grid::FlexGrid& taulukko)
{
    for (int k = 0; k < tietue.fieldCount(); ++k)
        if (tietue.field(k).def.type == jet::DataType::Memo)
            FlexRivienKorkeusSovita(taulukko, k + 1);
}

}  // namespace zelvo
