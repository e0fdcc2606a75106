#include "forms/ikkunaavaajat.h"

#include "core/viestit.h"

namespace zelvo {

namespace {

IkkunanAvaajat& avaajat()
{
    static IkkunanAvaajat rekisteri;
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

IkkunanAvaajat IkkunanAvaajatNyt()
{
    return avaajat();
}

void IkkunanAvaajatPalauta(IkkunanAvaajat kaikki)
{
    avaajat() = std::move(kaikki);
}

}  // namespace zelvo
