/*
 * Rebuilds the order list of the print-selection dialog, taking its items from the given choices
 * or else from the question rows, and preselects the current order.
 */
#include "printing/tulostusjarjestys.h"

#include "core/tekstit_jako.h"
#include "platform/ui/Form.h"

namespace zelvo {

void TulostusjärjestysComboon(ui::Form& dialogi, const QString& nykyinen, int16_t rivejä, const QString& valinnat)
{
    ui::Control* lista = dialogi.control(QStringLiteral("Tulostusjärjestys"));
    if (!lista)
        return;
    lista->Clear();
    lista->AddItem(QStringLiteral("Oletus"));
    lista->setListIndex(0);
    const QString haettava = nykyinen.toUpper();
    const auto lisää = [&](const QString& järjestys) {
        lista->AddItem(järjestys);
        if (järjestys.toUpper() == haettava)
            lista->setListIndex(lista->ListCount() - 1);
    };
    if (!valinnat.isEmpty()) {
        QString loput = valinnat;
        loput.remove(QLatin1Char('"'));
        while (!loput.isEmpty()) {
            // The comma splits the list before "+" becomes a comma, so "Nimi+Pvm,Nro" gives the
            // items "Nimi,Pvm" and "Nro". Replacing first would break joined fields into separate
            // items.
            QString osa = PalautaAlkuosaPalautus(loput, QStringLiteral(",")).trimmed();
            osa.replace(QLatin1Char('+'), QLatin1Char(','));
            if (!osa.isEmpty())
                lisää(osa);
        }
        return;
    }
    for (int i = 0; i < rivejä; ++i) {
        const ui::Control* kysymys = dialogi.control(QStringLiteral("Kysymysteksti"), i);
        if (!kysymys)
            continue;
        const QString tunnus = kysymys->Tag;
        lisää(tunnus.isEmpty() ? kysymys->Caption() : tunnus);
    }
}

}  // namespace zelvo
