/*
 * Runs a query into a bound grid with total rows, makes a text box for the result fields that can
 * be narrowed, and runs the query again with the conditions typed there. Aloitus must go in order:
 * the query first, then columns and totals, then the boxes made from its recordset, and last
 * kyselyAja, which reads them. The given query is kept unchanged beside the latest one, so each
 * run starts from it and selections do not pile up. Popup commands that are not handled here go to
 * the dispatcher as request texts.
 */
#include "browse/analyysi/analyysiselaus.h"

#include "browse/analyysi/analyysikysely.h"
#include "browse/tulosmuokkaus.h"
#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/paivamaarat.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_korvaus.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/asettelu.h"
#include "forms/formikoukut.h"
#include "forms/kontrollikoukut.h"
#include "forms/kontrollitaulukko.h"
#include "forms/kyselyform.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flex.h"
#include "forms/ruudukot_xml.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/grid/ListGrid.h"
#include "platform/grid/ListModel.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Colours.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"
#include "printing/excelvienti.h"
#include "printing/grafiikkatulostus.h"
#include "printing/rtfkirjeet.h"
#include "printing/ruudukkotulostus.h"
#include "printing/tabtiedosto.h"
#include "printing/wordvienti.h"

#include <QDate>

#include <algorithm>

namespace zelvo {

namespace {

const QString Otsake = QStringLiteral("TekstiLabel");
const QString Kenttä = QStringLiteral("TietoKenttä");
const QString Suorita = QStringLiteral("SuoritaValinta");
const QString Ruudukko = QStringLiteral("vsFlexGrid1");
const QString Toiminto = QStringLiteral("Toiminto");
const QString Selausruutu = QStringLiteral("Selausruutu");
constexpr int32_t Reuna = 120;
constexpr int32_t Väli = 100;
constexpr int32_t OtsakeLeveys = 1400;
constexpr int32_t KenttäLeveys = 1500;
constexpr int32_t Rivi = 285;
constexpr int16_t ValintatekstinPituus = 50;
// Passed to Subtotal in place of a group column for the total over all rows.
constexpr int GrandTotal = -1;
constexpr int GrandTotalVäri = 13;
// The palette has 16 colours: sub-total colours past the last one repeat from colour 2.
constexpr int PalettiVärejä = 16;
constexpr int16_t Muistio = 12;
constexpr int16_t PitkäTeksti = 201;

const QString SummaMuotoRaha = QStringLiteral("#######0.00");
const QString SummaMuotoLuku = QStringLiteral("#######0");

QColor paletti(int numero)
{
    return ui::toQColor(ui::QBColor(numero));
}

}  // namespace

OmaAnalyysiselausformi::OmaAnalyysiselausformi() : Form(AnalyysiselausNimi)
{
    // The shared load hook runs once the selection fields are made.
    hookUse.load = false;
}

void OmaAnalyysiselausformi::build()
{
    window()->resize(ui::twipsToPixels(11000), ui::twipsToPixels(7500));
    using K = ui::ControlKind;
    // Element 0 of each array is the hidden pattern that further elements are loaded from; the
    // fields count from 1.
    for (int k : {0, 1}) {
        addControl(K::Label, Otsake, k).Move(Reuna, Reuna, OtsakeLeveys, Rivi);
        addControl(K::TextBox, Kenttä, k).Move(Reuna + OtsakeLeveys + Väli, Reuna, KenttäLeveys, Rivi);
    }
    control(Otsake, 0)->setVisible(false);
    control(Kenttä, 0)->setVisible(false);
    ui::Control& suorita = addControl(K::CommandButton, Suorita);
    suorita.setCaption(QStringLiteral("Suorita valinta"));
    suorita.Move(Reuna, Reuna + Rivi + Väli, 1800, 375);
    auto* ruudukko = new grid::ListGrid;
    ui::Control& taulukko = addWidgetControl(ruudukko, Ruudukko);
    taulukko.Move(Reuna, 1000, 10700, 5800);
    // A click on a cell goes to the dispatcher, which may narrow the linked analysis windows.
    QObject::connect(ruudukko, &grid::ListGrid::cellClicked, ruudukko, [this, &taulukko] { onClick(taulukko); });
    addControl(K::Label, QStringLiteral("Huomautusteksti")).Move(Reuna, 7000, 10700, Rivi);
    // Binding the grid here lets each later Refresh fill it; Aloitus relies on this before it
    // touches the columns.
    data_.sido(ruudukko);
}

grid::ListGrid& OmaAnalyysiselausformi::taulukko() const
{
    return *control(Ruudukko)->widgetAs<grid::ListGrid>();
}

void OmaAnalyysiselausformi::Aloitus(const QString& sqlKysely, const QString& parametrit)
{
    Load();
    Odota();
    perusSqlKysely_ = sqlKysely;
    unionKysely_ = sqlKysely.contains(QStringLiteral("union"), Qt::CaseInsensitive);
    nykyinenSqlKysely_ = sqlKysely;
    ViimeisinSqlKysely = sqlKysely;
    data_.RecordSource = sqlKysely;
    // When the query fails, the method ends before Show, with the wait state removed ahead of the
    // message. The totals and selection fields are not made either, since they need the recordset.
    if (!data_.Refresh()) {
        OdotaPois();
        ErrorShow(QStringLiteral("Analyysiselauksen avauksessa"));
        return;
    }
    // The columns and the totals asked for before the grid first shows the rows: one pass over
    // the rows then counts and sums them. The columns are sized to the rows, not the totals.
    TeeSarakemääritykset();
    TeeSummasarakkeet();
    ui::uiServices().processEvents();
    // Must follow a successful Refresh, because the recordset is used there without a null test.
    valintakentätTee();
    FormLoadYleinen(*this, FormTaulukko(*this));
    if (LukuAlusta(ToimintopyyntöArvo(parametrit, QStringLiteral("Analyysiselaus"), QStringLiteral("Editable"))) != 0)
        muokattavaksi();
    Show();
    ui::uiServices().processEvents();
    // The rows of the query are shown already: without selections they are not read again.
    kyselyAja(true);
    ui::uiServices().processEvents();
    OdotaPois();
}

void OmaAnalyysiselausformi::muokattavaksi()
{
    grid::ListGrid& t = taulukko();
    // The recordset is asked for at each write instead of being captured, since a rerun of the
    // query may put another in its place. Without a recordset the write reports failure.
    t.listModel().setCellWriter([this](qint64 kirjanmerkki, int kenttä, const QVariant& arvo) {
        jet::Recordset* rs = tietue();
        return rs && TulossoluTallenna(*rs, kirjanmerkki, kenttä, arvo);
    });
    // The edit starts on a double click, F2 or the first key typed on the cell.
    t.setAllowUpdate(true);
}

// Makes one label and text box for each usable result field, then moves the button and the grid
// below them. Here i counts the result's fields and k the boxes made, so skipped fields leave no
// gap in the numbering that kyselyAja walks through.
void OmaAnalyysiselausformi::valintakentätTee()
{
    jet::Recordset& rs = *tietue();
    int k = 1;
    int sarakkeessa = 0;
    int32_t alin = control(Otsake, 1)->Top() + Rivi;
    for (int i = 0; i < rs.fieldCount(); ++i) {
        const jet::RecordsetField& kenttä = rs.field(i);
        // A plain query uses the source field's name, because a condition must name the real
        // column. A union query uses the result's own name, which UnionKentänNimi qualifies later.
        // Without a source table, as with a calculated column, a plain query's field gets no box.
        const QString nimi = unionKysely_ ? kenttä.def.name : kenttä.sourceField;
        if (nimi.isEmpty() || (kenttä.sourceTable.isEmpty() && !unionKysely_))
            continue;
        const QString täysiNimi = unionKysely_ ? nimi : kenttä.sourceTable + u'.' + nimi;
        ui::Control* otsake = control(Otsake, k);
        ui::Control* laatikko = control(Kenttä, k);
        // Element 1 exists since build; the others are loaded here and take their size and place
        // from the element before them. Rows are 285 + 100 = 385 twips apart, so the second starts
        // at 120 + 385 = 505.
        if (k > 1) {
            const ui::Control& edellinenOtsake = *control(Otsake, k - 1);
            const ui::Control& edellinenLaatikko = *control(Kenttä, k - 1);
            otsake = LoadElement(Otsake, k);
            laatikko = LoadElement(Kenttä, k);
            otsake->setWidth(edellinenOtsake.Width());
            laatikko->setWidth(edellinenLaatikko.Width());
            otsake->setLeft(edellinenOtsake.Left());
            laatikko->setLeft(edellinenLaatikko.Left());
            otsake->setTop(edellinenOtsake.Top() + edellinenOtsake.Height() + Väli);
            // A full column continues at the top of the next one. The first box ends at 1620 +
            // 1500 = 3120, so the second column has its labels at 3220 and its boxes at 3220 +
            // 1400 + 100 = 4720.
            if (sarakkeessa >= ValintakenttiäSarakkeessa) {
                otsake->setTop(control(Otsake, 1)->Top());
                otsake->setLeft(edellinenLaatikko.Left() + edellinenLaatikko.Width() + Väli);
                laatikko->setLeft(otsake->Left() + otsake->Width() + Väli);
                sarakkeessa = 0;
            }
            laatikko->setTop(otsake->Top());
        }
        otsake->setVisible(true);
        laatikko->setVisible(true);
        // The Tag keeps the full name for the condition while the user sees the part after the
        // first dot: "Tilit.Nimi" is shown as "Nimi". kyselyAja reads the Tag, so the two must be
        // set together.
        otsake->Tag = täysiNimi;
        otsake->setCaption(täysiNimi.contains(u'.') ? täysiNimi.mid(täysiNimi.indexOf(u'.') + 1) : täysiNimi);
        alin = std::max(alin, otsake->Top() + otsake->Height());
        ++sarakkeessa;
        ++k;
    }
    valintakenttienLkm_ = int16_t(k - 1);
    // With no usable field the first pair, made in build, is hidden; the loop in kyselyAja then
    // runs zero times.
    if (valintakenttienLkm_ == 0) {
        control(Otsake, 1)->setVisible(false);
        control(Kenttä, 1)->setVisible(false);
    }
    ui::Control& suorita = *control(Suorita);
    // The lowest label edge is used, not the last one, because the last column may be shorter than
    // the first.
    suorita.setTop(alin + Väli);
    ui::Control& ruudukko = *control(Ruudukko);
    // The grid's lower edge stays in place while its top moves down. Three fields in one column
    // end at 1175, the button stands at 1275 and the grid starts at 1750, leaving 6800 - 1750 =
    // 5050 of height. Below 1500 the height is not reduced, and the edge moves down instead.
    const int32_t alaosa = ruudukko.Top() + ruudukko.Height();
    ruudukko.setTop(suorita.Top() + suorita.Height() + Väli);
    ruudukko.setHeight(std::max(alaosa - ruudukko.Top(), 1500));
}

void OmaAnalyysiselausformi::TeeSarakemääritykset()
{
    jet::Recordset* rs = tietue();
    if (!rs)
        return;
    grid::ListGrid& t = taulukko();
    for (int i = 0; i < rs->fieldCount(); ++i) {
        const jet::FieldDef& kenttä = rs->field(i).def;
        const int sarake = FlexSarakeNimellä(t, kenttä.name);
        // The column is found by the field's name; a field without such a column is left out.
        if (sarake < 0)
            continue;
        if (kenttä.type == jet::DataType::Currency)
            t.setColFormat(sarake, RahaMuoto);  // "10 000,00", not "0010000,00"
        else if (kenttä.type == jet::DataType::Date)
            t.setColFormat(sarake, PvmMuoto);
        else
            continue;
        // The width is set after the format, since the formatted text can be wider than the raw
        // value. Columns whose format was not changed keep their width.
        t.autoSizeColumn(sarake);
    }
}

void OmaAnalyysiselausformi::TeeSummasarakkeet()
{
    jet::Recordset* rs = tietue();
    if (!rs)
        return;
    grid::ListGrid& t = taulukko();
    struct Summa {
        int sarake;
        QString muoto;
    };
    // The money and floating-point fields are gathered once, each with its column and format, and
    // then used for every group below.
    std::vector<Summa> summat;
    for (int i = 0; i < rs->fieldCount(); ++i) {
        const jet::FieldDef& kenttä = rs->field(i).def;
        if (kenttä.type != jet::DataType::Currency && kenttä.type != jet::DataType::Double)
            continue;
        const int sarake = FlexSarakeNimellä(t, kenttä.name);
        if (sarake >= 0)
            summat.push_back({sarake, kenttä.type == jet::DataType::Currency ? SummaMuotoRaha : SummaMuotoLuku});
    }
    // The group list is kept with a comma before each name: ",Tili,Kausi" loses its first comma
    // here and gives Tili and Kausi. An empty list means grand totals only.
    const QStringList ryhmät = Välisummasarakkeet.mid(1).split(u',', Qt::SkipEmptyParts);
    if (ryhmät.isEmpty()) {
        for (const Summa& summa : summat)
            t.Subtotal(GrandTotal, summa.sarake, summa.muoto, paletti(GrandTotalVäri), QStringLiteral("Kaikki yhteensä"));
        return;
    }
    int n = 0;
    for (const QString& ryhmä : ryhmät) {
        const int ryhmäsarake = FlexSarakeNimellä(t, ryhmä);
        // A chosen group column can be absent from this result; it is passed over and adds no
        // total rows.
        if (ryhmäsarake < 0)
            continue;
        for (const Summa& summa : summat) {
            // The counter runs on across all groups, so each pair of group and sum takes the next
            // colour: 0 gives 2, 13 gives 15, and 14 starts again from 2.
            const int väri = 2 + n % (PalettiVärejä - 2);
            t.Subtotal(ryhmäsarake, summa.sarake, summa.muoto, paletti(väri), QStringLiteral("%s yhteensä"));
            t.Subtotal(GrandTotal, summa.sarake, summa.muoto, paletti(GrandTotalVäri), QStringLiteral("Kaikki yhteensä"));
            ++n;
        }
    }
}

bool OmaAnalyysiselausformi::TeeSqlKysely()
{
    // Passing false makes the query run even when every box is empty, which is how clearing the
    // selections brings all the rows back.
    return kyselyAja(false);
}

// Collects the selections, rebuilds the query from the given one and runs it unless the rows on
// screen already answer it. False means that a selection could not be read or the database refused
// the query; the totals, the row count and the dispatcher's notice are then left out.
bool OmaAnalyysiselausformi::kyselyAja(bool perusRivitLadattu)
{
    // The button stays disabled after the run, whether it succeeded or not, until onChange sees a
    // selection edited.
    control(Suorita)->setEnabled(false);
    jet::Recordset* rs = tietue();
    std::vector<AnalyysiValinta> valinnat;
    for (int i = 1; i <= valintakenttienLkm_; ++i) {
        AnalyysiValinta valinta;
        valinta.kenttä = control(Otsake, i)->Tag.trimmed();
        valinta.rajaus = control(Kenttä, i)->Text().trimmed();
        // The field's type goes along so that the condition can be written to suit it; a name that
        // the recordset does not know leaves the option empty.
        const int kohta = rs ? rs->fieldIndex(valinta.kenttä) : -1;
        if (kohta >= 0)
            valinta.tyyppiOptio = QStringLiteral("KentänTyyppi=") + QString::number(int(rs->field(kohta).def.type));
        valinnat.push_back(valinta);
    }
    const std::optional<AnalyysiKysely> kysely = AnalyysiKyselyRakenna(perusSqlKysely_, unionKysely_, valinnat);
    // A selection that cannot be read ends the run before the grid or the stored query is touched.
    if (!kysely)
        return false;
    rajausehtoteksti_ = kysely->rajausehtoteksti;
    const bool valintoja = std::any_of(valinnat.begin(), valinnat.end(),
                                       [](const AnalyysiValinta& v) { return !v.rajaus.isEmpty(); });
    if (!perusRivitLadattu || valintoja || unionKysely_ || !rs) {
        data_.RecordSource = kysely->sql;
        if (!data_.Refresh()) {
            ErrorShow(QStringLiteral("Analyysiselauksen kyselyssä"));
            return false;
        }
    }
    // Stored only after the run has succeeded, so the popup request carries the query whose rows
    // are on the screen.
    nykyinenSqlKysely_ = kysely->sql;
    ViimeisinSqlKysely = kysely->sql;
    // Fetched again because the refresh above may have replaced the recordset; the earlier pointer
    // must not be used past this point.
    rs = tietue();
    // The totals' pass over the rows counts them as well.
    TeeSummasarakkeet();
    taulukko().settle();
    // An empty result takes the notice away instead of showing a count of 0.
    if (!rs->hasCurrentRecord())
        HuomautusPoistaViiveellä(this);
    else
        HuomautusNäytä(this, LukuTekstinä(double(rs->fullRecordCount())) + QStringLiteral(" riviä"));
    QString tehty = analyysipyyntö(QStringLiteral("SqlKyselyTehty"));
    pyyntö(tehty);
    return true;
}

QString OmaAnalyysiselausformi::analyysipyyntö(const QString& alatoiminto) const
{
    QString teksti = Toimintopyyntö(QStringLiteral("Analyysiselaus"));
    ToimintopyyntöAseta(teksti, Toiminto, QStringLiteral("Alatoiminto"), alatoiminto);
    ToimintopyyntöAseta(teksti, Toiminto, QStringLiteral("Nimitys"), OtsikkoIlmanYrityksenNimeä(*this));
    return teksti;
}

// The dispatcher puts its answer into the same text, which is why callers pass a named variable:
// PopupListaTee reads the popup commands back out of its request.
bool OmaAnalyysiselausformi::pyyntö(QString& teksti)
{
    return ToimintopyyntöSuorita(teksti) != 0;
}

void OmaAnalyysiselausformi::PopupListaTee()
{
    grid::ListGrid& t = taulukko();
    // The cell under the mouse is remembered in members, because the command chosen from the popup
    // runs later and needs the column then.
    hiirenSarake_ = int16_t(t.MouseCol());
    hiirenRivi_ = int16_t(t.MouseRow());
    // Row 0 holds the headings, so only a click on a data row moves the current cell. The column
    // is kept, or set to 0 when there was none.
    if (hiirenRivi_ > 0)
        t.setCurrentCell(hiirenRivi_, std::max<int>(t.currentIndex().column(), 0));
    QString solu;
    int16_t tyyppi = 0;
    hiirenSarakkeenNimi_.clear();
    jet::Recordset* rs = tietue();
    if (hiirenSarake_ >= 0) {
        hiirenSarakkeenNimi_ = t.TextMatrix(0, hiirenSarake_);
        if (hiirenRivi_ > 0)
            solu = t.TextMatrix(hiirenRivi_, hiirenSarake_);
        // Column 0 belongs to no field and field k is in column k + 1, so the test keeps the index
        // inside the recordset.
        if (rs && hiirenSarake_ >= 1 && hiirenSarake_ - 1 < rs->fieldCount())
            tyyppi = int16_t(rs->field(hiirenSarake_ - 1).def.type);
    }
    QString hiiri = analyysipyyntö(QStringLiteral("MouseDown"));
    ToimintopyyntöAseta(hiiri, Selausruutu, QStringLiteral("Kenttä"), hiirenSarakkeenNimi_);
    ToimintopyyntöAseta(hiiri, Selausruutu, QStringLiteral("AlkionArvo"), solu);
    // The dispatcher's commands come first in the list and the general ones are added after them.
    // If the request is not handled, the list stays as the caller left it, which is empty from
    // onMouseDown.
    if (pyyntö(hiiri))
        PopupKomentolista = ToimintopyyntöArvo(hiiri, QStringLiteral("Paluuarvo"), QStringLiteral("PopUpKomennot"));
    // With no rows to print or export, only the dispatcher's commands are offered.
    if (!rs || !rs->hasCurrentRecord())
        return;
    QString& lista = PopupKomentolista;
    lista += QStringLiteral("/Tulosta/Tallenna tiedot levylle/Graafinen tulostus/Tallenna xml-tiedostoon");
    // Commas around both texts make whole names match: ",Tili,Kausi," contains ",Tili," but not
    // ",Til,". The result decides whether the column can be added to the groups or removed.
    const bool välisumma = (Välisummasarakkeet + u',').contains(u',' + hiirenSarakkeenNimi_ + u',', Qt::CaseInsensitive);
    lista += välisumma ? QStringLiteral("/Poista välisummasarake") : QStringLiteral("/Välisummasarake");
    if (!Välisummasarakkeet.isEmpty())
        lista += QStringLiteral("/Ei välisummia");
    if (tyyppi == Muistio || tyyppi == PitkäTeksti)
        lista += QStringLiteral("/Muuta rivien korkeus");
    lista += QStringLiteral("/Siirrä tiedot Exceliin/Siirrä tiedot Wordiin/Muu tulostus (rtf-teksti)");
}

void OmaAnalyysiselausformi::PopupToimintoSuorita()
{
    // A copy is taken because the member is cleared at the end and the code called in between
    // might change it.
    const QString komento = PopupKomento;
    if (komento.isEmpty())
        return;
    jet::Recordset* rs = tietue();
    if (komento == QStringLiteral("Siirrä tiedot Exceliin") && rs) {
        SiirräExceliin(*rs, QString());
    } else if (komento == QStringLiteral("Siirrä tiedot Wordiin") && rs) {
        SiirräWordiin(*rs, QString());
    } else if (komento == QStringLiteral("Muu tulostus (rtf-teksti)") && rs) {
        RtfKirjeetTulosta(*rs, QString());
    } else if (komento == QStringLiteral("Graafinen tulostus") && rs) {
        // The chart title is cut at the first underscore, so "Myynti_2" gives "Myynti"; a title
        // without one is used whole.
        GrafiikkaTulosta(*rs, OtsikkoIlmanYrityksenNimeä(*this).section(u'_', 0, 0), QString(), QString());
    } else if (komento == QStringLiteral("Tulosta")) {
        const QString otsikko = KenttänimiSelväkieliseksi(Caption()) + u' ' + PvmNäytölle(QDate::currentDate());
        TaulukkoEsikatseluun(otsikko, FlexTaulukoksi(taulukko()));
    } else if (komento == QStringLiteral("Tallenna tiedot levylle") && rs) {
        TallennaTabTiedostoon(*rs, QString());
    } else if (komento == QStringLiteral("Tallenna xml-tiedostoon") && rs) {
        TaulukkoTalletaXml(*this, *rs);
    } else if (komento == QStringLiteral("Ei välisummia")) {
        // The list is emptied first, then the old total rows are removed and the totals made
        // again. With no groups left, that yields the grand totals alone.
        Välisummasarakkeet.clear();
        taulukko().clearSubtotals();
        TeeSummasarakkeet();
    } else if (komento == QStringLiteral("Välisummasarake")) {
        // The comma goes in front even for the first name, as TeeSummasarakkeet drops one
        // character from the start of the list.
        Välisummasarakkeet += u',' + hiirenSarakkeenNimi_;
        TeeSummasarakkeet();
    } else if (komento == QStringLiteral("Poista välisummasarake")) {
        // The name is removed together with its leading comma, which keeps the form of the list.
        // The rows have to be cleared before the rebuild, or the totals of the removed group would
        // remain.
        Välisummasarakkeet = MrkPoistaJono(Välisummasarakkeet, u',' + hiirenSarakkeenNimi_);
        taulukko().clearSubtotals();
        TeeSummasarakkeet();
    } else if (komento == QStringLiteral("Muuta rivien korkeus")) {
        FlexRivienKorkeusSovita(taulukko(), hiirenSarake_, 0);
    } else {
        // A command not handled above goes to the dispatcher with the conditions, the window's
        // title and the full query, so the receiver can work on the same rows. The dispatcher's
        // own popup commands take this way.
        QString popup = Toimintopyyntö(QStringLiteral("PopUp"));
        ToimintopyyntöAseta(popup, Toiminto, QStringLiteral("PopUpToimintoTeksti"), komento);
        ToimintopyyntöAseta(popup, Selausruutu, QStringLiteral("SelauksenRajausehdot"), rajausehtoteksti_);
        ToimintopyyntöAseta(popup, Toiminto, QStringLiteral("Nimitys"), OtsikkoIlmanYrityksenNimeä(*this));
        ToimintopyyntöAseta(popup, QStringLiteral("Sqlkysely"), QStringLiteral("Kokonaan"), nykyinenSqlKysely_);
        pyyntö(popup);
    }
    PopupValittu = 0;
    PopupKomento.clear();
}

void OmaAnalyysiselausformi::onActivate()
{
    Form::onActivate();
    LaskinKohde = control(Suorita);
}

void OmaAnalyysiselausformi::onResize()
{
    FormResizeYleinen(*this, FormTaulukko(*this), 1);
}

void OmaAnalyysiselausformi::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    // The boxes of the array share one name, so this covers all the selection fields; the limit is
    // set before the base class handles the key.
    if (kontrolli.Name() == Kenttä)
        KenttäPituus = ValintatekstinPituus;
    Form::onKeyPress(kontrolli, merkki);
}

int16_t OmaAnalyysiselausformi::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x,
                                            double y)
{
    if (kontrolli.Name() != Ruudukko)
        return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
    // Other buttons end here without reaching the base class; 2 is the right button, which opens
    // the popup.
    if (painike != 2)
        return 0;
    // PopupListaTee appends to the list, so the commands of an earlier click must be removed
    // first. The base class is called last, when the list is ready.
    PopupKomentolista.clear();
    PopupListaTee();
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

void OmaAnalyysiselausformi::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == Suorita) {
        TeeSqlKysely();
    } else if (kontrolli.Name() == Ruudukko) {
        // Grid clicks arrive through the connection made in build. The dispatcher's answer is not
        // used here.
        QString klikkaus = analyysipyyntö(QStringLiteral("Click"));
        pyyntö(klikkaus);
    }
}

void OmaAnalyysiselausformi::onChange(ui::Control& kontrolli)
{
    if (kontrolli.Name() != Kenttä)
        return;
    // An edited selection makes the rows on screen out of date, so the run button is enabled
    // again.
    control(Suorita)->setEnabled(true);
    MerkkimääräNäytä(*this, kontrolli);
}

}  // namespace zelvo
