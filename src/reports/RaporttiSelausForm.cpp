/*
 * Shows and edits small user reports that are kept as text in one memo field of the parameter
 * record. A report's text is split into Rivit, the working copy: the grid is filled from it, cell
 * edits and the bold command write back to it, and saving joins it into text again. The grid shows
 * either computed balances or the definitions behind them. muistio_ holds the memo text that
 * reports are loaded from; it is read at opening and replaced after a committed save. While
 * täytetään_ is set, handlers ignore the changes the code itself makes.
 */
#include "reports/RaporttiSelausForm.h"

#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/optiolista.h"
#include "core/parametriteksti.h"
#include "core/tekstit_haku.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/listat.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flex.h"
#include "forms/ruudukot_flexvalikko.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "reports/raporttikehys.h"
#include "reports/valintaehto.h"

#include <QComboBox>
#include <QLineEdit>

namespace zelvo {

namespace {

using ui::ControlKind;

constexpr int16_t Ikkunapaikka = 182;
constexpr int16_t OikeaPainike = 2;
// Column 0 is fixed and hidden in TulostaTiedot, so the data columns start from 1.
constexpr int OtsikkoSarake = 1;
constexpr int TilitSarake = 2;
// This field name and the key below are part of how reports are stored: with other values, reports
// saved earlier would not be found.
const QString Muistiokenttä = QStringLiteral("Raporttiselausmääritykset");
const QString Avain = QStringLiteral("Raportti");
// Serves both as the option key in a row and as the popup command, so the menu and the stored rows
// share one word.
const QString FontBold = QStringLiteral("FontBold");
const QString CrLf = QStringLiteral("\r\n");

// The option list with the key written again at its end.
QString optioAseta(const QString& lista, const QString& avain, const QString& arvo)
{
    // The same function that reads a value elsewhere sets one here: the first argument carries the
    // new value between backslashes before the key, for example \-1\FontBold, and the result is
    // the whole new list.
    return OptioArvo(u'\\' + arvo + u'\\' + avain, lista);
}

}  // namespace

double RaporttiselauksenSumma(const QString& tilit)
{
    QString ehto;
    QVariantList arvot;
    int16_t like = 0;
    QString etuliite, jälkiliite;
    // The account text becomes the argument of a field selection: 1000..1999 is passed on as
    // Tilit.Tilinro(1000..1999).
    QString sql = ValintaehtoSqlksiSidottuna(QStringLiteral("Tilit.Tilinro(") + tilit + u')', ehto, arvot, like, etuliite,
                                             jälkiliite);
    // A blank condition gives 0 as well, so a text that restricts nothing is not run as a query.
    if (sql.isEmpty() || ehto.trimmed().isEmpty() || !Tietokanta)
        return 0;
    // The generated SQL leaves a marker where the column belongs; it has to be replaced before the
    // query is opened.
    sql.replace(QStringLiteral("<valintaehto>"), QStringLiteral("Tilit.Vuosisaldo_euro"));
    const std::unique_ptr<jet::Recordset> summa = Tietokanta->openRecordset(sql, arvot);
    if (!summa || !summa->hasCurrentRecord())
        return 0;
    return ArvoLukuna(summa->value(0).value_or(QVariant()));
}

RaporttiSelausForm::RaporttiSelausForm() : Form(RaporttiSelausFormNimi)
{
    WinParamNro = Ikkunapaikka;
}

// The control must already have been created by build(), because the pointer is dereferenced
// without a check.
ui::Control& RaporttiSelausForm::c(const QString& nimi, int indeksi) const { return *control(nimi, indeksi); }

grid::FlexGrid& RaporttiSelausForm::flex() const { return *c(QStringLiteral("flex")).widgetAs<grid::FlexGrid>(); }

void RaporttiSelausForm::build()
{
    setCaption(QStringLiteral("Raporttiselaus"));
    setWidth(9000);
    setHeight(8400);
    ui::Control& nimet = addControl(ControlKind::ComboBox, QStringLiteral("RaporttinimetCombo"));
    nimet.Move(120, 120, 4000, 300);
    if (auto* combo = nimet.widgetAs<QComboBox>()) {
        combo->setEditable(true);
        combo->lineEdit()->setMaxLength(40);
    }
    // The two option buttons share a name and differ by index: 1 is the sums view, 0 the
    // definitions. summanäkymä() reads index 1 alone.
    ui::Control& summat = addControl(ControlKind::OptionButton, QStringLiteral("TulostustyyliCheck"), 1);
    summat.setCaption(QStringLiteral("Tulostus (summat)"));
    summat.Move(4300, 120, 2000, 300);
    ui::Control& kaavat = addControl(ControlKind::OptionButton, QStringLiteral("TulostustyyliCheck"), 0);
    kaavat.setCaption(QStringLiteral("Laskentatiedot (kaavat)"));
    kaavat.Move(6400, 120, 2400, 300);
    summat.setValue(-1);
    auto* taulukko = new grid::FlexGrid;
    addWidgetControl(taulukko, QStringLiteral("flex")).Move(120, 540, 8700, 6700);
    // Cell edits go straight into Rivit, so saving does not need to read the grid.
    taulukko->AfterEdit = [this](int rivi, int sarake) { soluMuokattu(rivi, sarake); };
    ui::Control& tallenna = addControl(ControlKind::CommandButton, QStringLiteral("TallennaRaporttimääritys"));
    tallenna.setCaption(QStringLiteral("Tallenna raporttimääritys"));
    tallenna.Move(120, 7350, 2800, 375);
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(3100, 7400, 5700, 300);
}

void RaporttiSelausForm::onLoad()
{
    Form::onLoad();
    IkkunanPaikka(*this, 1, Ikkunapaikka);
}

void RaporttiSelausForm::onUnload(int16_t&) { IkkunanPaikka(*this, 2, Ikkunapaikka); }

void RaporttiSelausForm::Aloitus()
{
    // A window already on screen is just shown again; reloading here would discard edits not yet
    // saved.
    if (isLoaded() && Visible()) {
        FormNäytä(*this);
        return;
    }
    Load();
    muistio_ = KenttäLue(ParametritNro, Muistiokenttä).toString();
    QString nimet;
    // The call gets a copy, so muistio_ stays as it was read whatever happens to the argument.
    QString varasto = muistio_;
    ParametriKäsittele(QString(), QString(), nimet, varasto, QStringLiteral("{Päätaulut}"));
    // The names are separated by tabs; trailing ones would add empty names to the combo box.
    while (nimet.endsWith(u'\t'))
        nimet.chop(1);
    Rivit.fill(QString());
    if (!nimet.isEmpty()) {
        // Filling the combo box may raise a click, which would load a report. The flag holds that
        // back, and the report is loaded once, explicitly, below.
        täytetään_ = true;
        int32_t indeksi = 0;
        ComboTäytä(c(QStringLiteral("RaporttinimetCombo")), nimet, indeksi, QStringLiteral("\t"));
        täytetään_ = false;
        RaporttiLataa();
    } else {
        c(QStringLiteral("RaporttinimetCombo")).setText(QStringLiteral("Uusi raportti"));
        TulostaTiedot();
    }
    FormNäytä(*this);
}

void RaporttiSelausForm::RaporttiLataa()
{
    ui::Control& nimet = c(QStringLiteral("RaporttinimetCombo"));
    // A list choice goes before the text of the box; the typed text counts when nothing is chosen
    // in the list.
    const QString nimi = (nimet.ListIndex() >= 0 ? nimet.List(nimet.ListIndex()) : nimet.Text()).trimmed();
    if (nimi.isEmpty()) {
        ViestiStop(QStringLiteral("Raportin nimeä ei ole"));
        return;
    }
    Odota();
    c(QStringLiteral("TallennaRaporttimääritys")).setEnabled(false);
    QString arvo;
    QString varasto = muistio_;
    ParametriKäsittele(nimi, Avain, arvo, varasto, QStringLiteral("{Arvo}"));
    // Cleared first, or the rows of a longer report loaded earlier would remain below a shorter
    // one.
    Rivit.fill(QString());
    const QStringList rivit = arvo.split(CrLf);
    for (qsizetype i = 0; i < rivit.size() && i < RivejäEnintään; ++i)
        Rivit[size_t(i + 1)] = rivit[i];
    TulostaTiedot();
    setCaption(QStringLiteral("Raporttiselaus: ") + nimi);
    OdotaPois();
}

bool RaporttiSelausForm::summanäkymä() const { return c(QStringLiteral("TulostustyyliCheck"), 1).Value() != 0; }

int16_t RaporttiSelausForm::TulostaTiedot()
{
    grid::FlexGrid& g = flex();
    const bool summat = summanäkymä();
    // Keeps soluMuokattu from storing what is written here; in the sums view an amount would
    // otherwise replace the account definition.
    täytetään_ = true;
    // The grid shows rows 1 to 30, while rows 31 to 100 stay in Rivit and are still written when
    // the report is saved.
    g.setRows(NäkyviäRivejä + 1);
    g.setCols(3);
    g.setFixedRows(1);
    g.setFixedCols(1);
    FlexPerusasetukset(g);
    g.setColumnHidden(0, true);
    // Editing is open in the definitions view alone, since the sums view shows computed amounts in
    // the same column.
    g.setColEditable(OtsikkoSarake, !summat);
    g.setColEditable(TilitSarake, !summat);
    g.setTextMatrix(0, OtsikkoSarake, summat ? QString() : QStringLiteral("Otsikko"));
    g.setTextMatrix(0, TilitSarake, summat ? QStringLiteral("Vuosisaldo euro") : QStringLiteral("Tilimääritys"));
    // The running total is not reset by a row that shows it: sums 100 and 50 make the first
    // "yhteensä" row 150, and a further 25 makes the next one 175.
    double yhteensä = 0;
    for (int r = 1; r <= NäkyviäRivejä; ++r) {
        QString& rivi = Rivit[size_t(r)];
        // The row is a reference, so the changed quotes stay in Rivit and go into the saved text
        // too.
        rivi.replace(u'\'', u'"');
        const QString tilit = OptioArvo(QStringLiteral("Tilit"), rivi);
        g.setTextMatrix(r, OtsikkoSarake, OptioArvo(QStringLiteral("Otsikko"), rivi));
        QString sarake2;
        if (!summat) {
            sarake2 = tilit;
        } else if (tilit.toLower() == QStringLiteral("yhteensä")) {
            sarake2 = RahaTekstiksi(yhteensä);
        } else if (!tilit.trimmed().isEmpty()) {
            const double summa = RaporttiselauksenSumma(tilit);
            yhteensä += summa;
            sarake2 = RahaTekstiksi(summa);
        }
        g.setTextMatrix(r, TilitSarake, sarake2);
        // The bold command stores -1 for bold and 0 for normal, and a non-zero number is taken as
        // bold.
        const bool lihava = LukuAlusta(OptioArvo(FontBold, rivi)) != 0;
        g.setCellBold(r, OtsikkoSarake, lihava);
        g.setCellBold(r, TilitSarake, lihava && summat);
        g.setCellAlignment(r, TilitSarake, (summat ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    for (int s = 0; s < g.Cols(); ++s) {
        g.autoSizeColumn(s);
        g.setColWidth(s, std::max(1000, g.ColWidth(s)));
    }
    täytetään_ = false;
    return 0;
}

void RaporttiSelausForm::soluMuokattu(int rivi, int sarake)
{
    // Skips the code's own filling, the heading row and the hidden column.
    if (täytetään_ || rivi < 1 || rivi > NäkyviäRivejä || (sarake != OtsikkoSarake && sarake != TilitSarake))
        return;
    const QString avain = sarake == OtsikkoSarake ? QStringLiteral("Otsikko") : QStringLiteral("Tilit");
    // The value is stored in double quotes: 1000..1999 typed in the account column becomes
    // "1000..1999" under the key Tilit.
    Rivit[size_t(rivi)] = optioAseta(Rivit[size_t(rivi)], avain, u'"' + flex().TextMatrix(rivi, sarake) + u'"');
    c(QStringLiteral("TallennaRaporttimääritys")).setEnabled(true);
}

void RaporttiSelausForm::TallennaRaportti()
{
    ui::Control& nimet = c(QStringLiteral("RaporttinimetCombo"));
    const QString nimi = nimet.Text().trimmed();
    if (nimi.isEmpty()) {
        ViestiHuutomerkki(QStringLiteral("Anna ensin tallennettavalle raportille nimi"));
        nimet.SetFocus();
        return;
    }
    // The name is the section of the report in the memo: these characters would cut it short or
    // break the memo's other reports.
    if (MrkJokinMerkeistä(nimi, QStringLiteral("=[]{}")) != 0) {
        ViestiHuutomerkki(QStringLiteral("Raportin nimessä ei voi olla merkkejä = [ ] { }"));
        nimet.SetFocus();
        return;
    }
    // Empty rows at the end are left out, but those in between are kept so that later rows hold
    // their places: with rows 1 and 3 filled, three lines are written and the second is empty.
    int viimeinen = RivejäEnintään;
    while (viimeinen > 0 && Rivit[size_t(viimeinen)].isEmpty())
        --viimeinen;
    QString arvo;
    for (int r = 1; r <= viimeinen; ++r)
        arvo += Rivit[size_t(r)] + CrLf;
    // The memo is read again instead of using muistio_, so reports stored by others since the
    // window was opened are not overwritten with old text.
    QString muistio = KenttäLue(ParametritNro, Muistiokenttä).toString();
    ParametriKäsittele(nimi, Avain, arvo, muistio, QStringLiteral("{Aseta}"));
    Kirjaustapahtuma tapahtuma;
    // The steps run in this order and stop at the first failure: open the record for editing, set
    // the field, save the record.
    tapahtuma.tarkista(TauluEditoi(ParametritNro) && KenttäTalleta(ParametritNro, Muistiokenttä, muistio)
                       && TauluTalleta(ParametritNro));
    if (!tapahtuma.vahvista())
        return;
    // Updated after the commit, so that choosing a report again loads what was really stored.
    muistio_ = muistio;
    HuomautusNäytä(this, QStringLiteral("Raportti '") + nimi + QStringLiteral("' tallennettu"));
}

void RaporttiSelausForm::PopupToimintoSuorita()
{
    if (PopupKomento != FontBold)
        return;
    grid::FlexGrid& g = flex();
    const int rivi = g.currentRow();
    if (rivi >= 1 && rivi <= NäkyviäRivejä) {
        // The new state is the opposite of the current cell's. The column is at least 1, so the
        // hidden column does not decide it.
        const bool lihava = !g.cellFontAt(rivi, std::max(g.currentColumn(), OtsikkoSarake)).bold();
        Rivit[size_t(rivi)] = optioAseta(Rivit[size_t(rivi)], FontBold, lihava ? QStringLiteral("-1") : QStringLiteral("0"));
        for (int s = OtsikkoSarake; s < g.Cols(); ++s)
            g.setCellBold(rivi, s, lihava);
    }
    // Clears the shared command and choice once the command has been carried out.
    PopupKomento.clear();
    PopupValittu = 0;
}

void RaporttiSelausForm::onKeyPress(ui::Control& control, int16_t& keyAscii)
{
    // A report's name as typed into the name box.
    if (control.Name() == QStringLiteral("RaporttinimetCombo"))
        KenttäPituus = 40;
    Form::onKeyPress(control, keyAscii);
}

void RaporttiSelausForm::onClick(ui::Control& control)
{
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("RaporttinimetCombo") && !täytetään_)
        RaporttiLataa();
    else if (nimi == QStringLiteral("TulostustyyliCheck"))
        TulostaTiedot();
    else if (nimi == QStringLiteral("TallennaRaporttimääritys"))
        TallennaRaportti();
}

void RaporttiSelausForm::onMouseMove(ui::Control& control, int16_t button, int16_t shift, double x, double y)
{
    if (control.Name() == QStringLiteral("TallennaRaporttimääritys"))
        HuomautusNäytä(this, QStringLiteral("Toiminto tallentaa raportin nimellä '") + c(QStringLiteral("RaporttinimetCombo")).Text()
                                 + u'\'');
    Form::onMouseMove(control, button, shift, x, y);
}

int16_t RaporttiSelausForm::onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y)
{
    if (control.Name() != QStringLiteral("flex"))
        return Form::onMouseDown(control, button, shift, x, y);
    grid::FlexGrid& g = flex();
    // The position arrives in twips relative to the grid, while rowAt and columnAt expect pixels
    // inside the viewport, which begins below the headers.
    const QPoint kohta = g.viewport()->mapFrom(&g, QPoint(ui::twipsToPixels(x), ui::twipsToPixels(y)));
    const int rivi = g.rowAt(kohta.y());
    const int sarake = g.columnAt(kohta.x());
    if (button == OikeaPainike && rivi >= 1 && sarake >= 1) {
        // The clicked cell is made current because PopupToimintoSuorita works on the current row.
        g.setCurrentCell(rivi, sarake);
        PopupKomentolista = (g.cellFontAt(rivi, sarake).bold() ? QStringLiteral("(check)") : QString()) + FontBold;
    }
    int valittu = 0;
    return FlexPopupValikkoRaportti(*this, button, shift, x, y, nullptr, g, valittu);
}

RaporttiSelausForm& RaporttiSelausIkkuna() { return ui::forms().instance<RaporttiSelausForm>(); }

}  // namespace zelvo
