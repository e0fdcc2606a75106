// The main window's keys: F1 shows its help, F10 opens its menus and Ctrl+O switches the guide-text
// edit mode. A key typed while none of its controls holds the focus (with the tip box hidden the
// window itself takes the keys) goes the way of a control's keys, without a control: the
// form-level keys and the shortcuts shown in the menus reach it there too.

#include "app/MuvikForm.h"

#include "core/valitysmuuttujat.h"
#include "forms/kontrollikoukut.h"
#include "platform/ui/KeyCodes.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace zelvo {

namespace {

constexpr int16_t F1 = 112;
constexpr int16_t F10 = 121;
constexpr int16_t CtrlO = 15;

// Takes the keys typed to the window itself. A key typed to one of its controls has been through
// the form's handlers already when it comes on to the window, and is left alone.
class IkkunanNäppäimet : public QObject {
public:
    IkkunanNäppäimet(MuvikForm& ikkuna, QWidget& kohde) : QObject(&kohde), ikkuna_(ikkuna), kohde_(kohde) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &kohde_ || event->type() != QEvent::KeyPress)
            return false;
        const QWidget* kohdistus = QApplication::focusWidget();
        if (kohdistus && kohdistus != &kohde_ && kohde_.isAncestorOf(kohdistus))
            return false;
        return ikkuna_.IkkunanNäppäin(static_cast<QKeyEvent&>(*event));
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

bool MuvikForm::omaNäppäin(int16_t& keyCode, int16_t shift)
{
    if (keyCode == F1 && shift == 0) {
        keyCode = 0;
        OhjeNäytäIkkunassa();
        return true;
    }
    if (keyCode == F10 && shift == 0) {
        keyCode = 0;
        ValikkoAvaa();
        return true;
    }
    return false;
}

bool MuvikForm::omaMerkki(int16_t& keyAscii)
{
    if (keyAscii == CtrlO) {
        keyAscii = 0;
        ohjeidenMuokkaustilaVaihda();
        return true;
    }
    KenttäTyyppi = 0;
    KenttäPituus = 1;
    return false;
}

void MuvikForm::onKeyDown(ui::Control& kontrolli, int16_t& keyCode, int16_t& shift)
{
    if (omaNäppäin(keyCode, shift))
        return;
    if (kontrolli.Name() == QStringLiteral("NäytäSeuraavaVinkki") && shift == 2 && keyCode >= '1' && keyCode <= '3') {
        vinkkiAskella(keyCode);
        return;
    }
    Form::onKeyDown(kontrolli, keyCode, shift);
}

void MuvikForm::onKeyPress(ui::Control& kontrolli, int16_t& keyAscii)
{
    if (!omaMerkki(keyAscii))
        Form::onKeyPress(kontrolli, keyAscii);
}

bool MuvikForm::IkkunanNäppäin(const QKeyEvent& näppäin)
{
    int16_t keyCode = ui::keyCodeOf(näppäin);
    int16_t shift = ui::shiftStateOf(näppäin.modifiers());
    if (!omaNäppäin(keyCode, shift))
        KontrolliKeyDown(*this, nullptr, keyCode, shift);
    int16_t keyAscii = keyCode == 0 ? 0 : ui::keyAsciiOf(näppäin);
    if (keyAscii != 0 && !omaMerkki(keyAscii))
        KontrolliKeyPress(*this, nullptr, keyAscii);
    // The window itself types nothing; keys it leaves unused (Tab) go on to Qt.
    return keyCode == 0 || ui::keyAsciiOf(näppäin) != 0;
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
