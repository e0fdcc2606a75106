#include "app/ohjelma.h"

#include "accounts/tiliasennus.h"
#include "app/MuvikForm.h"
#include "app/palvelut.h"
#include "session/postinumerot.h"
#include "backup/varmistusasennus.h"
#include "bank/titoasennus.h"
#include "browse/analyysi/analyysiasennus.h"
#include "browse/omat/omaformiavaus.h"
#include "browse/omat/omatasennus.h"
#include "browse/selausasennus.h"
#include "designer/suunnitteluasennus.h"
#include "editor/editoriasennus.h"
#include "journal/paivakirjaasennus.h"
#include "lists/listaasennus.h"
#include "lists/omalista.h"
#include "maintenance/yllapitoasennus.h"
#include "parameters/parametriasennus.h"
#include "reports/raportit.h"
#include "tax/verot.h"
#include "transfers/siirtoasennus.h"
#include "updater/paivitysasennus.h"
#include "vouchers/tositeasennus.h"

namespace zelvo {

void OhjelmaAsenna()
{
    PalvelutAsenna();
    // Backups, restores and the automatic backups the database layer asks for.
    VarmuuskopiointiAsenna();
    // The generic browse window and the tree browse.
    SelausAsenna();
    // The analysis browses and the chart windows.
    AnalyysiAsenna();
    // The user-defined forms, their script language, the own icons and the own-list menu.
    OmatLomakkeetAsenna();
    OmatListatValikkoonKoukku = OmatListatValikkoon;
    // The own-list windows refresh the main window's own-list menu when they close.
    OmatListatValikkoonPäivitä = OmatListatValikkoon;
    OmaIkoniKoukku = [](ui::Form& pääikkuna, ui::Control& ikoni) { IkoniToimintoSuorita(pääikkuna, ikoni); };
    // The list engine's entry.
    ListatAsenna(KuntaNimi);
    // The text editor.
    EditoriAsenna();
    // The chart of accounts' windows.
    TilitAsenna();
    // The company parameters dialog.
    ParametritAsenna();
    // Bank statements read from TITO files.
    TitoAsenna();
    // Program updates and the check of a new updater at start-up.
    OhjelmapäivitysAsenna();
    // Voucher entry, the open-item allocation and the opening balances.
    TositteetAsenna();
    // The journal browser.
    PäiväkirjaAsenna();
    // Transfers from other programs and files.
    SiirrotAsenna();
    // The print-form designer.
    SuunnitteluAsenna();
    // The bookkeeping reports that the dispatcher runs by print name.
    RaportitAsenna();
    // The VAT reports that the dispatcher runs by print name.
    VerotAsenna();
    // The year-end run, the clearing of all data, earlier years' deletion and the structure editor.
    YllapitoAsenna();
}

}  // namespace zelvo
