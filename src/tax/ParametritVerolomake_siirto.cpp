// The carry-over at the end of the load: until the window's year is saved once, the user is
// warned; the single-year items kept from the year before are cleared in the window, or, when
// that year was never saved either, the default rules are put in. The memo is not written here:
// what the window shows becomes the year's settings when the user saves.

#include "tax/ParametritVerolomake.h"

#include "core/viestit.h"
#include "platform/ui/Control.h"

namespace zelvo {

namespace {

// The dividend and share-capital items of one year only, in the order they are cleared.
constexpr int16_t VuodenTekstit[] = {3, 47, 50, 51, 54, 55, 57, 58, 59};
constexpr int16_t VuodenValinnat[] = {31, 8, 9, 0, 6, 7};

}  // namespace

void ParametritVerolomake::edellisestäVuodestaSiirrä()
{
    if (TämänVuodenVersio >= 1)
        return;
    const QString vuosi = QString::number(vuosi_.vuosi);
    const QString edellinen = QString::number(vuosi_.vuosi - 1);
    vaihe(110, [&] {
        ViestiHuutomerkki(QStringLiteral("Ennen kuin tallennat verolomakemäärityksiä vuoden %1 verolomakkeille, niin tee vuoden %2 "
                                         "tilinpäätös loppuun ja tulosta vuoden %2 verolomakkeet, sillä osa näistä määrityksistä "
                                         "on yhteisiä ed. vuoden määrityksille.")
                              .arg(vuosi, edellinen));
        if (EdellisenVuodenVersio == 0)
            return;
        for (int16_t indeksi : VuodenTekstit)
            c(QStringLiteral("Syöttökenttä"), indeksi).setText(QString());
        for (int16_t indeksi : VuodenValinnat)
            c(QStringLiteral("ValintaCheck"), indeksi).setValue(0);
        VIESTI(QStringLiteral("Verolomakkeiden tiedoiksi kopioitu pohjiksi ed. vuoden vastaavat tiedot"));
        if (vuosi_.siirtoMuuttaa)
            c(QStringLiteral("Ok")).setEnabled(true);
    });
    if (EdellisenVuodenVersio != 0)
        return;
    vaihe(120, [this] { LaitaLomake62KenttiinOletuslaskentasäännöt(); });
    vaihe(130, [this] { LaitaTuloverolaskelmanKenttiinOletuslaskentasäännöt(); });
    vaihe(140, [this] { LaitaVarallisuuslaskelmanKenttiinOletuslaskentasäännöt(); });
}

}  // namespace zelvo
