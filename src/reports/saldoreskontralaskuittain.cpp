// The balance-ledger list by invoice: per account and party each invoice with its paid and open
// amounts and its payments in the selection; on request only the open invoices.

#include "core/raha.h"
#include "reports/raportit.h"
#include "reports/raporttikehys.h"
#include "reports/saldoreskontraryhmat.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/paivamaarat.h"
#include "core/tekstit_korvaus.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Recordset.h"
#include "platform/numeric/CheckedConversion.h"

namespace zelvo {

namespace {

// The answer of the list's question: "K" in any case, without quotes and line ends.
bool vainAvoimet(const QString& kysymysvastaukset)
{
    // An answer of 'k' with its quotes and a line end becomes K and gives true; an empty or
    // different answer lists the settled invoices too.
    return MrkPoistaMerkit(kysymysvastaukset, QStringLiteral("'\t\r\n")).toUpper() == u"K";
}

}  // namespace

// Walks the invoices in one outer query and runs a payment query for each one it prints. Group
// sums grow in the loop, are printed and moved to the grand totals when the party changes, and the
// last group is closed after the loop.
void SaldoreskontraLaskuittainTulosta(QString& pyyntö)
{
    const Raportinkuvaus kuvaus{QStringLiteral("Saldoreskontralista laskuittain"), QStringLiteral("saldoreskontran tulostuksessa"),
                                QStringLiteral("Virhe saldoreskontran tulostuksessa")};
    RaporttiSuorita(pyyntö, kuvaus, [](Raporttiajo& ajo) {
        const QString pääte = Raporttiajo::valuutanPääte();
        const bool avoimet = vainAvoimet(ajo.toiminto(QStringLiteral("Kysymysvastaukset")));
        const QString ehto = SaldoreskontraEhtoteksti(ajo.toiminto(QStringLiteral("TulEhto")));
        const QString suoritettu = QStringLiteral("Saldoreskontra_suoritettu_") + pääte;
        // The order by account and party is what the grouping relies on: a change is seen only
        // against the previous printed row, so unsorted rows would repeat headings and split the
        // sums. The aliases are the names the link reader looks up, and the report's own field
        // list must supply Tilinro and Saldoreskontra_asnro.
        std::unique_ptr<jet::Recordset> laskut = ajo.kysely(
            QStringLiteral("Select vienti_") + pääte + u',' + suoritettu + u',' + ajo.toiminto(QStringLiteral("TulKentät"))
            + QStringLiteral(",Tositteen_yksilöinti as TositeYksilöinti,vienti.yksilöinti as VientiYksilöinti")
            + QStringLiteral(",Saldoreskontratos_yksilöinti  from vienti ") + ehto
            + QStringLiteral(" Saldoreskontratyyppi in (1,2)  order by Vienti.Tilinro,Vienti.Saldoreskontra_asnro,vienti.yksilöinti"));
        ajo.eteneminen(12);
        // Leaving here also keeps the row count, the divisor of the progress calculation, above
        // zero.
        if (laskut->eof()) {
            VIESTI(QStringLiteral("Ei tulostettavia saldoreskontratietoja"));
            return;
        }
        const qint64 määrä = Raporttiajo::rivimäärä(*laskut);
        ajo.eteneminen(15);

        const QString p = u' ' + pääte;
        const QString muoto = ajo.muoto(QStringLiteral("|1500|>1200|>1700|>1700|>1700|5000;"));
        ajo.sarakeotsikko(muoto,
                          QStringLiteral("|Pvm|Tosite|Lasku") + p + QStringLiteral("|Suoritukset") + p + QStringLiteral("|Avoinna")
                              + p + QStringLiteral("|Selitys;"),
                          true);
        // The open amount is a plain addition because payments carry the opposite sign to the
        // invoice: 1000 invoiced and -400 paid leave 600.
        auto summarivi = [&](const QString& ensimmäinen, Currency laskuista, Currency suoritettua) {
            ajo.tulosta(muoto, {ensimmäinen, QString(), RahaSolu(laskuista), RahaSolu(suoritettua), RahaSolu(laskuista + suoritettua)},
                        true);
        };

        Currency ryhmänLaskut, ryhmänSuoritukset, kaikkiLaskut, kaikkiSuoritukset;
        Saldoreskontraryhmät ryhmät(
            ajo,
            [&] {
                // Runs when a group closes: the sums are printed, carried to the grand totals and
                // then zeroed, so the next party starts from nothing. The grand totals grow only
                // here.
                summarivi(QStringLiteral("Yht"), ryhmänLaskut, ryhmänSuoritukset);
                kaikkiLaskut += ryhmänLaskut;
                kaikkiSuoritukset += ryhmänSuoritukset;
                ryhmänLaskut = ryhmänSuoritukset = Currency();
            },
            [] {}, false);

        const SaldoreskontralinkitLukija linkkisarakkeet(*laskut);
        qint64 laskettu = 0;
        for (; !laskut->eof(); laskut->moveNext()) {
            const Saldoreskontralinkit linkit = linkkisarakkeet.lue();
            // Makes the invoice's entry current in the Vienti slot, from which the sum, date and
            // voucher number below are read.
            const QString selitys = SaldoreskontravientiHae(ajo, linkit);
            const Currency summa = KenttäRahana(VientiNro, QStringLiteral("Vienti_") + pääte);
            const Currency maksettu = RahaArvo(Raporttiajo::sarake(*laskut, suoritettu));
            // Rounding to two decimals keeps a remainder below half a cent from counting as open:
            // 0.004 becomes 0.00. A value that does not convert counts as 0, thus as settled.
            const Currency avoinna = Currency::fromDouble(Pyöristä((summa + maksettu).toDouble(), 2)).value_or(Currency());
            // A settled invoice is skipped before the group change, so in the open-only list a
            // party with nothing open gets neither heading nor total row.
            if (!avoimet || avoinna != Currency()) {
                // The invoice's payments of this year in the selection, by date and entry.
                std::unique_ptr<jet::Recordset> suoritukset = ajo.kysely(
                    QStringLiteral("Select * from vienti ") + ehto + QStringLiteral(" Viennin_tyyppi=0  and Saldoreskontratos_yksilöinti=")
                    + LukuPerusmuoto(double(linkit.lasku)) + QStringLiteral(" and Saldoreskontratyyppi in (3,4) order by Pvm,Yksilöinti"));
                // Must come before the row is printed and before its sum is added: closing the
                // previous group prints and zeroes the sums, so an invoice added earlier would
                // land in the previous party's total.
                ryhmät.vaihda(KenttäArvo(Raporttiajo::sarake(*laskut, QStringLiteral("Tilinro"))).toString(),
                              KenttäArvo(Raporttiajo::sarake(*laskut, QStringLiteral("Saldoreskontra_asnro"))).toString());
                // Printed before the payment loop, which replaces the invoice in the Vienti slot
                // with each payment.
                ajo.tulosta(muoto,
                            {PvmNäytölle(KenttäLue(VientiNro, QStringLiteral("Pvm"))), TositenumeroSolu(), RahaSolu(summa),
                             RahaSolu(maksettu), RahaSolu(avoinna), selitys},
                            true);
                ryhmänLaskut += summa;
                for (; !suoritukset->eof(); suoritukset->moveNext()) {
                    // Each payment takes over the Vienti slot, and one that cannot be found stops
                    // the run without totals.
                    ajo.vientiHae(clampedTo<qint64>(ArvoLukuna(Raporttiajo::sarake(*suoritukset, QStringLiteral("Yksilöinti"))),
                                                    INT64_MIN, INT64_MAX));
                    ajo.tulosta(muoto, {PvmNäytölle(KenttäLue(VientiNro, QStringLiteral("Pvm"))), TositenumeroSolu(), QString(),
                                        RahaSolu(KenttäRahana(VientiNro, QStringLiteral("Vienti_") + pääte)), QString(),
                                        KenttäLue(VientiNro, QStringLiteral("Vientiselitys")).toString()});
                }
                // The group takes the paid sum kept on the invoice, not the sum of the payment
                // rows, which hold only the payments within the selection and can add up to
                // something else.
                ryhmänSuoritukset += maksettu;
                ++laskettu;
            }
            // Only printed invoices advance the count: with 200 invoices and 50 printed the window
            // shows 15 + 75 * 50 / 200 = 33.75.
            ajo.eteneminen(15 + 75.0 * double(laskettu) / double(määrä));
            // A cancel leaves only the loop; the open group and the totals so far are still
            // printed.
            if (ajo.keskeytetty())
                break;
        }
        ajo.eteneminen(91);
        ajo.eteneminen(92);
        // The last group has no following row to close it, and its sums must reach the grand
        // totals before they are printed. With no group open this does nothing.
        ryhmät.päätä();
        SaldoreskontraväliTulosta();
        SaldoreskontraväliTulosta();
        summarivi(QStringLiteral("Yhteensä"), kaikkiLaskut, kaikkiSuoritukset);
        ajo.eteneminen(95);
    });
}

}  // namespace zelvo
