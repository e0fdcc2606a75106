#pragma once
// The question box: the modal window in which the question routine asks for one line of text (plain
// or as a password) or for a text of several lines. The routine fills and reads it; the window
// decides how keys are tested and what counts as a cancel.

#include "platform/ui/Form.h"

#include <QString>

namespace zelvo {

class KysymysruutuForm : public ui::Form {
public:
    KysymysruutuForm();

    // True from a click of Ok or Peruutus until the box is shown or activated again.
    bool NappiPainettu = false;

protected:
    void build() override;
    void onLoad() override;
    void onActivate() override;
    void onGotFocus(ui::Control& kontrolli) override;
    void onLostFocus(ui::Control&) override {}
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onClick(ui::Control& kontrolli) override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;

private:
    class Ikkunaseuranta;
    Ikkunaseuranta* seuranta_ = nullptr;
};

// Sets the field variables from a packed field description (type, length, then the limits of a
// number range or the upper-case flag and allowed characters of a text); an empty description is
// a plain text of any length.
void KysymysruutuKuvausPura(const QString& pakattu);

// Registers the question box under its name, so that the question routine uses it.
void KysymysruutuAsenna();

}  // namespace zelvo
