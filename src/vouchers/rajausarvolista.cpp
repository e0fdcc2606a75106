/*
 * Exports one column of a record set to a text file while a progress window is shown. A single
 * pass from the first record gathers the lines in memory, and the file is written once at the end.
 * The record set's own position is moved by the pass and is not restored, so a caller that needs
 * its current record must find it again.
 */
#include "vouchers/rajausarvolista.h"

#include "core/huomautus.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/tiedostot.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Recordset.h"

#include <QDateTime>

namespace zelvo {

int RajausarvolistaTallenna(jet::Recordset& tietue, int kenttä, const QString& kansio, ui::Form* form)
{
    // A position outside the fields gives the same -1 as a failed write, before the progress
    // window is touched.
    if (kenttä < 0 || kenttä >= tietue.fieldCount())
        return -1;
    const QString nimi = tietue.field(kenttä).def.name;
    const QString tiedosto = nimi + QStringLiteral(".Arv");
    OdotusTeksti = QStringLiteral("Tallennetaan ") + nimi + QStringLiteral(" tiedot tiedostoon '") + tiedosto + u'\'';
    OdotaRuutuNäytä(0);
    const qint64 kaikki = tietue.recordCount();
    QString teksti;
    int kirjoitettu = 0;
    if (tietue.moveFirst()) {
        for (; !tietue.eof(); tietue.moveNext()) {
            // Date values take the screen form of dates; the rest use the variant's own text, so a
            // null becomes an empty line and still counts.
            const QVariant arvo = KenttäArvo(tietue, kenttä);
            teksti += (arvo.metaType().id() == QMetaType::QDateTime ? PvmNäytölle(arvo) : arvo.toString())
                      + QStringLiteral("\r\n");
            ++kirjoitettu;
            // The rows fill the first 90 of the scale: row 50 of 200 shows 22.5. The test avoids a
            // division by zero when no count is known.
            if (kaikki > 0)
                OdotaRuutuNäytä(90.0 * kirjoitettu / double(kaikki));
        }
    }
    OdotaRuutuNäytä(95);
    // The save ends the text with the last line's CR LF.
    teksti.chop(2);
    const bool tallennettu = FileTalletaMerkkijonoTiedostoon(teksti, kansio + u'/' + tiedosto) == 0;
    // Comes before the result is tested, so the failure return passes through it too.
    OdotaRuutuNäytä(-1);
    if (!tallennettu)
        return -1;
    HuomautusNäytä(form, QStringLiteral("Tallennettu ") + QString::number(kirjoitettu) + QStringLiteral(" kpl ") + nimi
                                + QStringLiteral(" tietoa tiedostoon '") + tiedosto + u'\'');
    return kirjoitettu;
}

}  // namespace zelvo
