// The choice list, reached through the form that offers ValintalistaSuorita.

#include "core/kysymykset.h"
#include "core/valitysmuuttujat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"

namespace zelvo {

namespace {

using ui::ControlKind;

// A plain choice list, until the form framework registers its own: the rows in their given
// order, one choice.
class ValintalistaLomake : public ui::Form, public ui::ValintalistaSuoritus {
public:
    ValintalistaLomake() : Form(ValintalistaFormNimi) { hookUse = {false, false, false, true}; }

    int32_t ValintalistaSuorita(const QString& kysymys, const QString& otsikko, int32_t& valinta,
                                const QString& lista, QString& /*optiot*/) override
    {
        Load();
        setCaption(otsikko.isEmpty() ? kysymys : otsikko);
        control(QStringLiteral("Kysymys"))->setCaption(kysymys);
        ui::Control* rivit = control(QStringLiteral("Rivit"));
        rivit->Clear();
        for (const QString& rivi : lista.split(QStringLiteral("\r\n")))
            rivit->AddItem(rivi);
        rivit->setListIndex(valinta - 1);
        valittu_ = false;
        Show(true);
        ui::Control* jäljellä = control(QStringLiteral("Rivit"));
        const int32_t tulos = valittu_ && jäljellä ? jäljellä->ListIndex() + 1 : 0;
        Unload();
        if (tulos <= 0) {
            valinta = -1;
            KysymysPeruttu = 1;
            return 0;
        }
        valinta = tulos;
        return tulos;
    }

protected:
    void build() override
    {
        window()->resize(400, 320);
        addControl(ControlKind::Label, QStringLiteral("Kysymys")).Move(150, 120, 5700, 300);
        addControl(ControlKind::ListBox, QStringLiteral("Rivit")).Move(150, 500, 5700, 3300);
        ui::Control& ok = addControl(ControlKind::CommandButton, QStringLiteral("Ok"));
        ok.setCaption(QStringLiteral("&Ok"));
        ok.Default = true;
        ok.Move(2700, 4000, 1400, 400);
        ui::Control& peruutus = addControl(ControlKind::CommandButton, QStringLiteral("Peruutus"));
        peruutus.setCaption(QStringLiteral("&Peruutus"));
        peruutus.Cancel = true;
        peruutus.Move(4450, 4000, 1400, 400);
    }

    void onClick(ui::Control& c) override
    {
        if (c.Name() == QStringLiteral("Ok")) {
            valittu_ = true;
            Hide();
        } else if (c.Name() == QStringLiteral("Peruutus")) {
            Hide();
        }
    }

    void onDblClick(ui::Control& c) override
    {
        if (c.Name() == QStringLiteral("Rivit"))
            control(QStringLiteral("Ok"))->Click();
    }

private:
    bool valittu_ = false;
};

}  // namespace

int32_t ValintalistaKysy(int32_t& valinta, const QString& kysymys, const QString& lista, const QString& optiot)
{
    QString optioteksti = optiot;  // what the list writes back stays here
    ui::uiServices().processEvents();
    if (!ui::forms().isRegistered(ValintalistaFormNimi))
        ui::forms().registerForm(ValintalistaFormNimi, [] { return std::make_unique<ValintalistaLomake>(); });
    int32_t tulos = 0;
    ui::callByName<ui::ValintalistaSuoritus>(ui::forms().instance(ValintalistaFormNimi), [&](ui::ValintalistaSuoritus& lista_) {
        tulos = lista_.ValintalistaSuorita(kysymys, QString(), valinta, lista, optioteksti);
    });
    valinta = tulos;
    return tulos;
}

}  // namespace zelvo
