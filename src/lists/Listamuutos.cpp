/*
 * Runs one editing session of a list definition, from reading the file to writing it back.
 * ListanMuokkaus has lue fill lista_, kentät_ and taulut_, loads the window, which shows them, and
 * processes events until the window is gone. A click on the save button only sets MuokkausTila,
 * and the waiting loop then calls kirjoita. The button's enabled state doubles as the mark of
 * unsaved changes: muutettu sets it, and onQueryUnload asks before closing while it is set.
 * List-level settings are read from the controls at saving, while field data is kept current in
 * kentät_ and laatikot_.
 */
#include "lists/Listamuutos.h"

#include "lists/listavirhe.h"

#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "designer/tiedostovalinta.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

const QString Talleta = QStringLiteral("Talleta");
const QString Tiedostonimi = QStringLiteral("Listamallitiedosto");
const QString Otsikko = QStringLiteral("RaportinOtsikko");

}  // namespace

// onLoad restores the window position under this number and onUnload stores it under the same one,
// so it must not change while the window is loaded.
Listamuutos::Listamuutos() : Form(ListamuutosNimi) { WinParamNro = 151; }

// Holds its caller until the window is unloaded. `tiedosto` can come back filled even when the run
// ends early, because lue stores the user's choice before it reads the file.
void Listamuutos::ListanMuokkaus(QString& tiedosto, const QString&)
{
    // One editing run at a time: a second start brings the open one forward.
    if (isLoaded()) {
        ZOrder();
        return;
    }
    Odota();
    const bool luettu = lue(tiedosto);
    OdotaPois();
    if (!luettu)
        return;
    // Loading waits for a successful lue, since onLoad fills the controls from the members that
    // lue sets.
    Load();
    MuokkausTila = 0;
    c(Talleta).setEnabled(false);
    // A window that cannot be shown (a modal one is open) is not waited for.
    if (Show() != 0) {
        // Left loaded, the window would make the next call take the early return above and never
        // edit anything.
        Unload();
        return;
    }
    while (isLoaded()) {
        ui::uiServices().processEvents();
        // The window may have closed during processEvents, so it is checked again before kirjoita
        // touches its controls.
        if (MuokkausTila != 1 || !isLoaded())
            continue;
        kirjoita();
        // Also reached after a failed save: the window is then still open, and the loop goes on
        // waiting for the next click.
        MuokkausTila = 0;
    }
}

bool Listamuutos::lue(QString& tiedosto)
{
    if (tiedosto.isEmpty()) {
        const QString valittu = TiedostoValitse(QStringLiteral("*.LST"), QStringLiteral("Valitse muokattava listamääritys"),
                                                QString(), QString());
        // Cancelling ends the run without a message. The shared cancel flag is cleared so that it
        // does not linger after this question.
        if (valittu.isEmpty() || KysymysPeruttu != 0) {
            KysymysPeruttu = 0;
            return false;
        }
        tiedosto = valittu;
    }
    MuokattavaTiedosto = tiedosto;
    OnkoTiedostoa(tiedosto);
    if (VirheLippu != 0 || OmaListaLue(tiedosto, lista_) != OmaListaLuettu::Valmis) {
        MääritystiedostoPuuttuu(QStringLiteral("Zelvo-tulostusohjelmat"), tiedosto);
        return false;
    }
    kentät_ = TulostuskentätLue(lista_.tulostuskentät);
    // The reason given by MuokkausEste comes first, and the field limit is tested only when there
    // is none. uusiKenttä keeps to the same limit.
    std::optional<QString> este = MuokkausEste(lista_);
    if (!este && kentät_.size() > TulostuskenttiäEnintään)
        este = QStringLiteral("Valitsemaasi listamallia ei voi muokata");
    if (este) {
        ViestiStop(*este);
        return false;
    }
    taulut_.clear();
    // Empty parts are dropped and names trimmed, so "A, B,," gives the two tables A and B.
    for (const QString& taulu : lista_.taulu.split(u',')) {
        if (!taulu.trimmed().isEmpty())
            taulut_ << taulu.trimmed();
    }
    return true;
}

void Listamuutos::onLoad()
{
    setCaption(QStringLiteral("Listojen muokkaus"));
    täytä();
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, WinParamNro);
}

// Shows the read list from the start: list settings, table lists, then one box and one combo entry
// for each field, with the same index in all of them.
void Listamuutos::täytä()
{
    // While this is set muutettu does nothing, so the texts and values set here do not count as
    // the user's changes.
    täyttöKäynnissä_ = true;
    raahausReunat_ = 0;
    raahattavaKenttä_ = -1;
    raahattuKenttänimi_.clear();
    kentännro_ = 0;
    c(Tiedostonimi).setText(MuokattavaTiedosto);
    // The kind is a bit pair: 1 ticks the first box, 2 the second and 3 both. kirjoita puts the
    // number together again in the same way.
    c(QStringLiteral("Tulostuslaji"), 0).setValue((lista_.tulostuslaji & 1) != 0 ? 1 : 0);
    c(QStringLiteral("Tulostuslaji"), 1).setValue((lista_.tulostuslaji & 2) != 0 ? 1 : 0);
    c(Otsikko).setText(lista_.otsikko);
    c(QStringLiteral("Tulostustapa"), lista_.vaakatasossa ? 1 : 0).setValue(-1);
    c(QStringLiteral("Ryhmät")).setText(lista_.ryhmät);
    c(QStringLiteral("Lajittelukentät")).setText(lista_.järjestys);
    c(QStringLiteral("Tulostusehto")).setText(lista_.tulostusehto);
    taulutNäytä();

    laatikot_.clear();
    // The template for each box, in layout units. Its height of 250 becomes 500 twips on screen,
    // because one vertical unit is two twips.
    const QRect ensimmäinen(100, 100, c(QStringLiteral("Rivikenttä"), 0).Width() / Listakuva::TwipsiäVaakayksikölle,
                            250);
    comboKesken_ = true;
    c(QStringLiteral("KenttaCombo")).Clear();
    for (qsizetype i = 0; i < kentät_.size(); ++i) {
        QRect laatikko = ensimmäinen;
        // Each box starts where the previous one ends plus the gap: after a box at 100 that is 300
        // wide, the next starts at 600. The previous box must therefore have its final width
        // already.
        if (i > 0)
            laatikko.moveLeft(laatikot_[i - 1].left() + laatikot_[i - 1].width() + Listakuva::Väli);
        // A field that gives no width of its own keeps the width of the template.
        if (const int merkit = AlkuleveysMerkkeinä(kentät_[i]); merkit != 0)
            laatikko.setWidth(merkit * LeveysyksikköäMerkille);
        laatikot_ << laatikko;
        ui::Control& kenttä = *LoadElement(QStringLiteral("Rivikenttä"), int(i));
        kenttä.setCaption(kentät_[i].arvo);
        kenttä.setVisible(true);
        laatikkoNäytä(int(i));
        c(QStringLiteral("KenttaCombo")).AddItem(kentät_[i].arvo);
    }
    comboKesken_ = false;
    täyttöKäynnissä_ = false;
    // Both flags are down by now, so selecting the first entry works as a user's choice would.
    // kentännro_ is already 0, and nothing is written back from the attribute pages.
    c(QStringLiteral("KenttaCombo")).setListIndex(0);
    kenttäValitse(0);
}

// Puts the name and the field list of each table to the right of the previous table's list. The
// first pair stays where the form has it, and the others depend on the pair before them.
void Listamuutos::taulutNäytä()
{
    for (qsizetype i = 0; i < taulut_.size(); ++i) {
        ui::Control& nimi = *LoadElement(QStringLiteral("TaulunNimi"), int(i));
        ui::Control& kentät = *LoadElement(QStringLiteral("TaulunKentät"), int(i));
        if (i > 0) {
            const ui::Control& edellinen = c(QStringLiteral("TaulunKentät"), int(i - 1));
            nimi.setLeft(edellinen.Left() + edellinen.Width() + 1);
            kentät.setLeft(edellinen.Left() + edellinen.Width() + 1);
        }
        nimi.setCaption(taulut_[i]);
        kentät.Clear();
        for (const QString& kenttä : TaulunKenttänimet(taulut_[i]))
            kentät.AddItem(kenttä);
        nimi.setVisible(true);
        kentät.setVisible(true);
    }
}

// Every return before Unload leaves the window open with the edits in it, so the user can correct
// the name or try again.
void Listamuutos::kirjoita()
{
    const QString nimi = c(Tiedostonimi).Text().trimmed();
    const std::optional<QString> tiedosto = OmanListanTiedosto(nimi);
    if (!tiedosto) {
        ViestiStop(QStringLiteral("Virheellinen tiedoston nimi tai levyasemassa virhe: '") + nimi + u'\'');
        return;
    }
    // Starting from a copy carries over the parts of the list that this window does not edit, and
    // leaves lista_ as it was read if the save fails.
    OmaLista lista = lista_;
    lista.taulu = taulut_.join(u',');
    lista.otsikko = c(Otsikko).Text();
    lista.tulostuslaji = int16_t((c(QStringLiteral("Tulostuslaji"), 0).Value() != 0 ? 1 : 0) +
                                 (c(QStringLiteral("Tulostuslaji"), 1).Value() != 0 ? 2 : 0));
    lista.järjestys = c(QStringLiteral("Lajittelukentät")).Text();
    lista.tulostusehto = c(QStringLiteral("Tulostusehto")).Text();
    lista.ryhmät = c(QStringLiteral("Ryhmät")).Text();
    lista.vaakatasossa = c(QStringLiteral("Tulostustapa"), 1).Value() != 0;
    QList<int> leveydet;
    // The widths come from the boxes, in the order of kentät_; the two lists must have the same
    // length.
    for (const QRect& laatikko : std::as_const(laatikot_))
        leveydet << laatikko.width();
    lista.tulostuskentät = TulostuskentätTekstiksi(kentät_, leveydet);
    Odota();
    const bool talletettu = OmaListaTalleta(lista, *tiedosto, MuokattavaTiedosto);
    OdotaPois();
    if (!talletettu)
        return;
    MuokattavaTiedosto = *tiedosto;
    // Disabled before Unload, as onQueryUnload would otherwise ask about dropping changes that
    // were just saved.
    c(Talleta).setEnabled(false);
    Unload();
    OmatListatValikkoonPäivitys();
    HuomautusNäytä(ui::forms().peek(PääikkunaNimi),
                   QStringLiteral("Muokattu lista talletettu tiedostoon ") + *tiedosto);
}

void Listamuutos::muutettu()
{
    if (!täyttöKäynnissä_)
        c(Talleta).setEnabled(true);
}

void Listamuutos::onActivate()
{
    LaskinKohde = control(Talleta);
    Form::onActivate();
}

void Listamuutos::onQueryUnload(int16_t& peruuta, ui::UnloadMode)
{
    // Nothing to lose: the window is not shown, or the save button is disabled because no change
    // is pending.
    if (!Visible() || !c(Talleta).Enabled())
        return;
    if (KysymysKylläEi(QStringLiteral("Listan muokkausta ei ole talletettu,\r\n"
                                      "hylätäänkö muutos (=poistutaan tallentamatta)?"),
                       0) != -1) {
        // Any answer but yes (-1) keeps the window open: a nonzero `peruuta` cancels the
        // unloading, and RuudutSuljettu is set back to 0.
        RuudutSuljettu = 0;
        peruuta = -1;
        return;
    }
    c(Talleta).setEnabled(false);
}

void Listamuutos::onUnload(int16_t&) { IkkunanPaikka(*this, IkkunanPaikkaTalleta, WinParamNro); }

// Sets the shared input rules for the control being typed in, and then lets the base class handle
// the key. The rules must be in place before that call.
void Listamuutos::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    const QString& nimi = kontrolli.Name();
    KenttäTyyppi = KenttäTeksti0;
    KenttäPituus = PituusRajaton;
    KenttäKielletytMerkit.clear();
    if (nimi == QStringLiteral("KentänArvo") || nimi == Otsikko || nimi == QStringLiteral("Lajittelukentät") ||
        nimi == QStringLiteral("Ryhmät") || nimi == QStringLiteral("Tulostusehto")) {
        KenttäPituus = 70;
        // A double quote would end the value in the file, and a "," ends a field entry.
        KenttäKielletytMerkit = nimi == QStringLiteral("KentänArvo") ? QStringLiteral("\",") : QStringLiteral("\"");
    } else if (nimi == QStringLiteral("KentänOtsikko") || nimi == QStringLiteral("Tulostusmuoto")) {
        KenttäPituus = 20;
        KenttäKielletytMerkit = QStringLiteral("\",");
    } else if (nimi == QStringLiteral("Leveys")) {
        KenttäPituus = 5;
        KenttäTyyppi = KenttäLukuväli;
        KenttäMinimi = 1;
        KenttäMaksimi = 50;
    } else if (nimi == Tiedostonimi) {
        KenttäPituus = 12;
        KenttäIsotKirjaimet = 1;
        KenttäSallitutMerkit = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ0123456789.");
    } else if (nimi == QStringLiteral("Xkoord") || nimi == QStringLiteral("Ykoord") || nimi == QStringLiteral("Korkeus")) {
        KenttäTyyppi = KenttäSuodattamaton;
    }
    Form::onKeyPress(kontrolli, merkki);
}

// Moves typed field attributes into the selected field when their box is left. The handlers
// compare with the stored value first, so passing through a box does not mark the list as changed.
void Listamuutos::onLostFocus(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("KentänArvo"))
        arvoMuutettu();
    else if (nimi == QStringLiteral("KentänOtsikko"))
        otsikkoMuutettu();
    else if (nimi == QStringLiteral("Tulostusmuoto"))
        muotoMuutettu();
    else if (nimi == QStringLiteral("Leveys"))
        leveysMuutettu();
    else if (nimi == QStringLiteral("Korkeus"))
        SiirräKentät();
    Form::onLostFocus(kontrolli);
}

void Listamuutos::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("KenttaCombo")) {
        if (comboKesken_ || kontrolli.ListIndex() < 0)
            return;
        // Tells KentänTiedotRuutuun that the choice came from the combo box, so that it does not
        // set the combo index again.
        comboKesken_ = true;
        kenttäValitse(kontrolli.ListIndex());
        comboKesken_ = false;
    } else if (nimi == QStringLiteral("Laskettava")) {
        // "Kaava" is the set value of the option.
        kyllä_eiValittu(QStringLiteral("Laskettava"), kontrolli.Index());
    } else if (nimi == QStringLiteral("EiSama") || nimi == QStringLiteral("GrafRyhmä")) {
        kyllä_eiValittu(nimi, kontrolli.Index());
    } else if (nimi == QStringLiteral("SarakeYhteensä")) {
        // The buttons and the option they stand for have different names here.
        kyllä_eiValittu(QStringLiteral("YhtSumma"), kontrolli.Index());
    } else if (nimi == QStringLiteral("Tulostuslaji")) {
        tulostuslajiValittu();
    } else if (nimi == QStringLiteral("Tulostustapa")) {
        muutettu();
    } else if (nimi == QStringLiteral("UusiKenttä")) {
        uusiKenttä();
    } else if (nimi == QStringLiteral("PoistaKenttä")) {
        poistaKenttä();
    } else if (nimi == Talleta) {
        Odota();
        // Saving is left to the loop in ListanMuokkaus, because kirjoita unloads this window,
        // which should not happen inside its own click handler.
        MuokkausTila = 1;
        OdotaPois();
    }
}

// Scrolling moves the picture the opposite way: a bar value of 500 puts its left edge at -500. The
// attribute boxes of a field are not handled here; their texts are taken up on leaving the box or
// on selecting another field.
void Listamuutos::onChange(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("HScroll1")) {
        c(QStringLiteral("Tulostuskuva")).setLeft(-kontrolli.Value());
    } else if (nimi == QStringLiteral("HScroll2")) {
        c(QStringLiteral("TaulujenAluePicture")).setLeft(-kontrolli.Value());
    } else if (nimi == QStringLiteral("ScrollausBar")) {
        spinVieritetty(kontrolli);
    } else if (nimi == Otsikko || nimi == Tiedostonimi || nimi == QStringLiteral("Lajittelukentät") ||
               nimi == QStringLiteral("Ryhmät") || nimi == QStringLiteral("Tulostusehto")) {
        // Every change of the list counts: a title or order edit alone is worth saving.
        muutettu();
    }
}

// Registers the form on first use. The cast relies on this name being registered for a Listamuutos
// and nothing else.
Listamuutos& ListamuutosIkkuna()
{
    if (!ui::forms().isRegistered(ListamuutosNimi))
        ui::forms().registerForm(ListamuutosNimi, [] { return std::make_unique<Listamuutos>(); });
    return static_cast<Listamuutos&>(*ui::forms().instance(ListamuutosNimi));
}

}  // namespace zelvo
