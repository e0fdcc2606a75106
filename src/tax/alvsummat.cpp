#include "tax/alvsummat.h"

#include "core/luvut.h"
#include "platform/jet/Euromuunnos.h"
#include "platform/jet/FieldValue.h"

#include <QDateTime>

#include <cmath>

namespace zelvo {

namespace {

// Rates are held to six decimals when they meet an amount, so no amount passes through a double.
constexpr int64_t ProsentinTarkkuus = 1'000'000;
constexpr int64_t Sata = 100 * ProsentinTarkkuus;

int64_t skaalattu(double prosentti) { return std::llround(prosentti * double(ProsentinTarkkuus)); }

}  // namespace

double SummaKatkaise(double summa, int16_t desimaaleilla)
{
    return desimaaleilla != 0 ? summa : std::trunc(summa);
}

QString SummaMuotoile(double summa, int16_t desimaaleilla)
{
    if (desimaaleilla != 0)
        return RahaTekstiksi(Pyöristä(summa));
    return SummaTekstiksiTarkkuudella(std::trunc(summa), QStringLiteral("#########0")).trimmed();
}

namespace alv {

Currency sentteihin(Currency summa) { return SuhdeSenteiksi(summa, 1, 1); }

Currency osuus(Currency summa, double prosentti) { return SuhdeSenteiksi(summa, skaalattu(prosentti), Sata); }

Currency perusteVerosta(Currency vero, double prosentti)
{
    return prosentti == 0 ? Currency() : SuhdeSenteiksi(vero, Sata, skaalattu(prosentti));
}

Currency perusteBruttosta(Currency brutto, double prosentti)
{
    return SuhdeSenteiksi(brutto, Sata, Sata + skaalattu(prosentti));
}

Currency katkaistu(Currency summa, bool markat)
{
    return markat ? Currency::fromUnits(summa.units() / Currency::Scale * Currency::Scale) : summa;
}

double päivänumero(const QDate& päivä) { return jet::dayNumberOf(QDateTime(päivä, QTime(0, 0), Qt::UTC)); }

Alvkausi kausi(const QString& yksikuukausi)
{
    bool vuosiOk = false, kausiOk = false;
    const int vuosi = yksikuukausi.left(4).toInt(&vuosiOk);
    if (yksikuukausi.size() == 4) {
        if (!vuosiOk || vuosi < 1)
            return {};
        const QDate alku(vuosi, 1, 1);
        return {alku, alku.addYears(1)};
    }
    if (yksikuukausi.size() != 6)
        return {};
    if (yksikuukausi[4].toUpper() == u'Q') {
        const int neljännes = yksikuukausi.mid(5).toInt(&kausiOk);
        if (!vuosiOk || !kausiOk || neljännes < 1 || neljännes > 4)
            return {};
        const QDate alku(vuosi, 3 * neljännes - 2, 1);
        return {alku, alku.addMonths(3)};
    }
    const int kuu = yksikuukausi.mid(4).toInt(&kausiOk);
    if (!vuosiOk || !kausiOk || kuu < 1 || kuu > 12)
        return {};
    const QDate alku(vuosi, kuu, 1);
    return {alku, alku.addMonths(1)};
}

double verokantana(const QVariant& arvo)
{
    if (arvo.isNull())
        return 0;
    return QString::number(arvo.toFloat(), 'g', 7).toDouble();
}

}  // namespace alv
}  // namespace zelvo
