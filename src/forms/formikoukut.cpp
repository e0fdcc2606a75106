#include "forms/formikoukut.h"

#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/asettelu.h"
#include "forms/kenttakuvaus.h"
#include "forms/runkoyhteydet.h"
#include "forms/ruutunappain.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

constexpr int32_t VälilehtiSiirto = 75000;

ui::Form* pääikkuna() { return ui::forms().loadedForm(PääikkunaNimi); }

void näytölläPidä(ui::Form& form)
{
    const int32_t leveys = NäytönLeveys();
    ui::Form* pää = pääikkuna();
    if (OnkoFormNäkyvissä(pää) != 0)
        PääikkunaToisellaNäytöllä = pää->Left() > leveys + 100 ? -1 : 0;
    if (PääikkunaToisellaNäytöllä != 0)
        form.setLeft(form.Left() + leveys);
    if (form.Left() > leveys - 500) {
        if (PääikkunaToisellaNäytöllä != 0) {
            if (form.Left() > 2 * leveys)
                form.setLeft(100);
        } else {
            form.setLeft(1000);
        }
    }
    if (form.Top() > NäytönKorkeus() - 500)
        form.setTop(1000);
}

void leventäenKirjaa(ui::Form& form, Kontrollitaulukko& t, int i, const ui::Control& kontrolli)
{
    int32_t vasen = kontrolli.Left();
    if (vasen < -10000)
        vasen += VälilehtiSiirto;
    t.TopTaulu[size_t(i)] = kontrolli.Top();
    t.LeftTaulu[size_t(i)] = vasen;
    t.HeightTaulu[size_t(i)] = kontrolli.Height();
    t.WidthTaulu[size_t(i)] = kontrolli.Width();
    const int32_t oikea = vasen + kontrolli.Width();
    if (t.AlkuLeveys < oikea && !kontrolli.Tag.contains(QStringLiteral("/ToisenRuudunSisällä"))
        && !kontrolli.Tag.contains(QStringLiteral("/EILEVEYSMUUTOSTA/"))) {
        t.AlkuLeveys = oikea + 200;
        KokoMuutosEsto = -1;
        form.setWidth(t.AlkuLeveys);
        KokoMuutosEsto = 0;
    }
}

const QString YrityksenNimenErotin = QStringLiteral(": ");

void otsikkoonYrityksenNimi(ui::Form& form)
{
    if (ForminOtsikkoonYrityksenNimi == 0)
        return;
    const QString nimi = ParametriArvo(QStringLiteral("Yrityksen_nimi"), QString());
    if (!form.Caption().contains(nimi))
        form.setCaption(nimi + YrityksenNimenErotin + form.Caption());
}

// -1 after the table overflowed (the message is shown).
int16_t ylitys(ui::Form& form)
{
    VIESTI(QStringLiteral("Formin control-taulukko ylittyi: ") + form.Caption());
    return -1;
}

int16_t kirjaa(ui::Form& form, Kontrollitaulukko& t)
{
    t.AlkuLeveys = form.Width();
    t.AlkuKorkeus = form.Height();
    t.AlkuFonttikoko = form.window() ? float(form.window()->font().pointSizeF()) : 0;
    const std::vector<ui::Control*> kontrollit = form.controls();
    const int määrä = int(kontrollit.size());
    int32_t oikeinReuna = 0;
    int32_t alinReuna = 0;
    for (int i = 0; i < määrä; ++i) {
        const ui::Control& kontrolli = *kontrollit[size_t(i)];
        if (kontrolli.Tag.contains(QStringLiteral("/OLE")))
            continue;
        if (!t.varaa(i))
            return ylitys(form);
        leventäenKirjaa(form, t, i, kontrolli);
        if (PieniNäyttö != 0) {
            oikeinReuna = std::max(oikeinReuna, t.LeftTaulu[size_t(i)] + t.WidthTaulu[size_t(i)]);
            alinReuna = std::max(alinReuna, t.TopTaulu[size_t(i)] + t.HeightTaulu[size_t(i)]);
        }
    }
    if (!t.varaa(määrä))
        return ylitys(form);
    const auto oma = size_t(määrä);
    t.TopTaulu[oma] = form.Top();
    t.LeftTaulu[oma] = form.Left();
    t.HeightTaulu[oma] = form.Height();
    t.WidthTaulu[oma] = form.Width();
    if (PieniNäyttö != 0) {
        bool muuttui = false;
        if (oikeinReuna > t.WidthTaulu[oma]) {
            t.WidthTaulu[oma] = t.AlkuLeveys = oikeinReuna;
            muuttui = true;
        }
        if (alinReuna > t.HeightTaulu[oma]) {
            t.HeightTaulu[oma] = t.AlkuKorkeus = alinReuna;
            muuttui = true;
        }
        if (muuttui)
            FormResizeYleinen(form, t, 1);
    }
    return 0;
}

}  // namespace

int32_t NäytönLeveys()
{
    const QList<QRect> näytöt = ui::uiServices().screens();
    return näytöt.isEmpty() ? 0 : ui::pixelsToTwips(näytöt.first().width());
}

int32_t NäytönKorkeus()
{
    const QList<QRect> näytöt = ui::uiServices().screens();
    return näytöt.isEmpty() ? 0 : ui::pixelsToTwips(näytöt.first().height());
}

int16_t FonttikokomuutosAsetus()
{
    if (!TietokantaOnAuki())
        return 2;
    return int16_t(std::lround(LukuAlusta(ParametriArvo(QStringLiteral("ParFormFontSizemuutos"), QStringLiteral("2")))));
}

QString OtsikkoIlmanYrityksenNimeä(const ui::Form& form)
{
    const QString otsikko = form.Caption();
    const QString edessä = ParametriArvo(QStringLiteral("Yrityksen_nimi"), QString()) + YrityksenNimenErotin;
    return edessä.size() > YrityksenNimenErotin.size() && otsikko.startsWith(edessä) ? otsikko.mid(edessä.size())
                                                                                   : otsikko;
}

int16_t FormLoadYleinen(ui::Form& form, Kontrollitaulukko& taulukko)
{
    näytölläPidä(form);
    ApuPaluuarvo = FormLisämäärityksetLue(form);
    if (FonttikokomuutosAsetus() != 0 && kirjaa(form, taulukko) != 0)
        return -1;
    otsikkoonYrityksenNimi(form);
    return 0;
}

void FormActivateYleinen(ui::Form& form)
{
    ViimeisinVaihtotila = 0;
    NäppäinViimeisin = 0;
    NäppäinKoodiEdellinen = 0;
    if (runkoKoukut().ohjetietoPois)
        runkoKoukut().ohjetietoPois();
    if (OnkoAktiivinenForm(form) != 0) {
        if (form.windowState() == ui::WindowState::Minimized)
            form.setWindowState(ui::WindowState::Normal);
        OdotaPois();
    }
    PopupKomentolista.clear();
}

void FormDeactivateYleinen(ui::Form& form)
{
    HuomautusPoistaViiveellä(&form, 1);
    LaskinKohde = ui::ControlRef();
}

void LaskinKohdeVapauta(const ui::Form& form)
{
    if (const ui::Control* kohde = LaskinKohde.get(); kohde && &kohde->form() == &form)
        LaskinKohde = ui::ControlRef();
}

int16_t OnkoPeruutusKontrolli()
{
    ui::Form* form = ui::forms().active();
    ui::Control* kontrolli = form ? form->ActiveControl() : nullptr;
    if (!kontrolli || kontrolli->kind() != ui::ControlKind::CommandButton)
        return 0;
    return kontrolli->Cancel || kontrolli->Tag.toUpper().contains(QStringLiteral("ESC")) ? -1 : 0;
}

int16_t OnkoTagia(const ui::ControlRef& kontrolli) { return kontrolli ? -1 : 0; }

int16_t OnkoAktiivinenForm(const ui::Form& form) { return ui::forms().active() == &form ? -1 : 0; }

int16_t OnkoFormNäkyvissä(const ui::Form* form)
{
    return form && ui::forms().loaded().contains(const_cast<ui::Form*>(form)) && form->Visible() ? -1 : 0;
}

}  // namespace zelvo
