#include "printing/rajausarvot.h"

#include "core/optiolista.h"
#include "core/tekstit_jako.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace zelvo {

namespace {

const QChar Heittomerkki = u'\'';

QString lainattu(const QString& teksti)
{
    QString sisältö = teksti;
    sisältö.replace(Heittomerkki, QStringLiteral("''"));
    return Heittomerkki + sisältö + Heittomerkki;
}

bool onLuku(const QString& teksti)
{
    bool ok = false;
    const double luku = QLocale::c().toDouble(teksti, &ok);
    return ok && std::isfinite(luku);
}

// A "ddmmyy" text of a calendar date; two-digit years below 30 are 20yy, as the date reader takes them.
bool onPvm(const QString& teksti)
{
    if (teksti.size() != 6) {
        return false;
    }
    for (QChar merkki : teksti) {
        if (!merkki.isDigit() || merkki.unicode() > 127) {
            return false;
        }
    }
    const int vv = teksti.mid(4, 2).toInt();
    return QDate(vv < 30 ? 2000 + vv : 1900 + vv, teksti.mid(2, 2).toInt(), teksti.left(2).toInt()).isValid();
}

// The list's items as typed: an item opening with an apostrophe runs to its closing one (a doubled
// apostrophe stays inside) and keeps its quotes; any other item runs to the next ",".
QStringList listanKohdat(const QString& lista)
{
    QStringList kohdat;
    qsizetype i = 0;
    while (i <= lista.size()) {
        while (i < lista.size() && lista[i].isSpace()) {
            ++i;
        }
        qsizetype loppu = i;
        if (loppu < lista.size() && lista[loppu] == Heittomerkki) {
            ++loppu;
            while (loppu < lista.size()) {
                if (lista[loppu] == Heittomerkki) {
                    if (loppu + 1 < lista.size() && lista[loppu + 1] == Heittomerkki) {
                        loppu += 2;
                        continue;
                    }
                    ++loppu;
                    break;
                }
                ++loppu;
            }
        }
        qsizetype pilkku = lista.indexOf(u',', loppu);
        if (pilkku < 0) {
            pilkku = lista.size();
        }
        kohdat.append(lista.mid(i, pilkku - i).trimmed());
        i = pilkku + 1;
    }
    return kohdat;
}

}  // namespace

std::optional<QString> RajausarvoKyselyyn(int16_t tyyppi, const QString& arvo)
{
    const QString v = arvo.trimmed();
    if (v.isEmpty()) {
        return QString();
    }
    if (tyyppi == RajausTeksti) {
        return lainattu(v);
    }
    if (tyyppi == RajausPvm) {
        return onPvm(v) ? std::optional<QString>(v) : std::nullopt;
    }
    QString luku = v;
    luku.replace(u',', u'.');
    return onLuku(luku) ? std::optional<QString>(luku) : std::nullopt;
}

QString RajausarvoNäytölle(const QString& tallennettu)
{
    if (tallennettu.size() >= 2 && tallennettu.startsWith(Heittomerkki) && tallennettu.endsWith(Heittomerkki)) {
        return tallennettu.mid(1, tallennettu.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    }
    return tallennettu;
}

std::optional<QString> RajausarvolistaKyselyyn(int16_t tyyppi, const QString& lista, QString& virheellinen)
{
    QStringList arvot;
    for (const QString& kohta : listanKohdat(lista)) {
        if (kohta.isEmpty()) {
            continue;
        }
        const std::optional<QString> arvo = RajausarvoKyselyyn(tyyppi, RajausarvoNäytölle(kohta));
        if (!arvo || kohta.contains(u'"')) {
            virheellinen = kohta;
            return std::nullopt;
        }
        arvot.append(*arvo);
    }
    return arvot.join(u',');
}

QString RajausarvotAseta(const QString& määritys, const QString& lista)
{
    return OptioArvo(QStringLiteral("\\\\Rajausarvot"), määritys) + QStringLiteral(";Rajausarvot=\"") + lista + u'"';
}

QStringList KenttälistanKohdat(const QString& kentät)
{
    QStringList kohdat;
    QString loput = kentät;
    while (!loput.trimmed().isEmpty()) {
        kohdat.append(PalautaAlkuosaSulkeidenUlkopuolelta(loput, QStringLiteral(","), QString()).trimmed());
    }
    return kohdat;
}

QString KentänLauseke(const QString& kohta)
{
    QString loput = kohta;
    return PalautaAlkuosaSulkeidenUlkopuolelta(loput, QString(), QStringLiteral(" as ")).trimmed();
}

}  // namespace zelvo
