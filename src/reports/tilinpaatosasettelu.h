#pragma once
// The layout of a statement: the table formats and column headings, the walk over the statement
// rows that prints the account and heading lines, closes the heading levels with their sums,
// inserts the fixed totals (LIIKEVAIHTO …, VASTAAVAA yhteensä) and ends with the period's result
// or the balance totals and the balance check. Every line also goes into the statement's table of
// lines for the grid, HTML and text outputs.

#include "reports/tilinpaatoslaskelma.h"

#include "platform/jet/Currency.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace zelvo {

class Raporttiajo;

// What one run of the engine decided before the layout starts.
struct Laskelmanasetukset {
    int16_t laji = 0;
    int16_t palautustapa = 0;
    int sarakkeita = 1;
    int tilikartanTyyppi = 0;
    int tarkkuus = 0;  // 0 cents, 1 whole units, 2 thousands, 3 millions
    bool eiYksittäisiäTilejä = false;
    bool myösGraafinen = false;
    bool vertPros = false;
    bool sarakkeidenOtsikot = false;
    bool kokonaan = false;
    QString otsikko;
    QStringList aikavalintatekstit;
    // The turnover of each column (income statement), the base of the percentages.
    QList<Currency> liikevaihto;
    // The fixed-total positions: the current one and the end (positions of VoitonPaikat).
    int kiinteäPaikka = 0;
    int kiinteäLoppu = 0;
};

// A statement row read from the chart: kind "T" account, "TN" zero account that only marks its
// groups, or the account's Tyyppi (0 margin caption, 1 to 4 headings, 8 and 9 totals to level 1
// and 2); one amount per column.
struct Tilirivi {
    QString laji;
    QString tilinro;
    QString nimi;
    QList<Currency> summat;
    // The place in the layout of a row without an account of its own: the period's result
    // stands just after its position, and the fixed totals fall due by it as by an account's.
    std::optional<double> paikka;
};

// Cents of an amount, halves toward positive infinity, as group sums are rounded.
Currency SenteiksiPyöristäen(Currency summa);

class Laskelmaasettelu {
public:
    Laskelmaasettelu(Raporttiajo& ajo, Laskelmanasetukset& asetukset);

    // The unit in the title, the formats and the column headings; emits the "-9" line.
    void valmistele();
    // Walks the rows to the closing lines; the progress callback returns false on a cancel, which
    // ends the walk after the current row.
    bool kävele(const QList<Tilirivi>& rivit, const std::function<bool(double)>& eteneminen);

    const Laskelmarivit& taulukko() const { return taulukko_; }
    // The account lines for the chart: label TAB amounts (each with a TAB) CR LF.
    const QString& graafitiedot() const { return graafitiedot_; }
    // The column headings joined, each followed by a TAB: the chart's heading line.
    const QString& otsikkoteksti() const { return otsikkoteksti_; }
    // The column format of the HTML table.
    QString htmlSarakemuoto() const { return QStringLiteral("800|5000|") + summasarakkeet_ + u';'; }

private:
    struct Tasot {
        std::array<QList<Currency>, 6> summat;  // levels -1 to 4
        std::array<bool, 6> onSummia{};
        QList<Currency>& taso(int t) { return summat[size_t(t + 1)]; }
        bool& merkitty(int t) { return onSummia[size_t(t + 1)]; }
    };

    QString rahaTeksti(Currency summa) const;
    QString summaTeksti(Currency summa) const;
    QString prosentti(Currency summa, int sarake) const;
    void sarakeotsikot();
    // One line: stored, and printed by its kind when printing.
    void lähetä(const QString& laji, const QString& tilinro, const QString& otsikko, const QList<Currency>& summat,
                const QList<bool>& tyhjät = {}, const QStringList& rahatekstit = {});
    QList<Currency> tulostettavat(const QList<Currency>& kirjanpidon) const;
    void tulostaRivi(const Laskelmarivi& rivi, const QList<Currency>& summat, const QList<bool>& tyhjät,
                     const QStringList& rahatekstit);
    QStringList summasolut(const QList<Currency>& summat, const QList<bool>& tyhjät, const QStringList& rahatekstit,
                           bool ulompi, const QString& merkki, bool tähdetJosSumma, bool tili) const;
    void tasotSulje(bool summariviin, const QString& summarivinOtsikko);
    void kiinteätSummat(double paikka, const QString& rivinOtsikko, QString* rivilleJää);
    QString kiinteänOtsikko(int paikka, int liput, const QString& rivinOtsikko) const;
    void kiinteäEteenpäin();
    void loppurivit(double viimeinenPaikka);
    QList<Currency> nollat() const { return QList<Currency>(asetukset_.sarakkeita); }

    Raporttiajo& ajo_;
    Laskelmanasetukset& asetukset_;
    Laskelmarivit taulukko_;
    QString graafitiedot_;
    QString otsikkoteksti_;
    QString otsikkolista_;
    QString summasarakkeet_;
    QString tilirivimuoto_;
    QString otsikkorivimuoto_;
    std::array<QString, 10> rivimuodot_;

    Tasot tasot_;
    int taso_ = 0;
    int edellinenTaso_ = 4;
    int syvin_ = 0;
    QList<Currency> vastaavaa_;
    // The balance sheet's lines after the assets total: the equity and liabilities side.
    bool vastattavaa_ = false;
};

}  // namespace zelvo
