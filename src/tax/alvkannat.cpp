#include "tax/alvkannat.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace zelvo {

namespace {

// The data rows of a table delivered with the program, split at ";".
QList<QStringList> taulukonRivit(const QString& tiedostonimi)
{
    QFile tiedosto(QStringLiteral(":/alv/") + tiedostonimi);
    if (!tiedosto.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("A VAT table is missing from the program");
    QList<QStringList> rivit;
    for (const QString& rivi : QString::fromUtf8(tiedosto.readAll()).split(u'\n')) {
        const QString teksti = rivi.trimmed();
        if (!teksti.isEmpty() && !teksti.startsWith(u'#'))
            rivit << teksti.split(u';');
    }
    return rivit;
}

std::vector<Alvkantasarja> lue()
{
    std::vector<Alvkantasarja> sarjat;
    for (const QStringList& kentät : taulukonRivit(QStringLiteral("alvkannat.txt"))) {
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

namespace {

struct Huojennusvuosi {
    int vuodesta = 0;
    std::optional<Alarajahuojennusrajat> rajat;
};

std::vector<Huojennusvuosi> huojennusvuodet()
{
    std::vector<Huojennusvuosi> vuodet;
    for (const QStringList& kentät : taulukonRivit(QStringLiteral("alarajahuojennus.txt"))) {
        if (kentät.size() != 3)
            qFatal("A row of the relief table has not three fields");
        Huojennusvuosi vuosi;
        vuosi.vuodesta = kentät[0].toInt();
        if (kentät[1] != u"-" && kentät[2] != u"-")
            vuosi.rajat = Alarajahuojennusrajat{kentät[1].toDouble(), kentät[2].toDouble()};
        vuodet.push_back(vuosi);
    }
    return vuodet;
}

}  // namespace

Alarajahuojennusvuosi AlarajahuojennusVuodelle(int vuosi)
{
    static const std::vector<Huojennusvuosi> vuodet = huojennusvuodet();
    Alarajahuojennusvuosi tulos;
    for (const Huojennusvuosi& v : vuodet) {
        if (v.vuodesta <= vuosi)
            tulos = {true, v.rajat};
    }
    return tulos;
}

double AlarajahuojennusLaske(double liikevaihto, double vero, int vuosi)
{
    const std::optional<Alarajahuojennusrajat> rajat = AlarajahuojennusVuodelle(vuosi).rajat;
    if (!rajat || vero <= 0)
        return 0;
    const double huojennus = vero - vero * (liikevaihto - rajat->alaraja) / (rajat->yläraja - rajat->alaraja);
    return std::clamp(huojennus, 0.0, vero);
}

}  // namespace zelvo
