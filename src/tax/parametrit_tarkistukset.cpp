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

// The number of a fixed sum as typed, without its prefix and colon.
QString ilmanEtuliitettä(const QString& luettu)
{
    const QString luku = luettu.mid(1).trimmed();
    return (luku.startsWith(u':') ? luku.mid(1) : luku).trimmed();
}

}  // namespace

Sääntötarkistus SääntömuotoTarkista(const QString& teksti)
{
    const QString sääntö = teksti.trimmed().toUpper();
    if (sääntö.isEmpty())
        return {};
    if (!EtuliiteKelpaa(sääntö))
        return {Sääntömuoto::VääräAlku, {}};
    const SäännönLuku luku = LaskentasääntöLue(sääntö, SääntöKielioppi::Verolomakkeet);
    if (sääntö.startsWith(u'S')) {
        if (luku.sääntö.laji == SäännönLaji::Summa && !luku.kelpaa)
            return {Sääntömuoto::VääräSumma, ilmanEtuliitettä(luku.luettu)};
        return {};
    }
    const QString sana = MrkJonoVälissä(sääntö, QStringLiteral("["), QStringLiteral("]")).toLower().trimmed();
    static const QStringList Sanat{QStringLiteral("saldo"), QStringLiteral("alkusaldo"), QStringLiteral("debetviennit"),
                                   QStringLiteral("kreditviennit"), QStringLiteral("viennit")};
    if (!sana.isEmpty() && !Sanat.contains(sana))
        return {Sääntömuoto::TuntematonSana, sana};
    if (luku.sääntö.laji == SäännönLaji::Tilit) {
        if (const std::optional<QString> kohta = TililuettelonVirhe(luku.sääntö.arvolista))
            return {Sääntömuoto::VääräTilivalinta, kohta->toUpper()};
    }
    return {};
}

QString SääntömuodonVaroitus(const Sääntötarkistus& tarkistus)
{
    switch (tarkistus.muoto) {
    case Sääntömuoto::VääräAlku: return SääntömuotoVaroitus;
    case Sääntömuoto::TuntematonSana: return QStringLiteral("Virheellinen määritys: [") + tarkistus.sana + u']';
    case Sääntömuoto::VääräSumma:
        return QStringLiteral("Virheellinen summa: ") + tarkistus.sana
               + QStringLiteral("\r\nKirjoita summa ilman tuhaterottimia (1234567,89) tai pisteet tuhansien väliin (1.234.567,89).");
    case Sääntömuoto::VääräTilivalinta:
        return QStringLiteral("Virheellinen tilivalinta: '") + tarkistus.sana
               + QStringLiteral("'\r\nTilit ja välit erotetaan pilkulla. Välin merkki on koko luettelossa sama: joko .. "
                                "(esim. T:1900..1999,3000..3999) tai - (esim. T:1900-1999,3000-3999).");
    case Sääntömuoto::Kelpaa: break;
    }
    return QString();
}

}  // namespace zelvo
