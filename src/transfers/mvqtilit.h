#pragma once
// The old accounts that a transfer through an account mapping moves: every account of an earlier
// edition's "Tilit.kp" with a balance to move, and every account that "Paiva.kp" has entries on,
// sorted by the old account number.

#include "transfers/vanhatiedostot.h"

#include <QList>
#include <QString>

namespace zelvo {

struct MvqTili {
    int16_t tilinro = 0;
    QString nimi;
    bool kirjaustili = false;
    double vuosisaldo = 0;       // rounded to cents
    double edellinenVuosi = 0;   // rounded to cents
};

inline constexpr int MvqTilejäEnintään = 1000;

// The current chart type (Tilikartan_tyyppi 0, 1, 2) that an old chart type (1 company, 2 housing
// company, 3 association) matches; 9 for any other.
int MvqTilikartanTyyppi(int vanhaTyyppi);
// The name of a current chart type; empty for another value.
QString TilikartanTyypinNimi(int tyyppi);

struct MvqTilitLuettu {
    QList<MvqTili> tilit;
    bool liikaa = false;  // more than MvqTilejäEnintään accounts
};
// Reads the accounts of the folder's books as the settings describe them.
MvqTilitLuettu MvqTilitLue(const QString& kansio, const VanhatAsetukset& asetukset);

}  // namespace zelvo
