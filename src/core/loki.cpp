/*
 * Opens one log file and keeps its number in LokiTiedosto, which also decides whether a line is
 * written or silently dropped.
 */
#include "core/loki.h"

#include "core/tiedostot.h"
#include "core/viestit.h"

namespace zelvo {

void LokiAloita()
{
    if (LokiTiedosto != 0) {
        ViestiHuutomerkki(QStringLiteral("Loki on jo päällä => tiedot tallennetaan tiedostoon Loki"));
        return;
    }
    LokiTiedosto = FileAvaa(LokiNimi, TilaTuloste);
}

void LokiKirjoita(const QString& teksti)
{
    if (LokiTiedosto > 0)
        TiedostoKirjoita(LokiTiedosto, teksti);
}

}  // namespace zelvo
