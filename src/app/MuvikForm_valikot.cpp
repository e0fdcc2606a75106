// The main window's own menus: the window list, the hidden right-click menu MnuFile and the main
// window's own right-click command.

#include "app/MuvikForm.h"

#include "app/paavalikot.h"
#include "core/odota.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "forms/ikkunat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

// These names are used both to create the items and to recognise their clicks in popupValinta().
const QString PopupPää = QStringLiteral("MnuFile");
const QString PopupKohdat = QStringLiteral("MnuFileAlamenu");
const QString SiirryKohdat = QStringLiteral("MnuFileSiirry");
const QString MuokkaaKohdat = QStringLiteral("MnuFileMuokkaa");
const QString AlavalikonKohdat = QStringLiteral("MnuFileAlamenu10");
const QString IkkunaKohdat = QStringLiteral("Ikkuna");
// Window entries have the indexes 1 to 10; index 0 of the same array closes the other windows.
constexpr int IkkunoitaEnintään = 10;

// Has no blank at its end, because the file name after it is trimmed.
const QString Muistioon = QStringLiteral("Avaa Muistiossa tiedosto:");

// The sub-items' array of a position of the menu that has a submenu.
QString alakohdat(int paikka)
{
    switch (paikka) {
    case 2: return SiirryKohdat;
    case 3: return MuokkaaKohdat;
    case PopupPaikkoja: return AlavalikonKohdat;
    // An empty name tells näytä() that the position is a plain item without a submenu.
    default: return QString();
    }
}

void kohtaAseta(ui::MenuItem& kohta, const PopupKohta& tiedot)
{
    // An empty text keeps the caption the item already has, either the one it was built with or
    // the one from an earlier show.
    if (!tiedot.teksti.isEmpty())
        kohta.setCaption(tiedot.teksti);
    kohta.setVisible(tiedot.näkyvä);
    kohta.setEnabled(tiedot.käytössä);
    kohta.setChecked(tiedot.valittu);
}

}  // namespace

// The whole menu is made once, with every position it can ever need; näytä() only fills, shows and
// hides these items and gives up if a position is missing. Positions 1 to 3 have fixed captions,
// those from 4 on get theirs at each show, and the last one, PopupPaikkoja, carries the free
// submenu.
void MuvikForm::rakennaPopupValikko()
{
    ui::MenuItem& pää = addMenu(PopupPää, ui::NoIndex, QStringLiteral("MnuFile"));
    // Hidden as an entry of its own; it appears only through PopupMenu().
    pää.setVisible(false);
    addMenu(PopupKohdat, 1, QStringLiteral("Kentän ohje"), &pää);
    ui::MenuItem& siirry = addMenu(PopupKohdat, 2, QStringLiteral("Siirry"), &pää);
    addMenu(SiirryKohdat, 1, QStringLiteral("Päävalikkoon"), &siirry);
    addMenu(SiirryKohdat, 2, QStringLiteral("Haluttuun ruutuun"), &siirry);
    ui::MenuItem& muokkaa = addMenu(PopupKohdat, 3, QStringLiteral("Muokkaa"), &pää);
    const QStringList muokkaukset{QStringLiteral("Leikkaa"),
                                  QStringLiteral("Kopioi"),
                                  QStringLiteral("Liitä"),
                                  QStringLiteral("Tyhjennä"),
                                  QStringLiteral("Syötä tekstiä"),
                                  QStringLiteral("Tulosta ruutu kirjoittimelle"),
                                  QStringLiteral("Palauta ruudun perusasetus (ctrl+shift+w)"),
                                  QStringLiteral("Pienennä ruutua 20% (alt+ctrl+shift+w)"),
                                  QStringLiteral("Ruudun tietoja"),
                                  QStringLiteral("Tulosta tekstikenttä esikatseluun")};
    // The index is what a click reports as the choice: "Leikkaa" is 1, "Kopioi" 2 and the last one
    // 10. Changing the order of the list changes what the numbers mean to the receiver.
    for (int i = 0; i < muokkaukset.size(); ++i)
        addMenu(MuokkaaKohdat, i + 1, muokkaukset[i], &muokkaa);
    for (int i = 4; i < PopupPaikkoja; ++i)
        addMenu(PopupKohdat, i, QString(), &pää);
    ui::MenuItem& alavalikko = addMenu(PopupKohdat, PopupPaikkoja, QString(), &pää);
    for (int i = 1; i <= PopupAlakohtiaEnintään; ++i)
        addMenu(AlavalikonKohdat, i, QString(), &alavalikko);
}

// näytä() reads the choice as soon as this returns, so the click has to be handled while
// PopupMenu() is still running.
int16_t MuvikForm::TrevoPopupMenu()
{
    ui::MenuItem* pää = menu(PopupPää);
    if (!pää || !isLoaded())
        return -1;
    PopupMenu(*pää);
    return 0;
}

// Fills the hidden menu from valikko, shows it and hands the choice back. False means that the
// menu could not be shown; a menu closed without a choice still gives true.
bool MuvikForm::näytä(const PopupValikko& valikko, int16_t& valittu, int16_t& valinta)
{
    for (int i = 0; i < PopupPaikkoja; ++i) {
        const int paikka = i + 1;
        const PopupKohta& tiedot = valikko[size_t(i)];
        ui::MenuItem* kohta = menu(PopupKohdat, paikka);
        if (!kohta)
            return false;
        kohtaAseta(*kohta, tiedot);
        const QString alat = alakohdat(paikka);
        if (alat.isEmpty())
            continue;
        for (ui::MenuItem* ala : kohta->items()) {
            // Indexes start from 1 and the vector from 0: with four sub-items given, index 4 reads
            // element 3 and index 5 is hidden. An index of 0 would wrap to a huge number and be
            // hidden too.
            const auto j = size_t(ala->Index() - 1);
            if (j < tiedot.alakohdat.size())
                kohtaAseta(*ala, tiedot.alakohdat[j]);
            else
                ala->setVisible(false);
        }
    }
    // Cleared before each show, so that an earlier choice is not taken for a new one.
    popupValittu_ = 0;
    popupValinta_ = 0;
    if (TrevoPopupMenu() != 0)
        return false;
    if (popupValittu_ != 0) {
        valittu = popupValittu_;
        // The caller's valinta keeps its value when the chosen position has no sub-item.
        if (popupValinta_ != 0)
            valinta = popupValinta_;
    }
    return true;
}

// The clicks of the hidden menu: the position chosen, and the sub-item under a submenu.
bool MuvikForm::popupValinta(ui::MenuItem& kohta)
{
    // Names are compared without regard to case. A sub-item reports the position of its parent as
    // well as its own index, so "Kopioi" gives position 3 and choice 2.
    const QString& nimi = kohta.Name();
    if (nimi.compare(PopupPää, Qt::CaseInsensitive) == 0) {
        popupValittu_ = 0;
    } else if (nimi.compare(PopupKohdat, Qt::CaseInsensitive) == 0) {
        popupValittu_ = int16_t(kohta.Index());
    } else if (nimi.compare(SiirryKohdat, Qt::CaseInsensitive) == 0) {
        popupValittu_ = 2;
        popupValinta_ = int16_t(kohta.Index());
    } else if (nimi.compare(MuokkaaKohdat, Qt::CaseInsensitive) == 0) {
        popupValittu_ = 3;
        popupValinta_ = int16_t(kohta.Index());
    } else if (nimi.compare(AlavalikonKohdat, Qt::CaseInsensitive) == 0) {
        popupValittu_ = PopupPaikkoja;
        popupValinta_ = int16_t(kohta.Index());
    } else {
        // Not an item of this menu; onMenuClick() goes on to its other menus.
        return false;
    }
    // The choice is also left in the shared variables; PopupValinta is not touched when no
    // sub-item was picked.
    PopupValittu = popupValittu_;
    if (popupValinta_ != 0)
        PopupValinta = popupValinta_;
    return true;
}

void MuvikForm::onMenuClick(ui::MenuItem& kohta)
{
    // The main menu tree gets the click first and the hidden menu second; what neither takes is
    // handled below.
    if (PäävalikkoValinta(*this, kohta) || popupValinta(kohta))
        return;
    const QString& nimi = kohta.Name();
    if (nimi.compare(QStringLiteral("IkkunaValikko"), Qt::CaseInsensitive) == 0)
        IkkunaValikkoTäytä();
    else if (nimi.compare(IkkunaKohdat, Qt::CaseInsensitive) == 0)
        kohta.Index() == 0 ? MuutRuudutSulje() : ikkunaanSiirry(kohta.Index());
    else if (nimi.compare(QStringLiteral("MenuTiedosto"), Qt::CaseInsensitive) == 0 && kohta.Index() == 9)
        Lopeta();
}

// Fills the entries from 1 upwards and blanks the rest: with two windows to list, entries 3 to 10
// lose their captions and are disabled. Windows beyond the tenth are not listed.
void MuvikForm::IkkunaValikkoTäytä()
{
    int n = 0;
    const ui::Form* aktiivinen = ui::forms().active();
    for (ui::Form* form : ui::forms().loaded()) {
        // The active window, hidden windows and the one captioned "OhjeForm" are left out and use
        // up no number.
        if (form == aktiivinen || !form->Visible() || form->Caption() == QStringLiteral("OhjeForm"))
            continue;
        ++n;
        if (ui::MenuItem* kohta = menu(IkkunaKohdat, n)) {
            kohta->setCaption(form->Caption());
            kohta->setEnabled(true);
        }
        if (n >= IkkunoitaEnintään)
            break;
    }
    for (int i = n + 1; i <= IkkunoitaEnintään; ++i) {
        if (ui::MenuItem* kohta = menu(IkkunaKohdat, i)) {
            kohta->setCaption(QString());
            kohta->setEnabled(false);
        }
    }
}

void MuvikForm::ikkunaanSiirry(int indeksi)
{
    const ui::MenuItem* kohta = menu(IkkunaKohdat, indeksi);
    if (!kohta)
        return;
    // An entry holds only the caption, so the window is looked up by it; the list may have changed
    // since the menu was filled.
    const QString otsikko = kohta->Caption();
    // A copy: giving the focus may change the collection's order.
    const QList<ui::Form*> avoimet = ui::forms().loaded();
    for (ui::Form* form : avoimet) {
        if (form->isLoaded() && form->Caption() == otsikko)
            form->SetFocus();
    }
}

void MuvikForm::PopupToimintoSuorita()
{
    if (PopupKomento.left(Muistioon.size()) == Muistioon) {
        Odota();
        // "Avaa Muistiossa tiedosto: a.txt" leaves "a.txt".
        const QString tiedosto = PopupKomento.mid(Muistioon.size()).trimmed();
        // The file opens in the desktop's text viewer; only a file that is there.
        if (!tiedosto.isEmpty() && OnkoFile(tiedosto, 1))
            ui::uiServices().openWithDefaultApplication(PolkuLevyllä(tiedosto));
        ui::uiServices().processEvents();
        OdotaPois();
    }
    // Cleared whatever the command was, so the choice is not carried over to the next one.
    PopupValittu = 0;
}

}  // namespace zelvo
