// What the edit panel holds against the entry it shows: the values shown, a typed correction
// noticed before another row or the window's close would drop it, and the panel closed while no
// entry is shown.

#include "journal/PaivakirjanSelaus.h"

#include "core/viestit.h"
#include "forms/ruudukot_flex.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/ui/Control.h"

#include <QTextEdit>

namespace zelvo {

namespace {

// Keeps a snapshot of the panel's values and compares it with the controls to tell whether the
// user has corrected the entry. paneeliNäytetty takes the snapshot and so must run after the panel
// is filled; MuutoksetKäsitelty uses the comparison before the entry is left. VienninYksilöinti at
// 0 means no entry is shown, and then nothing counts as changed.
constexpr int PaneelinKenttiä = 15;

}  // namespace

// Collects the values in a fixed order and skips controls that do not exist, so two lists from the
// same form can be compared item by item.
QStringList PäiväkirjanSelaus::paneelinArvot() const
{
    QStringList arvot;
    for (int i = 0; i < PaneelinKenttiä; ++i) {
        if (const ui::Control* kenttä = control(QStringLiteral("Syöttökenttä"), i))
            arvot << kenttä->Text();
        if (const ui::Control* editori = control(QStringLiteral("TXTextControl"), i)) {
            // Taken as HTML, so a change of font alone also counts as a correction.
            if (const auto* teksti = editori->widgetAs<QTextEdit>())
                arvot << teksti->toHtml();
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (const ui::Control* valinta = control(QStringLiteral("KirjausruudunCheck"), i))
            arvot << QString::number(valinta->Value());
    }
    for (const QString& lista : {QStringLiteral("SaldoreskontratyyppiCombo"), QStringLiteral("AlvProsentitCombo")}) {
        if (const ui::Control* valinta = control(lista))
            arvot << QString::number(valinta->ListIndex()) + u'|' + valinta->Text();
    }
    return arvot;
}

void PäiväkirjanSelaus::paneeliNäytetty()
{
    näytetytArvot_ = VienninYksilöinti != 0 ? paneelinArvot() : QStringList();
    kontrolli(u"VSViewPort2").setEnabled(VienninYksilöinti != 0);
}

void PäiväkirjanSelaus::paneeliTyhjennä()
{
    for (int i = 0; i < PaneelinKenttiä; ++i) {
        if (ui::Control* kenttä = control(QStringLiteral("Syöttökenttä"), i))
            kenttä->setText(QString());
        if (ui::Control* editori = control(QStringLiteral("TXTextControl"), i)) {
            if (auto* teksti = editori->widgetAs<QTextEdit>())
                teksti->clear();
        }
    }
    TositteenYksilöinti = 0;
}

bool PäiväkirjanSelaus::PaneeliMuutettu() const
{
    return VienninYksilöinti != 0 && !näytetytArvot_.isEmpty() && paneelinArvot() != näytetytArvot_;
}

// True means the caller may go on: nothing was changed, a save is already running, or the user
// declined to save. After a yes the result is that of the save, so a failed one returns false.
bool PäiväkirjanSelaus::MuutoksetKäsitelty()
{
    if (!PaneeliMuutettu() || tallennusKäynnissä_)
        return true;
    if (KysymysKylläEi(QStringLiteral("Vientiin tehtyjä muutoksia ei ole tallennettu.\r\nTallennetaanko muutokset?"), -1)
        != -1)
        return true;
    return TalletaVientiRuudusta();
}

void PäiväkirjanSelaus::ensimmäinenVientiValituksi()
{
    grid::FlexGrid& taulukko = vsFlexGrid1();
    const int sarake = FlexSarakeNimellä(taulukko, QStringLiteral("Yksilöinti"));
    // Row 0 is the heading, and a row whose Yksilöinti is 0 holds no entry.
    const auto vienti = [&](int rivi) { return rivi >= 1 && grid::gridNumber(taulukko.cellValue(rivi, sarake)) != 0; };
    if (sarake < 0 || vienti(taulukko.currentRow()))
        return;
    for (int rivi = 1; rivi < taulukko.Rows(); ++rivi) {
        if (vienti(rivi)) {
            taulukko.setCurrentCell(rivi, qMax(1, taulukko.currentColumn()));
            return;
        }
    }
}

}  // namespace zelvo
