#include "forms/listat.h"

#include "core/luvut.h"
#include "core/tekstit_jako.h"
#include "platform/ui/Control.h"

namespace zelvo {

void ComboTäytä(ui::Control& kontrolli, const QString& teksti, int32_t& indeksi, const QString& erotin)
{
    kontrolli.Clear();
    QString loput = teksti;
    while (!loput.isEmpty()) {
        QString rivi;
        PalautaAlkuosa(rivi, loput, erotin);
        kontrolli.AddItem(rivi);
    }
    if (indeksi == -1)
        kontrolli.setListIndex(kontrolli.ListCount() - 1);
    else if (kontrolli.ListCount() > 0)
        kontrolli.setListIndex(indeksi);
}

namespace {

bool valitseLuvulla(ui::Control& kontrolli, double luku)
{
    for (int32_t i = 0; i < kontrolli.ListCount(); ++i) {
        if (LukuAlusta(kontrolli.List(i)) == luku) {
            kontrolli.setListIndex(i);
            return true;
        }
    }
    if (kontrolli.ListCount() > 0)
        kontrolli.setListIndex(0);
    return false;
}

}  // namespace

void ListaValitseLuku(ui::Control& kontrolli, double luku) { valitseLuvulla(kontrolli, luku); }

int16_t ListaValitseTeksti(ui::Control& kontrolli, const QString& arvo)
{
    return valitseLuvulla(kontrolli, LukuAlusta(arvo)) ? 0 : -1;
}

}  // namespace zelvo
