// Applying a template: its rows go one by one into the entry window's row fields and through the
// row check in its template modes; the last row's check saves a balanced voucher.

#include "vouchers/Tositepohjat.h"

#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/ikkunat.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/KirjausForm.h"

namespace zelvo {

namespace {

// The entry field a cell goes into, and how many capitals of it; -1 none.
struct Kohdekenttä {
    int kenttä;
    int isoja;
};

Kohdekenttä Kohde(int sarake, bool euroina)
{
    switch (sarake) {
    case 1: return {2, -1};
    case 3: return {euroina ? 14 : 3, -1};
    case 4: return {7, -1};
    case 5: return {8, -1};
    case 8: return {13, -1};
    case 9: return {9, 4};
    case 10: return {10, 6};
    case 11: return {11, 4};
    default: return {-1, -1};
    }
}

// The row's cells into the entry window's fields; false when the account cell is empty, which
// ends the template.
bool RiviKenttiin(const grid::FlexGrid& g, int rivi, KirjausForm& kirjaus, bool euroina)
{
    for (int sarake = 1; sarake < PohjaSarakkeita; ++sarake) {
        if (sarake == PohjaTilinNimi || g.isColumnHidden(sarake))
            continue;
        const QString arvo = g.TextMatrix(rivi, sarake).trimmed();
        if (sarake == 1 && arvo.isEmpty())
            return false;
        if (sarake == 6 || sarake == 7) {
            // A mark cell ticks its box; a blank one leaves the box as it is.
            if (!arvo.isEmpty())
                kirjaus.control(QStringLiteral("KirjausruudunCheck"), sarake - 6)->setValue(1);
            continue;
        }
        // A blank amount leaves the balancing amount the entry window proposed.
        if (sarake == 3 && arvo.isEmpty())
            continue;
        const Kohdekenttä kohde = Kohde(sarake, euroina);
        kirjaus.TietoKenttä(kohde.kenttä).setText(kohde.isoja < 0 ? arvo : arvo.left(kohde.isoja).toUpper());
    }
    return true;
}

}  // namespace

void Tositepohjat::HyväksyKirjaus_Click()
{
    auto* kirjaus = dynamic_cast<KirjausForm*>(ui::forms().loadedForm(KirjausFormNimi));
    if (!kirjaus || !kirjaus->Visible()) {
        ViestiStop(QStringLiteral("Kirjausruutu ei ole avoinna, ei voida tehdä automaattikirjausta"));
    } else if (!kirjaus->Tila.rivit.isEmpty()) {
        ViestiStop(QStringLiteral("Kirjausruudussa on tosite kesken, ei voida tehdä automaattikirjausta"));
    } else {
        const grid::FlexGrid& g = flex();
        const bool euroina = LukuTekstistä(KenttäLue(ParametritNro, QStringLiteral("Euro_käytössä")).toString()) != 0;
        TositepohjanRivimäärä = int16_t(g.Rows() - 1);
        const int viimeinen = g.Rows() - 2;
        for (int rivi = 1; rivi <= viimeinen; ++rivi) {
            if (!RiviKenttiin(g, rivi, *kirjaus, euroina))
                break;
            const Vientitoiminta toiminta = rivi == viimeinen ? Vientitoiminta::ViimeinenPohjarivi : Vientitoiminta::Pohjarivi;
            if (kirjaus->VientiriviTalleta(toiminta) == 0) {
                HuomautusNäytä(kirjaus, QStringLiteral("Automaattikirjaus keskeytettiin virheellisen kirjauksen vuoksi"));
                break;
            }
        }
    }
    kontrolli(u"TallennaTositepohjat").setEnabled(false);
    Unload();
}

}  // namespace zelvo
