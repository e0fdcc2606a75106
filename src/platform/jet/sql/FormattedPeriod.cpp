/*
 * Turns a comparison of a two-argument Format call with a string literal into a half-open range of
 * day numbers. formattedPeriod finds the call on either side and passes its mask and the literal
 * to periodOf, which checks them and works out the dates. A form that does not fit gives nothing.
 */
#include "platform/jet/sql/FormattedPeriod.h"

#include "platform/jet/sql/JetDates.h"

#include <QDate>

namespace zelvo::jet::sql {

namespace {

bool isDigits(const QString& text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The first day and the day after the last of the period that `digits` names under `mask`.
std::optional<std::pair<QDate, QDate>> periodOf(const QString& mask, const QString& digits)
{
    const QString m = mask.toLower();
    const int length = m == u"yyyy" ? 4 : m == u"yyyyq" ? 5 : m == u"yyyymm" ? 6 : 0;
    // The digit test matters because toInt accepts a sign: '2011+1' under 'yyyymm' would otherwise
    // pass as January.
    if (length == 0 || digits.size() != length || !isDigits(digits))
        return std::nullopt;
    const int year = digits.left(4).toInt();
    if (year < 1900)
        return std::nullopt;
    if (length == 4)
        return std::pair{QDate(year, 1, 1), QDate(year + 1, 1, 1)};
    const int part = digits.mid(4).toInt();
    const int months = length == 5 ? 3 : 1;
    if (part < 1 || part > (length == 5 ? 4 : 12))
        return std::nullopt;
    // For '20112' under 'yyyyq' part is 2 and months is 3, so the range runs from 1.4.2011 up to
    // 1.7.2011.
    const QDate first(year, (part - 1) * months + 1, 1);
    return std::pair{first, first.addMonths(months)};
}

bool isFormatCall(const Expr& e)
{
    return e.kind == Expr::Kind::Call && e.text.compare(u"Format", Qt::CaseInsensitive) == 0 && e.args.size() == 2
           && e.args[1]->kind == Expr::Kind::String;
}

}  // namespace

std::optional<FormattedPeriod> formattedPeriod(const Expr& left, const Expr& right)
{
    const Expr* call = isFormatCall(left) ? &left : isFormatCall(right) ? &right : nullptr;
    const Expr* digits = call == &left ? &right : &left;
    if (!call || digits->kind != Expr::Kind::String)
        return std::nullopt;
    const auto period = periodOf(call->args[1]->text, digits->text);
    if (!period)
        return std::nullopt;
    // The date pointer is borrowed from the call, so the expression tree must outlive the result.
    return FormattedPeriod{call->args[0].get(), toDayNumber(period->first), toDayNumber(period->second)};
}

}  // namespace zelvo::jet::sql
