/*
 * Turns finished statement lines into an outline grid window with one amount per line, and serves
 * clicks, hovering and the popup from it. The closing free function unloads a loaded window first,
 * then has Aloitus keep the lines, load the form and fill the grid row by row. Row and column
 * positions are shared constants: captions stand in column 3, amounts in column 8, and columns 7
 * and 9 carry the markers around the amount. Printing reads the grid as it stands, while the chart
 * reads the kept lines. A click gets its account number back from the caption text.
 */
#include "reports/tilinpaatosruudukko.h"

#include "core/ikkunapaikat.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "forms/popupvalikko.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/grid/FlexCellDecor.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/FlexOutline.h"
#include "platform/grid/FlexTextSpill.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/Twips.h"
#include "printing/grafiikkateksti.h"
#include "printing/ruudukkotulostus.h"

#include <QDate>
#include <QPainter>
#include <QPixmap>

namespace zelvo {

namespace {

const QString Ruudukko = QStringLiteral("VsFlexArray1");
const QString Huomautus = QStringLiteral("Huomautusteksti");
// Rows 0 to 3 come before the first statement line and one empty row follows the last, so 10 lines
// make 15 rows: the lines fill rows 4 to 13 and row 14 stays empty. Keep this in step with
// EnsimmäinenRivi.
constexpr int Rivejä = 5;  // the heading rows and the empty last row
constexpr int Sarakkeita = 15;
constexpr int TekstiSarake = 3;
constexpr int SummaSarake = 8;
constexpr int EnsimmäinenRivi = 4;
constexpr int SuurinLeveys = 4500;
const QColor Sininen(0, 0, 255);

// The marker pictures: "Image1" and "Image3" point at the hovered amount from either side,
// "Image4" flanks the amount heading.
QPixmap merkkikuva(bool oikealle, const QColor& väri)
{
    QPixmap kuva(12, 12);
    kuva.fill(Qt::transparent);
    QPainter piirtäjä(&kuva);
    piirtäjä.setRenderHint(QPainter::Antialiasing);
    piirtäjä.setBrush(väri);
    piirtäjä.setPen(Qt::NoPen);
    const QPolygon kärki = oikealle ? QPolygon({QPoint(2, 1), QPoint(10, 6), QPoint(2, 11)})
                                    : QPolygon({QPoint(10, 1), QPoint(2, 6), QPoint(10, 11)});
    piirtäjä.drawPolygon(kärki);
    return kuva;
}

// The amounts are TAB-separated, so the first section is the first period column; the other
// periods do not reach the grid or the chart. An empty text gives an empty result.
QString ensimmäinenSumma(const QString& summat) { return summat.section(u'\t', 0, 0); }

}  // namespace

VsFlexTaulukkotulostus::VsFlexTaulukkotulostus() : Form(VsFlexTaulukkotulostusNimi)
{
    WinParamNro = VsFlexTaulukkotulostusIkkunapaikka;
}

VsFlexTaulukkotulostus::~VsFlexTaulukkotulostus() = default;

void VsFlexTaulukkotulostus::build()
{
    window()->resize(ui::twipsToPixels(9000), ui::twipsToPixels(8000));
    auto* ruudukko = new grid::FlexGrid;
    addWidgetControl(ruudukko, Ruudukko).Move(0, 0, 9000, 7600);
    addControl(ui::ControlKind::Label, Huomautus).Move(60, 7650, 8800, 285);
    // Without mouse tracking Qt sends `entered` only while a button is held, and the hover marking
    // below would not follow the mouse.
    ruudukko->setMouseTracking(true);
    jäsennys_ = new grid::FlexOutline(*ruudukko);
    koristeet_ = new grid::FlexCellDecor(*ruudukko);
    for (int sarake : {7, SummaSarake, 9})
        koristeet_->decorateColumn(sarake);
    koristeet_->ellipsisClicked = [](int, int) { VIESTI(QStringLiteral("Saldon sarakkeen nimi")); };
    // The amount heading is the one cell typed into.
    ruudukko->setAllowUpdate(true);
    // Updating is allowed for the whole grid, so this test is what keeps the statement rows from
    // being typed over; it lets through row 3, column 8 alone.
    ruudukko->BeforeEdit = [](int rivi, int sarake) { return rivi == 3 && sarake == SummaSarake; };
    QObject::connect(ruudukko, &QAbstractItemView::clicked, ruudukko,
                     [this](const QModelIndex& kohta) { riviValittu(kohta.row()); });
    QObject::connect(ruudukko, &QAbstractItemView::entered, ruudukko,
                     [this](const QModelIndex& kohta) { hiiriRivillä(kohta.row()); });
    // The tip shown while scrolling is the row's caption; rows up to 3 and rows without a caption
    // give none.
    grid::setScrollTips(*ruudukko, [ruudukko](int rivi) {
        const QString teksti = ruudukko->TextMatrix(rivi, TekstiSarake).trimmed();
        return rivi <= 3 || teksti.isEmpty() ? QString() : u' ' + teksti + u' ';
    });
}

grid::FlexGrid& VsFlexTaulukkotulostus::taulukko() const { return *control(Ruudukko)->widgetAs<grid::FlexGrid>(); }

void VsFlexTaulukkotulostus::onLoad()
{
    setCaption(QStringLiteral("Selaus"));
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, VsFlexTaulukkotulostusIkkunapaikka);
}

void VsFlexTaulukkotulostus::onQueryUnload(int16_t&, ui::UnloadMode)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, VsFlexTaulukkotulostusIkkunapaikka);
}

void VsFlexTaulukkotulostus::DoGroup(int rivi, int taso)
{
    // Level 0 is used for the title row and is left unbolded; statement headings come here with
    // level 1 or deeper.
    jäsennys_->setNode(rivi, taso);
    if (taso != 0)
        taulukko().setCellBold(rivi, SummaSarake, true);
}

void VsFlexTaulukkotulostus::Aloitus(const QString& otsikko, const Laskelmarivit& taulukko, int sarakkeita,
                                     const QString& määritys)
{
    OdotaRuutuNäytä(50);
    OdotusTeksti = QStringLiteral("Tulostus selaustaulukkoon");
    OdotaRuutuNäytä(-2);
    // The fields are kept before Load(). The chart reads rivit_ and otsikko_ long after this call
    // has ended.
    otsikko_ = otsikko;
    rivit_ = taulukko;
    sarakkeita_ = sarakkeita;
    määritys_ = määritys;
    Load();
    OdotaRuutuNäytä(51);
    grid::FlexGrid& t = this->taulukko();
    jäsennys_->clear();
    t.setFixedRows(1);
    t.setFixedCols(0);
    t.setRows(int(rivit_.size()) + Rivejä);
    t.setCols(Sarakkeita);
    t.setColWidthMax(SuurinLeveys);
    OdotaRuutuNäytä(52);
    // The loop also narrows column 3, so the caption width has to be set after it.
    for (int sarake = 0; sarake <= 5; ++sarake)
        t.setColWidth(sarake, 200);
    t.setColWidth(TekstiSarake, 1200);
    t.setStyleSheet(QStringLiteral("QTableView { background: white; }"));

    t.setTextMatrix(1, TekstiSarake, KenttäLue(ParametritNro, QStringLiteral("Yrityksen_nimi")).toString());
    QFont yritys = t.cellFontAt(1, TekstiSarake);
    yritys.setPointSize(12);
    t.setCellFont(1, TekstiSarake, yritys);
    t.setCellForeColor(1, TekstiSarake, Sininen);
    t.setRowHeight(1, 300);
    // The request may name the period; without it the heading reads "Vuosisaldo". This is the cell
    // the user can type over, and a print of the grid carries the typed text.
    QString saldo = ToimintopyyntöArvo(määritys_, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintateksti"));
    t.setTextMatrix(3, SummaSarake, saldo.isEmpty() ? QStringLiteral("Vuosisaldo") : saldo);
    t.setCellForeColor(3, SummaSarake, Sininen);
    koristeet_->setPicture(3, 7, merkkikuva(true, Sininen));
    koristeet_->setPicture(3, 9, merkkikuva(false, Sininen));
    t.setTextMatrix(3, TekstiSarake, otsikko_);
    DoGroup(3, 0);

    for (qsizetype i = 0; i < rivit_.size(); ++i) {
        const Laskelmarivi& rivi = rivit_[i];
        const int r = int(i) + EnsimmäinenRivi;
        // riviValittu reads the account number back as the first word of this text, so the number
        // must stay first with a space after it.
        t.setTextMatrix(r, TekstiSarake, rivi.tilinro + u' ' + rivi.otsikko);
        const QString summa = ensimmäinenSumma(rivi.summat);
        // A line without an amount keeps an empty cell instead of a formatted zero; hiiriRivillä
        // relies on that emptiness to leave the row unmarked.
        if (!summa.isEmpty())
            t.setTextMatrix(r, SummaSarake, RahaTekstiksi(LukuAlusta(summa)));
        t.setCellAlignment(r, SummaSarake, Qt::AlignRight | Qt::AlignVCenter);
        if (rivi.laji != QStringLiteral("T")) {
            int n = int(LukuAlusta(rivi.laji));
            // Level sums are not nodes: they get a line above, a bold amount and fewer stars the
            // deeper the level. "10" gives n = 0 and "****", "12" gives "**", "14" gives none. The
            // max keeps the star count from going negative.
            if (n >= 10) {
                koristeet_->setTopBorder(r, SummaSarake, Qt::black);
                n %= 10;
                t.setTextMatrix(r, 9, QString(std::max(0, 4 - n), u'*'));
                t.setCellBold(r, SummaSarake, true);
            } else {
                if (n == -1)
                    t.setTextMatrix(r, 9, QStringLiteral("****"));
                // Kinds "-9", "-1" and "0" all become level 1 and "1" to "4" keep their number, so
                // the title in row 3 stays the one level 0 node above them.
                DoGroup(r, std::max(n, 1));
            }
        }
        // Runs the progress from 53 up to 95, just below the 96 that follows. The division is
        // inside the loop, so an empty statement does not divide by zero.
        OdotaRuutuNäytä(53 + double(i + 1) * 42 / double(rivit_.size()));
    }
    OdotaRuutuNäytä(96);
    // Sizing needs the finished texts, so it comes after the fill; setColWidthMax has set the
    // limit at 4500.
    t.autoSizeColumn(TekstiSarake);
    t.autoSizeColumn(SummaSarake);
    grid::spillTexts(t);
    t.setColWidth(7, 300);
    t.setColWidth(9, 300);
    OdotaRuutuNäytä(97);
    Show();
    OdotaRuutuNäytä(98);
}

void VsFlexTaulukkotulostus::riviValittu(int rivi)
{
    const QString teksti = taulukko().TextMatrix(rivi, TekstiSarake);
    const double tilinro = LukuAlusta(teksti.section(u' ', 0, 0));
    // Rows whose first word is not a number between 0 and 10000 do nothing. "1910 Pankki" passes:
    // the note reads "Tili=1910" and the browse is asked for "Tilit.tilinro", a TAB and "=1910".
    if (tilinro <= 0 || tilinro >= 10000)
        return;
    const QString numero = LukuTekstinä(tilinro);
    control(Huomautus)->setCaption(QStringLiteral("Tili=") + numero);
    QString pyyntö;
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Analyysiselaus"), QStringLiteral("Nimitys"),
                        QStringLiteral("Pääkirjan_analyysiselaus"));
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Analyysiselaus"), QStringLiteral("Rajausarvot"),
                        QStringLiteral("Tilit.tilinro\t=") + numero);
    IkkunaAvaa(QStringLiteral("AnalyysiselausAutomaatti"), {pyyntö});
}

void VsFlexTaulukkotulostus::hiiriRivillä(int rivi)
{
    // The signal comes for each cell entered, so moving along the same row stops here and the
    // markers are not redrawn.
    if (rivi == -1 || rivi == merkittyRivi_)
        return;
    merkittyRivi_ = rivi;
    grid::FlexGrid& t = taulukko();
    t.setCurrentCell(rivi, SummaSarake);
    // Clearing starts at the first statement row, so the blue markers beside the amount heading in
    // row 3 survive.
    for (int r = EnsimmäinenRivi; r < t.Rows(); ++r) {
        koristeet_->clearPicture(r, 7);
        koristeet_->clearPicture(r, 9);
    }
    if (rivi >= EnsimmäinenRivi && !t.TextMatrix(rivi, SummaSarake).isEmpty()) {
        koristeet_->setPicture(rivi, 7, merkkikuva(true, Qt::darkGreen));
        koristeet_->setPicture(rivi, 9, merkkikuva(false, Qt::darkGreen));
    }
}

int16_t VsFlexTaulukkotulostus::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    // Button 2 is the right one. The command list must be set before the base handler runs, and
    // its names must match the texts compared in PopupToimintoSuorita.
    if (kontrolli.Name() == Ruudukko && painike == 2)
        PopupKomentolista = QStringLiteral("Tulosta/Graafinen tulostus");
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

void VsFlexTaulukkotulostus::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    // Enter ends the typing of the amount heading: the cell keeps what was typed.
    if (kontrolli.Name() == Ruudukko && näppäin == ui::KeyReturn && taulukko().Update())
        näppäin = 0;
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void VsFlexTaulukkotulostus::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    // The heading is a free text.
    if (kontrolli.Name() == Ruudukko)
        KenttäTyyppi = KenttäSuodattamaton;
    Form::onKeyPress(kontrolli, merkki);
}

void VsFlexTaulukkotulostus::PopupToimintoSuorita()
{
    if (PopupKomento == QStringLiteral("Tulosta")) {
        const QString otsikko = Caption().replace(u'_', u' ') + u' ' + PvmNäytölle(QDate::currentDate());
        TaulukkoEsikatseluun(otsikko, FlexTaulukoksi(taulukko()));
    } else if (PopupKomento == QStringLiteral("Graafinen tulostus")) {
        TeeGraafinenTulostus();
    }
    // The command is cleared whichever branch ran, also for an unknown one, so that it cannot be
    // carried out again by a later call.
    PopupKomento.clear();
    PopupValittu = 0;
}

void VsFlexTaulukkotulostus::TeeGraafinenTulostus()
{
    QString rivit;
    for (const Laskelmarivi& rivi : rivit_) {
        const QString summa = ensimmäinenSumma(rivi.summat);
        // Only account lines are charted. Headings and level sums would count the same money
        // twice, and zero amounts are dropped.
        if (rivi.laji == QStringLiteral("T") && LukuAlusta(summa) != 0)
            rivit += rivi.tilinro + u' ' + rivi.otsikko + u'\t' + summa + QStringLiteral("\r\n");
    }
    // A local copy is handed over, so the kept title cannot change through the call.
    QString otsikko = otsikko_;
    QString alaviite;
    GrafiikkaTekstistä(QStringLiteral("Summa\t"), rivit, otsikko, alaviite);
}

void VsFlexTaulukkotulostusAloitus(const QString& otsikko, const Laskelmarivit& taulukko, int sarakkeita,
                                   const QString& määritys)
{
    // Unloading first gives the next statement a window without the old rows, outline or hover
    // mark.
    if (ui::Form* auki = ui::forms().peek(VsFlexTaulukkotulostusNimi); auki && auki->isLoaded())
        FormPura(*auki);
    ui::forms().instance<VsFlexTaulukkotulostus>().Aloitus(otsikko, taulukko, sarakkeita, määritys);
}

}  // namespace zelvo
