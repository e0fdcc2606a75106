#include "tax/parametrit_tarkistukset.h"

#include "tax/laskentasaanto.h"

#include "core/tekstit_jako.h"

#include <QRegularExpression>

namespace zelvo {

namespace {

// Whether the tax-form run reads the rule's prefix: S, T, VL, or RA with its report-code number 1
// to 4 (or "RA:", which it reads as number 1), each with or without its colon.
bool EtuliiteKelpaa(const QString& sääntö)
{
    static const QRegularExpression Sulkeet(QStringLiteral("\\[[^\\]]*\\]"));
    const SäännönLuku luku = LaskentasääntöLue(QString(sääntö).remove(Sulkeet), SääntöKielioppi::Verolomakkeet);
    if (luku.sääntö.laji == SäännönLaji::Raporttikoodit && luku.raporttinumeroPuuttuu)
        return sääntö.mid(2).startsWith(u':');
    return luku.sääntö.laji != SäännönLaji::Tyhjä;
}

}  // namespace

Sääntötarkistus SääntömuotoTarkista(const QString& teksti)
{
    const QString sääntö = teksti.trimmed().toUpper();
    if (sääntö.isEmpty())
        return {};
    if (!EtuliiteKelpaa(sääntö))
        return {Sääntömuoto::VääräAlku, {}};
    if (sääntö.startsWith(u'S'))
        return {};
    const QString sana = MrkJonoVälissä(sääntö, QStringLiteral("["), QStringLiteral("]")).toLower().trimmed();
    static const QStringList Sanat{QStringLiteral("saldo"), QStringLiteral("alkusaldo"), QStringLiteral("debetviennit"),
                                   QStringLiteral("kreditviennit"), QStringLiteral("viennit")};
    if (!sana.isEmpty() && !Sanat.contains(sana))
        return {Sääntömuoto::TuntematonSana, sana};
    return {};
}

}  // namespace zelvo
