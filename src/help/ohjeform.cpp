/*
 * Shows a one-line tip near a control or the pointer, after a delay and for a limited time. A
 * request stores the target area in the shared OhjeKohde variables, sets the caption and starts
 * the timer; each tick then compares the pointer with that area and shows, keeps or hides the tip.
 * Place and size are kept in twips in the form's own fields, and sijoita() carries them over to
 * the window, a zero size meaning hidden. Tag tells whether the tip has already been shown during
 * the pointer's present stay.
 */
#include "help/ohjeform.h"

#include "core/tekstit_perus.h"
#include "forms/formikoukut.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

#include <QFontMetrics>
#include <QWidget>


namespace zelvo {

namespace {

const QString Tekstikenttä = QStringLiteral("Ohjetekstikentta");
const QString EiOhjetta = QStringLiteral("0");
const QString OhjeNäkyvissä = QStringLiteral("1");

constexpr int16_t OletusTimerAika = 50;
constexpr int32_t OhjeenKorkeus = 225;
constexpr int32_t LeveydenLisä = 10;
constexpr int32_t AlueVasemmalleLisää = 80;
constexpr int32_t HiirenAlueenReuna = 100;
constexpr int32_t HiirenAlueenKoko = 1000;
constexpr int32_t KontrollinOikeastaReunasta = 200;
constexpr double NäytäHetiSekunteina = 1.5;
constexpr double OdotusSekunteina = 1.0;
constexpr double NäkyvissäSekunteina = 5.0;
constexpr int32_t PoisRuudultaYlä = -300;

// Red 255, green 255 and blue 128, with red in the lowest byte.
const ui::RgbColour VaaleanKeltainen = 255 + 256 * 255 + 65536 * 128;

float nyt() { return float(ui::uiServices().secondsOfDay()); }

QPoint hiiriTwipseinä()
{
    const QPoint piste = ui::uiServices().cursorPosition();
    return {ui::pixelsToTwips(piste.x()), ui::pixelsToTwips(piste.y())};
}

}  // namespace

OhjeForm::OhjeForm() : Form(OhjeFormNimi)
{
    Tag = EiOhjetta;
    hookUse = {false, false, false, false};
    QObject::connect(&ajastin_, &QTimer::timeout, [this] { Timer1Tick(); });
}

void OhjeForm::build()
{
    QWidget* ikkuna = window();
    // The window must not take the focus, or typing in the target window would be interrupted when
    // a tip appears.
    ikkuna->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                           | Qt::WindowDoesNotAcceptFocus);
    ikkuna->setAttribute(Qt::WA_ShowWithoutActivating);
    QFont fontti(QStringLiteral("MS Sans Serif"));
    fontti.setPointSizeF(8.25);
    fontti.setBold(true);
    ikkuna->setFont(fontti);
    setBackColor(VaaleanKeltainen);
    ui::Control& kenttä = addControl(ui::ControlKind::Label, Tekstikenttä);
    kenttä.setBackColor(VaaleanKeltainen);
    kenttä.setForeColor(0);
    kenttä.Move(0, 0, 0, OhjeenKorkeus);
    sijoita();
}

QString OhjeForm::ohjeteksti() const
{
    const ui::Control* kenttä = control(Tekstikenttä);
    return kenttä ? kenttä->Caption() : QString();
}

int32_t OhjeForm::tekstinLeveys() const
{
    const ui::Control* kenttä = control(Tekstikenttä);
    return kenttä ? kenttä->Width() : 0;
}

// The label sizes itself to its caption on one line.
void OhjeForm::otsikkoAseta(const QString& teksti)
{
    // The label exists only after loading, and a tip may be requested before anything else has
    // loaded the form.
    Load();
    ui::Control* kenttä = control(Tekstikenttä);
    kenttä->setCaption(teksti);
    // Measured with the label's own font, so that the width fits the text as drawn.
    const QFontMetrics mitat(kenttä->widget()->font());
    kenttä->Move(0, 0, ui::pixelsToTwips(mitat.horizontalAdvance(teksti)), OhjeenKorkeus);
}

void OhjeForm::kontrollinAlue(ui::Form& formi, ui::Control& kontrolli)
{
    // Outer minus inner height adds the title bar and frame to the control's place. With form top
    // 1000, control top 500 and heights 4000 and 3600 the area starts at 1000 + 500 + (400 - 60) =
    // 1840, and below a control 300 high the tip goes to 2140.
    OhjeKohdeYlä = formi.Top() + kontrolli.Top() + (formi.Height() - formi.ScaleHeight() - 60);
    OhjeKohdeVasen = formi.Left() + kontrolli.Left() + (formi.Width() - formi.ScaleWidth());
    OhjeKohdeKorkeus = kontrolli.Height();
    OhjeKohdeLeveys = kontrolli.Width();
    ylä_ = OhjeKohdeYlä + OhjeKohdeKorkeus;
    vasen_ = formi.Left() + kontrolli.Left() + kontrolli.Width() - KontrollinOikeastaReunasta;
}

void OhjeForm::OhjetietoRuutuun(ui::Form& formi, ui::Control* kontrolli, const QString& ohjetekstiTieto,
                                int16_t& timerAika, int16_t käytäHiiriKoord)
{
    // Stopped first, because processEvents() below could otherwise deliver a tick while the new
    // request is half set.
    ajastin_.stop();
    // The default is also written back to the caller's variable.
    if (timerAika == 0)
        timerAika = OletusTimerAika;
    if (käytäHiiriKoord != 0 || !kontrolli) {
        const QPoint hiiri = hiiriTwipseinä();
        // Without a usable control the area is a square around the pointer: at x 3000, y 2000 it
        // starts at 2900, 1900 and reaches 1000 further each way, and the tip goes to 2900, 2100,
        // just below the pointer.
        OhjeKohdeYlä = hiiri.y() - HiirenAlueenReuna;
        OhjeKohdeVasen = hiiri.x() - HiirenAlueenReuna;
        OhjeKohdeKorkeus = HiirenAlueenKoko;
        OhjeKohdeLeveys = HiirenAlueenKoko;
        ylä_ = OhjeKohdeYlä + 2 * HiirenAlueenReuna;
        vasen_ = OhjeKohdeVasen;
    } else {
        kontrollinAlue(formi, *kontrolli);
    }
    otsikkoAseta(MrkVälilyönnitPois(ohjetekstiTieto));
    // The width follows the caption; the height stays (0 after a hiding), so nothing is seen yet.
    ui::uiServices().processEvents();
    leveys_ = tekstinLeveys() + LeveydenLisä;
    sijoita();
    // Zero means that no tick has yet found the pointer inside the area, so the waiting starts
    // afresh for this request.
    HiiriSaapui = 0;
    OhjePyydetty = nyt();
    ajastinKäyntiin(timerAika);
    OhjeKohdeForm = &formi;
    if (window() && window()->isVisible())
        window()->raise();
}

void OhjeForm::KontrollinOhjeNäytä(ui::Form& formi, ui::Control& kontrolli, const QString& teksti)
{
    kontrollinAlue(formi, kontrolli);
    otsikkoAseta(teksti);
    // Giving the full size here shows the tip at once, without the timer's delay; the ticks then
    // only watch the area.
    kokoAseta(tekstinLeveys(), OhjeenKorkeus);
    ajastinKäyntiin(OletusTimerAika);
    OhjeKohdeForm = &formi;
    if (window()->isVisible())
        window()->raise();
}

// Stops the timer as well as hiding the window, so no later tick can bring the tip back.
void OhjeForm::OhjetietoPiilota()
{
    ajastin_.stop();
    Tag = EiOhjetta;
    kokoAseta(0, 0);
}

void OhjeForm::OhjetietoPoisRuudusta()
{
    OhjeKohdeYlä = 0;
    OhjeKohdeVasen = 0;
    OhjeNäytetty = 0;
    // At top -300 a tip 225 high ends at -75, wholly above the screen; its size and the timer are
    // left as they are.
    ylä_ = PoisRuudultaYlä;
    sijoita();
}

void OhjeForm::Timer1Tick()
{
    const QPoint hiiri = hiiriTwipseinä();
    // The edges belong to the area, which is stretched 80 twips to the left; with no target form
    // the pointer counts as outside.
    const bool sisällä = OhjeKohdeForm && hiiri.y() >= OhjeKohdeYlä && hiiri.y() <= OhjeKohdeYlä + OhjeKohdeKorkeus
                         && hiiri.x() >= OhjeKohdeVasen - AlueVasemmalleLisää
                         && hiiri.x() <= OhjeKohdeVasen + OhjeKohdeLeveys;
    const float hetki = nyt();
    if (!sisällä) {
        ajastin_.stop();
        // Leaving a tip that was shown renews the request time, from which the 1.5-second test
        // below is measured.
        if (Tag == OhjeNäkyvissä)
            OhjePyydetty = hetki;
        Tag = EiOhjetta;
        kokoAseta(0, 0);
        HiiriSaapui = 0;
        return;
    }
    // While another window is active the state stands still, but the timer keeps running and goes
    // on when the target returns.
    if (OnkoAktiivinenForm(*OhjeKohdeForm) == 0)
        return;
    if (HiiriSaapui == 0) {
        HiiriSaapui = hetki;
        // A pointer arriving soon after the request gets the tip at once. Requested at 100.0 and
        // entered at 101.2, it shows immediately; entered at 103.0, it waits until 104.0.
        if (hetki - OhjePyydetty <= NäytäHetiSekunteina)
            näytäOhje();
    } else if (Tag == EiOhjetta) {
        if (hetki - HiiriSaapui >= OdotusSekunteina)
            näytäOhje();
    } else if (hetki - OhjeNäytetty >= NäkyvissäSekunteina) {
        // Tag keeps its shown value here, which keeps the waiting branch above from showing the
        // tip again.
        kokoAseta(0, 0);  // timed out: stays away until the pointer has left the area
    }
}

void OhjeForm::näytäOhje()
{
    Tag = OhjeNäkyvissä;
    leveys_ = tekstinLeveys() + LeveydenLisä;
    korkeus_ = OhjeenKorkeus;
    const int32_t näytönLeveys = NäytönLeveys();
    const int32_t näytönKorkeus = NäytönKorkeus();
    // A tip passing the right edge is moved left until it just fits: on a screen 15360 wide, one
    // 2010 wide at 14000 moves to 13350. The height is treated likewise.
    if (vasen_ + leveys_ > näytönLeveys)
        vasen_ = näytönLeveys - leveys_;
    else if (vasen_ < 1)
        vasen_ = 1;
    if (ylä_ + korkeus_ > näytönKorkeus)
        ylä_ = näytönKorkeus - korkeus_;
    else if (ylä_ < 1)
        ylä_ = 1;
    sijoita();
    // The five seconds of display are counted from here.
    OhjeNäytetty = nyt();
}

// A stopped timer reports 0 whatever interval it was last given.
int32_t OhjeForm::Timer1Interval() const { return ajastin_.isActive() ? ajastin_.interval() : 0; }

void OhjeForm::ajastinKäyntiin(int32_t millisekunnit) { ajastin_.start(millisekunnit); }

void OhjeForm::kokoAseta(int32_t leveys, int32_t korkeus)
{
    leveys_ = leveys;
    korkeus_ = korkeus;
    sijoita();
}

// The window follows the place and size; with no size it is not on the screen at all.
void OhjeForm::sijoita()
{
    QWidget* ikkuna = window();
    if (!ikkuna)
        return;
    if (leveys_ <= 0 || korkeus_ <= 0) {
        ikkuna->hide();
        return;
    }
    // Twips become pixels only here; at 96 dots per inch the height of 225 is 15 pixels.
    ikkuna->setGeometry(ui::twipsToPixels(vasen_), ui::twipsToPixels(ylä_), ui::twipsToPixels(leveys_),
                        ui::twipsToPixels(korkeus_));
    ikkuna->show();
}

OhjeForm& ohjeForm() { return ui::forms().instance<OhjeForm>(); }

void OhjeFormAloita()
{
    // Loads the form ahead of the first request without showing it.
    ohjeForm().Load();
}

}  // namespace zelvo
