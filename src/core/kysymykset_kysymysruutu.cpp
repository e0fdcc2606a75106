// The question box and the packed field description of its answer.

#include "core/fokus.h"
#include "core/kysymykset.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/tekstit_pakatut.h"
#include "core/valitysmuuttujat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

namespace zelvo {

namespace {

using ui::ControlKind;

const QString TietoNimi = QStringLiteral("KysymysruutuTieto");
const QString MonirivinenNimi = QStringLiteral("KysymysRuutuMultiline");

// The plain question box, until the form framework registers its own.
class KysymysruutuLomake : public ui::Form {
public:
    KysymysruutuLomake() : Form(KysymysruutuNimi) { hookUse = {false, false, false, true}; }

    // A new question: the Ok mark of the previous one goes, even when the window system does
    // not activate the box again.
    void uusiKysymys() { okPainettu_ = false; }

protected:
    void build() override
    {
        window()->resize(420, 190);
        addControl(ControlKind::Label, QStringLiteral("KysymysruutuTeksti")).Move(150, 120, 6000, 600);
        addControl(ControlKind::TextBox, TietoNimi).Move(150, 780, 6000, 330);
        ui::Control& moni = addControl(ControlKind::MultiLineTextBox, MonirivinenNimi);
        moni.Move(150, 780, 6000, 1000);
        moni.setVisible(false);
        ui::Control& ok = addControl(ControlKind::CommandButton, QStringLiteral("Ok"));
        ok.setCaption(QStringLiteral("&Ok"));
        ok.Default = true;
        ok.Move(3150, 1900, 1400, 400);
        ui::Control& peruutus = addControl(ControlKind::CommandButton, QStringLiteral("Peruutus"));
        peruutus.setCaption(QStringLiteral("&Peruutus"));
        peruutus.Cancel = true;
        peruutus.Move(4750, 1900, 1400, 400);
        addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(150, 2450, 6000, 255);
    }

    void onActivate() override
    {
        okPainettu_ = false;
        LaskinKohde = control(QStringLiteral("Ok"));
        OdotaPois();
        // The answer box takes the focus when the box opens.
        ui::Control* moni = control(MonirivinenNimi);
        ui::Control* vastaus = moni && moni->Visible() ? moni : control(TietoNimi);
        if (vastaus && !vastaus->widget()->hasFocus())
            vastaus->SetFocus();
    }

    void onClick(ui::Control& control) override
    {
        if (control.Name() == QStringLiteral("Ok")) {
            okPainettu_ = true;
            Hide();
        } else if (control.Name() == QStringLiteral("Peruutus")) {
            KysymysPeruttu = 1;
            Hide();
        }
    }

    void onQueryUnload(int16_t&, ui::UnloadMode) override
    {
        if (!okPainettu_)
            KysymysPeruttu = 1;
    }

private:
    bool okPainettu_ = false;
};

ui::Form& kysymysruutu()
{
    if (!ui::forms().isRegistered(KysymysruutuNimi))
        ui::forms().registerForm(KysymysruutuNimi, [] { return std::make_unique<KysymysruutuLomake>(); });
    return *ui::forms().instance(KysymysruutuNimi);
}

}  // namespace

QString KenttäkuvausPakattuna()
{
    QString kuvaus;
    kuvaus += QChar(char16_t(KenttäTyyppi & 0xFF));
    kuvaus += QChar(char16_t(KenttäPituus & 0xFF));
    if (KenttäTyyppi == 0) {
        kuvaus += QChar(char16_t(KenttäIsotKirjaimet & 0xFF));
        kuvaus += KenttäSallitutMerkit;
    } else if (KenttäTyyppi == 2) {
        kuvaus += MKD(KenttäMinimi);
        kuvaus += MKD(KenttäMaksimi);
    }
    return kuvaus;
}

void KysymysruutuNäytä(int16_t moniRivinen)
{
    Odota();
    // The field hooks of the box reset the field variables while the user types; the answer is
    // read as the type the caller asked for.
    const int16_t vastauksenTyyppi = KenttäTyyppi;
    ui::Form& ruutu = kysymysruutu();
    ruutu.Load();
    ruutu.setCaption(KysymysOtsikko);
    ui::Control* tieto = ruutu.control(TietoNimi);
    ui::Control* moni = ruutu.control(MonirivinenNimi);
    ui::Control* ok = ruutu.control(QStringLiteral("Ok"));
    if (ui::Control* teksti = ruutu.control(QStringLiteral("KysymysruutuTeksti")))
        teksti->setCaption(KysymysTeksti);
    KysymysKenttäTag[0] = KenttäkuvausPakattuna();

    ui::Control* käytössä = nullptr;
    if (moniRivinen != 0) {
        if (ok)
            ok->Default = false;  // Enter makes a new line
        if (tieto)
            tieto->setVisible(false);
        if (moni) {
            moni->setVisible(true);
            moni->setText(KysymysOletus);
        }
        käytössä = moni;
    } else {
        if (ok)
            ok->Default = true;
        if (tieto) {
            tieto->setPasswordChar(KysymysSalasana != 0 ? QStringLiteral("*") : QString());
            tieto->setVisible(true);
            tieto->setText(KysymysOletus);
        }
        if (moni)
            moni->setVisible(false);
        käytössä = tieto;
    }
    FokusAseta(käytössä);
    if (auto* oma = dynamic_cast<KysymysruutuLomake*>(&ruutu))
        oma->uusiKysymys();

    KysymysPeruttu = 0;
    KysymysSalasana = 0;  // a mask lasts one question
    OdotaPois();
    DialogiAuki = 1;
    ruutu.Show(true);
    DialogiAuki = 0;

    // The box may have been closed from its frame, which unloads it.
    ui::Control* luettava = moniRivinen != 0 ? ruutu.control(MonirivinenNimi) : ruutu.control(TietoNimi);
    KysymysVastaus = luettava ? luettava->Text() : QString();
    if (vastauksenTyyppi != 0) {
        ui::Control* yksirivinen = ruutu.control(TietoNimi);
        QString luku = yksirivinen ? yksirivinen->Text() : QString();
        LukuPilkkutekstistä(luku);
    }
}

}  // namespace zelvo
