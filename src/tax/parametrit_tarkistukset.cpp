#include "tax/parametrit_tarkistukset.h"

#include "core/tekstit_jako.h"

#include <QRegularExpression>

namespace zelvo {

Sääntötarkistus SääntömuotoTarkista(const QString& teksti)
{
    const QString säänto = teksti.toUpper();
    if (säänto.isEmpty())
        return {};
    static const QRegularExpression Alku(QStringLiteral("^(S:|T:|VL:|RA:|RA[1-4]:?)"));
    if (!Alku.match(säänto).hasMatch())
        return {Sääntömuoto::VääräAlku, {}};
    if (säänto.startsWith(QStringLiteral("S:")))
        return {};
    const QString sana = MrkJonoVälissä(säänto, QStringLiteral("["), QStringLiteral("]")).toLower().trimmed();
    static const QStringList Sanat{QStringLiteral("saldo"), QStringLiteral("alkusaldo"), QStringLiteral("debetviennit"),
                                   QStringLiteral("kreditviennit"), QStringLiteral("viennit")};
    if (!sana.isEmpty() && !Sanat.contains(sana))
        return {Sääntömuoto::TuntematonSana, sana};
    return {};
}

}  // namespace zelvo
