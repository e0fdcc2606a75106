/*
 * Gathers the period ends of the open account tables into a list, lets the user pick one and hands
 * it back through the caller's suffix. The cancel mark is shared with the question functions, so
 * it is cleared before the question and again after a cancel.
 */
#include "session/edvuodentaulu.h"

#include "core/kysymykset.h"
#include "core/luvut_perusmuoto.h"
#include "core/tekstit_listat.h"
#include "core/valitysmuuttujat.h"
#include "database/taulut.h"

namespace zelvo {

bool EdVuodenPääteKelpaa(const QString& pääte)
{
    return pääte.size() == 8 && VainNumeroita(pääte);
}

int16_t EdVuodenTauluValitse(QString& pääte)
{
    const QString erotin = QStringLiteral("\r\n");
    QString lista;
    int32_t ehdotus = 0;
    int32_t numero = 0;
    for (int16_t paikka = 0; paikka < TaulupaikkojenLkm; ++paikka) {
        const QString nimi = Taulupaikat[paikka].nimi();
        if (!nimi.startsWith(QLatin1String("tilit_"), Qt::CaseInsensitive))
            continue;
        const QString taulunPääte = nimi.mid(6);
        if (!EdVuodenPääteKelpaa(taulunPääte))
            continue;
        // Counts the listed tables, not the slots, so the number is the place in lista, starting
        // from 1.
        ++numero;
        if (taulunPääte == pääte)
            ehdotus = numero;
        lista += taulunPääte + erotin;
    }
    if (numero == 0)
        return 0;
    int32_t valinta = ehdotus;
    // The cancel mark tells about this question only, not one asked before.
    KysymysPeruttu = 0;
    ValintalistaKysyAnnetustaListasta(valinta, QStringLiteral("Edellisen vuoden tietojen taulu?"), lista);
    // Below 1 nothing is chosen: the proposal stays 0 when no table has the given suffix.
    if (KysymysPeruttu != 0 || valinta < 1) {
        KysymysPeruttu = 0;
        return 0;
    }
    pääte = ListanAlkio(lista, erotin, valinta);
    return -1;
}

}  // namespace zelvo
