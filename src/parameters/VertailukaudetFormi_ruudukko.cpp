// The sum grid of the comparison-period window: the currency conversion of an edited sum, Enter
// moving down, heading rows passed by, and the key filters of the fields and the sum columns.

#include "parameters/VertailukaudetFormi.h"

#include "core/viestit.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "forms/kenttakuvaus.h"
#include "parameters/otsikkorivit.h"
#include "parameters/vertailusummat.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

constexpr int16_t Enter = 13;

}  // namespace

void VertailukaudetFormi::sarakePäivitetty(int sarake, int rivi, const QString& korvattu)
{
    if (muunnos_)
        return;
    muunnos_ = true;
    muutettu_ = true;
    // An edit ended by moving away tells its own row; the current row is already another.
    if (rivi < 0)
        rivi = VertailusummatGrid().row();
    if (rivi >= 0 && rivi < int(Vertailusummat.size())) {
        std::vector<QString>& summat = Vertailusummat[size_t(rivi)];
        if (const QString virhe = VertailusummaMuunna(summat, sarake); !virhe.isEmpty()) {
            // A sum that is no amount is never shown as some other amount: the cell gets back what
            // it held, and the user is told in a box that the typed sum was not taken.
            summat[size_t(sarake)] = korvattu;
            VertailusummatGrid().ReBind();
            ViestiHuutomerkki(virhe);
        } else {
            VertailusummatGrid().ReBind();
        }
    }
    muunnos_ = false;
}

void VertailukaudetFormi::riviVaihtui(int edellinenRivi, int edellinenSarake)
{
    grid::DataGrid& ruudukko = VertailusummatGrid();
    const int rivi = ruudukko.row();
    const int viimeinen = int(Vertailusummat.size()) - 1;
    if (!Visible() || edellinenSarake == -1 || rivi < 0 || rivi > viimeinen
        || Vertailusummat[size_t(rivi)][VsTyyppi] == QStringLiteral("-1")) {
        ohituksia_ = 0;
        return;
    }
    // A chart of headings only would pass the cursor back and forth for ever.
    if (++ohituksia_ > viimeinen + 1) {
        ohituksia_ = 0;
        return;
    }
    if (const int kohde = OtsikkoriviltäSeuraava(edellinenRivi, rivi, viimeinen); kohde >= 0)
        ruudukko.setBookmarkRow(kohde);
}

void VertailukaudetFormi::ruudukkoNäppäinAlas(int16_t& näppäin)
{
    if (näppäin != Enter) {
        enterKäsitelty_ = false;
        return;
    }
    grid::DataGrid& ruudukko = VertailusummatGrid();
    ruudukko.Update();
    if (ruudukko.row() < int(Vertailusummat.size()) - 1)
        ruudukko.setBookmarkRow(ruudukko.row() + 1);
    näppäin = 0;
    enterKäsitelty_ = true;
}

void VertailukaudetFormi::ruudukkoNäppäinPainettu(int16_t& merkki)
{
    if (merkki == Enter || enterKäsitelty_) {
        enterKäsitelty_ = false;
        merkki = 0;
        return;
    }
    const int sarake = VertailusummatGrid().col();
    if (sarake != VsMk && sarake != VsEuro) {
        merkki = 0;
        ui::uiServices().beep();
        return;
    }
    // A number field: "." is the decimal comma, a second comma is refused, a "-" goes in front.
    KenttäTyyppi = KenttäLuku;
    NäppäinKoodi = merkki;
    KenttäPituus = 16;
    KenttäSallitutMerkit = Numerot + QStringLiteral(",-");
    Form::onKeyPress(c(QStringLiteral("VertailusummatGrid")), merkki);
}

void VertailukaudetFormi::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    if (kontrolli.Name() == QStringLiteral("VertailusummatGrid")) {
        ruudukkoNäppäinAlas(näppäin);
        if (näppäin == 0)
            return;
    }
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void VertailukaudetFormi::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == QStringLiteral("VertailusummatGrid")) {
        ruudukkoNäppäinPainettu(merkki);
        return;
    }
    if (kontrolli.Name() == QStringLiteral("Tietokenttä")) {
        KenttäTyyppi = 0;
        NäppäinKoodi = merkki;
        KenttäPituus = kontrolli.Index() == 0 ? 4 : 50;
        KenttäKielletytMerkit = QStringLiteral(",;");
    }
    Form::onKeyPress(kontrolli, merkki);
}

}  // namespace zelvo
