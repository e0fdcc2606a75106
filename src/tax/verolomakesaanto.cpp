/*
 * Evaluates one rule text of a form field into a sum of money. The rule is parsed first, then
 * gives its fixed sum or becomes one query over accounts or entries, whose rows are filtered,
 * rounded and added. The Sääntöajo passed in carries state from rule to rule: its flags and labels
 * must be set before the call, and the call adds to its error list, used accounts, references and
 * totals. Signs are turned after the summing, so the references keep the unturned amounts and the
 * totals get the turned ones.
 */
#include "tax/verolomakesaanto.h"

#include "core/raha.h"
#include "tax/alvsummat.h"
#include "tax/laskentasaanto.h"
#include "tax/verolomakekoodivalinta.h"

#include "core/viestit.h"
#include "core/virhe.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "reports/raporttikehys.h"

#include <memory>

namespace zelvo {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString lajisana(const Laskentasääntö& s)
{
    switch (s.summattava) {
    case Summattava::Alkusaldo:
        return QStringLiteral("alkusaldo");
    case Summattava::Viennit:
        if (s.suodin == Vientisuodin::Debet)
            return QStringLiteral("debet-viennit");
        if (s.suodin == Vientisuodin::Kredit)
            return QStringLiteral("kredit-viennit");
        return QStringLiteral("viennit");
    case Summattava::Saldo:
        break;
    }
    return QStringLiteral("saldo");
}

// The rows of the rule: the account, its tax-form codes and the amount (balance or entry).
QString rivikysely(const Laskentasääntö& s, const QString& ehto)
{
    // Both forms of the query name the amount YksiSumma, so the reading loop is the same for
    // balances and entries.
    QString sql = QStringLiteral("Select Tilit.Tilinro, Tilit.Verolomakekoodi, ");
    if (s.summattava == Summattava::Viennit) {
        sql += QStringLiteral("Vienti.Vienti_euro as YksiSumma from Tilit, Vienti where Vienti.Tilinro=Tilit.Tilinro"
                              " and Vienti.Viennin_tyyppi=0");
        if (s.suodin == Vientisuodin::Debet)
            sql += QStringLiteral(" and Vienti.Vienti_euro>0");
        else if (s.suodin == Vientisuodin::Kredit)
            sql += QStringLiteral(" and Vienti.Vienti_euro<0");
    } else {
        sql += s.summattava == Summattava::Alkusaldo ? QStringLiteral("Tilit.Alkusaldo_euro") : QStringLiteral("Tilit.Vuosisaldo_euro");
        sql += QStringLiteral(" as YksiSumma from Tilit where 1=1");
    }
    sql += QStringLiteral(" and Nz(Tilit.Laskennallinen_tili,0)=0");
    // No blank is added after "and", so the condition has to begin with a blank or a parenthesis.
    if (!ehto.isEmpty())
        sql += QStringLiteral(" and") + ehto;
    return sql + QStringLiteral(" order by Tilit.Tilinro");
}

void merkitse(Sääntöajo& ajo, const QString& tilinro, const QString& laji, Currency summa)
{
    ajo.tarkastusviitteet.append({tilinro, ajo.merkintäkenttä, laji + ajo.summalajinLisä, summa});
    if (ajo.johdettuKenttä.trimmed().isEmpty())
        return;
    // A share of 0.7 of 100.10 is recorded as 70.07. If the product does not fit a Currency, the
    // reference is still made, with the amount 0.
    const Currency osuus =
        alv::sentteihin(Currency::fromDouble(ajo.johdettuKerroin * summa.toDouble()).value_or(Currency()));
    ajo.tarkastusviitteet.append({tilinro, ajo.johdettuKenttä.trimmed(), ajo.johdettuLaji + ajo.summalajinLisä, osuus});
}

}  // namespace

void Sääntöajo::virheLisää(const QString& teksti) { virhelista += lomakekohta + teksti + CrLf; }

Currency LaskentasääntöLaske(const QString& sääntö, Sääntöajo& ajo)
{
    const SäännönLuku luku = LaskentasääntöLue(sääntö, SääntöKielioppi::Verolomakkeet);
    const Laskentasääntö& s = luku.sääntö;
    if (s.laji == SäännönLaji::Tyhjä && luku.kelpaa)
        return Currency();
    if (!luku.kelpaa) {
        ajo.virheLisää(QStringLiteral(": ") + ajo.kenttäkuvaus + QStringLiteral(". Virheellinen summamääritys: ") + luku.luettu);
        return Currency();
    }
    if (luku.raporttinumeroPuuttuu)
        VIESTI(QStringLiteral("Määrityksestä '") + luku.luettu + QStringLiteral("' puuttuu raporttiapukoodin numero 1..4"));

    Currency tulos;
    if (s.laji == SäännönLaji::Summa) {
        tulos = s.summa;
    } else {
        QString ehto;
        QVariantList arvot;
        // A rule by tax-form codes puts no condition in the query: all accounts that are not
        // calculated ones are read, and Koodivalinta picks the rows in the loop.
        const bool koodeittain = s.laji == SäännönLaji::Verolomakekoodit;
        const Koodivalinta koodit(s.arvolista);
        if (!koodeittain && !LaskentasäännönTiliehto(s, ehto, arvot))
            Raporttiajo::virhe(VirheNroVirheellinenArgumentti, QStringLiteral("Virheellinen tilivalinta: ") + s.arvolista);
        std::unique_ptr<jet::Recordset> rivit = Tietokanta ? Tietokanta->openRecordset(rivikysely(s, ehto), arvot) : nullptr;
        // The loop below uses rivit without another test, so it relies on this call not returning.
        if (!rivit)
            Raporttiajo::virhe(jet::lastError().number, jet::lastError().description);
        const QString laji = lajisana(s);
        // The accounts used before this rule began. Without this copy, an account that comes up
        // again within the same rule could not be told from one that an earlier rule used.
        const QString aiemmin = ajo.käytetytTilit + u',';
        bool löytyi = false;
        QString edellinenTili;
        for (; !rivit->eof(); rivit->moveNext()) {
            if (koodeittain && !koodit.valitsee(rivit->value(QStringLiteral("Verolomakekoodi")).value_or(QVariant()).toString()))
                continue;
            löytyi = true;
            // Each row is rounded before it is added, so the sum agrees to the cent with the
            // amounts in the references.
            const Currency summa = alv::sentteihin(RahaArvo(rivit->value(QStringLiteral("YksiSumma"))));
            tulos += summa;
            const QString tilinro = rivit->value(QStringLiteral("Tilinro")).value_or(QVariant()).toString();
            // An account of many entries is still used by one rule; its rows come together.
            if (tilinro != edellinenTili) {
                // The commas on both sides make the match exact: ",170," is not found in ",1700,".
                const QString merkintä = u',' + tilinro + u',';
                if (!(ajo.käytetytTilit + u',').contains(merkintä))
                    ajo.käytetytTilit += u',' + tilinro;
                else if (aiemmin.contains(merkintä) && !(ajo.moninkertaisetTilit + u',').contains(merkintä))
                    ajo.moninkertaisetTilit += u',' + tilinro;
                // Comparing with the previous row is enough only because the query orders the rows
                // by account number.
                edellinenTili = tilinro;
            }
            // A row of zero makes no reference, but its account has already been marked as used.
            if (ajo.tilitMerkitään && summa != Currency())
                merkitse(ajo, tilinro, laji, summa);
        }
        if (!löytyi)
            return Currency();
    }
    // The two turns are independent and cancel out: -500 becomes 500 for a reversed field, and
    // -500 again when the rule has its own reversal. A fixed sum is turned in the same way.
    if (ajo.summaKäännetään)
        tulos = -tulos;
    if (s.käännetään)
        tulos = -tulos;
    if (!ajo.summiinEiLasketa) {
        ajo.kokonaissumma += tulos;
        ajo.välisumma += tulos;
    }
    return tulos;
}

}  // namespace zelvo
