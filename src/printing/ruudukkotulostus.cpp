#include "printing/ruudukkotulostus.h"

#include "platform/grid/DataGrid.h"
#include "platform/grid/FlexGrid.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

#include <vector>

namespace zelvo {

namespace {

// The columns kept and their descriptors, from the widths on the screen.
template <typename Leveys>
std::vector<int> näkyvätSarakkeet(int sarakkeita, Leveys leveys, print::TableData& taulukko)
{
    std::vector<int> sarakkeet;
    for (int sarake = 0; sarake < sarakkeita; ++sarake) {
        const int twipit = leveys(sarake);
        if (twipit <= 0)
            continue;
        sarakkeet.push_back(sarake);
        taulukko.columns.push_back(print::TableColumn{double(twipit), print::CellAlignment::Left, QString()});
    }
    return sarakkeet;
}

}  // namespace

print::TableData FlexTaulukoksi(const grid::GridCells& taulukko)
{
    print::TableData tulos;
    const std::vector<int> sarakkeet =
        näkyvätSarakkeet(taulukko.Cols(), [&](int sarake) { return taulukko.ColWidth(sarake); }, tulos);
    for (int rivi = 0; rivi < taulukko.Rows(); ++rivi) {
        QStringList solut;
        for (int sarake : sarakkeet)
            solut << taulukko.TextMatrix(rivi, sarake);
        tulos.rows.push_back(solut);
    }
    return tulos;
}

print::TableData DataGridTaulukoksi(const grid::DataGrid& taulukko)
{
    print::TableData tulos;
    const int sarakkeita = taulukko.model() ? taulukko.model()->columnCount() : 0;
    const int rivejä = taulukko.model() ? taulukko.model()->rowCount() : 0;
    const std::vector<int> sarakkeet = näkyvätSarakkeet(
        sarakkeita,
        [&](int sarake) { return taulukko.columnShown(sarake) ? taulukko.columnWidthTwips(sarake) : 0; }, tulos);
    QStringList otsikot;
    for (int sarake : sarakkeet)
        otsikot << taulukko.columnCaption(sarake);
    tulos.rows.push_back(otsikot);
    for (int rivi = 0; rivi < rivejä; ++rivi) {
        QStringList solut;
        for (int sarake : sarakkeet)
            solut << taulukko.cellText(rivi, sarake);
        tulos.rows.push_back(solut);
    }
    return tulos;
}

void TaulukkoEsikatseluun(const QString& otsikko, print::TableData taulukko)
{
    QString otsikkoteksti = otsikko;
    QString alatunniste;
    if (VsPrinterAloita(otsikkoteksti, alatunniste, -1, 0, 0) != 0)
        return;
    VsPrinterPerusAsetus(0);
    VsPrinterTable(std::move(taulukko));
    VsPrinterLoppu();
}

}  // namespace zelvo
