/*
 * Passes the number and description of the engine's last error to VirheAseta.
 */
#include "database/tietokanta.h"

#include "core/virhe.h"
#include "platform/jet/JetError.h"

namespace zelvo {

void MoottorinVirheAseta()
{
    const jet::ErrorRecord& virhe = jet::lastError();
    VirheAseta(virhe.number, virhe.description);
}

}  // namespace zelvo
