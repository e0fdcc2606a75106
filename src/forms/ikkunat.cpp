#include "forms/ikkunat.h"

#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/odota.h"
#include "core/tiedostot_numerot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"
#include "platform/ui/UiServices.h"

#include <QList>
#include <vector>

namespace zelvo {

namespace {

void infoPois()
{
    if (runkoKoukut().infoPois)
        runkoKoukut().infoPois();
}

void tapahtumat() { ui::uiServices().processEvents(); }

bool onPääikkuna(const ui::Form* form) { return form && form->Name() == PääikkunaNimi; }

bool pidetäänAuki(const ui::Form* form)
{
    const QString otsikko = form->Caption();
    return onPääikkuna(form) || otsikko == QStringLiteral("OhjeForm") || otsikko == QStringLiteral("Opaste")
           || otsikko == QStringLiteral("Info");
}

// Unloads the form; a form still loaded afterwards refused, whichever way it refused.
bool sulkeutui(ui::Form& form)
{
    RuudutSuljettu = -1;
    const bool purettu = form.Unload(ui::UnloadMode::FromCode) && !form.isLoaded();
    if (!purettu)
        RuudutSuljettu = 0;
    return purettu;
}

// Closes the loaded forms that the rule does not keep, first to last; the refusing form or nullptr.
ui::Form* suljeMuut(bool (*pidä)(const ui::Form*))
{
    for (;;) {
        ui::Form* suljettava = nullptr;
        for (ui::Form* form : ui::forms().loaded()) {
            if (!pidä(form)) {
                suljettava = form;
                break;
            }
        }
        if (!suljettava)
            return nullptr;
        if (!sulkeutui(*suljettava))
            return suljettava;
    }
}

}  // namespace

void FormNäytäModaalisena(ui::Form& form) { form.Show(OhjeidenMuokkaustila == 0); }

void FormNäytä(ui::Form& form)
{
    const int32_t virhe = form.Show(false);
    if (virhe != ui::ModelessWhileModalError)
        return;
    tapahtumat();
    RuutuAvautumassa = 0;
    OdotaPois();
    ModaaliNäyttöKäynnissä = -1;
    form.Show(true);
    ModaaliNäyttöKäynnissä = 0;
}

int16_t FormNäytäOnnistui(ui::Form& form)
{
    if (form.Show(false) == 0)
        return -1;
    OdotaPois();
    return 0;
}

void FormPiilota(ui::Form& form)
{
    tapahtumat();
    // A window below a modal one cannot be hidden: it is unloaded instead.
    const bool alleJäävä = ui::forms().modalWindowOpen() && !form.isModal() && form.Visible();
    if (alleJäävä)
        form.Unload();
    else
        form.Hide();
    infoPois();
}

void FormSulje(ui::Form& form)
{
    Odota();
    form.Unload();
    infoPois();
    tapahtumat();
    OdotaPois();
}

void FormPura(ui::Form& form)
{
    tapahtumat();
    form.Unload();
    infoPois();
}

void KontrolliEnabled(ui::Control& kontrolli, int16_t käytössä)
{
    kontrolli.setEnabled(käytössä != 0);
    if (käytössä == 0)
        return;
    FokusAseta(&kontrolli);
}

void MuutosHylätäänkö(ui::Form& form, int16_t& cancel, int16_t)
{
    ui::Control* talleta = form.control(QStringLiteral("Talleta"));
    ui::Control* ok = form.control(QStringLiteral("Ok"));
    ui::Control* merkki = talleta ? talleta : ok;
    if (!merkki || !merkki->Enabled() || !form.Visible())
        return;
    if (!MuutosHylätäänköKysy(form, cancel))
        return;
    if (talleta)
        talleta->setEnabled(false);
    if (ok)
        ok->setEnabled(false);
}

bool MuutosHylätäänköKysy(ui::Form& form, int16_t& cancel)
{
    const QString kysymys = form.Caption() + QStringLiteral("- ruudussa olevaa tietoa on muutettu\r\n")
                            + QStringLiteral("hylätäänkö muutos (=poistutaan tallentamatta)?");
    if (KysymysKylläEi(kysymys, 0) != 0)
        return true;
    cancel = -1;
    RuudutSuljettu = 0;
    return false;
}

int16_t IkkunaanSiirry()
{
    constexpr int Rivejä = 31;
    QString rivit;
    std::vector<ui::Form*> listatut;
    int32_t ehdotus = 0;
    for (ui::Form* form : ui::forms().loaded()) {
        if (int(listatut.size()) >= Rivejä)
            break;
        const bool ohitetaan = form == ui::forms().active() || !form->Visible()
                               || QStringLiteral("/OHJEFORM /VALINTALISTA").contains(u'/' + form->Caption().toUpper());
        if (ohitetaan)
            continue;
        listatut.push_back(form);
        if (onPääikkuna(form)) {
            rivit += QStringLiteral("Päävalikko: ") + form->Caption();
            ehdotus = int32_t(listatut.size());
        } else {
            rivit += form->Caption();
        }
        rivit += QStringLiteral("\r\n");
    }
    if (listatut.empty())
        return 0;
    int32_t valinta = ehdotus;
    QString optiot = QStringLiteral("[EiLajitella=1]");
    int32_t valittu = 0;
    QString otsikko = QStringLiteral("Siirtyminen haluttuun ikkunaan");
    const bool kysytty = ui::callByName<ui::ValintalistaSuoritus>(ui::forms().instance(QStringLiteral("ValintalistaForm")), [&](auto& lista) {
        valittu = lista.ValintalistaSuorita(QStringLiteral("Mihin ruutuun siirrytään?"), otsikko, valinta, rivit, optiot);
    });
    if (!kysytty || KysymysPeruttu != 0 || valittu < 1 || valittu > int32_t(listatut.size())) {
        KysymysPeruttu = 0;
        return 0;
    }
    AktivoitavaForm = listatut[size_t(valittu - 1)];
    return -1;
}

void MuutRuudutSulje()
{
    RuudutSuljettu = -1;
    RuutujenSulkeminenKäynnissä = -1;
    ui::Form* kieltäytyi = suljeMuut(&pidetäänAuki);
    RuutujenSulkeminenKäynnissä = 0;
    if (!kieltäytyi)
        return;
    ViestiHuutomerkki(QStringLiteral("Koska kaikkia ruutuja ei lopetettu, niin valittua toimintoa ei suoriteta"));
    kieltäytyi->SetFocus();
}

int16_t KaikkiRuudutSulje()
{
    RuudutSuljettu = -1;
    Odota();
    RuutujenSulkeminenKäynnissä = -1;
    if (ui::Form* kieltäytyi = suljeMuut(&onPääikkuna)) {
        kieltäytyi->SetFocus();
        RuutujenSulkeminenKäynnissä = 0;
        return 0;
    }
    Odota();
    TiedostotSuljeKaikki();
    tapahtumat();
    return -1;
}

}  // namespace zelvo
