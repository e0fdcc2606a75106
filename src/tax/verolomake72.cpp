/*
 * Prints the list of shareholders when the parameters hold enough of them, and otherwise leaves
 * the run untouched. The page is started first, then the company's lines and the rows are placed
 * on it.
 */
#include "tax/verolomake72.h"

#include "tax/verolomake6b_s1_osakkaat.h"
#include "tax/verolomake6b_s1_tulostus.h"
#include "tax/verolomake72_kentat.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomakkeet2010_kentat.h"

#include "database/taulut.h"
#include "database/taulut_kentat.h"

namespace zelvo {

using namespace verolomakekentat;

namespace {

constexpr int PieninOsakasmäärä = 5;

}  // namespace

void Verolomake72(Verolomakeajo& ajo)
{
    const QList<QStringList> rivit = ajo.parametrit.osakasluettelo();
    if (rivit.size() < PieninOsakasmäärä)
        return;
    // Set after the check, so a run that skips the form keeps its previous place text.
    ajo.lomakekohta = QStringLiteral("72:");
    // Only the page image depends on the year; the field positions below are shared.
    LomakesivuAloita(ajo, ajo.vuosi == 2010 ? vuosi2010::Lomake72 : lomake72::Sivu, true);
    KenttäTulosta(lomake72::Nimi, KenttäLue(ParametritNro, QStringLiteral("Yrityksen_nimi")).toString());
    KenttäTulosta(lomake72::Ytunnus, KenttäLue(ParametritNro, QStringLiteral("Ly_tunnus")).toString());
    KenttäTulosta(lomake72::Tilikausi, TilikausiTulostettavaksi(ajo.tilikausi, 13));
    OsakasrivitTulosta(ajo, rivit, true);
}

}  // namespace zelvo
