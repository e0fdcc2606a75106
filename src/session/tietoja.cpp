/*
 * Lays out the about box, reacts to its buttons and icon, and prints lines in a simple info
 * window. In the about box, FormAloitus loads the form, fills in the labels, lets asettele fit the
 * layout to the texts and then shows it modally. The controls sit inside one picture box, which is
 * why sliding that box moves them together. The info window keeps its next print position between
 * calls: InfoFormAloita clears the window and resets it, and InfoFormTulostarivi moves it down
 * line by line.
 */
#include "session/tietoja.h"

#include "core/odota.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

#include <QLabel>

namespace zelvo {

namespace {

const QString SisältöNimi = QStringLiteral("OmaPictureBox");
// One step of 25 twips per 0.1 seconds makes about 250 twips a second.
constexpr int32_t LiukuAskel = 25;          // twips
constexpr float LiukuVäli = 0.1F;           // seconds
const QString PaikallinenKone = QStringLiteral("HKEY_LOCAL_MACHINE");
// The texts from the top down, each given the height its wrapped lines take.
const QStringList Tekstit{QStringLiteral("lblTitle"), QStringLiteral("lblVersion"), QStringLiteral("lblDescription"),
                          QStringLiteral("Tekijätiedot"), QStringLiteral("lblDisclaimer")};
// Together with Reuna these fix the width of the content: 1200 + 5700 + 240 = 7140 twips, whatever
// the texts are. Only the height varies.
constexpr int32_t TekstienVasen = 1200;
constexpr int32_t TekstienLeveys = 5700;
constexpr int32_t Väli = 120;
constexpr int32_t Reuna = 240;

}  // namespace

frmAbout::frmAbout() : Form(QStringLiteral("frmAbout")) {}

// Creates the controls at provisional places; asettele gives the texts, the buttons and the window
// their final measures once the captions are known.
void frmAbout::build()
{
    setCaption(QStringLiteral("About MyApp"));
    window()->resize(480, 300);
    ui::Control& sisältö = addControl(ui::ControlKind::PictureBox, SisältöNimi);
    sisältö.Move(0, 0, 7200, 4500);
    const auto label = [&](const QString& nimi, int32_t top, int32_t height) {
        ui::Control& teksti = addControl(ui::ControlKind::Label, nimi, ui::NoIndex, &sisältö);
        teksti.Move(TekstienVasen, top, TekstienLeveys, height);
        if (auto* otsikko = teksti.widgetAs<QLabel>()) {
            // Wrapping has to be on, because asettele asks the label how high its text becomes at
            // the fixed width.
            otsikko->setWordWrap(true);
            otsikko->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    };
    addControl(ui::ControlKind::PictureBox, QStringLiteral("picIcon"), ui::NoIndex, &sisältö).Move(240, 240, 720, 720);
    // The texts all start at the same spot and are spread out later by asettele.
    for (const QString& nimi : Tekstit)
        label(nimi, 240, 300);
    ui::Control& ok = addControl(ui::ControlKind::CommandButton, QStringLiteral("cmdOK"), ui::NoIndex, &sisältö);
    ok.setCaption(QStringLiteral("OK"));
    ok.Default = true;
    ok.Cancel = true;
    ok.Move(5400, 3780, 1500, 400);
    ui::Control& tiedot = addControl(ui::ControlKind::CommandButton, QStringLiteral("cmdSysInfo"), ui::NoIndex, &sisältö);
    tiedot.setCaption(QStringLiteral("&System Info..."));
    tiedot.Move(3720, 3780, 1500, 400);
    // The box sizes itself to its wrapped texts: the shared resize layout leaves its controls and
    // their fonts as they are.
    for (ui::Control* kontrolli : controls())
        kontrolli->Tag = QStringLiteral("/EICONTROLMUUTOSTA/EIFONTMUUTOS");
}

void frmAbout::FormAloitus(const QString& otsikko, const QString& ohjelmanimi, const QString& versio,
                           const QString& kuvaus, const QString& varoitus, const QString& tekijä)
{
    // Loading comes first, since the controls looked up below must exist before their captions can
    // be set.
    Load();
    setCaption(otsikko);
    control(QStringLiteral("lblTitle"))->setCaption(ohjelmanimi);
    control(QStringLiteral("lblVersion"))->setCaption(versio);
    control(QStringLiteral("lblDescription"))->setCaption(kuvaus);
    control(QStringLiteral("lblDisclaimer"))->setCaption(varoitus);
    control(QStringLiteral("Tekijätiedot"))->setCaption(tekijä);
    // The heights are measured from the captions, so this has to follow the last of them and
    // precede the modal Show.
    asettele();
    Show(true);
}

void frmAbout::asettele()
{
    int32_t ylä = Reuna;
    for (const QString& nimi : Tekstit) {
        ui::Control* teksti = control(nimi);
        auto* otsikko = teksti->widgetAs<QLabel>();
        // The label measures in pixels and the layout is in twips, so the width is converted on
        // the way in and the height on the way out.
        const int32_t korkeus = ui::pixelsToTwips(otsikko->heightForWidth(ui::twipsToPixels(TekstienLeveys)));
        teksti->Move(TekstienVasen, ylä, TekstienLeveys, korkeus);
        // With a first text 300 twips high, the second starts at 240 + 300 + 120 = 660.
        ylä += korkeus + Väli;
    }
    ui::Control* ok = control(QStringLiteral("cmdOK"));
    ui::Control* tiedot = control(QStringLiteral("cmdSysInfo"));
    // ylä already includes one gap after the last text, so the buttons end up 240 twips below it.
    const int32_t painikkeet = ylä + Väli;
    ok->setTop(painikkeet);
    tiedot->setTop(painikkeet);
    ui::Control* sisältö = control(SisältöNimi);
    const int32_t korkeus = painikkeet + ok->Height() + Reuna;
    sisältö->Move(0, 0, TekstienVasen + TekstienLeveys + Reuna, korkeus);
    // The content's height does not include what clientTopPixels() reports, so that is added to
    // the window's height.
    window()->resize(ui::twipsToPixels(sisältö->Width()), ui::twipsToPixels(korkeus) + clientTopPixels());
}

void frmAbout::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == QStringLiteral("cmdOK"))
        Unload();
    else if (kontrolli.Name() == QStringLiteral("cmdSysInfo"))
        StartSysInfo();
    else if (kontrolli.Name() == QStringLiteral("picIcon"))
        kuvakeLiu();
}

// Tries two registry values in turn. The first is used as the program's full path, the second as a
// folder to which the program's name is added and whose file must exist. A failed read or start
// falls through to the next attempt and finally to the message.
void frmAbout::StartSysInfo()
{
    QString polku;
    if (GetKeyValue(PaikallinenKone, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"),
                    polku)
        && ui::uiServices().startProgram(polku, {}))
        return;
    if (GetKeyValue(PaikallinenKone, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                    QStringLiteral("MSINFO"), polku)) {
        const QString ohjelma = polku + QStringLiteral("\\MSINFO32.EXE");
        if (OnkoFile(ohjelma, 1) && ui::uiServices().startProgram(ohjelma, {}))
            return;
    }
    VIESTI(QStringLiteral("System Information Is Unavailable At This Time"));
}

// Emptying arvo keeps a path from an earlier lookup out of the next one. The 0 counts as false in
// StartSysInfo, so no program start is attempted and the message is shown.
int16_t frmAbout::GetKeyValue(const QString& /*juuri*/, const QString& /*avain*/, const QString& /*arvonNimi*/,
                              QString& arvo)
{
    // This desktop has no registry: every value reads as not found.
    arvo.clear();
    return 0;
}

void frmAbout::kuvakeLiu()
{
    // Hidden first, so the icon cannot be clicked again while the slide is running.
    if (ui::Control* kuvake = control(QStringLiteral("picIcon")))
        kuvake->setVisible(false);
    ui::Control* sisältö = control(SisältöNimi);
    if (!sisältö)
        return;
    do {
        sisältö->setTop(sisältö->Top() - LiukuAskel);
        Pysahdy(LiukuVäli);
        // The form may have been unloaded during the wait, so the box is looked up again at each
        // step; a null pointer ends the loop before it is used.
        sisältö = isLoaded() ? control(SisältöNimi) : nullptr;
    } while (sisältö && Visible() && sisältö->Top() + sisältö->Height() >= ScaleHeight());
}

InfoForm::InfoForm() : Form(QStringLiteral("InfoForm")) {}

void InfoForm::build()
{
    setCaption(QStringLiteral("Info"));
    window()->resize(600, 400);
}

void InfoForm::InfoFormAloita()
{
    Show();
    ZOrder();
    window()->Cls();
    // Reset together with the clearing, or the first new line would be printed below the place of
    // the old ones.
    seuraavaRivi_ = 0;
}

void InfoForm::InfoFormTulostarivi(const QString& rivi)
{
    // Lets a line be printed even if InfoFormAloita has not been called.
    Load();
    window()->printText(120, seuraavaRivi_ + 120, rivi, Qt::black);
    seuraavaRivi_ += TextHeight(rivi);
    window()->update();
}

}  // namespace zelvo
