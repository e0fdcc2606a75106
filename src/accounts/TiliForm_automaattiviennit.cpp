// The automatic entries grid of the account window: set-up, the transfer to and from the current
// Tilit row, its keys and its edits.

#include "accounts/TiliForm.h"

#include "accounts/automaattiviennit.h"

#include "session/tilihaut.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/kenttakuvaus.h"
#include "forms/nappaimet.h"
#include "forms/selausnappaimet.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/KeyCodes.h"

namespace zelvo {

namespace {

// The grid's key press handler compares characters with Enter and CtrlEnter; its key down handler
// compares key codes with Tab and F7.
constexpr int16_t Enter = 13;
constexpr int16_t CtrlEnter = 10;
constexpr int16_t Tab = 9;
constexpr int16_t F7 = 118;
constexpr int16_t KaavaSarake = 2;

// The mode goes into the parameter list only when one is given, so the lookup gets either one
// parameter or two, never an empty second one.
QString TilinNimi(const QString& tilinro, const QVariant& tapa = QVariant())
{
    QVariantList parametrit{tilinro};
    if (tapa.isValid())
        parametrit << tapa;
    return TilinNimiSoluun(QStringLiteral("TilinNimi"), parametrit).toString();
}

}  // namespace

void TiliForm::AutomaattiviennitMääritys()
{
    grid::DataGrid& ruudukko = AutomaattiviennitGrid();
    // The grid shows the member table itself, so code that replaces or clears the table calls
    // ReBind afterwards.
    ruudukko.bindArray(AutomaattiviennitTaulukko, AutomaattiviennitSarakkeet);
    ruudukko.setAllowUpdate(true);
    ruudukko.setAllowAddNew(true);
    const std::pair<const char*, int> sarakkeet[] = {{"Tilinro", 1300}, {"Tilin nimi", 3900}, {"Laskentakaava", 2600}};
    for (int i = 0; i < AutomaattiviennitSarakkeet; ++i) {
        ruudukko.setColumnCaption(i, QString::fromUtf8(sarakkeet[i].first));
        ruudukko.setColumnWidthTwips(i, sarakkeet[i].second);
    }
    // The name comes from the chart: it is never typed.
    ruudukko.setColumnLocked(1, true);
    ruudukko.setCellStyle([](int, int sarake, grid::CellStyle& tyyli) {
        if (sarake == 0)
            tyyli.alignment = Qt::AlignRight | Qt::AlignVCenter;
    });
    QObject::connect(&ruudukko, &grid::DataGrid::afterColUpdate, window(), [this](int sarake, int rivi) { gridSarakePäivitetty(sarake, rivi); });
    ruudukko.ReBind();
}

void TiliForm::AutomaattiviennitTiedotRuutuun()
{
    const QString teksti = KenttäLue(TilitNro, QStringLiteral("Automaattiviennit")).toString();
    jet::Recordset* tilit = TaulupaikanTietue(TilitNro);
    // The bookmark must be taken before the rows are built, because each name lookup may move the
    // shared Tilit slot. It stays empty when there is no current row, and then nothing is
    // restored.
    const std::optional<qint64> oma = tilit && tilit->hasCurrentRecord() ? tilit->bookmark() : std::nullopt;
    AutomaattiviennitTaulukko = AutomaattiviennitRiveiksi(teksti, [](const QString& tili) { return TilinNimi(tili); });
    // The name lookups moved the shared row: back to the account shown.
    if (oma)
        tilit->setBookmark(*oma);
    AutomaattiviennitGrid().ReBind();
}

// The text goes to whichever Tilit row is current, so the account being edited must be current in
// the shared slot before the call.
void TiliForm::AutomaattiviennitRuudustaTauluun()
{
    KenttäTalleta(TilitNro, QStringLiteral("Automaattiviennit"), AutomaattiviennitTekstiksi(AutomaattiviennitTaulukko));
}

// Only a changed account number fetches a name; a changed formula just marks the record changed.
// The row is widened to the full column count first, because the name is written to cell 1.
void TiliForm::gridSarakePäivitetty(int sarake, int rivi)
{
    if (sarake == 0 && rivi >= 0 && rivi < int(AutomaattiviennitTaulukko.size())) {
        std::vector<QString>& solut = AutomaattiviennitTaulukko[rivi];
        solut.resize(AutomaattiviennitSarakkeet);
        jet::Recordset* tilit = TaulupaikanTietue(TilitNro);
        const std::optional<qint64> oma = tilit && tilit->hasCurrentRecord() ? tilit->bookmark() : std::nullopt;
        solut[1] = TilinNimi(solut[0].trimmed(), 3);
        if (oma)
            tilit->setBookmark(*oma);
    }
    Kentänmuutos();
}

void TiliForm::gridNäppäinPainettu(int16_t& merkki)
{
    grid::DataGrid& ruudukko = AutomaattiviennitGrid();
    const int sarake = ruudukko.col();
    // Enter in the number or name column goes to the formula. The zeroed character tells
    // onKeyPress to stop before the form's common handling.
    if (merkki == Enter && sarake < KaavaSarake) {
        nimenOhiSiirry(KaavaSarake);
        merkki = 0;
        return;
    }
    // Enter in the formula ends the entry: the row is written, the column returns to the account
    // number and the sent Down key moves to the next row.
    if (merkki == Enter && sarake == KaavaSarake) {
        ruudukko.Update();
        ruudukko.setCol(0);
        merkki = 0;
        NäppäimetLähetä(QStringLiteral("{DOWN}"), 0);
        return;
    }
    if (merkki == CtrlEnter) {
        merkki = 0;
        return;
    }
    KenttäTyyppi = 0;
    NäppäinKoodi = merkki;
    KenttäPituus = 0;
    // A point typed in the formula becomes a comma before the form sees it, so 2.5 is entered as
    // 2,5.
    if (sarake == 2) {
        if (merkki == u'.')
            merkki = u',';
        KenttäPituus = 20;
    } else if (sarake == 0) {
        TilinroNäppäilyAseta(QStringLiteral("KeyPress"));
    }
}

void TiliForm::nimenOhiSiirry(int sarake)
{
    // The name column between is the chart's, never typed: the keys go on to the account or the formula.
    grid::DataGrid& ruudukko = AutomaattiviennitGrid();
    // The pending edit is written while its own column is still current; only then does the column
    // change.
    ruudukko.Update();
    ruudukko.setCol(sarake);
}

void TiliForm::gridNäppäinAlas(int16_t& näppäin, int16_t& vaihto)
{
    // Set on every key, so that an account picked with F7 comes back to the grid and not to a
    // field of the window.
    HakuKohde = 99;
    const int sarake = AutomaattiviennitGrid().col();
    // Tab jumps from columns 0 and 1 to 2, and Shift+Tab from 2 to 0. Tab in the formula column
    // falls through to the common handling and can leave the grid.
    if (näppäin == Tab && (vaihto == 0 ? sarake < KaavaSarake : vaihto == ui::ShiftMask && sarake == KaavaSarake)) {
        nimenOhiSiirry(vaihto == 0 ? KaavaSarake : 0);
        näppäin = 0;
        return;
    }
    if (näppäin == F7) {
        // The picked number arrives in AutoTilinro, whose change handler puts it on the grid's
        // current row.
        int16_t paikka = TilitNro;
        QString tyhjä;
        TauluEtsi(*this, näppäin, vaihto, paikka, tyhjä, QStringLiteral("Tilinro"), c(QStringLiteral("AutoTilinro")),
                  QStringLiteral("Tilin_nimi"), nullptr, TilienEtsintäpyyntö());
    }
    if (jet::Recordset* tilit = TaulupaikanTietue(TilitNro))
        SelausNäppäin(näppäin, *tilit);
    Form::onKeyDown(c(QStringLiteral("AutomaattiviennitGrid")), näppäin, vaihto);
}

void TiliForm::automaattiviennitPoista()
{
    // An open cell edit is finished before the rows under it disappear. Only the table in memory
    // is emptied here; the Tilit row keeps its entries until the screen is transferred to it.
    AutomaattiviennitGrid().Update();
    AutomaattiviennitTaulukko.clear();
    AutomaattiviennitGrid().ReBind();
    Kentänmuutos();
}

}  // namespace zelvo
