#pragma once
// The general dialog: a modal window whose rows (input fields with spin buttons, option groups,
// Yes/No frames, a combo box, a list, texts and buttons) the question routine assembles at run
// time from the control arrays made here. The window sizes itself to its rows, checks what is typed
// into its input fields, steps numbers and dates, asks file names for file-name fields, and decides
// what Ok and Peruuta mean.

#include "platform/ui/Form.h"

namespace zelvo {

class YleisForm : public ui::Form {
public:
    YleisForm();

    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onGotFocus(ui::Control& kontrolli) override;
    void onLostFocus(ui::Control& kontrolli) override;
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    void onMouseMove(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    void onClick(ui::Control& kontrolli) override;
    void onDblClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;

protected:
    void build() override;

private:
    class Hiiriseuranta;
    void peruuta();
    void päivämääräTarkista(ui::Control& kenttä);
    void tiedostonimiKysy(ui::Control& kenttä);
    void rullaa(ui::Control& palkki);
};

// Registers the general dialog and the wait box under their names, so that the question and
// progress routines use them.
void YleisdialogiAsenna();

}  // namespace zelvo
