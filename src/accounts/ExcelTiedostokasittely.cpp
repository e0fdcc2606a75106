/*
 * Fills a grid with chart rows from a tab-separated text or from one sheet of a workbook, and
 * stores the grid's rows as the chart of the open company. Both ways of reading end in the same
 * grid, and the copy reads the cells back through ruudukonRivit, so what is stored comes from what
 * is shown. Each fill must be followed by kopiointiSalli, which sets the state of the copy button,
 * and must set ensimmäinenRivi_, which the error text of the copy uses. The copy runs in a fixed
 * order: check the rows, ask, back up, write. A stop at any of the first three steps returns
 * before the write.
 */
#include "accounts/ExcelTiedostokasittely.h"

#include "accounts/taulukkotiedosto.h"
#include "accounts/tilikarttarivit.h"
#include "accounts/tilikarttatallennus.h"
#include "accounts/tilikarttateksti.h"
#include "core/kysymykset.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

#include <QColor>

namespace zelvo {

namespace {

// These names tie three places together: build creates the controls by them, onClick picks the
// handler by them, and ruudukko and kopiointiSalli look controls up by them.
const QString Ruudukko = QStringLiteral("vsFlexGrid1");
const QString AvaaCsv = QStringLiteral("AvaaCsvTiedosto");
const QString AvaaExcel = QStringLiteral("AvaaExcelTiedosto");
const QString Kopioi = QStringLiteral("KopioiTilikartta");
// Colour 11 of the classic 16-colour palette.
const QColor KirkasSyaani(0, 255, 255);
constexpr int16_t TilikartanLuvunOhje = 1030;

// Why a text gave no chart line, and what a line holds.
QString tyhjänTekstinSyy(const QString& nimi, const QString& teksti)
{
    QString syy = QStringLiteral("Tiedostosta '") + nimi + QStringLiteral("' ei luettu yhtään tilikartan riviä.");
    // An empty text returns here, because the hint about tabs and the description of the columns
    // would not help with it.
    if (teksti.trimmed().isEmpty())
        return syy + QStringLiteral(" Tiedosto on tyhjä tai sitä ei voi lukea.");
    if (!teksti.contains(u'\t'))
        syy += QStringLiteral(" Tiedoston kenttiä ei ole erotettu sarkaimella.");
    return syy
        + QStringLiteral("\r\n\r\nJokaisella rivillä on sarkaimin erotettuina numero, koodi ja nimi; tilin rivillä "
                         "numero, koodi, tyhjä kenttä, numero ja nimi. Koodi on 1-4 otsikolle, 5 tai 6 tilille ja 8 tai "
                         "9 yhteissummalle.");
}

}  // namespace

ExcelTiedostokäsittely::ExcelTiedostokäsittely() : Form(ExcelTiedostokäsittelyNimi) {}

void ExcelTiedostokäsittely::Aloitus()
{
    // Form comes from the registry, which creates it when needed.
    ui::forms().instance<ExcelTiedostokäsittely>().Show();
}

void ExcelTiedostokäsittely::build()
{
    window()->resize(ui::twipsToPixels(10500), ui::twipsToPixels(7500));
    // Buttons are 2400 twips wide and start 2520 apart, which leaves a gap of 120: the first
    // covers 120 to 2520 and the next starts at 2640.
    auto painike = [this](const QString& nimi, const QString& teksti, int32_t vasen) -> ui::Control& {
        ui::Control& nappi = addControl(ui::ControlKind::CommandButton, nimi);
        nappi.setCaption(teksti);
        nappi.Move(vasen, 120, 2400, 375);
        return nappi;
    };
    painike(AvaaCsv, QStringLiteral("Avaa csv-tiedosto"), 120);
    painike(AvaaExcel, QStringLiteral("Avaa Excel-tiedosto"), 2640);
    // Starts disabled, since there is nothing to copy until a file has filled the grid.
    painike(Kopioi, QStringLiteral("Kopioi tilikartta"), 5160).setEnabled(false);
    auto* taulukko = new grid::FlexGrid;
    // Row 0 is not data: ruudukonRivit starts from row 1, so a grid of one row counts as empty.
    taulukko->setRows(1);
    taulukko->setCols(TilikarttaSarakkeita);
    addWidgetControl(taulukko, Ruudukko).Move(120, 600, 10200, 6600);
}

void ExcelTiedostokäsittely::onLoad()
{
    setCaption(QStringLiteral("Lue Excel-muotoinen tilikartta"));
}

int16_t ExcelTiedostokäsittely::KentänOhjenumero(const ui::Control*) const { return TilikartanLuvunOhje; }

int16_t ExcelTiedostokäsittely::IkkunanOhjenumero() const { return TilikartanLuvunOhje; }

void ExcelTiedostokäsittely::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    if (näppäin == ui::KeyF1 && vaihto == 0) {
        // The key is passed by reference; zeroing it marks F1 as used. F1 with a modifier goes on
        // to the base class.
        näppäin = 0;
        KentänOhjeNäytä(*this, &kontrolli);
        return;
    }
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void ExcelTiedostokäsittely::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name().compare(AvaaCsv, Qt::CaseInsensitive) == 0)
        AvaaCsvTiedosto_Click();
    else if (kontrolli.Name().compare(AvaaExcel, Qt::CaseInsensitive) == 0)
        AvaaExcelTiedosto_Click();
    else if (kontrolli.Name().compare(Kopioi, Qt::CaseInsensitive) == 0)
        KopioiTilikartta_Click();
}

grid::FlexGrid& ExcelTiedostokäsittely::ruudukko() const
{
    // Dereferenced without a test, so it may be called only once build has added the grid.
    return *control(Ruudukko)->widgetAs<grid::FlexGrid>();
}

void ExcelTiedostokäsittely::AvaaCsvTiedosto_Click()
{
    QString nimi;
    // A cancelled dialog or an empty name leaves the earlier grid contents and the copy button as
    // they were.
    if (!FileAvausruutu(nimi, QStringLiteral("csv-tiedostot (*.csv;*.txt)|*.csv;*.txt"), QString()) || nimi.isEmpty())
        return;
    // Checked before reading, since a workbook can carry a text file's extension and its bytes
    // would give no chart lines.
    if (OnkoTyökirja(nimi)) {
        ViestiStop(QStringLiteral("Tiedosto '") + nimi
                   + QStringLiteral("' on taulukkolaskennan työkirja eikä tekstitiedosto. Avaa työkirja painikkeella "
                                    "\"Avaa Excel-tiedosto\"."));
        return;
    }
    OdotusTeksti = QStringLiteral("Luen tiedot");
    OdotaRuutuNäytä(-2);
    const QString teksti = FileLueTekstiTunnistaen(nimi);
    TekstiRuudukkoon(teksti);
    kopiointiSalli();
    OdotaRuutuNäytä(-1);
    // Asked from the grid itself, and only after the progress display has been given its closing
    // value, so the message does not come in the middle of the reading.
    if (ruudukonRivit().isEmpty())
        ViestiHuutomerkki(tyhjänTekstinSyy(nimi, teksti));
}


void ExcelTiedostokäsittely::TekstiRuudukkoon(const QString& teksti)
{
    const TilikarttaLuettu luettu = TilikarttaTekstistä(teksti);
    grid::FlexGrid& taulukko = ruudukko();
    // Redrawing stays off until all cells and colours are set; it must be turned on again before
    // the message at the end, or the user would read it over a stale grid.
    taulukko.setRedraw(false);
    taulukko.clearContents();
    taulukko.setCols(TilikarttaSarakkeita);
    taulukko.setRows(int(luettu.rivit.size()) + 1);
    for (int r = 0; r < luettu.rivit.size(); ++r) {
        for (int s = 0; s < TilikarttaSarakkeita; ++s)
            taulukko.setTextMatrix(r + 1, s, luettu.rivit[r][s]);
        // Progress moves every 50 rows from 10 upwards. With 200 rows, r = 0 gives 10 + 90 / 200 =
        // 10, and r = 50 gives 10 + 4590 / 200 = 32 in whole numbers.
        if (r % 50 == 0)
            OdotaRuutuNäytä(10 + (90 * (r + 1)) / luettu.rivit.size());
    }
    // The indexes count from 0 in the rows read, so index 4 colours grid row 5. Such rows are only
    // marked; they stay in the grid.
    for (const int r : luettu.järjestyksestäPoikkeavat) {
        taulukko.setCellBackColor(r + 1, TilikarttaLajittelu, KirkasSyaani);
        ui::uiServices().beep();
    }
    taulukko.setRedraw(true);
    ensimmäinenRivi_ = 1;
    if (!luettu.tuntemattomatKoodit.isEmpty())
        ViestiHuutomerkki(QStringLiteral("Seuraavia rivejä ei luettu, koska niiden koodi ei ole 1-6, 8 tai 9:\r\n")
                          + luettu.tuntemattomatKoodit.join(QStringLiteral("\r\n")));
}

void ExcelTiedostokäsittely::AvaaExcelTiedosto_Click()
{
    QString nimi;
    if (!FileAvausruutu(nimi, QStringLiteral("Excel-tiedostot (*.xls;*.xlsx)|*.xls;*.xlsx"), QString())
        || nimi.isEmpty())
        return;
    // The table list first; then only the chosen sheet is read.
    const auto lue = [&nimi](int taulu) {
        // The wait state ends before the message, so the error is not shown under it. The caller
        // still has to test luettu, because a failure without an error text is silent here.
        Odota();
        Taulukkotiedosto tiedosto = TaulukkotiedostoLue(nimi, taulu);
        OdotaPois();
        if (!tiedosto.luettu && !tiedosto.virhe.isEmpty())
            ViestiHuutomerkki(QStringLiteral("Tiedostoa '%1' ei voi lukea. %2").arg(nimi, tiedosto.virhe));
        return tiedosto;
    };
    const Taulukkotiedosto tiedosto = lue(EiTauluja);
    if (!tiedosto.luettu || tiedosto.taulut.isEmpty())
        return;
    int32_t valinta = 0;
    // Cutting the list from the end keeps the positions of the remaining names. The list must also
    // stay unsorted, because the choice is used as a position: choice 3 reads sheet index 2.
    const QString lista = tiedosto.taulut.mid(0, TaulukkotiedostonTaulujaEnintään).join(QStringLiteral("\r\n"));
    if (ValintalistaKysyAnnetustaListasta(valinta, QStringLiteral("Taululista"), lista, QStringLiteral("EiLajitella")) <= 0)
        return;
    const Taulukkotiedosto valittu = lue(valinta - 1);
    if (!valittu.luettu)
        return;
    Odota();
    // A missing index yields an empty list, which empties the grid and disables the copy.
    TaulukkoRuudukkoon(valittu.rivit.value(valinta - 1));
    kopiointiSalli();
    OdotaPois();
}

void ExcelTiedostokäsittely::TaulukkoRuudukkoon(const QList<QStringList>& rivit)
{
    // A first row that names the fields is left out; the records follow.
    const int alku = !rivit.isEmpty() && TilikartanOtsikkorivi(rivit.first()) ? 1 : 0;
    // With a heading and 40 records alku is 1, so grid row 1 is row 2 of the sheet and the grid
    // gets 41 rows. Without a heading both counts start from 1.
    ensimmäinenRivi_ = alku + 1;
    const qsizetype tietueita = qMin<qsizetype>(qMax<qsizetype>(rivit.size() - alku, 0), TaulukonTietueitaEnintään);
    qsizetype kenttiä = 0;
    // The width is that of the widest row, the heading included, so a column that is named but
    // empty in the records is still shown.
    for (const QStringList& rivi : rivit.mid(0, tietueita + alku))
        kenttiä = qMax(kenttiä, rivi.size());
    kenttiä = qMin<qsizetype>(kenttiä, TaulukonKenttiäEnintään);
    grid::FlexGrid& taulukko = ruudukko();
    taulukko.setRedraw(false);
    taulukko.clearContents();
    taulukko.setRows(int(tietueita) + 1);
    // A grid keeps at least one column even when the sheet has no fields.
    taulukko.setCols(int(qMax<qsizetype>(kenttiä, 1)));
    for (qsizetype r = 0; r < tietueita; ++r) {
        // Short rows are filled up with empty cells, as value gives an empty string past the end.
        for (qsizetype s = 0; s < kenttiä; ++s)
            taulukko.setTextMatrix(int(r) + 1, int(s), rivit[r + alku].value(s));
    }
    taulukko.setRedraw(true);
}

QList<QStringList> ExcelTiedostokäsittely::ruudukonRivit() const
{
    const grid::FlexGrid& taulukko = ruudukko();
    QList<QStringList> rivit;
    for (int r = 1; r < taulukko.Rows(); ++r) {
        QStringList rivi;
        for (int s = 0; s < taulukko.Cols(); ++s)
            rivi << taulukko.TextMatrix(r, s);
        rivit << rivi;
    }
    // Only blank rows at the end go. One between records stays, so item i of the list is still
    // grid row i + 1 and errors point to the right row.
    while (!rivit.isEmpty() && rivit.last().join(QString()).trimmed().isEmpty())
        rivit.removeLast();
    return rivit;
}

void ExcelTiedostokäsittely::kopiointiSalli()
{
    control(Kopioi)->setEnabled(!ruudukonRivit().isEmpty());
}

void ExcelTiedostokäsittely::KopioiTilikartta_Click()
{
    // Every row is read before the question, so a chart that cannot be read changes nothing.
    const TilikarttarivitLuettu luettu = TilikarttarivitLue(ruudukonRivit());
    if (!luettu.virheelliset.isEmpty()) {
        // The first-row number lets the text name rows as the file numbers them, not as the grid
        // does.
        ViestiStop(TilikarttarivitVirheteksti(luettu.virheelliset, ensimmäinenRivi_));
        return;
    }
    if (luettu.rivit.isEmpty())
        return;
    const QString kysymys = QStringLiteral(
        "Kopioidaanko tilikartta yritykselle?\r\n\r\nKaikki yrityksen tilit, tositteet, viennit, seurantakohteet "
        "ja aikaisempien vuosien tiedot poistetaan, ja tilalle tulee ruudukon tilikartta. Tietokannasta tehdään "
        "ensin automaattinen varmuuskopio.");
    // Only -1 means yes; any other answer leaves the company's data alone.
    if (KysymysKylläEi(kysymys, 0) != -1)
        return;
    // Result 2 is treated as a failed backup. The backup must come before the write, since the
    // write removes the old accounts and entries.
    if (KopioiAutoVarmistukseen(Tietokantatiedosto,
                                u'_' + KellonaikaNimeen() + QStringLiteral("_Ennen_tilikartan_kopiointia_Zelvo.Zip"), 0)
        == 2) {
        ViestiStop(QStringLiteral(
            "Varmuuskopiota ei voitu tehdä, joten tilikarttaa ei kopioitu. Tiedot ovat ennallaan."));
        return;
    }
    OdotaRuutuNäytä(0);
    if (!TilikarttaTallenna(luettu.rivit)) {
        // The window stays open with its grid, so the copy can be tried again without reading the
        // file anew.
        ViestiStop(QStringLiteral("Tilikartan kopiointi ei onnistunut. Yrityksen tiedot ovat ennallaan."));
        return;
    }
    VIESTI(QStringLiteral("Tilikartta tallennettu"));
    FormSulje(*this);
}

}  // namespace zelvo
