/*
 * Rebuilds a table by a round trip through the helper table. Kirjoita does the copying and
 * dropping in a fixed order, and TauluJärjestäUudestaan checks the name, holds the transaction
 * around it and hands the error on after the transaction has ended.
 */
#include "maintenance/taulunjarjestys.h"

#include "core/odotusruutu.h"
#include "database/kenttaominaisuudet.h"
#include "database/kirjaustapahtuma.h"
#include "database/tietokanta.h"
#include "maintenance/taulutoimet.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/TableCopy.h"

namespace zelvo {

namespace {

bool Kirjoita(const QString& taulu)
{
    // A helper table left from before is dropped first, so the copy starts from nothing.
    if (Tietokanta->table(ApuTaulunNimi) && !TauluPudota(ApuTaulunNimi))
        return false;
    if (!jet::copyTable(*Tietokanta, taulu, ApuTaulunNimi))
        return false;
    OdotaRuutuNäytä(50);
    if (!TauluPudota(taulu))
        return false;
    OdotaRuutuNäytä(70);
    if (!jet::copyTable(*Tietokanta, ApuTaulunNimi, taulu) || !TauluPudota(ApuTaulunNimi))
        return false;
    OdotaRuutuNäytä(80);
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
    // Copied out because the schema that määritys points to goes when Kirjoita drops the table.
    const QString nimi = määritys->name;
    jet::ErrorRecord virhe;
    bool tehty = false;
    {
        Kirjaustapahtuma tapahtuma;
        const bool kirjoitettu = Kirjoita(nimi);
        // Saved before the scope ends, since ending the transaction may replace the last error.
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
