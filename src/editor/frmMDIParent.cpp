/*
 * Builds the editor's frame window and keeps its menus, formatting bar and status bar in step with
 * the active document. Clipboard and formatting commands look up the active control when they run
 * and do nothing without one. When the MDI area activates another window, aktiivinenVaihtui moves
 * the caret connections to the new control and then refreshes the menus and bars. The active
 * document is found by matching the area's subwindows against the shared list Asiakirjaikkunat.
 */
#include "editor/frmMDIParent.h"

#include "editor/asiakirjaikkunat.h"
#include "editor/asiakirjatiedostot.h"
#include "editor/editorikomennot.h"
#include "editor/editoritulostus.h"
#include "editor/tekstiohjain.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>

namespace zelvo {

namespace {

// A command of the active document; nothing when no document window is open.
void ohjaimelle(const std::function<void(TekstiOhjain&)>& komento)
{
    if (TekstiOhjain* ohjain = EditoriKehys() ? EditoriKehys()->aktiivinenOhjain() : nullptr)
        komento(*ohjain);
}

}  // namespace

frmMDIParent::frmMDIParent()
{
    setObjectName(QStringLiteral("Kehys"));
    setWindowTitle(QStringLiteral("Zelvo-wördi"));
    alue_ = new QMdiArea;
    alue_->setObjectName(QStringLiteral("MDIAlue"));
    setCentralWidget(alue_);
    // The bars must exist before the area's signal is connected, because its handler writes to the
    // status label and searches the formatting bar without checking that they were made.
    työkalurivitLuo();
    connect(alue_, &QMdiArea::subWindowActivated, this, &frmMDIParent::aktiivinenVaihtui);
    // The menu bar is still empty here, so this call builds the first menus.
    valikotPäivitä();
}

frmMDIParent::~frmMDIParent()
{
    // The windows going with the frame must not reach a frame half gone.
    alue_->disconnect(this);
}

frmMDIChild* frmMDIParent::aktiivinen() const
{
    // Maps a subwindow to its document. A null subwindow, one not in the list, or a document that
    // is not loaded gives nullptr, so a window still being set up or taken down does not count as
    // active.
    const auto ikkunaOf = [](const QMdiSubWindow* ikkuna) -> frmMDIChild* {
        for (auto& asiakirja : Asiakirjaikkunat) {
            if (asiakirja && ikkuna && asiakirja->ikkuna() == ikkuna && asiakirja->isLoaded())
                return asiakirja.get();
        }
        return nullptr;
    };
    if (frmMDIChild* nyt = ikkunaOf(alue_->currentSubWindow()))
        return nyt;
    // The area is not active (its frame is in the background): the window last active.
    const QList<QMdiSubWindow*> ikkunat = alue_->subWindowList(QMdiArea::ActivationHistoryOrder);
    // The activation history runs from the oldest to the latest, so it is walked backwards to meet
    // the last used document first.
    for (auto it = ikkunat.rbegin(); it != ikkunat.rend(); ++it) {
        if (frmMDIChild* ikkuna = ikkunaOf(*it))
            return ikkuna;
    }
    return nullptr;
}

TekstiOhjain* frmMDIParent::aktiivinenOhjain() const
{
    frmMDIChild* ikkuna = aktiivinen();
    return ikkuna ? ikkuna->TXTextControl1 : nullptr;
}

void frmMDIParent::työkalurivitLuo()
{
    picToolbar = addToolBar(QStringLiteral("Työkalurivi"));
    picToolbar->setObjectName(QStringLiteral("picToolbar"));
    // Adds one button to the image toolbar. The frame is the context of the connection, so the
    // command is disconnected when the frame goes.
    const auto nappi = [this](const QString& nimi, const QString& ohje, QStyle::StandardPixmap kuva,
                              const std::function<void()>& komento) {
        QAction* toiminto = picToolbar->addAction(style()->standardIcon(kuva), ohje);
        toiminto->setObjectName(nimi);
        connect(toiminto, &QAction::triggered, this, komento);
    };
    nappi(QStringLiteral("tbUusi"), QStringLiteral("Uusi"), QStyle::SP_FileIcon, [] { UusiAsiakirja(); });
    nappi(QStringLiteral("tbAvaa"), QStringLiteral("Avaa"), QStyle::SP_DialogOpenButton, [] { AsiakirjaAvaa(QString()); });
    nappi(QStringLiteral("tbTallenna"), QStringLiteral("Tallenna"), QStyle::SP_DialogSaveButton, [] { AsiakirjaTallenna(); });
    // The three clipboard buttons differ in the number passed to Clip: 1 for cut, 2 for copy, 3
    // for paste.
    nappi(QStringLiteral("tbLeikkaa"), QStringLiteral("Leikkaa"), QStyle::SP_DialogDiscardButton,
          [] { ohjaimelle([](TekstiOhjain& o) { o.Clip(1); }); });
    nappi(QStringLiteral("tbKopioi"), QStringLiteral("Kopioi"), QStyle::SP_FileDialogContentsView,
          [] { ohjaimelle([](TekstiOhjain& o) { o.Clip(2); }); });
    nappi(QStringLiteral("tbLiitä"), QStringLiteral("Liitä"), QStyle::SP_FileDialogDetailedView,
          [] { ohjaimelle([](TekstiOhjain& o) { o.Clip(3); }); });
    nappi(QStringLiteral("tbTulosta"), QStringLiteral("Tulosta"), QStyle::SP_ComputerIcon, [] { AsiakirjaTulosta(); });
    nappi(QStringLiteral("tbEsikatselu"), QStringLiteral("Esikatselu"), QStyle::SP_FileDialogInfoView,
          [] { ohjaimelle([](TekstiOhjain& o) { EsikatseluNäytä(o); }); });

    cboZoom = new QComboBox;
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    cboZoom->addItems({QStringLiteral("30%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                       QStringLiteral("200%")});
    // Index 3 is "100%". Setting it here does not zoom anything, since textActivated is sent for a
    // choice by the user and not for a change from code.
    cboZoom->setCurrentIndex(3);
    picToolbar->addWidget(cboZoom);
    connect(cboZoom, &QComboBox::textActivated, this, [](const QString& teksti) { ZoomAseta(teksti); });

    // The paragraph formatting bar: font, size, weight and alignment at the active caret.
    TXButtonBar1 = addToolBar(QStringLiteral("Muotoilu"));
    TXButtonBar1->setObjectName(QStringLiteral("TXButtonBar1"));
    auto* fontti = new QFontComboBox;
    fontti->setObjectName(QStringLiteral("Fontti"));
    TXButtonBar1->addWidget(fontti);
    auto* koko = new QComboBox;
    koko->setObjectName(QStringLiteral("Koko"));
    koko->setEditable(true);
    for (const int pistettä : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36})
        koko->addItem(QString::number(pistettä));
    TXButtonBar1->addWidget(koko);
    // Starts from an empty format and sets just the property being changed. Merging it leaves the
    // other properties of the selection alone, so making mixed text bold keeps its different fonts
    // and sizes. The change is bracketed by muotoiluAlkaa and muotoiluPäättyy, as for the
    // alignment below.
    const auto merkkimuoto = [](const std::function<void(QTextCharFormat&)>& muutos) {
        ohjaimelle([&muutos](TekstiOhjain& o) {
            QTextCharFormat muoto;
            muutos(muoto);
            o.muotoiluAlkaa();
            o.mergeCurrentCharFormat(muoto);
            o.muotoiluPäättyy();
        });
    };
    // The signal has to be one that answers the user alone: muotoiluPäivitä also sets this box as
    // the caret moves, and a general change signal would write the shown font back into the text.
    connect(fontti, &QFontComboBox::textActivated, this, [merkkimuoto](const QString& nimi) {
        merkkimuoto([&nimi](QTextCharFormat& m) { m.setFontFamilies({nimi}); });
    });
    connect(koko, &QComboBox::textActivated, this, [merkkimuoto](const QString& teksti) {
        // The box is editable, so any text can arrive. What is not a number converts to 0 and is
        // dropped along with negative sizes, while "10.5" is accepted.
        if (const double pisteet = teksti.toDouble(); pisteet > 0)
            merkkimuoto([pisteet](QTextCharFormat& m) { m.setFontPointSize(pisteet); });
    });
    const auto vaihto = [this, merkkimuoto](const QString& nimi, const QString& teksti,
                                            const std::function<void(QTextCharFormat&, bool)>& muutos) {
        QAction* toiminto = TXButtonBar1->addAction(teksti);
        toiminto->setObjectName(nimi);
        toiminto->setCheckable(true);
        // triggered follows a click but not setChecked, so muotoiluPäivitä can show the caret's
        // state without formatting the text. The change function is captured by value because the
        // connection outlives this call; the inner lambda may use references, as it runs at once.
        connect(toiminto, &QAction::triggered, this, [merkkimuoto, muutos](bool päällä) {
            merkkimuoto([&](QTextCharFormat& m) { muutos(m, päällä); });
        });
    };
    vaihto(QStringLiteral("Lihavoitu"), QStringLiteral("L"),
           [](QTextCharFormat& m, bool p) { m.setFontWeight(p ? QFont::Bold : QFont::Normal); });
    vaihto(QStringLiteral("Kursiivi"), QStringLiteral("K"), [](QTextCharFormat& m, bool p) { m.setFontItalic(p); });
    vaihto(QStringLiteral("Alleviivattu"), QStringLiteral("A"), [](QTextCharFormat& m, bool p) { m.setFontUnderline(p); });
    const std::pair<const char*, Qt::Alignment> tasaukset[] = {
        {"Vasen", Qt::AlignLeft}, {"Keskitetty", Qt::AlignHCenter}, {"Oikea", Qt::AlignRight}, {"Tasattu", Qt::AlignJustify}};
    for (const auto& [nimi, tasaus] : tasaukset) {
        QAction* toiminto = TXButtonBar1->addAction(QString::fromUtf8(nimi));
        toiminto->setObjectName(QString::fromUtf8(nimi));
        // A structured binding cannot be captured by a lambda in C++17, so the alignment is copied
        // into a plain variable first.
        const Qt::Alignment arvo = tasaus;
        connect(toiminto, &QAction::triggered, this, [arvo] {
            ohjaimelle([arvo](TekstiOhjain& o) {
                o.muotoiluAlkaa();
                o.setAlignment(arvo);
                o.muotoiluPäättyy();
            });
        });
    }

    TXStatusBar1 = statusBar();
    TXStatusBar1->setObjectName(QStringLiteral("TXStatusBar1"));
    tilateksti_ = new QLabel;
    TXStatusBar1->addWidget(tilateksti_);
}

void frmMDIParent::aktiivinenVaihtui()
{
    // The former document must be let go first, or its caret would keep refreshing the bars.
    // Disconnecting a connection that was never made, as on the first activation, does nothing.
    for (auto& yhteys : ohjainYhteys_)
        disconnect(yhteys);
    if (TekstiOhjain* ohjain = aktiivinenOhjain()) {
        // Two signals are needed: the caret can move, and the format for the next typed text can
        // change while the caret stays where it is, as when bold is switched on without a
        // selection.
        ohjainYhteys_[0] = connect(ohjain, &QTextEdit::cursorPositionChanged, this, &frmMDIParent::muotoiluPäivitä);
        ohjainYhteys_[1] = connect(ohjain, &QTextEdit::currentCharFormatChanged, this, &frmMDIParent::muotoiluPäivitä);
    }
    valikotPäivitä();
    muotoiluPäivitä();
}

void frmMDIParent::muotoiluPäivitä()
{
    TekstiOhjain* ohjain = aktiivinenOhjain();
    // Without a document just the status text is emptied; the formatting bar keeps what it showed
    // last.
    if (!ohjain) {
        tilateksti_->clear();
        return;
    }
    const QTextCursor kohta = ohjain->textCursor();
    const QTextCharFormat muoto = ohjain->currentCharFormat();
    // Attributes the character format leaves unset are filled from the document's default font, so
    // text marked merely as bold still shows a family and a size.
    const QFont fontti = muoto.font().resolve(ohjain->document()->defaultFont());
    // The controls are found by the object names given in työkalurivitLuo. A name changed there
    // alone would make this update skip its control without any error.
    if (auto* valinta = TXButtonBar1->findChild<QFontComboBox*>(QStringLiteral("Fontti")))
        valinta->setCurrentFont(fontti);
    if (auto* koko = TXButtonBar1->findChild<QComboBox*>(QStringLiteral("Koko")))
        koko->setEditText(QString::number(fontti.pointSizeF()));
    const auto merkitse = [this](const char* nimi, bool päällä) {
        if (auto* toiminto = TXButtonBar1->findChild<QAction*>(QString::fromUtf8(nimi)))
            toiminto->setChecked(päällä);
    };
    merkitse("Lihavoitu", fontti.bold());
    merkitse("Kursiivi", fontti.italic());
    merkitse("Alleviivattu", fontti.underline());
    // Block and position count from 0 and are shown from 1, so the start of the document reads
    // "Rivi 1  Sarake 1". The row is the number of the paragraph, not of a wrapped line.
    tilateksti_->setText(QStringLiteral("Rivi %1  Sarake %2  %3")
                             .arg(kohta.blockNumber() + 1)
                             .arg(kohta.positionInBlock() + 1)
                             .arg(ohjain->overwriteMode() ? QStringLiteral("KOR") : QStringLiteral("LIS")));
}

void frmMDIParent::valikotPäivitä()
{
    frmMDIChild* ikkuna = aktiivinen();
    const bool asiakirja = ikkuna != nullptr;
    // The property on the menu bar remembers which menu was built last, and reads as false before
    // it is first set. Moving between two documents therefore keeps the menus; they are rebuilt
    // when the bar is empty or when documents appear or run out.
    const bool nyt = menuBar()->property("asiakirjavalikko").toBool();
    if (menuBar()->actions().isEmpty() || asiakirja != nyt) {
        // The menus go once the command that may be running from one of them has returned.
        for (QMenu* vanha : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            // The old menus live on until the event loop deletes them. Their names and those of
            // their children are cleared so that a search by name, such as the one for the ruler
            // below, finds the new action and not the old one.
            vanha->setObjectName(QString());
            for (QObject* lapsi : vanha->findChildren<QObject*>())
                lapsi->setObjectName(QString());
            vanha->deleteLater();
        }
        menuBar()->clear();
        if (asiakirja)
            AsiakirjavalikotLuo(*menuBar());
        else
            KehysvalikkoLuo(*menuBar());
        menuBar()->setProperty("asiakirjavalikko", asiakirja);
    }
    if (ikkuna) {
        // The ruler mark belongs to the document window, so it is set again on every call, even
        // when the menus were kept.
        if (auto* viivain = menuBar()->findChild<QAction*>(QStringLiteral("mnuView_Ruler")))
            viivain->setChecked(ikkuna->viivainMerkki);
    }
}

bool frmMDIParent::asiakirjatSulje()
{
    // Every document window closes through its own question; one Cancel stops the closing.
    for (QMdiSubWindow* ikkuna : alue_->subWindowList()) {
        // close returns false when the window refuses. Windows closed before that stay closed, and
        // the loop runs over a list of its own, so their leaving the area does not disturb it.
        if (!ikkuna->close())
            return false;
    }
    return true;
}

}  // namespace zelvo
