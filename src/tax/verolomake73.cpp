/*
 * Computes the dividend form from its rules, in two modes that share one walk over the rows.
 * Verolomake73 prints the page and files its record; Lomake73Laske evaluates the same fields and
 * returns just the sums, for use while another form is being made. Both work on the same
 * Verolomakeajo, so the sign flag, number format and caption are set for one field and put back
 * before the next.
 */
#include "tax/verolomake73.h"

#include "tax/verolomake6b_s1_tulostus.h"
#include "tax/verolomake73_kentat.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomaketarkistukset.h"

#include "database/avaus_palvelut.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "reports/raporttikehys.h"

namespace zelvo {

using namespace verolomakekentat;
using namespace verolomakekentat::lomake73;

namespace {

const QString ListausAvain = QStringLiteral("VerovelvollinenOnJulkisestiNoteerattuYhtiö");

// The checking-list field of a column's accounts in the pass for form 6B; empty records none.
QString sarakkeenMerkintäkenttä(int sarake)
{
    // In the sums-only pass the accounts are recorded under form 6B's fields: the total column
    // under 337, the taxable column under 338, the others nowhere.
    if (sarake == Yhteensä)
        return QStringLiteral("337");
    if (sarake == Veronalainen)
        return QStringLiteral("338");
    return QString();
}

// A field's caption in the error lines.
QString kenttäkuvaus(const Asettelu& asettelu, const QString& koodi)
{
    // The year's layout decides the order: code 020 gives "020:Tyvi-kenttä " or ":Tyvi-kenttä
    // 020".
    const QString teksti = QStringLiteral(":Tyvi-kenttä ");
    return asettelu.koodiEnsin ? koodi + teksti : teksti + koodi;
}

// Walks the form's table once for one run. It holds references to the run and the year's layout,
// so it must not outlive the run.
class Erittely {
public:
    Erittely(Verolomakeajo& ajo, bool vainSummat)
        : ajo_(ajo), asettelu_(VuodenAsettelu(ajo.vuosi)), vainSummat_(vainSummat)
    {
    }

    // Goes row by row, and a cell with an empty code is skipped. Just the total, tax-free and
    // taxable columns are added up; a percentage is evaluated but joins no sum.
    Lomake73Summat kentät()
    {
        Lomake73Summat summat;
        const bool merkitään = ajo_.tilitMerkitään;
        const QString merkintäkenttä = ajo_.merkintäkenttä;
        for (const Rivi& rivi : asettelu_.rivit) {
            for (int sarake = 0; sarake < Sarakkeita; ++sarake) {
                const QString koodi = QString::fromUtf8(rivi.koodit[sarake]);
                if (koodi.isEmpty())
                    continue;
                const Kenttä kenttä{rivi.koodit[sarake], SarakeX[sarake], rivi.y, sarake == Valintaruutu ? Ruutu : Summa};
                if (sarake == Valintaruutu) {
                    valintaruutu(kenttä, koodi);
                    continue;
                }
                if (vainSummat_) {
                    // Marking is narrowed, never switched on: it needs both the caller's flag and
                    // a field for the column. The saved flag is used because ajo_.tilitMerkitään
                    // was overwritten by the previous cell.
                    ajo_.merkintäkenttä = sarakkeenMerkintäkenttä(sarake);
                    ajo_.tilitMerkitään = merkitään && !ajo_.merkintäkenttä.isEmpty();
                }
                const double summa = summakenttä(kenttä, koodi, sarake == Prosentti);
                if (sarake == Yhteensä)
                    summat.yhteensä += summa;
                else if (sarake == Verovapaa)
                    summat.verovapaa += summa;
                else if (sarake == Veronalainen)
                    summat.veronalainen += summa;
            }
        }
        // Put back so that the calling form goes on marking accounts under its own field.
        ajo_.tilitMerkitään = merkitään;
        ajo_.merkintäkenttä = merkintäkenttä;
        return summat;
    }

private:
    void valintaruutu(const Kenttä& kenttä, const QString& koodi)
    {
        // A box carries no amount, so the sums-only pass has nothing to take from it.
        if (vainSummat_)
            return;
        const bool päällä = ajo_.parametrit.luku(Verolomake73Osio, koodi) != 0;
        RuutuTulosta(kenttä, päällä);
        if (päällä)
            ajo_.rivi(koodi, QStringLiteral("1"));
    }

    // A percentage keeps its sign and prints without decimals; an amount is income, its sign
    // reversed. A field without a rule is left out and counts as 0.
    double summakenttä(const Kenttä& kenttä, const QString& koodi, bool prosentti)
    {
        const QString sääntö = ajo_.asetus(Verolomake73Osio, koodi);
        if (sääntö.isEmpty())
            return 0;
        // The format must stay set through both the evaluation and the printing, and be cleared on
        // either way out, or the next amount would lose its decimals.
        if (prosentti)
            ajo_.tulostusmuoto = QStringLiteral("###");
        // An amount of -1200 from the accounts thus comes back as 1200 of income, while a
        // percentage is left as it is.
        ajo_.summaKäännetään = !prosentti;
        ajo_.kenttäkuvaus = kenttäkuvaus(asettelu_, koodi);
        const double summa = LaskentasääntöLaske(sääntö, ajo_).toDouble();
        ajo_.summaKäännetään = false;
        // Leaving here keeps this form's lines out of the record being filed for the calling form.
        if (vainSummat_) {
            ajo_.tulostusmuoto.clear();
            ajo_.kenttäkuvaus.clear();
            return summa;
        }
        SummaKenttäänTulosta(ajo_, kenttä, summa);
        ajo_.rivi(koodi, prosentti ? NumeroTyviarvoksi(ajo_, summa) : SummaTyviarvoksi(ajo_, summa));
        ajo_.kenttäkuvaus.clear();
        ajo_.tulostusmuoto.clear();
        return summa;
    }

    Verolomakeajo& ajo_;
    const Asettelu& asettelu_;
    bool vainSummat_;
};

// The caption has to be in place before SummaTyviarvoksi, which receives only the run and the
// amount.
void yhteissumma(Verolomakeajo& ajo, const Kenttä& kenttä, double summa)
{
    SummaKenttäänTulosta(ajo, kenttä, summa);
    ajo.kenttäkuvaus = kenttäkuvaus(VuodenAsettelu(ajo.vuosi), QString::fromUtf8(kenttä.koodi));
    ajo.rivi(QString::fromUtf8(kenttä.koodi), SummaTyviarvoksi(ajo, summa));
}

}  // namespace

// Files the identifying lines first, then starts the page, prints the company's lines and the
// table, and ends with the three column totals. Those totals are summed from the cells in the same
// walk that prints them.
void Verolomake73(Verolomakeajo& ajo)
{
    ajo.lomakekohta = QStringLiteral("73:");
    ajo.kuntanumeroRivi(false);
    ajo.rivi(QStringLiteral("045"), QStringLiteral("x"));
    ajo.rivi(QStringLiteral("046"), Ohjelmaversio);
    ajo.rivi(QStringLiteral("198"), ajo.tehty.toString(QStringLiteral("ddMMyyyyhhmmss")));
    const Asettelu& asettelu = VuodenAsettelu(ajo.vuosi);
    LomakesivuAloita(ajo, asettelu.sivu, true);
    // Narrowed once the page is started, so later error lines name the section as well as the
    // form.
    ajo.lomakekohta = QStringLiteral("73:Erittely osinkotuloista:");

    const QString nimi = KenttäLue(ParametritNro, QStringLiteral("Yrityksen_nimi")).toString();
    KenttäTulosta(Nimi, nimi);
    ajo.rivi(QStringLiteral("020"), nimi);
    const QString ytunnus = KenttäLue(ParametritNro, QStringLiteral("Ly_tunnus")).toString();
    KenttäTulosta(Ytunnus, ytunnus);
    ajo.rivi(QStringLiteral("010"), ytunnus);
    KenttäTulosta(Tilikausi, TilikausiTulostettavaksi(ajo.tilikausi, 18));
    // The period is filed as the run holds it, while the printed one goes through
    // TilikausiTulostettavaksi.
    ajo.rivi(QStringLiteral("054"), ajo.tilikausi);
    ajo.virhekohta = 640;

    const bool listattu = ajo.parametrit.luku(VerolomakkeetOsio, ListausAvain) != 0;
    // One of the two boxes is ticked in either case, and 300 is filed as 1 or 0, unlike the
    // table's boxes, which file nothing when off.
    RuutuTulosta(listattu ? Listattu : EiListattu, true);
    ajo.rivi(QStringLiteral("300"), listattu ? QStringLiteral("1") : QStringLiteral("0"));

    // Marking is off for the printed form, since the sums-only pass is where accounts are
    // recorded, under 337 and 338.
    ajo.tilitMerkitään = false;
    const Lomake73Summat summat = Erittely(ajo, false).kentät();
    // The three places in the layout are taken in fixed order: total, tax-free, taxable.
    yhteissumma(ajo, asettelu.summat[0], summat.yhteensä);
    yhteissumma(ajo, asettelu.summat[1], summat.verovapaa);
    yhteissumma(ajo, asettelu.summat[2], summat.veronalainen);
    ajo.raportti.eteneminen(50);
}

// Leaves lomakekohta alone, so an error met here is reported at the calling form's place.
Lomake73Summat Lomake73Laske(Verolomakeajo& ajo) { return Erittely(ajo, true).kentät(); }

}  // namespace zelvo
