// .xls workbooks: the workbook stream taken out of the compound document and read record by
// record.

#include "accounts/taulukkotiedosto.h"

#include "accounts/taulukkotiedosto_biff.h"
#include "accounts/taulukkotiedosto_cfb.h"

#include <QFile>

namespace zelvo {

// `luettu` is set only on the last step, so each early return hands back a result not marked as
// read. The first two leave `virhe` untouched; the later ones pass it on to be filled.
Taulukkotiedosto XlsTiedostoLue(const QString& polku, int luettavat)
{
    Taulukkotiedosto tulos;
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::ReadOnly))
        return tulos;
    const QByteArray tavut = tiedosto.readAll();
    if (!tavut.startsWith(YhdistelmätiedostonTunniste))
        return tulos;
    const std::optional<QByteArray> virta = XlsTyökirjanVirta(tavut, tulos.virhe);
    if (!virta)
        return tulos;
    std::optional<BiffTaulukot> taulukot = BiffTyökirjaLue(*virta, tulos.virhe);
    if (!taulukot)
        return tulos;
    tulos.taulut = taulukot->nimet;
    tulos.rivit = taulukot->rivit;
    // Sheets not asked for lose their rows but keep their places: with `luettavat` 1, `rivit[0]`
    // is emptied and `rivit[1]` still belongs to the second name.
    for (qsizetype i = 0; i < tulos.rivit.size(); ++i) {
        if (luettavat != KaikkiTaulut && luettavat != i)
            tulos.rivit[i].clear();
    }
    tulos.luettu = true;
    return tulos;
}

}  // namespace zelvo
