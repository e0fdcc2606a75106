#include "forms/kenttakuvaus.h"

#include "core/luvut.h"
#include "forms/runkoyhteydet.h"

namespace zelvo {

void KenttäkuvausTyhjennä()
{
    KenttäSallitutMerkit.clear();
    KenttäKielletytMerkit.clear();
    KenttäTyyppi = 0;
    KenttäIsotKirjaimet = 0;
    KenttäPituusEdellinen = KenttäPituus;
    KenttäPituus = 0;
    KenttäLukuarvo = 0;
    NäppäinSuodatinTeksti = 0;
    NäppäinSuodatinArvo.clear();
}

void KenttäTyypinRajat(int16_t, int16_t taulupaikka, const QString& kenttä, int16_t& pituus, int16_t& tyyppi,
                       double& minimi, double& maksimi, QString& lukumuoto)
{
    if (!runkoKoukut().kentänRakenne || taulupaikka < 0 || taulupaikka > 100)
        return;
    const std::optional<KenttäRakenne> rakenne = runkoKoukut().kentänRakenne(taulupaikka, kenttä);
    if (!rakenne)
        return;
    auto väli = [&](int16_t p, double a, double b) {
        pituus = p;
        tyyppi = KenttäLukuväli;
        minimi = a;
        maksimi = b;
    };
    switch (rakenne->laji) {
    case KenttäLaji::Totuusarvo: väli(2, -1, 0); break;
    case KenttäLaji::Tavu: väli(3, 0, 255); break;
    case KenttäLaji::Kokonaisluku: väli(6, -32767, 32767); break;
    case KenttäLaji::Pitkä:
    case KenttäLaji::Yksinkertainen:
        pituus = 10;
        tyyppi = KenttäLuku;
        break;
    case KenttäLaji::Raha:
        pituus = 12;
        tyyppi = KenttäLuku;
        lukumuoto = RahaMuoto;
        break;
    case KenttäLaji::Kaksoistarkka:
        pituus = 15;
        tyyppi = KenttäLuku;
        break;
    case KenttäLaji::Päivämäärä: tyyppi = KenttäPvm; break;
    case KenttäLaji::Teksti:
        pituus = int16_t(rakenne->koko);
        tyyppi = KenttäTeksti0;
        break;
    case KenttäLaji::Binääri: pituus = 0; break;
    case KenttäLaji::Muistio:
        pituus = 1000;
        tyyppi = KenttäTeksti0;
        break;
    }
}

}  // namespace zelvo
