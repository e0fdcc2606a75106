/*
 * Turns typed lengths into twips and narrows computed values to 16 bits.
 */
#include "platform/print/Units.h"

#include <cmath>
#include <limits>

namespace zelvo::print {

int16_t roundToInt16(double value)
{
    const double rounded = std::nearbyint(value);  // the default rounding mode is to even
    // Clamping comes before the cast, because converting a double outside the range of int16_t is
    // undefined; 40000 gives 32767.
    if (rounded >= std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    if (rounded <= std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(rounded);
}

std::optional<double> parseLength(const QString& text)
{
    QString number = text.trimmed().toLower();
    double factor = 1.0;
    static const struct {
        const char* unit;
        double twips;
    } units[] = {{"twips", 1.0}, {"twip", 1.0}, {"cm", TwipsPerCentimetre}, {"mm", TwipsPerMillimetre},
                 {"in", TwipsPerInch}, {"pt", TwipsPerPoint}};
    for (const auto& u : units) {
        if (number.endsWith(QLatin1String(u.unit))) {
            number.chop(qsizetype(qstrlen(u.unit)));
            factor = u.twips;
            break;
        }
    }
    number = number.trimmed().replace(u',', u'.');
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value * factor;
}

}  // namespace zelvo::print
