/*
 * Runs the print selection dialog: it shows the choices, waits for the user and returns the result
 * in ApuParametrit. The choices live in tila; the event handlers write to it and näytäTila then
 * redraws the controls from it, with päivitetään_ keeping the redraw from being taken for user
 * input. RajausruudunTila carries the outcome: 1 while the dialog waits, 2 accepted, 3 cancelled.
 * Aloitus starts with a fresh state, while Jatka shows the same dialog again with the state kept,
 * and both end in odota, which processes events until the value leaves 1.
 */
#include "reports/KpTulRajausForm.h"

#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "forms/asettelu.h"
#include "forms/formikoukut.h"
#include "forms/ikkunanpinta.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kontrollitaulukko.h"
#include "forms/kenttakuvaus.h"
#include "forms/popupvalikko.h"
#include "database/taulut.h"
#include "platform/ui/KeyCodes.h"
#include "forms/kytketytkentat.h"
#include "forms/ruutunappain.h"
#include "forms/selausnappaimet.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"
#include "printing/KirjoittimenMarginaalit.h"
#include "printing/listamaaritysmuutos.h"
#include "printing/kirjoittimet.h"
#include "printing/tulostusrajaus.h"
#include "printing/tulostustyo.h"
#include "reports/RajausvalintaForm.h"
#include "reports/rajausvalinnat.h"
#include "reports/raportit.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

namespace {

constexpr int32_t PieninLeveys = 7860;
constexpr int32_t PieninKorkeus = 3100;
constexpr int Tiedostoon = 2;
const QString TiedostoSuodatin = QStringLiteral(
    "PDF-tiedostot (*.pdf)|*.pdf|HTML-tiedostot (*.htm)|*.htm|RTF-tiedostot (*.rtf)|*.rtf|"
    "Tekstitiedostot (*.txt)|*.txt|Kaikki tiedostot (*.*)|*.*");

// The list is refilled only when its items differ and the index set only when it differs, so a
// redraw after an event leaves an unchanged list as the user has it. The index is compared after
// the refill, because clearing the list can change it.
void listaNäytä(ui::Control& kontrolli, const Pudotuslista& lista)
{
    QStringList nyt;
    for (int32_t i = 0; i < kontrolli.ListCount(); ++i)
        nyt << kontrolli.List(i);
    if (nyt != lista.kohdat) {
        kontrolli.Clear();
        for (const QString& kohta : lista.kohdat)
            kontrolli.AddItem(kohta);
    }
    if (kontrolli.ListIndex() != lista.indeksi)
        kontrolli.setListIndex(lista.indeksi);
    kontrolli.setVisible(lista.näkyvä);
}

// onChange redraws the form while the user types; writing only a differing text leaves the field
// being typed in alone.
void tekstiNäytä(ui::Control& kontrolli, const QString& teksti)
{
    if (kontrolli.Text() != teksti)
        kontrolli.setText(teksti);
}

bool onLista(const QString& nimi)
{
    return nimi == u"Tulostusjärjestys" || nimi == u"TulostustarkkuusCombo" || nimi == u"ValintalistaCombo" ||
           nimi == u"AikavalintaCombo";
}

}  // namespace

KpTulRajausForm::KpTulRajausForm() : Form(KpTulRajausFormNimi)
{
    WinParamNro = KpTulRajausFormIkkunapaikka;
    // The shared load hook runs at the first activation, after the set-up; Deactivate only lets
    // go of the calculator's button.
    hookUse.load = false;
    hookUse.deactivate = false;
}

void KpTulRajausForm::Aloitus(QString& ApuParametrit)
{
    Load();
    // The reset replaces the whole state, callback included, so huomautusNäytä is set after it,
    // and before aloita, which may already need it.
    tila = KpTulRajausTila();
    tila.huomautusNäytä = [this](const QString& teksti) { HuomautusNäytä(this, teksti); };
    tila.aloita(ApuParametrit, TulRajausYritysLue());
    if (tila.tilivalintaNäkyvä)
        tilinValintaKytke();
    näytäTila();
    // A job that needs no dialog counts as accepted at once: with 2 set, the loop in odota does
    // not run and the window is not shown.
    if (tila.eiNäytetä) {
        RajausruudunTila = 2;
    } else {
        RajausruudunTila = 1;
        FormNäytä(*this);
    }
    odota(ApuParametrit);
}

// The account selection takes an account that a browse or lookup opened from this dialog returns
// as chosen, never one that another window merely shows, nor the one a twin held at registration.
void KpTulRajausForm::tilinValintaKytke()
{
    QString ehto;
    QString vainKunOk = QStringLiteral("-1");
    ParametriKäsittele(QStringLiteral("Paluuehto"), QStringLiteral("PaluuVainKunOk"), vainKunOk, ehto, QStringLiteral("{Aseta}"));
    ui::Control& kenttä = c(QStringLiteral("AutoTilinro"));
    // Registering can put an account into AutoTilinro, and clearing it can raise a change; without
    // the flag onChange would copy either into tila.tilivalinta and overwrite the account
    // selection held there.
    päivitetään_ = true;
    KytketytKentätRekisteröi(this, 0, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), &kenttä, nullptr, ehto);
    kenttä.setText(QString());
    päivitetään_ = false;
}

void KpTulRajausForm::Jatka(QString& ApuParametrit)
{
    RajausruudunTila = 1;
    c(QStringLiteral("Ok")).setEnabled(true);
    FormNäytä(*this);
    odota(ApuParametrit);
}

void KpTulRajausForm::odota(QString& ApuParametrit)
{
    ui::uiServices().processEvents();
    OdotaPois();
    // The handlers run inside these processEvents calls, so the loop ends only after the handler
    // that changed RajausruudunTila has returned. On cancel the window is already unloaded by
    // then, and lopeta still reads tila: the state must outlive the controls.
    while (RajausruudunTila == 1)
        ui::uiServices().processEvents();
    ApuParametrit = tila.lopeta(RajausruudunTila == 3);
}

void KpTulRajausForm::onLoad()
{
    setCaption(QStringLiteral("Tulostusrajaus"));
    aktivoitu_ = false;
}

void KpTulRajausForm::näytäTila()
{
    päivitetään_ = true;
    const KpTulRajausTila& t = tila;
    tekstiNäytä(c(QStringLiteral("TulostusOtsikko")), t.otsikko);
    c(QStringLiteral("Tulostusvalinta"), t.tulostusvalinta).setValue(-1);
    // Selauslabel 10 is the printer's button in the same control array as the period rows'
    // buttons, and onClick tells them apart by the index.
    for (ui::Control* kirjoitin : {control(QStringLiteral("KirjoitinvalintaTeksti")), control(QStringLiteral("Kirjoitin")),
                                   control(QStringLiteral("Selauslabel"), 10)})
        kirjoitin->setEnabled(t.kirjoitinKäytössä);
    c(QStringLiteral("Kirjoitin")).setCaption(t.kirjoitin);
    c(QStringLiteral("Tulostustapa"), t.tulostustapa).setValue(-1);
    listaNäytä(c(QStringLiteral("Tulostusjärjestys")), t.järjestys);
    c(QStringLiteral("Tulostusjärjestyslabel")).setVisible(t.järjestys.näkyvä);
    c(QStringLiteral("TuljärjestysKenttä")).setCaption(t.tuljärjestysKenttä);

    c(QStringLiteral("MistäTeksti")).setVisible(t.mistäTekstiNäkyvä);
    for (int i = 0; i < AikavalintarivejäEnintään; ++i) {
        const Aikavalintarivi& rivi = t.rivit[size_t(i)];
        ui::Control& lista = c(QStringLiteral("AikavalintaCombo"), i);
        listaNäytä(lista, rivi.laji);
        // Replaces the visibility that listaNäytä has just set from the list itself; the row's own
        // flag decides.
        lista.setVisible(rivi.näkyvä);
        lista.setEnabled(rivi.listaKäytössä);
        ui::Control& otsikko = c(QStringLiteral("AikavalintaLabel"), i);
        otsikko.setVisible(rivi.näkyvä);
        otsikko.setEnabled(rivi.otsikkoKäytössä);
        ui::Control& arvot = c(QStringLiteral("AikavalintaArvot"), i);
        tekstiNäytä(arvot, rivi.arvot);
        arvot.setVisible(rivi.näkyvä);
        arvot.setEnabled(rivi.arvotKäytössä);
        ui::Control& selaus = c(QStringLiteral("Selauslabel"), i);
        selaus.setVisible(rivi.näkyvä);
        selaus.setEnabled(rivi.selausKäytössä);
    }
    c(QStringLiteral("TilivalintaLabel"), 0).setVisible(t.tilivalintaNäkyvä);
    ui::Control& tilit = c(QStringLiteral("TilivalintaArvot"), 0);
    tilit.setVisible(t.tilivalintaNäkyvä);
    tekstiNäytä(tilit, t.tilivalinta);

    for (int r = 0; r < ValintaruutujenLkm; ++r) {
        const ValintaruudunKuvaus& kuvaus = ValintaruutuKuvaus(Valintaruutu(r));
        ui::Control& ruutu = c(kuvaus.kontrolli, kuvaus.indeksi < 0 ? ui::NoIndex : kuvaus.indeksi);
        ruutu.setVisible(t.ruudut[size_t(r)].näkyvä);
        if (ruutu.Value() != t.ruudut[size_t(r)].arvo)
            ruutu.setValue(t.ruudut[size_t(r)].arvo);
    }
    if (!t.toisenKielenOtsikko.isEmpty())
        c(QStringLiteral("TulostaToisellaKielelläCheck")).setCaption(t.toisenKielenOtsikko);
    c(QStringLiteral("Valintalistateksti")).setCaption(t.valintalistaOtsikko);
    c(QStringLiteral("Valintalistateksti")).setVisible(t.valintalista.näkyvä);
    listaNäytä(c(QStringLiteral("ValintalistaCombo")), t.valintalista);
    c(QStringLiteral("MkVaiEuroFrame")).setVisible(t.mkVaiEuroNäkyvä);
    c(QStringLiteral("MkVaiEuroOption"), t.mkVaiEuro).setValue(-1);
    listaNäytä(c(QStringLiteral("TulostustarkkuusCombo")), t.tulostustarkkuus);

    // The lists show only the names, in the order of the state's own lists, so a chosen ListIndex
    // can go to talletettuValitse and edellinenValitse unchanged.
    Pudotuslista talletetut{{}, t.talletettuValittu, true};
    for (const QString& valinta : t.talletetut)
        talletetut.kohdat << RajausvalinnanNimi(valinta);
    listaNäytä(c(QStringLiteral("TalletetutRajausvalinnatCombo")), talletetut);
    Pudotuslista edelliset{{}, t.edellinenValittu, true};
    for (const QString& valinta : t.edelliset)
        edelliset.kohdat << RajausvalinnanNimi(valinta);
    listaNäytä(c(QStringLiteral("EdellisetTulostusvalinnatCombo")), edelliset);
    päivitetään_ = false;
}

// Each branch hands the choice to tila or starts an action, and the form is then redrawn as a
// whole, because one choice can change what other controls show or allow. Cancel returns straight
// away, since it has unloaded the form, and the isLoaded test covers an action during which the
// window was closed.
void KpTulRajausForm::onClick(ui::Control& kontrolli)
{
    if (päivitetään_)
        return;
    const QString& nimi = kontrolli.Name();
    const int indeksi = kontrolli.Index();
    if (nimi == u"Tulostusvalinta")
        tila.tulostusvalintaAseta(indeksi);
    else if (nimi == u"Tulostustapa")
        tila.tulostustapaAseta(indeksi);
    else if (nimi == u"MkVaiEuroOption")
        tila.mkVaiEuroAseta(indeksi);
    else if (nimi == u"Tulostusjärjestys")
        tila.järjestysValitse(kontrolli.ListIndex());
    else if (nimi == u"TulostustarkkuusCombo")
        tila.tulostustarkkuusValitse(kontrolli.ListIndex());
    else if (nimi == u"ValintalistaCombo")
        tila.valintalistaValitse(kontrolli.ListIndex());
    else if (nimi == u"AikavalintaCombo") {
        const ui::KeyboardState näppäimet = ui::uiServices().keyboardState();
        tila.aikavalintaValitse(indeksi, kontrolli.ListIndex(), näppäimet.shift || näppäimet.control || näppäimet.alt);
    } else if (nimi == u"Selauslabel" && indeksi >= 0 && indeksi < AikavalintarivejäEnintään)
        rajausvalinta(indeksi);
    else if (nimi == u"TalletetutRajausvalinnatCombo")
        tila.talletettuValitse(kontrolli.ListIndex());
    else if (nimi == u"EdellisetTulostusvalinnatCombo")
        tila.edellinenValitse(kontrolli.ListIndex());
    else if (nimi == u"TalletaValinnatRajausvalintaan")
        tila.valinnatTalleta();
    else if (nimi == u"Ok")
        ok();
    else if (nimi == u"Peruutus")
        return peruuta();
    else if (nimi == u"Nakyma")
        näkymä();
    else if (nimi == u"Kirjoitin" || (nimi == u"Selauslabel" && indeksi == 10))
        kirjoitinValitse();
    else if (nimi == u"KirjMarginaalit") {
        Odota();
        KirjoittimenMarginaalitNäytä();
        OdotaPois();
    } else if (kontrolli.kind() == ui::ControlKind::CheckBox) {
        for (int r = 0; r < ValintaruutujenLkm; ++r) {
            const ValintaruudunKuvaus& kuvaus = ValintaruutuKuvaus(Valintaruutu(r));
            // A check box outside a control array may report a negative index; it is brought to -1
            // for the comparison with its description.
            if (kuvaus.kontrolli.compare(nimi, Qt::CaseInsensitive) == 0 && kuvaus.indeksi == (indeksi < 0 ? -1 : indeksi))
                tila.ruutuAseta(Valintaruutu(r), int16_t(kontrolli.Value()));
        }
    }
    if (isLoaded())
        näytäTila();
}

// The title is only stored, while the period and account texts also redraw the form. AutoTilinro
// receives the account found by a search or browse; its change goes into tila.tilivalinta, and the
// redraw copies it into TilivalintaArvot.
void KpTulRajausForm::onChange(ui::Control& kontrolli)
{
    if (päivitetään_)
        return;
    const QString& nimi = kontrolli.Name();
    if (nimi == u"TulostusOtsikko") {
        tila.otsikko = kontrolli.Text();
    } else if (nimi == u"AikavalintaArvot") {
        tila.aikavalintaArvotAseta(kontrolli.Index(), kontrolli.Text());
        näytäTila();
    } else if (nimi == u"TilivalintaArvot" || nimi == u"AutoTilinro") {
        tila.tilivalinta = kontrolli.Text();
        näytäTila();
    } else if (nimi == u"VScroll1" && window() && window()->isVisible()) {
        c(QStringLiteral("Picture1")).setTop(-kontrolli.Value());
    }
}

void KpTulRajausForm::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    if (kontrolli.Name() == u"TilivalintaArvot")
        return tilirivinNäppäin(näppäin, vaihto);
    if (onLista(kontrolli.Name()) && NuoliTabiksi(*this, &kontrolli, näppäin) != 0)
        return;
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void KpTulRajausForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    const QString& nimi = kontrolli.Name();
    KenttäTyyppi = KenttäTeksti0;
    // The title is kept whole in the request and in a saved selection: no length of its own.
    if (nimi == u"TulostusOtsikko")
        KenttäPituus = PituusRajaton;
    else if (nimi == u"AikavalintaArvot" || nimi == u"TilivalintaArvot")
        KenttäPituus = 100;
    // A period row may hold several parts separated by ";"; the account row may not.
    if (nimi == u"AikavalintaArvot")
        NäppäinSuodatinErotin = -1;
    else if (kontrolli.kind() == ui::ControlKind::CommandButton || nimi == u"Tulostusvalinta")
        KenttäPituus = 1;
    Form::onKeyPress(kontrolli, merkki);
}

void KpTulRajausForm::onDblClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == u"AikavalintaArvot")
        rajausvalinta(kontrolli.Index());
    else if (kontrolli.Name() == u"TilivalintaArvot") {
        int16_t f6 = 117;  // F6: the accounts browse
        tilirivinNäppäin(f6, 0);
    }
}

// Opens the selection dialog for one period row and waits for it. Events go on meanwhile, so
// rajausvalintaAuki_ turns away a second opening. The text is taken back only if the dialog was
// not cancelled (3) and this form is still loaded, for peruuta can close this form while the inner
// one is open.
void KpTulRajausForm::rajausvalinta(int rivi)
{
    if (rajausvalintaAuki_ || rivi < 0 || rivi >= AikavalintarivejäEnintään)
        return;
    rajausvalintaAuki_ = true;
    QString teksti = tila.rivit[size_t(rivi)].arvot;
    int16_t edellinenVuosi = tila.MyösEdVuodenVientirajaus;
    ui::forms().instance<RajausvalintaForm>().Aloitus(teksti, edellinenVuosi);
    if (RajausvalintaruudunTila != 3 && isLoaded()) {
        tila.aikavalintaArvotAseta(rivi, teksti);
        näytäTila();
    }
    rajausvalintaAuki_ = false;
}

void KpTulRajausForm::tilirivinNäppäin(int16_t& näppäin, int16_t vaihto)
{
    if (jet::Recordset* tilit = TaulupaikanTietue(TilitNro))
        SelausNäppäin(näppäin, *tilit);
    // F7 searches the accounts with Tyyppi=-1 and puts the hit into AutoTilinro, from where
    // onChange takes it on.
    if (näppäin == ui::KeyF7) {
        int16_t paikka = TilitNro;
        QString etsittävä;
        TauluEtsi(*this, näppäin, vaihto, paikka, etsittävä, QStringLiteral("Tilinro"), c(QStringLiteral("AutoTilinro")),
                  QStringLiteral("Tilin_nimi"), nullptr,
                  QStringLiteral("{Etsintä=[EiTalletaTarkastusta=\"-1\"][WhereEhto=\"Tyyppi=-1\"]}"));
    }
}

int16_t KpTulRajausForm::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == u"AikavalintaArvot") {
        // The row is remembered for the command chosen later from the menu, which no longer knows
        // where the click was.
        tila.PopupAikavalintarivi = int16_t(kontrolli.Index());
        PopupKomentolista = KpTulRajausTila::AikavalintarivinKomennot(kontrolli.Index());
    } else if (nimi == u"Picture2") {
        // The viewport round the rows panel looks like the window's own background and acts so.
        return onFormMouseDown(painike, vaihto, x, y);
    } else if (nimi == u"Picture1" || nimi == u"TalletaValinnatRajausvalintaan") {
        PopupKomentolista = tila.RuudunOletusPopupValikot();
    }
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

// The two list definition commands are added here and carried out in PopupToimintoSuorita; the
// others go on to tila.popupKomentoSuorita.
int16_t KpTulRajausForm::onFormMouseDown(int16_t painike, int16_t vaihto, double, double)
{
    return IkkunanPinnanKomennot(*this, tila.RuudunOletusPopupValikot() + QStringLiteral("/Näytä listamääritys/Muuta listamääritystä"),
                                 painike, vaihto);
}

void KpTulRajausForm::onFormMouseMove(int16_t, int16_t, double, double) { HuomautusPoistaViiveellä(this); }

void KpTulRajausForm::onKeyUp(ui::Control*, int16_t, int16_t vaihto) { KontrolliKeyUp(*this, vaihto); }

void KpTulRajausForm::PopupToimintoSuorita()
{
    const QString komento = PopupKomento;
    if (komento == u"Näytä listamääritys")
        ListamääritysNäytä();
    else if (komento == u"Muuta listamääritystä")
        ListamääritysMuuta();
    else
        tila.popupKomentoSuorita(komento);
    if (isLoaded())
        näytäTila();
    PopupValittu = 0;
}

void KpTulRajausForm::onActivate()
{
    LaskinKohde = control(QStringLiteral("Ok"));
    Form::onActivate();
    if (aktivoitu_)
        return;
    // Set before the layout calls, so that a resize caused by restoring the window's place passes
    // the test in onResize. The calculator target above is renewed at each activation, while this
    // part runs once per load.
    aktivoitu_ = true;
    FormLoadYleinen(*this, FormTaulukko(*this));
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, KpTulRajausFormIkkunapaikka);
}

void KpTulRajausForm::onDeactivate() { LaskinKohde = {}; }

// Nothing is laid out before the first activation, or when FormVähimmäiskoko returns non-zero for
// the smallest size. The scroll bar comes last, because it depends on the heights that the layout
// has given the panel and its viewport.
void KpTulRajausForm::onResize()
{
    if (!aktivoitu_ || FormVähimmäiskoko(*this, PieninLeveys, PieninKorkeus) != 0)
        return;
    FormResizeYleinen(*this, FormTaulukko(*this), 1);
    vieritysAseta();
}

void KpTulRajausForm::vieritysAseta()
{
    const ui::Control& paneeli = c(QStringLiteral("Picture1"));
    const ui::Control& näkymä = c(QStringLiteral("Picture2"));
    ui::Control& vieritys = c(QStringLiteral("VScroll1"));
    // With a panel 5000 high in a viewport of 3600 the range is 0 to 1400. Scrolled to the end,
    // Top is -1400 and the sum exactly 3600, so >= keeps the bar visible there.
    vieritys.setVisible(paneeli.Top() + paneeli.Height() >= näkymä.Height());
    // The bar's value is the panel's upward offset: it runs as far as the panel overhangs its viewport.
    vieritys.setRange(0, std::max(0, paneeli.Height() - näkymä.Height()));
}

void KpTulRajausForm::onQueryUnload(int16_t&, ui::UnloadMode)
{
    // Closing the window while it waits counts as cancelled and releases the loop in odota; an
    // acceptance (2) already given stays.
    if (RajausruudunTila < 2)
        RajausruudunTila = 3;
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, KpTulRajausFormIkkunapaikka);
    aktivoitu_ = false;
}

void KpTulRajausForm::onUnload(int16_t&)
{
    // The registration points at a control of this window and so is undone when the window goes.
    KytketytKentätRekisteröi(this, 1, QString(), QString(), nullptr);
    tila.rajausvalinnatTalleta();
}

void KpTulRajausForm::kirjoitinValitse()
{
    QString valinta = tila.kirjoitin;
    if (KirjoitinValitse(valinta, QStringLiteral("Valitse kirjoitin")) != 0) {
        tila.kirjoitinAseta(valinta);
        c(QStringLiteral("Ok")).setEnabled(true);
    }
}

// Ok is disabled first, because events are processed before this handler ends and a second press
// would start it again. When the file choice is cancelled or overwriting refused, the dialog stays
// visible in state 1, and the last lines enable Ok again. On acceptance the form is hidden, not
// unloaded, so Jatka can show it again with its state.
void KpTulRajausForm::ok()
{
    c(QStringLiteral("Ok")).setEnabled(false);
    Odota();
    bool jatketaan = true;
    if (tila.tulostusvalinta == Tiedostoon) {
        if (TulostustiedostoNimi.isEmpty())
            TulostustiedostoNimi = QStringLiteral("Tulostus.pdf");
        ui::FileDialogRequest pyyntö;
        pyyntö.mode = ui::FileDialogMode::Save;
        pyyntö.filter = TiedostoSuodatin;
        pyyntö.fileName = TulostustiedostoNimi;
        const std::optional<ui::FileDialogResult> valinta = ui::uiServices().chooseFile(pyyntö);
        jatketaan = valinta && !valinta->fileName.isEmpty() && PäälleTallennusSallittu(valinta->fileName);
        if (jatketaan) {
            TulostustiedostoNimi = valinta->fileName;
            OhjelmahakemistoonSiirry();
        }
    }
    if (jatketaan) {
        tila.edellisetTalleta(PvmMuotoile(91));
        // Set before events are processed and the form is hidden, so that a close arriving then
        // leaves the outcome accepted.
        RajausruudunTila = 2;
        OdotusTeksti = QStringLiteral("Tulostusmäärityksen käsittely käynnissä");
        OdotusKeskeytettävissä = -1;
        OdotaRuutuNäytä(-2);
        ui::uiServices().processEvents();
        // Marks a still open RajausvalintaForm as cancelled, so that rajausvalinta does not take
        // its text into tila.
        if (RajausvalintaruudunTila != 0)
            RajausvalintaruudunTila = 3;
        ui::uiServices().processEvents();
        Hide();
    }
    OdotaPois();
    if (isLoaded() && Visible())
        c(QStringLiteral("Ok")).setEnabled(true);
}

void KpTulRajausForm::peruuta()
{
    if (RajausvalintaruudunTila != 0)
        RajausvalintaruudunTila = 3;
    // Set before Unload, so onQueryUnload finds the outcome already decided; odota then ends with
    // lopeta(true).
    RajausruudunTila = 3;
    Unload();
}

// The dialog stays open and keeps waiting in state 1, so the view can be looked at and the
// selections changed before printing.
void KpTulRajausForm::näkymä()
{
    Odota();
    SelausruutuAvaa(tila.näkymänMääritys());
    ui::uiServices().processEvents();
    OdotaPois();
}

}  // namespace zelvo

