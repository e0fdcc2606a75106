/*
 * Fills pages 2 and 3 as one calculation: each field's rule is evaluated, printed and, if it
 * stands in the total column, added to a running sum. Page 2 leaves its income and cost totals in
 * a shared struct, page 3 continues the costs from there, and the results at the foot of page 3
 * are income less costs for each income source. The run object carries state between the calls,
 * such as the sign flag, the total column and the field that accounts are recorded under, so the
 * order of the statements matters.
 */
#include "tax/verolomake6b_s2ja3.h"

#include "tax/verolomake6b_s2_kentat.h"
#include "tax/verolomake6b_s2summat.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomakeparametrit.h"
#include "tax/verolomakesaanto.h"

#include "core/luvut.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "printing/tulostustekstit.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"

#include <span>

namespace zelvo {

namespace {

using namespace verolomakekentat::lomake6b_s2ja3;
using verolomakekentat::Summakohta;

// The pages' images are the year's; they lie on the page alike every year.
QString sivunKuva(const Verolomakeajo& ajo, int sivu) { return QStringLiteral("Verolomake%1_6b_s%2.bmp").arg(ajo.vuosi).arg(sivu); }
const QString TappionEräAvain = QStringLiteral("ErätJoitaEiOtetaHuomioonTappiotaVahvistettaessa");

// The page's total column: what the fields printed there add up to, to the cent.
struct Summasarake {
    // A column left at x = 0 matches no field of these pages, which is how a group is printed
    // without being summed.
    int x = 0;
    Currency summa;
    void lisää(int kenttäX, Currency arvo)
    {
        if (kenttäX == x)
            summa += arvo;
    }
};

// The position decides what counts: in Tulot1, field 332 ends at 128 and is only printed, while
// 331 ends at 174 and is also added to the page's total.
void kentätTulosta(Verolomakeajo& ajo, std::span<const Summakohta> kentät, Summasarake& sarake)
{
    for (const Summakohta& k : kentät)
        sarake.lisää(k.x, TuloverokenttäTulosta(ajo, QString::fromLatin1(k.koodi), k.x, k.y));
}

void sivuAloita(Verolomakeajo& ajo, const QString& kuva, double vasen, double ylä, double leveys, double korkeus,
                int tunnusX, int tunnusY)
{
    if (ajo.tyviajo())
        return;
    ajo.sivukuva(kuva, vasen, ylä, leveys, korkeus);
    VsPrinterTeksti(int16_t(tunnusX), int16_t(tunnusY), 0, 0, KenttäLue(ParametritNro, QStringLiteral("Ly_tunnus")).toString(),
                    QString());
}

// False means the run was cancelled, and the caller then leaves out what follows.
bool sivuLopeta(Verolomakeajo& ajo, double eteneminen)
{
    ajo.raportti.eteneminen(eteneminen);
    VsPrinterSivunsiirto();
    return !ajo.keskeytetty();
}

// An amount that can't be held as Currency becomes zero.
Currency euroiksi(double summa) { return Currency::fromDouble(summa).value_or(Currency()); }

// The dividends of the dividends form, taken by its body run to compute only; the accounts it
// selects are recorded under 337.
Osinkosummat osingotLaske(Verolomakeajo& ajo, const Osinkolaskenta& osingot)
{
    // Without a dividend calculation both dividend sums are zero, and 337 and 338 are still
    // written.
    if (!osingot)
        return {};
    // The dividend body works on the same run object, so the position and the column sum are saved
    // before it and put back after it; otherwise the page would go on from the dividend form's
    // values.
    const int x = ajo.x;
    const float y = ajo.y;
    const int summasarake = ajo.summasarake;
    const double sarakesumma = ajo.sarakesumma;
    ajo.merkintäkenttä = QStringLiteral("337");
    const Osinkosummat summat = osingot(ajo);
    ajo.x = x;
    ajo.y = y;
    ajo.summasarake = summasarake;
    ajo.sarakesumma = sarakesumma;
    return summat;
}

// Handed from page 2 to page 3. The costs hold a partial sum until page 3 has added its own.
struct Sivujen2ja3Arvot {
    Currency tulot, menot;
    Currency henkilö, maatalous;              // 355, 356
    Currency henkilöMenot, maatalousMenot;    // 398, 399
};

// One income source's result: a surplus filed under its own code, a loss under the other.
void tulosKentät(Verolomakeajo& ajo, Currency tulot, Currency menot, Currency vähennys, const char* ylijäämä,
                 const char* alijäämä, float y)
{
    ajo.kenttäkuvaus.clear();
    // Zero counts as a surplus. With income 1000, costs 1200 and a deduction of 50, the difference
    // is -200 and the loss code gets 200 - 50 = 150; a surplus ignores the deduction.
    const double erotus = Pyöristä((tulot - menot).toDouble(), 2);
    if (erotus >= 0)
        LomakesummaTarkistaen(ajo, QString::fromLatin1(ylijäämä), QString(), erotus, 98, y);
    else
        LomakesummaTarkistaen(ajo, QString::fromLatin1(alijäämä), QString(), -erotus - vähennys.toDouble(), Sivu3Oikea, y);
}

bool sivu2(Verolomakeajo& ajo, const Osinkolaskenta& osingot, Sivujen2ja3Arvot& arvot)
{
    ajo.lomakekohta = QStringLiteral("6B:Sivu 2");
    ajo.virhekohta = 620;
    ajo.summaKäännetään = false;
    sivuAloita(ajo, sivunKuva(ajo, 2), -0.6, -0.2, 21, 29.3, 45, 7);
    ajo.raportti.eteneminen(25);

    ajo.tilitMerkitään = true;
    ajo.summaKäännetään = true;
    ajo.summasarake = Sivu2Oikea;
    Summasarake sarake{Sivu2Oikea, {}};
    kentätTulosta(ajo, Tulot1, sarake);

    const Osinkosummat summat = osingotLaske(ajo, osingot);
    LomakesummaTarkistaen(ajo, QStringLiteral("337"), QStringLiteral("337: Saadut osingot"), summat.osingot.toDouble(), Sivu2Sisä, 71);
    LomakesummaTarkistaen(ajo, QStringLiteral("338"), QStringLiteral("338:Osinkojen veronalainen osuus"),
                          summat.veronalainen.toDouble(), Sivu2Oikea, 77);
    // Field 338 isn't printed through kentätTulosta, so its amount is added by hand. The gross
    // dividends in 337 stand in the inner column and stay out of the total.
    sarake.lisää(Sivu2Oikea, summat.veronalainen);
    // Set again because the dividend run shares this flag and osingotLaske doesn't restore it.
    ajo.summaKäännetään = true;

    kentätTulosta(ajo, Tulot2, sarake);
    arvot.tulot = sarake.summa;
    LomakesummaSellaisenaan(ajo, QStringLiteral("354"), arvot.tulot.toDouble(), Sivu2Oikea, 173);
    // 355 and 356 are kept apart from total 354, as page 3 sets each against its own costs.
    arvot.henkilö = TuloverokenttäTulosta(ajo, QStringLiteral("355"), Sivu2Oikea, 184);
    arvot.maatalous = TuloverokenttäTulosta(ajo, QStringLiteral("356"), Sivu2Oikea, 190);
    Summasarake eiSummata;  // tax-free income is outside the total
    kentätTulosta(ajo, Verovapaat, eiSummata);

    ajo.summaKäännetään = false;
    // The same column now starts again from zero for the costs; the income total has already been
    // stored.
    sarake.summa = Currency();
    kentätTulosta(ajo, Menot2, sarake);
    arvot.menot = sarake.summa;
    return sivuLopeta(ajo, 30);
}

bool sivu3(Verolomakeajo& ajo, Sivujen2ja3Arvot& arvot)
{
    ajo.lomakekohta = QStringLiteral("6B:Sivu 3");
    ajo.virhekohta = 630;
    ajo.summaKäännetään = false;
    sivuAloita(ajo, sivunKuva(ajo, 3), -1.0, 0.1, 20.9, 29.2, 50, 10);
    ajo.raportti.eteneminen(35);

    ajo.summasarake = Sivu3Oikea;
    Summasarake sarake{Sivu3Oikea, arvot.menot};  // the costs of page 2 carry on
    // These three describe 369 as derived from 368. They must be set just before 368 is evaluated,
    // because TuloverokenttäTulosta clears them when it ends, so no later field inherits them.
    ajo.johdettuKenttä = QStringLiteral("369");
    ajo.johdettuKerroin = 0.5;
    ajo.johdettuLaji = QStringLiteral("50 % edellisestä");
    const Currency edustus = TuloverokenttäTulosta(ajo, QStringLiteral("368"), Sivu3Sisä, 27);
    // Half of 368, rounded to cents: 250.50 gives 125.25. Only this half joins the costs, since
    // 368 itself stands in the inner column.
    const Currency puolet = euroiksi(Pyöristä(0.5 * edustus.toDouble(), 2));
    LomakesummaSellaisenaan(ajo, QStringLiteral("369"), puolet.toDouble(), Sivu3Oikea, 34);
    sarake.lisää(Sivu3Oikea, puolet);

    kentätTulosta(ajo, Menot3, sarake);
    arvot.menot = sarake.summa;
    LomakesummaSellaisenaan(ajo, QStringLiteral("397"), arvot.menot.toDouble(), Sivu3Oikea, 205);
    arvot.henkilöMenot = TuloverokenttäTulosta(ajo, QStringLiteral("398"), Sivu3Oikea, 213);
    arvot.maatalousMenot = TuloverokenttäTulosta(ajo, QStringLiteral("399"), Sivu3Oikea, 219);
    // Switched off before the rule of 504 and the results, so that account recording covers just
    // the fields above.
    ajo.tilitMerkitään = false;

    // Stays zero when the settings hold no rule; 504 is then left out and the loss in 505 isn't
    // reduced.
    Currency tappionEhto;
    const QString sääntö = ajo.asetus(Verolomake6BOsio, TappionEräAvain);
    if (!sääntö.isEmpty()) {
        ajo.kenttäkuvaus = QStringLiteral("504: Erät, joita ei oteta huomioon tappiota vahvistettaessa");
        tappionEhto = LaskentasääntöLaske(sääntö, ajo);
        LomakesummaTarkistaen(ajo, QStringLiteral("504"), ajo.kenttäkuvaus, tappionEhto.toDouble(), Sivu3Oikea, 240);
    }
    // Only this first result takes the 504 amount into account; the other two sources pass zero.
    tulosKentät(ajo, arvot.tulot, arvot.menot, tappionEhto, "500", "505", 248);
    tulosKentät(ajo, arvot.henkilö, arvot.henkilöMenot, Currency(), "501", "506", 256);
    tulosKentät(ajo, arvot.maatalous, arvot.maatalousMenot, Currency(), "502", "507", 264);
    return sivuLopeta(ajo, 40);
}

}  // namespace

// Returns the field's amount, or zero when the settings have no rule for the code, in which case
// nothing is printed. The code is also set as the field that accounts are recorded under, before
// the rule is evaluated.
Currency TuloverokenttäTulosta(Verolomakeajo& ajo, const QString& koodi, int x, float y)
{
    const QString avain = koodi.trimmed();
    ajo.merkintäkenttä = avain;
    const QString sääntö = ajo.asetus(TuloverolaskelmaOsio, avain);
    Currency summa;
    if (!sääntö.isEmpty()) {
        ajo.kenttäkuvaus = QStringLiteral("Tuloverolaskelman kenttä ") + avain;
        summa = LaskentasääntöLaske(sääntö, ajo);
        LomakesummaSellaisenaan(ajo, avain, summa.toDouble(), x, y);
    } else {
        // Clears the amount of the previous field, which would otherwise remain in the run object.
        ajo.summa = 0;
    }
    ajo.johdettuKenttä.clear();
    ajo.johdettuKerroin = 0;
    ajo.johdettuLaji.clear();
    ajo.kenttäkuvaus.clear();
    return summa;
}

bool Lomake6bSivut2ja3(Verolomakeajo& ajo, const Osinkolaskenta& osingot)
{
    Sivujen2ja3Arvot arvot;
    // Page 3 needs the totals of page 2, and the && skips it when the run was cancelled there.
    return sivu2(ajo, osingot, arvot) && sivu3(ajo, arvot);
}

}  // namespace zelvo
