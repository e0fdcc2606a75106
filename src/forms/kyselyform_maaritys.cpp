/*
 * Turns a query form's field definition into the pieces of an SQL select list by reading named
 * options from it, with the definition's head standing in for a missing database field.
 */
#include "forms/kyselyform_maaritys.h"

#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"
#include "core/tekstit_jako.h"

namespace zelvo::kyselymaaritys {

QString arvo(const QString& määritys, const QString& optio)
{
    return OptioArvo(optio, määritys);
}

bool onPäällä(const QString& määritys, const QString& optio)
{
    return LukuAlusta(arvo(määritys, optio)) == -1;
}

bool onRajauskenttä(const QString& määritys)
{
    return onPäällä(määritys, QStringLiteral("Rajauskenttä"));
}

QString alkuosa(const QString& määritys)
{
    // The split works on a copy, so the caller's definition stays whole.
    QString lähde = määritys;
    return PalautaAlkuosaMerkeillä(lähde, QStringLiteral(";"));
}

QString lauseke(const QString& määritys)
{
    const QString kenttä = arvo(määritys, QStringLiteral("Tietokantakenttä"));
    return kenttä.isEmpty() ? alkuosa(määritys) : kenttä;
}

QString valintaAlkio(const QString& määritys)
{
    const QString alias = arvo(määritys, QStringLiteral("OtsikkoAs"));
    // Head a.b with alias X gives "a.b as X".
    return alias.isEmpty() ? lauseke(määritys) : lauseke(määritys) + QStringLiteral(" as ") + alias;
}

}  // namespace zelvo::kyselymaaritys
