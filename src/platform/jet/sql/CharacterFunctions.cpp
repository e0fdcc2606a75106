// Jet's functions of single characters: String (a character repeated) and Asc (the code of the
// first character), with character codes of Windows-1252 as Chr takes them.

#include "platform/jet/sql/FunctionSupport.h"
#include "platform/jet/sql/JetError.h"
#include "platform/numeric/CheckedConversion.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cmath>
#include <limits>

namespace zelvo::jet::sql {

namespace {

using Args = sqlite3_value**;

constexpr int QuestionMark = 63;

// String(count, character): the character a text's first one, or a code (taken modulo 256).
void repeated(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]) || isNull(a[1]))
        return sqlite3_result_null(c);
    const std::optional<double> count = numberOf(c, a[0]);
    if (!count)
        return;
    if (*count < 0 || !std::isfinite(*count))
        return raiseJetError(c, ErrInvalidArgument);
    QString character;
    const int type = sqlite3_value_type(a[1]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        const char byte = static_cast<char>(static_cast<unsigned char>(sqlite3_value_int64(a[1]) & 0xFF));
        QStringDecoder decoder("windows-1252");
        character = decoder.decode(QByteArrayView(&byte, 1));
    } else {
        const QString text = textOf(a[1]);
        if (text.isEmpty())
            return raiseJetError(c, ErrInvalidArgument);
        character = text.left(text.front().isHighSurrogate() && text.size() > 1 ? 2 : 1);
    }
    // Checked against the one text limit before anything is allocated.
    const std::optional<qint64> n = truncatedTo<qint64>(*count);
    if (!n || *n > std::numeric_limits<qint64>::max() / character.size())
        return raiseJetError(c, ErrOutOfStringSpace);
    if (!textFits(c, *n * character.size()))
        return;  // error 14 raised
    const QByteArray unit = character.toUtf8();
    QByteArray result;
    result.reserve(*n * unit.size());
    for (qint64 i = 0; i < *n; ++i)
        result += unit;
    sqlite3_result_text(c, result.constData(), static_cast<int>(result.size()), SQLITE_TRANSIENT);
}

// Asc(text): the Windows-1252 code of the first character ("?" for one outside it).
void asc(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]))
        return raiseJetError(c, ErrInvalidUseOfNull);
    const QString text = textOf(a[0]);
    if (text.isEmpty())
        return raiseJetError(c, ErrInvalidArgument);
    QStringEncoder encoder("windows-1252");
    const QByteArray bytes = encoder.encode(QStringView(text).left(1));
    const bool mapped = !encoder.hasError() && bytes.size() == 1 && (bytes[0] != '?' || text[0] == u'?');
    sqlite3_result_int(c, mapped ? static_cast<unsigned char>(bytes[0]) : QuestionMark);
}

const ScalarFunction Functions[] = {
    {"jet_string", 2, repeated},
    {"jet_asc", 1, asc},
};

}  // namespace

int registerCharacterFunctions(sqlite3* db)
{
    return registerScalars(db, Functions, std::size(Functions));
}

}  // namespace zelvo::jet::sql
