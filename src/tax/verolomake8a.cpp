/*
 * Fills form 8A from the three share tables of the run's settings and computes the figures form 6B
 * takes from them. Both entry points run the same table walk, one printing and filing as it goes,
 * the other only summing, so the two cannot disagree on which rows count. A cell goes from its
 * settings text through the calculation rule to an amount, which is added to the table's sums and,
 * on the printing path, printed and filed. Captions and field numbers travel in the run object, so
 * they are set before the call that uses them.
 */
#include "tax/verolomake8a.h"

#include "tax/verolomake6b_s1_tulostus.h"
#include "tax/verolomake8a_kentat.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomaketarkistukset.h"

#include "core/luvut_perusmuoto.h"
#include "database/avaus_palvelut.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "reports/raporttikehys.h"

#include <cmath>

namespace zelvo {

using namespace verolomakekentat;
using namespace verolomakekentat::lomake8a;

namespace {

// Cell positions within a row. They index the sums as well as the column, kind and code arrays of
// the layout, so they must follow the cell order given there.
constexpr int Kustannus = 1;
constexpr int Vertailuarvo = 3;
constexpr int Kappaleet = 4;
// Without a format of its own a count would be printed as an amount with two decimals.
const QString KappaleMuoto = QStringLiteral("######0");

// These arrays and the layout's tables share one index, which is also the index of the values
// returned to form 6B. Reordering one means reordering them all.
const QString TaulukonAvain[] = {KäyttöomaisuusAvain, RahoitusomaisuusAvain, MuutSijoituksetAvain};
const QString TaulukonKohta[] = {QStringLiteral("8A:Käyttöomaisuus:"), QStringLiteral("8A:Rahoitusomaisuus:"),
                                 QStringLiteral("8A:Muut pitkäaikaiset sijoitukset:")};
const QString KuudenBkenttä[] = {QStringLiteral("405"), QStringLiteral("424"), QStringLiteral("430")};

// The filing value of a count: a plain number with "." as the decimal point; a count that is not a
// whole number adds its error line and is filed as it is.
QString kokonaislukuTyviarvoksi(Verolomakeajo& ajo, double luku)
{
    // Fifteen significant digits keep whole counts below 10^15 out of exponent notation; 12.5 is
    // filed as "12.5" with its error line.
    const QString teksti = QString::number(luku, 'g', 15);
    if (luku != std::floor(luku))
        ajo.virheLisää(u':' + ajo.kenttäkuvaus + QStringLiteral(". Numeron pitää olla kokonaisluku: ") + teksti);
    // The caption serves one field only; left in place, it would label a later field's message.
    ajo.kenttäkuvaus.clear();
    return teksti;
}

// The caller sets the field's caption first, because the check of a count puts it into the
// message.
QString solunArvo(Verolomakeajo& ajo, int solu, double summa)
{
    return solu == Kappaleet ? kokonaislukuTyviarvoksi(ajo, summa) : SummaTyviarvoksi(ajo, summa);
}

void solunSummaTulosta(Verolomakeajo& ajo, const Asettelu& asettelu, int solu, double summa, double y)
{
    // Set again for each count, since summaTulosta clears the format after an amount.
    if (solu == Kappaleet)
        ajo.tulostusmuoto = KappaleMuoto;
    SummaKenttäänTulosta(ajo, {"", asettelu.soluX[solu], y, SolunLaji[solu]}, summa);
}

class Osaketaulukot {
public:
    Osaketaulukot(Verolomakeajo& ajo, bool vainSummat)
        : ajo_(ajo), asettelu_(VuodenAsettelu(ajo.vuosi)), vainSummat_(vainSummat)
    {
    }

    // The choice between cost and comparison value is made once for all tables, not per table.
    // With costs 1000, 500, 0 and comparison values 1200, 100, 0 the totals are 1500 and 1300, so
    // 1000, 500, 0 is returned although the first table's comparison value is higher. Equal totals
    // give the comparison values.
    Lomake8aArvot laske()
    {
        double kustannukset = 0, vertailuarvot = 0, kappaleet = 0;
        std::array<double, 3> taulukonKustannus{}, taulukonVertailuarvo{};
        const QString merkintäkenttä = ajo_.merkintäkenttä;
        for (size_t t = 0; t < std::size(Taulukot); ++t) {
            // Must be in place before the table's rules are evaluated; the printing path leaves
            // the caller's field alone.
            if (vainSummat_)
                ajo_.merkintäkenttä = KuudenBkenttä[t];
            const std::array<double, Soluja> summat = taulukko(int(t));
            taulukonKustannus[t] = summat[Kustannus];
            taulukonVertailuarvo[t] = summat[Vertailuarvo];
            kustannukset += summat[Kustannus];
            vertailuarvot += summat[Vertailuarvo];
            kappaleet += summat[Kappaleet];
        }
        ajo_.merkintäkenttä = merkintäkenttä;
        if (!vainSummat_) {
            yhteissumma(asettelu_.kokonaissummat[0], kustannukset);
            yhteissumma(asettelu_.kokonaissummat[1], vertailuarvot);
            // The caption comes before the filing line because kokonaislukuTyviarvoksi reads and
            // clears it while the line's value is being formed.
            ajo_.kenttäkuvaus = QString::fromUtf8(KappalemääräKoodi) + u':';
            ajo_.rivi(QString::fromUtf8(KappalemääräKoodi), kokonaislukuTyviarvoksi(ajo_, kappaleet));
        }
        Lomake8aArvot arvot;
        arvot.taulukot = kustannukset > vertailuarvot ? taulukonKustannus : taulukonVertailuarvo;
        return arvot;
    }

private:
    // One table's rows up to its first empty row, and its sum lines (of a table without rows only
    // where the year's form files them); returns the cell sums.
    std::array<double, Soluja> taulukko(int t)
    {
        const Taulukko& taulu = Taulukot[t];
        std::array<double, Soluja> summat{};
        // The rows are gathered apart from the run's text, because the line with their number goes
        // before them and is known only after the loop.
        Tyviaineisto rivit;
        if (!vainSummat_)
            ajo_.lomakekohta = TaulukonKohta[t];
        const QList<QStringList> taulukonRivit = ajo_.parametrit.osaketaulukko(TaulukonAvain[t]);
        double y = taulu.ensimmäinenY;
        int rivejä = 0;
        // Rows beyond the form's capacity, eight or two by table, are neither printed nor summed.
        for (int r = 0; r < taulu.rivejä && r < taulukonRivit.size(); ++r) {
            QStringList solut = taulukonRivit[r];
            // Short rows are padded so that the five cells can be indexed.
            while (solut.size() < Soluja)
                solut << QString();
            // Only name, cost and value per share decide: a row holding just a comparison value or
            // a count ends the table, and later rows are not read.
            if (solut[0].isEmpty() && solut[1].isEmpty() && solut[2].isEmpty())
                break;
            if (!vainSummat_) {
                KenttäTulosta({"", asettelu_.soluX[0], y, Teksti}, solut[0]);
                rivit.rivi(koodi(taulu, 0), solut[0]);
            }
            for (int solu = 1; solu < Soluja; ++solu) {
                ajo_.kenttäkuvaus = QStringLiteral("Lomake 8a:n summat");
                // A result that is not a number counts as 0.
                const double summa = LaskentasääntöLaske(solut[solu], ajo_).toDouble();
                ajo_.kenttäkuvaus.clear();
                summat[size_t(solu)] += summa;
                if (vainSummat_)
                    continue;
                solunSummaTulosta(ajo_, asettelu_, solu, summa, y);
                ajo_.kenttäkuvaus = koodi(taulu, solu);
                rivit.rivi(koodi(taulu, solu), solunArvo(ajo_, solu, summa));
            }
            ++rivejä;
            y += Rivinkorkeus;
            // The row number closes the row's lines. As the loop stops at the first empty row, the
            // numbers run from 1 without gaps.
            rivit.rivi(QStringLiteral("009"), QString::number(r + 1));
        }
        // For a table without rows the 2011 layout leaves here with zero sums and files nothing,
        // while the 2010 layout goes on to file its sum lines.
        if (vainSummat_ || (rivejä == 0 && !asettelu_.tyhjänSummat))
            return summat;
        if (rivejä > 0) {
            ajo_.rivi(QStringLiteral("001"), QString::number(rivejä));
            ajo_.tyvi.liitä(rivit);
        }
        for (int solu = 1; solu < Soluja; ++solu) {
            const QString summakoodi = QString::fromUtf8(taulu.summakoodit[solu]);
            // The name and the value per share have no sum code; the first table files 556, 562
            // and 600.
            if (summakoodi.isEmpty())
                continue;
            solunSummaTulosta(ajo_, asettelu_, solu, summat[size_t(solu)], taulu.summaY);
            ajo_.kenttäkuvaus = summakoodi;
            ajo_.rivi(summakoodi, solunArvo(ajo_, solu, summat[size_t(solu)]));
        }
        return summat;
    }

    // The count of the second table gets 200 + 48 = 248. Codes do not rise with the cell position:
    // the count's comes before the cost's.
    static QString koodi(const Taulukko& taulu, int solu) { return QString::number(taulu.koodipohja + SolunKoodi[solu]); }

    void yhteissumma(const Kenttä& kenttä, double summa)
    {
        SummaKenttäänTulosta(ajo_, kenttä, summa);
        ajo_.kenttäkuvaus = QString::fromUtf8(kenttä.koodi) + u':';
        ajo_.rivi(QString::fromUtf8(kenttä.koodi), SummaTyviarvoksi(ajo_, summa));
    }

    Verolomakeajo& ajo_;
    const Asettelu& asettelu_;
    bool vainSummat_;
};

// The last two digits of the fiscal year's end must read 6 to 15.
void vuosiTarkasta(Verolomakeajo& ajo)
{
    // Checks the end year of the fiscal year, not the form year: "2011" gives 11 and passes,
    // "2005" gives 5 and adds an error. The run continues either way.
    const QString vuosi = ajo.tilikaudenLoppuvuosi;
    const QString loppu = vuosi.right(2);
    const double numero = LukuAlusta(loppu);
    if (loppu.size() != 2 || numero < 6 || numero > 15)
        ajo.virheLisää(QStringLiteral("000: Virheellinen vuosi: ") + vuosi);
}

}  // namespace

void Verolomake8A(Verolomakeajo& ajo)
{
    ajo.virhekohta = 680;
    // Neither switch is put back on return, so a form that follows sets its own.
    ajo.summaKäännetään = false;
    ajo.tilitMerkitään = false;
    ajo.lomakekohta = QStringLiteral("8A:");
    vuosiTarkasta(ajo);
    LomakesivuAloita(ajo, VuodenAsettelu(ajo.vuosi).sivu, true);
    ajo.raportti.eteneminen(55);

    const QString nimi = KenttäLue(ParametritNro, QStringLiteral("Yrityksen_nimi")).toString();
    const QString ytunnus = KenttäLue(ParametritNro, QStringLiteral("Ly_tunnus")).toString();
    KenttäTulosta(Nimi, nimi);
    KenttäTulosta(Ytunnus, ytunnus);
    TunnusTarkasta(ajo, ytunnus, QStringLiteral("010: Yrityksen y-tunnus"));
    ajo.rivi(QStringLiteral("010"), ytunnus);
    ajo.rivi(QStringLiteral("020"), nimi);
    // This form's message follows its label "8A" without a second colon.
    ajo.lomakekohta = QStringLiteral("8A");
    ajo.kuntanumeroRivi(true);
    ajo.lomakekohta = QStringLiteral("8A:");
    KenttäTulosta(Tilikausi, TilikausiTulostettavaksi(ajo.tilikausi, 14));
    ajo.rivi(QStringLiteral("054"), ajo.tilikausi);
    ajo.rivi(QStringLiteral("045"), QStringLiteral("x"));
    ajo.rivi(QStringLiteral("046"), Ohjelmaversio);
    // The moment taken at the start of the run, not the time at which this form is reached.
    ajo.rivi(QStringLiteral("198"), ajo.tehty.toString(QStringLiteral("ddMMyyyyhhmmss")));

    Osaketaulukot(ajo, false).laske();
    ajo.raportti.eteneminen(60);
}

Lomake8aArvot Lomake8aLaske(Verolomakeajo& ajo)
{
    const bool eiLasketa = ajo.summiinEiLasketa;
    // Keeps the evaluation out of the running totals. The former value is put back afterwards, so
    // a caller that had already set it keeps it.
    ajo.summiinEiLasketa = true;
    const Lomake8aArvot arvot = Osaketaulukot(ajo, true).laske();
    ajo.summiinEiLasketa = eiLasketa;
    return arvot;
}

}  // namespace zelvo
