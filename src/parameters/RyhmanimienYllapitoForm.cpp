#include "parameters/RyhmanimienYllapitoForm.h"

#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/metatiedot.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/kytketytkentat.h"
#include "forms/nappaimet.h"
#include "forms/popupvalikko.h"
#include "forms/selausnappaimet.h"
#include "forms/selausnappaimet_pyynto.h"
#include "forms/sidonta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <algorithm>
#include <vector>

namespace zelvo {

namespace {

constexpr int LisäkenttiäEnintään = 4;

std::vector<RyhmänimienYlläpitoForm*>& ikkunat()
{
    static std::vector<RyhmänimienYlläpitoForm*> kaikki;
    return kaikki;
}

}  // namespace

RyhmänimienYlläpitoForm::RyhmänimienYlläpitoForm() : Form(RyhmänimienYlläpitoFormNimi)
{
    // The window keeps the place and size of its design: the common load and resize hooks stay out.
    hookUse.load = false;
    hookUse.resize = false;
    ikkunat().push_back(this);
}

RyhmänimienYlläpitoForm::~RyhmänimienYlläpitoForm()
{
    std::erase(ikkunat(), this);
}

RyhmänimienYlläpitoForm& RyhmänimienYlläpitoFormAvaa()
{
    RyhmänimienYlläpitoForm* ikkuna = nullptr;
    for (RyhmänimienYlläpitoForm* vanha : ikkunat())
        if (!vanha->isLoaded())
            ikkuna = vanha;
    if (!ikkuna)
        ikkuna = &ui::forms().create<RyhmänimienYlläpitoForm>();
    ikkuna->Load();
    FormNäytä(*ikkuna);
    return *ikkuna;
}

ui::Control& RyhmänimienYlläpitoForm::c(const QString& nimi, int indeksi) const
{
    return *control(nimi, indeksi);
}

ui::Control& RyhmänimienYlläpitoForm::TietoKenttä(int indeksi) const
{
    return c(QStringLiteral("TietoKenttä"), indeksi);
}

void RyhmänimienYlläpitoForm::onLoad()
{
    Alkutoimet();
}

void RyhmänimienYlläpitoForm::Alkutoimet()
{
    parametrit_ = RyhmänimienYlläpitoPyyntö;
    Odota();
    const auto arvo = [this](const QString& osio, const QString& avain) { return ToimintopyyntöArvo(parametrit_, osio, avain); };
    const QString ryhmä = QStringLiteral("Ryhmänimet");
    if (const QString nimitys = arvo(ryhmä, QStringLiteral("Nimitys")); !nimitys.isEmpty()) {
        Tag = nimitys;
        setCaption(nimitys);
    }
    taulu_ = arvo(ryhmä, QStringLiteral("Taulu"));
    taulupaikka_ = int16_t(DblaskutusTietoja(taulu_, QVariant(), QStringLiteral("Taulunro")).toInt());
    HelpContextID = int32_t(LukuAlusta(arvo(QStringLiteral("RyhmäForm"), QStringLiteral("HelpNro"))));

    avainkenttä_ = arvo(ryhmä, QStringLiteral("Avainkenttä"));
    kentät_ = avainkenttä_;
    if (const QString otsikko = arvo(ryhmä, QStringLiteral("Avainkentän_nimitys")); !otsikko.isEmpty())
        c(QStringLiteral("RyhmänroTeksti"), 0).setCaption(otsikko);
    kentät_ += u'/' + arvo(ryhmä, QStringLiteral("Nimikenttä"));
    if (const QString otsikko = arvo(ryhmä, QStringLiteral("Nimikentän_nimitys")); !otsikko.isEmpty())
        c(QStringLiteral("Ryhmäteksti"), 1).setCaption(otsikko);
    // A request asking for more extra fields than the window has gets the four it has.
    const int lisäkenttiä = std::clamp(int(LukuAlusta(arvo(ryhmä, QStringLiteral("Lisäkenttälkm")))), 0, LisäkenttiäEnintään);
    for (int n = 1; n <= lisäkenttiä; ++n) {
        const QString osio = QStringLiteral("Lisäkenttä") + QString::number(n);
        const QString kenttä = arvo(osio, QStringLiteral("Kenttä"));
        kentät_ += u'/' + kenttä;
        const QString nimitys = arvo(osio, QStringLiteral("Nimitys"));
        ui::Control& otsikko = c(QStringLiteral("Ryhmäteksti"), n + 1);
        otsikko.setCaption(nimitys.isEmpty() ? kenttä : nimitys);
        otsikko.setVisible(true);
        TietoKenttä(n + 1).setVisible(true);
    }

    KytketytKentätRekisteröi(this, 0, taulu_, avainkenttä_, &c(QStringLiteral("AutoPalautuskenttä")));
    QString kytketty;
    KytkettyKenttäTeksti(this, taulu_, avainkenttä_, kytketty);
    TietoKenttä(0).setText(kytketty);
    HaeTietue();
    OdotaPois();
}

void RyhmänimienYlläpitoForm::HaeTietue()
{
    Odota();
    const QString avain = TietoKenttä(0).Text().trimmed();
    if (avain.isEmpty()) {
        jet::Recordset* tietue = TaulupaikanTietue(taulupaikka_);
        if (tietue && tietue->recordCount() > 0) {
            tietue->moveFirst();
            TiedotRuutuun();
        } else {
            HuomautusNäytä(this, QStringLiteral("Avainkenttä ei saa olla tyhjä"));
            FokusAseta(&TietoKenttä(0));
        }
    } else if (LukuAlusta(avain) < 0) {
        VIESTI(QStringLiteral("Virheellinen avaintieto"));
        FokusAseta(&TietoKenttä(0));
    } else if (TauluHae(taulupaikka_, avainkenttä_, QStringLiteral("="), avain) == 0) {
        TiedotRuutuun();
    } else {
        uusiTietueRuutuun(avain);
    }
    OdotaPois();
}

void RyhmänimienYlläpitoForm::uusiTietueRuutuun(const QString& avain)
{
    uusi_ = -1;
    RuutuunSiirtoKäynnissä = -1;
    TauluRuutuunPäiväyksin(*this, kentät_, taulupaikka_);
    c(QStringLiteral("Luontipvm")).setCaption(QString());
    c(QStringLiteral("Muutospvm")).setCaption(QString());
    TietoKenttä(0).setText(avain);
    TietoKenttä(1).setText(QStringLiteral("Uusi ") + taulu_);
    TietoKenttä(2).setText(QString());
    RuutuunSiirtoKäynnissä = 0;
    c(QStringLiteral("Talleta")).setEnabled(false);
    c(QStringLiteral("Poista")).setEnabled(false);
}

void RyhmänimienYlläpitoForm::TiedotRuutuun()
{
    RuutuunSiirtoKäynnissä = -1;
    uusi_ = 0;
    LuontiMuutosPvmNäytä(*this, taulupaikka_);
    TauluRuutuun(*this, kentät_, taulupaikka_);
    QString avain = TietoKenttä(0).Text();
    KytketytKentätPäivitä(this, taulu_, avainkenttä_, avain);
    c(QStringLiteral("Talleta")).setEnabled(false);
    c(QStringLiteral("Poista")).setEnabled(true);
    RuutuunSiirtoKäynnissä = 0;
}

void RyhmänimienYlläpitoForm::TiedotRuudustaTauluun()
{
    Odota();
    Tietokanta->beginTrans();
    if (!RuutuTauluun(*this, kentät_, taulupaikka_, uusi_)) {
        Tietokanta->rollback();
    } else if (TauluTalletaJaPäivitä(taulupaikka_)) {
        Tietokanta->commitTrans();
    } else {
        if (jet::Recordset* tietue = TaulupaikanTietue(taulupaikka_))
            tietue->cancelUpdate();
        Tietokanta->rollback();
    }
    FokusAseta(&TietoKenttä(0));
    OdotaPois();
}

void RyhmänimienYlläpitoForm::Talleta_Click()
{
    TiedotRuudustaTauluun();
    FokusAseta(&TietoKenttä(0));
    HaeTietue();
}

void RyhmänimienYlläpitoForm::Poista_Click()
{
    const QString teksti = TietoKenttä(0).Text() + u' ' + TietoKenttä(1).Text();
    KylläEiVastaus = 0;
    KysymysTeksti = QStringLiteral("Poistetaanko ") + teksti + u'?';
    Kysymys();
    if (KylläEiVastaus != 1)
        return;
    // Other windows move the shared recordset: the shown record is sought again before the delete.
    const QString avain = TietoKenttä(0).Text().trimmed();
    Tietokanta->beginTrans();
    if (TauluHae(taulupaikka_, avainkenttä_, QStringLiteral("="), avain) == 0 && !TauluPoista(taulupaikka_)) {
        Tietokanta->rollback();
        ErrorShow(QString());
        return;
    }
    Tietokanta->commitTrans();
    SelButton_Click(SelaaEdellinen);
    HuomautusNäytä(this, teksti + QStringLiteral(" poistettu"));
}

void RyhmänimienYlläpitoForm::Sulje_Click()
{
    Unload(ui::UnloadMode::FromCode);
}

void RyhmänimienYlläpitoForm::SelButton_Click(int suunta)
{
    c(QStringLiteral("Poista")).setEnabled(false);
    if (c(QStringLiteral("Talleta")).Enabled()
        && KysymysKylläEi(QStringLiteral("Ruudussa olevaa tietoa (") + taulu_
                              + QStringLiteral(") on muutettu,\r\nhylätäänkö muutos (=ei tallenneta)?"),
                          0)
               != -1) {
        FokusAseta(&TietoKenttä(1));
        return;
    }
    c(QStringLiteral("Talleta")).setEnabled(false);
    uusi_ = 0;
    int16_t d = int16_t(suunta);
    DbTableSelaa(this, &TietoKenttä(0), avainkenttä_, taulupaikka_, d);
    HaeTietue();
    FokusAseta(&TietoKenttä(0));
}

void RyhmänimienYlläpitoForm::KäsiteltäväKenttäNimi(int indeksi)
{
    KäsiteltäväKenttä = kentät_.section(u'/', indeksi, indeksi);
    PopupKomentolista = QStringLiteral("Etsi ") + KäsiteltäväKenttä;
}

void RyhmänimienYlläpitoForm::PopupToimintoSuorita()
{
    if (PopupValittu == 1)
        NäppäimetLähetä(QStringLiteral("{F7}"), 0);
    PopupValittu = 0;
}

void RyhmänimienYlläpitoForm::onActivate()
{
    LaskinKohde = control(QStringLiteral("Talleta"));
    Form::onActivate();
}

void RyhmänimienYlläpitoForm::onDeactivate()
{
    Form::onDeactivate();
}

void RyhmänimienYlläpitoForm::onUnload(int16_t&)
{
    KytketytKentätRekisteröi(this, 1, QString(), QString(), nullptr);
}

}  // namespace zelvo
