#include "vouchers/tilinsaldo.h"

#include "core/luvut.h"
#include "core/tekstit_korvaus.h"
#include "vouchers/tositetila.h"

namespace zelvo {

namespace {

QString Osa(Currency vuosisaldo, Currency rivit, Currency kirjoitettu, const QString& yksikkö)
{
    QString osa = RahaTekstiksi(vuosisaldo.toDouble()) + yksikkö;
    if (kirjoitettu != Currency() || rivit != Currency())
        osa += QStringLiteral(" (uusi=") + RahaTekstiksi((vuosisaldo + rivit + kirjoitettu).toDouble()) + yksikkö + u')';
    return osa;
}

}  // namespace

QString TilinSaldoteksti(const Tositetila& tila, const Tilinsaldo& tili, Currency typedMk, Currency typedEuro, bool mk,
                         bool euro)
{
    Currency rivitMk;
    Currency rivitEuro;
    for (const Vientirivi& rivi : tila.rivit) {
        if (rivi.tilinro == tili.tilinro) {
            rivitMk += rivi.mk;
            rivitEuro += rivi.euro;
        }
    }
    QString teksti = QStringLiteral("Tilin ") + tili.tilinro + u' ' + tili.nimi + QStringLiteral(" saldo=");
    if (mk)
        teksti += Osa(tili.vuosisaldoMk, rivitMk, typedMk, QStringLiteral(" mk")) + QStringLiteral(", ");
    if (euro)
        teksti += Osa(tili.vuosisaldoEuro, rivitEuro, typedEuro, QStringLiteral(" euro"));
    return MrkPoistaLopusta(teksti.trimmed(), QStringLiteral(","));
}

}  // namespace zelvo
