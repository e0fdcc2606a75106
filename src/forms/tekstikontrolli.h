#pragma once
// What the key handling needs of a control that holds text: whether it has one, its echo mode,
// inserting at the caret, and the control that the current key or focus event belongs to.

#include "platform/ui/Control.h"

#include <QString>

namespace zelvo {

// Text boxes (single- and multi-line, rich), and combo boxes through their edit line.
bool OnkoTekstikontrolli(const ui::Control* kontrolli);
// Single- or multi-line text box (the kinds that the program's text-box rules name).
bool OnkoTekstikenttä(const ui::Control* kontrolli);
// A field that masks its text: its text is never copied, cut or shown elsewhere.
bool OnkoSalasanakenttä(const ui::Control* kontrolli);
// Types the text at the caret, replacing the selection.
void TekstiLisää(ui::Control& kontrolli, const QString& teksti);

// The control whose event is being handled now, else the focused control of the active form.
ui::Control* KäsiteltäväKontrolli();

// Marks the control of the event being handled, for as long as the object lives.
class TapahtumanKontrolli {
public:
    explicit TapahtumanKontrolli(ui::Control* kontrolli);
    ~TapahtumanKontrolli();
    TapahtumanKontrolli(const TapahtumanKontrolli&) = delete;
    TapahtumanKontrolli& operator=(const TapahtumanKontrolli&) = delete;

private:
    ui::ControlRef edellinen_;
};

}  // namespace zelvo
