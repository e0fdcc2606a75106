/*
 * Computes the fiscal period's result from the account table, decides whether an account belongs
 * in a print, and joins two descriptions into one text. The routines do not call on each other's
 * results. The account filter judges whatever record is current in its slot, so the caller must
 * have fetched the account first. A failed result query shows in the current error and not in the
 * return value, since 0 is also a valid result.
 */
#include "reports/raporttirutiinit.h"

#include "session/tilihaut.h"
#include "core/kysymykset.h"
#include "core/luvut_perusmuoto.h"
#include "core/raha.h"
#include "core/tekstit_listat.h"
#include "core/valitysmuuttujat.h"
#include "core/virhe.h"
#include "database/avaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Recordset.h"
#include "printing/tulostustekstit.h"

namespace zelvo {

namespace {

double KenttäLukuna(int16_t paikka, const QString& kenttä)
{
    return LukuAlusta(KenttäLue(paikka, kenttä).toString());
}

}  // namespace

double TilikaudenTulosLaske(QString& summalauseke, QString& otsikko, Currency* tulos)
{
    // Cleared first because the failure branch tests the error number to see whether the engine
    // recorded an error; a leftover number would keep the general error from being set.
    VirheNollaa();
    const double karttalaji = KenttäLukuna(ParametritNro, QStringLiteral("Tilikartan_tyyppi"));
    const QString sql = QStringLiteral("select sum(") + summalauseke
                        + QStringLiteral(") as Summa0 from tilit where Tilinrolajittelu>")
                        + LukuPerusmuoto(LajitteluavaimenRaja(VoitonPaikat[2]));
    // Without an open database the recordset stays null and takes the same failure path as a
    // refused query.
    std::unique_ptr<jet::Recordset> rivit = Tietokanta ? Tietokanta->openRecordset(sql) : nullptr;
    std::optional<QVariant> arvo = rivit ? rivit->value(QStringLiteral("Summa0")) : std::nullopt;
    if (!arvo) {
        MoottorinVirheAseta();
        if (NykyinenVirhe().numero == 0)
            VirheAseta(VirheNroVirheellinenArgumentti, QStringLiteral("Tilikauden tulosta ei voi laskea"));
        if (tulos)
            *tulos = Currency();
        return 0;
    }
    const Currency summa = RahaArvo(*arvo);  // an empty or null sum is 0
    if (tulos)
        *tulos = summa;

    // Debits above credits are a loss; exactly 0 counts as profit.
    const bool tappio = summa > Currency();
    if (karttalaji == 0)
        otsikko = tappio ? QStringLiteral("Tilikauden tappio") : QStringLiteral("Tilikauden voitto");
    else if (karttalaji == 1 || karttalaji == 2)
        otsikko = tappio ? QStringLiteral("Tilikauden alijäämä") : QStringLiteral("Tilikauden ylijäämä");
    return summa.toDouble();
}

int16_t OtetaankoTiliMukaan(int16_t& jätäPois) { return OtetaankoTiliMukaan(jätäPois, TilitNro); }

int16_t OtetaankoTiliMukaan(int16_t& jätäPois, int16_t tilipaikka)
{
    // With the flag at 0 the answer is given before any field is read, so the account slot need
    // not hold a record.
    if (jätäPois == 0)
        return -1;
    if (KenttäLukuna(ParametritNro, QStringLiteral("Laskennalliset_tilit_käytössä")) == 0)
        return -1;
    return KenttäLukuna(tilipaikka, QStringLiteral("Laskennallinen_tili")) != 0 ? 0 : -1;
}

QString SelityksetYhdistä(const QString& tositeteksti, const QString& tositeRtf, const QString& vientiteksti,
                          const QString& vientiRtf)
{
    // With voucher text "Vuokra" and entry text "vuokra tammikuu" the first six characters match,
    // so the voucher text is not printed twice. An entry text shorter than the voucher text cannot
    // match.
    const bool alkaaTositetekstillä =
        tositeteksti.isEmpty()
        || QStringView(vientiteksti).left(tositeteksti.size()).compare(tositeteksti, Qt::CaseInsensitive) == 0;
    if (alkaaTositetekstillä) {
        if (TekstimuotoilutKäytössä == 0)
            return vientiteksti;
        QString rtf = vientiRtf;
        RtfPerusfonttiLisää(rtf);
        return rtf;
    }
    if (TekstimuotoilutKäytössä == 0)
        return tositeteksti + QStringLiteral(", ") + vientiteksti;
    if (vientiteksti.isEmpty()) {
        QString rtf = tositeRtf;
        RtfPerusfonttiLisää(rtf);
        return rtf;
    }
    if (vientiRtf.startsWith(QLatin1String("{\\rtf1"))) {
        // Both descriptions in one document: the voucher's without its closing brace, then the
        // entry's body without its opening.
        QString rtf = vientiRtf;
        RtfPerusfonttiLisää(rtf);
        // The voucher's last brace is cut and the entry loses the six characters "{\rtf1", so the
        // entry's own closing brace ends the joined document. An empty voucher text has nothing to
        // cut, hence the 0.
        return tositeRtf.chopped(tositeRtf.isEmpty() ? 0 : 1) + QStringLiteral(", ") + rtf.mid(6);
    }
    return tositeRtf + QStringLiteral(" ,") + vientiRtf;
}

}  // namespace zelvo
