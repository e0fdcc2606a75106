#include "app/paavalikot_toiminnot.h"

#include "app/aloitus.h"
#include "app/lisatoiminnot.h"
#include "session/sovellustoiminto.h"
#include "session/tietoja.h"
#include "core/kysymykset.h"
#include "core/odota.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "database/lopetus.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "forms/selausnappaimet.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

bool TaulussaTietueita(int16_t taulupaikka)
{
    jet::Recordset* taulu = Taulupaikat[taulupaikka].tietue();
    return taulu && taulu->recordCount() > 0;
}

void ListaTulosta(const QString& tiedosto)
{
    IkkunaAvaa(QStringLiteral("TkTulostus"), {tiedosto});
}

void RyhmänimienYlläpitoValikko(int indeksi)
{
    static const QList<std::pair<QString, QString>> taulut = {
        {QStringLiteral("Tositelaji"), QStringLiteral("4")},      {QStringLiteral("Kustannuspaikka"), QStringLiteral("5")},
        {QStringLiteral("Laskentakohde"), QStringLiteral("6")},   {QStringLiteral("Projekti"), QStringLiteral("7")},
        {QStringLiteral("Työkohde"), QStringLiteral("7")},        {QStringLiteral("Työlaji"), QStringLiteral("7")},
        {QStringLiteral("Saldoreskontra"), QStringLiteral("8")},
    };
    if (indeksi < 0 || indeksi >= taulut.size())
        return;
    QString pyyntö;
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), QStringLiteral("RyhmänimienYlläpito"));
    ToimintopyyntöAseta(pyyntö, QStringLiteral("RyhmänimienYlläpito"), QStringLiteral("Taulu"), taulut[indeksi].first);
    ToimintopyyntöAseta(pyyntö, QStringLiteral("RyhmäForm"), QStringLiteral("HelpNro"), taulut[indeksi].second);
    SovellusToiminto(pyyntö);
}

void AikaseurantaTyhjennä()
{
    if (KysymysKylläEi(QStringLiteral("Poistetaanko aikaseuranta/tallennustilastotiedot"), 0) != -1)
        return;
    MuutRuudutSulje();
    if (RuudutSuljettu == 0)
        return;
    if (Tietokanta)
        Tietokanta->execute(QStringLiteral("Delete * from Aikaseuranta"));
    ViestiHuutomerkki(QStringLiteral("Aikaseurantatiedot poistettu, nyt ohjelman suoritus lopetetaan"));
    OhjelmaLopeta();
}

void VarmuuskopiointiAvaa(int toiminto)
{
    QString parametrit;
    const QString osio = QStringLiteral("Varmuuskopiointi");
    ToimintopyyntöAseta(parametrit, osio, QStringLiteral("Toiminto"), QString::number(toiminto));
    ToimintopyyntöAseta(parametrit, osio, QStringLiteral("KopioitavatFilet"), QStringLiteral("Zelvo.Mdb\r\n*.Mää"));
    ToimintopyyntöAseta(parametrit, osio, QStringLiteral("TietokannanTooltipText"),
                QStringLiteral("Tietokanta Zelvo.Mdb sisältää asiakkaat, tuotteet, laskut ym. tiedot"));
    if (VarmuuskopiointiAloitaKoukku)
        VarmuuskopiointiAloitaKoukku(parametrit);
    else
        IkkunaAvaa(QStringLiteral("VarmuuskopiointiForm.VarmuuskopiointiAloita"), {parametrit});
}

QString TietokannanMuokkausTaulut()
{
    QString taulut = QStringLiteral("Tilit,Tosite,Vienti,Parametrit,Tositelaji,Kustannuspaikka,Laskentakohde,Projekti");
    for (const Taulupaikka& paikka : Taulupaikat) {
        const QString nimi = paikka.nimi();
        const QString alku = nimi.toLower();
        if (!nimi.isEmpty() &&
            (alku.left(7) == QStringLiteral("vienti_") || alku.left(7) == QStringLiteral("tosite_") ||
             alku.left(6) == QStringLiteral("tilit_")))
            taulut += u',' + nimi;
    }
    return taulut;
}

void TietokannanMuokkausAvaa()
{
    QString parametrit;
    ToimintopyyntöAseta(parametrit, QStringLiteral("Tietokanta"), QStringLiteral("Taulut"), TietokannanMuokkausTaulut());
    IkkunaAvaa(QStringLiteral("TietokannanMuokkaus.TietokannanMuokkausAloita"), {parametrit});
}

void OhjelmanLisätoiminnot()
{
    QString rivit;
    for (const char* rivi : {"Lue tilikartta välitiedostosta", "Lue Excel-muotoinen tilikartta",
                             "Lue TILIKARTTA ja tiedot Zelvo-dos/mvq-hakemistosta",
                             "Lue kirjanpidon välitiedosto (siirtotiedosto)",
                             "SIIRRÄ Zelvo-dos/mvq-summat uuteen tilikarttaan", "Kaikkien summien tyhjennys",
                             "Kirjanpidon tarkastusajo", "Tilikartan vaihto perustilikarttaan"})
        rivit += QString::fromUtf8(rivi) + QStringLiteral("\r\n");
    int16_t koodi = LisätoimintoValikko;
    LisätoiminnotValikko(koodi, rivit);
}

void TietojaOhjelmasta()
{
    ui::forms().instance<frmAbout>().FormAloitus(
        QStringLiteral("Tietoja ohjelmasta"), Ohjelmanimi,
        QStringLiteral("Versio ") + Ohjelmaversio + QStringLiteral(" (" ZELVO_OHJELMATIEDOSTON_VERSIO ")"),
        QStringLiteral("Zelvo-kirjanpito-ohjelma: kahdenkertainen kirjanpito pienille yrityksille"),
        QStringLiteral("Ohjelman tiedot ovat yrityksen kirjanpitoa: ota tietokannasta varmuuskopio säännöllisesti."),
        QStringLiteral("Zelvo-kirjanpito"));
}

void OmaListaTulosta(const QString& otsikko)
{
    if (otsikko != QStringLiteral("Lisää...")) {
        ListaTulosta(otsikko);
        return;
    }
    const QString listat = DirLista(QStringLiteral("*.LST"));
    if (listat.isEmpty()) {
        VIESTI(QStringLiteral("Yhtään listamääritystä ei löytynyt"));
        return;
    }
    YleisruutuYksiValinta = -1;
    int32_t valinta = 0;
    ValintalistaKysyAnnetustaListasta(valinta, QStringLiteral("Mitä lomaketta käsitellään?"), listat);
    YleisruutuYksiValinta = 0;
    if (KysymysPeruttu != 0) {
        KysymysPeruttu = 0;
        return;
    }
    const QStringList rivit = listat.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (valinta >= 1 && valinta <= rivit.size())
        ListaTulosta(rivit[valinta - 1]);
}

void TauluselausAvaa(int16_t näppäin, int16_t taulupaikka)
{
    if (jet::Recordset* taulu = TaulupaikanTietue(taulupaikka))
        SelausNäppäin(näppäin, *taulu);
}

}  // namespace zelvo
