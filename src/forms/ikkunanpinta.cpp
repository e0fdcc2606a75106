#include "forms/ikkunanpinta.h"

#include "forms/kontrollikoukut.h"
#include "platform/ui/KehysTila.h"

namespace zelvo {

int16_t IkkunanPinnanKomennot(ui::Form& form, const QString& komennot, int16_t painike, int16_t vaihto)
{
    PopupKomentolista = komennot;
    return KontrolliMouseDown(form, nullptr, painike, vaihto);
}

int16_t KontrolliKeyUp(ui::Form& form, int16_t vaihto)
{
    int16_t näppäin = 0;
    return KontrolliKeyDown(form, nullptr, näppäin, vaihto);
}

}  // namespace zelvo
