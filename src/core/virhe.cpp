/*
 * Holds one error for the whole process; readers get a reference to it, so a later VirheAseta
 * changes what they see.
 */
#include "core/virhe.h"

namespace zelvo {

namespace {
VirheTieto nykyinen;
}

void VirheAseta(int32_t numero, const QString& teksti)
{
    nykyinen.numero = numero;
    nykyinen.teksti = teksti;
}

void VirheArgumentti(const QString& teksti) { VirheAseta(VirheNroVirheellinenArgumentti, teksti); }

void VirheNollaa() { nykyinen = VirheTieto{}; }

const VirheTieto& NykyinenVirhe() { return nykyinen; }

}  // namespace zelvo
