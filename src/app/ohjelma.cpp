#include "app/ohjelma.h"

#include "accounts/tiliasennus.h"
#include "app/palvelut.h"
#include "editor/editoriasennus.h"
#include "lists/listaasennus.h"

namespace zelvo {

void OhjelmaAsenna()
{
    PalvelutAsenna();
    // The list engine's entry.
    ListatAsenna();
    // The text editor.
    EditoriAsenna();
    // The chart of accounts' windows.
    TilitAsenna();
}

}  // namespace zelvo
