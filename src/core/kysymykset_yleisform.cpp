#include "core/kysymykset_yleisform.h"

#include "core/ikkunapaikat.h"
#include "core/kysymykset.h"
#include "core/odota.h"
#include "core/tekstit_merkit.h"
#include "core/valitysmuuttujat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"

#include <cmath>

namespace zelvo {

namespace {

using ui::ControlKind;

constexpr int KylläEiRaameja = 6;

// The plain general dialog, until the form framework registers its own with the same controls.
class YleisruutuLomake : public ui::Form {
public:
    YleisruutuLomake() : Form(YleisFormNimi) { hookUse = {false, false, false, true}; }

protected:
    void build() override
    {
        piilotettu(ControlKind::Label, QStringLiteral("TekstiKentta"), 0);
        piilotettu(ControlKind::TextBox, QStringLiteral("Syottokentta"), 0);
        piilotettu(ControlKind::VScrollBar, QStringLiteral("ScrollausBar"), 0);
        for (int ryhmä = 0; ryhmä < 2; ++ryhmä) {
            ui::Control& raami = piilotettu(ControlKind::Frame, QStringLiteral("ValintaRaamit"), ryhmä);
            piilotettu(ControlKind::Label, QStringLiteral("ValintaRaamitTeksti"), ryhmä, &raami);
            piilotettu(ControlKind::OptionButton, ryhmä == 0 ? QStringLiteral("ValintaNappi") : QStringLiteral("ValintaNappi2"),
                       0, &raami);
        }
        for (int i = 0; i < KylläEiRaameja; ++i) {
            ui::Control& raami = piilotettu(ControlKind::Frame, QStringLiteral("Raamit"), i);
            piilotettu(ControlKind::Label, QStringLiteral("Raamiteksti"), i, &raami);
            piilotettu(ControlKind::OptionButton, QStringLiteral("RaamiKylla"), i, &raami).setCaption(QStringLiteral("Kyllä"));
            piilotettu(ControlKind::OptionButton, QStringLiteral("RaamiEi"), i, &raami).setCaption(QStringLiteral("Ei"));
        }
        piilotettu(ControlKind::ComboBox, QStringLiteral("YleisFormComboBox"), 0);
        piilotettu(ControlKind::ListBox, QStringLiteral("ListaBox"), 0);
        piilotettu(ControlKind::CommandButton, QStringLiteral("Komentonappain"), 0);
        ui::Control& ok = addControl(ControlKind::CommandButton, QStringLiteral("Ok"));
        ok.setCaption(QStringLiteral("&Ok"));
        ok.Default = true;
        ok.Move(0, 0, 1200, 375);
        ui::Control& peruutus = addControl(ControlKind::CommandButton, QStringLiteral("Peruutus"));
        peruutus.setCaption(QStringLiteral("&Peruutus"));
        peruutus.Cancel = true;
        peruutus.Move(0, 0, 1200, 375);
        addControl(ControlKind::Label, QStringLiteral("HuomautusTeksti")).Move(120, 0, 6000, 255);
    }

    void onLoad() override { IkkunanPaikka(*this, IkkunanPaikkaPalauta, YleisFormIkkunapaikka); }

    void onQueryUnload(int16_t&, ui::UnloadMode mode) override
    {
        IkkunanPaikka(*this, IkkunanPaikkaTalleta, YleisFormIkkunapaikka);
        // Closed from its frame while open: the caller must not take the values.
        if (mode == ui::UnloadMode::FromFrame && Visible())
            KysymysPeruttu = 1;
    }

    void onActivate() override
    {
        ui::Control* ok = control(QStringLiteral("Ok"));
        ui::Control* peruutus = control(QStringLiteral("Peruutus"));
        ui::Control* huomautus = control(QStringLiteral("HuomautusTeksti"));
        peruutus->setTabIndex(250);
        ok->setTabIndex(251);
        setHeight(int32_t(std::floor((YleisruutuRivejä + 6) * YleisruutuRivinKorkeus * 1.3)));
        huomautus->setTop(ScaleHeight() - 700);
        const int32_t nappienYlä = huomautus->Top() - 100 - ok->Height();
        ok->Move(ScaleWidth() / 2 - ok->Width() - 150, nappienYlä, ok->Width(), ok->Height());
        peruutus->Move(ScaleWidth() / 2 + 150, nappienYlä, peruutus->Width(), peruutus->Height());
        setCaption(MerkitDosAnsiksi(YleisruutuOtsikko));
        const QList<QRect> näytöt = ui::uiServices().screens();
        if (!näytöt.isEmpty()) {
            if (Top() + Height() > ui::pixelsToTwips(näytöt.first().height()))
                setTop(500);
            if (Left() + Width() > ui::pixelsToTwips(näytöt.first().width()))
                setLeft(500);
        }
        OdotaPois();
        DialogiAuki = 0;
    }

    void onClick(ui::Control& control) override
    {
        if (control.Name() == QStringLiteral("Ok")) {
            Odota();
            Hide();
        } else if (control.Name() == QStringLiteral("Peruutus")) {
            Odota();
            if (YleisruutuYksiValinta != 0)
                KylläEiVastaus = 1;
            else
                PalataankoKysy();
            if (KylläEiVastaus != 0) {
                KysymysPeruttu = 1;
                Hide();
            }
        }
    }

    void onDblClick(ui::Control& control) override
    {
        if (control.Name() == QStringLiteral("ListaBox"))
            this->control(QStringLiteral("Ok"))->Click();
    }

    void onChange(ui::Control& control) override
    {
        // Values written while the rows are built are no changes.
        if (DialogiAuki == 0 && (control.Name() == QStringLiteral("Syottokentta") || control.Name() == QStringLiteral("YleisFormComboBox")))
            YleisruutuKäynnissä = 1;
    }

private:
    ui::Control& piilotettu(ControlKind laji, const QString& nimi, int indeksi, ui::Control* säiliö = nullptr)
    {
        ui::Control& c = addControl(laji, nimi, indeksi, säiliö);
        c.setVisible(false);
        return c;
    }
};

}  // namespace

ui::Form& YleisFormLomake()
{
    if (!ui::forms().isRegistered(YleisFormNimi))
        ui::forms().registerForm(YleisFormNimi, [] { return std::make_unique<YleisruutuLomake>(); });
    return *ui::forms().instance(YleisFormNimi);
}

}  // namespace zelvo
