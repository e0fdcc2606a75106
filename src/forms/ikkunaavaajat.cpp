#include "forms/ikkunaavaajat.h"

#include "core/viestit.h"

#include <map>

namespace zelvo {

namespace {

std::map<QString, IkkunanAvaaja>& avaajat()
{
    static std::map<QString, IkkunanAvaaja> rekisteri;
    return rekisteri;
}

}  // namespace

void IkkunanAvaajaRekisteröi(const QString& nimi, IkkunanAvaaja avaaja)
{
    if (!avaaja)
        avaajat().erase(nimi.toUpper());
    else
        avaajat()[nimi.toUpper()] = std::move(avaaja);
}

bool IkkunanAvaajaOnko(const QString& nimi)
{
    return avaajat().count(nimi.toUpper()) != 0;
}

bool IkkunaAvaa(const QString& nimi, const QStringList& argumentit)
{
    const auto avaaja = avaajat().find(nimi.toUpper());
    if (avaaja == avaajat().end() || !avaaja->second) {
        VIESTI(ToimintoEiKäytettävissäTeksti);
        return false;
    }
    avaaja->second(argumentit);
    return true;
}

}  // namespace zelvo
