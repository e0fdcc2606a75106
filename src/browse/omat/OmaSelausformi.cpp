// Building the user-defined browse form from its description: the settings, text labels and
// command buttons, then the query in plain mode or in criteria mode with its criteria fields.

#include "browse/omat/OmaSelausformi.h"

#include "browse/omat/kuvaustiedosto.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/optiolista.h"
#include "core/tekstit_jako.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/formikoukut.h"
#include "forms/kontrollitaulukko.h"
#include "forms/kyselyform.h"
#include "forms/ruudukot_flex.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/Control.h"
#include "platform/ui/UiServices.h"

#include <QScrollBar>
#include <QToolTip>

#include <cmath>
#include <limits>

namespace zelvo {

namespace {

using ui::ControlKind;

const QString Ruudukko = QStringLiteral("vsFlexGrid1");

// Rounds half away from zero, so a parsed 2.5 becomes 3 and -2.5 becomes -3. The bounds are the
// whole int range, so a huge number in a description ends at the limit instead of overflowing the
// conversion.
int kokonaisluku(const QString& arvo)
{
    return clampedTo<int>(std::round(LukuAlusta(arvo)), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// "1,2,…,n" as the shared grid routines take grouping columns.
QString sarakkeetYhdestä(int n)
{
    QStringList sarakkeet;
    // With n zero or negative the loop does not run and the result is an empty string, which is
    // the grouping of a description that sets no subtotal columns; 3 gives "1,2,3".
    for (int s = 1; s <= n; ++s)
        sarakkeet.append(QString::number(s));
    return sarakkeet.join(u',');
}

}  // namespace

OmaSelausformi::OmaSelausformi() : Form(QStringLiteral("OmaSelausformi"))
{
    // The shared load hook runs once the description's controls are made.
    hookUse.load = false;
}

// Makes the fixed controls that the rest of the class finds by name and index, so a renamed
// control or a changed index here must be followed in the lookups and in the event handlers. The
// grid is bound to data_ here, before any query is run.
void OmaSelausformi::build()
{
    setCaption(QStringLiteral("Selausruutu"));
    setWidth(10440 + 120);
    setHeight(5640 + 400);
    auto* ruudukko = new grid::FlexGrid;
    addWidgetControl(ruudukko, Ruudukko).Move(120, 120, 10215, 3015);
    data_.sido(ruudukko);
    // The grid is also the context object of the connection, so the connection ends with the grid
    // and the captured pointer is not used after it.
    QObject::connect(ruudukko->verticalScrollBar(), &QScrollBar::sliderMoved, ruudukko, [this, ruudukko] {
        // rowAt gives -1 when no row lies at the top edge; the larger of the two then falls back
        // to the first row below the fixed ones.
        const int rivi = std::max(ruudukko->FixedRows(), ruudukko->rowAt(0));
        QToolTip::showText(QCursor::pos(), VieritysVihje(rivi), ruudukko);
    });
    for (int i : {0, 1}) {
        addControl(ControlKind::TextBox, QStringLiteral("TietoKenttä"), i).Move(1680, 3360, 1935, 285);
        addControl(ControlKind::Label, QStringLiteral("TekstiLabel"), i).Move(120, 3360, 1365, 270);
        addControl(ControlKind::CheckBox, QStringLiteral("ValitaanMukaanCheck"), i).Move(1440, 3320, 255, 375);
    }
    // Both elements of each array stand at the same place; element 0 is hidden, while element 1 is
    // left as it was made.
    for (const char* nimi : {"TietoKenttä", "TekstiLabel", "ValitaanMukaanCheck"})
        control(QString::fromUtf8(nimi), 0)->setVisible(false);
    ui::Control& suorita = addControl(ControlKind::CommandButton, QStringLiteral("SuoritaValinta"));
    suorita.setCaption(QStringLiteral("Suorita valinta"));
    suorita.Move(8400, 3600, 1935, 375);
    // Enabled when a criteria field or its check box changes, and disabled again by
    // SuoritaValinta_Click after a run.
    suorita.setEnabled(false);
    ui::Control& sulje = addControl(ControlKind::CommandButton, QStringLiteral("Sulje"));
    sulje.setCaption(QStringLiteral("&Sulje"));
    sulje.Move(8400, 4080, 1935, 375);
    sulje.Tag = QStringLiteral("ESC");
    ui::Control& komento = addControl(ControlKind::CommandButton, QStringLiteral("KomentoNappula"), 0);
    komento.setCaption(QStringLiteral("Komento"));
    komento.Move(8400, 4560, 1935, 345);
    // Element 0 stays hidden: nappiLisää counts from it and uses its place for the first real
    // button, which gets index 1.
    komento.setVisible(false);
    ui::Control& muistio = addControl(ControlKind::CheckBox, QStringLiteral("MemoKenttienKorkeus"));
    muistio.setCaption(QStringLiteral("Memo-kenttien korkeus"));
    muistio.Move(7800, 3240, 2415, 255);
    muistio.setVisible(false);
    ui::Control& teksti = addControl(ControlKind::Label, QStringLiteral("Tekstikenttä"), 0);
    teksti.Move(4200, 4800, 3405, 255);
    teksti.setVisible(false);
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 5280, 10095, 255);
}

// Looks the grid up by name on each call and does not test the result, so it may be called only
// once build has made the grid.
grid::FlexGrid& OmaSelausformi::taulukko() const
{
    return *control(Ruudukko)->widgetAs<grid::FlexGrid>();
}

// Null for any name other than Data1, and possibly also for Data1 when no record set is there, so
// callers must test the result.
jet::Recordset* OmaSelausformi::skriptinData(const QString& nimi)
{
    return nimi.compare(QStringLiteral("Data1"), Qt::CaseInsensitive) == 0 ? data_.Recordset() : nullptr;
}

// The order matters. Load comes first because the key lines set captions and add labels and
// buttons to existing controls. The whole description is read before the mode is chosen, since the
// mode, the query and the grouping may stand on any of its lines. A plain query that fails still
// leads to a shown window, but a criteria query that cannot be started unloads the form before
// Show.
void OmaSelausformi::Aloitus(QString& parametrit, const QString& kuvaus)
{
    Load();
    Odota();
    järjestys_.clear();
    const QString tiedosto = ToimintopyyntöArvo(parametrit, QStringLiteral("Omaformi"), QStringLiteral("Kuvaustiedosto"));
    KuvausLue(kuvaus.isEmpty() ? KuvaustiedostoLue(tiedosto) : kuvaus, tiedosto, Kuvausarvo::Trimmattuna,
              [this](const Kuvausrivi& rivi) { avainriviKäsittele(rivi.avain, rivi.arvo); });
    // Taken once the description has been read, so that scripts are given this title even if the
    // window's caption changes later.
    kuvauksenOtsikko_ = Caption();
    // Two subtotal columns give the grouping "1,2"; a nonzero autosummakentät replaces that with
    // "1,2,3" whatever the subtotal count. In plain mode the grouping stays empty.
    if (!pelkkäKysely()) {
        ryhmittely_ = sarakkeetYhdestä(välisummasarakkeita_);
        if (autoSummakentät_ != 0)
            ryhmittely_ = sarakkeetYhdestä(3);
    }
    // While this is nonzero, onChange ignores the criteria fields, so filling them during the
    // build does not enable the run button.
    DialogiAuki = -1;
    // Found again by its file, a second opening of the description leaves this window alone.
    Tag = tiedosto;
    if (pelkkäKysely()) {
        pelkkäKyselyAja(parametrit);
    } else if (!rajauskyselyAloita(parametrit)) {
        DialogiAuki = 0;
        OdotaPois();
        Unload();
        return;
    }
    DialogiAuki = 0;
    // From here on onResize rearranges the controls; resizes during the build are passed over.
    asetteluTallennettu_ = true;
    FormLoadYleinen(*this, FormTaulukko(*this));
    Show();
    ui::uiServices().processEvents();
    OdotaPois();
}

// The keys are compared exactly in lower case, the form in which KuvausriviJaa delivers them. An
// unknown key is ignored. Each sql line is added after a space, so "select a" and "from t" become
// " select a from t", and their order in the file counts; for the other settings a later line
// replaces the earlier one.
void OmaSelausformi::avainriviKäsittele(const QString& avain, const QString& arvo)
{
    if (avain == QStringLiteral("formi"))
        setCaption(arvo);
    else if (avain == QStringLiteral("sql"))
        sql_ += QStringLiteral(" ") + arvo;
    else if (avain == QStringLiteral("sqllause"))
        sqlLause_ = kokonaisluku(arvo);
    else if (avain == QStringLiteral("järjestys"))
        järjestys_ = arvo;
    else if (avain == QStringLiteral("autorajauskentät"))
        autoRajauskentät_ = QString::number(kokonaisluku(arvo));
    else if (avain == QStringLiteral("autosummakentät"))
        autoSummakentät_ = kokonaisluku(arvo);
    else if (avain == QStringLiteral("välisummasarakelkm"))
        välisummasarakkeita_ = kokonaisluku(arvo);
    else if (avain == QStringLiteral("tekstikenttä"))
        tekstiLisää(arvo);
    else if (avain == QStringLiteral("komentonappula"))
        nappiLisää(arvo);
}

void OmaSelausformi::tekstiLisää(const QString& kuvaus)
{
    constexpr int TekstejäMax = 51;
    if (tekstejä_ >= TekstejäMax) {
        ViestiStop(QStringLiteral("Omassa formissa voi olla enintään 51 tekstikenttää"));
        return;
    }
    // The labels stand in a column from the first one's place.
    const ui::Control& ensimmäinen = *control(QStringLiteral("Tekstikenttä"), 0);
    // The first text takes the hidden element 0 made in build, later ones load new elements. With
    // top 4800 and height 255 the labels land at 4800, 5100, 5400 and so on.
    ui::Control* teksti = tekstejä_ == 0 ? control(QStringLiteral("Tekstikenttä"), 0)
                                         : LoadElement(QStringLiteral("Tekstikenttä"), tekstejä_);
    teksti->setTop(ensimmäinen.Top() + tekstejä_ * (ensimmäinen.Height() + 45));
    ++tekstejä_;
    teksti->Tag = kuvaus;
    teksti->setCaption(OptioArvo(QStringLiteral("Arvo"), kuvaus));
    teksti->setVisible(true);
}

void OmaSelausformi::nappiLisää(const QString& kuvaus)
{
    // Must be fetched before the counter grows on the next line. The first button is placed below
    // the hidden element 0, at 4560 + 345 + 200 = 5105.
    const ui::Control& edellinen = *control(QStringLiteral("KomentoNappula"), nappeja_);
    ui::Control* nappi = LoadElement(QStringLiteral("KomentoNappula"), ++nappeja_);
    nappi->setTop(edellinen.Top() + edellinen.Height() + 200);
    // The whole description is kept because onClick reads the module to run from it.
    nappi->Tag = kuvaus;
    const QString arvo = OptioArvo(QStringLiteral("Arvo"), kuvaus);
    // Without an Arvo option the caption is the part before the first semicolon: "Tulosta;x" gives
    // "Tulosta".
    nappi->setCaption(arvo.isEmpty() ? kuvaus.section(u';', 0, 0) : arvo);
    nappi->setVisible(true);
    nappi->widget()->raise();
}

// Gives the joined sql text to the data control as it stands, without taking it apart, so
// sarakkeet_ and from_ stay empty in this mode. The record set is dereferenced only after Refresh
// has succeeded.
void OmaSelausformi::pelkkäKyselyAja(QString& parametrit)
{
    data_.RecordSource = sql_;
    if (!data_.Refresh()) {
        ErrorShow(QStringLiteral("Oman selausformin kysely"));
        return;
    }
    ui::uiServices().processEvents();
    jet::Recordset& tietue = *data_.Recordset();
    grid::FlexGrid& t = taulukko();
    FlexSarakkeetMuotoile(tietue, t, muistio_);
    FlexSarakeFormaatit(tietue, t, summasarakkeet_, QString());
    for (int s = 0; s < t.Cols(); ++s)
        t.setMergeCol(s, true);
    muistiokorkeusNäytä();
    ToimintopyyntöAseta(parametrit, QStringLiteral("SQL"), QStringLiteral("RajauskentätDatakontrollista"),
                        QStringLiteral("-1"));
}

// Takes "select a, b from t" apart: alku becomes "select a, b", the rest goes to from_ behind a
// new " From ", and sarakkeet_ becomes "a" and "b". False means that the text does not begin with
// Select and nothing was run; Aloitus then closes the window.
bool OmaSelausformi::rajauskyselyAloita(QString& parametrit)
{
    QString loput = sql_;
    const QString alku = PalautaAlkuosaSulkeidenUlkopuolelta(loput, QString(), QStringLiteral("From")).trimmed();
    from_ = QStringLiteral(" From ") + loput;
    if (!alku.startsWith(QStringLiteral("select"), Qt::CaseInsensitive)) {
        ViestiStop(QStringLiteral("Sql-kyselyn täytyy alkaa Select-käskyllä"));
        return false;
    }
    // Six is the length of "select", whose presence was tested just above.
    QString lista = alku.mid(6).trimmed();
    sarakkeet_.clear();
    // Each call takes one column off the front of lista, and the loop ends when nothing is left.
    // At a 101st column the user is told, and the query goes on with the first 100.
    while (!lista.isEmpty()) {
        if (sarakkeet_.size() >= OmaSelausSarakkeitaMax) {
            ViestiStop(QStringLiteral("Kyselyssä voi olla enintään 100 saraketta, loput jätetään pois"));
            break;
        }
        sarakkeet_.append(PalautaAlkuosaSulkeidenUlkopuolelta(lista, QStringLiteral(","), QString()).trimmed());
    }
    // Starts as 0, 1, 2 and so on, one entry per column; sorting by a column later works on this
    // list together with sarakkeet_.
    sarakejärjestys_.clear();
    for (int i = 0; i < sarakkeet_.size(); ++i)
        sarakejärjestys_.append(int16_t(i));
    ToimintopyyntöAseta(parametrit, QStringLiteral("SQLmääritykset"), QStringLiteral("AutoRajauskentät"),
                        autoRajauskentät_);
    int16_t tila = KyselyEnsimmäinen;
    RajausKyselyTee(*this, data_, taulukko(), tila, sarakkeet_, sarakejärjestys_, from_, järjestys_, summasarakkeet_,
                    ryhmittely_, muistio_, parametrit);
    // Must follow the query, which is handed muistio_, the value tested here.
    muistiokorkeusNäytä();
    RajausruutuRakenna(*this, nullptr, sarakkeet_, sarakejärjestys_, true, true, parametrit, &data_);
    summatTee();
    return true;
}

}  // namespace zelvo
