#include "reports/suljetunvuodenjakso.h"

#include "core/paivamaarat.h"
#include "core/pvmkentat.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/vientitaulut.h"

#include <QDate>
#include <QMap>
#include <QRegularExpression>

#include <optional>
#include <utility>

namespace zelvo {

namespace {

// A day typed as "ddmmyy" (two-digit years below 30 are 20yy) or "ddmmyyyy".
QDate päivänä(const QString& teksti)
{
    if (teksti.size() == 8)
        return QDate::fromString(teksti, QStringLiteral("ddMMyyyy"));
    const int vv = teksti.mid(4, 2).toInt();
    return QDate(vv < 30 ? 2000 + vv : 1900 + vv, teksti.mid(2, 2).toInt(), teksti.left(2).toInt());
}

// The first and last day of a date range ("Pvm 010210..280210", "Pvm 010210<280210") or of a
// month ("2010 Helmikuu"); nothing for any other period.
std::optional<std::pair<QDate, QDate>> jaksonPäivät(const QString& osa)
{
    if (osa.startsWith(QStringLiteral("pvm"), Qt::CaseInsensitive)) {
        static const QRegularExpression väli(QStringLiteral("^(\\d{6}|\\d{8})\\s*(?:\\.\\.\\.?|<)\\s*(\\d{6}|\\d{8})$"));
        const QRegularExpressionMatch osuma = väli.match(osa.mid(3).trimmed());
        if (!osuma.hasMatch())
            return std::nullopt;
        const QDate alku = päivänä(osuma.captured(1)), loppu = päivänä(osuma.captured(2));
        if (!alku.isValid() || !loppu.isValid() || alku > loppu)
            return std::nullopt;
        return std::pair{alku, loppu};
    }
    QString vuosi, kuukausi, päivä;
    if (!OnVuosiTaiKuukausi(osa) || VuosiTekstistä(osa, vuosi, kuukausi, päivä) == 0 || kuukausi.isEmpty()
        || !kuukausi[0].isDigit())
        return std::nullopt;
    const QDate alku(vuosi.toInt(), kuukausi.toInt(), 1);
    if (!alku.isValid())
        return std::nullopt;
    return std::pair{alku, alku.addMonths(1).addDays(-1)};
}

}  // namespace

bool OnVuosiTaiKuukausi(const QString& osa)
{
    static const QRegularExpression muoto(QStringLiteral("^\\d{4}(\\s+\\S+)?$"));
    QString vuosi, kuukausi, päivä;
    return muoto.match(osa).hasMatch() && VuosiTekstistä(osa, vuosi, kuukausi, päivä) != 0 && päivä.isEmpty();
}

// The closed year whose entries the period's dates name while a later year is open: the entry
// table of the first closed year ending on or after the period's last day, when the period
// also starts after the year before it ended; empty for a period of the open year.
QString SuljetunVuodenVientitaulu(const QString& osa)
{
    const std::optional<std::pair<QDate, QDate>> päivät = jaksonPäivät(osa);
    const QDate avoinAlku = PvmTekstistä(KenttäLue(ParametritNro, QStringLiteral("Tilikauden_alkupvm")));
    if (!päivät || !avoinAlku.isValid() || päivät->second >= avoinAlku)
        return QString();
    QMap<QDate, QString> päättyvät;
    for (const QString& taulu : AikaisemmatVientitaulut())
        päättyvät.insert(QDate::fromString(taulu.mid(7), QStringLiteral("yyyyMMdd")), taulu);
    QDate edellinenLoppu;
    for (auto vuosi = päättyvät.cbegin(); vuosi != päättyvät.cend(); ++vuosi) {
        if (vuosi.key() >= päivät->second)
            return !edellinenLoppu.isValid() || päivät->first > edellinenLoppu ? vuosi.value() : QString();
        edellinenLoppu = vuosi.key();
    }
    return QString();
}

}  // namespace zelvo
