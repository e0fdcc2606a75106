/*
 * Duplicates one Vienti record inside the caller's transaction. The source is read from the table
 * slot while the new row is built in a separate recordset: stamped, filled from the source, then
 * cleared of amounts and ledger data. Nothing is stored until the final update, which runs only if
 * every earlier step succeeded.
 */
#include "vouchers/vientikopio.h"

#include "database/kirjaustapahtuma.h"
#include "database/kyselylistat.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QVariant>

namespace zelvo {

namespace {

// Field names the copy skips, separated by slashes. Yksilöinti must stay here, or the new row
// would take the source's identifier.
const QString EiKopioida = QStringLiteral(
    "Parametrit/Määrä/Yksilöinti/Luontipvm/Muutospvm/ViiteTaulu/ViiteYksilöinti/Saldoreskontra_asnro/"
    "Saldoreskontratos_yksilöinti/Saldoreskontratyyppi/Saldoreskontratila");

// Set to 0 after the copy, so fields that were copied, such as Vienti_mk, lose the source's value.
const char16_t* const Nollattavat[] = {u"Alv_koodi",
                                        u"Alv_prosentti",
                                        u"Alv_käsitelty",
                                        u"Vienti_mk",
                                        u"Vienti_euro",
                                        u"Määrä",
                                        u"Saldoreskontratyyppi",
                                        u"Saldoreskontratila",
                                        u"Saldoreskontratos_yksilöinti",
                                        u"Saldoreskontra_suoritettu_mk",
                                        u"Saldoreskontra_suoritettu_euro"};

}  // namespace

qint64 VientiKopioi(Kirjaustapahtuma& t)
{
    jet::Recordset* lähde = TaulupaikanTietue(VientiNro);
    if (!t.kunnossa() || !t.tarkista(lähde && Tietokanta))
        return 0;
    const std::unique_ptr<jet::Recordset> uusi = Tietokanta->openRecordset(QStringLiteral("Vienti"), jet::RecordsetType::Table);
    if (!t.tarkista(uusi && uusi->addNew()))
        return 0;
    // The creation stamp survives the copying below because Luontipvm is among the skipped fields.
    LuontipvmAseta(*uusi);
    KentätKopioi(*lähde, *uusi, EiKopioida);
    // A failed write does not stop the loop; it marks the transaction failed, and the check before
    // the update then keeps the row from being stored.
    for (const char16_t* kenttä : Nollattavat)
        t.tarkista(KenttäTalleta(*uusi, QString::fromUtf16(kenttä), 0));
    // Cleared with an empty text, not the 0 used for the fields above.
    t.tarkista(KenttäTalleta(*uusi, QStringLiteral("Saldoreskontra_asnro"), QString()));
    // Read while the new row is still being edited, since after the update the recordset need not
    // stand on it.
    const qint64 yksilöinti = uusi->value(QStringLiteral("Yksilöinti")).value_or(QVariant()).toLongLong();
    // A plain update: the copy is stamped only with its creation.
    if (!t.kunnossa() || !t.tarkista(uusi->update()))
        return 0;
    return yksilöinti;
}

}  // namespace zelvo
