#include "core/polut.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace zelvo {

namespace {

bool onKuvio(const QString& osa)
{
    return osa.contains(QLatin1Char('*')) || osa.contains(QLatin1Char('?'));
}

// The entry of the folder whose name matches the part without regard to case; empty when none.
QString kansionNimiLevyllä(const QString& kansio, const QString& osa)
{
    const QDir hakemisto(kansio.isEmpty() ? QStringLiteral(".") : kansio);
    const QStringList nimet =
        hakemisto.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& nimi : nimet) {
        if (NimetSamat(nimi, osa))
            return nimi;
    }
    return {};
}

}  // namespace

bool NimetSamat(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QString PolkuMuunna(const QString& polku)
{
    QString tulos = polku;
    tulos.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (tulos.size() >= 2 && tulos.at(1) == QLatin1Char(':') && tulos.at(0).isLetter())
        tulos.remove(0, 2);
    return tulos;
}

QString PolkuLevyllä(const QString& polku)
{
    const QString muunnettu = PolkuMuunna(polku);
    if (muunnettu.isEmpty() || QFileInfo::exists(muunnettu))
        return muunnettu;

    const bool juuresta = muunnettu.startsWith(QLatin1Char('/'));
    const QStringList osat = muunnettu.split(QLatin1Char('/'));
    QString tulos = juuresta ? QStringLiteral("/") : QString();
    bool levyllä = true;  // every part so far exists on disk
    for (int i = juuresta ? 1 : 0; i < osat.size(); ++i) {
        QString osa = osat.at(i);
        if (levyllä && !osa.isEmpty() && osa != QLatin1String(".") && osa != QLatin1String("..") && !onKuvio(osa)) {
            const QString suoraan = tulos + osa;
            if (!QFileInfo::exists(suoraan)) {
                const QString levyltä = kansionNimiLevyllä(tulos, osa);
                if (levyltä.isEmpty())
                    levyllä = false;
                else
                    osa = levyltä;
            }
        }
        tulos += osa;
        if (i + 1 < osat.size())
            tulos += QLatin1Char('/');
    }
    return tulos;
}

}  // namespace zelvo
