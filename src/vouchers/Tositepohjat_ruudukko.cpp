// The templates window's grid while the user edits it: the cells' key rules, the account lookups
// of column 1, the asked mark (F5 and the popup command), and the grid's popup commands.

#include "vouchers/Tositepohjat.h"

#include "session/tilihaut.h"
#include "core/parametriteksti.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "core/tiedostot.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kytketytkentat.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flexvalikko.h"
#include "forms/runkoyhteydet.h"
#include "forms/selausnappaimet.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"

namespace zelvo {

namespace {

constexpr int16_t Enter = 13;
constexpr int16_t NuoliYlös = 38;
constexpr int16_t NuoliAlas = 40;
constexpr int16_t F5 = 116;
constexpr int16_t F6 = 117;
constexpr int16_t F7 = 118;
constexpr int SarakeTilinro = 1;

// Bright green, colour 10 of the 16-colour palette.
const QColor Kysyttävä(0, 255, 0);

}  // namespace

// The asked mark has no store of its own besides the cell's background colour. Colouring a cell
// this green for another reason would save it as asked.
bool Tositepohjat::Kysytään(int rivi, int sarake) const
{
    return flex().cellBackColor(rivi, sarake) == Kysyttävä;
}

void Tositepohjat::setKysytään(int rivi, int sarake, bool kysytään)
{
    // A default QColor is invalid, which takes the cell's own colour away and makes Kysytään
    // answer false.
    flex().setCellBackColor(rivi, sarake, kysytään ? Kysyttävä : QColor());
}

void Tositepohjat::tilinNimi(int rivi)
{
    grid::FlexGrid& g = flex();
    QString tili = g.TextMatrix(rivi, SarakeTilinro).trimmed();
    // The lookup is made with a trimmed copy, so the cell keeps the number as typed. A successful
    // search leaves the account as the current record of Tilit, and the name must be read before
    // another search moves it.
    if (tili.isEmpty() || TiliHakukoodilla(tili, 1) == 0)
        return;
    g.setTextMatrix(rivi, PohjaTilinNimi, KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString());
}

// Keeps a blank row below the one in use, because "Päivitä" and the posting both leave out the
// grid's last row. With five rows, an edit in row 4 makes a sixth, and row 4 is then included.
void Tositepohjat::viimeinenRiviVarmista(int rivi)
{
    grid::FlexGrid& g = flex();
    if (rivi == g.Rows() - 1)
        g.setRows(g.Rows() + 1);
}

void Tositepohjat::sarakkeetSovita()
{
    grid::FlexGrid& g = flex();
    for (int s = 1; s < PohjaSarakkeita; ++s)
        g.autoSizeColumn(s);
}

bool Tositepohjat::ennenMuokkausta(int rivi, int sarake)
{
    // The name follows from the account number and cannot be typed.
    if (sarake == PohjaTilinNimi)
        return false;
    // Kept for muokattu, which compares the cell with it after the edit.
    EdellinenSoluteksti = flex().TextMatrix(rivi, sarake);
    return true;
}

void Tositepohjat::muokattu(int rivi, int sarake)
{
    grid::FlexGrid& g = flex();
    if (sarake == SarakeTilinro) {
        tilinNimi(rivi);
        g.autoSizeColumn(PohjaTilinNimi);
    }
    viimeinenRiviVarmista(rivi);
    g.autoSizeColumn(sarake);
    // An edit that ends with the same text is no change: opening a cell with 100 and leaving it at
    // 100 does not enable "Päivitä".
    if (g.TextMatrix(rivi, sarake) != EdellinenSoluteksti)
        muutettu();
}

void Tositepohjat::onChange(ui::Control& control)
{
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("TositepohjanNimi")) {
        // Setting the name while a template is being shown also raises this event, and must not
        // count as the user's edit.
        if (!ruutuunSiirto_)
            muutettu();
        return;
    }
    // The hidden box matters only when a lookup fills it for the user. Automatic updates and
    // changes before the window is visible are passed over.
    if (nimi != QStringLiteral("AutoTilinro") || AutomaattiPäivitysKäynnissä != 0 || !Visible())
        return;
    grid::FlexGrid& g = flex();
    const int rivi = g.currentRow();
    // The account goes into the current cell, so that cell must still be in the account column and
    // below the heading.
    if (g.currentColumn() != SarakeTilinro || rivi < 1)
        return;
    // The same follow-up as for a typed account, but without comparing to the old text: picking
    // the same account again also counts as a change.
    g.setTextMatrix(rivi, SarakeTilinro, control.Text());
    tilinNimi(rivi);
    viimeinenRiviVarmista(rivi);
    g.autoSizeColumn(SarakeTilinro);
    g.autoSizeColumn(PohjaTilinNimi);
    muutettu();
}

void Tositepohjat::onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift)
{
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("flex")) {
        ruudukkoNäppäin(keyCode, shift);
        // A zero key code means that the grid has used the key, and the form's general handling
        // must not act on it again.
        if (keyCode == 0)
            return;
    } else if (nimi == QStringLiteral("TositepohjaCombo") && (keyCode == NuoliYlös || keyCode == NuoliAlas)) {
        // The arrows choose in the list instead of moving the focus.
        return;
    }
    Form::onKeyDown(control, keyCode, shift);
}

void Tositepohjat::ruudukkoNäppäin(int16_t& näppäin, int16_t vaihto)
{
    grid::FlexGrid& g = flex();
    const int rivi = g.currentRow();
    const int sarake = g.currentColumn();
    // F5 is used up even in a cell that cannot carry the mark, such as the account name.
    if (näppäin == F5) {
        näppäin = 0;
        if (rivi >= 1 && sarake != 0 && sarake != PohjaTilinNimi) {
            setKysytään(rivi, sarake, !Kysytään(rivi, sarake));
            muutettu();
        }
        return;
    }
    if (sarake == SarakeTilinro && (näppäin == F6 || näppäin == F7)) {
        if (näppäin == F6) {
            if (jet::Recordset* tilit = TaulupaikanTietue(TilitNro))
                SelausNäppäin(näppäin, *tilit);
        } else {
            QString pyyntö;
            QString arvo = QStringLiteral("-1");
            ParametriKäsittele(QStringLiteral("Etsintä"), QStringLiteral("EiTalletaTarkastusta"), arvo, pyyntö,
                               QStringLiteral("{Aseta}"));
            // Limits the search to rows of type -1, the value that marks a real account and not a
            // heading of the chart.
            arvo = QStringLiteral("Tyyppi=-1");
            ParametriKäsittele(QStringLiteral("Etsintä"), QStringLiteral("WhereEhto"), arvo, pyyntö, QStringLiteral("{Aseta}"));
            int16_t paikka = TilitNro;
            QString etsittävä;
            // The search is given the hidden box, not the cell. Its change event then brings the
            // account and its name into the grid.
            TauluEtsi(*this, näppäin, vaihto, paikka, etsittävä, QStringLiteral("Tilinro"), kontrolli(u"AutoTilinro"),
                      QStringLiteral("Tilin_nimi"), nullptr, pyyntö);
        }
        näppäin = 0;
        return;
    }
    if (näppäin == Enter && vaihto == 0) {
        // Enter moves on as Tab: moving the current cell writes an edit into its cell.
        näppäin = 0;
        // From the account column the next stop is column 3, since the name in column 2 is passed
        // over along with hidden columns. After the last visible column the next row's account
        // cell follows; at the end of the last row the cell stays put.
        int seuraava = sarake + 1;
        while (seuraava < g.Cols() && (g.isColumnHidden(seuraava) || seuraava == PohjaTilinNimi))
            ++seuraava;
        if (seuraava < g.Cols())
            g.setCurrentCell(rivi, seuraava);
        else if (rivi + 1 < g.Rows())
            g.setCurrentCell(rivi + 1, SarakeTilinro);
    }
}

void Tositepohjat::onKeyPress(ui::Control& control, int16_t& keyAscii)
{
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("flex")) {
        const int sarake = flex().currentColumn();
        // The length and the character rules are shared variables that have to be set for this
        // control before the base handler gets the key.
        KenttäPituus = 30;
        KenttäKielletytMerkit = QStringLiteral("#");
        if (sarake == 0) {
            KenttäPituus = 1;
            KenttäSallitutMerkit = QStringLiteral("X ");
        }
        // The amount and quantity columns use a decimal comma, so 12.50 typed with a point becomes
        // 12,50.
        if ((sarake == 3 || sarake == 8) && keyAscii == u'.')
            keyAscii = u',';
    } else if (nimi == QStringLiteral("TositepohjanNimi")) {
        KenttäPituus = 30;
        KenttäKielletytMerkit = QStringLiteral("#/");
    } else if (nimi == QStringLiteral("TositepohjaCombo")) {
        // Leaves before the base call, so no rules set for another field are applied to the list.
        return;
    }
    Form::onKeyPress(control, keyAscii);
}

int16_t Tositepohjat::onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y)
{
    if (control.Name() != QStringLiteral("flex"))
        return Form::onMouseDown(control, button, shift, x, y);
    grid::FlexGrid& g = flex();
    // The click comes in twips from the grid's corner, while rowAt and columnAt expect pixels
    // within the viewport, which begins below the heading.
    const QPoint kohta = g.viewport()->mapFrom(&g, QPoint(ui::twipsToPixels(x), ui::twipsToPixels(y)));
    PopupRivi = g.rowAt(kohta.y());
    PopupSarake = g.columnAt(kohta.x());
    if (kohta.y() < 0)
        PopupRivi = 0;  // the heading row lies above the viewport
    // The list is built anew for each press, and the cell is remembered in PopupRivi and
    // PopupSarake because the chosen command runs later, in PopupToimintoSuorita.
    PopupKomentolista = LisäPopupKomennot;
    if (PopupRivi > 0 && PopupSarake >= 0) {
        if (PopupSarake > 0 && PopupSarake != PohjaTilinNimi)
            PopupKomentolista += QStringLiteral("/Kenttä kysytään kirjauksissa");
        PopupKomentolista += QStringLiteral("/Lisää rivi");
        // The blank row at the end cannot be removed, as the other code counts on it being there.
        if (PopupRivi != g.Rows() - 1 && g.Rows() > 2)
            PopupKomentolista += QStringLiteral("/Poista rivi");
    }
    int sarake = 0;
    return FlexPopupValikkoRaportti(*this, button, shift, x, y, nullptr, g, sarake);
}

void Tositepohjat::PopupToimintoSuorita()
{
    grid::FlexGrid& g = flex();
    const QString komento = PopupKomento;
    // Commands are recognised by their text, which must stay the same as in the list built by
    // onMouseDown, without the slash.
    if (komento == QStringLiteral("Kenttä kysytään kirjauksissa")) {
        if (PopupRivi > 0 && PopupSarake > 0 && PopupSarake != PohjaTilinNimi) {
            setKysytään(PopupRivi, PopupSarake, !Kysytään(PopupRivi, PopupSarake));
            muutettu();
        }
    } else if (komento == QStringLiteral("Poista rivi")) {
        if (PopupRivi > 0 && PopupRivi < g.Rows()) {
            g.removeRow(PopupRivi);
            muutettu();
        }
    } else if (komento == QStringLiteral("Lisää rivi")) {
        if (PopupRivi > 0 && PopupRivi < g.Rows()) {
            // The new row takes the clicked row's place and pushes that one down.
            g.insertRow(PopupRivi);
            for (int s = 0; s < PohjaSarakkeita; ++s)
                g.setTextMatrix(PopupRivi, s, QString());
        }
    } else if (komento == QStringLiteral("Tositepohjat yrityskohtaisia")) {
        const QString kohde = Datahakemisto + TositepohjatTiedostonimi;
        // If the copy fails, the shared file stays in use. After a success the next save goes into
        // the company's own file and leaves the shared one alone.
        if (FileKopio(TositepohjatTiedosto, kohde) != 0) {
            ViestiStop(QStringLiteral("Virhe kopioitaessa tositepohjia hakemistosta ") + TositepohjatTiedosto + QStringLiteral(" => ")
                       + kohde);
        } else {
            TositepohjatTiedosto = kohde;
            YhteisetTositepohjat = false;
            LisäPopupKomennot.clear();
            VIESTI(QStringLiteral("Siirrettiin tositepohjat yrityksen hakemistoon. Jatkossa ohjelma käyttää aina tässä yrityksessä "
                                  "vain tälle yritykselle määriteltyjä tositepohjia."));
        }
    }
    // Cleared after each command, also an unknown one, so that it is not carried out twice.
    PopupKomento.clear();
    PopupValittu = 0;
}

}  // namespace zelvo
