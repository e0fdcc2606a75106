#include "forms/runkoyhteydet.h"

#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

RunkoKoukut& runkoKoukut()
{
    static RunkoKoukut koukut;
    return koukut;
}

bool TietokantaOnAuki() { return TietokantaAuki != 0; }

QString ParametriArvo(const QString& kenttä, const QString& oletus)
{
    if (!TietokantaOnAuki())
        return oletus;
    jet::Recordset* parametrit = TaulupaikanTietue(ParametritNro);
    if (!parametrit || !parametrit->hasCurrentRecord())
        return oletus;
    const int k = parametrit->fieldIndex(kenttä);
    return k < 0 ? oletus : KenttäArvo(*parametrit, k).toString();
}

}  // namespace zelvo
