// The main window's own keys: F1 shows its help and F10 opens its menus, also while none of its
// controls holds the focus (with the tip box hidden the window itself takes the keys).

#include "app/MuvikForm.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>

namespace zelvo {

namespace {

// Takes F1 and F10 typed to the window itself; keys typed to its controls reach the form's
// key-down handler.
class IkkunanNäppäimet : public QObject {
public:
    IkkunanNäppäimet(MuvikForm& ikkuna, QWidget& kohde) : QObject(&kohde), ikkuna_(ikkuna), kohde_(kohde) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &kohde_ || event->type() != QEvent::KeyPress)
            return false;
        const auto& näppäin = static_cast<QKeyEvent&>(*event);
        if (näppäin.modifiers() != Qt::NoModifier)
            return false;
        if (näppäin.key() == Qt::Key_F1) {
            ikkuna_.OhjeNäytäIkkunassa();
            return true;
        }
        if (näppäin.key() == Qt::Key_F10) {
            ikkuna_.ValikkoAvaa();
            return true;
        }
        return false;
    }

private:
    MuvikForm& ikkuna_;
    QWidget& kohde_;
};

}  // namespace

void MuvikForm::näppäimetAsenna()
{
    window()->installEventFilter(new IkkunanNäppäimet(*this, *window()));
}

void MuvikForm::ValikkoAvaa()
{
    auto* palkki = window()->findChild<QMenuBar*>();
    if (!palkki)
        return;
    for (QAction* valikko : palkki->actions()) {
        if (valikko->isVisible() && valikko->isEnabled()) {
            palkki->setActiveAction(valikko);
            return;
        }
    }
}

}  // namespace zelvo
