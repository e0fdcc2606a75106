/*
 * Finds the account's row in Tilit and adds the voucher's mark and euro amounts to its two
 * balances; the edit, the reads and the save all work on the row the lookup left current, so
 * nothing may move Tilit in between.
 */
#include "vouchers/vuosisaldo.h"

#include "session/tilihaut.h"
#include "database/kirjaustapahtuma.h"
#include "database/rahakentat.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "platform/jet/Recordset.h"
#include "vouchers/tositerahat.h"

#include <QVariant>

namespace zelvo {

namespace {

bool SaldoKirjoita(const QString& kenttä, Currency lisäys)
{
    return KenttäTalleta(TilitNro, kenttä, QVariant::fromValue(Pyöristä(Rahakenttänä(TilitNro, kenttä) + lisäys)));
}

}  // namespace

Vuosisaldonpäivitys VuosisaldoLisää(Kirjaustapahtuma& tapahtuma, const QString& tilinro, Currency mk, Currency euro,
                                    bool hiljaa)
{
    if (!tapahtuma.kunnossa())
        return Vuosisaldonpäivitys::Epäonnistui;
    if (TiliOnko(tilinro, hiljaa ? QVariant(1) : QVariant()) == 0) {
        // Failing the transaction here stops later balance updates too, since they begin by asking
        // whether it is still sound.
        tapahtuma.tarkista(false);
        return Vuosisaldonpäivitys::TiliPuuttuu;
    }
    // A failed step ends the chain, so a row with just its mark balance raised is not saved.
    const bool kirjoitettu = tapahtuma.tarkista(TauluEditoi(TilitNro))
                             && tapahtuma.tarkista(SaldoKirjoita(QStringLiteral("Vuosisaldo_mk"), mk))
                             && tapahtuma.tarkista(SaldoKirjoita(QStringLiteral("Vuosisaldo_euro"), euro))
                             && tapahtuma.tarkista(TauluTalleta(TilitNro));
    return kirjoitettu ? Vuosisaldonpäivitys::Päivitetty : Vuosisaldonpäivitys::Epäonnistui;
}

}  // namespace zelvo
