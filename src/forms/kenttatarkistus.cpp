#include "forms/kenttatarkistus.h"

#include "core/huomautus.h"
#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/pvmsyottomuodot.h"
#include "core/tekstit.h"
#include "core/tekstit_pakatut.h"
#include "core/vakiotaulut.h"
#include "forms/formikoukut.h"
#include "forms/kenttakuvaus.h"
#include "forms/ruutunappain.h"
#include "platform/ui/Form.h"
#include "platform/ui/UiServices.h"

#include <cmath>

namespace zelvo {

namespace {

const QString& nollapäivä()
{
    if (KenttäOletusArvo.isEmpty())
        KenttäOletusArvoAseta();
    return KenttäOletusArvo;
}

void lukuväliTarkista()
{
    if (KenttäTeksti.isEmpty())
        return;
    const double arvo = LukuAlusta(KenttäTeksti);
    if (arvo >= KenttäMinimi && arvo <= KenttäMaksimi)
        return;
    VirheTeksti = QStringLiteral("Kentän arvon täytyy olla välillä") + LukuPerusmuoto(KenttäMinimi) + QStringLiteral(" .. ")
                  + LukuPerusmuoto(KenttäMaksimi);
    // The wrong value is erased in the field itself; no key is typed that could reach the next field.
    if (ui::Control* kenttä = KenttäKontrolli.get(); kenttä && kenttä->Text() == KenttäTeksti)
        kenttä->setText(QString());
}

void päivämääräTarkista()
{
    QString& d = KysymysVastaus;
    d = KenttäTeksti;
    if (d.isEmpty() && NollapvmKielletty == 0)
        d = QStringLiteral("000000");
    // A four-digit year typed in full takes the field's six-digit form; another year fails as too long.
    if (const QString lyhyt = PvmKuusinumeroiseksi(d); lyhyt != d) {
        d = lyhyt;
        if (ui::Control* kenttä = KenttäKontrolli.get())
            kenttä->setText(d);
    }
    if (d.size() < 5) {
        if (d.size() == 1)
            d = QStringLiteral("0") + LukuPerusmuoto(LukuAlusta(d)).trimmed();
        d += KenttäTekstiTullessa.mid(d.size());
        if (d.size() < 6)
            d += ViimeisinPvmTeksti.mid(d.size());
        if (d.size() == 6) {
            if (ui::Control* kenttä = KenttäKontrolli.get())
                kenttä->setText(d);
        }
    }
    if (d.size() == 5 || d.size() > 6) {
        VirheLippu = 1;
    } else {
        ViimeisinPvmTeksti = d;
        PvmPakkaa();
    }
    if (VirheLippu != 0)
        VirheTeksti = QStringLiteral("VIRHEELLINEN PÄIVÄMÄÄRÄ") + PvmSyöttömuodot;
    else if (NollapvmKielletty != 0 && MKI(PvmNumero) == nollapäivä()) {
        VirheLippu = 1;
        VirheTeksti = QStringLiteral("Nollapvm ei sallittu");
    }
    NollapvmKielletty = 0;
}

void kellonaikaTarkista()
{
    const QString& t = KenttäTeksti;
    if (t.size() != 5) {
        VirheLippu = 1;
        return;
    }
    const double tunnit = LukuAlusta(t.left(2));
    const double minuutit = LukuAlusta(t.right(2));
    if (tunnit < 0 || tunnit > 24 || t.at(2) != u':' || minuutit < 0 || minuutit > 60) {
        VirheLippu = 1;
        VirheTeksti = QStringLiteral("Virheellinen kelloaika (anna muodossa hh:mm)");
    }
}

}  // namespace

void KenttäTarkista()
{
    VirheTeksti.clear();
    if (NäppäinOhitaKerran != 0)
        return;
    VirheLippu = 0;
    if (OnkoPeruutusKontrolli() != 0)
        return;
    switch (KenttäTyyppi) {
    case KenttäLukuväli: lukuväliTarkista(); break;
    case KenttäPvm: päivämääräTarkista(); break;
    case KenttäKellonaika: kellonaikaTarkista(); break;
    default: break;
    }
    if (!VirheTeksti.isEmpty())
        Huomautus();
}

void PvmRullaa(ui::Control& tekstikenttä, ui::Control& vierityspalkki)
{
    if (DialogiAuki != 0)
        return;
    const int suunta = vierityspalkki.Value() < 10 ? 1 : -1;
    DialogiAuki = 1;
    vierityspalkki.setValue(10);
    DialogiAuki = 0;
    KysymysVastaus = MrkPoistaAlusta(tekstikenttä.Text(), QStringLiteral(" "));
    if (KysymysVastaus.isEmpty())
        return;
    VirheLippu = 0;
    PvmPakkaa();
    if (VirheLippu != 0)
        return;
    if (PvmPäivä != 0 && PvmKuukausi != 0 && PvmVuosi >= 0) {
        PvmLisääPäiviä(PvmPäivä, PvmKuukausi, PvmVuosi, suunta);
        KysymysOletus = QStringLiteral("PAK");
        PvmPurkaa();
        tekstikenttä.setText(KysymysOletus);
        HuomautusPoista();
    } else {
        VirheTeksti = QStringLiteral("Päivämäärä virheellinen ==> ei voi scrollata");
        Huomautus();
    }
}

void LukuRullaa(ui::Form& form, int indeksi, ui::Control& tekstikenttä, double minimi, double maksimi, double& askel)
{
    if (DialogiAuki != 0 || LukuRullaaKesken != 0)
        return;
    LukuRullaaKesken = -1;
    const ui::ControlRef kenttä(&tekstikenttä);
    HuomautusPoista();
    const bool rajat = minimi != 0 || maksimi != 0;
    if (askel == std::trunc(askel))
        maksimi = std::trunc(maksimi);
    const double nykyinen = LukuTekstistä(tekstikenttä.Text());
    ui::Control* palkki = form.control(QStringLiteral("ScrollausBar"), indeksi);
    double uusi = 0;
    double muutos = 0;
    if (palkki && palkki->Value() < 10) {
        uusi = nykyinen + askel;
        muutos = askel;
        if (rajat && uusi > maksimi) {
            VirheTeksti = QStringLiteral("Maksimiarvo on") + LukuPerusmuoto(maksimi);
            Huomautus();
            muutos = 0;
        }
    } else {
        uusi = nykyinen - askel;
        muutos = -askel;
        if (rajat && uusi < minimi) {
            VirheTeksti = QStringLiteral("Minimiarvo on") + LukuPerusmuoto(minimi);
            Huomautus();
            uusi = minimi;
        }
    }
    if (palkki) {
        DialogiAuki = 1;
        palkki->setValue(10);
        ui::uiServices().processEvents();
        DialogiAuki = 0;
    }
    if (muutos != 0) {
        if (ui::Control* kohde = kenttä.get()) {
            LukuMuoto.clear();
            kohde->setText(SummaTekstiPerusmuotoon(LukuPerusmuoto(uusi)));
        }
    }
    ui::uiServices().processEvents();
    OdotaPois();
    LukuRullaaKesken = 0;
}

}  // namespace zelvo
