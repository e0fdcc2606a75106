/*
 * Removes an entry in two steps: the first reads what is needed into a plain struct, the second
 * deletes and corrects what depended on the entry. The struct carries the old amounts, account and
 * ledger link past the deletion, when the record can no longer be read. Both steps move the shared
 * table slots, so a caller cannot count on their earlier position.
 */
#include "vouchers/vientipoisto.h"

#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/rahakentat.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "vouchers/saldoreskontramuutos.h"
#include "vouchers/tositetila.h"
#include "vouchers/vuosisaldo.h"

#include <QVariant>

namespace zelvo {

namespace {

// Reads whichever record the Vienti slot stands on, so a successful seek must come first.
double Luku(const char16_t* kenttä)
{
    return LukuTekstistä(KenttäLue(VientiNro, QString::fromUtf16(kenttä)).toString());
}

qint64 TositteenVientejä(qint64 tosite)
{
    auto rivi = Tietokanta ? Tietokanta->openRecordset(
                                 QStringLiteral("Select count(*) from Vienti where Tositteen_yksilöinti=?"), QVariantList{tosite})
                           : nullptr;
    return rivi && rivi->hasCurrentRecord() ? rivi->value(0).value_or(QVariant()).toLongLong() : 0;
}

}  // namespace

std::optional<Poistettavavienti> PoistettavaVientiHae(qint64 yksilöinti, const QString& puuttuu)
{
    // A seek returns 0 when the record is found.
    if (TauluHae(VientiNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), yksilöinti) != 0) {
        ViestiStop(puuttuu);
        return std::nullopt;
    }
    Poistettavavienti v;
    v.yksilöinti = yksilöinti;
    v.saldoreskontratyyppi = int16_t(Luku(u"Saldoreskontratyyppi"));
    v.saldoreskontralinkki = qint64(Luku(u"Saldoreskontratos_yksilöinti"));
    v.seuraavanTilikauden = Luku(u"Viennin_tyyppi") == 1;
    v.pvm = PvmTekstistä(KenttäLue(VientiNro, QStringLiteral("Pvm")));
    v.tilinro = LukuTekstinä(Luku(u"Tilinro"));
    // This seek moves only the accounts slot, so the entry's remaining fields can still be read
    // below.
    if (TauluHae(TilitNro, QStringLiteral("Tilinro"), QStringLiteral("="), v.tilinro) != 0) {
        ViestiStop(QStringLiteral("Ei löydy poistettavan viennin tiliä ") + v.tilinro);
        return std::nullopt;
    }
    // Amounts are read as Currency rather than through Luku, which would pass them through a
    // double.
    v.mk = Rahakenttänä(VientiNro, QStringLiteral("Vienti_mk"));
    v.euro = Rahakenttänä(VientiNro, QStringLiteral("Vienti_euro"));
    v.tositenumero = LukuTekstinä(Luku(u"Tositenumero"));
    v.tositteenYksilöinti = qint64(Luku(u"Tositteen_yksilöinti"));
    return v;
}

bool VientiPoista(Kirjaustapahtuma& t, const Poistettavavienti& v)
{
    // The entry is sought again because the slot may have moved since the values were read;
    // deleting acts on its current record.
    if (!t.kunnossa()
        || !t.tarkista(TauluHae(VientiNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), v.yksilöinti) == 0)
        || !t.tarkista(TauluPoista(VientiNro)))
        return false;
    // Adding the negated amounts takes the entry out: one of 100,00 adds -100,00 to the account's
    // year balance.
    if (!v.seuraavanTilikauden)
        VuosisaldoLisää(t, v.tilinro, -v.mk, -v.euro);
    bool tositePoistettu = false;
    // Counted after the deletion, so 0 means this was the last entry; a voucher that had two gives
    // 1 and keeps its header.
    if (t.kunnossa() && TositteenVientejä(v.tositteenYksilöinti) == 0) {
        if (TauluHae(TositeNro, QStringLiteral("Yksilöinti"), QStringLiteral("="), v.tositteenYksilöinti) != 0) {
            ViestiStop(QStringLiteral("Viennin poistossa ei löydy tositetta"));
        } else if (t.tarkista(TauluPoista(TositeNro))) {
            tositePoistettu = true;
            TapahtumanJälkeen([] { EdellinenTositenumero = 0; });
        }
    }
    // Only the old-side Ed_ fields are filled; the rest keep their defaults, as no new entry
    // replaces this one.
    Saldoreskontramuutos muutos;
    muutos.EdSaldoreskontratyyppi = v.saldoreskontratyyppi;
    muutos.EdSaldoreskontratos_yksilöinti = v.saldoreskontralinkki;
    muutos.Ed_mk = v.mk;
    muutos.Ed_euro = v.euro;
    KäsitteleSaldoreskontramuutos(t, muutos);
    // False also covers a successful deletion that left the header, so the caller must ask the
    // transaction whether it failed.
    return tositePoistettu && t.kunnossa();
}

}  // namespace zelvo
