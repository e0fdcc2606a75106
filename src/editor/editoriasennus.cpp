/*
 * Binds two opener names to the editor. The second shows the frame before opening the file, and a
 * missing argument becomes an empty name, so AsiakirjaAvaa asks.
 */
#include "editor/editoriasennus.h"

#include "editor/asiakirjatiedostot.h"
#include "editor/frmMDIParent.h"
#include "forms/ikkunaavaajat.h"

#include <QStringList>

namespace zelvo {

void EditoriAsenna()
{
    IkkunanAvaajaRekisteröi(QStringLiteral("frmMDIParent"), [](const QStringList&) { EditoriNäytä(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("frmMDIParent.AsiakirjaAvaa"), [](const QStringList& argumentit) {
        EditoriNäytä();
        AsiakirjaAvaa(argumentit.value(0));
    });
}

}  // namespace zelvo
