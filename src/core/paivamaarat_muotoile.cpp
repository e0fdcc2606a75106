// Writing dates: the numeric format codes, the screen form and durations.

#include "core/paivamaarat.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut_perusmuoto.h"
#include "core/paivamaarat_kuvio.h"

#include <QDateTime>
#include <cmath>

namespace zelvo {

namespace {

// The screen form of a "ddmmyy" text takes two-digit years from 20 on as 19yy.
constexpr int NäytönVuosisadanRaja = 20;

QString kuukausiJaVuosi(const QDate& pvm)
{
    return QString::number(pvm.year()) + u' ' + KuukausiNimet[pvm.month()];
}

QString kellonaika(const QVariant& arvo)
{
    if (arvo.typeId() == QMetaType::QDateTime)
        return PvmKuviolla(arvo.toDateTime(), QStringLiteral("hh:nn"));
    if (arvo.typeId() == QMetaType::QTime)
        return arvo.toTime().toString(QStringLiteral("hh:mm"));
    return QStringLiteral("00:00");
}

// Codes that use the current moment rather than a date.
bool nykyhetkenKoodi(int16_t koodi)
{
    return (koodi >= 90 && koodi <= 93) || koodi == 100;
}

QString nykyhetkiKoodilla(int16_t koodi)
{
    const QDateTime nyt = QDateTime::currentDateTime();
    switch (koodi) {
    case 90: return PvmKuviolla(nyt, QStringLiteral("yyyy-mm-dd\"T\"hh:nn:ss\"+02\""));
    case 91: return PvmKuviolla(nyt, QStringLiteral("yyyy-mm-dd, hh:nn"));
    case 92: return PvmKuviolla(nyt, QStringLiteral("yyyy-mm-dd\"T\"hh:nn:ss"));
    case 93: return PvmKuviolla(nyt, QStringLiteral("yyyymmdd-hhnnss"));
    default: return QString::number(nyt.date().day());
    }
}

QString pvmKoodilla(int16_t koodi, const QDate& d, const QVariant& arvo)
{
    const QDate edellinenKk = d.addMonths(-1);
    const QDate seuraavaKk = d.addMonths(1);
    const auto kuvio = [](const QDate& pvm, const char* muoto) { return PvmKuviolla(pvm, QString::fromLatin1(muoto)); };
    switch (koodi) {
    case 1: return kuvio(d, "ddmmyy");
    case 2: return kuvio(QDate(d.year(), d.month(), 1), "ddmmyy");
    case 3: return kuvio(QDate(d.year(), d.month(), d.daysInMonth()), "ddmmyy");
    case 4: return QStringLiteral("0101") + kuvio(d, "yy");
    case 5: return QStringLiteral("3112") + kuvio(d, "yy");
    case 6: return kuvio(QDate(edellinenKk.year(), edellinenKk.month(), 1), "ddmmyy");
    case 7: return kuvio(QDate(edellinenKk.year(), edellinenKk.month(), edellinenKk.daysInMonth()), "ddmmyy");
    case 8: return QStringLiteral("0101") + kuvio(d.addYears(-1), "yy");
    case 9: return QStringLiteral("3112") + kuvio(d.addYears(-1), "yy");
    case 20: return kuvio(d, "ddmmyyyy");
    case 21: return kuvio(d, "yyyymmdd");
    case 22: return kuvio(d, "yymmdd");
    case 23: return kuvio(d, "dd.mm.yyyy");
    case 24: return kuvio(d, "dd.mm.yy");
    case 25: return kuvio(d, "dd.mm.");
    case 26: return kuvio(d, "d.m.yyyy");
    case 30: return kuvio(d, "yyyy");
    case 31: return kuvio(d.addYears(-1), "yyyy");
    case 32: return kuvio(d.addYears(1), "yyyy");
    case 33: return kuvio(d, "yy");
    case 50: return kuukausiJaVuosi(d);
    case 51: return kuukausiJaVuosi(edellinenKk);
    case 52: return kuukausiJaVuosi(seuraavaKk);
    case 55: return KuukausiNimet[d.month()];
    case 56: return KuukausiNimet[edellinenKk.month()];
    case 57: return KuukausiNimet[seuraavaKk.month()];
    case 60: return kuvio(d, "mm");
    case 61: return kuvio(edellinenKk, "mm");
    case 62: return kuvio(seuraavaKk, "mm");
    case 63: return kuvio(edellinenKk, "yyyymm");
    case 64: return kuvio(d, "m");
    case 70: return kellonaika(arvo);
    case 80: return QString::number(d.dayOfWeek());
    case 81: return ViikonpäivänNimi(d.dayOfWeek(), false);
    case 82: return ViikonpäivänNimi(d.dayOfWeek(), true);
    default: return QString();
    }
}

}  // namespace

QString PvmMuotoile(int16_t koodi)
{
    if (nykyhetkenKoodi(koodi))
        return nykyhetkiKoodilla(koodi);
    return pvmKoodilla(koodi, QDate::currentDate(), QDateTime::currentDateTime());
}

QString PvmMuotoile(int16_t koodi, const QVariant& pvm, int16_t* virhekoodi)
{
    if (nykyhetkenKoodi(koodi))
        return nykyhetkiKoodilla(koodi);
    int16_t luettu;
    const QDate päivä = PvmTekstistä(pvm, &luettu);
    if (virhekoodi)
        *virhekoodi = luettu;
    if (luettu != 0)
        return QString();
    return pvmKoodilla(koodi, päivä, pvm);
}

QString PvmNäytölle(const QVariant& arvo)
{
    if (arvo.isNull())
        return QString();
    if (arvo.typeId() == QMetaType::QDate || arvo.typeId() == QMetaType::QDateTime) {
        const QDateTime aika = arvo.typeId() == QMetaType::QDate ? arvo.toDate().startOfDay() : arvo.toDateTime();
        return aika.isValid() ? PvmKuviolla(aika, PvmMuoto) : QStringLiteral("(virhepvm)");
    }
    const QString teksti = arvo.toString();
    if (LukuAlusta(teksti) == 0)
        return QString();
    const QDate pvm = PvmKuusinumeroisesta(teksti, NäytönVuosisadanRaja);
    if (!pvm.isValid())
        return QStringLiteral("(virhepvm)");
    return PvmKuviolla(pvm, QStringLiteral("dd.mm.yyyy"));
}

QString AikaTekstiksi(int16_t tapa, double sekunnit)
{
    const long long kaikki = std::llround(sekunnit);
    const long long tunnit = kaikki / 3600;
    const long long minuutit = kaikki % 3600 / 60;
    const long long sekuntit = kaikki % 60;
    if (tapa == 1)
        return QStringLiteral("%1:%2:%3").arg(tunnit).arg(minuutit).arg(sekuntit);
    if (tapa == 2)
        return QStringLiteral("%1h, %2min, %3sek").arg(tunnit).arg(minuutit).arg(sekuntit);
    return QString();
}

}  // namespace zelvo
