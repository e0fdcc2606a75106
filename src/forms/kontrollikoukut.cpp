#include "forms/kontrollikoukut.h"

#include "core/huomautus.h"
#include "core/luvut.h"
#include "forms/asettelu.h"
#include "forms/formikoukut.h"
#include "forms/kenttakuvaus.h"
#include "forms/kytketytkentat.h"
#include "forms/nappaimet.h"
#include "forms/nappainsuodatin.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "forms/ruutunappain.h"
#include "forms/tekstikontrolli.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/LateBound.h"
#include "platform/ui/UiServices.h"

#include <cmath>

namespace zelvo {

namespace {

constexpr int16_t CtrlV = 22;

void opaste(ui::Form& form, ui::Control* kontrolli, int16_t tapahtuma, int16_t painike, int16_t vaihto)
{
    if (runkoKoukut().opaste)
        runkoKoukut().opaste(form, kontrolli, tapahtuma, painike, vaihto);
}

bool onLuku(const QVariant& arvo)
{
    switch (arvo.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Float:
    case QMetaType::Double: return true;
    default: return false;
    }
}

}  // namespace

int16_t KontrolliGotFocus(ui::Form& form, ui::Control* kontrolli)
{
    const TapahtumanKontrolli tapahtuma(kontrolli);
    opaste(form, kontrolli, 1, 0, 0);
    KenttäänTulo();
    return 0;
}

int16_t KontrolliMouseMove(ui::Form& form, ui::Control* kontrolli, int16_t painike, int16_t vaihto)
{
    opaste(form, kontrolli, 2, painike, vaihto);
    return 0;
}

int16_t KontrolliKeyDown(ui::Form& form, ui::Control* kontrolli, int16_t& näppäin, int16_t vaihto)
{
    const TapahtumanKontrolli tapahtuma(kontrolli);
    if (kontrolli && kontrolli->kind() == ui::ControlKind::ComboBox && NuoliTabiksi(form, kontrolli, näppäin) == -1) {
        näppäin = 0;
        return 0;
    }
    RuutuNäppäin(näppäin, vaihto);
    return 0;
}

int16_t KontrolliKeyPress(ui::Form&, ui::Control* kontrolli, int16_t& merkki)
{
    const TapahtumanKontrolli tapahtuma(kontrolli);
    NäppäinKontrolli = kontrolli;
    NäppäinFlexTila = kontrolli && qobject_cast<grid::FlexGrid*>(kontrolli->widget()) ? 1 : 0;
    NäppäinKoodi = merkki;
    NäppäinKäsittele();
    merkki = NäppäinKoodi;
    // A paste by Ctrl+V goes through the key filter as typed characters, never around it.
    if (merkki == CtrlV && OnkoTekstikontrolli(kontrolli) && NäppäinLähetysKäynnissä == 0) {
        merkki = 0;
        const QString leike = ui::uiServices().clipboardText();
        if (!leike.isEmpty())
            TekstiNäppäile(*kontrolli, leike);
    }
    NäppäinFlexTila = 0;
    NäppäinKontrolli = ui::ControlRef();
    return 0;
}

int16_t KontrolliLostFocus(ui::Form&, ui::Control*) { return 0; }

int16_t MerkkimääräNäytä(ui::Form& form, ui::Control& kontrolli)
{
    if (MerkkimääräNäytettävä == 0)
        return 0;
    HuomautusNäytä(&form, QStringLiteral("Syötetty merkkimäärä: ") + QString::number(kontrolli.Text().size())
                              + QStringLiteral(" (") + QString::number(KenttäPituusEdellinen) + QStringLiteral(")"));
    MerkkimääräNäytettävä = 0;
    return 0;
}

int16_t KontrolliMouseDown(ui::Form& form, ui::Control* kontrolli, int16_t painike, int16_t vaihto,
                           const QVariant& ohitus)
{
    if (!TietokantaOnAuki() && HiiriTapahtumaOhita == 0)
        return 0;
    HiiriTapahtumaOhita = 0;
    const long ohituskoodi = onLuku(ohitus) ? std::lround(ohitus.toDouble()) : 0;
    if (PopupValikkoNäytä(form, kontrolli, 0, 0, painike, vaihto) == -1) {
        int16_t tulos = 0;
        if (ohituskoodi != -1) {
            ui::callByName<ui::PopupToiminnot>(&form, [](ui::PopupToiminnot& f) { f.PopupToimintoSuorita(); });
            tulos = -1;
        }
        PopupKomentolista.clear();
        return tulos;
    }
    PopupKomentolista.clear();
    opaste(form, kontrolli, 3, painike, vaihto);
    return 0;
}

void LomakeKehysAsenna()
{
    ui::FormEventHooks& koukut = ui::formEventHooks();
    koukut.load = [](ui::Form& form) { ApuPaluuarvo = FormLoadYleinen(form, FormTaulukko(form)); };
    koukut.resize = [](ui::Form& form) { FormResizeYleinen(form, FormTaulukko(form), 1); };
    koukut.activate = [](ui::Form& form) { FormActivateYleinen(form); };
    koukut.deactivate = [](ui::Form& form) { FormDeactivateYleinen(form); };
    koukut.gotFocus = [](ui::Form& form, ui::Control& kontrolli) { KontrolliGotFocus(form, &kontrolli); };
    koukut.lostFocus = [](ui::Form& form, ui::Control& kontrolli) { KontrolliLostFocus(form, &kontrolli); };
    koukut.keyDown = [](ui::Form& form, ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) {
        KontrolliKeyDown(form, &kontrolli, näppäin, vaihto);
    };
    koukut.keyPress = [](ui::Form& form, ui::Control& kontrolli, int16_t& merkki) {
        KontrolliKeyPress(form, &kontrolli, merkki);
    };
    koukut.mouseDown = [](ui::Form& form, ui::Control& kontrolli, int16_t painike, int16_t vaihto, double, double) {
        return KontrolliMouseDown(form, &kontrolli, painike, vaihto);
    };
    koukut.mouseMove = [](ui::Form& form, ui::Control& kontrolli, int16_t painike, int16_t vaihto, double, double) {
        KontrolliMouseMove(form, &kontrolli, painike, vaihto);
    };
    KytketytKentätPoistaFormilta = [](ui::Form& form) {
        KytketytKentätRekisteröi(&form, 1, QString(), QString(), nullptr);
    };
}

}  // namespace zelvo
