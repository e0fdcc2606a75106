// The default calculation rules put into the rule grids of the tax-form parameter window.

#include "tax/ParametritVerolomake.h"

#include "tax/oletussaannot.h"
#include "tax/saantoruudukot.h"

#include "core/huomautus.h"
#include "core/odota.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "platform/grid/DataGrid.h"

namespace zelvo {

namespace {

// The error of a walk over an array that has no rows.
constexpr int32_t IndeksiAlueenUlkopuolella = 9;

}  // namespace

// Writes the default rules into the given array and hands back the result of OletussäännötAseta.
// The array is filled whether or not the window is loaded; only the redraw of its grid waits for a
// loaded window.
bool ParametritVerolomake::oletussäännötLaita(const Sääntöruudukko& r, grid::GridArray& taulukko, std::span<const Oletussääntö> säännöt,
                                              const OletussääntöKohta& kohta)
{
    const bool asetettu = OletussäännötAseta(taulukko, säännöt, kohta);
    if (isLoaded())
        ruudukko(QString::fromUtf16(r.ruudukko)).ReBind();
    return asetettu;
}

// The common ending of the three default methods. Each of them starts with Odota, and the matching
// OdotaPois is here, so this call has to come last and on every path. The wait ends before the
// message is shown, and the change is marked only in a loaded window.
void ParametritVerolomake::oletussäännötIlmoita(const QString& viesti)
{
    if (isLoaded())
        KentänArvoMuutettu();
    OdotaPois();
    HuomautusNäytä(this, viesti);
    VIESTI(viesti);
}

void ParametritVerolomake::LaitaLomake62KenttiinOletuslaskentasäännöt()
{
    Odota();
    // A failing step is passed over.
    oletussäännötLaita(Sääntöruudukot(vuosi_.vuosi).lomake62, Lomake62Taulukko, Lomake62Oletussäännöt(), {});
    oletussäännötIlmoita(QStringLiteral("Kentille laitettu perustilikartan oletusmääritykset lomake 6B:n sivulle 4 ja Lomake 62:lle"));
}

void ParametritVerolomake::LaitaTuloverolaskelmanKenttiinOletuslaskentasäännöt()
{
    Odota();
    // The text box is written only in a loaded window, while the rule array below is filled in
    // either case.
    if (isLoaded())
        c(QStringLiteral("Syöttökenttä"), 22).setText(QString::fromUtf16(ErätJoitaEiOtetaHuomioonOletus));
    // The walk over the grid is the method's step 3.
    constexpr int Vaihe = 3;
    QString koodi;
    int rivi = 0;
    // Keeps the code and row last reported by the walk, so that the error text can name the place
    // where it stopped.
    const auto kohta = [&](const QString& k, int r) {
        koodi = k;
        rivi = r;
    };
    if (!oletussäännötLaita(Sääntöruudukot(vuosi_.vuosi).tuloverolaskelma, TuloverolaskelmaTaulukko, TuloverolaskelmaOletussäännöt(), kohta)) {
        VirheAseta(IndeksiAlueenUlkopuolella, QStringLiteral("Indeksi alueen ulkopuolella"));
        ErrorShow(QStringLiteral("Virhe tuloverolaskelman kenttien oletuslaskentasääntöjen määrityksessä. Virhekohta= %1\r\nVL= %2\r\nRivi= %3\r\n")
                      .arg(Vaihe)
                      .arg(koodi)
                      .arg(rivi));
        // The error state is shared, so it is cleared once shown; a later check would otherwise
        // find it and report it as its own.
        VirheNollaa();
    }
    oletussäännötIlmoita(QStringLiteral("Tuloverolaskelman kentille laitettu oletusmääritykset lomake 6B:n sivuille 2 ja 3"));
}

void ParametritVerolomake::LaitaVarallisuuslaskelmanKenttiinOletuslaskentasäännöt()
{
    Odota();
    oletussäännötLaita(Sääntöruudukot(vuosi_.vuosi).varallisuuslaskelma, VarallisuuslaskelmaTaulukko, VarallisuuslaskelmaOletussäännöt(), {});
    oletussäännötIlmoita(QStringLiteral("Varallisuuslaskelman kentille laitettu oletusmääritykset lomake 6B:n sivulle 4"));
}

}  // namespace zelvo
