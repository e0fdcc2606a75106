#pragma once
// The body of a list print: every record of the query as one table row of cells (values read,
// picked from value lists or parameter texts, rounded, formatted), a repeated group value shown
// once, a subtotal row at every group change and the grand totals at the end. Sums are exact
// money. Rows are printed as they come; nothing is collected.

#include "lists/hotellitaulukko.h"
#include "lists/listananalyysit.h"
#include "lists/listansarakkeet.h"

#include "platform/jet/Currency.h"
#include "platform/print/TableData.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zelvo {

struct ListaAjo;

namespace jet {
class Recordset;
}

// The name of a municipality by its number; installed by the application (without it the code
// is printed alone).
inline std::function<QString(const QVariant& kuntanumero)> ListanKuntaNimi;

class ListanRivitulostus {
public:
    ListanRivitulostus(const ListaAjo& ajo, const ListanAsettelu& asettelu);

    // The current record as a row, with the subtotal before it when its group changed.
    void tietueTulosta(jet::Recordset& tietueet);
    // The last group's subtotal, the grand totals and the statistics table.
    void loppuTulosta(jet::Recordset& tietueet);

    qint64 tietueita() const { return tietueita_; }

private:
    // A field's options, read once for the file, and its sums.
    struct Kenttä {
        QString osanOsio;     // ValitaanOsa: the section and key of the value's parameter text
        QString osanAvain;
        bool valitaanOsa = false;
        double pyöristys = 0;
        QString arvolista;
        QString kuvio;        // Muoto, or the money format of a currency column (from the first record)
        bool päivämäärä = false;
        bool kuntakoodi = false;
        bool välisummakäsittely = false;
        QString prosentti;
        int16_t summaliput = 0;
        Currency summa;
        Currency välisumma;
        Currency viimeisin;
        bool eiSama = false;
        QString viimeksiTulostettu;
    };
    enum class Summatapa { Välisumma, Yhteissumma };

    // The cell's text before its format, its value and its number (rounded by Pyöristys).
    QString soluteksti(const Kenttä& kenttä, jet::Recordset& tietueet, int sarake, QVariant& arvo,
                       Currency& luku) const;
    static Currency pyöristetty(const Kenttä& kenttä, Currency luku);
    void kyselynSarakkeet(jet::Recordset& tietueet);
    QString muotoiltu(const Kenttä& kenttä, const QString& teksti, const QVariant& arvo, Currency luku) const;
    void taulukkoTulosta(int16_t laji, const std::vector<print::TableColumn>& sarakkeet, QStringList rivi);
    void summarivi(Summatapa tapa);
    Currency prosenttiArvo(const QString& kaava, Summatapa tapa) const;

    const ListaAjo& ajo_;
    const ListanAsettelu& asettelu_;
    QList<Kenttä> kentät_;
    std::vector<std::unique_ptr<ListanAbc>> abc_;  // per field, null when it has no ABC cells
    std::optional<ListanTilasto> tilasto_;
    std::optional<ListanHotellitaulukko> hotellitaulukko_;  // the first field asks for the table
    int summaoptioita_ = 0;
    float kerroin_ = 0;
    std::vector<print::TableColumn> rivinSarakkeet_;  // the scaled format of the heading and the rows
    bool otsikkoTulostettu_ = false;
    bool välisummatAlkaneet_ = false;
    qint64 tietueita_ = 0;
};

}  // namespace zelvo
