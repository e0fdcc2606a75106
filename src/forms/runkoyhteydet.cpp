#include "forms/runkoyhteydet.h"

namespace zelvo {

RunkoKoukut& runkoKoukut()
{
    static RunkoKoukut koukut;
    return koukut;
}

bool TietokantaOnAuki() { return runkoKoukut().tietokantaAuki && runkoKoukut().tietokantaAuki(); }

QString ParametriArvo(const QString& kenttä, const QString& oletus)
{
    if (!TietokantaOnAuki() || !runkoKoukut().parametri)
        return oletus;
    return runkoKoukut().parametri(kenttä).value_or(oletus);
}

}  // namespace zelvo
