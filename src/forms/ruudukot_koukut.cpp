/*
 * Connects the grid code to the form framework by storing lambdas in its hook variables. Only the
 * flex-grid formatter is installed at once; the lambdas run when the hooks are called.
 */
#include "forms/ruudukot_koukut.h"

#include "forms/hakuikkuna.h"
#include "forms/runkoyhteydet.h"
#include "forms/ruudukot_flex.h"
#include "forms/ruudukot_xml.h"
#include "forms/selausnappaimet.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

void RuudukkoKoukutAsenna()
{
    FlexMuotoilijaAsenna();
    RunkoKoukut& koukut = runkoKoukut();
    koukut.onkoTaulukko = [](const ui::Control& kontrolli) {
        return qobject_cast<grid::DataGrid*>(kontrolli.widget()) != nullptr;
    };
    koukut.taulukkoXmlTiedostoon = [](ui::Form& form, ui::Control& kontrolli) { TaulukkoTalletaXml(form, kontrolli); };
    // The lookup window is taken from the form registry at each use, not held here.
    PikaselausKoukku = [](const QString& parametrit, ui::Form& form, ui::Control& paluukontrolli) {
        ui::forms().instance<DynasetSelaus>().TkPikaselaus(parametrit, form, paluukontrolli);
    };
}

}  // namespace zelvo
