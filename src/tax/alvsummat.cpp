#include "tax/alvsummat.h"

#include "core/luvut.h"
#include "database/saldoreskontrasuoritus.h"
#include "platform/jet/FieldValue.h"

#include <cmath>

namespace zelvo {

namespace {

// Rates are held to six decimals when they meet an amount, so no amount passes through a double.
constexpr int64_t ProsentinTarkkuus = 1'000'000;
constexpr int64_t Sata = 100 * ProsentinTarkkuus;

int64_t skaalattu(double prosentti) { return std::llround(prosentti * double(ProsentinTarkkuus)); }

}  // namespace

double SummaKatkaise(double summa, int16_t desimaaleilla)
{
    return desimaaleilla != 0 ? summa : std::trunc(summa);
}

QString SummaMuotoile(double summa, int16_t desimaaleilla)
{
    if (desimaaleilla != 0)
        return RahaTekstiksi(Pyöristä(summa));
    return SummaTekstiksiTarkkuudella(std::trunc(summa), QStringLiteral("#########0")).trimmed();
}

namespace alv {

Currency sentteihin(Currency summa) { return SuhdeSenteiksi(summa, 1, 1); }

Currency osuus(Currency summa, double prosentti) { return SuhdeSenteiksi(summa, skaalattu(prosentti), Sata); }

Currency perusteVerosta(Currency vero, double prosentti)
{
    return prosentti == 0 ? Currency() : SuhdeSenteiksi(vero, Sata, skaalattu(prosentti));
}

Currency perusteBruttosta(Currency brutto, double prosentti)
{
    return SuhdeSenteiksi(brutto, Sata, Sata + skaalattu(prosentti));
}

Currency rahana(const QVariant& arvo)
{
    if (arvo.metaType() == QMetaType::fromType<Currency>())
        return arvo.value<Currency>();
    if (arvo.isNull())
        return Currency();
    return Currency::fromDouble(arvo.toDouble()).value_or(Currency());
}

double verokantana(const QVariant& arvo)
{
    if (arvo.isNull())
        return 0;
    return QString::number(arvo.toFloat(), 'g', 7).toDouble();
}

}  // namespace alv
}  // namespace zelvo
