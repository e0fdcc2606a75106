#include "transfers/sisarohjelma.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"

#include <cmath>

namespace zelvo {

namespace {

QString rajausKysely(const QString& alku, const QString& ehto)
{
    return alku + QStringLiteral(" where Tyyppi=") + ehto + QStringLiteral(" and Siirretty_kirjanpitoon=null");
}

Sisarohjelma ostoreskontra()
{
    const QString alku = QStringLiteral(
        "Select min(Pvm) as MinPvm, max(Pvm) as MaxPvm, min(Tositenro) as MinTositenro, max(Tositenro) as MaxTositenro, "
        "min(Arvopvm) as MinArvopvm, max(Arvopvm) as MaxArvopvm From Tiliöinnit");
    const QStringList piilotetut{QStringLiteral("Yksilöinti"), QStringLiteral("Siirretty_kirjanpitoon"),
                                 QStringLiteral("Vienti_mk")};
    return Sisarohjelma{
        Sisarlaji::Ostoreskontra,
        QStringLiteral("SiirtoOstoreskontrasta"),
        QStringLiteral("Siirto Zelvo-ostoreskontrasta"),
        QStringLiteral("Siirrä tiliöintitiedot ostoreskontrasta kirjanpitoon"),
        QStringLiteral("Ostoreskontrahakemisto"),
        QStringLiteral("Parametreissa ei ole määritelty ostoreskontran hakemistoa"),
        QStringLiteral("Ei löydy ostoreskontran tietokantaa: "),
        QStringLiteral("Parametreissa ei ole määritelty, että tositelajit ovat käytössä. Tositelajien on oltava käytössä, "
                       "jotta voidaan siirtää tositteita ostoreskontrasta."),
        QStringLiteral("Select Ohjelma,Versionro from Parametrit"),
        QStringLiteral("1.04"),
        QStringLiteral("Ostoreskontran tietokantaversio on "),
        QStringLiteral(". Sen pitäisi olla vähintään 1.04 (ostoreskontraohjelman version pitää olla vähintään 1.6c), "
                       "päivitä Zelvo-ostoreskontraohjelma ennen toiminnon suoritusta."),
        QStringLiteral("ostoreskontra"),
        QStringLiteral("' ei ole Zelvo-ostoreskontran tietokanta"),
        {QStringLiteral("OstoLaskujenTositeryhmä"), QStringLiteral("OstoSuoritustenTositeryhmä")},
        {rajausKysely(alku, QStringLiteral("1")), rajausKysely(alku, QStringLiteral("2"))},
        {QStringLiteral("Select max(Siirretty_kirjanpitoon) as MaxArvo From Tiliöinnit")},
        {piilotetut, piilotetut},
        {QStringLiteral("Vienti_euro"), QStringLiteral("Vienti_euro")},
        185,
        QStringLiteral("Siirretäänkö taulukoissa olevat valitut ostoreskontran tiliöinnit kirjanpitoon?"),
        QStringLiteral("Luetaan tiedot ostoreskontrasta"),
        {QStringLiteral("Ostoreskontrasta laskujen autom.siirto"), QStringLiteral("Ostoreskontrasta suoritusten autom.siirto")},
        {QStringLiteral("Tiliöinnit"), QStringLiteral("Tiliöinnit")},
        {QStringLiteral("Tiliöinnit"), QStringLiteral("Tiliöinnit")},
        QStringLiteral("Tietojen luvussa ostoreskontrassa, Virhekohta="),
    };
}

Sisarohjelma laskutus()
{
    return Sisarohjelma{
        Sisarlaji::Laskutus,
        QStringLiteral("SiirtoLaskutuksesta"),
        QStringLiteral("Siirto Zelvo-laskutusohjelmasta"),
        QStringLiteral("Siirrä tiliöintitiedot laskutuksesta kirjanpitoon"),
        QStringLiteral("Laskutushakemisto"),
        QStringLiteral("Parametreissa ei ole määritelty Laskutuksen hakemistoa"),
        QStringLiteral("Ei löydy Laskutuksen tietokantaa: "),
        QStringLiteral("Parametreissa ei ole määritelty, että tositelajit ovat käytössä. Tositelajien on oltava käytössä, "
                       "jotta voidaan siirtää tositteita laskutusohjelmasta."),
        QStringLiteral("Select Versionro from Parametrit"),
        QStringLiteral("1.29"),
        QStringLiteral("Laskutuksen tietokantaversio on "),
        QStringLiteral(". Sen pitäisi olla vähintään 1.29 (Laskutusohjelman version pitää olla vähintään 7.0f), "
                       "päivitä Zelvo-Laskutusohjelma ennen toiminnon suoritusta."),
        QStringLiteral("laskutus"),
        QStringLiteral("' ei ole Zelvo-Laskutuksen tietokanta"),
        {QStringLiteral("MyyntiLaskujenTositeryhmä"), QStringLiteral("MyyntiSuoritustenTositeryhmä")},
        {QStringLiteral("Select min(LaskuPvm) as MinPvm, max(LaskuPvm) as MaxPvm, min(Laskunro) as MinTositenro, "
                        "max(Laskunro) as MaxTositenro From LaskujenTilierittely where Siirretty_kirjanpitoon=null"),
         QStringLiteral("Select min(Suorituspvm) as MinPvm, max(Suorituspvm) as MaxPvm, min(Tositenro) as MinTositenro, "
                        "max(Tositenro) as MaxTositenro From Reskontrasuoritukset  where Siirretty_kirjanpitoon=null")},
        {QStringLiteral("Select max(Siirretty_kirjanpitoon) as MaxArvo From LaskujenTilierittely"),
         QStringLiteral("Select max(Siirretty_kirjanpitoon) as MaxArvo From Reskontrasuoritukset")},
        {{QStringLiteral("Tilierittely_mk"), QStringLiteral("Siirretty_kirjanpitoon"), QStringLiteral("Luontipvm"),
          QStringLiteral("Muutospvm")},
         {QStringLiteral("Suoritusmk"), QStringLiteral("Siirretty_kirjanpitoon"), QStringLiteral("Luontipvm"),
          QStringLiteral("Muutospvm")}},
        {QStringLiteral("Tilierittely_euro"), QStringLiteral("Suoritus_euro")},
        205,
        QStringLiteral("Siirretäänkö taulukoissa olevat valitut laskutuksen tiliöinnit kirjanpitoon?"),
        QStringLiteral("Luetaan tiedot laskutuksesta"),
        {QStringLiteral("Laskutuksesta laskujen autom.siirto"), QStringLiteral("Laskutuksesta suoritusten autom.siirto")},
        {QStringLiteral("LaskujenTilierittely"), QStringLiteral("Reskontrasuoritukset")},
        {QStringLiteral("LaskujenTilierittely"), QStringLiteral("Suoritustiedot")},
        QStringLiteral("Tietojen luvussa laskutusohjelmasta, Virhekohta="),
    };
}

QString päivä(const QString& ddmmyy)
{
    return QStringLiteral("DateValue('") + PvmTekstiksiNollin(ddmmyy) + QStringLiteral("')");
}

QString numero(const QString& teksti)
{
    return LukuTekstinä(std::round(LukuAlusta(teksti.trimmed()))).trimmed();
}

QString ostoreskontranKysely(int tyyppi, const Sisarrajaus& r)
{
    const QString laji = tyyppi == 0 ? QStringLiteral("1") : QStringLiteral("2");
    return QStringLiteral("Select Tositenro,Pvm,Arvopvm,Tilinro,Alvpros,Alv_tyyppi,Vientiselitys,Vienti_mk,Vienti_euro")
        + QStringLiteral(",Kustannuspaikka,Laskentakohde,Yksilöinti,Siirretty_kirjanpitoon,Luontipvm,Muutospvm")
        + QStringLiteral(" From Tiliöinnit ") + QStringLiteral(" where pvm>=") + päivä(r.pvmAlku) + QStringLiteral(" and pvm<=")
        + päivä(r.pvmLoppu) + QStringLiteral(" and Tyyppi=") + laji + QStringLiteral(" and Siirretty_kirjanpitoon=null ")
        + QStringLiteral(" and (Arvopvm>=DateValue('") + PvmTekstiksiNollin(r.arvopvmAlku)
        + QStringLiteral("') And Arvopvm <= DateValue('") + PvmTekstiksiNollin(r.arvopvmLoppu) + QStringLiteral("')) ")
        + QStringLiteral(" and Tositenro>=") + numero(r.numeroAlku) + QStringLiteral(" and Tositenro<=") + numero(r.numeroLoppu)
        + QStringLiteral(" Order by Tositenro");
}

QString laskutuksenLaskukysely(const Sisarrajaus& r, const QString& versio)
{
    return QStringLiteral("Select Laskunro,Laskupvm,KpTiliDebet,KpTiliKredit,Alv_prosentti,Tilierittely_euro,Tilierittely_mk,")
        + (VersioVähintään(versio, QStringLiteral("1.30")) ? QStringLiteral("Kustannuspaikka,") : QString())
        + QStringLiteral("Siirretty_kirjanpitoon,Asnro,Laskutyyppi,Luontipvm,Muutospvm")
        + (VersioVähintään(versio, QStringLiteral("1.32")) ? QStringLiteral(",RakAlanKääntAlv ") : QString())
        + QStringLiteral(" From LaskujenTilierittely ") + QStringLiteral(" where Laskupvm>=") + päivä(r.pvmAlku)
        + QStringLiteral(" and Laskupvm<=") + päivä(r.pvmLoppu) + QStringLiteral(" and Siirretty_kirjanpitoon=null ")
        + QStringLiteral(" and Laskunro>=") + numero(r.numeroAlku) + QStringLiteral(" and Laskunro<=") + numero(r.numeroLoppu)
        + QStringLiteral(" Order by Laskunro");
}

QString laskutuksenSuorituskysely(const Sisarrajaus& r, const QString& versio)
{
    return QStringLiteral("Select Tositenro,Suorituspvm,KpTiliDebet,KpTiliKredit,Alv_prosentti,Suoritusmk,Suoritus_euro")
        + (VersioVähintään(versio, QStringLiteral("1.30")) ? QStringLiteral(",Kustannuspaikka") : QString())
        + QStringLiteral(",Siirretty_kirjanpitoon,Asnro,Suoritustapa,Luontipvm,Muutospvm")
        + QStringLiteral(" From Reskontrasuoritukset ") + QStringLiteral(" where Suorituspvm>=") + päivä(r.pvmAlku)
        + QStringLiteral(" and Suorituspvm<=") + päivä(r.pvmLoppu) + QStringLiteral(" and Siirretty_kirjanpitoon=null ")
        + QStringLiteral(" and Tositenro>=") + numero(r.numeroAlku) + QStringLiteral(" and Tositenro<=") + numero(r.numeroLoppu)
        + QStringLiteral(" Order by Tositenro,Suoritustapa");
}

}  // namespace

const Sisarohjelma& Ostoreskontraohjelma()
{
    static const Sisarohjelma ohjelma = ostoreskontra();
    return ohjelma;
}

const Sisarohjelma& Laskutusohjelma()
{
    static const Sisarohjelma ohjelma = laskutus();
    return ohjelma;
}

QString SisarkannanPolku(const QString& asetus)
{
    if (asetus.toLower().contains(QLatin1StringView("zelvo.mdb")))
        return asetus;
    return asetus + QStringLiteral("/Zelvo.mdb");
}

QString SisarGridKysely(const Sisarohjelma& ohjelma, int tyyppi, const Sisarrajaus& rajaus, const QString& versio)
{
    if (ohjelma.laji == Sisarlaji::Ostoreskontra)
        return ostoreskontranKysely(tyyppi, rajaus);
    return tyyppi == 0 ? laskutuksenLaskukysely(rajaus, versio) : laskutuksenSuorituskysely(rajaus, versio);
}

bool VersioVähintään(const QString& versio, const QString& raja)
{
    return QString::compare(versio, raja, Qt::CaseSensitive) >= 0;
}

}  // namespace zelvo
