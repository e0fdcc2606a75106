#pragma once
// Pieces that the journal and the general ledger print share: the company switches that add
// columns, the voucher number as printed, the table list and the order as the prints complete
// them, the VAT and amount cells of an entry line, the rows of their query read once with the
// entry's and the voucher's fields among their columns, and a format parsed once for many rows.

#include "platform/jet/Currency.h"
#include "platform/print/TableData.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace zelvo {

namespace jet {
class Recordset;
}

// The company switches the two prints read once per run.
struct Kirjavalinnat {
    bool tositelajit = false;
    // The voucher types switch is exactly -1 (the journal then prints "type-number").
    bool tositelajitTäysin = false;
    bool kustannuspaikat = false;
    bool laskentakohteet = false;
    bool määrät = false;
    // The decimal places a voucher number is printed with (0: as it is).
    int numeronDesimaalit = 0;
    static Kirjavalinnat Lue();
};

// A voucher number in its shortest form with a decimal comma; a number with decimals gets zeros
// appended up to `desimaalit` places ("12,5" with 2 gives "12,50"; 12 stays "12").
QString TositenumeroTekstinä(double numero, int desimaalit);

// The table list with ",kustannuspaikka" or ",laskentakohde" added when the condition names a
// field of that table and the list does not hold it yet.
QString TaulutEhdolle(QString taulut, const QString& ehto);

// An order typed without any "." gets "Vienti." in front of each of its items.
QString JärjestysVientikentin(const QString& järjestys);

// The VAT percentage as a whole number, or with its decimals after a comma ("25,5"); empty for 0.
QString AlvSolu(double prosentti);

// The second heading line of the journal and the general ledger: the period of the selection and,
// when the selection narrows the print to some accounts, those accounts ("2026 Tammikuu, tilit 1910").
QString KirjanAlaotsikko(const QString& kausi, const QString& tilit);

// The most cells an entry line of the journal or the ledger has, with every column the company
// switches add.
inline constexpr qsizetype RivinSolujaEnintään = 12;

// The debit and credit cells of an amount: a positive or zero amount in the debit cell, a
// negative one with its minus sign in the credit cell. The amount is added to the matching sum.
void SummaSoluihin(QStringList& solut, Currency summa, Currency& debet, Currency& kredit);

// Whether two field values give the same cell text: the same type and value (a date and time in
// another time spec is another text).
bool SamaSolunArvo(const QVariant& a, const QVariant& b);

// The text of a cell whose value repeats row after row (a VAT rate, a date): made by the given
// conversion again only when the value differs from the last one.
template <typename Arvo>
class ToistuvaSolu {
public:
    template <typename Muunnos>
    const QString& teksti(const Arvo& arvo, Muunnos&& muunnos)
    {
        if (!muistissa_ || !samat(arvo, arvo_)) {
            teksti_ = muunnos(arvo);
            arvo_ = arvo;
            muistissa_ = true;
        }
        return teksti_;
    }

private:
    static bool samat(const QVariant& a, const QVariant& b) { return SamaSolunArvo(a, b); }
    static bool samat(double a, double b) { return a == b; }

    Arvo arvo_{};
    QString teksti_;
    bool muistissa_ = false;
};

// The offset column of a format that is printed as it is, not fitted.
QString Siirtosarake();

// A count in the sign-padded form that total lines use (" 12").
QString Lukumäärä(qint64 määrä);

// The rows of a print's query, read once in their order straight from the statement, none kept;
// the print's main query is stored for the SQL window. No database or a refused query is a
// run-time error.
std::unique_ptr<jet::Recordset> KirjanRivitAvaa(const QString& sql, bool pääkysely = true);

// The row count of rows opened by KirjanRivitAvaa, counted by the database before they are read.
qint64 KirjanRivimäärä(jet::Recordset& rivit);

// A column of the current row read as the prints read their keys: as text, what KenttäArvo
// gives; as a whole number, what ArvoLukuna gives. A value the row cannot give is a run-time error.
QString SarakeTekstinä(jet::Recordset& rivit, int sarake);
qint64 SarakeKokonaislukuna(jet::Recordset& rivit, int sarake);

// Fields of the entry and of its voucher that a print reads from each row of its own query, so that
// no row needs the records sought: each is selected after the print's own columns under a name of
// its own ("Kirjasarake1", …), or found among them by its field name.
class Rivisarakkeet {
public:
    enum class Taulu { Vienti, Tosite };

    // A field to select; its number for the reads below.
    int valitse(Taulu taulu, const QString& kenttä);
    // The same, unless the report's own field list `lista` names the field once and alone, as
    // "Vientiselitys" or "Vienti.Vientiselitys" (and no item is a "*"): then the field is read
    // from that column, and the rows carry it once.
    int valitse(Taulu taulu, const QString& kenttä, const QString& lista);
    // A field the query selects already, under its own name.
    int valittu(Taulu taulu, const QString& kenttä);
    // ",vienti.Alv_prosentti as Kirjasarake1,…": the text for the select list after its columns.
    QString valintalista() const;
    // Finds every field among the columns of the opened rows; a missing one is a run-time error.
    void sido(jet::Recordset& rivit);

    // The field in the current row, as KenttäLue gives it.
    QVariant arvo(int sarake) const;
    QString teksti(int sarake) const;
    // A number field read as the number parser reads the text KenttäLue gives (empty 0).
    double luku(int sarake) const;
    // A money field as exact money (RahaArvo of what KenttäLue gives).
    Currency raha(int sarake) const;
    Taulu taulu(int sarake) const { return sarakkeet_[sarake].taulu; }
    const QString& kenttä(int sarake) const { return sarakkeet_[sarake].kenttä; }

private:
    struct Sarake {
        Taulu taulu;
        QString kenttä;
        bool valitaan;
        int nro = -1;
        // The last value read as a number and what it read as: the rates repeat row after row.
        QVariant edellinen;
        double edellinenLukuna = 0;
    };
    int lisää(Taulu taulu, const QString& kenttä, bool valitaan);

    mutable QList<Sarake> sarakkeet_;
    jet::Recordset* rivit_ = nullptr;
};

// A format that many rows are printed under, its columns parsed once; rows go out as the report
// frame prints them, after the empty cell of the offset column, the first row bold only when asked.
class Rivimuoto {
public:
    Rivimuoto() = default;
    explicit Rivimuoto(const QString& muoto);
    void tulosta(const QStringList& solut, bool lihava = false) const;
    void tulosta(const QList<QStringList>& rivit, bool lihava = false) const;

    // The row of lines printed one by one: uusiRivi() gives its cells emptied (the cell of the
    // offset column stays first), the caller appends its cells, and tulostaRivi() prints it, after
    // the row `ensin` in the same table when one is given. The table and its cell list are kept
    // from row to row.
    QStringList& uusiRivi();
    void tulostaRivi(const QStringList* ensin = nullptr, bool lihava = false);

private:
    static void lähetä(print::TableData& taulukko, bool lihava);

    // The columns, and the one row that uusiRivi() fills.
    print::TableData taulukko_;
};

}  // namespace zelvo
