#include "vouchers/kirjauspvm.h"

#include "core/paivamaarat.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"

#include <QDate>

namespace zelvo {

KirjauspvmTulos KirjausPvmTarkasta(const QString& pvmTeksti, bool seuraavanTilikauden)
{
    QVariant alku;
    QVariant loppu;
    KirjauspvmTulos tulos;
    if (seuraavanTilikauden) {
        const QString muistio = QStringLiteral("Parametrimemo");
        const QString osio = QStringLiteral("Kirjaukset");
        alku = ParametritMemoArvo(muistio, osio, QStringLiteral("SeuraavanTilikaudenAlkupvm"));
        loppu = ParametritMemoArvo(muistio, osio, QStringLiteral("SeuraavanTilikaudenLoppupvm"));
        tulos.viesti = QStringLiteral("Päivämäärä ei ole seuraavan tilikauden rajoissa (määritä parametreissa)");
    } else {
        alku = KenttäLue(ParametritNro, QStringLiteral("Tilikauden_alkupvm"));
        loppu = KenttäLue(ParametritNro, QStringLiteral("Tilikauden_loppupvm"));
        tulos.viesti = QStringLiteral("Päivämäärä ei ole tilikauden rajoissa");
    }
    // A date that cannot be read, or limits that cannot, never pass.
    int16_t koodi = 0;
    int16_t alkukoodi = 0;
    int16_t loppukoodi = 0;
    const QDate pvm = PvmTekstistä(pvmTeksti.trimmed(), &koodi);
    const QDate alkupvm = PvmTekstistä(alku, &alkukoodi);
    const QDate loppupvm = PvmTekstistä(loppu, &loppukoodi);
    tulos.rajoissa = koodi == 0 && alkukoodi == 0 && loppukoodi == 0 && pvm >= alkupvm && pvm <= loppupvm;
    if (tulos.rajoissa)
        tulos.viesti.clear();
    return tulos;
}

}  // namespace zelvo
