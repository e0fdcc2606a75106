#include "tax/alvkannat.h"

#include <QFile>
#include <QStringList>

namespace zelvo {

namespace {

std::vector<Alvkantasarja> lue()
{
    std::vector<Alvkantasarja> sarjat;
    QFile tiedosto(QStringLiteral(":/alv/alvkannat.txt"));
    if (!tiedosto.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("The VAT rate table is missing from the program");
    for (const QString& rivi : QString::fromUtf8(tiedosto.readAll()).split(u'\n')) {
        const QString teksti = rivi.trimmed();
        if (teksti.isEmpty() || teksti.startsWith(u'#'))
            continue;
        const QStringList kentät = teksti.split(u';');
        if (kentät.size() != 5)
            qFatal("A row of the VAT rate table has not five fields");
        Alvkantasarja sarja;
        sarja.alkaen = QDate::fromString(kentät[0], Qt::ISODate);
        sarja.ilmoitussarja = kentät[1] == u"-" ? -1 : kentät[1].toInt();
        for (size_t i = 0; i < 3; ++i)
            sarja.kannat[i] = kentät[qsizetype(i) + 2].toDouble();
        sarjat.push_back(sarja);
    }
    return sarjat;
}

}  // namespace

const std::vector<Alvkantasarja>& Alvkantasarjat()
{
    static const std::vector<Alvkantasarja> sarjat = lue();
    return sarjat;
}

const Alvkantasarja& AlvkantasarjaPäivälle(const QDate& päivä)
{
    const std::vector<Alvkantasarja>& sarjat = Alvkantasarjat();
    const Alvkantasarja* voimassa = &sarjat.front();
    for (const Alvkantasarja& sarja : sarjat) {
        if (sarja.alkaen.isValid() && sarja.alkaen <= päivä)
            voimassa = &sarja;
    }
    return *voimassa;
}

std::optional<std::array<double, 3>> KausiveroilmoituksenKannat(int sarja)
{
    for (const Alvkantasarja& s : Alvkantasarjat()) {
        if (s.ilmoitussarja == sarja)
            return s.kannat;
    }
    return std::nullopt;
}

}  // namespace zelvo
