/*
 * Lists the accounts that have a VAT code, filtered by check boxes, and changes or removes one VAT
 * percentage on the accounts listed. Aloitus builds the boxes from the codes and percentages found
 * in the accounts, and TiedotTaulukkoon turns the ticked boxes into a query that fills the grid
 * through Data1. The recordset of Data1 is the shared state: the percentage change and the exports
 * work on the rows it holds at that moment. AlvProsenttiKäsittele changes them, prints a report
 * and runs the query again. Code box i belongs to AlvKoodit[i], but percentage box p to
 * AlvProsentit[p - 1], because box 0 stands for accounts without a percentage.
 */
#include "accounts/AlvTilienSelaus.h"

#include "accounts/alvprosenttimuutos.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/tekstit_jako.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/tietokanta.h"
#include "forms/kyselyform.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flex.h"
#include "forms/ruudukot_flexvalikko.h"
#include "forms/ruudukot_xml.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"
#include "printing/sivutapahtumat.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"
#include "session/alvkoodinimi.h"

#include <QDateTime>
#include <QImage>
#include <QRegularExpression>
#include <map>

namespace zelvo {

namespace {

using ui::ControlKind;

// The window's place is saved and restored under this number, so the constructor, Aloitus and
// onUnload must use the same one.
constexpr int16_t AlvTilienSelausIkkunapaikka = 211;
constexpr int16_t OikeaPainike = 2;
constexpr int Väli = 40;

// A number as a list item of percentages is written with "." and at most one decimal.
const QRegularExpression ProsenttiMuoto(QStringLiteral("^[0-9]{1,3}([.][0-9])?$"));

// Number text with a blank before a non-negative value.
QString Etumerkillä(int arvo)
{
    // The blank doubles as the word space in the report's sentences: "Poistettiin" and 12 give
    // "Poistettiin 12".
    return (arvo >= 0 ? QStringLiteral(" ") : QString()) + QString::number(arvo);
}

// Places a box under the previous one and next in tab order. With the first box at 450 and 280
// high, the second goes to 450 + 280 + 40 = 770.
void allekkain(ui::Control& uusi, const ui::Control& edellinen)
{
    uusi.setTop(edellinen.Top() + edellinen.Height() + Väli);
    uusi.setTabIndex(edellinen.TabIndex() + 1);
    uusi.setVisible(true);
}

}  // namespace

AlvTilienSelaus::AlvTilienSelaus() : Form(AlvTilienSelausNimi)
{
    WinParamNro = AlvTilienSelausIkkunapaikka;
}

// The control is dereferenced unchecked, so the name and index must exist: boxes above index 0
// only after Aloitus has loaded them.
ui::Control& AlvTilienSelaus::c(const QString& nimi, int indeksi) const
{
    return *control(nimi, indeksi);
}

grid::FlexGrid& AlvTilienSelaus::vsFlexArray1() const
{
    return *c(QStringLiteral("vsFlexArray1")).widgetAs<grid::FlexGrid>();
}

// Creates only element 0 of the two box arrays. The others depend on the data and are loaded by
// Aloitus.
void AlvTilienSelaus::build()
{
    setWidth(12000);
    setHeight(8000);
    const auto label = [this](const QString& nimi, const QString& teksti, int vasen, int ylä, int leveys) {
        ui::Control& l = addControl(ControlKind::Label, nimi);
        l.setCaption(teksti);
        l.Move(vasen, ylä, leveys, 300);
    };
    label(QStringLiteral("Label1"), QStringLiteral("Tilikartan alv-koodit:"), 120, 120, 3000);
    ui::Control& koodi = addControl(ControlKind::CheckBox, QStringLiteral("AlvKoodi"), 0);
    koodi.Move(120, 450, 3300, 280);
    // Ticked at the start. Later boxes copy the value of element 0, so the first list shows each
    // code and percentage.
    koodi.setValue(1);
    label(QStringLiteral("Label2"), QStringLiteral("Alv-prosentit"), 3600, 120, 1800);
    ui::Control& ei = addControl(ControlKind::CheckBox, QStringLiteral("AlvProsentti"), 0);
    ei.setCaption(QStringLiteral("Ei alv-prosenttia"));
    ei.Move(3600, 450, 1800, 280);
    ei.setValue(1);
    ui::Control& viennilliset = addControl(ControlKind::CheckBox, QStringLiteral("VainViennilliset"));
    viennilliset.setCaption(QStringLiteral("Vain viennilliset tilit"));
    viennilliset.Move(5600, 450, 2600, 280);
    label(QStringLiteral("Label3"), QStringLiteral("Käsittele alv-prosentti:"), 5600, 850, 2200);
    addControl(ControlKind::ComboBox, QStringLiteral("KäsiteltäväAlvProsCombo")).Move(7900, 820, 1000, 300);
    label(QStringLiteral("Label4"), QStringLiteral("Uusi alv-prosentti:"), 5600, 1250, 2200);
    addControl(ControlKind::TextBox, QStringLiteral("AlvSyöttökenttä")).Move(7900, 1220, 1000, 300);
    ui::Control& muuta = addControl(ControlKind::CommandButton, QStringLiteral("AlvProsMuuta"));
    muuta.setCaption(QStringLiteral("Muuta alv-pros"));
    muuta.Move(9100, 1200, 2700, 360);
    // Stays disabled until a new percentage has been typed; the delete button below waits for a
    // choice in the combo box.
    muuta.setEnabled(false);
    ui::Control& poista = addControl(ControlKind::CommandButton, QStringLiteral("AlvProsPoista"));
    poista.setCaption(QStringLiteral("Poista alv-pros"));
    poista.Move(9100, 800, 2700, 360);
    poista.setEnabled(false);
    ui::Control& sulje = addControl(ControlKind::CommandButton, QStringLiteral("Sulje"));
    sulje.setCaption(QStringLiteral("&Sulje"));
    sulje.Tag = QStringLiteral("/Cancel");
    sulje.Move(9100, 1650, 2700, 360);
    ui::Control& ruudukko = addWidgetControl(new grid::FlexGrid, QStringLiteral("vsFlexArray1"));
    ruudukko.Tag = QStringLiteral("/EiFontMuutos");
    ruudukko.Move(5600, 2150, 6250, 5300);
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 7550, 11700, 300);
}

// Sets just the caption. The base class's onLoad is called by Aloitus, after the boxes that depend
// on the data have been added.
void AlvTilienSelaus::onLoad()
{
    setCaption(QStringLiteral("Alv-tilien selaus ja muutos"));
}

void AlvTilienSelaus::onUnload(int16_t&)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, AlvTilienSelausIkkunapaikka);
}

void AlvTilienSelaus::Aloitus()
{
    // An open window is only raised: loading again would add the boxes a second time.
    if (isLoaded()) {
        ZOrder();
        return;
    }
    Odota();
    // The codes are read before Load, so that with no VAT accounts the user gets a message and no
    // window is opened.
    QList<int16_t> koodit;
    if (auto rs = Tietokanta->openRecordset(
            QStringLiteral("Select distinct Alv_koodi from Tilit where Alv_koodi > 0 order by Alv_koodi"))) {
        // The loop condition covers an empty result as well as the step past the last record.
        for (bool on = rs->hasCurrentRecord(); on; on = rs->moveNext() && rs->hasCurrentRecord())
            koodit << int16_t(rs->value(0)->toInt());
    }
    if (koodit.isEmpty()) {
        OdotaPois();
        ViestiStop(QStringLiteral("Yhtään alv-tiliä ei ole määritelty"));
        return;
    }
    // The boxes are built anew at every opening.
    AlvProsentit.clear();
    // The percentage list has to be empty by now, since AlvProsenttiLisääRuutuun derives the index
    // of the next box from its size.
    Load();
    AlvKoodit = koodit;
    for (int i = 0; i < koodit.size(); ++i) {
        // Element 0 exists from build; the rest are loaded here, each placed under the one before
        // it, so the loop must run in ascending order.
        ui::Control& ruutu = i == 0 ? c(QStringLiteral("AlvKoodi"), 0) : *LoadElement(QStringLiteral("AlvKoodi"), i);
        if (i > 0) {
            allekkain(ruutu, c(QStringLiteral("AlvKoodi"), i - 1));
            ruutu.setValue(c(QStringLiteral("AlvKoodi"), 0).Value());
        }
        int16_t koodi = koodit[i];
        ruutu.setCaption(QString::number(koodi) + u' ' + AlvKoodiNimi(koodi));
    }
    c(QStringLiteral("KäsiteltäväAlvProsCombo")).AddItem(QString());

    // One box per distinct percentage as written, in ascending order.
    std::map<double, QString> prosentit;
    // The map is keyed by numeric value, which sorts the boxes and drops repeats. Of two spellings
    // of one number, such as "10" and "10.0", the first one read is kept.
    if (auto rs = Tietokanta->openRecordset(QStringLiteral("Select Alv_prosentit from Tilit where Alv_prosentit <> ''"))) {
        for (bool on = rs->hasCurrentRecord(); on; on = rs->moveNext() && rs->hasCurrentRecord()) {
            // One account can hold several percentages: "24, 14" gives "24" and "14" once the
            // blanks are gone. The comma separates items, so a decimal is written with a point.
            for (QString kohta : rs->value(0)->toString().split(u',')) {
                kohta.remove(u' ');
                if (kohta.isEmpty())
                    continue;
                bool luku = false;
                const double arvo = kohta.toDouble(&luku);
                // A bad item is reported and skipped; the other items of the same account are
                // still used.
                if (!luku || arvo < 0 || arvo > 100) {
                    ViestiHuutomerkki(QStringLiteral("Virheellinen alv-prosentti:") + (luku && arvo >= 0 ? QStringLiteral(" ") : QString())
                                      + kohta);
                    continue;
                }
                prosentit.emplace(arvo, kohta);
            }
        }
    }
    for (const auto& [arvo, teksti] : prosentit)
        AlvProsenttiLisääRuutuun(teksti);

    // Run only now, when the form has its full set of boxes.
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, AlvTilienSelausIkkunapaikka);
    Show();
    FlexPerusasetukset(vsFlexArray1());
    // The grid has to be bound before TiedotTaulukkoon, whose Refresh fills it.
    Data1.sido(&vsFlexArray1());
    TiedotTaulukkoon();
    ui::uiServices().processEvents();
    OdotaPois();
}

// Also used after a change that brings in a new percentage, which then goes last in the row of
// boxes, not into its numeric place.
void AlvTilienSelaus::AlvProsenttiLisääRuutuun(const QString& prosentti)
{
    // Index 0 is taken by the box for accounts without a percentage, so the first percentage gets
    // box 1. The index is computed before the list grows below.
    const int n = int(AlvProsentit.size()) + 1;
    ui::Control& ruutu = *LoadElement(QStringLiteral("AlvProsentti"), n);
    allekkain(ruutu, c(QStringLiteral("AlvProsentti"), n - 1));
    // A new box follows the current state of box 0, not a fixed ticked state.
    ruutu.setValue(c(QStringLiteral("AlvProsentti"), 0).Value());
    ruutu.setCaption(prosentti.trimmed());
    AlvProsentit << prosentti.trimmed();
    c(QStringLiteral("KäsiteltäväAlvProsCombo")).AddItem(prosentti.trimmed());
}

// Builds the query afresh from the boxes. Ticks within a row of boxes widen the choice, while the
// code row, the percentage row and the entries box narrow each other.
void AlvTilienSelaus::TiedotTaulukkoon()
{
    QStringList koodit;
    for (int i = 0; i < AlvKoodit.size(); ++i)
        if (c(QStringLiteral("AlvKoodi"), i).Value() != 0)
            koodit << QString::number(AlvKoodit[i]);
    QStringList prosenttiehdot;
    QVariantList parametrit;
    for (int p = 1; p <= AlvProsentit.size(); ++p) {
        if (c(QStringLiteral("AlvProsentti"), p).Value() == 0)
            continue;
        // Commas around both the field and the searched value make whole items match: "24,14"
        // becomes ",24,14,", which contains ",14," but not ",4,".
        prosenttiehdot << QStringLiteral("InStr(',' & Alv_prosentit & ',', ?) > 0");
        // Added in step with the condition above, so the n-th value belongs to the n-th question
        // mark. The conditions for codes and blank percentages have no question mark and do not
        // shift the order.
        parametrit << u',' + AlvProsentit[p - 1] + u',';
    }
    if (c(QStringLiteral("AlvProsentti"), 0).Value() != 0)
        prosenttiehdot << QStringLiteral("Nz(Alv_prosentit, '') = ''");
    // Nothing chosen in either row of boxes selects no account.
    QStringList ehdot{koodit.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("Alv_koodi in (") + koodit.join(u',') + u')',
                      prosenttiehdot.isEmpty() ? QStringLiteral("1 = 0") : u'(' + prosenttiehdot.join(QStringLiteral(" or ")) + u')'};
    // Shared by the filter and the count column, so both look at the same entries, those of type
    // 0.
    const QString viennit = QStringLiteral("from Vienti as v where v.Tilinro = Tilit.Tilinro and v.Viennin_tyyppi = 0");
    if (c(QStringLiteral("VainViennilliset")).Value() != 0)
        ehdot << QStringLiteral("exists (Select * ") + viennit + u')';
    const QString sql = QStringLiteral("Select Tilinro, Tilin_nimi, Alv_koodi, Alv_prosentit, (Select count(*) ") + viennit
                        + QStringLiteral(") AS Vientilkm from Tilit where ") + ehdot.join(QStringLiteral(" and "))
                        + QStringLiteral(" order by Tilinrolajittelu");
    ViimeisinSqlKysely = sql;
    Data1.RecordSource = sql;
    Data1.Parameters = parametrit;
    grid::FlexGrid& taulukko = vsFlexArray1();
    // Row 0 is the heading, so one row or fewer means no accounts, and there is no cell to select
    // or column to format.
    if (!Data1.Refresh() || taulukko.Rows() <= 1)
        return;
    taulukko.setCurrentCell(1, 1);
    int16_t muistio = 0;
    FlexSarakkeetMuotoile(*Data1.Recordset(), taulukko, muistio);
    for (int sarake = 1; sarake < taulukko.Cols(); ++sarake)
        taulukko.autoSizeColumn(sarake);
}

// Shows the pending change on the button, for example "Muuta alv.pros. 24% => 25.5%". Only blank
// input disables the button; the value itself is checked on the click, in uusiProsentti.
void AlvTilienSelaus::TekstiMuutosnäppäimeen()
{
    const QString uusi = c(QStringLiteral("AlvSyöttökenttä")).Text().trimmed();
    ui::Control& muuta = c(QStringLiteral("AlvProsMuuta"));
    muuta.setCaption(QStringLiteral("Muuta alv.pros. ") + c(QStringLiteral("KäsiteltäväAlvProsCombo")).Text() + QStringLiteral("% => ")
                     + uusi + u'%');
    muuta.setEnabled(!uusi.isEmpty());
}

// Returns the typed percentage in one spelling, or an empty string if it is not valid. "25,5"
// becomes "25.5" and "24.0" becomes "24", so the result can be compared with the texts in
// AlvProsentit. Zero is valid and gives "0".
QString AlvTilienSelaus::uusiProsentti() const
{
    QString uusi = c(QStringLiteral("AlvSyöttökenttä")).Text().trimmed();
    uusi.replace(u',', u'.');
    // The pattern alone lets through values up to 999.9, hence the separate upper limit.
    if (!ProsenttiMuoto.match(uusi).hasMatch() || uusi.toDouble() > 100)
        return QString();
    return QString::number(uusi.toDouble());
}

// Handles both buttons: tapa 1 removes the chosen percentage, any other value replaces it. The
// accounts are those in the grid, so the ticked boxes limit what is changed.
void AlvTilienSelaus::AlvProsenttiKäsittele(int16_t tapa)
{
    const bool poista = tapa == 1;
    const QString vanha = c(QStringLiteral("KäsiteltäväAlvProsCombo")).Text();
    const QString uusi = poista ? QString() : uusiProsentti();
    if (!poista && uusi.isEmpty()) {
        HuomautusNäytä(this, QStringLiteral("Virheellinen alv-prosentti: ") + c(QStringLiteral("AlvSyöttökenttä")).Text().trimmed());
        return;
    }
    const QString kysymys = poista
        ? QStringLiteral("Poistetaanko taulukossa olevista tileistä alv-prosentti ") + vanha
        : QStringLiteral("Muutetaanko taulukossa olevista tileistä alv-prosentti ") + vanha + QStringLiteral(" => ") + uusi;
    // Only -1 counts as yes; any other answer leaves the accounts as they are.
    if (KysymysKylläEi(kysymys, 0) != -1) {
        HuomautusNäytä(this, QStringLiteral("Ei muuteta"));
        return;
    }
    Odota();
    OdotusTeksti = poista ? QStringLiteral("Poistetaan alv-prosentti (") + vanha + u')'
                          : QStringLiteral("Muutetaan alv-prosentti (") + vanha + QStringLiteral(" => ") + uusi + u')';
    OdotaRuutuNäytä(1);
    // The account numbers are copied out of the recordset before the change starts, so the change
    // does not depend on the position in it.
    QStringList tilit;
    if (jet::Recordset* rs = Data1.Recordset())
        for (bool on = rs->moveFirst() && rs->hasCurrentRecord(); on; on = rs->moveNext() && rs->hasCurrentRecord())
            tilit << rs->value(QStringLiteral("Tilinro"))->toString();
    // Progress runs from 7 to 87: with 5 of 10 accounts done it is 7 + 80 * 5 / 10 = 47. The later
    // steps use the values from 90 up.
    const std::optional<QList<AlvTilinMuutos>> muutokset = AlvProsenttiMuutaTileillä(
        tilit, vanha, uusi, poista, [](int valmiit, int kaikki) { OdotaRuutuNäytä(7 + 80 * valmiit / kaikki); });
    // No result means the change did not go through: the wait display is ended and neither the
    // report nor the new query is run.
    if (!muutokset) {
        OdotaRuutuNäytä(-1);
        OdotaPois();
        return;
    }
    OdotaRuutuNäytä(90);
    QStringList rivit;
    // Each row starts with "|", which leaves the first column empty: it serves as the left margin
    // set in the report's heading.
    for (const AlvTilinMuutos& m : *muutokset)
        rivit << u'|' + m.tilinro + u'|' + m.nimi + u'|' + QString::number(m.alvKoodi) + u'|' + m.vanhat + u'|' + m.uudet + u';';
    raporttiTulosta(tapa, vanha, uusi, rivit, int(muutokset->size()));
    OdotaRuutuNäytä(95);
    // A box is added only if some account changed and the percentage has none yet. It must exist
    // before the query below, or accounts with the new percentage could not be selected by it.
    if (!poista && !muutokset->isEmpty() && !AlvProsentit.contains(uusi))
        AlvProsenttiLisääRuutuun(uusi);
    OdotaRuutuNäytä(97);
    TiedotTaulukkoon();
    OdotaRuutuNäytä(99);
    OdotaRuutuNäytä(-1);
    OdotaPois();
}

void AlvTilienSelaus::raporttiTulosta(int16_t tapa, const QString& vanha, const QString& uusi, const QStringList& rivit,
                                      int muutettu)
{
    // The first part gives the column widths, the second the headings. The first width is the
    // print shift, so the table moves sideways with it.
    const QString otsikkorivi = Etumerkillä(TulostusVaakasiirto) + QStringLiteral("|>1000|4000|1000|2000|2000;")
                                + QStringLiteral("|Tili||Alv-koodi|Alv-prosentit|Uudet alv-prosentit;");
    // A shared print variable, set before the print job starts and cleared after it ends, so that
    // these headings do not carry over to another printout.
    SivunAlkurivit = otsikkorivi + QStringLiteral("\r\n");
    TulostusEsikatseluPäivitä = -1;
    QString otsikko = QStringLiteral("Tilien alv-prosentin muutos: ") + vanha + QStringLiteral(" => ") + uusi;
    QString alatunniste;
    VsPrinterAloita(otsikko, alatunniste, 0, 0, 0);
    VsPrinterTable(otsikkorivi + rivit.join(QString()) + QStringLiteral(" | ;"));
    OdotaRuutuNäytä(92);
    // Closes the report with the number of changed accounts, for example "Poistettiin 12 tilin
    // alv-prosentti 24%".
    VsPrinterTable(tapa == 1 ? QStringLiteral("100 0|8000;|Poistettiin") + Etumerkillä(muutettu) + QStringLiteral(" tilin alv-prosentti ")
                                   + vanha + QStringLiteral("%;")
                             : QStringLiteral("100 0|8000;|Muutettiin") + Etumerkillä(muutettu) + QStringLiteral(" tilin alv-prosentti ")
                                   + vanha + QStringLiteral("% => ") + uusi + QStringLiteral("%.;"));
    VsPrinterLoppu();
    SivunAlkurivit.clear();
}

// Works by name alone, so any box of an array runs the query again, whatever its index.
void AlvTilienSelaus::onClick(ui::Control& control)
{
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("AlvKoodi") || nimi == QStringLiteral("AlvProsentti") || nimi == QStringLiteral("VainViennilliset")) {
        TiedotTaulukkoon();
    } else if (nimi == QStringLiteral("KäsiteltäväAlvProsCombo")) {
        // A choice in the combo box affects both buttons, because the old percentage is part of
        // both captions.
        ui::Control& poista = c(QStringLiteral("AlvProsPoista"));
        poista.setCaption(QStringLiteral("Poista alv-pros. ") + control.Text());
        poista.setEnabled(true);
        TekstiMuutosnäppäimeen();
    } else if (nimi == QStringLiteral("AlvProsMuuta")) {
        AlvProsenttiKäsittele(0);
    } else if (nimi == QStringLiteral("AlvProsPoista")) {
        AlvProsenttiKäsittele(1);
    } else if (nimi == QStringLiteral("Sulje")) {
        Unload();
    }
}

void AlvTilienSelaus::onChange(ui::Control& control)
{
    if (control.Name() == QStringLiteral("AlvSyöttökenttä"))
        TekstiMuutosnäppäimeen();
}

void AlvTilienSelaus::onKeyPress(ui::Control& control, int16_t& keyAscii)
{
    if (control.Name() == QStringLiteral("AlvSyöttökenttä")) {
        // A percentage from 0 to 100 with one decimal at most.
        KenttäTyyppi = 2;
        // These limits are shared variables, so they are set at each key press, before the base
        // class handles the key. Five characters are enough for "100.0".
        KenttäMinimi = 0;
        KenttäMaksimi = 100;
        KenttäPituus = 5;
    }
    Form::onKeyPress(control, keyAscii);
}

// Gives the grid its own right-click menu. Other presses in the grid end here with 0, and presses
// on other controls go to the base class.
int16_t AlvTilienSelaus::onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y)
{
    if (control.Name() != QStringLiteral("vsFlexArray1") || button != OikeaPainike)
        return control.Name() == QStringLiteral("vsFlexArray1") ? 0 : Form::onMouseDown(control, button, shift, x, y);
    grid::FlexGrid& taulukko = vsFlexArray1();
    // The clicked row becomes the current one before the menu opens. A click on the heading leaves
    // the selection alone, and column 0 is never chosen.
    if (taulukko.MouseRow() > 0)
        taulukko.setCurrentCell(taulukko.MouseRow(), qMax(1, taulukko.currentColumn()));
    // The export commands are appended to the shared list, and only when there are rows below the
    // heading. PopupToimintoSuorita compares the chosen command with these exact texts, so the two
    // must be changed together.
    if (taulukko.Rows() > 1)
        PopupKomentolista += QStringLiteral("/Tulosta/Tallenna tiedot levylle/Tallenna xml-tiedostoon/Siirrä tiedot Exceliin/Siirrä tiedot Wordiin");
    return Form::onMouseDown(control, button, shift, x, y);
}

void AlvTilienSelaus::gridTulosta()
{
    QString otsikko = KenttänimiSelväkieliseksi(Caption()) + u' ' + PvmNäytölle(QDateTime::currentDateTime().date());
    QString alatunniste;
    // Any result but 0 means the print job did not start, so nothing is drawn or closed.
    if (VsPrinterAloita(otsikko, alatunniste, -1, 0, 0) != 0)
        return;
    VsPrinterPerusAsetus(0);
    // The grid as it is on the screen, as wide as the page takes it.
    print::PrintSurface& pinta = TulostusPinta();
    const QImage kuva = vsFlexArray1().grab().toImage();
    // One screen pixel is counted as 15 print units, so a grid 800 pixels wide becomes 12000.
    QSizeF koko(kuva.width() * 15.0, kuva.height() * 15.0);
    const double leveys = pinta.pageWidth() - pinta.margins.right - pinta.currentX;
    // The picture is only ever shrunk, with its proportions kept: 12000 x 6000 on 9000 of free
    // width becomes 9000 x 4500.
    if (koko.width() > leveys)
        koko.scale(QSizeF(leveys, koko.height() * leveys / koko.width()), Qt::KeepAspectRatio);
    pinta.drawPicture(kuva, QRectF(QPointF(pinta.currentX, pinta.currentY), koko));
    VsPrinterLoppu();
}

// Runs the command chosen from the grid's menu. Printing needs no recordset, as it draws the grid
// itself; the exports need one, and those that go through a hook also need that hook to be set.
void AlvTilienSelaus::PopupToimintoSuorita()
{
    const QString komento = PopupKomento;
    jet::Recordset* rs = Data1.Recordset();
    FlexValikkoKoukut& koukut = flexValikkoKoukut();
    if (komento == QStringLiteral("Tulosta")) {
        gridTulosta();
    } else if (rs && komento == QStringLiteral("Tallenna tiedot levylle") && koukut.tabTiedostoon) {
        koukut.tabTiedostoon(*rs);
    } else if (rs && komento == QStringLiteral("Tallenna xml-tiedostoon")) {
        TaulukkoTalletaXml(*this, *rs);
    } else if (rs && komento == QStringLiteral("Siirrä tiedot Exceliin") && koukut.exceliin) {
        koukut.exceliin(*rs);
    } else if (rs && komento == QStringLiteral("Siirrä tiedot Wordiin") && koukut.wordiin) {
        koukut.wordiin(*rs);
    }
    // Cleared after any command, also one that matched no branch, so that the choice does not
    // linger in the shared variables.
    PopupValittu = 0;
    PopupKomento.clear();
}

AlvTilienSelaus& AlvTilienSelausIkkuna()
{
    return ui::forms().instance<AlvTilienSelaus>();
}

}  // namespace zelvo
