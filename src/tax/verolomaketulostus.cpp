/*
 * Runs a tax year's forms as a list of steps, either onto pages or into filing records. The entry
 * checks the saved parameters and the filing file's name, then creates the report and the run
 * object that the steps share. The steps come first, then the error list or the saving of the
 * filing data, and last the checking lists. Cancelling is noticed only between these stages, and
 * the run's error position is kept up to date so that an exception can be reported with the place
 * it came from.
 */
#include "tax/verolomaketulostus.h"

#include "tax/tyviaineisto.h"
#include "tax/verolomake62.h"
#include "tax/verolomake6b_s1.h"
#include "tax/verolomake6b_s4.h"
#include "tax/verolomake72.h"
#include "tax/verolomake73.h"
#include "tax/verolomake8a.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomakelopetus.h"
#include "tax/verolomaketarkastuslistat.h"

#include "core/paivamaarat.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"
#include "reports/raporttirutiinit.h"

#include <QCoreApplication>

namespace zelvo {

namespace {

const QString Virhepaikka = QStringLiteral("Virhe verolomakkeen tulostuksessa. Virhekohta=");

// Printing stays off while a filing run builds its lines, and comes back on every way out.
class TulostusPois {
public:
    // With päällä false, as in the print run, the shared flag is never touched.
    explicit TulostusPois(bool päällä) : päällä_(päällä)
    {
        if (päällä_)
            TulostusOhitetaan = -1;
    }
    ~TulostusPois() { palauta(); }
    TulostusPois(const TulostusPois&) = delete;
    TulostusPois& operator=(const TulostusPois&) = delete;
    void palauta()
    {
        if (päällä_)
            TulostusOhitetaan = 0;
        // Makes a second call do nothing, so the destructor leaves the flag alone after an early
        // restore.
        päällä_ = false;
    }

private:
    bool päällä_;
};

// These values are read once before the first form, so the forms share one time of making, one
// accounting period and one result.
void kiinteätArvotLue(Verolomakeajo& ajo)
{
    const QVariant alku = KenttäLue(ParametritNro, QStringLiteral("Tilikauden_alkupvm"));
    const QVariant loppu = KenttäLue(ParametritNro, QStringLiteral("Tilikauden_loppupvm"));
    ajo.tehty = TyviaineistonTekohetki();
    ajo.tilikausi = PvmMuotoile(20, alku) + u'-' + PvmMuotoile(20, loppu);
    ajo.tilikaudenLoppuvuosi = PvmMuotoile(30, loppu);
    QString summa = QStringLiteral("Vuosisaldo_euro");
    QString otsikko;
    ajo.tulos = TilikaudenTulosLaske(summa, otsikko);
}

void lomakeSuorita(Verolomakeajo& ajo, const Verolomakevaihe& lomake)
{
    ajo.virhekohta = lomake.virhekohta;
    // Zero leaves the progress where the previous step put it.
    if (lomake.eteneminen > 0)
        ajo.raportti.eteneminen(lomake.eteneminen);
    // The record is opened before the body and closed after it, so the lines the body writes fall
    // between. For 2011 the line's value is "VSY06B11"; the padding keeps two digits for a year
    // such as 2005, "05".
    if (!lomake.tietue.isEmpty())
        ajo.rivi(QStringLiteral("000"), lomake.tietue + QString::number(ajo.vuosi % 100).rightJustified(2, u'0'));
    // Calling an empty std::function would throw.
    if (lomake.runko)
        lomake.runko(ajo);
    if (!lomake.tietue.isEmpty())
        ajo.tyvi.tietueLopeta();
}

// The forms and the closing steps; returns at a cancel.
void ajoSuorita(Verolomakeajo& ajo, const Verolomakevuosi& vuosi, const QString& tiedosto, TulostusPois& tulostusPois)
{
    // The print run starts from zero offsets, whatever an earlier print left in these shared
    // variables.
    if (!ajo.tyviajo()) {
        TulostusVaakasiirto = 0;
        TulostusPystysiirto = 0;
    }
    // Reading the fixed values has a position too, in case it throws before the first form.
    ajo.virhekohta = 600;
    kiinteätArvotLue(ajo);
    for (const Verolomakevaihe& lomake : vuosi.lomakkeet) {
        if (ajo.keskeytetty())
            return;
        lomakeSuorita(ajo, lomake);
    }
    ajo.raportti.eteneminen(70);
    if (ajo.keskeytetty())
        return;
    if (!ajo.tyviajo())
        VirhelistaTulosta(ajo);
    ajo.raportti.eteneminen(75);
    if (ajo.tyviajo()) {
        ajo.virhekohta = 800;
        // Printing must be back on before the summary, which goes to pages.
        tulostusPois.palauta();
        TyviaineistoTalletaJaYhteenveto(ajo, tiedosto);
    }
    ajo.raportti.eteneminen(79);
    // In the filing run the year decides whether the lists follow; the print run always goes on to
    // them unless cancelled.
    if (ajo.keskeytetty() || (ajo.tyviajo() && !vuosi.tyviajonTarkastuslistat))
        return;
    TarkastuslistatTulosta(ajo);
}

}  // namespace

void VerolomakkeetTulosta(const Verolomakevuosi& vuosi, int16_t tila, QString& pyyntö)
{
    // The request is emptied on every path, also when the run is refused below.
    pyyntö.clear();
    Verolomakeparametrit parametrit = Verolomakeparametrit::Lue(vuosi.vuosi);
    if (!parametrit.onTallennettu()) {
        const QString v = QString::number(vuosi.vuosi);
        ViestiHuutomerkki(QStringLiteral("Parametreissa (Ylläpidot => Parametrit => ") + v
                          + QStringLiteral(" Verolomakeparametrit) ei ole vielä määritelty vuoden ") + v
                          + QStringLiteral(" verolomakeparametreja. Ne on määriteltävä ennenkuin verolomakkeet voidaan tulostaa."));
        return;
    }
    const bool tyviajo = tila == 9;
    // Read here because the parameters are moved into the run object further down.
    const QString tiedosto = parametrit.teksti(TyviOsio, TiedostonNimiAvain);
    if (tyviajo && tiedosto.isEmpty()) {
        ViestiStop(QStringLiteral("Parametreissa (Tulostukset-sivulla) ei ole määritelty Tyvi-aineiston tiedoston nimeä."));
        VsPrinterLoppu();
        return;
    }
    {
        // Declared before the report and the run object, so it is destroyed after them.
        TulostusPois tulostusPois(tyviajo);
        const Raportinkuvaus kuvaus{QStringLiteral("Verolomakkeiden tulostus"), QStringLiteral("verolomakkeiden tulostuksessa"),
                                    Virhepaikka};
        Raporttiajo raportti(pyyntö, kuvaus, 2, true);
        Verolomakeajo ajo(vuosi.vuosi, tila, std::move(parametrit), raportti);
        try {
            ajoSuorita(ajo, vuosi, tiedosto, tulostusPois);
        } catch (...) {
            // An exception skips the rest of the steps. Printing is restored before the error box,
            // and the job is still ended below.
            tulostusPois.palauta();
            ErrorShow(Virhepaikka + u' ' + QString::number(ajo.virhekohta));
        }
        raportti.eteneminen(99);
        VsPrinterLoppu();
        QCoreApplication::processEvents();
    }
}

Verolomakevuosi Verolomakkeet2011()
{
    // Both parts of 6B sit in one body, so they fill a single record. Form 72 has no identifier
    // and writes none. Position 680 in an error box points to 8A, while 600 can mean the fixed
    // values, 6B or 72.
    return {2011,
            {
                {QStringLiteral("VSY06B"), 600, 0, [](Verolomakeajo& ajo) {
                     Verolomake6BSivu1(ajo);
                     Lomake6bSivut2ja4(ajo);
                 }},
                {QString(), 600, 0, Verolomake72},
                {QStringLiteral("VSY073"), 640, 49, Verolomake73},
                {QStringLiteral("VSY08A"), 680, 0, Verolomake8A},
                {QStringLiteral("VSY062"), 700, 0, Lomake62Tulosta},
            }};
}

void Verolomakkeet2011Tulosta(int16_t tila, QString& pyyntö) { VerolomakkeetTulosta(Verolomakkeet2011(), tila, pyyntö); }

}  // namespace zelvo
