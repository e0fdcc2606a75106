/*
 * Reads and writes single keys inside memo fields and loads the program's process-wide settings
 * from the Parametrit record. Reading and writing share one path: TaulupaikanTietue gives the
 * slot's current record, MemoLue takes the whole memo text, and ParametriKäsittele finds or
 * changes one key in it. A change goes through MemoAseta, which keeps edit, write and update
 * together and cancels the edit on failure. ParametritMuistiin uses only the reading half, by way
 * of KenttäLukuna and MemoLukuna.
 */
#include "database/parametrivarasto.h"

#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "core/viestit.h"
#include "database/metatiedot.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/JetError.h"

namespace zelvo {

namespace {

const QString Asetusmuistio = QStringLiteral("Parametrimemo");

// The memo's text (Null reads as empty); nullopt, with the current error set, when it cannot be read.
std::optional<QString> MemoLue(jet::Recordset& tietue, const QString& memokenttä)
{
    const int kenttä = tietue.fieldIndex(memokenttä);
    if (kenttä < 0) {
        MoottorinVirheAseta();
        return std::nullopt;
    }
    return KenttäArvo(tietue, kenttä).toString();
}

// Edits the current record, applies "{Aseta}" to the memo, stores and saves it.
bool MemoAseta(jet::Recordset& tietue, const QString& memokenttä, const QString& osio, const QString& avain,
               QString& arvo, bool leimataan)
{
    // Drops an earlier engine error, so that the error taken below belongs to this change.
    jet::clearError();
    // The stamp is a field change and needs the edit already open, so the order of the two calls
    // matters.
    if (!tietue.edit() || (leimataan && !MuutospvmAseta(tietue))) {
        MoottorinVirheAseta();
        tietue.cancelUpdate();
        return false;
    }
    // When the memo cannot be read, MemoLue has already set the error, so only the edit is left to
    // cancel.
    std::optional<QString> memo = MemoLue(tietue, memokenttä);
    if (memo) {
        ParametriKäsittele(osio, avain, arvo, *memo, QStringLiteral("{Aseta}"));
        if (tietue.setValue(memokenttä, *memo) && tietue.update())
            return true;
        MoottorinVirheAseta();
    }
    tietue.cancelUpdate();
    return false;
}

// The range is checked before the conversion, so a number outside int16_t gives 0 and does not
// wrap: 40000 becomes 0, while 2.5 is rounded to 3.
int16_t Luvuksi(const QString& teksti)
{
    const double luku = LukuAlusta(teksti);
    if (luku < -32768 || luku > 32767)
        return 0;
    return int16_t(qRound(luku));
}

int16_t KenttäLukuna(const QString& kenttä)
{
    return Luvuksi(KenttäLue(ParametritNro, kenttä).toString());
}

int16_t MemoLukuna(const QString& osio, const QString& avain)
{
    return Luvuksi(ParametritMemoArvo(Asetusmuistio, osio, avain));
}

}  // namespace

// An unreadable memo and a missing key look the same here; MemokenttäKäsittele tells them apart by
// its false result.
QString ParametritMemoArvo(const QString& memokenttä, const QString& osio, const QString& avain)
{
    jet::Recordset* tietue = TaulupaikanTietue(ParametritNro);
    if (!tietue)
        return QString();
    std::optional<QString> memo = MemoLue(*tietue, memokenttä);
    if (!memo)
        return QString();
    QString arvo;
    ParametriKäsittele(osio, avain, arvo, *memo, QStringLiteral("{Arvo}"));
    return arvo;
}

bool ParametritMemoAseta(const QString& memokenttä, const QString& osio, const QString& avain, QString& arvo)
{
    jet::Recordset* tietue = TaulupaikanTietue(ParametritNro);
    return tietue && MemoAseta(*tietue, memokenttä, osio, avain, arvo, false);
}

bool MemokenttäKäsittele(int16_t paikka, const QString& memokenttä, const QString& osio, const QString& avain,
                         QString& arvo, const QString& komento)
{
    // The command is checked before the record is fetched, so a wrong one touches nothing. The
    // calls below pass on a fixed spelling, whatever case the caller used.
    const QString käsky = komento.toUpper();
    if (käsky != u"{ASETA}" && käsky != u"{ARVO}") {
        VIESTI(QStringLiteral("Virheellinen memo-kentän käsittely:") + komento);
        return false;
    }
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    if (!tietue)
        return false;
    if (käsky == u"{ASETA}")
        return MemoAseta(*tietue, memokenttä, osio, avain, arvo, true);
    std::optional<QString> memo = MemoLue(*tietue, memokenttä);
    if (!memo)
        return false;
    ParametriKäsittele(osio, avain, arvo, *memo, QStringLiteral("{Arvo}"));
    return true;
}

void ParametritMuistiin()
{
    EuroKurssi = 5.94573;
    EuroKäytössä = KenttäLukuna(QStringLiteral("Euro_käytössä"));
    MkKäytössä = KenttäLukuna(QStringLiteral("Mk_käytössä"));
    // Marks alone are left as loaded. In every other case the euro is in use: with both fields 0,
    // EuroKäytössä and VainEuroKäytössä become -1; with both -1, nothing changes.
    if (!(EuroKäytössä == 0 && MkKäytössä != 0)) {
        if (EuroKäytössä == 0)
            EuroKäytössä = -1;
        if (MkKäytössä == 0)
            VainEuroKäytössä = -1;
    }
    OhjeNäytäOhjerivi = MemoLukuna(QStringLiteral("Opaste"), QStringLiteral("OhjeNäytäOhjerivi"));
    OhjeNäytäRtfOhje = MemoLukuna(QStringLiteral("Opaste"), QStringLiteral("OhjeNäytäRtfOhje"));
    TulostusYrityksenNimi = MemoLukuna(QStringLiteral("Tulostus"), QStringLiteral("YrityksenNimi"));
    TulostuksiinKuluvaPäiväJaKlo =
        MemoLukuna(QStringLiteral("Tulostus"), QStringLiteral("TulostuksiinKuluvaPäiväJaKlo"));
    // The field is read only if the database's structure has it; otherwise Perustilikartta keeps
    // its earlier value.
    const QVariant onkoKenttää =
        DblaskutusTietoja(QStringLiteral("Parametrit"), QStringLiteral("Perustilikartta"), QStringLiteral("OnkoKenttää"));
    if (onkoKenttää.toInt() == -1)
        Perustilikartta = KenttäLukuna(QStringLiteral("Perustilikartta"));
    EiNäppäinstatuksenTarkastusta =
        MemoLukuna(QStringLiteral("Näppäimistö"), QStringLiteral("EiNäppäinstatuksenTarkastusta"));
    ToinenKieliKäytössä = MemoLukuna(QStringLiteral("Kielet"), QStringLiteral("ToinenKieliKäytössä"));
    ToisenKielenNimitys = ParametritMemoArvo(Asetusmuistio, QStringLiteral("Kielet"), QStringLiteral("ToisenKielenNimitys"));
    VaroitustekstitKäytössä = KenttäLukuna(QStringLiteral("Varoitustekstit_käytössä"));
    ForminOtsikkoonYrityksenNimi =
        MemoLukuna(QStringLiteral("Näppäimistö"), QStringLiteral("ForminOtsikkoonYrityksenNimi"));
    // The hook runs last, when the values above are loaded. The test is needed because calling an
    // empty std::function throws.
    if (ViimeinenTilitLueKoukku)
        ViimeinenTilitLueKoukku();
}

}  // namespace zelvo
