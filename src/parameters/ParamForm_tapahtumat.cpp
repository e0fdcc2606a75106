// The events of the parameters dialog's controls, handed to the field, grid and option handling.

#include "parameters/ParamForm.h"

#include "forms/formikoukut.h"

namespace zelvo {

// Routes each control event by the control's name to the method of the dialog that handles that
// field, grid or option. Entry fields pass on their index, and the grid has key handlers of its
// own. Focus events of entry fields still reach Form afterwards, while key events of the entry
// fields and the grid end in their own handlers. HakuKohde is the state shared with other code: it
// is -2 once the grid has been entered.
void ParamForm::onGotFocus(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("AlvMääritysGrid")) {
        HakuKohde = -2;
        return;
    }
    if (nimi == QStringLiteral("Syöttökenttä"))
        kenttäänTulo(kontrolli.Index());
    Form::onGotFocus(kontrolli);
}

void ParamForm::onLostFocus(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("AlvMääritysGrid")) {
        // Leaving the grid sets HakuKohde back to -1 only while this dialog is the active form;
        // when the focus goes to another window, the -2 set by onGotFocus stays.
        if (OnkoAktiivinenForm(*this) != 0)
            HakuKohde = -1;
        return;
    }
    if (nimi == QStringLiteral("Syöttökenttä"))
        kentästäPoistuminen(kontrolli.Index());
    Form::onLostFocus(kontrolli);
}

void ParamForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("Syöttökenttä")) {
        kenttäNäppäinPainettu(kontrolli.Index(), merkki);
        return;
    }
    if (nimi == QStringLiteral("AlvMääritysGrid")) {
        alvGridNäppäinPainettu(merkki);
        return;
    }
    Form::onKeyPress(kontrolli, merkki);
}

void ParamForm::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("Syöttökenttä")) {
        kenttäNäppäinAlas(kontrolli.Index(), näppäin, vaihto);
        return;
    }
    // The grid's keys bypass the form-level key handling.
    if (nimi == QStringLiteral("AlvMääritysGrid")) {
        alvGridNäppäinAlas(näppäin, vaihto);
        return;
    }
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void ParamForm::onChange(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("Syöttökenttä"))
        kenttäMuuttui(kontrolli.Index());
    else if (nimi == QStringLiteral("AutoTilinro"))
        autoTilinroMuuttui();
    else if (nimi == QStringLiteral("PvmScroll") || nimi == QStringLiteral("ScrollausBar"))
        vieritys(kontrolli);
}

void ParamForm::onDblClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == QStringLiteral("Syöttökenttä")) {
        kenttäKaksoisnapsautus(kontrolli.Index());
    } else if (kontrolli.Name() == QStringLiteral("AlvMääritysGrid")) {
        HakuKohde = -2;
        // The key handler takes both arguments by reference, so they need variables. A double
        // click thus runs the same code as key 117 with a shift state of 0.
        int16_t näppäin = 117;
        int16_t vaihto = 0;
        alvGridNäppäinAlas(näppäin, vaihto);
    }
}

}  // namespace zelvo
