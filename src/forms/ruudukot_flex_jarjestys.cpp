// Ordering a browse by a clicked column: the column moves to the front of the column order, the
// ORDER BY list follows the new order, and the grouping columns are renumbered with it.

#include "forms/ruudukot_flex.h"

#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"
#include "platform/grid/FlexGrid.h"

namespace zelvo {

namespace {

// The grouping column after the clicked column moved to position 1.
int uusiPaikka(int sarake, int klikattu)
{
    if (sarake == klikattu)
        return 1;
    return sarake < klikattu ? sarake + 1 : sarake;
}

QString järjestysKenttä(const QString& optiot)
{
    const QString kenttä = OptioArvo(QStringLiteral("Tietokantakenttä"), optiot);
    if (kenttä.isEmpty() || LukuAlusta(OptioArvo(QStringLiteral("EiJärjestyskenttä"), optiot)) != 0)
        return QString();
    const QString järjestyksenNimi = OptioArvo(QStringLiteral("orderkenttänimi"), optiot);
    return järjestyksenNimi.isEmpty() ? kenttä : järjestyksenNimi;
}

}  // namespace

int16_t FlexJärjestäSarakkeella(const grid::FlexGrid& taulukko, const QStringList& sarakeoptiot, QList<int16_t>& järjestys,
                                QString& järjestyslista, QString& ryhmittely)
{
    const int klikattu = taulukko.MouseCol();
    if (klikattu < 2 || klikattu > järjestys.size())
        return 0;
    järjestys.move(klikattu - 1, 0);

    QStringList kentät;
    for (int16_t sarake : std::as_const(järjestys)) {
        const QString kenttä = järjestysKenttä(sarakeoptiot.value(sarake));
        if (!kenttä.isEmpty())
            kentät.append(kenttä);
    }
    järjestyslista = kentät.join(QLatin1Char(','));

    QList<int> ryhmät;
    for (int sarake : FlexSarakelista(ryhmittely))
        ryhmät.append(uusiPaikka(sarake, klikattu));
    ryhmittely = FlexSarakelistaTekstinä(ryhmät);
    return -1;
}

}  // namespace zelvo
