#include "updater/PaivitysForm.h"

#include "core/huomautus.h"
#include "core/odota.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "forms/ikkunat.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"
#include "updater/paivityskansio.h"
#include "updater/verkkopaivitys.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>

namespace zelvo {

namespace {

const QString HaePäivitystiedot = QStringLiteral("HaePäivitystiedot");
const QString HaeOhjelmapäivitys = QStringLiteral("HaeOhjelmapäivitys");
const QString Info = QStringLiteral("Info");
const QString EiPäivitettävää = QStringLiteral("EiPäivitettävääLabel");
const QString Label1 = QStringLiteral("Label1");
const QString VanhatMuutokset = QStringLiteral("NäytäMyösVanhatMuutoksetCheck");
const QString Tekstiruutu = QStringLiteral("Tekstiruutu");
const QString Huomautusteksti = QStringLiteral("Huomautusteksti");

}  // namespace

PaivitysForm::PaivitysForm() : ui::Form(QStringLiteral("PaivitysForm"))
{
    WinParamNro = PäivitysIkkunapaikka;
}

void PaivitysForm::build()
{
    setCaption(QStringLiteral("Ohjelmapäivityksen haku Internetistä"));
    window()->resize(ui::twipsToPixels(7380), ui::twipsToPixels(7080));
    auto lisää = [this](ui::ControlKind laji, const QString& nimi, int32_t vasen, int32_t ylä, int32_t leveys,
                        int32_t korkeus, const QString& teksti = QString()) -> ui::Control& {
        ui::Control& kontrolli = addControl(laji, nimi);
        kontrolli.Move(vasen, ylä, leveys, korkeus);
        if (!teksti.isEmpty())
            kontrolli.setCaption(teksti);
        // Texts from the update server show as they stand, never as rich text.
        if (auto* label = kontrolli.widgetAs<QLabel>()) {
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
        }
        return kontrolli;
    };
    lisää(ui::ControlKind::CommandButton, HaePäivitystiedot, 120, 120, 4695, 495,
          QStringLiteral("&Hae päivitystiedot (info) Internetistä"));
    lisää(ui::ControlKind::Label, Info, 120, 720, 7095, 855);
    ui::Control& eiPäivitettävää = lisää(ui::ControlKind::Label, EiPäivitettävää, 120, 1800, 7095, 495);
    QFont lihava = eiPäivitettävää.widget()->font();
    lihava.setBold(true);
    eiPäivitettävää.widget()->setFont(lihava);
    eiPäivitettävää.widget()->setStyleSheet(QStringLiteral("color: blue"));
    eiPäivitettävää.setVisible(false);
    lisää(ui::ControlKind::Label, Label1, 120, 2400, 2895, 255, QStringLiteral("Ohjelmaan tehdyt muutokset:")).setEnabled(false);
    lisää(ui::ControlKind::CheckBox, VanhatMuutokset, 3720, 2400, 3495, 375,
          QStringLiteral("Näytä myös aikaisemmat muutostiedot")).setEnabled(false);
    ui::Control& teksti = lisää(ui::ControlKind::MultiLineTextBox, Tekstiruutu, 120, 2760, 7095, 3135);
    if (auto* ruutu = teksti.widgetAs<QPlainTextEdit>())
        ruutu->setReadOnly(true);
    teksti.setEnabled(false);
    lisää(ui::ControlKind::CommandButton, HaeOhjelmapäivitys, 120, 6000, 3255, 375, QStringLiteral("Hae ohjelmapäivitys"))
        .setEnabled(false);
    ui::Control& huomautus = lisää(ui::ControlKind::Label, Huomautusteksti, 120, 6480, 7095, 495);
    huomautus.widget()->setFont(lihava);
}

void PaivitysForm::Aloitus(int16_t ohjelmalaji)
{
    ohjelmalaji_ = ohjelmalaji;
    if (ohjelmalaji == 0) {
        ViestiStop(QStringLiteral("Tälle versiolle ei ole saatavana ohjelmapäivitystä."));
        return;
    }
    MuutRuudutSulje();
    if (RuudutSuljettu == 0) {
        ViestiHuutomerkki(QStringLiteral("Koska kaikkia ruutuja ei saatu suljettua, ei päivitystä nyt voi tehdä"));
        return;
    }
    OdotaPois();
    Load();
    FormNäytäModaalisena(*this);
    OdotaPois();
}

void PaivitysForm::tiedotHae()
{
    c(HaePäivitystiedot).setEnabled(false);
    Odota();
    if (ohjelmalaji_ < 1 || ohjelmalaji_ > 4) {
        ViestiStop(QStringLiteral("Virheellinen ohjelmavalinta"));
        Unload();
        return;
    }
    HuomautusNäytä(this, QStringLiteral("Otetaan yhteys sivulle ") + PäivitysOsoite(ohjelmalaji_, QStringLiteral("info.txt")));
    const QString teksti = PäivitysinfoHae(ohjelmalaji_);
    ui::Control& selitys = c(EiPäivitettävää);
    if (teksti.isEmpty()) {
        selitys.setCaption(QStringLiteral("Päivityksen info-tiedostoa ei löydy => ei voi päivittää. (Tai sitten palomuuri "
                                          "esti ohjelman pääsyn Internettiin)."));
        selitys.setVisible(true);
        OdotaPois();
        return;
    }
    const Päivitysinfo info = PäivitysinfoLue(teksti);
    for (const Määritysvirhe& virhe : info.virheet)
        ViestiHuutomerkki(MääritysvirheTeksti(virhe));
    if (!info.virheet.isEmpty())
        infoKopioTalleta(teksti);
    if (!info.yleisinfo.isEmpty())
        c(Info).setCaption(info.yleisinfo);
    for (const QString& huomautus : {info.huomautusStop, info.huomautusHuutomerkki, info.huomautus})
        if (!huomautus.isEmpty())
            VIESTI(huomautus);
    odotettuTarkiste_ = info.tarkistekoodi;
    const Päivityspäätös päätös = PäivitysPäätä(info, Ohjelmaversio);
    if (päätös.haettavissa) {
        c(HaeOhjelmapäivitys).setEnabled(true);
    } else {
        selitys.setCaption(päätös.selitys);
        selitys.setVisible(true);
    }
    kaikkiMuutokset_ = MuutoksetTekstiksi(info, Ohjelmaversio, true);
    uudetMuutokset_ = MuutoksetTekstiksi(info, Ohjelmaversio, false);
    c(Tekstiruutu).setText(uudetMuutokset_);
    for (const QString& nimi : {Tekstiruutu, Label1, VanhatMuutokset})
        c(nimi).setEnabled(true);
    OdotaPois();
}

void PaivitysForm::infoKopioTalleta(const QString& teksti)
{
    infoKopio_ = std::make_unique<QTemporaryFile>(OhjelmakansionPolku(QStringLiteral("Info-XXXXXX.tmp")));
    // Opened unnamed where the system allows it: asking its name gives it its place in the folder.
    if (infoKopio_->open() && !infoKopio_->fileName().isEmpty())
        infoKopio_->write(teksti.toLatin1());
    infoKopio_->flush();
}

void PaivitysForm::onUnload(int16_t&)
{
    infoKopio_.reset();
}

void PaivitysForm::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name().compare(HaePäivitystiedot, Qt::CaseInsensitive) == 0) {
        tiedotHae();
    } else if (kontrolli.Name().compare(VanhatMuutokset, Qt::CaseInsensitive) == 0) {
        c(Tekstiruutu).setText(kontrolli.Value() != 0 ? kaikkiMuutokset_ : uudetMuutokset_);
    } else if (kontrolli.Name().compare(HaeOhjelmapäivitys, Qt::CaseInsensitive) == 0) {
        kontrolli.setEnabled(false);
        c(Label1).setVisible(false);
        ui::Control& teksti = c(Tekstiruutu);
        teksti.setEnabled(false);
        teksti.setText(QStringLiteral("Ohjelman päivitys käynnissä. Odota.\r\n"));
        HuomautusNäytä(this, QStringLiteral("Noudetaan ohjelmapäivitys sivulta ")
                                 + PäivitysOsoite(ohjelmalaji_, QStringLiteral("paivitysfile.zip")));
        OhjelmapäivitysHae(ohjelmalaji_, odotettuTarkiste_, testitila_,
                           [&teksti](const QString& rivi) { teksti.setText(teksti.Text() + rivi); });
    }
}

void PaivitysForm::testitilaKatso(QChar merkki)
{
    näppäillyt_ = (näppäillyt_ + merkki).right(4);
    if (PäivityksenTestikoodi.isEmpty() || näppäillyt_ != PäivityksenTestikoodi)
        return;
    testitila_ = true;
    ui::InputRequest pyyntö;
    pyyntö.prompt = QStringLiteral("Anna versionro:");
    pyyntö.caption = QStringLiteral("Testi");
    pyyntö.defaultText = Ohjelmaversio;
    // A cancelled or blank answer keeps the running version: the downgrade check compares with it.
    if (const auto versio = ui::uiServices().inputText(pyyntö); versio && !versio->trimmed().isEmpty())
        Ohjelmaversio = versio->trimmed();
    VIESTI(QStringLiteral("Testitoiminto"));
}

void PaivitysForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name().compare(Tekstiruutu, Qt::CaseInsensitive) == 0) {
        merkki = 0;  // the text is read only
        return;
    }
    if (kontrolli.Name().compare(HaePäivitystiedot, Qt::CaseInsensitive) == 0)
        testitilaKatso(QChar(merkki));
    ui::Form::onKeyPress(kontrolli, merkki);
}

void PäivitysFormAloitus(int16_t ohjelmalaji)
{
    ui::forms().instance<PaivitysForm>().Aloitus(ohjelmalaji);
}

}  // namespace zelvo
