#include "platform/grid/EditMask.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace zelvo::grid {

namespace {

QString maskPattern(const QString& mask)
{
    QString pattern;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == u'9')
            pattern += QStringLiteral("[0-9]?");
        else if (c == u'0')
            pattern += QStringLiteral("[0-9]");
        else if (c == u'#')
            pattern += QStringLiteral("[0-9+\\- ]?");
        else if (c == u'\\' && i + 1 < mask.size())
            pattern += QRegularExpression::escape(mask.at(++i));
        else
            pattern += QRegularExpression::escape(c);
    }
    return pattern;
}

}  // namespace

QValidator* editMaskValidator(const QString& mask, QObject* parent)
{
    if (mask.isEmpty())
        return nullptr;
    return new QRegularExpressionValidator(QRegularExpression(maskPattern(mask)), parent);
}

}  // namespace zelvo::grid
