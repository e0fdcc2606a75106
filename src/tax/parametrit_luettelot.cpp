#include "tax/parametrit_luettelot.h"

#include "tax/verolomakeparametrit.h"

#include <QRegularExpression>

namespace zelvo {

namespace {

constexpr Luettelosarake OsakasSarakkeet[] = {
    {u"Nimi", 22, true, false},          {u"Henkilö- tai Y-tunnus", 12, true, false},
    {u"Osakkeiden lkm", 10, true, false}, {u"Suor. peruste", 10, false, false},
    {u"Suoritus E", 10, false, true},    {u"Osakaslainat", 9, true, true},
    {u"Suor. vuokrat", 9, true, true},   {u"Suor. korot", 9, true, true},
    {u"Suor. luov.", 9, true, true},     {u"Suor. muut", 9, true, true}};

constexpr Luettelosarake HuoneistoSarakkeet[] = {{u"Osakkaan henkilö- tai Y-tunnus", 20, true, false},
                                                 {u"Kiint/as.oy:n nimi", 20, true, false},
                                                 {u"Käyttöaika (ppkkvvvv-ppkkvvvv)", 15, true, false},
                                                 {u"Nettovarallisuuslaskelmassa käytetty arvo", 20, true, true}};

}  // namespace

const Luettelo& Osakasluettelo()
{
    static const Luettelo l{u"LuetteloOsakkeenomistajistaGrid", OsakasluettelonAvain, OsakasSarakkeet};
    return l;
}

const Luettelo& Huoneistoluettelo()
{
    static const Luettelo l{u"ErittelyHuoneistoistaGrid", HuoneistoluettelonAvain, HuoneistoSarakkeet};
    return l;
}

grid::GridArray LuetteloTaulukoksi(const QString& arvo, int sarakkeita, bool loppuSoluksi)
{
    QStringList rivit = arvo.split(u'\r');
    if (rivit.last().isEmpty())
        rivit.removeLast();
    grid::GridArray taulukko;
    taulukko.reserve(size_t(rivit.size()));
    for (const QString& rivi : rivit) {
        QStringList solut = rivi.split(u'\t');
        if (!loppuSoluksi || solut.last().isEmpty())
            solut.removeLast();
        std::vector<QString> rivinSolut(static_cast<size_t>(sarakkeita));
        for (int i = 0; i < sarakkeita && i < solut.size(); ++i)
            rivinSolut[size_t(i)] = solut[i];
        taulukko.push_back(std::move(rivinSolut));
    }
    return taulukko;
}

QList<QStringList> LuettelonRivit(const grid::GridArray& taulukko)
{
    static const QRegularExpression Erottimet(QStringLiteral("[\t\r\n]"));
    QList<QStringList> rivit;
    for (const std::vector<QString>& rivi : taulukko) {
        QStringList solut;
        for (const QString& solu : rivi)
            solut << QString(solu).remove(Erottimet);
        rivit << solut;
    }
    return rivit;
}

}  // namespace zelvo
