#include "journal/alvselaus.h"

#include "session/sovellustoiminto.h"
#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/viestit.h"
#include "database/selaus.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/kontrollikoukut.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flex.h"
#include "journal/alvajonpoisto.h"
#include "lists/tktulostus.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

namespace {

constexpr int16_t AlvSelausIkkunapaikka = 186;

bool käytössä(const char* kenttä)
{
    return ParametriPäällä(QString::fromUtf8(kenttä));
}

void aseta(QString& teksti, const QString& osio, const QString& avain, QString arvo)
{
    ParametriKäsittele(osio, avain, arvo, teksti, QStringLiteral("{Aseta}"));
}

}  // namespace

AlvSelaus::AlvSelaus() : Selausikkunakehys(AlvSelausNimi, QStringLiteral("Alv-tapahtumien selaus"), AlvSelausIkkunapaikka) {}

void AlvSelaus::build()
{
    addControl(ui::ControlKind::ComboBox, QStringLiteral("TaulukkoonCombo")).Move(120, 120, 6000, 300);
    ui::Control& tulosta = addControl(ui::ControlKind::CommandButton, QStringLiteral("TulostaAlvLaskelma"));
    tulosta.setCaption(QStringLiteral("Uudelleentulosta alv-laskelma"));
    tulosta.Move(6300, 90, 2600, 360);
    ui::Control& poista = addControl(ui::ControlKind::CommandButton, QStringLiteral("PoistaAlvTosite"));
    poista.setCaption(QStringLiteral("Poista käsitelty alv-automaattikirjaus"));
    poista.Move(9000, 90, 3300, 360);
    kehysRakenna(12600, 7500, 600);
}

int32_t AlvSelaus::ajo() const
{
    if (!isLoaded())
        return 0;
    return int32_t(LukuTekstistä(c(QStringLiteral("TaulukkoonCombo")).Text().section(u':', 0, 0)));
}

void AlvSelaus::Aloitus()
{
    Odota();
    auto ajot = Tietokanta->openRecordset(QString::fromUtf8(AlvAjotSql));
    if (!ajot || !ajot->hasCurrentRecord()) {
        OdotaPois();
        ViestiHuutomerkki(QStringLiteral("Yhtään alv-automaattikirjausta ei ole tehty => ei voi selata"));
        FormPura(*this);
        return;
    }
    Load();
    ui::Control& lista = c(QStringLiteral("TaulukkoonCombo"));
    listaTäytössä_ = true;
    lista.Clear();
    kuukaudet_.clear();
    for (; ajot->hasCurrentRecord(); ajot->moveNext()) {
        const QVariant alku = ajot->value(2).value_or(QVariant());
        const QString kuukausi = PvmMuotoile(50, alku);
        kuukaudet_ << kuukausi;
        lista.AddItem(LukuTekstinä(ajot->value(0).value_or(QVariant()).toDouble()) + QStringLiteral(": ") + kuukausi
                      + QStringLiteral(" : ") + PvmNäytölle(alku) + QStringLiteral(" .. ")
                      + PvmNäytölle(ajot->value(3).value_or(QVariant())) + QStringLiteral(", vientilkm=")
                      + LukuTekstinä(ajot->value(1).value_or(QVariant()).toDouble()));
    }
    lista.setListIndex(lista.ListCount() - 1);
    listaTäytössä_ = false;
    TiedotTaulukkoon();
    FormNäytä(*this);
    OdotaPois();
}

void AlvSelaus::TiedotTaulukkoon()
{
    const int32_t n = ajo();
    if (n <= 0)
        return;
    const QString sql = QStringLiteral("Select ") + (käytössä("Tositelajit_käytössä") ? QStringLiteral("Tositelaji,") : QString())
        + QStringLiteral("Tositenumero,Pvm,Tilinro") + (käytössä("Mk_käytössä") ? QStringLiteral(",Vienti_mk") : QString())
        + (käytössä("Euro_käytössä") ? QStringLiteral(",Vienti_euro") : QString())
        + QStringLiteral(",Alv_koodi,Alv_prosentti, Vientiselitys, Viennin_tyyppi ") + QStringLiteral(" from vienti where alv_käsitelty=")
        + QString::number(n) + QStringLiteral(" order by Pvm,Yksilöinti");
    if (!kyselyAja(sql))
        return;
    grid::FlexGrid& taulukko = FlexKontrolli();
    // The columns change with the currencies and voucher types in use.
    for (int sarake = 0; sarake < taulukko.Cols(); ++sarake)
        taulukko.setColumnHidden(sarake, false);
    const int tyyppi = FlexSarakeNimellä(taulukko, QStringLiteral("Viennin_tyyppi"));
    vientilaji_ = int16_t(taulukko.cellValue(1, tyyppi).toInt() + 1);
    taulukkoMuotoile({0, 1});
    taulukko.setColumnHidden(tyyppi, true);
}

void AlvSelaus::onClick(ui::Control& control)
{
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("TaulukkoonCombo")) {
        if (!listaTäytössä_)
            TiedotTaulukkoon();
    } else if (nimi == QStringLiteral("TulostaAlvLaskelma")) {
        TulostaAlvLaskelma_Click();
    } else if (nimi == QStringLiteral("PoistaAlvTosite")) {
        PoistaAlvTosite_Click();
    }
}

void AlvSelaus::TulostaAlvLaskelma_Click()
{
    const grid::FlexGrid& taulukko = FlexKontrolli();
    const int rivi = c(QStringLiteral("TaulukkoonCombo")).ListIndex();
    const int pvmSarake = käytössä("Tositelajit_käytössä") ? 3 : 2;
    QString teksti;
    aseta(teksti, QStringLiteral("Toiminto"), QStringLiteral("TulEhto0"), QStringLiteral(" and Alv_käsitelty=") + QString::number(ajo()));
    aseta(teksti, QStringLiteral("Tulostus"), QStringLiteral("MitkäViennit"), QString::number(vientilaji_));
    aseta(teksti, QStringLiteral("Lisämääritys"), QStringLiteral("EiHuomautustekstiäRuutuun"), QStringLiteral("-1"));
    aseta(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintateksti0"), kuukaudet_.value(rivi));
    aseta(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Yksikuukausi0"),
          taulukko.Rows() > 1 ? PvmMuotoile(21, taulukko.cellValue(1, pvmSarake)).left(6) : QString());
    aseta(teksti, QStringLiteral("Tulostus"), QStringLiteral("Vientitaulu"), QStringLiteral("Vienti"));
    aseta(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("AlvIlmoitetaan"), QStringLiteral("1"));
    aseta(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Uusintatulostus"), QStringLiteral("1"));
    PyyntörutiiniSuorita(QStringLiteral("KausiveroilmoitusTulosta"), teksti);
}

void AlvSelaus::PoistaAlvTosite_Click()
{
    KontrolliLostFocus(*this, &c(QStringLiteral("PoistaAlvTosite")));
    if (KysymysKylläEi(QStringLiteral("Poistetaanko ruudussa oleva automaattinen alv-kirjaus?"), 0) == 0) {
        HuomautusNäytä(this, QStringLiteral("Ei poisteta"));
        return;
    }
    Odota();
    if (!AlvAjonTositePoista(ajo())) {
        OdotaPois();
        ViestiStop(QStringLiteral("Alv-automaattikirjauksen poisto epäonnistui ==> mitään ei poistettu"));
        return;
    }
    SelausIkkunatPäivitä(QStringLiteral("Vienti"));
    SelausIkkunatPäivitä(QStringLiteral("Tosite"));
    VIESTI(QStringLiteral("Poistettiin alv-automaattikirjaus"));
    Aloitus();
    OdotaPois();
}

void AlvSelaus::PopupToimintoSuorita()
{
    const QString komento = PopupKomento;
    QString tiedosto;
    if (komento == QStringLiteral("Päiväkirja"))
        tiedosto = QStringLiteral("Päiväkirja.Lis");
    else if (komento == QStringLiteral("Pääkirja"))
        tiedosto = QStringLiteral("Pääkirja.Lis");
    if (!tiedosto.isEmpty()) {
        const QString n = QString::number(ajo());
        TulostusEsiasetukset.clear();
        aseta(TulostusEsiasetukset, QStringLiteral("Tulostus"), QStringLiteral("EhdotonTulEhto0"), QStringLiteral(" and Vienti.Alv_käsitelty=") + n);
        aseta(TulostusEsiasetukset, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintateksti0"),
              QStringLiteral("(alv-selausvalinta=") + LukuTekstinä(double(ajo())) + u')');
        aseta(TulostusEsiasetukset, QStringLiteral("Tulostus"), QStringLiteral("EiTulRajausformShow"), QStringLiteral("-1"));
        TkTulostus(tiedosto);
        PopupKomento.clear();
    }
    PopupValittu = 0;
    OdotaPois();
}

}  // namespace zelvo
