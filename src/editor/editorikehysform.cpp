// The editor's window as a form of the program, named "frmMDIParent": it is among the loaded
// forms, so closing all windows (before the program ends, a backup or a restore) asks about the
// editor's unsaved documents too, and a Cancel there stops it. The frame itself passes no events
// to the shared hooks; the keys of the document windows' text controls go to their windows.

#include "editor/asiakirjaikkunat.h"
#include "editor/frmMDIParent.h"
#include "editor/tekstiohjain.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

#include <QPointer>

namespace zelvo {

namespace {

const QString AsiakirjaohjainNimi = QStringLiteral("TXTextControl1");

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
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override
    {
        if (frmMDIChild* ikkuna = ohjaimenIkkuna(kontrolli))
            ikkuna->näppäinAlas(*this, kontrolli, näppäin, vaihto);
    }

    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override
    {
        if (frmMDIChild* ikkuna = ohjaimenIkkuna(kontrolli))
            ikkuna->merkkiNäppäilty(*this, kontrolli, merkki);
    }
    int16_t onMouseDown(ui::Control&, int16_t, int16_t, double, double) override { return 0; }
    void onMouseMove(ui::Control&, int16_t, int16_t, double, double) override {}

private:
    // The document window whose text control this is; nullptr for the frame's own control.
    static frmMDIChild* ohjaimenIkkuna(const ui::Control& kontrolli)
    {
        const int paikka = kontrolli.Index();
        if (kontrolli.Name() != AsiakirjaohjainNimi || paikka < 1 || size_t(paikka) >= Asiakirjaikkunat.size())
            return nullptr;
        frmMDIChild* ikkuna = Asiakirjaikkunat[size_t(paikka)].get();
        return ikkuna && ikkuna->TXTextControl1 == kontrolli.widget() ? ikkuna : nullptr;
    }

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

void AsiakirjaohjainLiitä(frmMDIChild& ikkuna)
{
    kehysForm().adoptInnerWidget(ikkuna.TXTextControl1, ui::ControlKind::RichTextBox, AsiakirjaohjainNimi,
                                 ikkuna.paikka());
}

bool EditoriSulje()
{
    EditoriKehysForm& form = kehysForm();
    return !form.isLoaded() || form.Unload();
}

}  // namespace zelvo
