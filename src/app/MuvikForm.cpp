/*
 * Builds the main window and carries the program from reading its settings to an unlocked set of
 * books, and later through its end. build() makes the controls and menus, which the rest of the
 * class finds again by name, so a name must stay the same in both places. onLoad() opens the
 * database and hands over to lataaTietokannanJälkeen(), whose result lands in aloitettu_; Main
 * reads it through Aloitettu() right after Show() and stops when it is false. KirjanpitoLukittu
 * stays -1 from before the opening until the password is accepted. The menu's quit and the closing
 * of the frame both end in Lopeta(), which a window can refuse.
 */
#include "app/MuvikForm.h"

#include "app/aloitus.h"
#include "app/aloitusruutu.h"
#include "app/paavalikot.h"
#include "session/salasana.h"
#include "session/uudelleenkaynnistys.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/kaynnistys.h"
#include "core/loki.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/lopetus.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/runkoyhteydet.h"
#include "help/ohjeikkuna.h"
#include "help/ohjeperusform.h"
#include "help/ohjetiedostot.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/WindowPlacement.h"

#include <QScreen>
#include <QStyle>

namespace zelvo {

namespace {

// The same number goes to WinParamNro and to both IkkunanPaikka calls, so the place saved in
// Lopeta() is the one that the next start restores.
constexpr int16_t Ikkunapaikka = 50;
const QString Muistio = QStringLiteral("Parametrimemo");

// A value of blanks alone counts as not given.
bool muistionArvoAnnettu(const QString& osio, const QString& avain)
{
    return !ParametritMemoArvo(Muistio, osio, avain).trimmed().isEmpty();
}

}  // namespace

MuvikForm::MuvikForm() : Form(PääikkunaNimi), satunnaisluvut_(quint32(QDateTime::currentMSecsSinceEpoch()))
{
    WinParamNro = Ikkunapaikka;
}

MuvikForm::~MuvikForm()
{
    // The host is compared by address, so a host set after this window is left in place; without
    // the reset the shared pointer would outlive the window.
    if (&popupIsäntä() == this)
        PopupIsäntäAseta(nullptr);
}

void MuvikForm::build()
{
    // Until a place is stored, the window opens centred within the screen's free area, its
    // frame included: its own place, not one beside the start window that is up meanwhile.
    const QRect vapaa = window()->screen()->availableGeometry();
    // The size is capped at nine tenths of the free area in each direction: a free area of 1024 x
    // 600 gives 900 x 540, while a large screen gives the full 900 x 600.
    const QSize koko = QSize(900, 600).boundedTo(vapaa.size() * 9 / 10);
    window()->setGeometry(
        ui::keptInside(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, koko, vapaa), ui::AssumedFrame, vapaa));
    ui::markPlaced(*window());
    ui::Control& tekijä = addControl(ui::ControlKind::Label, QStringLiteral("TekijänIlmoitus"));
    tekijä.Move(240, 7200, 9000, 255);
    // Stays hidden until onLoad() has given it its caption.
    tekijä.setVisible(false);
    addControl(ui::ControlKind::Label, QStringLiteral("KäsiteltäväYritysTeksti")).Move(240, 120, 9000, 300);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(240, 7600, 12000, 255);
    // The first of the own icons that the extras file's "ikoni" lines show.
    ui::Control& ikoni = addControl(ui::ControlKind::CommandButton, QStringLiteral("OmaIkoni"), 0);
    ikoni.Move(7680, 600, 480, 480);
    ikoni.setVisible(false);
    rakennaVinkkiruutu();
    PäävalikotLuo(*this);
    rakennaPopupValikko();
    näppäimetAsenna();
}

// Everything about the tip is a child of the one picture box, so hiding the box is enough to
// remove the whole tip from the window, as the loading and vinkitSammuta() do.
void MuvikForm::rakennaVinkkiruutu()
{
    ui::Control& ruutu = addControl(ui::ControlKind::PictureBox, QStringLiteral("Vinkkiruutu"));
    ruutu.Move(240, 600, 7200, 3600);
    ui::Control& tiesitkö = addControl(ui::ControlKind::Label, QStringLiteral("VinkkiruutuTiesitköTeksti"), ui::NoIndex, &ruutu);
    tiesitkö.setCaption(QStringLiteral("Tiesitkö, että..."));
    tiesitkö.Move(120, 120, 4000, 300);
    ui::Control& otsikko = addControl(ui::ControlKind::Label, QStringLiteral("VinkkiruutuLabel"), 1, &ruutu);
    otsikko.setCaption(QStringLiteral("Päivän vihje"));
    otsikko.setFontBold(true);
    otsikko.Move(4400, 120, 2600, 300);
    // The tip is laid out from its codes (bold, new line, colour) as the help window lays its texts.
    addControl(ui::ControlKind::PictureBox, QStringLiteral("Vinkkiteksti"), ui::NoIndex, &ruutu).Move(120, 540, 6960, 2300);
    ui::Control& seuraava = addControl(ui::ControlKind::CommandButton, QStringLiteral("NäytäSeuraavaVinkki"), ui::NoIndex, &ruutu);
    seuraava.setCaption(QStringLiteral("Seuraava &vihje"));
    seuraava.Move(120, 3000, 2000, 400);
    ui::Control& näytä = addControl(ui::ControlKind::CheckBox, QStringLiteral("NäytäVihjeetRuudussa"), ui::NoIndex, &ruutu);
    näytä.setCaption(QStringLiteral("&Näytä vihjeet"));
    // Starts ticked, because the box is visible while the check box can be seen; vinkitSammuta()
    // acts only when the value has become 0.
    näytä.setValue(1);
    näytä.Move(2400, 3040, 2400, 320);
    addControl(ui::ControlKind::Label, QStringLiteral("VinkkiKäsNro"), ui::NoIndex, &ruutu).Move(6600, 3040, 480, 320);
}

// The base class's onLoad() is not called here but in lataaTietokannanJälkeen(), so it runs only
// with the database open. Each early return leaves aloitettu_ false.
void MuvikForm::onLoad()
{
    aloitettu_ = false;
    OhjelmanAloitusaika = QDateTime::currentDateTime();
    // The start counter goes on from the 10, 9 and 8 that Main sets; Main sets the final 0 once
    // the window has loaded.
    KäynnistyslaskuriAseta(QStringLiteral("7"));
    // Main enables the window again as its last step, after the start window has been unloaded.
    setEnabled(false);
    Pääikkuna = this;
    LokiKirjoita(QStringLiteral("Luetaan runkoparametrit"));
    KäynnistyslaskuriAseta(QStringLiteral("6"));
    RunkoMuuttujatLue();
    ui::Control* tekijä = control(QStringLiteral("TekijänIlmoitus"));
    tekijä->setCaption(QStringLiteral("Zelvo-kirjanpito: kirjanpito-ohjelma pienille yrityksille"));
    tekijä->setVisible(true);
    // Main sets Ohjelmaversio before it shows this window; with "14d" the caption reads
    // "Zelvo-kirjanpito (versio 14d).".
    setCaption(QStringLiteral("Zelvo") + QStringLiteral("-kirjanpito (") + QStringLiteral("versio ")
               + Ohjelmaversio.trimmed() + QStringLiteral(")") + QStringLiteral("."));
    KäynnistyslaskuriAseta(QStringLiteral("5"));

    // From the opening on, the user's keys and commands stay away from the books until the
    // program password is given (the opening's own questions and the password prompt included).
    KirjanpitoLukittu = -1;
    TietokantaAvaa(0);
    // Both the flag -1 and a database object are needed to go on. Returning here leaves the books
    // locked.
    if (TietokantaAuki != -1 || !Tietokanta)
        return;  // the opening ended or restarted the program
    aloitettu_ = lataaTietokannanJälkeen();
}

// Returns false in one case only, when the password handling gives 0. The password comes after the
// window place, the menus and the tip, so these are already in order when it is asked.
bool MuvikForm::lataaTietokannanJälkeen()
{
    KäynnistyslaskuriAseta(QStringLiteral("5."));
    KäynnistyslaskuriAseta(QStringLiteral("4."));
    KäynnistyslaskuriAseta(QStringLiteral("4.."));
    Form::onLoad();
    yritysNimeäKansiolla();
    KäynnistyslaskuriAseta(QStringLiteral("4..."));
    LokiKirjoita(QStringLiteral("ZelvoKp koordinaatit"));
    KäynnistyslaskuriAseta(QStringLiteral("4...."));
    // Comes after build(), so a stored place replaces the centred one given there.
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, Ikkunapaikka);
    KäynnistyslaskuriAseta(QStringLiteral("4....."));
    OhjeTiedostot = {QStringLiteral("ZelvoKp.Ohj"), QStringLiteral("ZelvoKpM.Ohj"), QStringLiteral("ZelvoKpK.Ohj"),
                     QStringLiteral("ZelvoKpV.Ohj")};
    KäynnistyslaskuriAseta(QStringLiteral("4......"));
    LokiKirjoita(QStringLiteral("Omat listat"));
    KäynnistyslaskuriAseta(QStringLiteral("3"));
    // An empty std::function throws when called, so each hook is tested first.
    if (OmatListatValikkoonKoukku)
        OmatListatValikkoonKoukku(*this);

    LokiKirjoita(QStringLiteral("Vinkki"));
    // The fields are read from the table's first record; the password further down is read without
    // moving to it again.
    TauluEnsimmäinen(ParametritNro);
    // An empty field converts to false too, and then the tip box is hidden.
    if (!KenttäLue(ParametritNro, QStringLiteral("NäytäVinkkiteksti")).toBool())
        control(QStringLiteral("Vinkkiruutu"))->setVisible(false);
    KäynnistyslaskuriAseta(QStringLiteral("2"));
    LokiKirjoita(QStringLiteral("Vinkkiteksti"));
    // Without a hook there are no tips; vinkkiKäsNro_ then stays 0 and onResize() has nothing to
    // lay out.
    VinkkienLkm = VinkkienLukumääräKoukku ? VinkkienLukumääräKoukku() : int16_t(0);
    if (VinkkienLkm > 0) {
        satunnaisluvut_.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
        SatunnainenVinkki();
    }
    KäynnistyslaskuriAseta(QStringLiteral("1"));

    QString salasana = KenttäLue(ParametritNro, QStringLiteral("Salasana")).toString();
    const QString tallennettu = salasana;
    int16_t tila = SalasanaKysy;
    // On 0 the program ends with KirjanpitoLukittu still -1.
    if (SalasanaKäsittele(tila, salasana) == 0) {
        OhjelmaLopeta();
        return false;
    }
    // SalasanaKäsittele may hand back another password in the same variable, and only a changed
    // one is written to the database.
    if (salasana != tallennettu)
        SalasanaTalleta(salasana);
    KirjanpitoLukittu = 0;

    // Shows an entry of the menu only when the parameter memo has a value for its folder; an entry
    // that does not exist is passed over.
    const auto näytäJosAnnettu = [this](int indeksi, const QString& avain) {
        if (ui::MenuItem* kohta = menu(QStringLiteral("KirjausAlaValikko"), indeksi))
            kohta->setVisible(muistionArvoAnnettu(QStringLiteral("KpSiirto"), avain));
    };
    näytäJosAnnettu(2, QStringLiteral("Ostoreskontrahakemisto"));
    näytäJosAnnettu(3, QStringLiteral("Laskutushakemisto"));
    const QString alvPois =
        ParametritMemoArvo(Muistio, QStringLiteral("Tulostus"), QStringLiteral("AlvIlmoituksenTulostusPoisKäytöstä"));
    // Any number other than 0 disables the entry: "1" does, "0" does not.
    if (LukuTekstistä(alvPois.trimmed()) != 0) {
        if (ui::MenuItem* kohta = menu(QStringLiteral("Tulostukset3"), 3))
            kohta->setEnabled(false);
    }
    // Done last, so this window hosts the right-click menu only after the password has been
    // accepted.
    PopupIsäntäAseta(this);
    return true;
}

void MuvikForm::yritysNimeäKansiolla()
{
    // With several companies the label names the open one; a company whose name is not yet in
    // its parameters (one added a moment ago) is named by its folder, so that the user always
    // sees which company is open.
    ui::Control* teksti = control(QStringLiteral("KäsiteltäväYritysTeksti"));
    if (YrityksiäLkm < 1 || Yrityshakemisto.isEmpty() || !teksti)
        return;
    TauluEnsimmäinen(ParametritNro);
    // A name in the parameters wins over the folder; a name of blanks counts as missing.
    if (!KenttäLue(ParametritNro, QStringLiteral("Yrityksen_nimi")).toString().trimmed().isEmpty())
        return;
    // yritysKäyttöön() stores the folder with a backslash in front, so "\Kp001" becomes "Kp001".
    const QString kansio = Yrityshakemisto.mid(1);  // without its leading separator
    teksti->setCaption(QStringLiteral("Käsiteltävä yritys: ") + kansio);
    teksti->setVisible(true);
}

// Ends the waiting state that Main, or whoever opened a window, has set.
void MuvikForm::onActivate()
{
    Form::onActivate();
    RuutuAvautumassa = 0;
    OdotaPois();
}

void MuvikForm::onResize()
{
    LokiKirjoita(QStringLiteral("Trevo resize"));
    Form::onResize();
    LokiKirjoita(QStringLiteral("Trevo vinkki 3"));
    // The base class resizes first, then the tip on show is laid out afresh; 0 means that no tip
    // has been shown yet.
    if (vinkkiKäsNro_ > 0)
        VinkkiNäytä(vinkkiKäsNro_);
}

// The place is saved before the other windows are asked to close, so it is kept even when one of
// them refuses. The running-time row has to be written before OhjelmaLopeta() ends the program.
bool MuvikForm::Lopeta()
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, Ikkunapaikka);
    if (KaikkiRuudutSulje() == 0)
        return false;
    AikaseurantaTalleta(AikaseurantaOhjelmanKäynnissäolo, QStringLiteral("Ohjelman käynnissäoloaika"),
                        OhjelmanAloitusaika, QDateTime::currentDateTime(), QString(), QString(), TallennuksiaLkm,
                        VientejäLkm);
    OhjelmaLopeta();
    return true;
}

// A cancel of -1 keeps the window open. Only closing from the frame asks first; the other modes
// that get past the first test go straight to Lopeta().
void MuvikForm::onQueryUnload(int16_t& cancel, ui::UnloadMode mode)
{
    // The program's own unloading of every window (at its very end) is no quit of the user's.
    if (mode == ui::UnloadMode::FromCode)
        return;
    // Closing the window from its frame (Alt+F4, the close button) is easily done by mistake.
    if (mode == ui::UnloadMode::FromFrame && KysymysKylläEi(QStringLiteral("Lopetetaanko ohjelma?"), 0) != -1) {
        cancel = -1;
        return;
    }
    if (!Lopeta())
        cancel = -1;
}

void MuvikForm::onUnload(int16_t& /*cancel*/)
{
    if (&popupIsäntä() == this)
        PopupIsäntäAseta(nullptr);
    aloitettu_ = false;
}

int16_t MuvikForm::onMouseDown(ui::Control& kontrolli, int16_t button, int16_t shift, double x, double y)
{
    // Button 1 with shift state 1 opens the tip editor; other presses on this label end here
    // without reaching the base class.
    if (kontrolli.Name() == QStringLiteral("VinkkiruutuTiesitköTeksti")) {
        if (button == 1 && shift == 1)
            vinkkiMuokkaa();
        return 0;
    }
    if (kontrolli.Name() == QStringLiteral("NäytäSeuraavaVinkki")) {
        // Each of the two tip controls has its own help number, 608 here and 607 for the check
        // box, and their presses are not passed on to Form::onMouseDown().
        OhjeNäytä(*this, &kontrolli, OhjeLiputOletus, 608, button, shift);
        return 0;
    }
    if (kontrolli.Name() == QStringLiteral("NäytäVihjeetRuudussa")) {
        OhjeNäytä(*this, &kontrolli, OhjeLiputOletus, 607, button, shift);
        return 0;
    }
    // Must be set before the base class handles the press. The words after the slash have to match
    // Muistioon in the menu code, or PopupToimintoSuorita() will not recognise the command.
    if (!ViimeisinTyviTiedosto.isEmpty())
        PopupKomentolista = QStringLiteral("/Avaa Muistiossa tiedosto: ") + ViimeisinTyviTiedosto;
    return Form::onMouseDown(kontrolli, button, shift, x, y);
}

void MuvikForm::OhjeNäytäIkkunassa()
{
    OhjetiedostotAvaa();
    const QString teksti = OhjetekstiLue(OhjeikkunanTiedosto, PääikkunanOhjenumero);
    OhjeNäytössä = 0;
    OhjeKontrollille(*this, nullptr, teksti);
}

// The own icons share one name and differ by index, so the hook gets the control itself to tell
// which was clicked.
void MuvikForm::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == QStringLiteral("NäytäSeuraavaVinkki"))
        SatunnainenVinkki();
    else if (kontrolli.Name() == QStringLiteral("NäytäVihjeetRuudussa"))
        vinkitSammuta();
    else if (kontrolli.Name() == QStringLiteral("OmaIkoni") && OmaIkoniKoukku)
        OmaIkoniKoukku(*this, kontrolli);
}

// Switches between -1 (on) and 0 (off). The guide form follows the mode only if it is registered;
// otherwise the mode changes without it.
void MuvikForm::ohjeidenMuokkaustilaVaihda()
{
    ui::Form* opaste = ui::forms().isRegistered(QStringLiteral("OpasteForm"))
        ? ui::forms().instance(QStringLiteral("OpasteForm"))
        : nullptr;
    if (OhjeidenMuokkaustila != 0) {
        OhjeidenMuokkaustila = 0;
        if (opaste)
            FormSulje(*opaste);
        VIESTI(QStringLiteral("Ohjeiden muokkaustila lopetettu"));
        return;
    }
    OhjeidenMuokkaustila = -1;
    if (opaste)
        FormNäytä(*opaste);
    VIESTI(QStringLiteral("Ohjeiden muokkaustila"));
}

}  // namespace zelvo
