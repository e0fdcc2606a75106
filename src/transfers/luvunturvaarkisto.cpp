/*
 * Makes the backup under a name that begins with the time and turns the copier's result into yes
 * or no, where 2 alone means failure.
 */
#include "transfers/luvunturvaarkisto.h"

#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "database/tietokanta.h"

namespace zelvo {

bool LuvunTurvaarkistoTee(const QString& kuvaus)
{
    if (KopioiAutoVarmistukseen(Tietokantatiedosto, KellonaikaNimeen() + u'_' + kuvaus + QStringLiteral("_Zelvo.Zip"), 1) != 2)
        return true;
    ViestiStop(QStringLiteral("Tietokannasta ei saatu varmistusta, tietoja ei lueta"));
    return false;
}

}  // namespace zelvo
