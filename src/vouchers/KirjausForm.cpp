#include "vouchers/KirjausForm.h"

#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/luvut.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Colours.h"
#include "vouchers/jatkotosite.h"
#include "vouchers/kirjauspvm.h"
#include "vouchers/tositetallennus.h"

namespace zelvo {

namespace {

constexpr int Kenttiä = 15;
constexpr int Tositenumero = 0;
constexpr int Päivämäärä = 1;
constexpr int Tilinumero = 2;
constexpr int Markat = 3;
constexpr int Vientiselitys = 4;
constexpr int Tositelaji = 5;
constexpr int Tositeselitys = 6;
constexpr int EnsimmäinenDimensio = 7;
constexpr int Asiakasnumero = 12;
constexpr int Määrä = 13;
constexpr int Eurot = 14;

bool Asetus(const QString& osio, const QString& avain)
{
    return LukuTekstistä(ParametritMemoArvo(QStringLiteral("Parametrimemo"), osio, avain)) != 0;
}

QString Summateksti(Currency summa)
{
    return SummaTekstiksi(summa.toDouble()).trimmed();
}

}  // namespace

KirjausForm::KirjausForm() : Form(KirjausFormNimi)
{
    WinParamNro = 155;
}

void KirjausForm::build()
{
    setCaption(QStringLiteral("Kirjaus päiväkirjaan"));
    for (int i = 0; i < Kenttiä; ++i)
        addControl(ui::ControlKind::TextBox, QStringLiteral("TietoKenttä"), i);
    ui::Control& laji = addControl(ui::ControlKind::ComboBox, QStringLiteral("SaldoreskontratyyppiCombo"));
    for (const char* kohta : {"0=ei", "1=Myyntilasku", "2=Ostolasku", "3=Myyntisuoritus", "4=Ostosuoritus"})
        laji.AddItem(QString::fromLatin1(kohta));
    laji.setListIndex(0);
    addControl(ui::ControlKind::CheckBox, QStringLiteral("KirjausruudunCheck"), 0).setCaption(QStringLiteral("Täsmäytetty"));
    addControl(ui::ControlKind::CheckBox, QStringLiteral("KirjausruudunCheck"), 1).setCaption(QStringLiteral("Tarkastettava"));
    addControl(ui::ControlKind::ComboBox, QStringLiteral("AlvProsenttiCombo"));
    addControl(ui::ControlKind::CheckBox, QStringLiteral("SeuraavanTilikaudenTosite"))
        .setCaption(QStringLiteral("Seuraavan tilikauden tosite"));
    for (int i = 0; i < 3; ++i)
        addControl(ui::ControlKind::Label, QStringLiteral("SummaLabel"), i).setCaption(QStringLiteral("0,00"));
    addControl(ui::ControlKind::Label, QStringLiteral("JatkotositeEnabled")).setCaption(QStringLiteral("Jatketaan edellistä tositetta "));
    addControl(ui::ControlKind::Label, QStringLiteral("KorjataanTositettaLabel")).setCaption(QStringLiteral("Korjataan vientiriviä"));
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti"));
    addControl(ui::ControlKind::CommandButton, QStringLiteral("OkButton")).setCaption(QStringLiteral("Ok"));
    kontrolli(u"JatkotositeEnabled").setVisible(false);
    kontrolli(u"KorjataanTositettaLabel").setVisible(false);
    Tila.KirjausAloitettu = QDateTime::currentDateTime();
}

void KirjausForm::onClick(ui::Control& control)
{
    if (control.Name() == QStringLiteral("OkButton"))
        VientiriviTalleta(kontrolli(u"KorjataanTositettaLabel").Visible() ? Vientitoiminta::Korjaus : Vientitoiminta::Uusi);
}

ui::Control& KirjausForm::kontrolli(const char16_t* nimi, int indeksi) const
{
    return *control(QString::fromUtf16(nimi), indeksi);
}

ui::Control& KirjausForm::TietoKenttä(int i) const
{
    return kontrolli(u"TietoKenttä", i);
}

void KirjausForm::KirjausAloita()
{
    if (isLoaded() && window()->isVisible()) {
        Show(isModal());
        return;
    }
    if (Show() != 0)
        return;
    UusiTosite();
    if (LukuTekstistä(KenttäLue(ParametritNro, QStringLiteral("Tositelajit_käytössä")).toString()) == 0) {
        fokusKenttään(Tositenumero);
        return;
    }
    // The voucher type of the year's latest entry is proposed.
    auto viimeisin = Tietokanta->openRecordset(
        QStringLiteral("Select Tositelaji from Vienti where Yksilöinti=(Select max(Yksilöinti) from vienti where Viennin_tyyppi=0)"),
        jet::RecordsetType::Dynaset);
    if (viimeisin && viimeisin->hasCurrentRecord())
        TietoKenttä(Tositelaji).setText(viimeisin->value(0).value_or(QVariant()).toString().trimmed());
    fokusKenttään(Tositelaji);
}

void KirjausForm::UusiTosite()
{
    otsikkoLukitse(false);
    Tila.SeuraavanTilikaudenTosite = kontrolli(u"SeuraavanTilikaudenTosite").Value() != 0;
    Tila.tositelaji = TietoKenttä(Tositelaji).Text();
    UusiTositeTila(Tila, Asetus(QStringLiteral("Kirjausruutu"), QStringLiteral("EhdotaEdellistäTositeselitystä")));
    otsikkoKenttiin();
    TyhjennäVientirivitaulukko();
    VientiriviTyhjennä();
    KirjausPvmTarkasta();
}

void KirjausForm::TyhjennäVientirivitaulukko()
{
    zelvo::TyhjennäVientirivitaulukko(Tila);
    summatNäytä();
    TietoKenttä(Markat).setText(QStringLiteral("0,00"));
    TietoKenttä(Tilinumero).setText(QString());
    TietoKenttä(Vientiselitys).setText(QString());
    kontrolli(u"KorjataanTositettaLabel").setVisible(false);
    fokusKenttään(Päivämäärä);
}

void KirjausForm::VientiriviTyhjennä()
{
    Vientisyöttö syöttö = rivikentät();
    zelvo::VientiriviTyhjennä(Tila, syöttö);
    rivikentätAseta(syöttö);
}

int16_t KirjausForm::VientiriviTalleta(Vientitoiminta toiminta)
{
    otsikkoTilaan();
    Tila.korjataan = kontrolli(u"KorjataanTositettaLabel").Visible();
    Vientisyöttö syöttö = rivikentät();
    const Vientitulos tulos = zelvo::VientiriviTalleta(Tila, syöttö, toiminta, vientiyhteys());
    if (!tulos.tallennettu)
        rivikentätAseta(syöttö);
    summatNäytä();
    if (tulos.tulos != 0)
        kontrolli(u"KorjataanTositettaLabel").setVisible(false);
    if (tulos.fokus >= 0)
        fokusKenttään(tulos.fokus);
    return tulos.tulos;
}

void KirjausForm::TallennaTosite()
{
    otsikkoTilaan();
    Tallennusyhteys yhteys;
    yhteys.huomautus = [this](const QString& teksti) { HuomautusNäytä(this, teksti); };
    yhteys.päiväkirjaSelausruutuun = PäiväkirjaSelausruutuunKoukku;
    yhteys.uusiTosite = [this](Tositetila&) { UusiTosite(); };
    zelvo::TallennaTosite(Tila, yhteys);
}

void KirjausForm::JatkotositeAloita()
{
    zelvo::JatkotositeAloita(Tila);
    otsikkoKenttiin();
    otsikkoLukitse(true);
}

bool KirjausForm::KirjausPvmTarkasta()
{
    Tila.SeuraavanTilikaudenTosite = kontrolli(u"SeuraavanTilikaudenTosite").Value() != 0;
    const KirjauspvmTulos tulos = zelvo::KirjausPvmTarkasta(TietoKenttä(Päivämäärä).Text(), Tila.SeuraavanTilikaudenTosite);
    TietoKenttä(Päivämäärä).setBackColor(tulos.rajoissa ? ui::QBColor(15) : 0x0000FF);
    if (!tulos.rajoissa)
        HuomautusNäytä(this, tulos.viesti);
    return tulos.rajoissa;
}

Vientiyhteys KirjausForm::vientiyhteys()
{
    Vientiyhteys yhteys;
    yhteys.saldoreskontrakohdistus = SaldoreskontrakohdistusKoukku;
    yhteys.tallenna = [this](Tositetila&) {
        TallennaTosite();
        return Tila.rivit.isEmpty();
    };
    yhteys.huomautus = [this](const QString& teksti) {
        TietoKenttä(Päivämäärä).setBackColor(0x0000FF);
        HuomautusNäytä(this, teksti);
    };
    return yhteys;
}

Vientisyöttö KirjausForm::rivikentät() const
{
    Vientisyöttö s;
    s.tilinro = TietoKenttä(Tilinumero).Text();
    s.mk = TietoKenttä(Markat).Text();
    s.euro = TietoKenttä(Eurot).Text();
    s.selitys = TietoKenttä(Vientiselitys).Text();
    for (int i = 0; i < 5; ++i) {
        const ui::Control& kenttä = TietoKenttä(EnsimmäinenDimensio + i);
        s.dimensiot[size_t(i)] = kenttä.Enabled() ? kenttä.Text() : QString();
    }
    s.saldoreskontratyyppi = int16_t(std::max(0, kontrolli(u"SaldoreskontratyyppiCombo").ListIndex()));
    s.saldoreskontraAsnro = TietoKenttä(Asiakasnumero).Text();
    s.täsmäytetty = kontrolli(u"KirjausruudunCheck", 0).Value() != 0;
    s.tarkastettava = kontrolli(u"KirjausruudunCheck", 1).Value() != 0;
    s.määrä = TietoKenttä(Määrä).Text();
    s.alvProsentti = kontrolli(u"AlvProsenttiCombo").Text();
    s.alvValinta = kontrolli(u"AlvProsenttiCombo").ListIndex();
    return s;
}

void KirjausForm::rivikentätAseta(const Vientisyöttö& s)
{
    TietoKenttä(Tilinumero).setText(s.tilinro);
    TietoKenttä(Markat).setText(s.mk);
    TietoKenttä(Eurot).setText(s.euro);
    TietoKenttä(Vientiselitys).setText(s.selitys);
    TietoKenttä(Asiakasnumero).setText(s.saldoreskontraAsnro);
    TietoKenttä(Määrä).setText(s.määrä);
    kontrolli(u"SaldoreskontratyyppiCombo").setListIndex(s.saldoreskontratyyppi);
}

void KirjausForm::otsikkoTilaan()
{
    Tila.tositenumero = TietoKenttä(Tositenumero).Text();
    Tila.pvm = TietoKenttä(Päivämäärä).Text();
    Tila.tositelaji = TietoKenttä(Tositelaji).Text();
    Tila.tositeselitys = TietoKenttä(Tositeselitys).Text();
    Tila.SeuraavanTilikaudenTosite = kontrolli(u"SeuraavanTilikaudenTosite").Value() != 0;
}

void KirjausForm::otsikkoKenttiin()
{
    TietoKenttä(Tositenumero).setText(Tila.tositenumero);
    TietoKenttä(Päivämäärä).setText(Tila.pvm);
    TietoKenttä(Tositelaji).setText(Tila.tositelaji);
    TietoKenttä(Tositeselitys).setText(Tila.tositeselitys);
}

void KirjausForm::otsikkoLukitse(bool lukossa)
{
    kontrolli(u"JatkotositeEnabled").setVisible(lukossa);
    for (int kenttä : {Tositenumero, Päivämäärä, Tositeselitys})
        TietoKenttä(kenttä).setEnabled(!lukossa);
}

void KirjausForm::summatNäytä()
{
    const bool euroina = Tila.TositteenKäsittelyvaluutta != 0;
    const Currency debet = euroina ? Tila.DebetSummaEuro : Tila.DebetSummaMk;
    const Currency kredit = euroina ? Tila.KreditSummaEuro : Tila.KreditSummaMk;
    kontrolli(u"SummaLabel", 0).setCaption(Summateksti(debet));
    kontrolli(u"SummaLabel", 1).setCaption(Summateksti(kredit));
    kontrolli(u"SummaLabel", 2).setCaption(Summateksti(debet + kredit));
}

void KirjausForm::fokusKenttään(int kenttä)
{
    FokusAseta(&TietoKenttä(kenttä));
}

}  // namespace zelvo
