// The tip of the day on the main window.

#include "app/MuvikForm.h"

#include "core/kysymykset.h"
#include "core/valitysmuuttujat.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "help/ohjeikkuna_muotoilu.h"
#include "platform/ui/KehysTila.h"

namespace zelvo {

void MuvikForm::VinkkiNäytä(int16_t numero)
{
    // Kept for onResize(), which lays the same tip out again, and for vinkkiMuokkaa(), which edits
    // it.
    vinkkiKäsNro_ = numero;
    if (ui::Control* nro = control(QStringLiteral("VinkkiKäsNro")))
        nro->setCaption(QString::number(numero));
    KysymysTeksti = VinkkiTekstiKoukku ? VinkkiTekstiKoukku(numero) : QString();
    // The formatter gets no text as an argument; it is handed over in this shared variable.
    OhjeTeksti = KysymysTeksti;
    if (ui::Control* teksti = control(QStringLiteral("Vinkkiteksti")))
        OhjetekstiMuotoile(*this, *teksti);
}

void MuvikForm::SatunnainenVinkki()
{
    if (VinkkienLkm < 1)
        return;
    // Tip 1 is not drawn at random; a file of one tip shows that one.
    const float r = float(satunnaisluvut_.generateDouble());
    // With 5 tips and r = 0.6, 4 * 0.6 is cut to 2 and the tip is 4; r = 0 gives tip 2.
    const auto numero = VinkkienLkm == 1 ? int16_t(1) : int16_t(int(float(VinkkienLkm - 1) * r) + 2);
    VinkkiNäytä(numero);
}

void MuvikForm::vinkkiAskella(int16_t& keyCode)
{
    // Steps a counter of its own, not the tip on show, and wraps at both ends: with 5 tips, key 2
    // goes from 5 to 1 and key 3 from 1 to 5.
    if (keyCode == '1') {
        VinkkiNäppäilynro = 1;
    } else if (keyCode == '2') {
        if (++VinkkiNäppäilynro > VinkkienLkm)
            VinkkiNäppäilynro = 1;
    } else {
        if (--VinkkiNäppäilynro <= 0)
            VinkkiNäppäilynro = VinkkienLkm;
    }
    VinkkiNäytä(VinkkiNäppäilynro);
    if (ui::Control* huomautus = control(QStringLiteral("Huomautusteksti")))
        huomautus->setCaption(QStringLiteral("Vinkki:") + u' ' + QString::number(VinkkiNäppäilynro));
    keyCode = 0;
    NäppäinSuodatinPois = -1;
}

void MuvikForm::vinkitSammuta()
{
    ui::Control* näytä = control(QStringLiteral("NäytäVihjeetRuudussa"));
    // Only unticking does anything.
    if (!näytä || näytä->Value() != 0)
        return;
    // The setting is saved only if the record can be found and edited; the box is hidden in either
    // case.
    if (TauluEnsimmäinen(ParametritNro) && TauluEditoi(ParametritNro)) {
        KenttäAseta(ParametritNro, QStringLiteral("NäytäVinkkiteksti"), false);
        TauluTalleta(ParametritNro);
    }
    control(QStringLiteral("Vinkkiruutu"))->setVisible(false);
}

void MuvikForm::vinkkiMuokkaa()
{
    int32_t valinta = 1;
    KysymysPeruttu = 0;
    ValintalistaKysyAnnetustaListasta(valinta, QStringLiteral("Vihjeen muutos vai uusivihje?"),
                     QStringLiteral("Vihjeen muutos\r\nUusi vihje"));
    if (KysymysPeruttu != 0 || valinta < 1) {
        // Reset so that the cancelled question does not affect a later one.
        KysymysPeruttu = 0;
        return;
    }
    // With 12 tips a new one gets number 13, and the count then rises to 13 so that stepping and
    // drawing can reach it.
    const auto numero = valinta == 1 ? vinkkiKäsNro_ : int16_t(VinkkienLkm + 1);
    if (VinkkiMuokkaaKoukku)
        VinkkiMuokkaaKoukku(numero);
    if (numero > VinkkienLkm)
        VinkkienLkm = numero;
}

}  // namespace zelvo
