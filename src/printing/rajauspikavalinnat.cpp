#include "printing/rajauspikavalinnat.h"

#include "core/optiolista.h"
#include "core/tiedostot.h"

#include <QStringList>

namespace zelvo {

namespace {

QString ddmmyy(const QDate& pvm)
{
    return pvm.toString(QStringLiteral("ddMMyy"));
}

QDate kuukaudenEka(const QDate& pvm)
{
    return QDate(pvm.year(), pvm.month(), 1);
}

QDate kuukaudenVika(const QDate& pvm)
{
    return QDate(pvm.year(), pvm.month(), pvm.daysInMonth());
}

}  // namespace

std::optional<Pvmväli> PvmväliKomennolle(const QString& komento, const QDate& tänään)
{
    const QString vuosi = ddmmyy(tänään).right(2);
    const QString viimeVuosi = ddmmyy(tänään.addYears(-1)).right(2);
    const QDate viimeKk = tänään.addMonths(-1);
    if (komento == QStringLiteral("Tämä pvm")) {
        return Pvmväli{ddmmyy(tänään), ddmmyy(tänään)};
    }
    if (komento == QStringLiteral("Tämä kk")) {
        return Pvmväli{KuukaudenEkaPvm(tänään), KuukaudenVikaPvm(tänään)};
    }
    if (komento == QStringLiteral("Tämä vuosi")) {
        return Pvmväli{QStringLiteral("0101") + vuosi, QStringLiteral("3112") + vuosi};
    }
    if (komento == QStringLiteral("Viime kk")) {
        return Pvmväli{ddmmyy(kuukaudenEka(viimeKk)), ddmmyy(kuukaudenVika(viimeKk))};
    }
    if (komento == QStringLiteral("Viime vuosi")) {
        return Pvmväli{QStringLiteral("0101") + viimeVuosi, QStringLiteral("3112") + viimeVuosi};
    }
    return std::nullopt;
}

QString KuukaudenEkaPvm(const QDate& tänään)
{
    return ddmmyy(kuukaudenEka(tänään));
}

QString KuukaudenVikaPvm(const QDate& tänään)
{
    return ddmmyy(kuukaudenVika(tänään));
}

QString RajausarvotiedostonNimi(const QString& määritys)
{
    const QString kenttä = OptioArvo(QStringLiteral("Tietokantakenttä"), määritys).trimmed();
    if (kenttä.isEmpty()) {
        return QString();
    }
    const qsizetype piste = kenttä.indexOf(u'.');
    const QString nimi = (piste < 0 ? kenttä : kenttä.mid(piste + 1)) + QStringLiteral(".Arv");
    // The file lies in the current folder: a name that would lead elsewhere names none.
    const bool paljasNimi = !nimi.contains(u'/') && !nimi.contains(u'\\') && !nimi.contains(u':');
    return paljasNimi ? nimi : QString();
}

QString RajausarvotiedostoLue(const QString& nimi)
{
    QStringList rivit = FileLueMerkkijonoksi(nimi).split(QStringLiteral("\r\n"));
    QString lista = rivit.join(u',');
    while (lista.endsWith(u',')) {
        lista.chop(1);
    }
    return lista;
}

}  // namespace zelvo
