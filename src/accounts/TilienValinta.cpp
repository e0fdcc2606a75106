/*
 * Lists the accounts in a grid and passes the account number of the current row to the linked
 * fields of other windows. Aloitus opens the window and normally runs TeeSqlKysely, which turns
 * the three check boxes into a query, fills the grid through Data1 and returns to the account that
 * was current. A row change by the user goes through riviVaihtui to the linked fields, while
 * siirtoOhjelmasta_ keeps the list's own moves silent. Closing actions only hide the window, so
 * its rows and choices remain for the next opening.
 */
#include "accounts/TilienValinta.h"

#include "core/ikkunapaikat.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "database/vientitaulut.h"
#include "forms/formikoukut.h"
#include "forms/ikkunat.h"
#include "forms/kyselyform.h"
#include "forms/kytketytkentat.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flex.h"
#include "forms/ruudukot_flexvalikko.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <QHeaderView>

namespace zelvo {

namespace {

using ui::ControlKind;

constexpr int16_t TilienValintaIkkunapaikka = 189;

// Grid columns: 0 fixed, then the query's columns.
enum Sarake { Tilinro2Sarake = 1, TilinroSarake = 2, TyyppiSarake = 3, NimiSarake = 4, SaldoSarake = 5 };

constexpr int Näppäin_Esc = 27;
constexpr int Merkki_Enter = 13;

// The entry counts per account of one entry table: one grouped pass over the table, joined to
// the accounts, instead of a count per account row.
QString laskentaLiitos(const QString& taulu, const QString& alias)
{
    return QStringLiteral(" left join (Select Tilinro, count(*) AS n from %1 group by Tilinro) AS %2 on %2.Tilinro = Tilit.Tilinro")
        .arg(taulu, alias);
}

}  // namespace

// Builds one Select from the choices. Each entry table adds a joined count, a count column and a
// "has entries" condition. With Vienti and one earlier table the source becomes ((Tilit left join
// ... AS v0 ...) left join ... AS v1 ...), and an account is listed when v0.n > 0 or v1.n > 0.
QString TilienValintaSql(const TilienValintaValinnat& valinnat, const QStringList& aikaisemmatTaulut)
{
    // The number is fetched twice on purpose: Tilinro2 is hidden and keeps the number on every
    // row, while the visible Tilinro is blanked on heading rows by rivitMuotoile. The order must
    // match the Sarake values; count columns come after these five.
    QStringList sarakkeet{QStringLiteral("Tilit.Tilinro AS Tilinro2"), QStringLiteral("Tilit.Tilinro"), QStringLiteral("Tyyppi"),
                          QStringLiteral("Tilin_nimi"), QStringLiteral("Vuosisaldo_euro")};
    QStringList ehdot;
    if (!valinnat.otsikkotilit)
        ehdot << QStringLiteral("Tyyppi = -1");
    QString lähde = QStringLiteral("Tilit");
    if (valinnat.tapahtumalliset) {
        QStringList taulut{QStringLiteral("Vienti")};
        // Names for which VientitaulunSqlNimi gives an empty text are skipped, so only accepted
        // names get into the SQL text.
        if (valinnat.aikaisemmat)
            for (const QString& taulu : aikaisemmatTaulut)
                if (const QString nimi = VientitaulunSqlNimi(taulu); !nimi.isEmpty())
                    taulut << nimi;
        QStringList vientejä;
        for (int i = 0; i < taulut.size(); ++i) {
            const QString alias = QStringLiteral("v%1").arg(i);
            // Jet SQL wants several joins nested in parentheses, so each round wraps the whole
            // source built so far.
            lähde = u'(' + lähde + laskentaLiitos(taulut[i], alias) + u')';
            // The left join leaves n Null for an account without entries in that table, and Nz
            // shows it as 0. The current table's count is named Vientilkm, the others after their
            // table.
            sarakkeet << QStringLiteral("Nz(%1.n, 0) AS %2").arg(alias, i == 0 ? QStringLiteral("Vientilkm") : taulut[i]);
            vientejä << alias + QStringLiteral(".n > 0");
        }
        // The parentheses keep the "or" list together when it is joined by "and" to the Tyyppi
        // condition.
        ehdot << u'(' + vientejä.join(QStringLiteral(" or ")) + u')';
    }
    QString sql = QStringLiteral("Select ") + sarakkeet.join(QStringLiteral(", ")) + QStringLiteral(" from ") + lähde;
    if (!ehdot.isEmpty())
        sql += QStringLiteral(" where ") + ehdot.join(QStringLiteral(" and "));
    return sql + QStringLiteral(" order by Tilinrolajittelu");
}

TilienValinta::TilienValinta() : Form(TilienValintaNimi)
{
    WinParamNro = TilienValintaIkkunapaikka;
}

// Dereferences the lookup directly, so the name and index must belong to a control that build has
// added.
ui::Control& TilienValinta::c(const QString& nimi, int indeksi) const
{
    return *control(nimi, indeksi);
}

grid::FlexGrid& TilienValinta::FlexKontrolli() const
{
    return *c(QStringLiteral("FlexKontrolli")).widgetAs<grid::FlexGrid>();
}

ui::Control& TilienValinta::Check(int indeksi) const
{
    return c(QStringLiteral("Check"), indeksi);
}

void TilienValinta::build()
{
    setWidth(7200);
    setHeight(7000);
    const char* const otsikot[] = {"&Myös otsikkotilit", "&Vain tapahtumalliset tilit",
                                   "Myös &aikaisempien vuosien tapahtumat"};
    for (int i = 0; i < 3; ++i) {
        ui::Control& valinta = addControl(ControlKind::CheckBox, QStringLiteral("Check"), i);
        valinta.setCaption(QString::fromUtf8(otsikot[i]));
        valinta.Move(120 + i * 2300, 120, 2250, 300);
    }
    // Shown by Aloitus only when earlier entry tables exist, and enabled by onClick only while
    // Check(1) is ticked.
    Check(2).setVisible(false);
    Check(2).setEnabled(false);
    auto* taulukko = new grid::FlexGrid;
    addWidgetControl(taulukko, QStringLiteral("FlexKontrolli")).Move(120, 500, 6900, 5600);
    ui::Control& ok = addControl(ControlKind::CommandButton, QStringLiteral("Ok"));
    ok.setCaption(QStringLiteral("&Ok"));
    ok.Move(120, 6200, 1200, 360);
    addControl(ControlKind::TextBox, QStringLiteral("AutoTilinro")).setVisible(false);
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(1500, 6250, 5500, 300);
    // Only a change of row matters; moving sideways within a row delivers nothing. The grid is
    // also the context object, so the connection ends with it.
    QObject::connect(taulukko, &grid::FlexGrid::currentCellChanged, taulukko,
                     [this](int rivi, int, int edellinen, int) {
                         if (rivi != edellinen)
                             riviVaihtui(rivi);
                     });
}

void TilienValinta::onLoad()
{
    setCaption(QStringLiteral("Tilien selailu/valinta"));
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, TilienValintaIkkunapaikka);
    FlexPerusasetukset(FlexKontrolli());
    Data1.sido(&FlexKontrolli());
    // The hidden AutoTilinro field is this window's own linked account field. onUnload repeats the
    // call with 1 in place of 0, and the two must name the same table, field and control.
    KytketytKentätRekisteröi(this, 0, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), &c(QStringLiteral("AutoTilinro")));
}

void TilienValinta::onUnload(int16_t&)
{
    KytketytKentätRekisteröi(this, 1, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), &c(QStringLiteral("AutoTilinro")));
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, TilienValintaIkkunapaikka);
}

// The query is run anew only when the window is not in view and Check(1) is off. Otherwise the old
// rows are shown as they are, and TiliValintaAlku stays unused.
void TilienValinta::Aloitus()
{
    Load();
    if (OnkoFormNäkyvissä(this) == 0 && Check(1).Value() == 0) {
        AikaisemmatVientitaulut = zelvo::AikaisemmatVientitaulut().join(u'/');
        Check(2).setVisible(!AikaisemmatVientitaulut.isEmpty());
        TeeSqlKysely();
        if (!TiliValintaAlku.isEmpty()) {
            // Copied before the clearing, because the search below still needs the number.
            // Clearing makes the request apply to a single opening.
            const QString alku = TiliValintaAlku;
            TiliValintaAlku.clear();
            tililleSiirry(alku, true);
        }
    }
    FormNäytä(*this);
}

// Remembers the current account, runs the query with row events muted, formats the columns and
// goes back to the account, or to the first row if it is no longer listed. An empty result hides
// the grid and shows a text instead.
void TilienValinta::TeeSqlKysely()
{
    Odota();
    TilienValintaValinnat valinnat;
    valinnat.otsikkotilit = Check(0).Value() != 0;
    valinnat.tapahtumalliset = Check(1).Value() != 0;
    valinnat.aikaisemmat = Check(2).Value() != 0;
    grid::FlexGrid& taulukko = FlexKontrolli();
    QString paluu = c(QStringLiteral("AutoTilinro")).Text().trimmed();
    // The linked field goes first, then the grid's own row. Row 1 is not remembered, so a list
    // standing at its top starts at the top of the new result too.
    if (paluu.isEmpty() && taulukko.currentRow() > 1)
        paluu = taulukko.TextMatrix(taulukko.currentRow(), Tilinro2Sarake).trimmed();

    const QString sql =
        TilienValintaSql(valinnat, AikaisemmatVientitaulut.split(u'/', Qt::SkipEmptyParts));
    ViimeisinSqlKysely = sql;
    Data1.RecordSource = sql;
    // Refilling the grid and setting the current cell can change the current row. Without the
    // flag, riviVaihtui would send those passing rows to the other windows.
    siirtoOhjelmasta_ = true;
    // Rows() includes the fixed heading row, so 251 rows mean 250 accounts and 1 means none.
    const bool rivejä = Data1.Refresh() && taulukko.Rows() > 1;
    ui::Control& huomautus = c(QStringLiteral("Huomautusteksti"));
    if (rivejä) {
        c(QStringLiteral("FlexKontrolli")).setVisible(true);
        huomautus.setCaption(QString::number(taulukko.Rows() - 1) + QStringLiteral(" tiliä"));
        // Hidden columns can still be read: tililleSiirry searches by Tilinro2 and rivitMuotoile
        // reads Tyyppi.
        taulukko.setColumnHidden(Tilinro2Sarake, true);
        taulukko.setColumnHidden(TyyppiSarake, true);
        taulukko.setColFormat(SaldoSarake, RahaMuoto);
        if (valinnat.otsikkotilit)
            rivitMuotoile();
        if (paluu.isEmpty() || !tililleSiirry(paluu, false))
            taulukko.setCurrentCell(1, TilinroSarake);
    } else {
        c(QStringLiteral("FlexKontrolli")).setVisible(false);
        huomautus.setCaption(QStringLiteral("Ei ollut yhtään tiliä annetuilla valinnoilla"));
    }
    siirtoOhjelmasta_ = false;
    OdotaPois();
}

// Indents names by level, two spaces a step. An account (Tyyppi -1) gets level 5, thus 10 spaces;
// a heading of type 3 gets 6 spaces, and one of type 9 gets level 2, thus 4 spaces. Run it once
// per filling, since a second run would indent the names again.
void TilienValinta::rivitMuotoile()
{
    grid::FlexGrid& taulukko = FlexKontrolli();
    for (int rivi = 1; rivi < taulukko.Rows(); ++rivi) {
        const int tyyppi = taulukko.cellValue(rivi, TyyppiSarake).toInt();
        int sisennys = 5;
        if (tyyppi != -1) {
            sisennys = tyyppi >= 8 ? tyyppi - 7 : tyyppi;
            taulukko.setTextMatrix(rivi, TilinroSarake, QString());
            taulukko.setTextMatrix(rivi, SaldoSarake, QString());
        }
        const QString nimi = taulukko.cellValue(rivi, NimiSarake).toString();
        taulukko.setTextMatrix(rivi, NimiSarake, QString(2 * qMax(0, sisennys), u' ') + nimi);
        if (tyyppi != -1)
            taulukko.setCellBold(rivi, NimiSarake, true);
    }
}

// Searches from the first data row and stops at the first match. The cell is trimmed but tilinro
// is not, so the caller's text must equal the bare number.
bool TilienValinta::tililleSiirry(const QString& tilinro, bool ylimmäksi)
{
    grid::FlexGrid& taulukko = FlexKontrolli();
    for (int rivi = 1; rivi < taulukko.Rows(); ++rivi) {
        if (taulukko.TextMatrix(rivi, Tilinro2Sarake).trimmed() != tilinro)
            continue;
        // Restored rather than cleared, because TeeSqlKysely calls this with the flag already on
        // and lowers it itself later.
        const bool ennen = siirtoOhjelmasta_;
        siirtoOhjelmasta_ = true;
        taulukko.setCurrentCell(rivi, TilinroSarake);
        siirtoOhjelmasta_ = ennen;
        if (ylimmäksi) {
            taulukko.scrollToCell(rivi, TilinroSarake, QAbstractItemView::PositionAtTop);
        } else {
            // rowAt gives -1 when the rows end above the bottom edge, and then no scrolling is
            // needed. If the last row in view is 30 and the account is on row 40, row 35 is put at
            // the top, leaving some rows above it for context.
            const int alin = taulukko.rowAt(taulukko.viewport()->height() - 1);
            if (alin >= 0 && rivi > alin)
                taulukko.scrollToCell(qMax(1, rivi - 5), TilinroSarake, QAbstractItemView::PositionAtTop);
        }
        return true;
    }
    return false;
}

void TilienValinta::riviVaihtui(int rivi)
{
    if (siirtoOhjelmasta_ || rivi <= 0)
        return;
    // Read from the hidden column, as the visible number is blank on a heading row.
    QString tilinro = FlexKontrolli().TextMatrix(rivi, Tilinro2Sarake).trimmed();
    KytketytKentätPäivitä(this, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), tilinro);
}

void TilienValinta::onClick(ui::Control& control)
{
    if (control.Name() == QStringLiteral("Ok")) {
        Hide();
    } else if (control.Name() == QStringLiteral("Check")) {
        if (control.Index() == 1) {
            const bool tapahtumalliset = control.Value() != 0;
            // Heading lines and "only accounts with entries" exclude each other here, so Check(0)
            // is cleared and locked. A tick left in Check(2) has no effect while Check(1) is off,
            // as the query reads it only together with that choice.
            if (tapahtumalliset)
                Check(0).setValue(0);
            Check(0).setEnabled(!tapahtumalliset);
            Check(2).setEnabled(tapahtumalliset);
        }
        TeeSqlKysely();
    }
}

void TilienValinta::onDblClick(ui::Control& control)
{
    if (control.Name() == QStringLiteral("FlexKontrolli"))
        Hide();
}

void TilienValinta::onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift)
{
    if (control.Name() == QStringLiteral("FlexKontrolli") && keyCode == Näppäin_Esc)
        Hide();
    Form::onKeyDown(control, keyCode, shift);
}

void TilienValinta::onKeyPress(ui::Control& control, int16_t& keyAscii)
{
    // Enter is used up here: the code is zeroed and the base handler is not called. Esc in
    // onKeyDown, by contrast, still goes on to the base handler.
    if (control.Name() == QStringLiteral("FlexKontrolli") && keyAscii == Merkki_Enter) {
        keyAscii = 0;
        Hide();
        return;
    }
    Form::onKeyPress(control, keyAscii);
}

// Collects the popup commands for the clicked cell before the menu call. A click on a heading or
// outside the rows leaves PopupKomentolista empty.
int16_t TilienValinta::onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y)
{
    if (control.Name() != QStringLiteral("FlexKontrolli"))
        return Form::onMouseDown(control, button, shift, x, y);
    grid::FlexGrid& taulukko = FlexKontrolli();
    hiirenRivi_ = taulukko.MouseRow();
    hiirenSarake_ = taulukko.MouseCol();
    PopupKomentolista.clear();
    if (hiirenRivi_ > 0 && hiirenSarake_ > 0 && hiirenRivi_ < taulukko.Rows()) {
        // Makes the clicked row current, so a click on another row also delivers its account
        // through riviVaihtui.
        taulukko.setCurrentCell(hiirenRivi_, hiirenSarake_);
        QString pyyntö = Toimintopyyntö(QStringLiteral("PopUpValinnat"));
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Selausruutu"), QStringLiteral("Kenttä"), QStringLiteral("Tilinro"));
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Selausruutu"), QStringLiteral("AlkionArvo"),
                            taulukko.TextMatrix(hiirenRivi_, TilinroSarake).trimmed());
        if (ToimintopyyntöSuorita(pyyntö) == -1)
            PopupKomentolista += ToimintopyyntöArvo(pyyntö, QStringLiteral("Paluuarvo"), QStringLiteral("PopUpKomennot"));
    }
    return FlexPopupValikkoRaportti(*this, button, shift, x, y, Data1.Recordset(), taulukko, hiirenSarake_);
}

// One command is simply dropped, with the popup state reset; any other is sent on by its text in a
// PopUp request.
void TilienValinta::PopupToimintoSuorita()
{
    if (PopupKomento == QStringLiteral("Kenttä kysytään kirjauksissa")) {
        PopupValittu = 0;
        PopupKomento.clear();
        return;
    }
    QString pyyntö = Toimintopyyntö(QStringLiteral("PopUp"));
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("PopUpToimintoTeksti"), PopupKomento);
    ToimintopyyntöSuorita(pyyntö);
}

TilienValinta& TilienValintaIkkuna()
{
    return ui::forms().instance<TilienValinta>();
}

}  // namespace zelvo
