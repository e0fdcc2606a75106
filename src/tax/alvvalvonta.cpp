#include "tax/alvvalvonta.h"

#include "tax/alvsummat.h"

#include "core/luvut.h"
#include "printing/tulostusapu.h"
#include "reports/raporttikehys.h"

#include <QStringList>

namespace zelvo {

namespace {

const QString Otsikkomuoto = QStringLiteral("|5000;");
const QString Runkomuoto = QStringLiteral("|700|6000|>2000;");
const QString Tyhjä = QStringLiteral(" | ;");

// Takes the sales tax of the three line rates out of the table into the lines, and the rates left
// into rows of their own. The lines count in S; the rates left only when muutMaksettavaan.
void verokannatJaa(AlvKertymät& k, const Valvontamuoto& muoto, const std::array<int, 3>& kentät,
                   const std::array<double, 3>& kannat, bool muutMaksettavaan, Valvontaluvut& luvut)
{
    for (size_t i = 0; i < 3; ++i) {
        const Currency t = alv::katkaistu(k.verokannat.ota(kannat[i]), muoto.markat());
        luvut.kentät[kentät[i]] = -t;
        luvut.myynninVero += t;
    }
    for (const AlvVerokanta& kanta : k.verokannat.kannat()) {
        luvut.muutKannat.push_back(kanta);
        if (muutMaksettavaan)
            luvut.myynninVero += alv::katkaistu(kanta.vero, muoto.markat());
    }
}

Currency vähennettävä(AlvKertymät& k, const Valvontamuoto& muoto)
{
    k.vähennettäväAlv = alv::katkaistu(k.vähennettäväAlv, muoto.markat());
    return k.vähennettäväAlv;
}

QString summa(const Valvontamuoto& muoto, Currency arvo)
{
    return SummaMuotoile(arvo.toDouble(), int16_t(muoto.markat() ? 0 : 1)) + u' ' + muoto.valuutta;
}

QString rivi(const QString& koodi, const QString& teksti, const QString& solu) { return u'|' + koodi + u'|' + teksti + u'|' + solu + u';'; }

// The payable tax's two rows: with sales tax, a positive payable is marked "+" and any other goes
// to the carry (refund) row; without sales tax the amount stands unmarked on the payable row.
QString maksettavaRivit(const Valvontaluvut& luvut, const Valvontamuoto& muoto, const QString& koodi, const QString& siirtoteksti)
{
    const QString teksti = summa(muoto, luvut.maksettava);
    QString maksettava = teksti, siirto;
    if (luvut.myynninVero != Currency()) {
        if (luvut.maksettava > Currency()) {
            maksettava += u'+';
        } else {
            siirto = teksti;
            maksettava.clear();
        }
    }
    return rivi(koodi, QStringLiteral("MAKSETTAVA VERO (+) /"), maksettava) + rivi(QString(), siirtoteksti, siirto);
}

// The three lines of the rates, from the first line's number on: the third rate's digits stand a
// blank further in.
QString kantarivit(const Valvontaluvut& l, const Valvontamuoto& muoto, int ensimmäinen)
{
    QString rivit;
    for (size_t i = 0; i < 3; ++i) {
        const QString kanta = LukuTekstinä(l.kannat[i]);
        const QString sisennys = i == 2 ? QStringLiteral("    ") : QStringLiteral("   ");
        const int kenttä = ensimmäinen + int(i);
        rivit += rivi(QString::number(kenttä) + u'.', sisennys + kanta + QStringLiteral("%:n vero"), summa(muoto, l.kenttä(kenttä)));
    }
    return rivit;
}

void otsikkoTulosta(Raporttiajo& ajo) { ajo.tulosta(ajo.muoto(Otsikkomuoto) + QStringLiteral("|2. VALVONTAILMOITUS;"), true); }

}  // namespace

QString KantaIlmanRiviäTeksti(double prosentti)
{
    return LukuTekstinä(prosentti)
           + QStringLiteral("%:n vero. Summa huomioidaan kausiveroilmoituksen Maksettavassa verossa, mutta EI huomioida "
                            "kohdissa 301, 302 tai 303.");
}

QString KannatIlmanRiviäViesti(const std::vector<AlvVerokanta>& kannat, const Valvontamuoto& muoto)
{
    QStringList nimetyt;
    for (const AlvVerokanta& kanta : kannat)
        nimetyt << LukuTekstinä(kanta.prosentti) + QStringLiteral(" % (vero ") + summa(muoto, -kanta.vero) + u')';
    return QStringLiteral("Kausiveroilmoituksella ei ole riviä verokannalle ") + nimetyt.join(QStringLiteral(", "))
           + QStringLiteral(". Sen vero on mukana Maksettavassa verossa (308), mutta ei kohdissa 301, 302 ja 303. Korjaa vientien "
                            "alv-prosentit ennen kuin lähetät ilmoituksen.");
}

Currency Valvontaluvut::kenttä(int koodi) const
{
    const auto arvo = kentät.find(koodi);
    return arvo == kentät.end() ? Currency() : arvo->second;
}

Valvontaluvut KuukausivalvontaLaske(AlvKertymät& k, const Valvontamuoto& muoto, const std::array<double, 3>& kannat,
                                    Currency edellinenKuu)
{
    const auto koodi = [&](int16_t c) { return alv::katkaistu(k.koodisumma(c), muoto.markat()); };
    Valvontaluvut l;
    l.kannat = kannat;
    verokannatJaa(k, muoto, {201, 202, 203}, kannat, true, l);
    l.kentät[205] = -koodi(43);
    const Currency d = vähennettävä(k, muoto);
    l.kentät[206] = d + koodi(44);
    l.myynninVero += d;
    const Currency p = alv::katkaistu(edellinenKuu, muoto.markat());
    l.kentät[207] = p;
    l.maksettava = -l.myynninVero - koodi(43) - koodi(44) - p;
    l.kentät[208] = l.maksettava;
    l.kentät[209] = -koodi(10);
    l.kentät[210] = -koodi(11);
    l.kentät[211] = koodi(32);
    return l;
}

Valvontaluvut KausivalvontaLaske(AlvKertymät& k, const Valvontamuoto& muoto, const std::array<double, 3>& kannat)
{
    const auto koodi = [&](int16_t c) { return alv::katkaistu(k.koodisumma(c), muoto.markat()); };
    Valvontaluvut l;
    l.kannat = kannat;
    // A rate without a line of its own counts in the payable tax, as in the VAT calculation: its
    // deductible VAT is in 307 too, so leaving the sales tax out would count one side only.
    verokannatJaa(k, muoto, {301, 302, 303}, kannat, true, l);
    l.kentät[305] = -koodi(43);
    l.kentät[306] = -koodi(46);
    l.kentät[318] = -koodi(73);
    const Currency d = vähennettävä(k, muoto);
    l.kentät[307] = d + koodi(44) + koodi(47) + koodi(74);
    l.myynninVero += d;
    l.maksettava = -l.myynninVero - koodi(43) - koodi(46) - koodi(44) - koodi(47) - koodi(73) - koodi(74);
    l.kentät[308] = l.maksettava;
    // Sales with the sign changed, purchases as booked.
    struct Rivi {
        int kenttä;
        int16_t koodi;
        bool myynti;
    };
    static constexpr Rivi Liikevaihto[] = {{309, 10, true}, {310, 13, true}, {311, 11, true}, {312, 12, true},
                                           {313, 32, false}, {314, 33, false}, {319, 70, true}, {320, 72, false}};
    for (const Rivi& r : Liikevaihto)
        l.kentät[r.kenttä] = r.myynti ? -koodi(r.koodi) : koodi(r.koodi);
    return l;
}

std::map<int, Currency> KausiveroilmoituksenKentät(const Valvontaluvut& luvut, Currency liikevaihto, Currency vero, Currency huojennus)
{
    std::map<int, Currency> kentät = luvut.kentät;
    kentät.erase(310);
    kentät[307] = alv::sentteihin(luvut.kenttä(307));
    kentät[308] = luvut.maksettava - huojennus;
    kentät[315] = liikevaihto;
    kentät[316] = vero;
    kentät[317] = huojennus;
    return kentät;
}

void KuukausivalvontaTulosta(Raporttiajo& ajo, const Valvontaluvut& l, const Valvontamuoto& muoto, const QString& aikavalinta,
                             const QString& lisärivit)
{
    otsikkoTulosta(ajo);
    const auto s = [&](int koodi) { return summa(muoto, l.kenttä(koodi)); };
    QString rivit = QStringLiteral("|200.|Kohdekuukausi ") + aikavalinta + u';' + Tyhjä;
    rivit += QStringLiteral("||Vero kotimaan myynnistä verokannoittain;");
    rivit += kantarivit(l, muoto, 201);
    for (const AlvVerokanta& kanta : l.muutKannat)
        rivit += rivi(QString(), QStringLiteral("   ") + LukuTekstinä(kanta.prosentti) + QStringLiteral("%:n vero"), summa(muoto, -kanta.vero));
    rivit += Tyhjä;
    rivit += rivi(QStringLiteral("205."), QStringLiteral("Vero EU-tavaraostoista"), s(205));
    rivit += rivi(QStringLiteral("206."), QStringLiteral("Kohdekuukauden vähennettävä vero"), s(206));
    rivit += rivi(QStringLiteral("207."), QStringLiteral("Edellisen kuukauden negatiivinen vero"), s(207));
    rivit += maksettavaRivit(l, muoto, QStringLiteral("208."), QStringLiteral("Seuraavalle kuukaudelle siirrettävä negatiivinen vero (-)"));
    rivit += rivi(QStringLiteral("209."), QStringLiteral("Veroton liikevaihto"), s(209));
    rivit += rivi(QStringLiteral("210."), QStringLiteral("Tavaran myynti EU-maihin"), s(210));
    rivit += rivi(QStringLiteral("211."), QStringLiteral("Tavaraostot EU-maista"), s(211));
    ajo.tulosta(ajo.muoto(Runkomuoto) + rivit + lisärivit);
}

void KausivalvontaTulosta(Raporttiajo& ajo, const Valvontaluvut& l, const Valvontamuoto& muoto, int jakso, const QString& kausi)
{
    VsPrinterTilaaSivulla(22);
    otsikkoTulosta(ajo);
    const auto s = [&](int koodi) { return summa(muoto, l.kenttä(koodi)); };
    const QString jaksoteksti = jakso == 1 ? QStringLiteral(" (vuosineljännes)") : jakso == 2 ? QStringLiteral(" (vuosi)") : QString();
    QString rivit = QStringLiteral("|052.|Kohdekausi ") + kausi + jaksoteksti + u';' + Tyhjä;
    rivit += QStringLiteral("||Vero kotimaan myynnistä verokannoittain;");
    rivit += kantarivit(l, muoto, 301);
    for (const AlvVerokanta& kanta : l.muutKannat)
        rivit += rivi(QString(), QStringLiteral("HUOM!? ") + KantaIlmanRiviäTeksti(kanta.prosentti), summa(muoto, -kanta.vero));
    rivit += Tyhjä;
    rivit += rivi(QStringLiteral("305."), QStringLiteral("Vero EU-tavaraostoista"), s(305));
    rivit += rivi(QStringLiteral("306."), QStringLiteral("Vero EU-palveluostoista"), s(306));
    rivit += rivi(QStringLiteral("318."), QStringLiteral("Vero rakentamispalvelun ostoista 1.4.2011 alkaen (käännetty verovelvollisuus)"), s(318));
    rivit += rivi(QStringLiteral("307."), QStringLiteral("Kohdekuukauden vähennettävä vero"), s(307));
    rivit += maksettavaRivit(l, muoto, QStringLiteral("308."), QStringLiteral("Palautukseen oikeuttava vero (-)"));
    rivit += rivi(QStringLiteral("309."), QStringLiteral("0-verokannan alainen liikevaihto"), s(309));
    rivit += rivi(QStringLiteral("310."), QStringLiteral("Muu arvonlisäveroton liikevaihto"), s(310));
    rivit += rivi(QStringLiteral("311."), QStringLiteral("Tavaran myynti EU-maihin"), s(311));
    rivit += rivi(QStringLiteral("312."), QStringLiteral("Palvelun myynti EU-maihin"), s(312));
    rivit += rivi(QStringLiteral("313."), QStringLiteral("Tavaraostot EU-maista"), s(313));
    rivit += rivi(QStringLiteral("314."), QStringLiteral("Palveluostot EU-maista"), s(314));
    rivit += rivi(QStringLiteral("319."), QStringLiteral("Rakentamispalvelun myynnit 1.4.2011 alkaen (käännetty verovelvollisuus)"), s(319));
    rivit += rivi(QStringLiteral("320."), QStringLiteral("Rakentamispalvelun ostot 1.4.2011 alkaen (käännetty verovelvollisuus)"), s(320));
    ajo.tulosta(ajo.muoto(Runkomuoto) + rivit);
}

}  // namespace zelvo
