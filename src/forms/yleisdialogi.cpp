/*
 * Runs a question window whose rows are described by strings in the shared table KysymysKenttäTag.
 * build() makes hidden first elements of the control arrays, and a control's Tag later leads the
 * handlers to its row's description. The field checks work through shared variables: a handler
 * fills in type, limits and text, calls the check and then reads its result. While DialogiAuki is
 * 1 the change, focus-loss and field key handlers stand aside, and onActivate ends that state. Ok
 * only hides the window; cancelling also sets KysymysPeruttu.
 */
#include "forms/yleisdialogi.h"

#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/kysymykset.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/tekstit_merkit.h"
#include "core/tekstit_pakatut.h"
#include "core/valitysmuuttujat.h"
#include "forms/formikoukut.h"
#include "forms/kenttakuvaus.h"
#include "forms/kenttatarkistus.h"
#include "forms/kysymysruutu.h"
#include "forms/ruutunappain.h"
#include "forms/tiedostonimidialogi.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <QEvent>
#include <QObject>

#include <cmath>

namespace zelvo {

namespace {

using ui::ControlKind;

const QString Syottokentta = QStringLiteral("Syottokentta");
const QString ScrollausBar = QStringLiteral("ScrollausBar");
const QString Yhdistelmä = QStringLiteral("YleisFormComboBox");
const QString OkNimi = QStringLiteral("Ok");
const QString PeruutusNimi = QStringLiteral("Peruutus");

constexpr int KylläEiRaameja = 6;
constexpr double Riviväli = 1.3;
constexpr int32_t HuomautusAlareunasta = 700;
constexpr int32_t NapitHuomautuksenYllä = 100;
constexpr int32_t SiirtoReunasta = 500;

bool on(const ui::Control& kontrolli, const QString& nimi)
{
    return kontrolli.Name().compare(nimi, Qt::CaseInsensitive) == 0;
}

bool onJokin(const ui::Control& kontrolli, std::initializer_list<const char*> nimet)
{
    for (const char* nimi : nimet) {
        if (on(kontrolli, QString::fromUtf8(nimi)))
            return true;
    }
    return false;
}

// The row of a control, from its Tag; 0 when it has none.
int rivi(const ui::Control& kontrolli)
{
    // A number outside the table falls back to row 0, so the table must have at least that row.
    const int r = int(LukuAlusta(kontrolli.Tag));
    return r >= 0 && r < int(KysymysKenttäTag.size()) ? r : 0;
}

// The result refers into the shared table, so it must not be used after the table's row has been
// replaced.
const QString& rivinKuvaus(const ui::Control& kontrolli) { return KysymysKenttäTag[size_t(rivi(kontrolli))]; }

int16_t kuvauksenMerkki(const QString& kuvaus, qsizetype paikka)
{
    // A position past the end reads as 0, which lets short descriptions leave out their last
    // characters.
    return paikka < kuvaus.size() ? int16_t(kuvaus.at(paikka).unicode()) : int16_t(0);
}

}  // namespace

// A pointer moving over the dialog clears an old notice.
class YleisForm::Hiiriseuranta : public QObject {
public:
    explicit Hiiriseuranta(YleisForm& form) : form_(form) {}

protected:
    bool eventFilter(QObject*, QEvent* tapahtuma) override
    {
        if (tapahtuma->type() == QEvent::MouseMove)
            HuomautusPoistaViiveellä(&form_);
        // False lets the event continue to the window, so the filter only listens.
        return false;
    }

private:
    YleisForm& form_;
};

YleisForm::YleisForm() : Form(YleisFormNimi)
{
    WinParamNro = YleisFormIkkunapaikka;
    hookUse = {false, false, false, true};
}

void YleisForm::build()
{
    auto* seuranta = new Hiiriseuranta(*this);
    // As a child of the window the filter is deleted with it; the filter keeps a reference to the
    // form, which must live as long.
    seuranta->setParent(window());
    window()->installEventFilter(seuranta);
    // Without tracking, Qt reports pointer moves only while a button is held down.
    window()->setMouseTracking(true);

    // Hides each array element as it is made, so that a row appears only when it is taken into
    // use.
    auto piilotettu = [this](ControlKind laji, const QString& nimi, int indeksi, ui::Control* säiliö = nullptr) -> ui::Control& {
        ui::Control& c = addControl(laji, nimi, indeksi, säiliö);
        c.setVisible(false);
        return c;
    };
    piilotettu(ControlKind::Label, QStringLiteral("TekstiKentta"), 0);
    piilotettu(ControlKind::TextBox, Syottokentta, 0);
    piilotettu(ControlKind::VScrollBar, ScrollausBar, 0);
    // Each option group has its own frame as container and its own button array, which keeps the
    // choices of the two groups apart.
    for (int ryhmä = 0; ryhmä < 2; ++ryhmä) {
        ui::Control& raami = piilotettu(ControlKind::Frame, QStringLiteral("ValintaRaamit"), ryhmä);
        piilotettu(ControlKind::Label, QStringLiteral("ValintaRaamitTeksti"), ryhmä, &raami).setCaption(QStringLiteral("Kysymys?"));
        piilotettu(ControlKind::OptionButton, ryhmä == 0 ? QStringLiteral("ValintaNappi") : QStringLiteral("ValintaNappi2"), 0, &raami)
            .setCaption(QStringLiteral("Option1"));
    }
    for (int i = 0; i < KylläEiRaameja; ++i) {
        ui::Control& raami = piilotettu(ControlKind::Frame, QStringLiteral("Raamit"), i);
        piilotettu(ControlKind::Label, QStringLiteral("Raamiteksti"), i, &raami).setCaption(QStringLiteral("Kyllä ei kysymys?"));
        piilotettu(ControlKind::OptionButton, QStringLiteral("RaamiKylla"), i, &raami).setCaption(QStringLiteral("Kyllä"));
        piilotettu(ControlKind::OptionButton, QStringLiteral("RaamiEi"), i, &raami).setCaption(QStringLiteral("Ei"));
    }
    piilotettu(ControlKind::ComboBox, Yhdistelmä, 0);
    piilotettu(ControlKind::ListBox, QStringLiteral("ListaBox"), 0);
    piilotettu(ControlKind::CommandButton, QStringLiteral("Komentonappain"), 0);
    ui::Control& ok = addControl(ControlKind::CommandButton, OkNimi);
    ok.setCaption(QStringLiteral("&Ok"));
    ok.Default = true;
    ok.Move(600, 0, 1200, 375);
    ui::Control& peruutus = addControl(ControlKind::CommandButton, PeruutusNimi);
    peruutus.setCaption(QStringLiteral("&Peruuta"));
    peruutus.Cancel = true;
    peruutus.Move(2100, 0, 1200, 375);
    addControl(ControlKind::Label, QStringLiteral("HuomautusTeksti")).Move(120, 0, 6000, 255);
}

void YleisForm::onLoad()
{
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, YleisFormIkkunapaikka);
}

void YleisForm::onQueryUnload(int16_t&, ui::UnloadMode tapa)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, YleisFormIkkunapaikka);
    // Closed from its frame while open: the asking routine must not take the values.
    if (tapa == ui::UnloadMode::FromFrame && Visible())
        KysymysPeruttu = 1;
}

void YleisForm::onActivate()
{
    ui::Control* ok = control(OkNimi);
    ui::Control* peruutus = control(PeruutusNimi);
    ui::Control* huomautus = control(QStringLiteral("HuomautusTeksti"));
    // High tab indexes put the two buttons after the rows, Peruutus before Ok, as long as the rows
    // use indexes below 250.
    peruutus->setTabIndex(250);
    ok->setTabIndex(251);
    // The layout is computed from the bottom up, so the height comes first. With 4 rows of height
    // 200 it is (4 + 6) × 200 × 1.3 = 2600, which puts the notice at 1900 and the buttons, 375
    // high, at 1900 - 375 - 100 = 1425.
    setHeight(int32_t(std::floor((YleisruutuRivejä + 6) * YleisruutuRivinKorkeus * Riviväli)));
    huomautus->setTop(Height() - HuomautusAlareunasta);
    peruutus->setTop(huomautus->Top() - peruutus->Height() - NapitHuomautuksenYllä);
    ok->setTop(peruutus->Top());
    setCaption(MerkitDosAnsiksi(YleisruutuOtsikko));
    // Tested after the height is set, because a restored place may no longer hold a window that
    // has grown with its rows.
    if (Top() + Height() > NäytönKorkeus())
        setTop(SiirtoReunasta);
    if (Left() + Width() > NäytönLeveys())
        setLeft(SiirtoReunasta);
    LaskinKohde = ok;
    OdotaPois();
    // From here on changes and keys count as the user's own; left at 1, no typed value would be
    // noticed and no date checked.
    DialogiAuki = 0;
}

void YleisForm::onClick(ui::Control& kontrolli)
{
    if (on(kontrolli, OkNimi)) {
        Odota();
        // The controls keep their values after Hide(), so they can still be read when the window
        // has closed.
        Hide();
    } else if (on(kontrolli, PeruutusNimi)) {
        peruuta();
    }
}

// Decides whether cancelling takes effect, with the answer passed in KylläEiVastaus. A
// single-choice dialog sets it to 1 without asking; otherwise PalataankoKysy() runs first and the
// answer is read after it. A zero answer leaves the window open and KysymysPeruttu untouched.
void YleisForm::peruuta()
{
    Odota();
    if (YleisruutuYksiValinta != 0)
        KylläEiVastaus = 1;
    else
        PalataankoKysy();
    if (KylläEiVastaus != 0) {
        KysymysPeruttu = 1;
        Hide();
    }
}

// A double click in the list acts as a click on Ok, and in a field of the file name type it opens
// the file dialog.
void YleisForm::onDblClick(ui::Control& kontrolli)
{
    if (on(kontrolli, QStringLiteral("ListaBox")))
        control(OkNimi)->Click();
    else if (on(kontrolli, Syottokentta) && YleisruutuKenttäTyypit[size_t(rivi(kontrolli))] == RiviTekstisyöttö)
        tiedostonimiKysy(kontrolli);
}

void YleisForm::tiedostonimiKysy(ui::Control& kenttä)
{
    const QString& kuvaus = rivinKuvaus(kenttä);
    // The fourth character of the description selects the kind of file dialog; a description of
    // three characters or fewer means saving.
    TiedostokyselynTapa = kuvaus.size() > 3 ? kuvauksenMerkki(kuvaus, 3) : TiedostokyselyTallennus;
    // The name travels both ways in this variable: it starts as the field's text, so if no dialog
    // can be made the same text is written back.
    KysyttyTiedostonimi = kenttä.Text();
    // Events run while the modal dialog is open and the field may go away meanwhile, so it is
    // asked for again through this reference afterwards.
    const ui::ControlRef kohde(&kenttä);
    if (ui::Form* dialogi = ui::forms().instance(TiedostonimiDialogiNimi))
        dialogi->Show(true);
    if (ui::Control* c = kohde.get())
        c->setText(KysyttyTiedostonimi);
    // A cancelled file choice does not cancel this dialog.
    if (KysymysPeruttu != 0)
        KysymysPeruttu = 0;
}

void YleisForm::onChange(ui::Control& kontrolli)
{
    // Values written while the rows are built are no changes.
    if (DialogiAuki == 1)
        return;
    if (on(kontrolli, Syottokentta) || on(kontrolli, Yhdistelmä))
        YleisruutuKäynnissä = 1;
    else if (on(kontrolli, ScrollausBar))
        rullaa(kontrolli);
}

// A scroll bar steps the input field that has the same index in its own array; the row's
// description, found through the bar's Tag, tells whether the field holds a number or a date.
// Other types are left unchanged.
void YleisForm::rullaa(ui::Control& palkki)
{
    ui::Control* kenttä = control(Syottokentta, palkki.Index());
    if (!kenttä)
        return;
    const QString& kuvaus = rivinKuvaus(palkki);
    KenttäMinimi = 0;
    KenttäMaksimi = 32000;
    KenttäTyyppi = kuvauksenMerkki(kuvaus, 0);
    if (KenttäTyyppi == KenttäLukuväli) {
        // Counted from 0, characters 2–9 hold the minimum and 10–17 the maximum, each a number
        // packed into eight characters, and they replace the default limits 0 and 32000.
        KenttäMinimi = CVD(kuvaus.mid(2, 8));
        KenttäMaksimi = CVD(kuvaus.mid(10, 8));
        double askel = 1;
        LukuRullaa(*this, palkki.Index(), *kenttä, KenttäMinimi, KenttäMaksimi, askel);
    } else if (KenttäTyyppi == KenttäPvm) {
        PvmRullaa(*kenttä, palkki);
    }
}

void YleisForm::onGotFocus(ui::Control& kontrolli)
{
    if (on(kontrolli, Syottokentta))
        KenttäänTulo();
}

void YleisForm::onLostFocus(ui::Control& kontrolli)
{
    if (on(kontrolli, Syottokentta) && DialogiAuki != 1)
        päivämääräTarkista(kontrolli);
}

// Checks a date field when the focus leaves it. The type and text go to KenttäTarkista() in shared
// variables, and a nonzero VirheLippu brings the focus back to the field, so the user cannot pass
// a wrong date unnoticed.
void YleisForm::päivämääräTarkista(ui::Control& kenttä)
{
    const QString& kuvaus = rivinKuvaus(kenttä);
    KenttäTyyppi = kuvauksenMerkki(kuvaus, 0);
    if (KenttäTyyppi != KenttäPvm)
        return;
    KenttäTeksti = kenttä.Text();
    if (kuvaus.size() >= 3)
        NollapvmKielletty = kuvauksenMerkki(kuvaus, 2);
    KenttäTarkista();
    if (VirheLippu != 0)
        FokusAseta(&kenttä);
}

void YleisForm::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    // Keys pressed in the list or on a scroll bar are not handed to the base handler.
    if (onJokin(kontrolli, {"Syottokentta", "YleisFormComboBox", "ValintaNappi", "ValintaNappi2", "RaamiKylla", "RaamiEi",
                            "Komentonappain", "Ok", "Peruutus"}))
        Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void YleisForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (on(kontrolli, Syottokentta)) {
        if (DialogiAuki == 1)
            return;  // the key reaches the field unfiltered
        // The row's description must be unpacked before the base handler sees the key, since the
        // shared field variables may still describe another row.
        KysymysruutuKuvausPura(rivinKuvaus(kontrolli));
        NäppäinKoodi = merkki;
        Form::onKeyPress(kontrolli, merkki);
    } else if (onJokin(kontrolli, {"RaamiKylla", "Komentonappain", "Ok", "Peruutus"})) {
        // Buttons have no description, so fixed values replace whatever the last field left in the
        // shared variables.
        KenttäPituus = 1;
        KenttäTyyppi = 0;
        Form::onKeyPress(kontrolli, merkki);
    }
}

int16_t YleisForm::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    // Only the two fixed buttons hand mouse presses to the base handler; other controls answer 0.
    if (on(kontrolli, OkNimi) || on(kontrolli, PeruutusNimi))
        return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
    return 0;
}

void YleisForm::onMouseMove(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    if (on(kontrolli, OkNimi) || on(kontrolli, PeruutusNimi))
        Form::onMouseMove(kontrolli, painike, vaihto, x, y);
}

}  // namespace zelvo
