/*
 * Builds a question box whose one-line field and hidden multi-line field share one place, and
 * turns its keys and clicks into variables shared with the question routine. A key press first
 * sets the field variables for the control it came to, then goes on to the base form. Ok and
 * Peruutus both record that a button was pressed and hide the box, and Peruutus also sets
 * KysymysPeruttu. Closing a visible box without a button counts as a cancel too.
 */
#include "forms/kysymysruutu.h"

#include "core/huomautus.h"
#include "core/odota.h"
#include "core/tekstit_pakatut.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "forms/formikoukut.h"
#include "forms/kenttakuvaus.h"
#include "forms/ruutunappain.h"
#include "platform/ui/KehysTila.h"

#include <QEvent>
#include <QObject>

namespace zelvo {

namespace {

using ui::ControlKind;

const QString TietoNimi = QStringLiteral("KysymysruutuTieto");
const QString MonirivinenNimi = QStringLiteral("KysymysRuutuMultiline");
const QString OkNimi = QStringLiteral("Ok");
const QString PeruutusNimi = QStringLiteral("Peruutus");

constexpr int16_t TyyppiLukuväli = 2;
constexpr int16_t TyyppiPvmNumeroina = 3;
constexpr int16_t TyyppiTiedostonimi = 7;
constexpr int16_t MonirivisenPituus = 9999;

// The position must lie inside the text, since at() does not test it in release builds; codes
// above 32767 come out negative.
int16_t merkinKoodi(const QString& teksti, qsizetype paikka)
{
    return int16_t(teksti.at(paikka).unicode());
}

}  // namespace

// Each showing of the box starts a new question, activated or not; a pointer moving over the box
// clears an old notice.
class KysymysruutuForm::Ikkunaseuranta : public QObject {
public:
    explicit Ikkunaseuranta(KysymysruutuForm& form) : form_(form) {}

protected:
    bool eventFilter(QObject*, QEvent* tapahtuma) override
    {
        if (tapahtuma->type() == QEvent::Show) {
            form_.NappiPainettu = false;
        } else if (tapahtuma->type() == QEvent::MouseMove) {
            HuomautusPoistaViiveellä(&form_);
            OdotaPois();
        }
        return false;
    }

private:
    KysymysruutuForm& form_;
};

void KysymysruutuForm::build()
{
    window()->resize(420, 190);
    seuranta_ = new Ikkunaseuranta(*this);
    // The window owns the filter and deletes it with itself, so seuranta_ needs no deletion.
    seuranta_->setParent(window());
    window()->installEventFilter(seuranta_);
    // Without tracking Qt reports moves only while a mouse button is held, and the notice would
    // not clear when the pointer merely passes.
    window()->setMouseTracking(true);

    addControl(ControlKind::Label, QStringLiteral("KysymysruutuTeksti")).Move(150, 120, 6000, 600);
    addControl(ControlKind::TextBox, TietoNimi).Move(150, 780, 6000, 330);
    ui::Control& moni = addControl(ControlKind::MultiLineTextBox, MonirivinenNimi);
    moni.Move(150, 780, 6000, 1000);
    moni.setVisible(false);
    ui::Control& ok = addControl(ControlKind::CommandButton, OkNimi);
    ok.setCaption(QStringLiteral("&Ok"));
    ok.Default = true;
    ok.Move(3150, 1900, 1400, 400);
    ui::Control& peruutus = addControl(ControlKind::CommandButton, PeruutusNimi);
    peruutus.setCaption(QStringLiteral("&Peruutus"));
    peruutus.Cancel = true;
    peruutus.Move(4750, 1900, 1400, 400);
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(150, 2450, 6000, 255);
}

void KysymysruutuForm::onLoad()
{
    OdotaPois();
}

void KysymysruutuForm::onActivate()
{
    NappiPainettu = false;
    LaskinKohde = control(OkNimi);
    OdotaPois();
    ui::Control* moni = control(MonirivinenNimi);
    ui::Control* vastaus = moni && moni->Visible() ? moni : control(TietoNimi);
    if (vastaus && !vastaus->widget()->hasFocus())
        vastaus->SetFocus();
}

void KysymysruutuForm::onGotFocus(ui::Control& kontrolli)
{
    if (kontrolli.Name() == TietoNimi)
        KenttäänTulo();
}

void KysymysruutuForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == TietoNimi) {
        NäppäinKoodi = merkki;
        // The field variables are shared, so they are set again at each key, before the base
        // handler runs.
        KysymysruutuKuvausPura(KysymysKenttäTag[0]);
    } else if (kontrolli.Name() == MonirivinenNimi) {
        KenttäPituus = MonirivisenPituus;
        KenttäTyyppi = 0;
    } else {
        KenttäPituus = 1;
        KenttäTyyppi = 0;
    }
    Form::onKeyPress(kontrolli, merkki);
}

void KysymysruutuForm::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == OkNimi) {
        NappiPainettu = true;
        LaskinKohdeVapauta(*this);
        Hide();
    } else if (kontrolli.Name() == PeruutusNimi) {
        NappiPainettu = true;
        KysymysPeruttu = 1;
        LaskinKohdeVapauta(*this);
        Hide();
    }
}

void KysymysruutuForm::onQueryUnload(int16_t&, ui::UnloadMode)
{
    // A button leaves the box hidden and NappiPainettu set, so unloading it afterwards does not
    // turn an Ok into a cancel.
    if (OnkoFormNäkyvissä(this) != 0 && !NappiPainettu)
        KysymysPeruttu = 1;
    LaskinKohdeVapauta(*this);
}

void KysymysruutuKuvausPura(const QString& pakattu)
{
    if (pakattu.isEmpty()) {
        KenttäTyyppi = 0;
        KenttäPituus = 0;
    } else {
        // The first character's code is the type and the second's the length: codes 0, 30 and 1
        // followed by ABC give type 0, length 30, upper-case flag 1 and the allowed characters
        // ABC.
        KenttäTyyppi = merkinKoodi(pakattu, 0);
        KenttäPituus = pakattu.size() >= 2 ? merkinKoodi(pakattu, 1) : int16_t(0);
    }
    switch (KenttäTyyppi) {
    case TyyppiLukuväli:
        // Each limit is a double packed into eight characters, the minimum at positions 2 to 9 and
        // the maximum at 10 to 17.
        KenttäMinimi = CVD(pakattu.mid(2, 8));
        KenttäMaksimi = CVD(pakattu.mid(10, 8));
        break;
    case TyyppiPvmNumeroina:
        KenttäSallitutMerkit = Numerot;
        break;
    case TyyppiTiedostonimi:
        KenttäSallitutMerkit = TiedostonimiMerkit;
        KenttäIsotKirjaimet = 1;
        break;
    default:
        if (pakattu.size() > 2)
            KenttäIsotKirjaimet = merkinKoodi(pakattu, 2);
        KenttäSallitutMerkit = pakattu.mid(3);
        break;
    }
}

}  // namespace zelvo
