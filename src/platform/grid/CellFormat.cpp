/*
 * Turns a cell's value into text through one program-wide formatter, kept in a function-local
 * static and replaced by setCellFormatter, and falls back to the plain grid text while none is
 * set. The other functions look only at the format text, to tell how many decimals it shows and to
 * round totals to them.
 */
#include "platform/grid/CellFormat.h"

#include "platform/grid/RecordsetModel.h"

#include <algorithm>
#include <cmath>

namespace zelvo::grid {

namespace {

CellFormatter& installed()
{
    static CellFormatter formatter;
    return formatter;
}

// The decimals a number format shows; -1 when it is not a number format.
int formatDecimals(const QString& format)
{
    const qsizetype point = format.lastIndexOf(QLatin1Char('.'));
    if (point < 0)
        return format.isEmpty() ? -1 : 0;
    const QStringView decimals = QStringView(format).mid(point + 1);
    // Only a tail of 0 and # counts as decimals, so "#####0.00" gives 2 while "dd.mm.yyyy" gives
    // -1.
    const bool digits = !decimals.isEmpty()
        && std::all_of(decimals.begin(), decimals.end(), [](QChar c) { return c == u'0' || c == u'#'; });
    return digits ? int(decimals.size()) : -1;
}

}  // namespace

void setCellFormatter(CellFormatter formatter)
{
    installed() = std::move(formatter);
}

QString formattedCell(const QVariant& value, const QString& format)
{
    if (format.isEmpty() || !installed())
        return value.typeId() == QMetaType::QString ? value.toString() : gridText(value);
    return installed()(value, format);
}

bool isFixedDecimalsFormat(const QString& format)
{
    const bool numberCharacters = std::all_of(format.begin(), format.end(), [](QChar c) {
        return c == u'0' || c == u'#' || c == u'.' || c == u',' || c == u' ';
    });
    const qsizetype point = format.lastIndexOf(QLatin1Char('.'));
    const QStringView decimals = point < 0 ? QStringView() : QStringView(format).mid(point + 1);
    return !format.isEmpty() && numberCharacters && format.count(QLatin1Char('.')) <= 1
        && std::all_of(decimals.begin(), decimals.end(), [](QChar c) { return c == u'0'; });
}

double roundedTotal(double sum, const QString& format)
{
    const int decimals = formatDecimals(format);
    if (decimals >= 0 && decimals <= 9) {
        const double scale = std::pow(10.0, decimals);
        sum = std::round(sum * scale) / scale;
    }
    // Negative zero equals 0 and is swapped for plain 0.0: -0.001 under two decimals rounds to
    // -0.0 first.
    return sum == 0 ? 0.0 : sum;
}

}  // namespace zelvo::grid
