/*
 * Builds the editor's menus and carries out their commands on the document that is active.
 * Commands that need a document look it up when they are triggered, not when the menu is built, so
 * the menus hold no pointer to a window that may close. Texts, enabled states and most check marks
 * are refreshed in aboutToShow, just before a menu opens. Commands that open the table, frames or
 * image dialog first store the control in Dialogikohde, where the show functions look for it.
 * Changes of zoom or ruler finish by laying out the document window again.
 */
#include "editor/editorikomennot.h"

#include "editor/asiakirjaikkunat.h"
#include "editor/asiakirjatiedostot.h"
#include "editor/editoridialogit.h"
#include "editor/editoritulostus.h"
#include "editor/frmMDIParent.h"
#include "editor/sivudialogi.h"
#include "editor/tekstiohjain.h"
#include "editor/viivain.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace zelvo {

namespace {

// Gives nullptr when the editor is not loaded, so each caller tests the result before using it.
TekstiOhjain* aktiivinenOhjain()
{
    return EditoriKehys() ? EditoriKehys()->aktiivinenOhjain() : nullptr;
}

frmMDIChild* aktiivinenIkkuna()
{
    return EditoriKehys() ? EditoriKehys()->aktiivinen() : nullptr;
}

// A menu item that runs a command of the active document's control.
QAction* ohjainKohta(QMenu& valikko, const QString& nimi, const QString& teksti,
                     const std::function<void(TekstiOhjain&)>& komento, const QKeySequence& pikanäppäin = {})
{
    QAction* kohta = valikko.addAction(teksti);
    kohta->setObjectName(nimi);
    kohta->setShortcut(pikanäppäin);
    // The command is captured by value because the parameter usually refers to a temporary that is
    // gone by the time the item is triggered. Without an active control the item does nothing. The
    // menu is the connection's context, so the connection ends with it.
    QObject::connect(kohta, &QAction::triggered, &valikko, [komento] {
        if (TekstiOhjain* ohjain = aktiivinenOhjain())
            komento(*ohjain);
    });
    return kohta;
}

// The counterpart of ohjainKohta for commands that need no document or find it themselves: komento
// runs without a check for an active control.
QAction* kohta(QMenu& valikko, const QString& nimi, const QString& teksti, const std::function<void()>& komento,
               const QKeySequence& pikanäppäin = {})
{
    QAction* uusi = valikko.addAction(teksti);
    uusi->setObjectName(nimi);
    uusi->setShortcut(pikanäppäin);
    QObject::connect(uusi, &QAction::triggered, &valikko, komento);
    return uusi;
}

// The menu bar owns the new menu, so the returned reference holds for as long as the bar exists.
// The object name goes on the menu itself, not on its action.
QMenu& pää(QMenuBar& palkki, const QString& nimi, const QString& teksti)
{
    QMenu* valikko = palkki.addMenu(teksti);
    valikko->setObjectName(nimi);
    return *valikko;
}

// Drops the mnemonic sign and reads the leading digits: "&75%" gives 75. A text that starts with
// anything else gives 0, which ZoomAseta refuses.
int zoomTekstistä(const QString& teksti)
{
    QString luku;
    const QString ilmanMerkkiä = QString(teksti).remove(u'&');
    for (const QChar c : ilmanMerkkiä) {
        if (!c.isDigit())
            break;
        luku += c;
    }
    return luku.toInt();
}

// Code 0, meaning nothing to undo, and codes without a wording of their own share the plain text;
// the menu disables the item for 0.
QString kumoaTeksti(int laji)
{
    switch (laji) {
    case UndoSyöttö: return QStringLiteral("Peruuta syöttö");
    case UndoPoisto: return QStringLiteral("Peruuta poisto");
    case UndoMuotoilu: return QStringLiteral("Peruuta muotoilu");
    default: return QStringLiteral("Peruuta");
    }
}

// Redo codes are the undo codes raised by RedoErotus, so the value of seuraavaRedo() is passed
// here unchanged.
QString toistaTeksti(int laji)
{
    switch (laji) {
    case UndoSyöttö + RedoErotus: return QStringLiteral("Toista syöttö");
    case UndoPoisto + RedoErotus: return QStringLiteral("Toista poisto");
    case UndoMuotoilu + RedoErotus: return QStringLiteral("Toista muoto");
    default: return QStringLiteral("Toista");
    }
}

void tiedostoValikko(QMenuBar& palkki)
{
    QMenu& tiedosto = pää(palkki, QStringLiteral("mnuFile"), QStringLiteral("&Tiedosto"));
    kohta(tiedosto, QStringLiteral("mnuFile_New"), QStringLiteral("&Uusi..."), [] { UusiAsiakirja(); }, QKeySequence(QStringLiteral("Ctrl+N")));
    // The empty name makes AsiakirjaAvaa ask for the file.
    kohta(tiedosto, QStringLiteral("mnuFile_Open"), QStringLiteral("&Avaa..."), [] { AsiakirjaAvaa(QString()); },
          QKeySequence(QStringLiteral("Ctrl+O")));
    kohta(tiedosto, QStringLiteral("mnuFile_Save"), QStringLiteral("&Tallenna"), [] { AsiakirjaTallenna(); },
          QKeySequence(QStringLiteral("Ctrl+S")));
    kohta(tiedosto, QStringLiteral("mnuFile_SaveAs"), QStringLiteral("Tallenna &nimellä"), [] { AsiakirjaTallennaNimellä(); });
    tiedosto.addSeparator();
    kohta(tiedosto, QStringLiteral("mnuFile_Print"), QStringLiteral("Tu&losta..."), [] { AsiakirjaTulosta(); },
          QKeySequence(QStringLiteral("Ctrl+P")));
    ohjainKohta(tiedosto, QStringLiteral("mnuFile_Preview"), QStringLiteral("Esi&katselu"), [](TekstiOhjain& o) { EsikatseluNäytä(o); });
    tiedosto.addSeparator();
    // Closing can be refused by an unsaved document's Cancel. The false result is ignored here
    // because the editor then simply stays open.
    kohta(tiedosto, QStringLiteral("mnuFile_Exit"), QStringLiteral("Lo&peta"), [] { EditoriSulje(); });
}

void muokkaaValikko(QMenuBar& palkki)
{
    QMenu& muokkaa = pää(palkki, QStringLiteral("mnuEdit"), QStringLiteral("&Muokkaa"));
    QAction* kumoa = ohjainKohta(muokkaa, QStringLiteral("mnuEdit_Undo"), QStringLiteral("&Kumoa"), [](TekstiOhjain& o) { o.kumoa(); });
    QAction* toista = ohjainKohta(muokkaa, QStringLiteral("mnuEdit_Redo"), QStringLiteral("&Toista"), [](TekstiOhjain& o) { o.toista(); });
    muokkaa.addSeparator();
    // Clip chooses its operation by number: these four items pass 1 to cut, 2 to copy, 3 to paste
    // and 4 to clear.
    ohjainKohta(muokkaa, QStringLiteral("mnuEdit_Cut"), QStringLiteral("&Leikkaa"), [](TekstiOhjain& o) { o.Clip(1); });
    ohjainKohta(muokkaa, QStringLiteral("mnuEdit_Copy"), QStringLiteral("K&opioi"), [](TekstiOhjain& o) { o.Clip(2); });
    ohjainKohta(muokkaa, QStringLiteral("mnuEdit_Paste"), QStringLiteral("L&iitä"), [](TekstiOhjain& o) { o.Clip(3); });
    ohjainKohta(muokkaa, QStringLiteral("mnuEdit_Delete"), QStringLiteral("T&yhjennä"), [](TekstiOhjain& o) { o.Clip(4); });
    muokkaa.addSeparator();
    ohjainKohta(muokkaa, QStringLiteral("mnuEdit_Find"), QStringLiteral("&Etsi"), [](TekstiOhjain& o) { o.FindReplace(1); });
    ohjainKohta(muokkaa, QStringLiteral("mnuEdit_Replace"), QStringLiteral("Korv&aa"), [](TekstiOhjain& o) { o.FindReplace(2); });
    muokkaa.addSeparator();
    ohjainKohta(muokkaa, QStringLiteral("mnuEdit_SelectAll"), QStringLiteral("&Valitse kaikki"), [](TekstiOhjain& o) {
        ui::UiServices& palvelut = ui::uiServices();
        // The earlier pointer is remembered and put back, instead of setting a default one, so a
        // shape that was already in force survives the command.
        const ui::MousePointer ennen = palvelut.mousePointer();
        palvelut.setMousePointer(ui::MousePointer::Hourglass);
        o.valitse(0, -1);
        palvelut.setMousePointer(ennen);
    }, QKeySequence(QStringLiteral("Ctrl+A")));
    // The next undo and redo steps change with every edit, so their wording is worked out only as
    // the menu opens. Without a document both codes are 0, which gives the plain texts and
    // disabled items.
    QObject::connect(&muokkaa, &QMenu::aboutToShow, &muokkaa, [kumoa, toista] {
        TekstiOhjain* ohjain = aktiivinenOhjain();
        const int seuraavaKumoa = ohjain ? ohjain->seuraavaUndo() : 0;
        const int seuraavaToista = ohjain ? ohjain->seuraavaRedo() : 0;
        kumoa->setText(kumoaTeksti(seuraavaKumoa));
        kumoa->setEnabled(seuraavaKumoa != 0);
        toista->setText(toistaTeksti(seuraavaToista));
        toista->setEnabled(seuraavaToista != 0);
    });
}

void näytäValikko(QMenuBar& palkki)
{
    QMenu& näytä = pää(palkki, QStringLiteral("mnuView"), QStringLiteral("&Näytä"));
    // The object name doubles as the command's argument: NäkymäVaihda picks the bar by it and
    // finds this action again by it. Renaming an item therefore means changing the comparisons
    // there too.
    const auto vaihto = [&näytä](const QString& nimi, const QString& teksti) {
        QAction* uusi = kohta(näytä, nimi, teksti, [nimi] { NäkymäVaihda(nimi); });
        uusi->setCheckable(true);
        return uusi;
    };
    QAction* työkalurivi = vaihto(QStringLiteral("mnuView_Toolbar"), QStringLiteral("Työkalurivi"));
    QAction* muotoilu = vaihto(QStringLiteral("mnuView_ParagraphBar"), QStringLiteral("Muotoilu"));
    QAction* viivain = vaihto(QStringLiteral("mnuView_Ruler"), QStringLiteral("Viivain"));
    QAction* tila = vaihto(QStringLiteral("mnuView_StatusBar"), QStringLiteral("&Status-rivi"));
    // The ruler's mark is set here and after each toggle in NäkymäVaihda; the refresh before the
    // menu opens covers the other three bars.
    viivain->setChecked(true);
    näytä.addSeparator();
    QAction* merkit = ohjainKohta(näytä, QStringLiteral("mnuView_ControlChars"), QStringLiteral("Taulukkomerkit"),
                                  [](TekstiOhjain& o) { o.setOhjausmerkit(!o.ohjausmerkit()); });
    QAction* reunat = ohjainKohta(näytä, QStringLiteral("mnuView_GridLines"), QStringLiteral("&Taulukon reunat"),
                                  [](TekstiOhjain& o) { o.setTaulukonReunat(!o.taulukonReunat()); });
    merkit->setCheckable(true);
    reunat->setCheckable(true);
    näytä.addSeparator();
    QMenu* zoom = näytä.addMenu(QStringLiteral("&Zoomaus..."));
    zoom->setObjectName(QStringLiteral("mnuView_Zoom"));
    QList<QAction*> zoomit;
    for (const char* teksti : {"&30%", "&50%", "&75%", "&100%", "&200%"}) {
        const QString otsikko = QString::fromUtf8(teksti);
        // The caption is the single source of the number: "&75%" yields the object name
        // mnuView_Zoom75, the factor passed on through ZoomAseta and the value compared when the
        // check marks are set.
        QAction* uusi = kohta(*zoom, QStringLiteral("mnuView_Zoom") + QString::number(zoomTekstistä(otsikko)), otsikko,
                              [otsikko] { ZoomAseta(otsikko); });
        uusi->setCheckable(true);
        zoomit.append(uusi);
    }
    // Captures copies of the action pointers and of the list. The actions belong to this menu and
    // its submenu, so they live as long as the connection does.
    QObject::connect(&näytä, &QMenu::aboutToShow, &näytä, [=] {
        const frmMDIParent* kehys = EditoriKehys();
        TekstiOhjain* ohjain = aktiivinenOhjain();
        if (!kehys)
            return;
        tila->setChecked(kehys->TXStatusBar1->isVisible());
        työkalurivi->setChecked(kehys->picToolbar->isVisible());
        muotoilu->setChecked(kehys->TXButtonBar1->isVisible());
        merkit->setChecked(ohjain && ohjain->ohjausmerkit());
        reunat->setChecked(ohjain && ohjain->taulukonReunat());
        // An item is ticked only on an exact match, so a factor of 80 leaves all five unticked.
        for (QAction* z : zoomit)
            z->setChecked(ohjain && zoomTekstistä(z->text()) == ohjain->ZoomFactor());
    });
}

void lisääValikko(QMenuBar& palkki)
{
    QMenu& lisää = pää(palkki, QStringLiteral("mnuInsert"), QStringLiteral("Lis&ää"));
    kohta(lisää, QStringLiteral("mnuInsert_Text"), QStringLiteral("&Teksti..."), [] { TekstiLisää(); });
    QMenu* kuva = lisää.addMenu(QStringLiteral("&Kuva"));
    kuva->setObjectName(QStringLiteral("mnuInsert_Image"));
    // The zeros are placeholders, since an image inserted as a character goes to the caret. The
    // fixed variant below uses its numbers: 1000 twips from the page's left edge and 1000 below
    // the top of the view.
    ohjainKohta(*kuva, QStringLiteral("mnuInsert_ImageAsChar"), QStringLiteral("&Kuva käsiteltävään kohtaan..."),
                [](TekstiOhjain& o) { KuvaLisää(true, o, 0, 0); });
    ohjainKohta(*kuva, QStringLiteral("mnuInsert_ImageFixed"), QStringLiteral("Kuten kiinteä objekti..."),
                [](TekstiOhjain& o) { KuvaLisää(false, o, 1000, 1000); });
    QMenu* objekti = lisää.addMenu(QStringLiteral("&Objekti..."));
    objekti->setObjectName(QStringLiteral("mnuInsert_Object"));
    ohjainKohta(*objekti, QStringLiteral("mnuInsert_ObjectAsChar"), QStringLiteral("&Käsiteltävään kohtaan..."),
                [](TekstiOhjain& o) { ObjektiLisää(true, o, 0, 0); });
    ohjainKohta(*objekti, QStringLiteral("mnuInsert_ObjectFixed"), QStringLiteral("K&uten kiinteä objekti..."),
                [](TekstiOhjain& o) { ObjektiLisää(false, o, 1000, 1000); });
    QAction* taulukko = ohjainKohta(lisää, QStringLiteral("mnuInsert_Table"), QStringLiteral("T&aulukko..."), [](TekstiOhjain& o) {
        Dialogikohde = &o;
        frmTableDlgNäytä();
    });
    // Whether a table may be inserted is asked of the control each time the menu opens; without a
    // document the item is disabled.
    QObject::connect(&lisää, &QMenu::aboutToShow, &lisää, [taulukko, kuva, objekti] {
        TekstiOhjain* ohjain = aktiivinenOhjain();
        taulukko->setEnabled(ohjain && ohjain->TableCanInsert());
        kuva->setEnabled(true);
        objekti->setEnabled(true);
    });
}

void muotoileValikko(QMenuBar& palkki)
{
    QMenu& muotoile = pää(palkki, QStringLiteral("mnuFormat"), QStringLiteral("Muotoil&e"));
    ohjainKohta(muotoile, QStringLiteral("mnuFormat_Font"), QStringLiteral("&Fontti..."), [](TekstiOhjain& o) { o.FontDialog(); });
    // 1 selects the text colour and 2 the background. TekstinVäriValitse finds the active control
    // itself, so these are plain items.
    kohta(muotoile, QStringLiteral("mnuFormat_TextColour"), QStringLiteral("&Tekstin väri..."), [] { TekstinVäriValitse(1); });
    kohta(muotoile, QStringLiteral("mnuFormat_BackColour"), QStringLiteral("&Tekstin taustan väri..."), [] { TekstinVäriValitse(2); });
    muotoile.addSeparator();
    ohjainKohta(muotoile, QStringLiteral("mnuFormat_Paragraph"), QStringLiteral("&Kappaleen asetukset..."),
                [](TekstiOhjain& o) { o.ParagraphDialog(); });
    ohjainKohta(muotoile, QStringLiteral("mnuFormat_Frames"), QStringLiteral("Kappaleen &reunat..."), [](TekstiOhjain& o) {
        Dialogikohde = &o;
        frmFramesDlgNäytä();
    });
    ohjainKohta(muotoile, QStringLiteral("mnuFormat_Table"), QStringLiteral("&Taulukko..."), [](TekstiOhjain& o) { o.TableAttrDialog(); });
    QAction* kuva = ohjainKohta(muotoile, QStringLiteral("mnuFormat_Image"), QStringLiteral("K&uva..."), [](TekstiOhjain& o) {
        Dialogikohde = &o;
        frmImageDlgNäytä();
    });
    muotoile.addSeparator();
    ohjainKohta(muotoile, QStringLiteral("mnuFormat_Page"), QStringLiteral("&Sivun asetukset..."),
                [](TekstiOhjain& o) { SivuasetuksetMuuta(o); });
    // The dialog acts on the selected image, so its item is enabled only while one is selected.
    QObject::connect(&muotoile, &QMenu::aboutToShow, &muotoile, [kuva] {
        TekstiOhjain* ohjain = aktiivinenOhjain();
        kuva->setEnabled(ohjain && ohjain->kuvaValittu());
    });
}

void ikkunaValikko(QMenuBar& palkki)
{
    QMenu& ikkuna = pää(palkki, QStringLiteral("mnuWindow"), QStringLiteral("&Ikkuna"));
    // Returns nullptr when the editor is not loaded. The lambdas below keep a copy of this
    // function, not of its result, so they ask for the area afresh on each use.
    const auto alue = [] { return EditoriKehys() ? &EditoriKehys()->alue() : nullptr; };
    kohta(ikkuna, QStringLiteral("mnuWindow_Cascade"), QStringLiteral("&Järjestä"), [alue] {
        if (QMdiArea* a = alue())
            a->cascadeSubWindows();
    });
    // One above another, each as wide as the frame; or side by side, each as tall as it.
    const auto rinnakkain = [alue](bool pysty) {
        QMdiArea* a = alue();
        if (!a)
            return;
        // The windows are gathered first because the size of each share depends on their number.
        // Minimized ones are neither counted nor moved.
        QList<QMdiSubWindow*> ikkunat;
        for (QMdiSubWindow* i : a->subWindowList())
            if (!i->isMinimized())
                ikkunat.append(i);
        const QSize tila = a->viewport()->size();
        for (qsizetype n = 0; n < ikkunat.size(); ++n) {
            // A maximized window has to return to its normal state before the geometry set below
            // can place it as a tile.
            ikkunat[n]->showNormal();
            if (pysty) {
                // Whole-number division: a height of 700 for three windows gives 233 each, at 0,
                // 233 and 466, and leaves one pixel free at the bottom. The loop body does not run
                // for an empty list, so the divisor is at least 1.
                const int korkeus = tila.height() / static_cast<int>(ikkunat.size());
                ikkunat[n]->setGeometry(0, static_cast<int>(n) * korkeus, tila.width(), korkeus);
            } else {
                const int leveys = tila.width() / static_cast<int>(ikkunat.size());
                ikkunat[n]->setGeometry(static_cast<int>(n) * leveys, 0, leveys, tila.height());
            }
        }
    };
    kohta(ikkuna, QStringLiteral("mnuWindow_TileVertical"), QStringLiteral("Sovita &pystytasossa"), [rinnakkain] { rinnakkain(true); });
    kohta(ikkuna, QStringLiteral("mnuWindow_TileHorizontal"), QStringLiteral("Sovita &vaakatasossa"), [rinnakkain] { rinnakkain(false); });
    kohta(ikkuna, QStringLiteral("mnuWindow_ArrangeIcons"), QStringLiteral("Järjestä &ikonit"), [alue] {
        QMdiArea* a = alue();
        if (!a)
            return;
        // Lines the minimized windows up along the bottom edge, each starting where the previous
        // one ends: with widths of 160 they stand at 0, 160 and 320. The row does not wrap when it
        // is wider than the area.
        int x = 0;
        for (QMdiSubWindow* i : a->subWindowList()) {
            if (!i->isMinimized())
                continue;
            i->move(x, a->viewport()->height() - i->height());
            x += i->width();
        }
    });
}

}  // namespace

// The order of these calls is the order of the menus on the bar.
void AsiakirjavalikotLuo(QMenuBar& palkki)
{
    tiedostoValikko(palkki);
    muokkaaValikko(palkki);
    näytäValikko(palkki);
    lisääValikko(palkki);
    muotoileValikko(palkki);
    ikkunaValikko(palkki);
}

// A short menu with just the two commands that bring up a document. The object names repeat those
// of the full menu, but no shortcuts are set.
void KehysvalikkoLuo(QMenuBar& palkki)
{
    QMenu& tiedosto = pää(palkki, QStringLiteral("mnuFile"), QStringLiteral("&Tiedosto"));
    kohta(tiedosto, QStringLiteral("mnuFile_New"), QStringLiteral("&Uusi"), [] { UusiAsiakirja(); });
    kohta(tiedosto, QStringLiteral("mnuFile_Open"), QStringLiteral("&Avaa..."), [] { AsiakirjaAvaa(QString()); });
}

void ZoomAseta(const QString& teksti)
{
    TekstiOhjain* ohjain = aktiivinenOhjain();
    // Accepts captions such as "&100%" as well as plain numbers. A text without leading digits
    // gives 0 and leaves the zoom alone.
    const int zoom = zoomTekstistä(teksti);
    if (!ohjain || zoom <= 0)
        return;
    ohjain->setZoomFactor(zoom);
    // The layout comes after the new factor is set, so that it works with the changed zoom.
    if (frmMDIChild* ikkuna = aktiivinenIkkuna())
        AsiakirjaikkunaAsettele(*ikkuna);
}

void TekstinVäriValitse(int laji)
{
    TekstiOhjain* ohjain = aktiivinenOhjain();
    if (!ohjain)
        return;
    // The wide signed type leaves room for negative values beside every colour. A negative value
    // makes the dialog start from 0, black.
    const int64_t nyt = laji == 1 ? ohjain->ForeColor() : ohjain->TextBkColor();
    const ui::RgbColour alku = nyt < 0 ? 0 : static_cast<ui::RgbColour>(nyt);
    // A cancelled dialog changes nothing, a selection of several colours too; the colour it
    // started with, chosen again, changes only such a selection.
    const std::optional<ui::RgbColour> valinta = ui::uiServices().chooseColour(alku);
    // With a current colour of 255, choosing 255 again writes nothing. With -1 the dialog starts
    // from 0, and choosing 0 is still applied, giving the whole selection one colour.
    if (!valinta || (*valinta == alku && nyt != -1))
        return;
    const ui::RgbColour valittu = *valinta;
    if (laji == 1)
        ohjain->setForeColor(valittu);
    else
        ohjain->setTextBkColor(valittu);
}

void NäkymäVaihda(const QString& kohta)
{
    frmMDIParent* kehys = EditoriKehys();
    frmMDIChild* ikkuna = aktiivinenIkkuna();
    // An active document window is required even for the bars that belong to the frame, so without
    // one nothing is toggled.
    if (!kehys || !ikkuna)
        return;
    // The search goes down through the menus, whose actions are their children. It may find
    // nothing, hence the test before the mark is set at the end.
    QAction* merkki = kehys->menuBar()->findChild<QAction*>(kohta);
    bool näkyy = false;
    if (kohta == QLatin1String("mnuView_Ruler")) {
        // isVisibleTo tells whether the ruler itself is shown within its window, even if the
        // window is not on screen at the moment; isVisible would then report false.
        näkyy = !ikkuna->TXRuler1->isVisibleTo(ikkuna->ikkuna());
        ikkuna->TXRuler1->setVisible(näkyy);
        ikkuna->viivainMerkki = näkyy;
        // Runs after the ruler has been shown or hidden, so the layout takes its new state into
        // account.
        AsiakirjaikkunaAsettele(*ikkuna);
    } else {
        // The last branch takes every name that is not matched earlier, so an unknown one toggles
        // the status bar.
        QWidget* palkki = kohta == QLatin1String("mnuView_Toolbar")        ? static_cast<QWidget*>(kehys->picToolbar)
                          : kohta == QLatin1String("mnuView_ParagraphBar") ? static_cast<QWidget*>(kehys->TXButtonBar1)
                                                                           : static_cast<QWidget*>(kehys->TXStatusBar1);
        näkyy = !palkki->isVisible();
        palkki->setVisible(näkyy);
    }
    // A checkable action has already flipped its own mark when it is triggered. Setting it from
    // the real state keeps the two in step, and setChecked does not emit triggered, so the command
    // is not run again.
    if (merkki)
        merkki->setChecked(näkyy);
}

}  // namespace zelvo
