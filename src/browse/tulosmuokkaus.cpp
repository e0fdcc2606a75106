/*
 * Saves one edited cell of a query result through SqlArvoRiville, after SqlSarakeEiMuutettavissa
 * has let the column through, and shows the reason when either of them refuses.
 */
#include "browse/tulosmuokkaus.h"

#include "browse/sqlmuutokset.h"
#include "core/viestit.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

bool TulossoluTallenna(jet::Recordset& tulos, qint64 kirjanmerkki, int kenttä, const QVariant& arvo)
{
    if (!Tietokanta)
        return false;
    const QString este = SqlSarakeEiMuutettavissa(*Tietokanta, tulos, kenttä);
    if (!este.isEmpty()) {
        ViestiHuutomerkki(este);
        return false;
    }
    const SqlMuutos muutos = SqlArvoRiville(*Tietokanta, tulos, kirjanmerkki, kenttä, arvo.toString());
    if (!muutos.virhe.isEmpty()) {
        ViestiStop(QStringLiteral("Tietuetta ei voitu tallentaa, tiedot ovat ennallaan: ") + muutos.virhe);
        return false;
    }
    // In a joined result this is the edited column's own table, and its windows are refreshed only
    // when TaulunroNimellä knows the name.
    const QString taulu = tulos.field(kenttä).sourceTable;
    if (TaulunroNimellä(taulu) >= 0)
        SelausIkkunatPäivitä(taulu);
    return true;
}

}  // namespace zelvo
