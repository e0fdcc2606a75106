/*
 * Builds, shows and carries out the right-click menus of flex grids. Items gather in
 * PopupKomentolista as texts separated by "/", the shared menu leaves the choice in PopupKomento,
 * and that text is compared with the same constants that named the items. A command the grid does
 * not know goes on to the form, in the browse menu by way of the dispatcher. The list and the
 * choice are shared variables, so both entry points empty the list on every way out.
 */
#include "forms/ruudukot_flexvalikko.h"

#include "core/paivamaarat.h"
#include "core/tekstit_jako.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flex.h"
#include "forms/ruudukot_hiiri.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/LateBound.h"

#include <QDate>

namespace zelvo {

namespace {

constexpr int16_t OikeaPainike = 2;
// The step at which the browse menu finds no data source to read the clicked field from.
constexpr int KenttätyypinLuku = 50;

// These texts are both menu labels and the keys that komentoSuorita compares with, so a label must
// not contain "/", which separates the items.
const QString Tulosta = QStringLiteral("Tulosta");
const QString TallennaLevylle = QStringLiteral("Tallenna tiedot levylle");
const QString Välisummasarake = QStringLiteral("Välisummasarake");
const QString PoistaVälisummasarake = QStringLiteral("Poista välisummasarake");
const QString EiVälisummia = QStringLiteral("Ei välisummia");
const QString RivienKorkeus = QStringLiteral("Muuta rivien korkeus");
const QString Exceliin = QStringLiteral("Siirrä tiedot Exceliin");
const QString Wordiin = QStringLiteral("Siirrä tiedot Wordiin");
const QString RtfTulostus = QStringLiteral("Muu tulostus (rtf-teksti)");
const QString HtmlMuoto = QStringLiteral("Tallenna HTML-muodossa");
const QString Riveittäin = QStringLiteral("Riveittäin (samoja ei yhdistetä)");
const QString Graafinen = QStringLiteral("Graafinen tulostus");

enum class Valikko { Selaus, Raportti };

// A record count above 0 settles it. With a count of 0 the source is still taken as filled unless
// it stands at its beginning and its end at once, which is how an empty recordset looks.
bool onTietueita(jet::Recordset& tietue)
{
    return tietue.recordCount() > 0 || !(tietue.bof() && tietue.eof());
}

// Grid column 1 shows field 0, so column 3 is tested as field 2. Column 0 gives -1 and, like a
// column past the last field or a missing source, counts as no memo.
bool onMuistio(const jet::Recordset* tietue, int sarake)
{
    const int k = sarake - 1;
    return tietue && k >= 0 && k < tietue->fieldCount() && tietue->field(k).def.type == jet::DataType::Memo;
}

void lisää(const QString& kohdat)
{
    PopupKomentolista += kohdat;
}

// A command whose print-output hook is there runs it; otherwise the user is told it is missing.
void vienti(const std::function<void(jet::Recordset&)>& koukku, jet::Recordset* tietue)
{
    // The hook is tested before the source, so a missing hook is told even when there is no
    // source; with a hook but no source nothing happens.
    if (!koukku) {
        VIESTI(ToimintoEiKäytettävissäTeksti);
        return;
    }
    if (tietue)
        koukku(*tietue);
}

void taulukkoTulosta(ui::Form& form, grid::FlexGrid& taulukko)
{
    const QString otsikko = KenttänimiSelväkieliseksi(form.Caption()) + QLatin1Char(' ') + PvmNäytölle(QDate::currentDate());
    if (!flexValikkoKoukut().tulosta) {
        VIESTI(ToimintoEiKäytettävissäTeksti);
        return;
    }
    flexValikkoKoukut().tulosta(otsikko, taulukko);
}

void formilleKomento(ui::Form& form)
{
    // The call carries no argument: the choice travels in PopupKomento, which must therefore still
    // be set at this point.
    ui::callByName<ui::PopupToiminnot>(&form, [](ui::PopupToiminnot& f) { f.PopupToimintoSuorita(); });
}

// Runs the chosen command of the grid's menu; true when it was one of the grid's own. The
// grouping-column commands set `ryhmätMuuttuivat`.
bool komentoSuorita(Valikko valikko, ui::Form& form, jet::Recordset* tietue, grid::FlexGrid& taulukko, int sarake,
                    QString* ryhmittely, bool& ryhmätMuuttuivat)
{
    const QString& k = PopupKomento;
    const bool selaus = valikko == Valikko::Selaus;
    FlexValikkoKoukut& koukut = flexValikkoKoukut();
    if (k == HtmlMuoto)
        return true;  // the window that offers it saves it in its own command
    if (k == Exceliin)
        vienti(koukut.exceliin, tietue);
    else if (k == Wordiin)
        vienti(koukut.wordiin, tietue);
    else if (k == RtfTulostus)
        vienti(koukut.rtfKirjeet, tietue);
    else if (selaus && k == Riveittäin)
        taulukko.setMergeCells(grid::FlexGrid::MergeNever);
    else if (!selaus && k == Graafinen)
        vienti(koukut.grafiikka, tietue);
    else if (k == Tulosta)
        taulukkoTulosta(form, taulukko);
    else if (k == TallennaLevylle)
        vienti(koukut.tabTiedostoon, tietue);
    else if (selaus && k == EiVälisummia) {
        // The report menu passes a null `ryhmittely`. The three branches that use it test `selaus`
        // first, and that test keeps the null pointer from being followed.
        ryhmittely->clear();
        ryhmätMuuttuivat = true;
    } else if (selaus && k == Välisummasarake) {
        *ryhmittely = FlexSarakelistaTekstinä(FlexSarakelista(*ryhmittely) << sarake);
        ryhmätMuuttuivat = true;
    } else if (selaus && k == PoistaVälisummasarake) {
        QList<int> ryhmät = FlexSarakelista(*ryhmittely);
        ryhmät.removeAll(sarake);
        *ryhmittely = FlexSarakelistaTekstinä(ryhmät);
        ryhmätMuuttuivat = true;
    } else if (k == RivienKorkeus)
        FlexRivienKorkeusSovita(taulukko, sarake);
    else
        return false;
    return true;
}

// Shows the shared menu with the items gathered; the form's own commands run first. True when a
// command is left for the grid.
bool valikkoNäytä(ui::Form& form, grid::FlexGrid& taulukko, int16_t painike, int16_t vaihto)
{
    return KontrolliMouseDown(form, ui::Control::of(&taulukko), painike, vaihto, 1) == -1 && !PopupKomento.isEmpty();
}

}  // namespace

FlexValikkoKoukut& flexValikkoKoukut()
{
    static FlexValikkoKoukut koukut;
    return koukut;
}

int16_t FlexPopupValikko(ui::Form& form, int16_t painike, int16_t vaihto, double x, double y, jet::Recordset* tietue,
                         grid::FlexGrid& taulukko, int& sarake, QString& ryhmittely)
{
    // The grid's items bring their own leading "/", so one left at the end of the list would
    // produce an empty item.
    if (PopupKomentolista.endsWith(QLatin1Char('/')))
        PopupKomentolista.chop(1);
    // `sarake` is written before the checks, so the caller gets the column, possibly 0 or -1, even
    // when no menu is shown.
    const QPoint solu = FlexSoluHiirenAlla(taulukko, x, y);
    sarake = solu.x();
    const int rivi = solu.y();
    if (sarake < 1 || rivi < 1 || painike != OikeaPainike) {
        PopupKomentolista.clear();
        return 0;
    }
    // A missing source is an error here, unlike in the report menu, but it is reported only once
    // the click has proved to be a right click on a data cell.
    if (!tietue) {
        VirheArgumentti(QStringLiteral("FlexPopupValikko"));
        ErrorShow(QStringLiteral("Taulukon Popup-toiminnossa, virhekohta= ") + QString::number(KenttätyypinLuku));
        PopupKomentolista.clear();
        return 0;
    }

    // An empty source gets none of the grid's own items, yet the dispatcher below may still add
    // its own.
    if (onTietueita(*tietue)) {
        lisää(QLatin1Char('/') + Tulosta + QLatin1Char('/') + TallennaLevylle);
        // A column is offered either removal or addition, never both, which keeps it from being
        // added to the list twice.
        const bool ryhmänä = FlexSarakelista(ryhmittely).contains(sarake);
        lisää(QLatin1Char('/') + (ryhmänä ? PoistaVälisummasarake : Välisummasarake));
        if (!FlexSarakelista(ryhmittely).isEmpty())
            lisää(QLatin1Char('/') + EiVälisummia);
        if (onMuistio(tietue, sarake))
            lisää(QLatin1Char('/') + RivienKorkeus);
        lisää(QLatin1Char('/') + Exceliin + QLatin1Char('/') + Wordiin);
        lisää(QLatin1Char('/') + RtfTulostus);
        if (taulukko.MergeCells() > 0)
            lisää(QLatin1Char('/') + Riveittäin);
    }
    // The dispatcher is given the column's heading (row 0) and the clicked cell's text, and -1
    // tells that it answered. Its items are appended as they come, with no "/" put in front.
    QString pyyntö = Toimintopyyntö(QStringLiteral("PopUpValinnat"));
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Selausruutu"), QStringLiteral("Kenttä"), taulukko.TextMatrix(0, sarake));
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Selausruutu"), QStringLiteral("AlkionArvo"), taulukko.TextMatrix(rivi, sarake));
    if (ToimintopyyntöSuorita(pyyntö) == -1)
        lisää(ToimintopyyntöArvo(pyyntö, QStringLiteral("Paluuarvo"), QStringLiteral("PopUpKomennot")));

    bool ryhmätMuuttuivat = false;
    if (valikkoNäytä(form, taulukko, painike, vaihto)) {
        if (komentoSuorita(Valikko::Selaus, form, tietue, taulukko, sarake, &ryhmittely, ryhmätMuuttuivat)) {
            PopupValittu = 0;
        } else {
            // A command foreign to the grid goes first to the dispatcher, and the form gets it
            // only when the answer is not -1. PopupValittu is set to 0 when the grid or the
            // dispatcher took the command.
            QString komento = Toimintopyyntö(QStringLiteral("PopUp"));
            ToimintopyyntöAseta(komento, QStringLiteral("Toiminto"), QStringLiteral("PopUpToimintoTeksti"), PopupKomento);
            if (ToimintopyyntöSuorita(komento) != -1)
                formilleKomento(form);
            else
                PopupValittu = 0;
        }
    }
    PopupKomentolista.clear();
    return ryhmätMuuttuivat ? 1 : 0;
}

int16_t FlexPopupValikkoRaportti(ui::Form& form, int16_t painike, int16_t vaihto, double x, double y,
                                 jet::Recordset* tietue, grid::FlexGrid& taulukko, int& sarake)
{
    if (PopupKomentolista.endsWith(QLatin1Char('/')))
        PopupKomentolista.chop(1);
    sarake = FlexSoluHiirenAlla(taulukko, x, y).x();
    // Column 0 is accepted here and the row is not looked at, so this menu opens in places where
    // the browse menu does not.
    if (sarake < 0 || painike != OikeaPainike) {
        PopupKomentolista.clear();
        return 0;
    }
    if (!tietue) {
        lisää(QLatin1Char('/') + Tulosta);
    } else if (onTietueita(*tietue)) {
        lisää(QLatin1Char('/') + Tulosta + QLatin1Char('/') + TallennaLevylle + QLatin1Char('/') + Graafinen);
        if (onMuistio(tietue, sarake))
            lisää(QLatin1Char('/') + RivienKorkeus);
        lisää(QLatin1Char('/') + Exceliin + QLatin1Char('/') + Wordiin);
        lisää(QLatin1Char('/') + RtfTulostus);
    }

    if (valikkoNäytä(form, taulukko, painike, vaihto)) {
        bool eiKäytössä = false;
        if (komentoSuorita(Valikko::Raportti, form, tietue, taulukko, sarake, nullptr, eiKäytössä)) {
            PopupValittu = 0;
            PopupKomento.clear();
        } else {
            formilleKomento(form);
        }
    }
    PopupKomentolista.clear();
    return 0;
}

}  // namespace zelvo
