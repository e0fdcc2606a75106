// The designer window's events: the position editors and their spin buttons, the zoom and the
// sheet's top coordinate, scrolling, the field outlines and presses on the bare sheet.

#include "designer/TulostusForm.h"

#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/luvut_perusmuoto.h"
#include "core/valitysmuuttujat.h"
#include "designer/lomakemaaritys.h"
#include "forms/kenttatarkistus.h"
#include "forms/kontrollikoukut.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/KehysTila.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/Twips.h"

#include <QCoreApplication>

#include <climits>
#include <cmath>

namespace zelvo {

namespace {

// Turns the events of the designer window into changes on the sheet. Events are told apart by the
// control's name and, within a control array, by its index. Typed places and spin steps meet in
// the same lost-focus handlers, which change the target on the sheet, forget which target is shown
// and call KenttäValitse to refill the editors. The flags rullaKesken_, zoomOhita_ and
// valintaKäynnissä_ hold back events that come from the code's own settings. Kentännro carries the
// number of the chosen field from one handler to the next.
constexpr int32_t RullanLepo = 10;
constexpr int16_t NumeroNäppäin = 2;
constexpr int16_t Enter = 13;

}  // namespace

// The bars are set before the base class loads. A change event raised here would reach
// ScrollausBar_Change, which returns at once while rullaKesken_ is set.
void TulostusForm::onLoad()
{
    // Putting the spin bars to rest is no step of their boxes.
    rullaKesken_ = true;
    for (int i = 1; i <= 6; ++i) {
        ui::Control& rulla = c(QStringLiteral("ScrollausBar"), i);
        // The rest value 10 lies in the middle of 0 to 20, so a bar can be moved from it in both
        // directions.
        rulla.setRange(0, 2 * RullanLepo);
        rulla.setValue(RullanLepo);
    }
    rullaKesken_ = false;
    // Zero means that no zoom has been applied yet; onKeyPress accepts it beside 100 for the
    // form's size boxes.
    zoomProsentti_ = 0;
    Form::onLoad();
}

// Both parameters are left unnamed and untouched, so this handler never cancels the closing
// itself.
void TulostusForm::onQueryUnload(int16_t&, ui::UnloadMode)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, TulostusFormIkkunapaikka);
}

// With zoomOhita_ set, a click raised by the new list index still lets ZoomAseta read the
// percentage, but not lay out the sheet again in a closing window.
void TulostusForm::onUnload(int16_t&)
{
    // The designer opens at 100 % the next time.
    zoomOhita_ = true;
    if (c(QStringLiteral("LomakeZoomCombo")).ListCount() > 0)
        c(QStringLiteral("LomakeZoomCombo")).setListIndex(0);
    zoomOhita_ = false;
}

// Puts the limits of the box being typed in into the shared Kenttä variables before the base class
// gets the key. Setting merkki to 0 swallows the key, and the branches that do so return without
// calling the base class.
void TulostusForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    const QString& nimi = kontrolli.Name();
    // Enter applies the typed top coordinate at once: it goes to the sheet's scale, and ZoomAseta
    // then draws the fields again by it.
    if (nimi == u"RuudunScaleTop" && merkki == Enter) {
        arkki_->mittakaava.ylälaita = LukuAlusta(kontrolli.Text());
        merkki = 0;
        ZoomAseta();
        return;
    }
    if (nimi == u"Xkoord" || nimi == u"Ykoord") {
        KenttäPituus = 5;
        KenttäTyyppi = NumeroNäppäin;
        KenttäMinimi = 1;
        // The sheet's extent is in drawing units, so it is divided by PisteMm to get the largest
        // value in the units of the box.
        const QSizeF laajuus = arkki_->mittakaava.laajuus;
        KenttäMaksimi = (nimi == u"Xkoord" ? laajuus.width() : laajuus.height()) / PisteMm;
    } else if (nimi == u"RuudunScaleTop") {
        KenttäPituus = 4;
        KenttäTyyppi = NumeroNäppäin;
        KenttäMinimi = -3000;
        KenttäMaksimi = 3000;
    } else if (nimi == u"LomakeZoomCombo") {
        KenttäPituus = 0;
    } else if (nimi == u"LomakeKorkeus" || nimi == u"LomakeLeveys") {
        // The form's size is locked at other zooms: at 75 the key is dropped with a beep and a
        // notice, while 100 and the initial 0 let it through.
        if (zoomProsentti_ != 100 && zoomProsentti_ != 0) {
            merkki = 0;
            ui::uiServices().beep();
            HuomautusNäytä(this, nimi == u"LomakeKorkeus"
                                     ? QStringLiteral("Lomakkeen korkeutta voi muuttaa vain kun zoom=100")
                                     : QStringLiteral("Lomakkeen leveyttä voi muuttaa vain kun zoom=100"));
            return;
        }
        KenttäTyyppi = NumeroNäppäin;
        KenttäPituus = 5;
        KenttäMinimi = 10;
        // The limits 10 to 350 for the height and 10 to 420 for the width also stand in
        // ScrollausBar_Change; change them together, or typing and spinning will allow different
        // sizes.
        KenttäMaksimi = nimi == u"LomakeKorkeus" ? 350 : 420;
    } else if (nimi == u"LomakkeenNimi") {
        KenttäTyyppi = 0;
        KenttäPituus = 80;
    } else if (nimi == u"Taustalomake") {
        KenttäPituus = 50;
    } else if (nimi == u"Tekstimuunnokset") {
        KenttäPituus = 9999;
    } else {
        editoriNäppäin(kontrolli);
    }
    Form::onKeyPress(kontrolli, merkki);
}

// Each editor's value takes effect when the focus leaves it, and the base class is told
// afterwards. A false from Tulostusmuoto_LostFocus ends the handling before that call.
void TulostusForm::onLostFocus(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == u"Xkoord")
        Xkoord_LostFocus();
    else if (nimi == u"Ykoord")
        Ykoord_LostFocus();
    else if (nimi == u"KentänArvo")
        KentänArvo_LostFocus();
    else if (nimi == u"KentänOtsikko")
        KentänOtsikko_LostFocus();
    else if (nimi == u"Korkeus" || nimi == u"Leveys")
        koko_LostFocus(nimi == u"Korkeus");
    else if (nimi == u"LomakeKorkeus" || nimi == u"LomakeLeveys")
        lomakekoko_LostFocus(nimi == u"LomakeKorkeus");
    else if (nimi == u"Tulostusmuoto" && !Tulostusmuoto_LostFocus())
        return;
    Form::onLostFocus(kontrolli);
}

// Clicks are dealt out by name alone. ZoomAseta also calls this directly with the field list, so
// the KenttaCombo branch must work without a real click.
void TulostusForm::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == u"KenttaCombo") {
        const int kenttä = kontrolli.ListIndex();
        // KenttäValitse sets the index of this list itself; without the flag its own setting could
        // start a second selection in the middle of the first.
        if (kenttä < 0 || valintaKäynnissä_)
            return;
        // The row in the list is the field's number. It is written before the selection, because
        // KenttäValitse may return early without touching Kentännro.
        c(QStringLiteral("Kentännro")).setText(QString::number(kenttä));
        KenttäValitse(KenttäKohdeHae(kenttä));
    } else if (nimi == u"LomakeZoomCombo") {
        ZoomAseta();
    } else if (nimi == u"NäytäKenttienRajatNappi") {
        kenttienRajatNäytä(kontrolli.Index() == 0);
    } else if (nimi == u"OptionButton") {
        // The state is read from button 0 whichever button of the pair was clicked.
        arkki_->valintaLiikkeellä = c(QStringLiteral("OptionButton"), 0).Value() != 0;
    } else if (nimi == u"TulAlvErittely") {
        const bool määriteltävä = kontrolli.Index() == 2;
        c(QStringLiteral("Alvriviteksti")).setEnabled(määriteltävä);
        c(QStringLiteral("AlvTekstimääritys")).setEnabled(määriteltävä);
    } else if (nimi == u"FontinNimi") {
        FontinNimi_Click();
    } else if (nimi == u"FontinKoko") {
        FontinKoko_Click();
    } else if (nimi == u"TekstinKorostukset") {
        TekstinKorostukset_Click(kontrolli.Index());
    } else if (nimi == u"SarakeYhteensä") {
        SarakeYhteensä_Click(kontrolli.Index());
    } else if (nimi == u"Väriruutu") {
        Väriruutu_Click(kontrolli.Index());
    } else if (nimi == u"KentanPoisto") {
        KentanPoisto_Click();
    } else if (nimi == u"LomakePaperi") {
        LomakePaperi_Click(kontrolli.Index());
    } else if (nimi == u"Tulostusvaakatasossa") {
        Tulostusvaakatasossa_Click();
    } else if (nimi == u"LomakkeenOletuskirjoitin" || (nimi == u"Selauslabel" && kontrolli.Index() == 0)) {
        oletuskirjoitinValitse();
    } else if (nimi == u"Selauslabel" && kontrolli.Index() == 1) {
        taustalomakeValitse();
    } else if (nimi == u"Tauluvalinta") {
        Tauluvalinta_Click(kontrolli.Index());
    } else if (nimi == u"TauluvalintaCombo") {
        TauluvalintaCombo_Click();
    } else if (nimi == u"Ok") {
        Ok_Click();
    } else if (nimi == u"Peruutus") {
        Peruutus_Click();
    } else if (nimi == u"UusiKentta") {
        UusiKenttäLisää(0);
    }
}

// Both scroll bars lead to the same call, since the sheet takes its whole offset at once. The bars
// count in twips and the sheet in pixels.
void TulostusForm::onChange(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == u"ScrollausBar" && kontrolli.Index() >= 1 && kontrolli.Index() <= 6)
        ScrollausBar_Change(kontrolli.Index());
    else if (nimi == u"VScroll1" || nimi == u"HScroll1")
        arkki_->vieritä(QPoint(ui::twipsToPixels(c(QStringLiteral("HScroll1")).Value()),
                               ui::twipsToPixels(c(QStringLiteral("VScroll1")).Value())));
}

// Chooses the popup commands by the pressed control before the base class handles the press. For
// the sheet it returns 0 at once, as those presses come in through arkkiPainettu.
int16_t TulostusForm::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    // The sheet runs its own mouse protocol, and its bare part the popup menu.
    if (&kontrolli == &c(QStringLiteral("Tulostuskuva")))
        return 0;
    const QString& nimi = kontrolli.Name();
    if (nimi == u"AlvTekstimääritys") {
        PopupKomentolista = QStringLiteral("Alv-oletusmääritys");
    } else if (nimi == u"SelTaulu") {
        auto* taulukko = kontrolli.widgetAs<grid::DataGrid>();
        // rowAt counts from the top of the viewport, while y counts from the top of the control.
        // At 96 dots per inch 600 twips are 40 pixels; if the viewport begins at 24, row lookup
        // uses 16.
        const int pikseli = ui::twipsToPixels(y) - taulukko->viewport()->y();
        const int rivi = taulukko->rowAt(pikseli);
        PopupKomentolista = QStringLiteral("Etsi kenttä");
        // A negative row means that the press hit no row, and then only the search command is
        // offered. Otherwise the pressed row is made current, so that it agrees with the field
        // named in the command.
        if (rivi >= 0) {
            taulukko->setBookmark(rivi);
            PopupKomentolista += QStringLiteral("/Lisää kenttä kaavaan (") + kenttätaulukonKenttä(rivi) + QLatin1Char(')');
        }
    } else if (nimi == u"TabRaami" || nimi == u"Ok" || nimi == u"Peruutus" || nimi == u"LomakeZoomCombo"
               || nimi.startsWith(u"Lomake") || nimi == u"Taustalomake" || nimi == u"Tekstimuunnokset") {
        PopupKomentolista.clear();
    } else {
        // A press off the sheet offers the designer's general commands only.
        PopUpValinnatAseta(0, 0);
    }
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

// The popup commands must be set before KontrolliMouseDown passes the press on. They get the exact
// point, while the stored click place is rounded.
void TulostusForm::arkkiPainettu(QPointF piste, int16_t painike, int16_t vaihto)
{
    // The value is rounded first and then held within 16 bits, so 40000 becomes 32767 instead of
    // wrapping to a negative number.
    klikkausX_ = clampedTo<int16_t>(std::nearbyint(piste.x()), INT16_MIN, INT16_MAX);
    klikkausY_ = clampedTo<int16_t>(std::nearbyint(piste.y()), INT16_MIN, INT16_MAX);
    PopUpValinnatAseta(piste.x(), piste.y());
    KontrolliMouseDown(*this, &c(QStringLiteral("Tulostuskuva")), painike, vaihto);
}

// Moves the chosen target to the typed x. The field table is not written here; that happens when
// KenttäValitse refills the editors from the moved rectangle.
void TulostusForm::Xkoord_LostFocus()
{
    // Dropping the handles first lets KenttäValitse give them to the target again.
    arkki_->kahvaKohde = -1;
    const double x = XkoordYksiköiksi(LukuAlusta(c(QStringLiteral("Xkoord")).Text()));
    const int kenttä = int(std::trunc(LukuAlusta(c(QStringLiteral("Kentännro")).Text())));
    const int kohde = KenttäKohdeHae(kenttä);
    if (kohde < 0)
        return;
    Lomakearkki& arkki = *arkki_;
    QRectF& paikka = arkki.kohteet[kohde].paikka;
    paikka.moveLeft(x);
    // A row field may not lie freely: when the form has a row area, the left edge is worked out
    // again from the area's rectangle and the field's width.
    if (arkki.kohteet[kohde].laji == LajiRivikenttä && arkki.rivialue >= 0)
        paikka.moveLeft(RivikentänVasenAlueella(x, paikka.width(), arkki.kohteet[arkki.rivialue].paikka));
    // Row fields depend on the row area, so moving the area means fitting them to it again.
    if (kohde == arkki.rivialue)
        arkki.rivikentätAlueelle(0);
    // Without this KenttäValitse would see the target already on show and return, leaving the
    // editors and the field table with the old place.
    näytettyKohde_ = EiKohdetta;
    KenttäValitse(kohde);
}

// Works as Xkoord_LostFocus does, but for the top edge.
void TulostusForm::Ykoord_LostFocus()
{
    arkki_->kahvaKohde = -1;
    const double y = YkoordYksiköiksi(LukuAlusta(c(QStringLiteral("Ykoord")).Text()));
    const int kenttä = int(std::trunc(LukuAlusta(c(QStringLiteral("Kentännro")).Text())));
    const int kohde = KenttäKohdeHae(kenttä);
    if (kohde < 0)
        return;
    Lomakearkki& arkki = *arkki_;
    QRectF& paikka = arkki.kohteet[kohde].paikka;
    paikka.moveTop(y);
    // The typed value does not count for a row field: its top is always 10 units below that of the
    // area, for example 510 when the area begins at 500.
    if (arkki.kohteet[kohde].laji == LajiRivikenttä && arkki.rivialue >= 0)
        paikka.moveTop(arkki.kohteet[arkki.rivialue].paikka.top() + 10);
    if (kohde == arkki.rivialue)
        arkki.rivikentätAlueelle(0);
    näytettyKohde_ = EiKohdetta;
    KenttäValitse(kohde);
}

// One step of a spin bar changes the number in its box and then calls the handler that typing
// would reach, so both ways obey the same rules.
void TulostusForm::ScrollausBar_Change(int indeksi)
{
    if (rullaKesken_ || DialogiAuki != 0)
        return;
    const int kohde = KenttäKohdeHae(int(std::trunc(LukuAlusta(c(QStringLiteral("Kentännro")).Text()))));
    // Bars 1 to 4 act on a field and need a target on the sheet; 5 and 6 act on the form's size
    // and work without one.
    if (indeksi <= 4 && kohde < 0)
        return;
    // Any change of a bar's value during the step comes back here through onChange and is turned
    // away by this flag.
    rullaKesken_ = true;
    arkki_->kahvaKohde = -1;
    const QRectF paikka = kohde >= 0 ? arkki_->kohteet[kohde].paikka : QRectF();
    const QSizeF laajuus = arkki_->mittakaava.laajuus;
    double askel = 1;
    switch (indeksi) {
    case 1:
        // The largest top leaves room for the field's own height: on a sheet of 2970 units a field
        // 200 high can go down to 2770, divided by PisteMm for the box.
        LukuRullaa(*this, 1, c(QStringLiteral("Ykoord")), 1, (laajuus.height() - paikka.height()) / PisteMm, askel);
        Ykoord_LostFocus();
        break;
    case 2:
        LukuRullaa(*this, 2, c(QStringLiteral("Xkoord")), 1, (laajuus.width() - paikka.width()) / PisteMm, askel);
        Xkoord_LostFocus();
        break;
    case 3:
        // A size may grow only to the sheet's edge: with the top at 2900 of 2970 units, 70 units
        // are left for the height.
        LukuRullaa(*this, 3, c(QStringLiteral("Korkeus")), 1, (laajuus.height() - paikka.top()) / PisteMm, askel);
        koko_LostFocus(true);
        break;
    case 4:
        LukuRullaa(*this, 4, c(QStringLiteral("Leveys")), 1, (laajuus.width() - paikka.left()) / PisteMm, askel);
        koko_LostFocus(false);
        break;
    case 5:
        LukuRullaa(*this, 5, c(QStringLiteral("LomakeKorkeus")), 10, 350, askel);
        lomakekoko_LostFocus(true);
        break;
    default:
        LukuRullaa(*this, 6, c(QStringLiteral("LomakeLeveys")), 10, 420, askel);
        lomakekoko_LostFocus(false);
        break;
    }
    rullaKesken_ = false;
}

// Applies the zoom chosen in the combo and draws the sheet anew. It also serves the top
// coordinate, which needs the same redrawing.
void TulostusForm::ZoomAseta()
{
    const QString valinta = c(QStringLiteral("LomakeZoomCombo")).Text();
    zoomProsentti_ = int16_t(std::trunc(LukuAlusta(valinta)));
    const bool sataProsenttia = zoomProsentti_ == 100;
    for (const char16_t* nimi : {u"LomakeFrame", u"Tulostusvaakatasossa", u"LomakeKorkeus", u"LomakeLeveys"})
        c(QString::fromUtf16(nimi)).setEnabled(sataProsenttia);
    c(QStringLiteral("ScrollausBar"), 5).setEnabled(sataProsenttia);
    c(QStringLiteral("ScrollausBar"), 6).setEnabled(sataProsenttia);
    // The enabled states above are brought up to date even when the rest is skipped; a missing or
    // zero percentage never reaches the scale.
    if (zoomOhita_ || zoomProsentti_ <= 0)
        return;
    // The scale must have the new percentage before the scroll ranges and the fields are worked
    // out.
    arkki_->mittakaava.zoomProsentti = zoomProsentti_;
    vierityspalkitAseta();
    KaikkiKentätUudestaanRuudulle();
    arkki_->kahvaKohde = -1;
    // The first target that is not a picture is selected, and it stays so if the field list below
    // is empty or the window is hidden.
    for (int i = 0; i < arkki_->kohteet.size(); ++i)
        if (!arkki_->kohteet[i].onKuva()) {
            KenttäValitse(i);
            break;
        }
    QCoreApplication::processEvents();
    ui::Control& lista = c(QStringLiteral("KenttaCombo"));
    if (lista.ListCount() > 0 && Visible()) {
        lista.setListIndex(0);
        // The direct call selects row 0 even if setting the index raised no click; if it did,
        // KenttäValitse finds the target already shown and returns.
        onClick(lista);
    }
    arkki_->update();
}

// The scroll range is the part of the sheet that does not fit the view: a sheet 1000 pixels high
// in a view of 700 leaves 300, or 4500 twips at 96 dots per inch.
void TulostusForm::vierityspalkitAseta()
{
    // The sheet may not have been created yet when this is called.
    if (!arkki_)
        return;
    const QSize arkki = arkki_->arkinKokoPikseleinä();
    const QSize näkymä = arkki_->size();
    ui::Control& pysty = c(QStringLiteral("VScroll1"));
    ui::Control& vaaka = c(QStringLiteral("HScroll1"));
    const int32_t pystyMax = ui::pixelsToTwips(arkki.height() - näkymä.height());
    const int32_t vaakaMax = ui::pixelsToTwips(arkki.width() - näkymä.width());
    // A sheet smaller than the view gives a negative difference; the range is then held at 0, and
    // the unheld value hides the bar.
    pysty.setRange(0, std::max(0, pystyMax));
    vaaka.setRange(0, std::max(0, vaakaMax));
    pysty.setVisible(pystyMax > 0);
    vaaka.setVisible(vaakaMax > 0);
}

void TulostusForm::kenttienRajatNäytä(bool näytä)
{
    // Fields with a border of their own keep it; the others get or lose the thin outline.
    arkki_->kenttienRajat = näytä;
    arkki_->update();
}

}  // namespace zelvo
