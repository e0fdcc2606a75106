#include "platform/jet/sql/JetText.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace zelvo::jet::sql {

namespace {

// The shortest decimal form of |value| as digits and a decimal exponent: value = 0.d1d2… × 10^exp.
std::pair<QString, int> shortestDigits(double value)
{
    const QString e = QString::number(std::fabs(value), 'e', QLocale::FloatingPointShortest);  // "1.005e+00"
    const qsizetype at = e.indexOf(u'e');
    QString digits = e.left(at);
    digits.remove(u'.');
    const int exponent = e.mid(at + 1).toInt() + 1;
    return {digits, exponent};
}

}  // namespace

QString numberText(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', u',');
    text.replace(QStringLiteral("e+"), QStringLiteral("E+"));
    text.replace(QStringLiteral("e-"), QStringLiteral("E-"));
    return text;
}

QString strText(double value)
{
    QString text = numberText(value).replace(u',', u'.');
    // Str drops the zero before the decimal point: " .5", "-.25".
    const qsizetype zero = text.startsWith(u'-') ? 1 : 0;
    if (text.mid(zero, 2) == u"0.")
        text.remove(zero, 1);
    return value >= 0 ? u' ' + text : text;
}

double val(const QString& text)
{
    QString s;
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s += c;
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) || s.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
        const int base = s[1].toUpper() == u'H' ? 16 : 8;
        auto isDigitOfBase = [base](QChar c) {
            const QChar lower = c.toLower();
            const int digit = c.isDigit() ? c.digitValue()
                              : (lower >= u'a' && lower <= u'f') ? lower.unicode() - u'a' + 10
                                                                 : -1;
            return digit >= 0 && digit < base;
        };
        qsizetype end = 2;
        while (end < s.size() && isDigitOfBase(s[end]))
            ++end;
        return static_cast<double>(s.mid(2, end - 2).toLongLong(nullptr, base));
    }
    qsizetype end = 0;
    if (end < s.size() && (s[end] == u'+' || s[end] == u'-'))
        ++end;
    while (end < s.size() && s[end].isDigit())
        ++end;
    if (end < s.size() && s[end] == u'.') {
        ++end;
        while (end < s.size() && s[end].isDigit())
            ++end;
    }
    if (end < s.size() && (s[end] == u'e' || s[end] == u'E' || s[end] == u'd' || s[end] == u'D')) {
        qsizetype j = end + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        if (j < s.size() && s[j].isDigit()) {
            while (j < s.size() && s[j].isDigit())
                ++j;
            QString number = s.left(j);
            number.replace(u'd', u'e').replace(u'D', u'e');
            return number.toDouble();
        }
    }
    return s.left(end).toDouble();  // "" and "-" give 0
}

std::optional<double> parseNumber(const QString& text)
{
    QString s = text.trimmed();
    s.remove(u' ');
    s.remove(QChar(0x00A0));
    s.replace(u',', u'.');
    bool ok = false;
    const double value = s.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

DecimalDigits roundedDigits(double value, int decimals)
{
    DecimalDigits out;
    out.negative = value < 0;
    auto [digits, exponent] = shortestDigits(value);
    if (value == 0) {
        digits = QStringLiteral("0");
        exponent = 1;
    }
    // Place the digits: integer part has `exponent` digits.
    QString integer, fraction;
    if (exponent > 0) {
        integer = digits.left(exponent).leftJustified(exponent, u'0');
        fraction = digits.mid(exponent);
    } else {
        integer = QStringLiteral("0");
        fraction = QString(-exponent, u'0') + digits;
    }
    if (fraction.size() > decimals) {
        const bool up = fraction[decimals] >= u'5';
        fraction.truncate(decimals);
        if (up) {
            QString all = integer + fraction;
            int i = static_cast<int>(all.size()) - 1;
            for (; i >= 0; --i) {
                if (all[i] == u'9') {
                    all[i] = u'0';
                } else {
                    all[i] = QChar(all[i].unicode() + 1);
                    break;
                }
            }
            if (i < 0)
                all.prepend(u'1');
            integer = all.left(all.size() - decimals);
            fraction = all.right(decimals);
        }
    }
    fraction = fraction.leftJustified(decimals, u'0');
    while (integer.size() > 1 && integer[0] == u'0')
        integer.remove(0, 1);
    out.integer = integer;
    out.fraction = fraction;
    if (integer == u"0" && !fraction.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        out.negative = false;
    return out;
}

double roundHalfEven(double value, int decimals)
{
    auto [digits, exponent] = shortestDigits(value);
    if (value == 0)
        return 0;
    const qint64 keep = static_cast<qint64>(exponent) + decimals;  // digits kept
    if (keep >= digits.size())
        return value;
    if (keep < 0)
        return 0;
    QString kept = digits.left(static_cast<qsizetype>(keep));
    const QString rest = digits.mid(static_cast<qsizetype>(keep));
    bool up = rest[0] > u'5' || (rest[0] == u'5' && rest.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]"))));
    if (rest[0] == u'5' && !up)  // exactly half: to the even digit
        up = !kept.isEmpty() && (kept.back().digitValue() % 2 == 1);
    double magnitude = kept.isEmpty() ? 0 : kept.toDouble();
    if (up)
        magnitude += 1;
    const double result = magnitude / std::pow(10.0, decimals);
    return value < 0 ? -result : result;
}

}  // namespace zelvo::jet::sql
