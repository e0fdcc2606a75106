/*
 * Turns a key code and the shift state stored in ViimeisinVaihtotila into an opened window or a
 * moved focus. PikavalintaSuorita picks the action by code, where 1 to 26 follow the alphabet (11
 * is K, 20 is T), and leaves P to pKirjain. Windows opened through avaaOdottaen show the wait
 * cursor meanwhile.
 */
#include "session/pikanappaimet.h"

#include "core/huomautus.h"
#include "core/odota.h"
#include "core/viestit.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "forms/ruutunappain.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

constexpr int16_t Vaihto = 1;
constexpr int16_t Ctrl = 2;
constexpr int16_t Alt = 4;
constexpr int16_t PykäläNäppäin = 220;

void avaa(const QString& ikkuna, const QStringList& argumentit = {})
{
    IkkunaAvaa(ikkuna, argumentit);
}

// Opens the window with the wait cursor, letting pending events run before the pointer returns.
void avaaOdottaen(const QString& ikkuna, const QStringList& argumentit = {})
{
    Odota();
    IkkunaAvaa(ikkuna, argumentit);
    ui::uiServices().processEvents();
    OdotaPois();
}

// The state is compared whole, so a combination not listed, such as Ctrl+Alt, does nothing.
void pKirjain(int16_t tila)
{
    if (tila == (Ctrl | Vaihto | Alt))
        avaaOdottaen(QStringLiteral("ParamForm.FormAloitus"));
    else if (tila == (Ctrl | Vaihto))
        avaa(QStringLiteral("TkTulostus"), {QStringLiteral("Päiväkirja.lis")});
    else if (tila == Ctrl)
        avaa(QStringLiteral("Tositepohjat.Aloitus"), {QStringLiteral("0")});
}

void pääikkunaanSiirry()
{
    // A main window that is not loaded is left alone.
    if (ui::Form* pääikkuna = ui::forms().peek(PääikkunaNimi); pääikkuna && pääikkuna->isLoaded())
        pääikkuna->SetFocus();
}

}  // namespace

void PikavalintaSuorita(int16_t& koodi)
{
    // Other bits are masked off, or the exact comparisons in pKirjain would fail.
    const int16_t tila = ViimeisinVaihtotila & (Vaihto | Ctrl | Alt);
    if (!KirjanpitoKäytettävissä())
        return;
    switch (koodi) {
    case 11:
        avaa(QStringLiteral("KirjausForm.KirjausAloita"));
        break;
    case 16:
        pKirjain(tila);
        break;
    case 17:
        avaaOdottaen(QStringLiteral("SqlKysely.FormAloita"), {QString()});
        break;
    case 19:
        avaa(QStringLiteral("PäiväkirjanSelaus.Aloitus"));
        break;
    case 20:
        avaaOdottaen(tila & Vaihto ? QStringLiteral("TilienValinta.Aloitus") : QStringLiteral("TiliForm.FormAloitus"));
        break;
    case 24:
        if (ParametriruutuAuki != 0)
            ViestiHuutomerkki(QStringLiteral("Teksturia ei voi käynnistää parametriruudusta."));
        else
            avaaOdottaen(QStringLiteral("frmMDIParent"));
        break;
    case 28:
        // Code 28 alone is not enough: the last key must also have been "§".
        if ((tila & Ctrl) && NäppäinViimeisin == PykäläNäppäin) {
            // Cleared before the window list opens, so the same key press cannot satisfy the
            // condition again.
            NäppäinViimeisin = 0;
            // Focus moves only when a window was chosen and AktivoitavaForm points to it.
            if (IkkunaanSiirry() != 0 && AktivoitavaForm)
                AktivoitavaForm->SetFocus();
        }
        break;
    case 167:
        // The one case that swallows the key, even when there is no main window to focus.
        koodi = 0;
        pääikkunaanSiirry();
        break;
    default:
        break;
    }
}

}  // namespace zelvo
