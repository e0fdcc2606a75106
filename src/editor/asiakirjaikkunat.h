#pragma once
// The editor's document windows by slot (from 1) and the state of each slot; a slot keeps its
// window object after the window is closed, and reusing the slot loads that window again.

#include <QObject>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QLineEdit;
class QWidget;

namespace zelvo {

namespace ui {
class Control;
class Form;
}  // namespace ui

class TekstiOhjain;
class Viivain;

struct AsiakirjaTila {
    int16_t Vapaa = 0;               // the window has closed; the slot may be reused
    int16_t Muuttunut = 0;           // changes not saved
    int16_t OhitaSeuraavaMuutos = 0; // the next change notification only clears this
};

class frmMDIChild : public QObject {
    Q_OBJECT
public:
    explicit frmMDIChild(int16_t paikka);
    ~frmMDIChild() override;

    // Creates the window and its controls in the editor frame; nothing when loaded.
    void Load();
    bool isLoaded() const { return !ikkuna_.isNull() && !suljettu_; }
    void Show();
    // Closes the window through the closing question; false when it stays open.
    bool Close();
    QMdiSubWindow* ikkuna() const { return ikkuna_; }

    QString Caption() const;
    void setCaption(const QString& teksti);
    QString Tag;
    // The file the document came from or was last saved to, as the disk spells it; the caption
    // holds it in capitals.
    QString tiedosto;
    // The check mark of this window's "Viivain" item.
    bool viivainMerkki = true;

    TekstiOhjain* TXTextControl1 = nullptr;
    Viivain* TXRuler1 = nullptr;
    // The return box of the field picker, outside the editing area.
    QLineEdit* Palautusarvo = nullptr;

    // While set, the text control's change notifications are not counted (a load puts them in).
    bool muutoksetOhitetaan = false;

    int16_t paikka() const { return paikka_; }

    // The closing question; true when the window may close.
    bool sulkeminenSallitaan();

    // The text control's key-down and key-press, from the editor's form (the form and control
    // that the shared key hooks get): F6 starts the field insertion, Insert switches overwriting,
    // Enter is typed unfiltered, and the rest goes to the shared hooks.
    void näppäinAlas(ui::Form& form, ui::Control& ohjain, int16_t& näppäin, int16_t& vaihto);
    void merkkiNäppäilty(ui::Form& form, ui::Control& ohjain, int16_t& merkki);

private:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
    void muutosIlmoitettu();
    void kenttäLisäysAloita();
    void palautusarvoMuuttui(const QString& teksti);

    int16_t paikka_;
    QPointer<QMdiSubWindow> ikkuna_;
    bool suljettu_ = false;  // closed, its window not yet deleted by Qt
    QWidget* sisältö_ = nullptr;
};

inline std::vector<AsiakirjaTila> Asiakirjatila;  // [0] unused
inline std::vector<std::unique_ptr<frmMDIChild>> Asiakirjaikkunat;  // [0] unused
// The control on which the frame, image and table dialogs act.
inline TekstiOhjain* Dialogikohde = nullptr;

// The first free slot, its Vapaa and OhitaSeuraavaMuutos cleared; a new last slot when none.
int16_t AsiakirjapaikkaVaraa();
// The slot's window object, made when the slot has none, loaded and tagged with its number.
frmMDIChild& AsiakirjaikkunaLataa(int16_t paikka);
// A new document window captioned "Asiakirja:" and its slot number.
void UusiAsiakirja();
// The layout of a document window: the control below its ruler, grey round a narrower control.
void AsiakirjaikkunaAsettele(frmMDIChild& ikkuna);
// The state of a window's slot.
AsiakirjaTila& AsiakirjanTila(const frmMDIChild& ikkuna);

}  // namespace zelvo
