#include "forms/naytonnappaimisto.h"

#include "core/ikkunapaikat.h"
#include "core/valitysmuuttujat.h"
#include "forms/ikkunat.h"
#include "forms/nappaimet.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/UiServices.h"

#include <QLineEdit>

namespace zelvo {

namespace {

using ui::ControlKind;

const QString Tekstikenttä = QStringLiteral("Tekstikenttä");
const QString Kirjain = QStringLiteral("Kirjain");
constexpr int Sarakkeita = 21;
constexpr int32_t NäppäimenKoko = 420;
constexpr int16_t TekstinPituus = 50;

QString näppäinmerkit()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXYZÅÄÖ0123456789!\"#¤%&/()=+?§½*$\\:");
}

bool onPeitetty(const ui::Control& kontrolli)
{
    const auto* rivi = kontrolli.widgetAs<QLineEdit>();
    return rivi && rivi->echoMode() != QLineEdit::Normal;
}

}  // namespace

TekstinsyöttöForm::TekstinsyöttöForm() : Form(TekstinsyöttöNimi)
{
    WinParamNro = TekstinsyöttöIkkunapaikka;
}

void TekstinsyöttöForm::build()
{
    window()->resize(640, 230);
    ui::Control& otsikko = addControl(ControlKind::Label, QStringLiteral("Label"), 0);
    otsikko.setCaption(QStringLiteral("Teksti:"));
    otsikko.Move(120, 150, 800, 255);
    addControl(ControlKind::TextBox, Tekstikenttä).Move(950, 120, 7800, 330);
    ui::Control& ensimmäinen = addControl(ControlKind::CommandButton, Kirjain, 0);
    ensimmäinen.setCaption(QStringLiteral("A"));
    ensimmäinen.Tag = QStringLiteral("/FONTSIZEKERROIN=1.5");
    ensimmäinen.Move(120, 600, NäppäimenKoko, NäppäimenKoko);
    const struct {
        const char* nimi;
        const char* teksti;
        int32_t vasen;
    } napit[] = {{"Tyhjennä", "&Tyhjennä", 120},
                 {"PoistaYksiMerkki", "&Poista merkki", 1700},
                 {"Ok", "&Ok", 5800},
                 {"Peruuta", "&Peruuta", 7400}};
    for (const auto& nappi : napit) {
        ui::Control& painike = addControl(ControlKind::CommandButton, QString::fromUtf8(nappi.nimi));
        painike.setCaption(QString::fromUtf8(nappi.teksti));
        painike.Move(nappi.vasen, 2050, 1450, 400);
    }
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 2600, 8600, 255);
}

void TekstinsyöttöForm::onLoad()
{
    setCaption(QStringLiteral("Tekstin syöttö"));
    Merkit = näppäinmerkit();
    for (int n = 0; n < TekstinsyöttöNäppäimiä; ++n) {
        ui::Control* näppäin = LoadElement(Kirjain, n);
        näppäin->Move(120 + (n % Sarakkeita) * NäppäimenKoko, 600 + (n / Sarakkeita) * NäppäimenKoko,
                      NäppäimenKoko, NäppäimenKoko);
        näppäin->setVisible(n < Merkit.size());
        if (n < Merkit.size())
            näppäin->setCaption(Merkit.at(n) == QLatin1Char('&') ? QStringLiteral("&&") : QString(Merkit.at(n)));
    }
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, TekstinsyöttöIkkunapaikka);
}

void TekstinsyöttöForm::SyötäTeksti(ui::Control& kontrolli)
{
    kohde_ = &kontrolli;
    Load();
    ui::Control& teksti = *control(Tekstikenttä);
    teksti.setPasswordChar(onPeitetty(kontrolli) ? QStringLiteral("*") : QString());
    teksti.setText(kontrolli.Text());
    Show(true);
}

void TekstinsyöttöForm::onActivate()
{
    LaskinKohde = control(QStringLiteral("Ok"));
}

void TekstinsyöttöForm::onDeactivate()
{
    LaskinKohde = ui::ControlRef();
}

void TekstinsyöttöForm::onQueryUnload(int16_t&, ui::UnloadMode)
{
    OhjeKohdeForm = nullptr;
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, TekstinsyöttöIkkunapaikka);
}

void TekstinsyöttöForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == Tekstikenttä) {
        KenttäPituus = TekstinPituus;
        KenttäTyyppi = 0;
    } else if (kontrolli.Name() != Kirjain) {
        KenttäPituus = 1;
        KenttäTyyppi = 0;
    }
    Form::onKeyPress(kontrolli, merkki);
}

void TekstinsyöttöForm::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == Kirjain)
        merkkiLisää(kontrolli.Index());
    else if (nimi == QStringLiteral("PoistaYksiMerkki"))
        merkkiPoista();
    else if (nimi == QStringLiteral("Tyhjennä"))
        control(Tekstikenttä)->setText(QString());
    else if (nimi == QStringLiteral("Ok"))
        hyväksy();
    else if (nimi == QStringLiteral("Peruuta"))
        FormSulje(*this);
}

void TekstinsyöttöForm::merkkiLisää(int näppäin)
{
    if (näppäin < 0 || näppäin >= Merkit.size())
        return;
    QString merkki(Merkit.at(näppäin));
    if (CapsLockTila() == 0)
        merkki = merkki.toLower();
    ui::Control& teksti = *control(Tekstikenttä);
    if (teksti.SelLength() > 0) {
        const QString vanha = teksti.Text();
        const int32_t alku = teksti.SelStart();
        teksti.setText(vanha.left(alku) + merkki + vanha.mid(alku + teksti.SelLength()));
    } else {
        teksti.setText(teksti.Text() + merkki);
    }
}

void TekstinsyöttöForm::merkkiPoista()
{
    ui::Control& teksti = *control(Tekstikenttä);
    const QString vanha = teksti.Text();
    if (teksti.SelLength() > 0)
        teksti.setText(vanha.left(teksti.SelStart()) + vanha.mid(teksti.SelStart() + teksti.SelLength()));
    else
        teksti.setText(vanha.left(vanha.size() - 1));
}

// The text replaces the edited control's value as typed characters, each through that control's
// key handlers and key filter; they go to that control only, never to whatever has the focus.
void TekstinsyöttöForm::hyväksy()
{
    if (!Visible())
        return;
    Hide();
    ui::Control* kohde = kohde_.get();
    if (!kohde)
        return;
    // The whole value is selected, as entering the field selects it, so the typed text replaces it.
    kohde->setSelStart(0);
    kohde->setSelLength(int32_t(kohde->Text().size()));
    TekstiNäppäile(*kohde, control(Tekstikenttä)->Text());
    ui::uiServices().processEvents();
}

void TekstinsyöttöForm::suoraanKirjoita()
{
    Hide();
    if (ui::Control* kohde = kohde_.get())
        kohde->setText(control(Tekstikenttä)->Text());
}

int16_t TekstinsyöttöForm::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    constexpr int16_t VasenPainike = 1;
    if (kontrolli.Name() == QStringLiteral("Ok") && painike == VasenPainike && vaihto == ui::CtrlMask && Visible())
        suoraanKirjoita();
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

void TekstinsyöttöAsenna()
{
    ui::forms().registerForm(TekstinsyöttöNimi, [] { return std::make_unique<TekstinsyöttöForm>(); });
    runkoKoukut().tekstinSyöttö = [](ui::Control& kontrolli) {
        if (auto* näppäimistö = dynamic_cast<TekstinsyöttöForm*>(ui::forms().instance(TekstinsyöttöNimi)))
            näppäimistö->SyötäTeksti(kontrolli);
    };
}

}  // namespace zelvo
