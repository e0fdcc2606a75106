#include "tax/parametrit_vuosi.h"

namespace zelvo {

QString Parametrivuosi::seuraavaVuosiKäsiteltyViesti() const
{
    const QString tämä = QString::number(vuosi);
    const QString seuraava = QString::number(vuosi + 1);
    return QStringLiteral("Käsittelet vuoden %1 verolomakkeiden parametreja, vaikka vuoden %2 verolomakkeiden parametrit on jo "
                          "käsitelty.\r\n\r\nOsa verolomakkeiden parametreista on yhteisiä vuoden %2 parametrien kanssa, joten nyt "
                          "tehtävät muutokset voivat vaikuttaa myös vuoden %2 tietoihin, ja vuoden %2 parametreihin tehdyt "
                          "muutokset vuoden %1 tietoihin.")
        .arg(tämä, seuraava);
}

const Parametrivuosi& Parametrivuosi2011()
{
    static const Parametrivuosi v{2011, Parametrikentät2011()};
    return v;
}

}  // namespace zelvo
