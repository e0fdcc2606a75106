/*
 * Writes a variant as text by its stored type. Empty and null values are sorted out first, then
 * Currency, and a switch over the built-in types handles the rest, with the dates and times
 * sharing two small formatters.
 */
#include "core/tekstit_arvot.h"

#include "core/luvut_perusmuoto.h"

#include <QDateTime>

namespace zelvo {

namespace {

QString PäiväTekstinä(const QDate& päivä) { return päivä.toString(QStringLiteral("d.M.yyyy")); }
QString AikaTekstinä(const QTime& aika) { return aika.toString(QStringLiteral("H:mm:ss")); }

}  // namespace

QString VarTekstiksi(const QVariant& arvo)
{
    if (!arvo.isValid() || arvo.isNull())
        return QString();
    // Currency is no built-in type with a constant id for the switch, and its own overload of
    // LukuPerusmuoto spares it the way through a double.
    if (arvo.metaType() == QMetaType::fromType<Currency>())
        return LukuPerusmuoto(arvo.value<Currency>());
    switch (arvo.typeId()) {
    case QMetaType::QString:
        return arvo.toString();
    case QMetaType::Bool:
        return arvo.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        // Character types come out as numbers too, and whole numbers beyond 2^53 are rounded to
        // the nearest double.
        return LukuPerusmuoto(arvo.toDouble());
    case QMetaType::QDate:
        return PäiväTekstinä(arvo.toDate());
    case QMetaType::QTime:
        return AikaTekstinä(arvo.toTime());
    case QMetaType::QDateTime: {
        const QDateTime hetki = arvo.toDateTime();
        // Exactly midnight counts as a date without a time: 5.3.2024 0:00 gives "5.3.2024", while
        // five past two in the afternoon gives "5.3.2024 14:05:00".
        if (hetki.time() == QTime(0, 0))
            return PäiväTekstinä(hetki.date());
        return PäiväTekstinä(hetki.date()) + u' ' + AikaTekstinä(hetki.time());
    }
    default:
        return arvo.canConvert<QString>() ? arvo.toString() : QString();
    }
}

}  // namespace zelvo
