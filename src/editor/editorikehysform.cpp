// The editor's window as a form of the program, named "frmMDIParent": it is among the loaded
// forms, so closing all windows (before the program ends, a backup or a restore) asks about the
// editor's unsaved documents too, and a Cancel there stops it. The frame passes no events to the
// shared hooks.

#include "editor/asiakirjaikkunat.h"
#include "editor/frmMDIParent.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

#include <QPointer>

namespace zelvo {

namespace {

class EditoriKehysForm : public ui::Form {
public:
    EditoriKehysForm() : Form(QStringLiteral("frmMDIParent")) { hookUse = ui::FormHookUse{false, false, false, false}; }

    frmMDIParent* kehys() const { return isLoaded() ? kehys_.data() : nullptr; }

protected:
    void build() override
    {
        kehys_ = new frmMDIParent;
        addWidgetControl(kehys_, QStringLiteral("Kehys"));
        setCaption(kehys_->windowTitle());
    }

    void onResize() override
    {
        if (kehys_)
            kehys_->setGeometry(0, 0, window()->width(), window()->height());
    }

    void onQueryUnload(int16_t& cancel, ui::UnloadMode) override
    {
        if (kehys_ && !kehys_->asiakirjatSulje())
            cancel = -1;
    }

    void onGotFocus(ui::Control&) override {}
    void onLostFocus(ui::Control&) override {}
    void onKeyDown(ui::Control&, int16_t&, int16_t&) override {}
    void onKeyPress(ui::Control&, int16_t&) override {}
    int16_t onMouseDown(ui::Control&, int16_t, int16_t, double, double) override { return 0; }
    void onMouseMove(ui::Control&, int16_t, int16_t, double, double) override {}

private:
    QPointer<frmMDIParent> kehys_;
};

EditoriKehysForm& kehysForm()
{
    return ui::forms().instance<EditoriKehysForm>();
}

}  // namespace

frmMDIParent* EditoriKehys()
{
    return kehysForm().kehys();
}

frmMDIParent& EditoriNäytä()
{
    EditoriKehysForm& form = kehysForm();
    if (frmMDIParent* auki = form.kehys()) {
        form.Show();
        form.ZOrder();
        return *auki;
    }
    form.Load();
    // Across the screen at the top, 0.85 times its height.
    const QList<QRect> näytöt = ui::uiServices().screens();
    const QRect näyttö = näytöt.isEmpty() ? QRect(0, 0, 1024, 768) : näytöt.first();
    form.Move(ui::pixelsToTwips(näyttö.left()), ui::pixelsToTwips(näyttö.top()));
    form.setWidth(ui::pixelsToTwips(näyttö.width()));
    form.setHeight(ui::pixelsToTwips(static_cast<int>(näyttö.height() * 0.85)));
    form.Show();
    // The frame starts with the one slot of window 1, captioned "Asiakirja".
    Asiakirjaikkunat.clear();
    Asiakirjaikkunat.resize(2);
    Asiakirjatila.assign(2, AsiakirjaTila{});
    frmMDIChild& ensimmäinen = AsiakirjaikkunaLataa(1);
    Asiakirjatila[1].Muuttunut = 0;
    ensimmäinen.Show();
    return *form.kehys();
}

bool EditoriSulje()
{
    EditoriKehysForm& form = kehysForm();
    return !form.isLoaded() || form.Unload();
}

}  // namespace zelvo
