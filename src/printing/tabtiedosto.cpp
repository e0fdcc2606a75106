#include "printing/tabtiedosto.h"

#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "platform/jet/Recordset.h"
#include "platform/print/TabTextFile.h"
#include "printing/ruudukkokentat.h"
#include "printing/vientinimi.h"

#include <functional>

namespace zelvo {

namespace {

// The lines one by one; `rivi` gets each and the record index (-1 for the heading).
void rivitLäpi(jet::Recordset& tietue, const std::function<void(const QString&, qint64)>& rivi)
{
    QStringList nimet;
    for (int k = 0; k < tietue.fieldCount(); ++k)
        nimet << tietue.field(k).def.name;
    rivi(print::tabLine(nimet), -1);
    qint64 indeksi = 0;
    for (bool on = tietue.moveFirst(); on && !tietue.eof(); on = tietue.moveNext(), ++indeksi) {
        QStringList arvot;
        for (int k = 0; k < tietue.fieldCount(); ++k)
            arvot << ArvoOletustekstinä(tietue.value(k).value_or(QVariant()));
        rivi(print::tabLine(arvot), indeksi);
    }
}

}  // namespace

QStringList TabTiedostonRivit(jet::Recordset& tietue)
{
    QStringList rivit;
    rivitLäpi(tietue, [&](const QString& rivi, qint64) { rivit << rivi; });
    return rivit;
}

void TallennaTabTiedostoon(jet::Recordset& tietue, const QString& /*parametrit*/)
{
    const std::optional<QString> nimi = VientitiedostoKysy(QStringLiteral("Tiedot.CSV"));
    if (!nimi)
        return;
    OdotusTeksti = QStringLiteral("Tallennetaan tiedostoon '") + *nimi + QStringLiteral("'");
    OdotaRuutuNäytä(0);
    const int16_t numero = FileAvaa(*nimi, TilaTuloste);
    if (numero == 0) {
        OdotaRuutuNäytä(-1);
        VientitiedostoEiTallennettu(*nimi);
        return;
    }
    const qint64 määrä = TietueetLaske(tietue);
    bool kirjoitettu = true;
    rivitLäpi(tietue, [&](const QString& rivi, qint64 indeksi) {
        kirjoitettu = kirjoitettu && TiedostoKirjoita(numero, rivi) == 0;
        if (indeksi >= 0)
            OdotaRuutuNäytä(double(indeksi) / double(määrä) * 100);
    });
    FileSuljeLoki(numero);
    OdotaRuutuNäytä(-1);
    if (kirjoitettu)
        VIESTI(QStringLiteral("Tallennettu taulukon tiedot tab-eroittimella tiedostoon ") + *nimi);
    else
        VientitiedostoEiTallennettu(*nimi);
    OdotaPois();
}

}  // namespace zelvo
