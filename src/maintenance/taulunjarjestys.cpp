#include "maintenance/taulunjarjestys.h"

#include "core/odotusruutu.h"
#include "database/kenttaominaisuudet.h"
#include "database/kirjaustapahtuma.h"
#include "database/tietojensiirto.h"
#include "database/tietokanta.h"
#include "maintenance/taulutoimet.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"

#include <QList>

namespace zelvo {

namespace {

struct Ominaisuus {
    QString kenttä;
    QString nimi;
    QString arvo;
};

QList<Ominaisuus> KenttienOminaisuudet(const jet::TableSchema& taulu)
{
    QList<Ominaisuus> ominaisuudet;
    for (const jet::FieldDef& kenttä : taulu.fields)
        for (const char* nimi : {"Muoto", "Valinnat", "Käsittelytapa"}) {
            const QString arvo = KenttäOminaisuusArvo(taulu.name, kenttä.name, QString::fromUtf8(nimi));
            if (!arvo.isEmpty())
                ominaisuudet.append({kenttä.name, QString::fromUtf8(nimi), arvo});
        }
    return ominaisuudet;
}

bool Kopioi(const QString& lähde, const QString& kohde)
{
    return Tietokanta->execute(QStringLiteral("select * into [") + kohde + QStringLiteral("] from [") + lähde + u']',
                               jet::FailOnError)
        && IndeksitKopioi(lähde, kohde);
}

bool Kirjoita(const QString& taulu, const QList<Ominaisuus>& ominaisuudet)
{
    if (Tietokanta->table(ApuTaulunNimi) && !TauluPudota(ApuTaulunNimi))
        return false;
    if (!Kopioi(taulu, ApuTaulunNimi))
        return false;
    OdotaRuutuNäytä(50);
    if (!TauluPudota(taulu))
        return false;
    OdotaRuutuNäytä(70);
    if (!Kopioi(ApuTaulunNimi, taulu) || !TauluPudota(ApuTaulunNimi))
        return false;
    OdotaRuutuNäytä(80);
    for (const Ominaisuus& o : ominaisuudet)
        if (KenttäOminaisuusAseta(taulu, o.kenttä, o.nimi, jet::PropertyText, o.arvo) != -1)
            return jet::fail(jet::PropertyNotFound, QStringLiteral("Kentän '%1' ominaisuutta %2 ei voitu asettaa.")
                                                        .arg(o.kenttä, o.nimi));
    return true;
}

}  // namespace

bool TauluJärjestäUudestaan(const QString& taulu)
{
    const jet::TableSchema* määritys = Tietokanta->table(taulu);
    if (!määritys)
        return jet::fail(jet::ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(taulu));
    if (!KelvollinenNimi(määritys->name))
        return jet::fail(jet::InvalidArgument, QStringLiteral("Taulun nimi '%1' ei kelpaa.").arg(taulu));
    const QString nimi = määritys->name;
    const QList<Ominaisuus> ominaisuudet = KenttienOminaisuudet(*määritys);
    jet::ErrorRecord virhe;
    bool tehty = false;
    {
        Kirjaustapahtuma tapahtuma;
        const bool kirjoitettu = Kirjoita(nimi, ominaisuudet);
        if (!kirjoitettu)
            virhe = jet::lastError();
        tehty = tapahtuma.tarkista(kirjoitettu) && tapahtuma.vahvista();
        if (kirjoitettu && !tehty)
            virhe = jet::lastError();
    }
    if (!tehty)
        jet::fail(virhe.number, virhe.description);
    return tehty;
}

}  // namespace zelvo
