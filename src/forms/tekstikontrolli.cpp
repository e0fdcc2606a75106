/*
 * Answers what kind of text a control holds, inserts text into it and tells which control the
 * current event concerns. The text functions work on the Qt widget behind the control, while the
 * event's control is kept in one variable that TapahtumanKontrolli objects set and restore.
 */
#include "forms/tekstikontrolli.h"

#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zelvo {

namespace {

ui::ControlRef tapahtumanKontrolli;

QLineEdit* muokkausrivi(const ui::Control& kontrolli)
{
    if (auto* rivi = kontrolli.widgetAs<QLineEdit>())
        return rivi;
    // A combo box that is not editable has no edit line, so the result is null and it does not
    // count as a text control.
    if (auto* yhdistelmä = kontrolli.widgetAs<QComboBox>())
        return yhdistelmä->lineEdit();
    return nullptr;
}

}  // namespace

bool OnkoTekstikontrolli(const ui::Control* kontrolli)
{
    if (!kontrolli || !kontrolli->widget())
        return false;
    switch (kontrolli->kind()) {
    case ui::ControlKind::TextBox:
    case ui::ControlKind::MultiLineTextBox:
    case ui::ControlKind::RichTextBox: return true;
    case ui::ControlKind::ComboBox: return muokkausrivi(*kontrolli) != nullptr;
    default: return false;
    }
}

bool OnkoTekstikenttä(const ui::Control* kontrolli)
{
    return kontrolli
           && (kontrolli->kind() == ui::ControlKind::TextBox || kontrolli->kind() == ui::ControlKind::MultiLineTextBox);
}

bool OnkoSalasanakenttä(const ui::Control* kontrolli)
{
    if (!kontrolli)
        return false;
    QLineEdit* rivi = muokkausrivi(*kontrolli);
    // Every echo mode but Normal counts as masked, including the one that shows nothing.
    return rivi && rivi->echoMode() != QLineEdit::Normal;
}

void TekstiLisää(ui::Control& kontrolli, const QString& teksti)
{
    if (QLineEdit* rivi = muokkausrivi(kontrolli))
        rivi->insert(teksti);
    else if (auto* moni = kontrolli.widgetAs<QPlainTextEdit>())
        moni->insertPlainText(teksti);
    else if (auto* rikas = kontrolli.widgetAs<QTextEdit>())
        rikas->insertPlainText(teksti);
}

ui::Control* KäsiteltäväKontrolli()
{
    // The event's own control goes first, as it may differ from the focused one.
    if (ui::Control* kontrolli = tapahtumanKontrolli.get())
        return kontrolli;
    ui::Form* aktiivinen = ui::forms().active();
    return aktiivinen ? aktiivinen->ActiveControl() : nullptr;
}

// The previous control is saved before the body overwrites it, so nested events, ending in reverse
// order, each give back the outer one.
TapahtumanKontrolli::TapahtumanKontrolli(ui::Control* kontrolli) : edellinen_(tapahtumanKontrolli)
{
    tapahtumanKontrolli = kontrolli;
}

TapahtumanKontrolli::~TapahtumanKontrolli() { tapahtumanKontrolli = edellinen_; }

}  // namespace zelvo
