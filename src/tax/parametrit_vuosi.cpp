#include "tax/parametrit_vuosi.h"

namespace zelvo {

QString Parametrivuosi::seuraavaVuosiKäsiteltyViesti() const
{
    return QString::fromUtf16(seuraavaVuosiKäsiteltyPohja).arg(QString::number(vuosi), QString::number(vuosi + 1));
}

const Parametrivuosi& Parametrivuosi2011()
{
    static const Parametrivuosi v{
        .vuosi = 2011,
        .kentät = Parametrikentät2011(),
        .lomake73Rivit = Lomake73Rivit2011(),
        .lomake73Järjestys = Lomake73Latausjärjestys2011(),
        .osakasluettelonLähtövuosi = 2010,
        .huoneistoluettelonLähtövuosi = 2010,
        .seuraavaVuosiKäsiteltyPohja =
            u"Käsittelet vuoden %1 verolomakkeiden parametreja, vaikka vuoden %2 verolomakkeiden parametrit on jo käsitelty.\r\n\r\n"
            u"Osa verolomakkeiden parametreista on yhteisiä vuoden %2 parametrien kanssa, joten nyt tehtävät muutokset voivat "
            u"vaikuttaa myös vuoden %2 tietoihin, ja vuoden %2 parametreihin tehdyt muutokset vuoden %1 tietoihin.",
        .rivinLoppuSoluksi = false,
    };
    return v;
}

const Parametrivuosi& Parametrivuosi2010()
{
    static const Parametrivuosi v{
        .vuosi = 2010,
        .kentät = Parametrikentät2010(),
        .lomake73Rivit = Lomake73Rivit2010(),
        .lomake73Järjestys = Lomake73Latausjärjestys2010(),
        .osakasluettelonLähtövuosi = 2009,
        .huoneistoluettelonLähtövuosi = 2009,
        .seuraavaVuosiKäsiteltyPohja =
            u"HUOM! Käsittelet nyt vuoden %1 verolomakeparametreja, vaikka olet jo käsitellyt myös vuoden %2 tietoja. Osa "
            u"verolomakeparametreista käyttää samoja tietoja kuin vuoden %1 parametrit, joten jos nyt teet muutoksia, niin ne "
            u"saattavat vaikuttaa myös vuoden %2 tietoihin (ja myös toisinpäin).",
        .rivinLoppuSoluksi = true,
    };
    return v;
}

}  // namespace zelvo
