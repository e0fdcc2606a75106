#include "platform/jet/sql/JetError.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace zelvo::jet::sql {

namespace {
// Prefix of a message raised by a registered function: "jet:<number>:<text>".
const QString Prefix = QStringLiteral("jet:");
}  // namespace

QString jetErrorText(int number)
{
    switch (number) {
    case ErrInvalidArgument: return QStringLiteral("Invalid procedure call or argument");
    case ErrOverflow: return QStringLiteral("Overflow");
    case ErrDivisionByZero: return QStringLiteral("Division by zero");
    case ErrTypeMismatch: return QStringLiteral("Type mismatch");
    case ErrOutOfStringSpace: return QStringLiteral("Out of string space");
    case ErrInvalidUseOfNull: return QStringLiteral("Invalid use of Null");
    case ErrSubqueryRows: return QStringLiteral("At most one record can be returned by this subquery.");
    default: return QStringLiteral("Error %1").arg(number);
    }
}

void raiseJetError(sqlite3_context* context, int number, const QString& text)
{
    const QByteArray message = (Prefix + QString::number(number) + u':' + text).toUtf8();
    sqlite3_result_error(context, message.constData(), static_cast<int>(message.size()));
}

void raiseJetError(sqlite3_context* context, int number)
{
    raiseJetError(context, number, jetErrorText(number));
}

std::optional<Error> functionError(const QString& sqliteMessage)
{
    static const QRegularExpression pattern(QStringLiteral("^jet:(\\d+):(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(sqliteMessage);
    if (!match.hasMatch())
        return std::nullopt;
    return Error{match.captured(1).toInt(), match.captured(2)};
}

}  // namespace zelvo::jet::sql
