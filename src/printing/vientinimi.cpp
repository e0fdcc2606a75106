/*
 * Passes the proposed name to the file name dialog through shared variables and reads the chosen
 * one back from them when the dialog returns.
 */
#include "printing/vientinimi.h"

#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/tiedostonimidialogi.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

std::optional<QString> VientitiedostoKysy(const QString& ehdotus)
{
    KysyttyTiedostonimi = ehdotus;
    TiedostokyselynTapa = TiedostokyselyTallennus;
    ui::Form* dialogi = ui::forms().instance(TiedostonimiDialogiNimi);
    if (dialogi)
        dialogi->Show(true);
    // Reset ahead of both returns, so the save mode does not outlast this question.
    TiedostokyselynTapa = 0;
    if (!dialogi || KysymysPeruttu != 0) {
        KysymysPeruttu = 0;
        return std::nullopt;
    }
    return KysyttyTiedostonimi;
}

void VientitiedostoEiTallennettu(const QString& nimi)
{
    ViestiStop(QStringLiteral("Tiedoston tallennus ei onnistunut: ") + nimi);
}

}  // namespace zelvo
