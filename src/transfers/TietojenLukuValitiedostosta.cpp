/*
 * Builds the window in code and routes the events of its controls, told apart by name, to two
 * actions: choosing a file name and reading the named file. The text of the file field is all that
 * the two share: the choice writes it and Ok_Click takes it from there. A name remembered in the
 * settings memo, if there is one, fills the field at load. Nothing is read until the field holds
 * one plain name without wildcards.
 */
#include "transfers/TietojenLukuValitiedostosta.h"

#include "transfers/valitiedostolue.h"

#include "core/fokus.h"
#include "core/ikkunapaikat.h"
#include "core/palautus.h"
#include "core/valitysmuuttujat.h"
#include "core/vakiotaulut.h"
#include "database/parametrivarasto.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"

namespace zelvo {

namespace {

// The event handlers find their control by these names, so build() must add the controls under the
// same constants.
const QString Kenttä = QStringLiteral("KysyTiedosto");
const QString Selaus = QStringLiteral("Selauslabel");
const QString Ok = QStringLiteral("Ok");
const QString Sulje = QStringLiteral("Sulje");
constexpr int16_t F6 = 117;
constexpr int16_t IkkunapaikanNumero = 90;
constexpr int16_t NimenPituus = 255;

bool on(const ui::Control& kontrolli, const QString& nimi)
{
    return kontrolli.Name().compare(nimi, Qt::CaseInsensitive) == 0;
}

// A text with ? or * can stand for several files, so it serves as a filter for the choice but not
// as a file to read.
bool kuvio(const QString& teksti)
{
    return teksti.contains(u'?') || teksti.contains(u'*');
}

}  // namespace

TietojenLukuVälitiedostosta::TietojenLukuVälitiedostosta() : Form(TietojenLukuVälitiedostostaNimi) {}

void TietojenLukuVälitiedostosta::Aloitus()
{
    ui::forms().instance<TietojenLukuVälitiedostosta>().Show();
}

void TietojenLukuVälitiedostosta::build()
{
    window()->resize(ui::twipsToPixels(6600), ui::twipsToPixels(2400));
    ui::Control& ohje = addControl(ui::ControlKind::Label, QStringLiteral("LabelTeksti"), 0);
    ohje.setCaption(QStringLiteral("Tällä ohjelmalla voidaan lukea tietoja Zelvo-tietokantaan muista ohjelmista."));
    ohje.Move(120, 120, 6300, 300);
    ui::Control& kysymys = addControl(ui::ControlKind::Label, QStringLiteral("LabelTeksti"), 1);
    kysymys.setCaption(QStringLiteral("Luettavan aineiston tiedosto:"));
    kysymys.Move(120, 600, 2400, 300);
    addControl(ui::ControlKind::TextBox, Kenttä).Move(2600, 560, 3000, 330);
    ui::Control& selaus = addControl(ui::ControlKind::Label, Selaus, 0);
    selaus.setCaption(QStringLiteral("S"));
    selaus.Move(5700, 600, 300, 300);
    ui::Control& ok = addControl(ui::ControlKind::CommandButton, Ok);
    ok.setCaption(QStringLiteral("&Ok"));
    ok.Move(2600, 1200, 1200, 375);
    ui::Control& sulje = addControl(ui::ControlKind::CommandButton, Sulje);
    sulje.setCaption(QStringLiteral("&Peruuta"));
    sulje.Move(4000, 1200, 1200, 375);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 1800, 6300, 300);
}

void TietojenLukuVälitiedostosta::onLoad()
{
    setCaption(QStringLiteral("Tietojen luku ohjelmaan"));
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, IkkunapaikanNumero);
    const QString muistettu =
        ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("Parametrit"), QStringLiteral("Välitiedosto"));
    if (!muistettu.isEmpty())
        control(Kenttä)->setText(muistettu);
}

void TietojenLukuVälitiedostosta::onActivate()
{
    Form::onActivate();
    LaskinKohde = ui::ControlRef(control(Ok));
}

void TietojenLukuVälitiedostosta::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    if (on(kontrolli, Kenttä) && näppäin == F6) {
        // The key is passed by reference, so the caller sees 0 afterwards and not F6.
        näppäin = 0;
        TiedostoValitse();
        return;
    }
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void TietojenLukuVälitiedostosta::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    // The input rules are set again at each key press in the file field, before the base handler
    // gets the character.
    if (on(kontrolli, Kenttä)) {
        // Names on this system keep their case and may name a folder with "/".
        KenttäTyyppi = 0;
        KenttäPituus = NimenPituus;
        // The wildcards are let through because TiedostoValitse takes a typed pattern as its
        // filter; Ok_Click still turns such a text away.
        KenttäSallitutMerkit = TiedostonimiMerkit + QStringLiteral("/?*");
        KenttäIsotKirjaimet = 0;
    }
    Form::onKeyPress(kontrolli, merkki);
}

void TietojenLukuVälitiedostosta::onClick(ui::Control& kontrolli)
{
    if (on(kontrolli, Selaus))
        TiedostoValitse();
    else if (on(kontrolli, Ok))
        Ok_Click();
    else if (on(kontrolli, Sulje))
        Unload();
}

void TietojenLukuVälitiedostosta::onDblClick(ui::Control& kontrolli)
{
    if (on(kontrolli, Kenttä))
        TiedostoValitse();
}

// A pattern in the field becomes the filter, anything else gives "*.*": "*.KUV" narrows the
// choice, "tilit.txt" does not. The field changes only when a name comes back and the question was
// not cancelled.
void TietojenLukuVälitiedostosta::TiedostoValitse()
{
    // FileValitse may be unset; the field then keeps its text.
    if (!FileValitse)
        return;
    ui::Control& kenttä = *control(Kenttä);
    const QString teksti = kenttä.Text();
    // Cleared first, so that a cancel left over from an earlier question is not taken for an
    // answer to this one.
    KysymysPeruttu = 0;
    const QString valittu = FileValitse(kuvio(teksti) ? teksti : QStringLiteral("*.*"),
                                        QStringLiteral("Luettavan aineiston tiedosto?"), teksti, QString());
    if (KysymysPeruttu == 0 && !valittu.isEmpty())
        kenttä.setText(valittu);
}

void TietojenLukuVälitiedostosta::Ok_Click()
{
    ui::Control* kenttä = control(Kenttä);
    // Trimmed, so that a field of mere spaces counts as empty.
    const QString nimi = kenttä->Text().trimmed();
    if (nimi.isEmpty() || kuvio(nimi)) {
        FokusAseta(kenttä);
        return;
    }
    // The window closes whatever the read came to; only the early return above keeps it open.
    VälitiedostoLue(nimi);
    Unload();
}

}  // namespace zelvo
