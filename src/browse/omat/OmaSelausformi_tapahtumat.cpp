// The user-defined browse form at work: the query run again, the totals, sorting by a column, the
// grid's menu, the scroll tip, the criteria fields and the command buttons.

#include "browse/omat/OmaSelausformi.h"

#include "browse/omat/ohjelmointikieli.h"
#include "core/optiolista.h"
#include "core/valitysmuuttujat.h"
#include "forms/asettelu.h"
#include "forms/kontrollikoukut.h"
#include "forms/kontrollitaulukko.h"
#include "forms/kyselyform.h"
#include "forms/ruudukot_flex.h"
#include "forms/ruudukot_flexvalikko.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/KehysTila.h"

namespace zelvo {

namespace {

// The length limit that onKeyPress sets for the criteria fields.
constexpr int16_t RajausPituus = 50;

// Clears a flag when the run that set it ends.
struct Käynnissä {
    explicit Käynnissä(bool& lippu) : lippu_(lippu) { lippu_ = true; }
    ~Käynnissä() { lippu_ = false; }
    // A copy would clear the flag when destroyed, while the run that set it was still going on.
    Käynnissä(const Käynnissä&) = delete;
    Käynnissä& operator=(const Käynnissä&) = delete;
    bool& lippu_;
};

}  // namespace

void OmaSelausformi::summatTee()
{
    if (sqlLause_ == 1 || !data_.Recordset())
        return;
    FlexSarakeFormaatit(*data_.Recordset(), taulukko(), summasarakkeet_, ryhmittely_);
}

// Called after each criteria query as well as at the start, because newly loaded rows need their
// heights set again if the box is ticked.
void OmaSelausformi::muistiokorkeusNäytä()
{
    ui::Control& valinta = *control(QStringLiteral("MemoKenttienKorkeus"));
    valinta.setVisible(muistio_ != 0);
    if (muistio_ != 0 && valinta.Value() != 0 && data_.Recordset())
        FlexRivienKorkeus(*data_.Recordset(), taulukko());
}

// A call made while a run is going on, such as from an event handled during the query, returns at
// once and leaves the button as it is. The criteria branch runs with an empty parameter string and
// with the column order and sorting kept in the members, so a sort chosen earlier stays in force.
void OmaSelausformi::SuoritaValinta_Click()
{
    if (kyselyKäynnissä_)
        return;
    const Käynnissä käynnissä(kyselyKäynnissä_);
    if (sqlLause_ == 1) {
        // The rows are not loaded again in this branch, so the old subtotals are removed before
        // the new ones are made.
        taulukko().clearSubtotals();
        if (data_.Recordset())
            FlexSarakeFormaatit(*data_.Recordset(), taulukko(), summasarakkeet_, ryhmittely_);
    } else {
        int16_t tila = KyselyRajauksin;
        QString parametrit;
        RajausKyselyTee(*this, data_, taulukko(), tila, sarakkeet_, sarakejärjestys_, from_, järjestys_,
                        summasarakkeet_, ryhmittely_, muistio_, parametrit);
        muistiokorkeusNäytä();
    }
    control(QStringLiteral("SuoritaValinta"))->setEnabled(false);
}

// Needs column 1, hence the test for two columns. The cell text is cut at the earlier of the two
// total words, so that a subtotal row shows its group alone: under the heading "Kunta", "Helsinki
// yhteensä" gives " Kunta Helsinki ". A cell that begins with either word leaves just the heading.
QString OmaSelausformi::VieritysVihje(int rivi) const
{
    const grid::FlexGrid& t = taulukko();
    if (t.Cols() < 2 || rivi < 0 || rivi >= t.Rows())
        return QString();
    QString teksti = t.TextMatrix(rivi, 1);
    qsizetype katko = -1;
    for (const QString& sana : {QStringLiteral("kaikki"), QStringLiteral("yhteensä")}) {
        const qsizetype kohta = teksti.indexOf(sana, 0, Qt::CaseInsensitive);
        if (kohta >= 0 && (katko < 0 || kohta < katko))
            katko = kohta;
    }
    if (katko >= 0)
        teksti = teksti.left(katko).trimmed();
    return u' ' + t.TextMatrix(0, 1) + u' ' + teksti + u' ';
}

void OmaSelausformi::onActivate()
{
    Form::onActivate();
    LaskinKohde = control(QStringLiteral("SuoritaValinta"));
}

void OmaSelausformi::onDeactivate()
{
    Form::onDeactivate();
    // Cleared so that the shared pointer does not go on pointing to a control of this form once
    // another window is active.
    LaskinKohde = nullptr;
}

void OmaSelausformi::onResize()
{
    if (asetteluTallennettu_)
        FormResizeYleinen(*this, FormTaulukko(*this), 1);
}

void OmaSelausformi::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    // Set before the base handler runs, so that the limit is in place when the key is handled.
    if (kontrolli.Name() == QStringLiteral("TietoKenttä"))
        KenttäPituus = RajausPituus;
    Form::onKeyPress(kontrolli, merkki);
}

// A right click on the grid opens the menu in place of the base handling and is answered with -1.
// A menu result of 1 asks for the query or the totals to be run again. Other clicks go to the base
// class.
int16_t OmaSelausformi::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    constexpr int16_t Oikea = 2;
    if (kontrolli.Name() != QStringLiteral("vsFlexGrid1") || painike != Oikea)
        return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
    if (FlexPopupValikko(*this, painike, vaihto, x, y, data_.Recordset(), taulukko(), hiirenSarake_, ryhmittely_) == 1)
        SuoritaValinta_Click();
    return -1;
}

void OmaSelausformi::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("SuoritaValinta")) {
        SuoritaValinta_Click();
    } else if (nimi == QStringLiteral("Sulje")) {
        Unload();
    } else if (nimi == QStringLiteral("KomentoNappula")) {
        // The tag holds the button's description line, stored by nappiLisää; a button without a
        // module name does nothing.
        const QString moduli = OptioArvo(QStringLiteral("KomentoSuorita"), kontrolli.Tag);
        if (!moduli.isEmpty())
            OhjelmaSuorita(OhjelmaIkkuna(*this), QStringLiteral("Suorita ") + moduli, QString());
    } else if (nimi == QStringLiteral("MemoKenttienKorkeus")) {
        if (kontrolli.Value() != 0 && data_.Recordset())
            FlexRivienKorkeus(*data_.Recordset(), taulukko());
    } else if (nimi == QStringLiteral("ValitaanMukaanCheck")) {
        // Check box and field belong together by index: a field can be edited only while its box
        // is ticked. Either way the criteria have changed, so the run button is enabled.
        if (ui::Control* kenttä = control(QStringLiteral("TietoKenttä"), kontrolli.Index()))
            kenttä->setEnabled(kontrolli.Value() != 0);
        control(QStringLiteral("SuoritaValinta"))->setEnabled(true);
    }
}

// Sorting changes the query's column order and order clause, so the query must be run again for it
// to show. A second double-click during that run is ignored through järjestysKäynnissä_.
void OmaSelausformi::onDblClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() != QStringLiteral("vsFlexGrid1") || sqlLause_ == 1 || järjestysKäynnissä_)
        return;
    const Käynnissä käynnissä(järjestysKäynnissä_);
    if (FlexJärjestäSarakkeella(taulukko(), sarakkeet_, sarakejärjestys_, järjestys_, ryhmittely_) != 0) {
        // With this flag set, SuoritaValinta_Click would return at once and the new order would
        // not be fetched.
        kyselyKäynnissä_ = false;
        SuoritaValinta_Click();
    }
}

void OmaSelausformi::onChange(ui::Control& kontrolli)
{
    // Changes made while Aloitus is still building the form are not the user's and must not enable
    // the button.
    if (kontrolli.Name() != QStringLiteral("TietoKenttä") || DialogiAuki != 0)
        return;
    control(QStringLiteral("SuoritaValinta"))->setEnabled(true);
    MerkkimääräNäytä(*this, kontrolli);
}

}  // namespace zelvo
