// The sections of the VAT calculation: the untaxed sales, the net-booked sales and purchases with
// the VAT booked for them, and the gross-booked sales and purchases split into base and tax. Each
// prints one table when it has groups and nothing otherwise.

#include "tax/alvlaskenta.h"

#include "tax/alvsummat.h"

#include "accounts/alvprosenttilista.h"

#include "core/luvut.h"
#include "core/tekstit_listat.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "reports/raporttikehys.h"

#include <algorithm>

namespace zelvo {

namespace {

const QString Viiva = QString(15, u'-');

QString raha(Currency summa) { return RahaTekstiksi(summa.toDouble()); }

QString kanta(double prosentti) { return LukuPerusmuoto(prosentti); }

QString rivi(const QStringList& solut) { return u'|' + solut.join(u'|') + u';'; }

// The counter account of a gross account for a rate: the item of the account's counter accounts
// at the place of the rate in its rate list (the last place for a rate not in it), else the first
// counter account.
QString vastatili(const QString& prosentit, const QString& vastatilit, double prosentti)
{
    const QStringList kannat = AlvProsentitLue(prosentit).prosentit;
    int paikka = std::max(1, int(kannat.size()));  // a rate not in the list: its last place
    for (qsizetype i = 0; i < kannat.size(); ++i)
        if (LukuAlusta(kannat[i]) == prosentti) {
            paikka = int(i) + 1;
            break;
        }
    const QString tili = ListanAlkio(vastatilit, QStringLiteral(","), paikka).trimmed();
    return tili.isEmpty() ? vastatilit.section(u',', 0, 0).trimmed() : tili;
}

}  // namespace

void AlvLaskenta::verotonOsa()
{
    if (!v_.kausiveroilmoitus) {
        verotonOsio(10, QStringLiteral("Veroton myynti"), QStringLiteral(" ; | ; |"));
        return;
    }
    // The return heads its untaxed sales once, above the first of them that has entries.
    const QString osat[][2] = {
        {QStringLiteral("0-verokannan alainen liikevaihto"), QStringLiteral(" ; |")},
        {QStringLiteral("Muu arvonlisäveroton liikevaihto HUOM! TÄMÄ ON POISTUNUT 1.4.2011 LÄHTIEN"), QStringLiteral(" ; |")},
        {QStringLiteral("Rakentamispalvelun myynnit 1.4.2011 alkaen (käännetty verovelvollisuus)"), QStringLiteral(" ; | ")}};
    const int16_t koodit[] = {10, 13, 70};
    bool otsikoitu = false;
    for (size_t i = 0; i < std::size(koodit); ++i) {
        if (!otsikoitu && !tileittäin(koodit[i]).empty()) {
            ajo_.tulosta(ajo_.muoto(QStringLiteral("|5000|>1700;")) + QStringLiteral("|VEROTTOMAT MYYNNIT:;"), true);
            otsikoitu = true;
        }
        verotonOsio(koodit[i], osat[i][0], osat[i][1]);
    }
}

void AlvLaskenta::verotonOsio(int16_t koodi, const QString& otsikko, const QString& loppu)
{
    const std::vector<std::pair<QString, Currency>> tilit = tileittäin(koodi);
    if (tilit.empty())
        return;
    QString rivit = u'|' + otsikko + u';';
    Currency yhteensä;
    for (const auto& [tilinro, summa] : tilit) {
        rivit += rivi({tilisolu(tilinro), raha(summa)});
        yhteensä += summa;
    }
    k_.koodisummat[koodi] += yhteensä;
    rivit += QStringLiteral("||") + Viiva + u';' + QStringLiteral("||") + raha(yhteensä) + u';' + loppu;
    ajo_.tulosta(ajo_.muoto(QStringLiteral("|5000|>1700;")) + rivit, true);
}

void AlvLaskenta::nettoOsa(int16_t koodi, const QString& otsikko)
{
    const std::vector<AlvRyhmä> tilit = ryhmät(koodi, false, false);
    if (tilit.empty())
        return;
    QString rivit = u'|' + otsikko + u';';
    Currency summat, verot, bruttot;
    for (const AlvRyhmä& r : tilit) {
        const Currency vero = alv::osuus(r.summa, r.prosentti);
        const Currency brutto = r.summa + vero;
        rivit += rivi({tilisolu(r.tilinro), raha(r.summa), kanta(r.prosentti), raha(r.summa), raha(vero), raha(brutto)});
        summat += r.summa;
        verot += vero;
        bruttot += brutto;
    }
    rivit += rivi({QString(), Viiva, QString(), Viiva, Viiva, Viiva});
    rivit += rivi({QString(), raha(summat), QString(), raha(summat), raha(verot), raha(bruttot)}) + QStringLiteral(" | ;");
    tulosta(rivit);
}

void AlvLaskenta::nettoAlvOsa(int16_t koodi, const QString& otsikko)
{
    const std::vector<AlvRyhmä> tilit = ryhmät(koodi, false, true);
    if (tilit.empty())
        return;
    const bool myynti = koodi == 50;
    QString rivit = u'|' + otsikko + u';';
    Currency yhteensä;
    for (const AlvRyhmä& r : tilit) {
        const Currency& alv = r.summa;
        const Currency peruste = alv::perusteVerosta(alv, r.prosentti);
        rivit += rivi({tilisolu(r.tilinro), raha(alv), kanta(r.prosentti), raha(peruste), raha(alv), raha(peruste + alv)});
        yhteensä += alv;
        k_.vastatilitKunnossa &= k_.tilitys.lisääTaiYhdistä({v_.velkatili, QString(), alv, QStringLiteral("Maksettava alv"), 85, r.prosentti},
                                                       r.tilinro, v_.kustannuspaikoittain);
        k_.tilitys.lisää({r.tilinro, QString(), -alv,
                        myynti ? QStringLiteral("Nettomyynnin alv-velan nollaus") : QStringLiteral("Netto-ostojen alv-saamisen nollaus"),
                        int16_t(myynti ? 81 : 84), r.prosentti});
        if (myynti)
            k_.verokannat.lisää(r.prosentti, alv);
        else
            k_.vähennettäväAlv += alv;
    }
    rivit += QStringLiteral("||") + Viiva + u';' + QStringLiteral("||") + raha(yhteensä) + QStringLiteral("; | ; | ;");
    tulosta(rivit);
}

void AlvLaskenta::bruttoOsa(int16_t koodi)
{
    const std::vector<AlvRyhmä> tilit = ryhmät(koodi, v_.kustannuspaikoittain, false);
    if (tilit.empty())
        return;
    const bool myynti = koodi == 20;
    QString rivit = myynti ? QStringLiteral("|Bruttokirjatut myynnit;") : QStringLiteral("|Bruttokirjatut vähennyskelpoiset ostot;");
    Currency bruttot, perusteet, verot;
    for (const AlvRyhmä& r : tilit) {
        QString tili = tilisolu(r.tilinro);
        // The account found stays current while its counter account is read.
        const QString vasta = vastatili(KenttäLue(TilitNro, QStringLiteral("Alv_prosentit")).toString(),
                                        KenttäLue(TilitNro, QStringLiteral("Alv_autom_vastatilit")).toString(), r.prosentti);
        if (v_.kustannuspaikoittain)
            tili += QStringLiteral(", kp: ") + r.kustannuspaikka;
        const Currency peruste = alv::perusteBruttosta(r.summa, r.prosentti);
        const Currency vero = r.summa - peruste;
        rivit += rivi({tili, raha(r.summa), kanta(r.prosentti), raha(peruste), raha(vero), raha(r.summa)});
        bruttot += r.summa;
        perusteet += peruste;
        verot += vero;
        k_.vastatilitKunnossa &= k_.tilitys.lisääTaiYhdistä(
            {vasta, r.kustannuspaikka, vero, myynti ? QStringLiteral("Alv bruttomyynneistä") : QStringLiteral("Alv brutto-ostoista"), 83,
             r.prosentti},
            r.tilinro, v_.kustannuspaikoittain);
        k_.tilitys.lisää({r.tilinro, r.kustannuspaikka, -vero,
                        myynti ? QStringLiteral("Alv bruttomyynnistä") : QStringLiteral("Alv brutto-ostosta"), 82, r.prosentti});
        if (myynti)
            k_.verokannat.lisää(r.prosentti, vero);
        else
            k_.vähennettäväAlv += vero;
    }
    rivit += rivi({QString(), Viiva, QString(), Viiva, Viiva, Viiva});
    rivit += rivi({QString(), raha(bruttot), QString(), raha(perusteet), raha(verot), raha(bruttot)}) + QStringLiteral(" | ;");
    tulosta(rivit);
}

}  // namespace zelvo
