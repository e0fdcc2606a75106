#pragma once
// The editor's frame "Zelvo-wördi" (the content of the window `frmMDIParent`, a form of the program
// that closes with the others): its document windows in an MDI area, the menu of the active
// document (the frame's own short menu when none is open), the image toolbar and zoom box, the
// paragraph formatting bar and the status bar.

#include <QMainWindow>

class QComboBox;
class QMdiArea;
class QLabel;
class QMenu;
class QToolBar;

namespace zelvo {

class frmMDIChild;
class TekstiOhjain;

class frmMDIParent : public QMainWindow {
    Q_OBJECT
public:
    frmMDIParent();
    ~frmMDIParent() override;

    QMdiArea& alue() const { return *alue_; }
    // The active document window; nullptr when none is open.
    frmMDIChild* aktiivinen() const;
    TekstiOhjain* aktiivinenOhjain() const;

    QToolBar* picToolbar = nullptr;
    QToolBar* TXButtonBar1 = nullptr;
    QStatusBar* TXStatusBar1 = nullptr;
    QComboBox* cboZoom = nullptr;

    // Shows the document menu while a document window is active, else the frame's own menu.
    void valikotPäivitä();
    // The formatting bar and status bar show the active document's caret.
    void muotoiluPäivitä();

    // Closes the document windows, each through its question; false when one stays open.
    bool asiakirjatSulje();

private:
    void työkalurivitLuo();
    void aktiivinenVaihtui();

    QMdiArea* alue_ = nullptr;
    QLabel* tilateksti_ = nullptr;
    QMetaObject::Connection ohjainYhteys_[2];
};

// The open frame; nullptr while the editor is closed.
frmMDIParent* EditoriKehys();
// Opens the editor, or brings the open frame to the front.
frmMDIParent& EditoriNäytä();
// Closes the editor through the questions of its documents; false when one stays open.
bool EditoriSulje();
// Makes a document window's text control a control of the editor's form: its keys reach the
// window's key handling, and through it the shared key hooks, with that form as the active one.
void AsiakirjaohjainLiitä(frmMDIChild& ikkuna);

}  // namespace zelvo
