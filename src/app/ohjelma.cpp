#include "app/ohjelma.h"

#include "accounts/tiliasennus.h"
#include "app/palvelut.h"
#include "backup/varmistusasennus.h"
#include "editor/editoriasennus.h"
#include "lists/listaasennus.h"
#include "updater/paivitysasennus.h"

namespace zelvo {

void OhjelmaAsenna()
{
    PalvelutAsenna();
    // Backups, restores and the automatic backups the database layer asks for.
    VarmuuskopiointiAsenna();
    // The list engine's entry.
    ListatAsenna();
    // The text editor.
    EditoriAsenna();
    // The chart of accounts' windows.
    TilitAsenna();
    // Program updates and the check of a new updater at start-up.
    OhjelmapäivitysAsenna();
}

}  // namespace zelvo
