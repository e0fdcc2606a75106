// The general dialog and the wait box under the names by which the core's routines find them.

#include "core/kysymykset.h"
#include "core/odotusruutu.h"
#include "forms/yleisdialogi.h"
#include "forms/yleisdialogi_odotus.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

void YleisdialogiAsenna()
{
    ui::forms().registerForm(YleisFormNimi, [] { return std::make_unique<YleisForm>(); });
    ui::forms().registerForm(OdotusFormNimi, [] { return std::make_unique<OdotusForm>(); });
}

}  // namespace zelvo
