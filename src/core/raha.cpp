#include "core/raha.h"

namespace zelvo {

Currency RahaArvo(const QVariant& arvo)
{
    if (arvo.metaType() == QMetaType::fromType<Currency>())
        return arvo.value<Currency>();
    if (arvo.isNull())
        return Currency();
    if (arvo.metaType() == QMetaType::fromType<QString>())
        return Currency::fromText(arvo.toString().trimmed()).value_or(Currency());
    bool luku = false;
    const double arvoLukuna = arvo.toDouble(&luku);
    return luku ? Currency::fromDouble(arvoLukuna).value_or(Currency()) : Currency();
}

Currency RahaArvo(const std::optional<QVariant>& arvo)
{
    return arvo ? RahaArvo(*arvo) : Currency();
}

double MarkatEuroiksi(double markat, double kurssi)
{
    const std::optional<Currency> raha = Currency::fromDouble(markat);
    return raha ? MarkatEuroiksi(*raha, kurssi).toDouble() : 0.0;
}

double EurotMarkoiksi(double eurot, double kurssi)
{
    const std::optional<Currency> raha = Currency::fromDouble(eurot);
    return raha ? EurotMarkoiksi(*raha, kurssi).toDouble() : 0.0;
}

}  // namespace zelvo
