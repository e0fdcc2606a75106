/*
 * Lets the user pick the invoice entry a payment settles and returns its key to the caller.
 * Saldoreskontrakohdistus stores the payment, account and invoice kind in members, loads the
 * window, fills the grid through SqlKyselyTee, preselects a row by amount and shows the window
 * modally. The event handlers do not return a choice themselves: they set KohdistusTila and hide
 * the window, and the waiting loop reads the state and the grid's current row. Changes to the
 * party field or the check box run the query again with the same members, so these must be set
 * before the first query.
 */
#include "vouchers/SaldoreskontraForm.h"

#include "session/sovellustoiminto_taulut.h"
#include "session/tilihaut.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/formikoukut.h"
#include "forms/ikkunat.h"
#include "forms/kontrollikoukut.h"
#include "forms/kyselyform.h"
#include "forms/kyselyform_data.h"
#include "forms/kytketytkentat.h"
#include "forms/ruudukot_flex.h"
#include "forms/ruudukot_flexvalikko.h"
#include "forms/selausnappaimet.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/KehysTila.h"
#include "vouchers/paivakirjalista.h"
#include "vouchers/saldoreskontrakohdistus.h"
#include "vouchers/vientikenttanappaily.h"

namespace zelvo {

namespace {

// The window's number for IkkunanPaikka, used with 1 on load and 2 on unload; the two must agree.
constexpr int16_t Ikkunapaikka = 71;
constexpr int16_t Enter = 13;
constexpr int16_t F6 = 117;
constexpr int16_t F7 = 118;
constexpr int16_t F8 = 119;

bool Euroina()
{
    return KenttäLue(ParametritNro, QStringLiteral("Käsittelyvaluutta")).toDouble() != 0;
}

// The first data row whose column holds the amount; -1 when none.
int RiviSummalla(const grid::FlexGrid& taulukko, const QString& otsikko, Currency summa)
{
    // A missing column is treated like a missing amount, so esivalitse can simply try the next
    // column.
    const int sarake = FlexSarakeNimellä(taulukko, otsikko);
    if (sarake < 0)
        return -1;
    for (int rivi = taulukko.FixedRows(); rivi < taulukko.Rows(); ++rivi) {
        // A total could happen to equal the payment, but it is no entry that can be settled.
        if (taulukko.isSubtotalRow(rivi))
            continue;
        const QVariant arvo = taulukko.cellValue(rivi, sarake);
        // An empty cell is passed over, so a payment of zero does not match it. Comparing as
        // Currency, not as double, keeps binary fractions from spoiling the equality, and a number
        // that does not convert matches nothing.
        if (!arvo.isNull() && Currency::fromDouble(grid::gridNumber(arvo)) == summa)
            return rivi;
    }
    return -1;
}

}  // namespace

SaldoreskontraForm::SaldoreskontraForm() : Form(SaldoreskontraFormNimi), SelData(std::make_unique<Datakontrolli>())
{
    WinParamNro = Ikkunapaikka;
}

// Defined here and not in the header, where Datakontrolli is just declared: unique_ptr needs the
// complete type to delete it.
SaldoreskontraForm::~SaldoreskontraForm() = default;

grid::FlexGrid& SaldoreskontraForm::vsFlexGrid1() const
{
    return *control(QStringLiteral("vsFlexGrid1"))->widgetAs<grid::FlexGrid>();
}

// The control is dereferenced without a test, so the name and index must be among those added in
// build, and build must have run.
ui::Control& SaldoreskontraForm::kontrolli(const char16_t* nimi, int indeksi) const
{
    return *control(QString::fromUtf16(nimi), indeksi);
}

void SaldoreskontraForm::build()
{
    setCaption(QStringLiteral("Saldoreskontra"));
    setWidth(11000);
    setHeight(6600);
    addControl(ui::ControlKind::Label, QStringLiteral("Label1"), 1).Move(120, 120, 900, 255);
    kontrolli(u"Label1", 1).setCaption(QStringLiteral("Tili:"));
    addControl(ui::ControlKind::Label, QStringLiteral("TilinTiedot")).Move(1100, 120, 5000, 255);
    addControl(ui::ControlKind::Label, QStringLiteral("Label1"), 0).Move(120, 480, 1100, 255);
    kontrolli(u"Label1", 0).setCaption(QStringLiteral("Asiakasnro:"));
    addControl(ui::ControlKind::TextBox, QStringLiteral("TietoKenttä"), 0).Move(1300, 450, 700, 300);
    addControl(ui::ControlKind::Label, QStringLiteral("SaldoreskontraAsiakasLabel")).Move(2100, 480, 4000, 255);
    addControl(ui::ControlKind::CheckBox, QStringLiteral("SaldoreskontraCheck")).Move(6300, 450, 4400, 300);
    kontrolli(u"SaldoreskontraCheck").setCaption(QStringLiteral("Näytä myös loppuunsuoritetut tapahtumat"));
    auto* taulukko = new grid::FlexGrid;
    addWidgetControl(taulukko, QStringLiteral("vsFlexGrid1")).Move(120, 900, 10600, 4500);
    SelData->sido(taulukko);
    addControl(ui::ControlKind::CommandButton, QStringLiteral("Ok")).Move(120, 5550, 1200, 375);
    kontrolli(u"Ok").setCaption(QStringLiteral("&Ok"));
    addControl(ui::ControlKind::CommandButton, QStringLiteral("Sulje")).Move(1450, 5550, 1200, 375);
    kontrolli(u"Sulje").setCaption(QStringLiteral("&Sulje"));
    // A hidden go-between for the F7 search: TauluEtsi gets this box, and onChange copies a text
    // arriving in it to the visible party field.
    addControl(ui::ControlKind::TextBox, QStringLiteral("Autopalautuskenttä")).setVisible(false);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(2800, 5600, 8000, 300);
}

void SaldoreskontraForm::onLoad()
{
    Form::onLoad();
    IkkunanPaikka(*this, 1, Ikkunapaikka);
    KytketytKentätRekisteröi(this, 0, QStringLiteral("Saldoreskontra"), QStringLiteral("Asnro"),
                             control(QStringLiteral("Autopalautuskenttä")));
}

void SaldoreskontraForm::onActivate()
{
    Form::onActivate();
    LaskinKohde = control(QStringLiteral("Ok"));
    grid::FlexGrid& taulukko = vsFlexGrid1();
    for (int s = 0; s < taulukko.Cols(); ++s)
        taulukko.autoSizeColumn(s);
}

void SaldoreskontraForm::onQueryUnload(int16_t&, ui::UnloadMode mode)
{
    // Closing from the frame passes neither button, so the state is set here; anything but 1 makes
    // the waiting loop return 0.
    if (mode == ui::UnloadMode::FromFrame)
        KohdistusTila = 3;
}

void SaldoreskontraForm::onUnload(int16_t&)
{
    IkkunanPaikka(*this, 2, Ikkunapaikka);
}

qint64 SaldoreskontraForm::Saldoreskontrakohdistus(QString& Tilinro, QString& Asnro, int16_t& MyyntiVaiOstolaskut,
                                                   double& SuoritusMk, double& SuoritusEuro)
{
    suoritusMk_ = Currency::fromDouble(SuoritusMk).value_or(Currency());
    suoritusEuro_ = Currency::fromDouble(SuoritusEuro).value_or(Currency());
    tilinro_ = Tilinro;
    // An unknown account ends the call before the window is loaded.
    if (TiliOnko(Tilinro) == 0) {
        ViestiStop(QStringLiteral("Tiliä ") + Tilinro + QStringLiteral(" ei löydy"));
        return 0;
    }
    const QString nimi = KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString();
    Load();
    kontrolli(u"TilinTiedot").setCaption(Tilinro + u' ' + nimi);
    Asnro = Asnro.trimmed();
    laskulaji_ = MyyntiVaiOstolaskut;
    // The window is not visible yet, so onChange would not query for this text. That is why the
    // query is run explicitly below, with laskulaji_ and tilinro_ already set.
    if (!Asnro.isEmpty())
        kontrolli(u"TietoKenttä", 0).setText(Asnro);
    SqlKyselyTee();
    FlexPerusasetukset(vsFlexGrid1());
    // Needs the rows of the query, so it comes after it.
    esivalitse();
    KohdistusTila = 0;
    qint64 tulos = 0;
    // Ok and Sulje hide the window without unloading it, so the grid can still be read after the
    // modal call. The loop goes round again just when Ok was given without a valid row.
    for (;;) {
        FormNäytäModaalisena(*this);
        if (KohdistusTila != 1 || !isLoaded())
            break;
        grid::FlexGrid& taulukko = vsFlexGrid1();
        const int rivi = taulukko.currentRow();
        // Row 0 is no data row. The state goes back to 0 before the window is shown again, so that
        // the old Ok does not count for the next round.
        if (rivi <= 0 || rivi >= taulukko.Rows()) {
            ViestiHuutomerkki(QStringLiteral("Virheellinen rivi"));
            KohdistusTila = 0;
            continue;
        }
        // The entry's key stands in the query's second column; a total row has none.
        const QVariant arvo = taulukko.cellValue(rivi, 2);
        bool luku = false;
        const qint64 yksilöinti = arvo.toLongLong(&luku);
        // -1 stands for a total row, or for a cell that is empty or holds no whole number; the
        // entry window takes anything below 1 as no choice.
        tulos = luku && !arvo.isNull() && !taulukko.isSubtotalRow(rivi) ? yksilöinti : -1;
        break;
    }
    if (KohdistusTila != 1)
        tulos = 0;
    // The actual closing, after the key has been read from the grid.
    FormSulje(*this);
    return tulos;
}

void SaldoreskontraForm::SqlKyselyTee()
{
    Odota();
    const QString asnro = kontrolli(u"TietoKenttä", 0).Text().trimmed();
    // The SQL gets a party condition exactly when the party field has text, and the same test
    // below adds the second parameter. The two must stay in step, account first and party second.
    SelData->RecordSource = SaldoreskontraSql(Kirjauskytkimet::Lue(), laskulaji_, !asnro.isEmpty(),
                                              kontrolli(u"SaldoreskontraCheck").Value() != 0);
    SelData->Parameters = {tilinro_};
    if (!asnro.isEmpty())
        SelData->Parameters << asnro;
    // Stored before the refresh, so it also holds a query that failed.
    ViimeisinSqlKysely = SelData->RecordSource;
    // On failure the wait state still has to be ended; the formatting below is skipped.
    if (!SelData->Refresh()) {
        OdotaPois();
        return;
    }
    jet::Recordset& tietue = *SelData->Recordset();
    if (tietue.hasCurrentRecord()) {
        // Going to the end and back leaves the recordset on its first row. An empty one has no row
        // to move to, and the user gets a note instead.
        tietue.moveLast();
        tietue.moveFirst();
    } else {
        HuomautusNäytä(this, QStringLiteral("Ei löytynyt yhtään saldoreskontravientiä"));
    }
    OdotaPois();
    grid::FlexGrid& taulukko = vsFlexGrid1();
    FlexSarakkeetMuotoile(tietue, taulukko, MemoSarakkeita);
    FlexSarakeFormaatit(tietue, taulukko, VälisummaSarakkeet, QString());
    for (int s = 0; s < taulukko.Cols(); ++s)
        taulukko.autoSizeColumn(s);
}

// Looks for the invoice the payment would settle and makes its row current; without a match the
// current row is not changed.
void SaldoreskontraForm::esivalitse()
{
    grid::FlexGrid& taulukko = vsFlexGrid1();
    const bool euroina = Euroina();
    // Payment and invoice have opposite signs, so the payment is negated: for -150.00 the search
    // is for 150.00.
    const Currency maksu = -(euroina ? suoritusEuro_ : suoritusMk_);
    int rivi = RiviSummalla(taulukko, euroina ? QStringLiteral("Avoinna euro") : QStringLiteral("Avoinna mk"), maksu);
    // If no open amount matches, the original amount of the entry is tried, which can still find
    // an invoice whose open amount differs from it.
    if (rivi < 0)
        rivi = RiviSummalla(taulukko, euroina ? QStringLiteral("Vienti_euro") : QStringLiteral("Vienti_mk"), maksu);
    if (rivi > 0)
        taulukko.setCurrentCell(rivi, taulukko.FixedCols());
}

void SaldoreskontraForm::asiakasNäytä()
{
    QString kenttä = QStringLiteral("Yritys");
    kontrolli(u"SaldoreskontraAsiakasLabel")
        .setCaption(TaulunPääkenttäArvo(SaldoreskontraNro, kontrolli(u"TietoKenttä", 0).Text().trimmed(), kenttä));
}

void SaldoreskontraForm::onClick(ui::Control& control)
{
    if (control.Name() == QStringLiteral("Ok")) {
        // The state is set before Hide, because hiding ends the modal wait and the loop then reads
        // it.
        KohdistusTila = 1;
        vsFlexGrid1().setFocus();
        Hide();
    } else if (control.Name() == QStringLiteral("Sulje")) {
        KohdistusTila = 2;
        Hide();
    } else if (control.Name() == QStringLiteral("SaldoreskontraCheck")) {
        SqlKyselyTee();
    }
}

void SaldoreskontraForm::onChange(ui::Control& control)
{
    // While the window is visible, each change of the text lists the invoices again; before that,
    // just the party's name is updated.
    if (control.Name() == QStringLiteral("TietoKenttä")) {
        asiakasNäytä();
        if (Visible())
            SqlKyselyTee();
    } else if (control.Name() == QStringLiteral("Autopalautuskenttä") && Visible()) {
        // Setting the party field brings its own change event, which updates the name and the
        // list.
        kontrolli(u"TietoKenttä", 0).setText(control.Text());
    }
}

void SaldoreskontraForm::onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift)
{
    // Enter in the grid works as Ok. The key is zeroed so that it is not handled a second time.
    if (control.Name() == QStringLiteral("vsFlexGrid1") && keyCode == Enter) {
        keyCode = 0;
        kontrolli(u"Ok").Click();
        return;
    }
    if (control.Name() == QStringLiteral("TietoKenttä")) {
        jet::Recordset* osapuolet = TaulupaikanTietue(SaldoreskontraNro);
        // F6 and F8 browse the party table, if it has a recordset, and then continue to the base
        // handling.
        if (osapuolet && (keyCode == F6 || keyCode == F8))
            SelausNäppäin(keyCode, *osapuolet, 1);
        if (keyCode == F7) {
            int16_t paikka = SaldoreskontraNro;
            QString etsittävä;
            QString pyyntö;
            QString arvo = QStringLiteral("-1");
            ParametriKäsittele(QStringLiteral("Etsintä"), QStringLiteral("EiTalletaTarkastusta"), arvo, pyyntö,
                               QStringLiteral("{Aseta}"));
            TauluEtsi(*this, keyCode, shift, paikka, etsittävä, QStringLiteral("Asnro"),
                      kontrolli(u"Autopalautuskenttä"), QStringLiteral("Yritys"), nullptr, pyyntö);
            // F7 ends here; its result comes through the hidden box, not through this handler.
            return;
        }
    }
    Form::onKeyDown(control, keyCode, shift);
}

void SaldoreskontraForm::onKeyPress(ui::Control& control, int16_t& keyAscii)
{
    // The filter takes a party number as the entry row's party field (12) does.
    if (control.Name() == QStringLiteral("TietoKenttä"))
        VientikentänNäppäilyAseta(12);
    Form::onKeyPress(control, keyAscii);
}

int16_t SaldoreskontraForm::onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y)
{
    // Until a query has produced a recordset there is nothing for the menu to work on, and the
    // click goes to the base form.
    if (control.Name() == QStringLiteral("vsFlexGrid1") && SelData->Recordset()) {
        int sarake = 0;
        QString ryhmittely;
        // The answer 1 asks for the list to be fetched again. The click counts as handled whatever
        // the menu answers.
        if (FlexPopupValikko(*this, button, shift, x, y, SelData->Recordset(), vsFlexGrid1(), sarake, ryhmittely) == 1)
            SqlKyselyTee();
        return -1;
    }
    return Form::onMouseDown(control, button, shift, x, y);
}

}  // namespace zelvo
