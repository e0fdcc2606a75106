/*
 * Both checks match the whole text against one anchored pattern, so a number followed by other
 * text fails.
 */
#include "database/kaava_luvut.h"

#include "core/lukuasetukset.h"

#include <QRegularExpression>

namespace zelvo {

bool OnPaikallinenLuku(const QString& teksti)
{
    const QString erotin = QRegularExpression::escape(DesimaaliErotin.left(1));
    // "%1" takes the escaped separator; the pattern is rebuilt each call from its current value.
    const QRegularExpression luku(QStringLiteral("^ *[-+]?(\\d+(%1\\d*)?|%1\\d+)([eE][-+]?\\d+)? *$").arg(erotin));
    return luku.match(teksti).hasMatch();
}

bool OnPelkkäLuku(const QString& teksti)
{
    static const QRegularExpression luku(QStringLiteral("^[-+]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return luku.match(teksti).hasMatch();
}

}  // namespace zelvo
