// The checks of the parameters dialog before a save and on leaving a rule field, and the default
// definitions of the financial statements book.

#include "parameters/ParamForm.h"

#include "core/fokus.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "parameters/parametritarkistus.h"
#include "parameters/tilikausitarkistus.h"

namespace zelvo {

// Checks the dialog's values before a save and fills in missing definitions of the financial
// statements book. TarkastaParametrit tests the account number length first and goes on to
// TarkastaTilikausi only if that passes, so one refusal is shown at a time. A refusal gives its
// reason, points the user to a control and returns -1; 0 means that nothing stands in the way.
int16_t ParamForm::TarkastaParametrit()
{
    int uusi = 0;
    // Buttons 0 to 2 stand for lengths 4 to 6, so button 1 gives 5. With none chosen uusi stays 0
    // and the length test is skipped.
    for (int i = 0; i < 3; ++i)
        if (c(QStringLiteral("TilinronPituusNappi"), i).Value() != 0)
            uusi = 4 + i;
    const int tallennettu = KenttäLue(ParametritNro, QStringLiteral("Tilinron_pituus")).toString().trimmed().toInt();
    // Only a shorter length is tested: with 6 stored and 5 chosen, PitempiäTilinumeroita(5)
    // decides. An empty stored length reads as 0 and never blocks.
    if (uusi != 0 && tallennettu > uusi && PitempiäTilinumeroita(uusi)) {
        ViestiHuutomerkki(TilinumeronPituusKielletty(uusi));
        if (ui::Control* vanha = control(QStringLiteral("TilinronPituusNappi"), tallennettu - 4)) {
            vanha->setValue(1);
            FokusAseta(vanha);
            KentänArvoMuutettu();
        }
        return -1;
    }
    return TarkastaTilikausi();
}

int16_t ParamForm::TarkastaTilikausi()
{
    const Tilikausikentät kentät{Syöttökenttä(7).Text(), Syöttökenttä(8).Text(), ValintaCheck(22).Value() != 0,
                                 Syöttökenttä(31).Text(), Syöttökenttä(32).Text()};
    const std::optional<TilikaudenEste> este = TilikausiTarkasta(kentät);
    if (!este)
        return 0;
    ViestiHuutomerkki(este->viesti);
    FokusAseta(&Syöttökenttä(este->kenttä));
    KentänArvoMuutettu();  // the dialog keeps its changes for the user to put right
    return -1;
}

int16_t ParamForm::TarkastaSummakenttä(const QString& sääntö)
{
    return SummakenttäTarkasta(sääntö);
}

int16_t ParamForm::Tasekirjan_Oletusmääritykset()
{
    for (const TasekirjanTiedosto& t : TasekirjanTiedostot()) {
        ui::Control& kenttä = Syöttökenttä(t.kenttä);
        const QString nimi = kenttä.Text().trimmed();
        // A named file that exists is kept. Otherwise the default replaces the name, but only if
        // the default file exists too.
        if (!nimi.isEmpty() && OnkoFile(nimi))
            continue;
        const QString oletus = TasekirjanOletustiedosto(t.otsikko);
        if (OnkoFile(oletus))
            kenttä.setText(oletus);
    }
    if (ValintaCheck(26).Value() == 0) {
        ValintaCheck(26).setValue(1);
        KentänArvoMuutettu();
    }
    if (Syöttökenttä(48).Text().isEmpty())
        Syöttökenttä(48).setText(TilintarkastajienOletusmerkintä);
    for (int i = 0; i < 3; ++i) {
        ui::Control& combo = c(QStringLiteral("ValintalistaCombo"), i);
        const QString& oletus = TasekirjanOletusmääritykset()[i];
        // The first row that matches, ignoring case, is selected; without a match the combo keeps
        // its selection.
        for (int rivi = 0; rivi < combo.ListCount(); ++rivi) {
            if (combo.List(rivi).compare(oletus, Qt::CaseInsensitive) == 0) {
                combo.setListIndex(rivi);
                break;
            }
        }
    }
    return 0;
}

}  // namespace zelvo
