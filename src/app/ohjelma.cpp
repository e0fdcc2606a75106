#include "app/ohjelma.h"

#include "accounts/tiliasennus.h"
#include "app/palvelut.h"
#include "app/postinumerot.h"
#include "backup/varmistusasennus.h"
#include "browse/selausasennus.h"
#include "editor/editoriasennus.h"
#include "lists/listaasennus.h"

namespace zelvo {

void OhjelmaAsenna()
{
    PalvelutAsenna();
    // Backups, restores and the automatic backups the database layer asks for.
    VarmuuskopiointiAsenna();
    // The generic browse window and the tree browse.
    SelausAsenna();
    // The list engine's entry.
    ListatAsenna(KuntaNimi);
    // The text editor.
    EditoriAsenna();
    // The chart of accounts' windows.
    TilitAsenna();
}

}  // namespace zelvo
