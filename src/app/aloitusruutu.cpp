/*
 * Builds the start window with a fixed text and a counter label that other code writes and reads
 * through two free functions. These find the label by name in the form registry, so no pointer to
 * the window is kept. Loading the window also sets the start folder and may set the small-screen
 * flag.
 */
#include "app/aloitusruutu.h"

#include "core/tiedostot.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"

#include <QDir>

namespace zelvo {

namespace {

const QString LaskuriNimi = QStringLiteral("Käynnistyslaskuri");
constexpr int PienenNäytönLeveys = 640;  // pixels

// Null when the form is missing or not loaded, so callers must test it.
ui::Control* laskuri()
{
    ui::Form* ruutu = ui::forms().peek(QStringLiteral("KäynnistysForm"));
    return ruutu && ruutu->isLoaded() ? ruutu->control(LaskuriNimi) : nullptr;
}

}  // namespace

KäynnistysForm::KäynnistysForm() : Form(QStringLiteral("KäynnistysForm"))
{
    hookUse = {false, false, false, false};
}

void KäynnistysForm::build()
{
    setCaption(QStringLiteral("Alkuruutu"));
    window()->resize(420, 150);
    ui::Control& teksti = addControl(ui::ControlKind::Label, QStringLiteral("Käynnistysteksti"));
    teksti.Move(300, 300, 5700, 400);
    teksti.setCaption(QStringLiteral("Ohjelma käynnistetään, odota..."));
    addControl(ui::ControlKind::Label, LaskuriNimi).Move(300, 900, 5700, 400);
}

void KäynnistysForm::onLoad()
{
    Käynnistyshakemisto = QDir::currentPath();
    // An empty screen list leaves PieniNäyttö as it was; a width of 640 counts as small, 641 does
    // not.
    const QList<QRect> näytöt = ui::uiServices().screens();
    if (!näytöt.isEmpty() && näytöt.first().width() <= PienenNäytönLeveys)
        PieniNäyttö = -1;
}

void KäynnistyslaskuriAseta(const QString& teksti)
{
    ui::Control* c = laskuri();
    if (!c)
        return;
    c->setCaption(teksti);
    // The start window stays in front while the counter runs.
    c->form().ZOrder();
    c->form().Refresh();
}

QString Käynnistyslaskuri()
{
    ui::Control* c = laskuri();
    return c ? c->Caption() : QString();
}

}  // namespace zelvo
