#include "app/paavalikot.h"

#include "app/MuvikForm.h"
#include "app/paavalikot_puu.h"
#include "core/odota.h"
#include "database/tietokanta.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

void PäävalikotLomakkeelle(ui::Form& lomake)
{
    for (const Päävalikkokohta& kohta : Päävalikkopuu()) {
        ui::MenuItem* ylä = kohta.yläNimi.isEmpty() ? nullptr : lomake.menu(kohta.yläNimi, kohta.yläIndeksi);
        ui::MenuItem& lisätty = lomake.addMenu(kohta.nimi, kohta.indeksi, kohta.otsikko, ylä);
        if (!kohta.pikanäppäin.isEmpty())
            lisätty.setShortcut(QKeySequence(kohta.pikanäppäin));
        if (!kohta.näkyvä)
            lisätty.setVisible(false);
    }
}

bool PäävalikonKohtaSuorita(ui::MenuItem& kohta)
{
    const Päävalikkokohta* määritys = PäävalikkokohtaEtsi(kohta.Name(), kohta.Index());
    if (!määritys || määritys->ikkunanOma)
        return false;
    // Before the program password is given no command reaches the books.
    if (KirjanpitoLukittu != 0)
        return true;
    if (määritys->kursori)
        Odota();
    if (määritys->toiminto)
        määritys->toiminto(kohta);
    if (määritys->kursori) {
        ui::uiServices().processEvents();
        OdotaPois();
    }
    return true;
}

void PäävalikotLuo(MuvikForm& ikkuna)
{
    PäävalikotLomakkeelle(ikkuna);
}

bool PäävalikkoValinta(MuvikForm&, ui::MenuItem& kohta)
{
    return PäävalikonKohtaSuorita(kohta);
}

}  // namespace zelvo
