/*
 * Edits a report definition as grid rows, each with a level, a text and an account selection, and
 * keeps each definition in a file of its own. The grid is the working copy: reading a file fills
 * it, the boxes beside it show the current row, and riviPäivitä carries the boxes back to it. The
 * enabled state of the Tallenna button doubles as the mark of unsaved changes, which closing the
 * window checks. While täytetään_ is set, several handlers ignore changes made by the code itself.
 * The test print saves the definition first and then refers to it by file name.
 */
#include "reports/TulostusmaaritysForm.h"

#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/ikkunat.h"
#include "forms/listat.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flex.h"
#include "forms/ruudukot_flexvalikko.h"
#include "forms/ruutunappain.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"
#include "printing/tulostustyo.h"
#include "reports/omalaskelma.h"
#include "reports/omalaskelmatiedosto.h"

#include <QComboBox>
#include <QLineEdit>

namespace zelvo {

namespace {

using ui::ControlKind;

constexpr int16_t Ikkunapaikka = 190;
constexpr int16_t OikeaPainike = 2;
constexpr int16_t CtrlTila = 2;
constexpr int TasoSarake = 1;
constexpr int NimitysSarake = 2;
constexpr int TilitSarake = 3;
// Levels 0 to 8 are headings and 10 to 14 are sums; 9 is not in use. A sum level less 10 is the
// heading level it sums to, so 12 is the sum for level 2.
constexpr int SuurinOtsikkotaso = 8;
constexpr int PieninSummataso = 10;
constexpr int SuurinSummataso = 14;
// A row's text and its sum definition take at most this many typed characters.
constexpr int16_t RivinKentänPituus = 100;
// A definition's file name as typed into the name box.
constexpr int16_t NimenPituus = 30;
const QString UusiRaportti = QStringLiteral("Uusi raportti");
// These texts are both the menu items and the commands compared in PopupToimintoSuorita. The menu
// list joins them with a slash, so none of them may contain one.
const QString LisääTasoihin = QStringLiteral("Lisää allaoleviin tasonumeroihin yksi");
const QString VähennäTasoista = QStringLiteral("Vähennä allaolevista tasonumeroista yksi");
const QString PoistaAllaolevat = QStringLiteral("Poista allaolevat rivit");
const QString Tasovalinta = QStringLiteral("OtsikonTasoOption");

// True for 0 to 8 and 10 to 14; 9, 15 and negative numbers are not levels.
bool onTaso(int taso) { return (taso >= 0 && taso <= SuurinOtsikkotaso) || (taso >= PieninSummataso && taso <= SuurinSummataso); }

// Indents by three spaces for each level, counting a sum like the heading it belongs to: levels 2
// and 12 both get six spaces and level 10 none. The text is trimmed first, so setting a row again
// does not add to its indent.
QString sisennetty(int taso, const QString& teksti) { return QString(3 * std::max(0, taso % 10), u' ') + teksti.trimmed(); }

// The characters that would cut or shift the row when the file is read back.
bool kielletty(QChar merkki) { return merkki == u'\'' || merkki == u'|'; }
QString ilmanKiellettyjä(QString teksti)
{
    // onKeyPress stops these characters when they are typed; this also catches text that was
    // pasted into a box.
    teksti.removeIf(kielletty);
    return teksti;
}

}  // namespace

// Builds the print request as settings under section and key: the definition's file name and two
// balance columns, this year's and the previous year's. The sign change is written only when it is
// asked for.
QString TestitulostuksenPyyntö(const QString& tiedostonimi, bool summienKääntö)
{
    QString pyyntö;
    // The names are converted from UTF-8 because some of them, such as Nollaryhmät, contain
    // letters outside ASCII.
    const auto aseta = [&pyyntö](const char* osio, const char* avain, const QString& arvo) {
        ToimintopyyntöAseta(pyyntö, QString::fromUtf8(osio), QString::fromUtf8(avain), arvo);
    };
    aseta("Tulostusvalinta", "Valintalistavalinta", tiedostonimi);
    aseta("Tulostus", "Kokonaan", QStringLiteral("-1"));
    aseta("Tulostusvalinta", "Nollaryhmät", QStringLiteral("1"));
    // The count has to agree with the numbered column settings below, which run from 0 to 1.
    aseta("Tulostusvalinnat", "Aikavalintalkm", QStringLiteral("2"));
    aseta("Tulostusmääritys", "SqlSaldovalinnat0", QStringLiteral("Vuosisaldo_euro"));
    aseta("Tulostusvalinnat", "Aikavalintateksti0", QStringLiteral("Vuosisaldo euro"));
    aseta("Tulostusmääritys", "SqlSaldovalinnat1", QStringLiteral("Edellinen_vuosi_euro"));
    aseta("Tulostusvalinnat", "Aikavalintateksti1", QStringLiteral("Ed. vuosisaldo euro"));
    if (summienKääntö)
        aseta("Tulostusvalinnat", "SummienKääntö", QStringLiteral("1"));
    return pyyntö;
}

TulostusmääritysForm::TulostusmääritysForm() : Form(TulostusmääritysFormNimi)
{
    WinParamNro = Ikkunapaikka;
}

ui::Control& TulostusmääritysForm::c(const QString& nimi, int indeksi) const { return *control(nimi, indeksi); }

grid::FlexGrid& TulostusmääritysForm::flex() const { return *c(QStringLiteral("flex")).widgetAs<grid::FlexGrid>(); }

void TulostusmääritysForm::build()
{
    setCaption(QStringLiteral("Omien laskelmien määritys"));
    setWidth(12600);
    setHeight(8400);
    const auto lisää = [this](ControlKind laji, const char* nimi, const QString& teksti, int vasen, int ylä, int leveys,
                              int korkeus = 300) -> ui::Control& {
        ui::Control& k = addControl(laji, QString::fromUtf8(nimi));
        if (!teksti.isEmpty())
            k.setCaption(teksti);
        k.Move(vasen, ylä, leveys, korkeus);
        return k;
    };
    ui::Control& nimet = lisää(ControlKind::ComboBox, "RaporttinimetCombo", QString(), 120, 120, 5000);
    if (auto* combo = nimet.widgetAs<QComboBox>()) {
        combo->setEditable(true);
        // The same limit as NimenPituus, which onKeyPress uses for typing in this box.
        combo->lineEdit()->setMaxLength(30);
    }
    auto* taulukko = new grid::FlexGrid;
    addWidgetControl(taulukko, QStringLiteral("flex")).Move(120, 560, 8400, 6800);
    // Reloads the boxes when the row changes. A move between columns of the same row is ignored,
    // as it would wipe out text typed but not yet carried to the row. With the grid as context,
    // the connection ends when the grid is destroyed.
    QObject::connect(taulukko, &grid::FlexGrid::currentCellChanged, taulukko, [this](int rivi, int, int edellinen, int) {
        if (rivi != edellinen)
            ValittuKäsiteltäväRivi();
    });

    ui::Control& kehys = lisää(ControlKind::Frame, "OtsikonTasoKehys", QStringLiteral("Otsikon taso"), 8700, 480, 3700, 4300);
    for (int taso = 0; taso <= SuurinSummataso; ++taso) {
        if (!onTaso(taso))
            continue;
        // The control index is the level itself, so onClick can pass Index() on as the level and
        // control(Tasovalinta, 9) finds nothing.
        ui::Control& valinta = addControl(ControlKind::OptionButton, Tasovalinta, taso, &kehys);
        QString otsikko = QStringLiteral("Taso ") + QString::number(taso);
        if (taso == 0)
            otsikko = QStringLiteral("Taso 0 (katenimitys)");
        else if (taso == PieninSummataso)
            otsikko = QStringLiteral("Yhteissumma tasolle 0");
        else if (taso > PieninSummataso)
            otsikko = QStringLiteral("Tasolle ") + QString::number(taso - PieninSummataso);
        valinta.setCaption(otsikko);
        // Closes the gap left by the unused level 9: level 8 takes place 8, level 10 place 9 and
        // level 14 place 13.
        const int paikka = taso < PieninSummataso ? taso : taso - 1;
        valinta.Move(120, 280 + paikka * 280, 3400, 270);
    }
    lisää(ControlKind::Label, "NimitysLabel", QStringLiteral("Nimitys:"), 8700, 4900, 3700);
    lisää(ControlKind::TextBox, "Nimitys", QString(), 8700, 5180, 3700).widgetAs<QLineEdit>()->setMaxLength(100);
    lisää(ControlKind::Label, "TilitLabel", QStringLiteral("Tilit:"), 8700, 5560, 3700);
    lisää(ControlKind::TextBox, "Tilit", QString(), 8700, 5840, 3700).widgetAs<QLineEdit>()->setMaxLength(100);
    lisää(ControlKind::CommandButton, "PäivitäRivi", QStringLiteral("&Päivitä rivi"), 8700, 6300, 1200, 375);
    lisää(ControlKind::CommandButton, "LisääRivi", QStringLiteral("&Lisää rivi"), 9950, 6300, 1200, 375);
    lisää(ControlKind::CommandButton, "PoistaRivi", QStringLiteral("Poista rivi"), 11200, 6300, 1200, 375);
    lisää(ControlKind::CheckBox, "SummienKääntö", QStringLiteral("Tulostettaessa summien etumerkki vaihdetaan"), 120, 7450,
          5200);
    lisää(ControlKind::CommandButton, "Tallenna", QStringLiteral("&Tallenna"), 5500, 7400, 1400, 375);
    lisää(ControlKind::CommandButton, "Testitulostus", QStringLiteral("Tallenna+testitulostus"), 7000, 7400, 2400, 375);
    lisää(ControlKind::Label, "Huomautusteksti", QString(), 120, 7900, 12300);
}

void TulostusmääritysForm::onLoad()
{
    Form::onLoad();
    IkkunanPaikka(*this, 1, Ikkunapaikka);
}

void TulostusmääritysForm::onUnload(int16_t&) { IkkunanPaikka(*this, 2, Ikkunapaikka); }

void TulostusmääritysForm::onQueryUnload(int16_t& cancel, ui::UnloadMode)
{
    // An enabled Tallenna means unsaved changes. The question is whether to discard them, so the
    // answer no, which is 0, cancels the closing.
    if (c(QStringLiteral("Tallenna")).Enabled()
        && KysymysKylläEi(QStringLiteral("Muutoksia ei ole tallennettu, hylätäänkö muutokset"), 0) == 0)
        cancel = 1;
}

void TulostusmääritysForm::Aloitus()
{
    // A visible window is shown as it is; starting over would empty the grid and lose unsaved
    // rows.
    if (isLoaded() && Visible()) {
        FormNäytä(*this);
        return;
    }
    Load();
    // The columns and headings must be in place before a definition is read, because
    // LueMääritysLevyltä resets only the rows.
    Perusmääritykset();
    const QString nimet = DirLista(Käynnistyshakemisto + QStringLiteral("/*") + OmalaskelmanTarkenne);
    if (!nimet.trimmed().isEmpty()) {
        täytetään_ = true;
        int32_t indeksi = 0;
        QString lista = nimet;
        // Line breaks left at the end of the list would become an empty name in the combo box.
        while (lista.endsWith(QStringLiteral("\r\n")))
            lista.chop(2);
        ComboTäytä(c(QStringLiteral("RaporttinimetCombo")), lista, indeksi, QStringLiteral("\r\n"));
        täytetään_ = false;
        // Called directly because the flag above held back the load that a click in the combo box
        // would have started.
        LueMääritysLevyltä();
    } else {
        c(QStringLiteral("RaporttinimetCombo")).setText(UusiRaportti);
        Perusmääritykset();
        // A new definition begins with one empty row at level 0, so the boxes have a row to work
        // on at once.
        riviAseta(1, 0, QString(), QString());
        // Comes after the name is set, because a change in the name box enables saving through
        // onChange.
        tallennettavissa(false);
        ValittuKäsiteltäväRivi();
    }
    FormNäytä(*this);
}

void TulostusmääritysForm::Perusmääritykset()
{
    grid::FlexGrid& g = flex();
    // Leaves the heading row alone, which removes earlier data rows as well.
    g.setRows(1);
    g.setCols(4);
    g.setFixedRows(1);
    g.setFixedCols(1);
    FlexPerusasetukset(g);
    g.setTextMatrix(0, TasoSarake, QStringLiteral("Taso"));
    g.setTextMatrix(0, NimitysSarake, QStringLiteral("Nimitys"));
    g.setTextMatrix(0, TilitSarake, QStringLiteral("Tilit"));
    for (int s = 0; s < g.Cols(); ++s) {
        // Cells are not edited in place: changes go through the boxes, where forbidden characters
        // are removed and the indent is set.
        g.setColEditable(s, false);
        g.setColWidth(s, 800);
    }
}

// Row 0 holds the headings and a negative row means that none is selected, so neither counts as
// data.
bool TulostusmääritysForm::dataRivi(int rivi) const { return rivi >= 1 && rivi < flex().Rows(); }

void TulostusmääritysForm::tallennettavissa(bool päällä) { c(QStringLiteral("Tallenna")).setEnabled(päällä); }

void TulostusmääritysForm::riviAseta(int rivi, int taso, const QString& teksti, const QString& tilit)
{
    grid::FlexGrid& g = flex();
    // A row number one past the end appends: with five rows, row 5 makes the grid six rows long.
    // LueMääritysLevyltä relies on this by passing Rows().
    if (rivi >= g.Rows())
        g.setRows(rivi + 1);
    g.setTextMatrix(rivi, TasoSarake, QString::number(taso));
    g.setTextMatrix(rivi, NimitysSarake, sisennetty(taso, teksti));
    g.setTextMatrix(rivi, TilitSarake, tilit);
}

void TulostusmääritysForm::LueMääritysLevyltä()
{
    ui::Control& nimet = c(QStringLiteral("RaporttinimetCombo"));
    const QString nimi = nimet.ListIndex() >= 0 ? nimet.List(nimet.ListIndex()) : nimet.Text();
    Odota();
    const QString polku = OmalaskelmanPolku(nimi);
    const QString teksti = polku.isEmpty() ? QString() : FileLueMerkkijonoksi(polku);
    // A name without a path and a file that gives no text end the same way: with a message, and
    // with the grid left as it was.
    if (teksti.isEmpty()) {
        OdotaPois();
        ErrorShow(QStringLiteral("Virhe oman määrityksen tulostuksessa, määritystiedostoa '") + nimi + QStringLiteral("' ei ole"));
        return;
    }
    // Splitting at the line feed and removing the carriage return from each line accepts both
    // kinds of line ending.
    QStringList rivit = teksti.split(u'\n');
    täytetään_ = true;
    // The first line holds the options and is taken off the list here, so the loop below sees
    // definition rows alone. TalletaMääritysLevylle writes the lines in the same order.
    c(QStringLiteral("SummienKääntö")).setValue(OmalaskelmanSummienKääntö(rivit.takeFirst().remove(u'\r')) != 0 ? 1 : 0);
    grid::FlexGrid& g = flex();
    g.setRows(1);
    for (const QString& rivi : std::as_const(rivit)) {
        // A line that does not parse as a row is passed over, and the rows after it close up.
        if (const auto luettu = OmalaskelmariviLue(QString(rivi).remove(u'\r')))
            riviAseta(g.Rows(), luettu->taso, luettu->teksti, luettu->tilit);
    }
    for (int s = 0; s < g.Cols(); ++s) {
        g.autoSizeColumn(s);
        g.setColWidth(s, std::max(800, g.ColWidth(s)));
    }
    täytetään_ = false;
    if (g.Rows() > 1)
        g.setCurrentCell(1, TasoSarake);
    // Called explicitly because the current row number may be the same as before, and then the
    // grid's handler does not refresh the boxes.
    ValittuKäsiteltäväRivi();
    // Done after the filling, since the definition now matches its file.
    tallennettavissa(false);
    OdotaPois();
}

void TulostusmääritysForm::ValittuKäsiteltäväRivi()
{
    grid::FlexGrid& g = flex();
    const int rivi = g.currentRow();
    if (dataRivi(rivi)) {
        // Keeps onChange from taking the texts set below for typing by the user.
        täytetään_ = true;
        const int taso = g.TextMatrix(rivi, TasoSarake).toInt();
        for (int i = 0; i <= SuurinSummataso; ++i) {
            // The null check passes over number 9, which has no button.
            if (ui::Control* valinta = control(Tasovalinta, i))
                valinta->setValue(i == taso ? -1 : 0);
        }
        // The indent belongs to the grid; riviAseta adds it again from the level when the row is
        // updated.
        c(QStringLiteral("Nimitys")).setText(g.TextMatrix(rivi, NimitysSarake).trimmed());
        c(QStringLiteral("Tilit")).setText(g.TextMatrix(rivi, TilitSarake));
        // A sum row takes its amount from other rows, so it has no account selection to edit.
        const bool tilit = taso < PieninSummataso;
        c(QStringLiteral("Tilit")).setEnabled(tilit);
        c(QStringLiteral("TilitLabel")).setEnabled(tilit);
        täytetään_ = false;
    }
    // Disabled last, because a level click goes through tasoValittu, which enables it. From here
    // on it shows whether the boxes have been changed since the row was loaded.
    c(QStringLiteral("PäivitäRivi")).setEnabled(false);
}

int TulostusmääritysForm::valittuTaso() const
{
    // Returns the lowest selected level, or 0 when no button is selected.
    for (int i = 0; i <= SuurinSummataso; ++i) {
        if (const ui::Control* valinta = control(Tasovalinta, i); valinta && valinta->Value() != 0)
            return i;
    }
    return 0;
}

void TulostusmääritysForm::tasoValittu(int taso)
{
    // Choosing a level changes the boxes alone; the grid row gets it when riviPäivitä runs.
    c(QStringLiteral("PäivitäRivi")).setEnabled(true);
    const bool tilit = taso < PieninSummataso;
    c(QStringLiteral("Tilit")).setEnabled(tilit);
    c(QStringLiteral("TilitLabel")).setEnabled(tilit);
    if (!tilit)
        c(QStringLiteral("Tilit")).setText(QString());
}

void TulostusmääritysForm::riviPäivitä()
{
    const int rivi = flex().currentRow();
    if (!dataRivi(rivi)) {
        HuomautusNäytä(this, QStringLiteral("Riviä ei ole valittu, ei voi päivittää"));
    } else {
        // The row is rewritten as a whole from the level and both boxes, with the forbidden
        // characters removed.
        riviAseta(rivi, valittuTaso(), ilmanKiellettyjä(c(QStringLiteral("Nimitys")).Text()),
                  ilmanKiellettyjä(c(QStringLiteral("Tilit")).Text()));
        FokusAseta(&c(QStringLiteral("Nimitys")));
    }
    c(QStringLiteral("PäivitäRivi")).setEnabled(false);
    tallennettavissa(true);
}

void TulostusmääritysForm::riviLisää()
{
    grid::FlexGrid& g = flex();
    int nykyinen = g.currentRow();
    if (nykyinen < 0) {
        HuomautusNäytä(this, QStringLiteral("Riviä ei ole valittu, ei voi lisätä"));
        return;
    }
    // With the heading row current, the new row goes to the first data place.
    nykyinen = std::max(nykyinen, 1);
    // A row normally goes above the current one; with Ctrl held on the last row it goes after it.
    // With data rows 1 to 4 and row 4 current, a plain click inserts at 4 and moves the old row to
    // 5, while Ctrl inserts at 5.
    const bool perään = nykyinen == g.Rows() - 1 && ViimeisinVaihtotila == CtrlTila;
    const int uusi = perään ? g.Rows() : std::min(nykyinen, g.Rows());
    g.insertRow(uusi);
    riviAseta(uusi, 0, QString(), QString());
    g.setCurrentCell(perään ? nykyinen : uusi, TasoSarake);
    tallennettavissa(true);
    // Inserting at the current place can leave the row number unchanged, so the boxes are
    // refreshed here and not left to the grid's handler.
    ValittuKäsiteltäväRivi();
}

void TulostusmääritysForm::riviPoista()
{
    grid::FlexGrid& g = flex();
    const int rivi = g.currentRow();
    if (!dataRivi(rivi)) {
        HuomautusNäytä(this, QStringLiteral("Riviä ei ole valittu, ei voi poistaa"));
    } else {
        g.removeRow(rivi);
        tallennettavissa(true);
    }
    // Another row may now stand in the same place, so the boxes are loaded again.
    ValittuKäsiteltäväRivi();
}

// Every row from the clicked one down moves one level, except the rows already at the limit.
void TulostusmääritysForm::tasotSiirrä(int muutos)
{
    grid::FlexGrid& g = flex();
    int rajalla = 0;
    // The start is at least 1, so the heading row is not taken for a level.
    for (int rivi = std::max(PopupRivi, 1); rivi < g.Rows(); ++rivi) {
        const int taso = g.TextMatrix(rivi, TasoSarake).toInt();
        // Headings stop at 0 and 8 and sums at 10 and 14, so a shift cannot turn one kind into the
        // other or produce level 9. Raising levels 3, 8 and 12 gives 4, 8 and 13, and one row is
        // counted as being at the limit.
        const bool raja = muutos > 0 ? (taso == SuurinOtsikkotaso || taso == SuurinSummataso)
                                     : (taso == 0 || taso == PieninSummataso);
        if (raja)
            ++rajalla;
        else
            g.setTextMatrix(rivi, TasoSarake, QString::number(taso + muutos));
    }
    if (rajalla > 0)
        ViestiHuutomerkki(QString::number(rajalla) + (muutos > 0 ? QStringLiteral(" riviä sisälsi suurimman tasonumeron, niitä ei muutettu")
                                                                  : QStringLiteral(" riviä sisälsi pienimmän tasonumeron, niitä ei muutettu")));
}

void TulostusmääritysForm::rivitPoistaAlkaen(int rivi)
{
    // The answer yes is -1. Cutting the row count to the clicked row removes it and everything
    // below: of ten rows, a click on row 4 leaves the headings and rows 1 to 3.
    if (dataRivi(rivi) && KysymysKylläEi(QStringLiteral("Poistetaanko rivit?"), 0) == -1)
        flex().setRows(rivi);
}

void TulostusmääritysForm::PopupToimintoSuorita()
{
    // A command that is not one of these three leaves the shared popup values untouched.
    const QString komento = PopupKomento;
    if (komento == LisääTasoihin)
        tasotSiirrä(1);
    else if (komento == VähennäTasoista)
        tasotSiirrä(-1);
    else if (komento == PoistaAllaolevat)
        rivitPoistaAlkaen(PopupRivi);
    else
        return;
    tallennettavissa(true);
    PopupKomento.clear();
    PopupValittu = 0;
}

// Writes the grid to the file named in the combo box and returns 0, or -1 when nothing was saved.
// With toiminta 1 the window stays open, as the test print needs; with another value it is closed
// after a successful save.
int16_t TulostusmääritysForm::TalletaMääritysLevylle(int16_t toiminta)
{
    grid::FlexGrid& g = flex();
    if (g.Rows() <= 1) {
        ViestiStop(QStringLiteral("Määrityksessä ei ole yhtään riviä, ei voi tallentaa"));
        return -1;
    }
    // The change is made in the grid itself, so the screen and the file agree.
    if (g.TextMatrix(1, TasoSarake).toInt() == 0) {
        ViestiHuutomerkki(QStringLiteral("Määrityksen ensimmäinen rivi ei saa olla katenimitys. Muutetaan rivin taso 0=>1."));
        g.setTextMatrix(1, TasoSarake, QStringLiteral("1"));
    }
    Odota();
    ui::Control& nimet = c(QStringLiteral("RaporttinimetCombo"));
    const QString nimi = OmalaskelmanTiedostonimi(nimet.Text());
    const QString polku = OmalaskelmanPolku(nimi);
    QStringList rivit{OmalaskelmanOptiorivi(c(QStringLiteral("SummienKääntö")).Value() != 0 ? 1 : 0)};
    for (int rivi = 1; rivi < g.Rows(); ++rivi)
        rivit << OmalaskelmariviTekstiksi({g.TextMatrix(rivi, TasoSarake).toInt(), g.TextMatrix(rivi, NimitysSarake),
                                           g.TextMatrix(rivi, TilitSarake)});
    // An empty path is caught before the write is tried, and a non-zero result from the write
    // counts as a failure too. The window stays open so that another name can be given.
    if (polku.isEmpty() || FileTalletaMerkkijonoTiedostoon(rivit.join(QStringLiteral("\r\n")), polku) != 0) {
        OdotaPois();
        ViestiHuutomerkki(QStringLiteral("Talletus ei onnistunut, muuta tiedoston nimi"));
        return -1;
    }
    // The name actually used goes back to the box. Without the flag, onChange would mark the
    // definition as changed right after it was saved.
    täytetään_ = true;
    nimet.setText(nimi);
    täytetään_ = false;
    OdotaPois();
    if (toiminta == 1) {
        tallennettavissa(false);
    } else {
        // Must come before Unload: onQueryUnload would otherwise ask about discarding changes that
        // have just been saved.
        tallennettavissa(false);
        Unload();
        // The window has been unloaded by now, so the notice is given no form and uses the local
        // copy of the name.
        HuomautusNäytä(nullptr, QStringLiteral("Talletettu omalaskelmamääritys tiedostoon '") + nimi + u'\'');
    }
    return 0;
}

void TulostusmääritysForm::testitulostus()
{
    ui::Control& painike = c(QStringLiteral("Testitulostus"));
    // Events are processed during the print, so the button is kept disabled to stop a second print
    // from starting inside the first.
    painike.setEnabled(false);
    if (TalletaMääritysLevylle(1) != 0) {
        HuomautusNäytä(this, QStringLiteral("Virhe määrityksen tallennuksessa"));
    } else {
        // Read after saving, because saving may have replaced the typed name with the file name it
        // used.
        const QString nimi = c(QStringLiteral("RaporttinimetCombo")).Text();
        QString pyyntö = TestitulostuksenPyyntö(nimi, c(QStringLiteral("SummienKääntö")).Value() != 0);
        QString otsikko = QStringLiteral("Omamäärityksen testitulostus, '") + nimi + u'\'';
        QString alatunniste;
        // Printing goes on only when the start returns 0; otherwise there is no print job to fill
        // or to finish.
        if (VsPrinterAloita(otsikko, alatunniste, 0, 0, 0) == 0) {
            OmaLaskelmaTulosta(pyyntö, 0);
            OdotaRuutuNäytä(98);
            ui::uiServices().processEvents();
            OdotaRuutuNäytä(99);
            VsPrinterLoppu();
            OdotaRuutuNäytä(100);
            ui::uiServices().processEvents();
            OdotaRuutuNäytä(-1);
        }
    }
    painike.setEnabled(true);
}

void TulostusmääritysForm::onClick(ui::Control& control)
{
    const QString& nimi = control.Name();
    if (nimi == Tasovalinta)
        tasoValittu(control.Index());
    else if (nimi == QStringLiteral("PäivitäRivi"))
        riviPäivitä();
    else if (nimi == QStringLiteral("LisääRivi"))
        riviLisää();
    else if (nimi == QStringLiteral("PoistaRivi"))
        riviPoista();
    else if (nimi == QStringLiteral("SummienKääntö") && !täytetään_)
        tallennettavissa(true);
    else if (nimi == QStringLiteral("Tallenna")) {
        tallennettavissa(false);
        TalletaMääritysLevylle(0);
    } else if (nimi == QStringLiteral("Testitulostus"))
        testitulostus();
    else if (nimi == QStringLiteral("RaporttinimetCombo") && !täytetään_)
        LueMääritysLevyltä();
}

void TulostusmääritysForm::onChange(ui::Control& control)
{
    // Texts set by the code are not changes by the user.
    if (täytetään_)
        return;
    const QString& nimi = control.Name();
    // Typing in a row's box enables only the row update; the definition counts as changed once the
    // row has been updated.
    if (nimi == QStringLiteral("Nimitys") || nimi == QStringLiteral("Tilit"))
        c(QStringLiteral("PäivitäRivi")).setEnabled(true);
    else if (nimi == QStringLiteral("RaporttinimetCombo"))
        tallennettavissa(true);
}

void TulostusmääritysForm::onKeyPress(ui::Control& control, int16_t& keyAscii)
{
    const QString& nimi = control.Name();
    const bool rivinKenttä = nimi == QStringLiteral("Nimitys") || nimi == QStringLiteral("Tilit");
    if (rivinKenttä && kielletty(QChar(keyAscii))) {
        // Setting the key to zero drops the character, and the beep tells that it was refused.
        keyAscii = 0;
        ui::uiServices().beep();
        return;
    }
    if (rivinKenttä)
        KenttäPituus = RivinKentänPituus;
    else if (nimi == QStringLiteral("RaporttinimetCombo"))
        KenttäPituus = NimenPituus;
    Form::onKeyPress(control, keyAscii);
}

int16_t TulostusmääritysForm::onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y)
{
    if (control.Name() != QStringLiteral("flex"))
        return Form::onMouseDown(control, button, shift, x, y);
    grid::FlexGrid& g = flex();
    const QPoint kohta = g.viewport()->mapFrom(&g, QPoint(ui::twipsToPixels(x), ui::twipsToPixels(y)));
    // A point above the viewport is on the headings and gives row 0; below the last row rowAt
    // gives -1. dataRivi turns both down, so the commands are offered on data rows alone.
    PopupRivi = kohta.y() < 0 ? 0 : g.rowAt(kohta.y());
    if (button == OikeaPainike && dataRivi(PopupRivi))
        PopupKomentolista = LisääTasoihin + u'/' + VähennäTasoista + u'/' + PoistaAllaolevat;
    int sarake = 0;
    return FlexPopupValikkoRaportti(*this, button, shift, x, y, nullptr, g, sarake);
}

TulostusmääritysForm& TulostusmääritysIkkuna() { return ui::forms().instance<TulostusmääritysForm>(); }

}  // namespace zelvo
