#pragma once
// The wait box: the modeless progress window of long operations, with the operation's text, a
// percentage gauge and, for operations that may be cancelled, a cancel button. The progress
// routine opens, moves and closes it; the window's own code is the cancel button.

#include "platform/ui/Form.h"

namespace zelvo {

class OdotusForm : public ui::Form {
public:
    OdotusForm();

    // It calls none of the shared hooks.
    void onLoad() override {}
    void onActivate() override {}
    void onDeactivate() override {}
    void onGotFocus(ui::Control&) override {}
    void onLostFocus(ui::Control&) override {}
    void onKeyDown(ui::Control&, int16_t&, int16_t&) override {}
    void onKeyPress(ui::Control&, int16_t&) override {}
    int16_t onMouseDown(ui::Control&, int16_t, int16_t, double, double) override { return 0; }
    void onMouseMove(ui::Control&, int16_t, int16_t, double, double) override {}
    void onClick(ui::Control& kontrolli) override;

protected:
    void build() override;
};

}  // namespace zelvo
