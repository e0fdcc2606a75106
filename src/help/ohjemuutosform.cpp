#include "help/ohjemuutosform.h"

#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/tekstit_perus.h"
#include "core/valitysmuuttujat.h"
#include "forms/ikkunat.h"
#include "forms/ruutunappain.h"
#include "help/ohjeperusform.h"
#include "help/ohjetiedostot.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace zelvo {

namespace {

const QString Otsikko = QStringLiteral("Label");
const QString IkkunanTeksti = QStringLiteral("MouseDownTeksti");
const QString OhjerivinTeksti = QStringLiteral("MouseMoveTeksti");
const QString KeltainenTeksti = QStringLiteral("KeltainenOhjeteksti");
const QString Näytä = QStringLiteral("Näytä");
const QString Ok = QStringLiteral("Ok");
const QString Peruutus = QStringLiteral("Peruutus");

const ui::RgbColour VaaleanKeltainen = 255 + 256 * 255 + 65536 * 192;

bool onTekstikenttä(const ui::Control& kontrolli)
{
    return kontrolli.Name() == IkkunanTeksti || kontrolli.Name() == OhjerivinTeksti
           || kontrolli.Name() == KeltainenTeksti;
}

// The help window text as it is stored, from the box's own line breaks.
QString tallennusmuotoon(const QString& ruudunTeksti)
{
    return MrkVälilyönnitPois(QString(ruudunTeksti).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

QString luettu(int16_t tiedosto, int16_t numero) { return MrkVälilyönnitPois(OhjetekstiLue(tiedosto, numero)); }

// Shows the editor modally; true when the user accepted.
bool muokkaa(OhjeMuutosForm& muokkain)
{
    KysymysPeruttu = 0;
    muokkain.Show(true);
    return KysymysPeruttu == 0;
}

}  // namespace

OhjeMuutosForm::OhjeMuutosForm() : Form(OhjeMuutosFormNimi)
{
    WinParamNro = OhjeMuutosFormIkkunapaikka;
}

void OhjeMuutosForm::build()
{
    window()->resize(560, 400);
    addControl(ui::ControlKind::Label, Otsikko, 2).Move(120, 120, 6000, 255);
    addControl(ui::ControlKind::MultiLineTextBox, IkkunanTeksti).Move(120, 400, 8160, 2700);
    addControl(ui::ControlKind::Label, Otsikko, 1).Move(120, 3240, 6000, 255);
    addControl(ui::ControlKind::TextBox, OhjerivinTeksti).Move(120, 3520, 8160, 300);
    addControl(ui::ControlKind::Label, Otsikko, 0).Move(120, 3960, 6000, 255);
    ui::Control& keltainen = addControl(ui::ControlKind::TextBox, KeltainenTeksti);
    keltainen.Move(120, 4240, 5000, 300);
    keltainen.setBackColor(VaaleanKeltainen);
    control(Otsikko, 2)->setCaption(QStringLiteral("Hiiren oikeanpuoleinen näppäin:"));
    control(Otsikko, 1)->setCaption(QStringLiteral("Hiiren liikutuksen teksti:"));
    control(Otsikko, 0)->setCaption(QStringLiteral("Keltainen ohjeteksti:"));
    if (auto* rivi = control(OhjerivinTeksti)->widgetAs<QLineEdit>())
        rivi->setMaxLength(OhjeriviEnintään);
    if (auto* rivi = keltainen.widgetAs<QLineEdit>())
        rivi->setMaxLength(KeltainenOhjeEnintään);
    const struct {
        const QString& nimi;
        const char* otsikko;
        int32_t vasen;
    } painikkeet[] = {{Näytä, "&Näytä", 120}, {Ok, "&Ok", 5280}, {Peruutus, "&Peruuta", 6780}};
    for (const auto& p : painikkeet) {
        ui::Control& painike = addControl(ui::ControlKind::CommandButton, p.nimi);
        painike.setCaption(QString::fromUtf8(p.otsikko));
        painike.Move(p.vasen, 4700, 1500, 375);
    }
    control(Peruutus)->Cancel = true;
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 5200, 8160, 255);
    setCaption(QStringLiteral("Ohjeiden muutos"));
}

QString OhjeMuutosForm::ikkunanTeksti() const { return tallennusmuotoon(control(IkkunanTeksti)->Text()); }

void OhjeMuutosForm::ikkunanTekstiAseta(const QString& teksti)
{
    control(IkkunanTeksti)->setText(QString(teksti).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString OhjeMuutosForm::ohjerivinTeksti() const { return MrkVälilyönnitPois(control(OhjerivinTeksti)->Text()); }

QString OhjeMuutosForm::keltainenTeksti() const { return MrkVälilyönnitPois(control(KeltainenTeksti)->Text()); }

void OhjeMuutosForm::kaikkiKentätNäkyviin(bool näkyviin)
{
    for (ui::Control* kontrolli : {control(Otsikko, 0), control(Otsikko, 1), control(OhjerivinTeksti),
                                   control(KeltainenTeksti)})
        kontrolli->setVisible(näkyviin);
}

void OhjeMuutosForm::onLoad()
{
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, OhjeMuutosFormIkkunapaikka);
}

void OhjeMuutosForm::onResize() { Form::onResize(); }

void OhjeMuutosForm::onQueryUnload(int16_t&, ui::UnloadMode tapa)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, OhjeMuutosFormIkkunapaikka);
    // Closed from its frame the editor takes nothing: its boxes go with the window.
    if (tapa == ui::UnloadMode::FromFrame)
        KysymysPeruttu = -1;
}

void OhjeMuutosForm::onGotFocus(ui::Control& kontrolli)
{
    if (onTekstikenttä(kontrolli))
        KenttäänTulo();
}

void OhjeMuutosForm::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    // The help window text takes its keys as they are: Enter makes a new line there.
    if (kontrolli.Name() != IkkunanTeksti)
        Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void OhjeMuutosForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == IkkunanTeksti)
        return;
    KenttäTyyppi = 0;
    if (kontrolli.Name() == KeltainenTeksti)
        KenttäPituus = KeltainenOhjeEnintään;
    else if (kontrolli.Name() == OhjerivinTeksti)
        KenttäPituus = OhjeriviEnintään;
    else
        KenttäPituus = 1;
    Form::onKeyPress(kontrolli, merkki);
}

void OhjeMuutosForm::onChange(ui::Control& kontrolli)
{
    if (!onTekstikenttä(kontrolli))
        return;
    control(Ok)->setEnabled(true);
    if (kontrolli.Name() != IkkunanTeksti)
        return;
    // A longer help window text could be stored but never read back.
    auto* ruutu = kontrolli.widgetAs<QPlainTextEdit>();
    if (!ruutu || tallennusmuotoon(ruutu->toPlainText()).size() <= OhjetekstiEnintään)
        return;
    QString teksti = ruutu->toPlainText();
    while (tallennusmuotoon(teksti).size() > OhjetekstiEnintään)
        teksti.chop(1);
    ruutu->setPlainText(teksti);
    ruutu->moveCursor(QTextCursor::End);
    ui::uiServices().beep();
    HuomautusNäytä(this, QStringLiteral("Ohjeteksti voi olla enintään ") + QString::number(OhjetekstiEnintään)
                             + QStringLiteral(" merkkiä"));
}

void OhjeMuutosForm::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == Ok) {
        Hide();
    } else if (kontrolli.Name() == Peruutus) {
        KysymysPeruttu = -1;
        Hide();
    } else if (kontrolli.Name() == Näytä) {
        OhjeKontrollille(*this, &kontrolli, ikkunanTeksti());
    }
}

void OhjeMuutosForm::onMouseMove(ui::Control&, int16_t, int16_t, double, double) { HuomautusPoistaViiveellä(this); }

OhjeMuutosForm& ohjeMuutosForm() { return ui::forms().instance<OhjeMuutosForm>(); }

int32_t OhjetekstitMuokkaa(ui::Control* kontrolli, int16_t ohjenumero)
{
    OhjeMuutosForm& muokkain = ohjeMuutosForm();
    muokkain.Load();
    const int16_t tiedostot[] = {OhjeikkunanTiedosto, OhjerivinTiedosto, KeltaisenOhjeenTiedosto};
    QString tekstit[3];
    for (int i = 0; i < 3; ++i) {
        tekstit[i] = luettu(tiedostot[i], ohjenumero);
        if (OhjetiedostoVirhe != 0)
            return OhjetiedostoVirhe;
    }
    muokkain.ikkunanTekstiAseta(tekstit[0]);
    muokkain.control(OhjerivinTeksti)->setText(tekstit[1]);
    muokkain.control(KeltainenTeksti)->setText(tekstit[2]);
    muokkain.kaikkiKentätNäkyviin(true);
    muokkain.control(Ok)->setEnabled(false);
    if (kontrolli)
        KontrolliEnabled(*kontrolli, 0);
    const bool hyväksytty = muokkaa(muokkain);
    if (kontrolli)
        KontrolliEnabled(*kontrolli, -1);
    if (!hyväksytty)
        return 0;
    OhjetekstiKirjoita(OhjeikkunanTiedosto, ohjenumero, muokkain.ikkunanTeksti());
    OhjetekstiKirjoita(OhjerivinTiedosto, ohjenumero, muokkain.ohjerivinTeksti());
    OhjetekstiKirjoita(KeltaisenOhjeenTiedosto, ohjenumero, muokkain.keltainenTeksti());
    return OhjetiedostoVirhe;
}

int32_t VinkkiMuokkaa(ui::Control* vinkkiruutu, int16_t numero)
{
    if (numero < 1)
        return 0;
    OhjeMuutosForm& muokkain = ohjeMuutosForm();
    muokkain.Load();
    // Tip 1 (the first tip added) gets the editor too, so that only what the user wrote is stored.
    const QString vinkki = luettu(VinkkienTiedosto, numero);
    if (OhjetiedostoVirhe != 0)
        return OhjetiedostoVirhe;
    muokkain.ikkunanTekstiAseta(vinkki);
    muokkain.control(Ok)->setEnabled(false);
    muokkain.kaikkiKentätNäkyviin(false);
    ui::uiServices().processEvents();
    OdotaPois();
    const bool hyväksytty = muokkaa(muokkain);
    if (muokkain.isLoaded()) {
        muokkain.control(Ok)->setEnabled(true);
        muokkain.kaikkiKentätNäkyviin(true);
    }
    if (!hyväksytty) {
        if (vinkkiruutu)
            vinkkiruutu->setVisible(false);
        return 0;
    }
    OhjetekstiKirjoita(VinkkienTiedosto, numero, muokkain.ikkunanTeksti());
    return OhjetiedostoVirhe;
}

}  // namespace zelvo
