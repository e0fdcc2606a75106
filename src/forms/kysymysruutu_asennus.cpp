// The question box under the name by which the question routine finds it.

#include "core/kysymykset.h"
#include "forms/kysymysruutu.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

KysymysruutuForm::KysymysruutuForm() : Form(KysymysruutuNimi)
{
    hookUse = {false, false, false, false};
}

void KysymysruutuAsenna()
{
    ui::forms().registerForm(KysymysruutuNimi, [] { return std::make_unique<KysymysruutuForm>(); });
}

}  // namespace zelvo
