#include "vouchers/kenttamuunnokset.h"

#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "database/parametrivarasto.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Euromuunnos.h"
#include "platform/jet/Recordset.h"
#include "vouchers/tositenumerot.h"
#include "vouchers/tositerahat.h"
#include "vouchers/tositetila.h"

namespace zelvo {

Currency MarkoistaEurot(const Tositetila& tila, Currency mk)
{
    if (Pyöristä(tila.DebetSummaMk + tila.KreditSummaMk + mk) == Currency())
        return Pyöristä(-(tila.DebetSummaEuro + tila.KreditSummaEuro));
    return MarkatEuroiksi(mk, EuroKurssi);
}

Currency EuroistaMarkat(const Tositetila& tila, Currency euro)
{
    if (Pyöristä(tila.DebetSummaEuro + tila.KreditSummaEuro + euro) == Currency())
        return Pyöristä(-(tila.DebetSummaMk + tila.KreditSummaMk));
    return EurotMarkoiksi(euro, EuroKurssi);
}

std::optional<Currency> EuroProsentista(const Tositetila& tila, const QString& teksti)
{
    if (!teksti.contains(u'%'))
        return std::nullopt;
    const double prosentti = LukuTekstistä(QString(teksti).remove(u'%'));
    return ProsenttiOsuus(tila.DebetSummaEuro + tila.KreditSummaEuro, prosentti);
}

std::optional<Tositelajiehdotus> TositelajinEhdotus(const QString& tositelaji, bool seuraavanTilikauden)
{
    if (!Tietokanta)
        return std::nullopt;
    // An entry without a year kind belongs to the current year.
    const QString vuosi = seuraavanTilikauden ? QStringLiteral("Viennin_tyyppi=1")
                                              : QStringLiteral("(Viennin_tyyppi=0 or Viennin_tyyppi is null)");
    auto viimeisin = Tietokanta->openRecordset(
        QStringLiteral("Select Yksilöinti,Tositenumero,Pvm from Vienti where Yksilöinti="
                       "(Select max(Yksilöinti) from Vienti where Tositelaji=? and ")
            + vuosi + u')',
        QVariantList{tositelaji});
    if (!viimeisin || !viimeisin->hasCurrentRecord())
        return std::nullopt;
    const qint64 yksilöinti = viimeisin->value(0).value_or(QVariant()).toLongLong();
    if (yksilöinti < 1)
        return std::nullopt;
    Tositelajiehdotus ehdotus;
    ehdotus.yksilöinti = yksilöinti;
    const double numero = viimeisin->value(1).value_or(QVariant()).toDouble() + 1;
    ehdotus.tositenumero = LukuTekstinä(VapaaTositenumero(numero < 1 ? 1.0 : numero, tositelaji, seuraavanTilikauden));
    ehdotus.pvm = PvmMuotoile(1, viimeisin->value(2).value_or(QVariant()));
    return ehdotus;
}

Tilihuomautus TilinHuomautus(const QString& huomautusteksti, Currency summa)
{
    QString varasto = huomautusteksti.trimmed();
    const QString osio = summa > Currency() ? QStringLiteral("Huomautusteksti_debet") : QStringLiteral("Huomautusteksti_kredit");
    QString valinta;
    QString teksti;
    ParametriKäsittele(osio, QStringLiteral("Valinta"), valinta, varasto, QStringLiteral("{Arvo}"));
    ParametriKäsittele(osio, QStringLiteral("Teksti"), teksti, varasto, QStringLiteral("{Arvo}"));
    if (teksti.isEmpty())
        return {};
    const int16_t tapa = int16_t(LukuTekstistä(valinta));
    if (tapa < 1 || tapa > 3)
        return {};
    return Tilihuomautus{tapa, teksti};
}

std::optional<bool> SummaPunaisella(int16_t kreditSummatPunaisella, double summa)
{
    if (kreditSummatPunaisella == 0)
        return std::nullopt;
    return summa < 0 && kreditSummatPunaisella != 2;
}

}  // namespace zelvo
