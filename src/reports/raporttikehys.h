#pragma once
// The frame every report procedure runs in: the request keys it reads, the progress window from
// the first percentage to its closing on every way out, the report's query, its table strings
// (the offset column first, the widths fitted once and the factor reused), the records behind a
// query row, and the two ways a run ends early: a stop message naming the report after a missing
// record (no totals), and the common error box with the report's place text after a run-time
// error.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

namespace zelvo {

namespace jet {
class Recordset;
}

// What a report says of itself: its progress text, the words that end its not-found messages
// ("päiväkirjan tulostuksessa") and the place text of its error box.
struct Raportinkuvaus {
    QString odotusteksti;
    QString missä;
    QString virhepaikka;
};

class Raporttiajo {
public:
    // Opens the progress window at the first percentage with the report's text; a cancel button
    // only when asked.
    Raporttiajo(const QString& pyyntö, Raportinkuvaus kuvaus, double alku = 10, bool keskeytettävissä = false);
    // Closes the progress window.
    ~Raporttiajo();
    Raporttiajo(const Raporttiajo&) = delete;
    Raporttiajo& operator=(const Raporttiajo&) = delete;

    // A key of the request text; a missing key is empty.
    QString arvo(const QString& osio, const QString& avain) const;
    QString toiminto(const QString& avain) const { return arvo(QStringLiteral("Toiminto"), avain); }
    // A key read as a number: an empty or missing key is 0.
    double luku(const QString& osio, const QString& avain) const;
    // The same rounded to a whole number and kept within 16 bits, as switches and counts are read.
    int kokonaisluku(const QString& osio, const QString& avain) const;
    // Whether the report is a print of its own (Tulostus/Kokonaan non-zero): its column heading
    // then repeats on every page.
    bool kokonaan() const { return luku(QStringLiteral("Tulostus"), QStringLiteral("Kokonaan")) != 0; }
    // The selection of entry kinds: VienninTyypit, or " viennin_tyyppi=0 " when MitkäViennit is 0.
    QString vienninTyypit() const;
    // The ending of the amount fields of the processing currency: "mk" or "euro".
    static QString valuutanPääte();

    // Stores the query for the SQL window and opens it; a refused query is a run-time error.
    std::unique_ptr<jet::Recordset> kysely(const QString& sql, const QVariantList& arvot = {});
    // A further query of the report beside its main one; the SQL window keeps the main one.
    std::unique_ptr<jet::Recordset> apukysely(const QString& sql, const QVariantList& arvot = {});
    // The row count after a move to the last row, the rows then read again from the first.
    static qint64 rivimäärä(jet::Recordset& rivit);
    // A column of the current row by name; a column the query lacks is a run-time error. A loop
    // over many rows finds the column's number once and reads by it.
    static QVariant sarake(jet::Recordset& rivit, const QString& nimi);
    static int sarakeNro(jet::Recordset& rivit, const QString& nimi);
    static QVariant sarake(jet::Recordset& rivit, int nro);

    // The format: the offset column, the report's columns, fitted with the run's column factor.
    QString muoto(const QString& sarakkeet);
    float sarakekerroin() const { return kerroin_; }
    // One table string; a plain line has its first row not bold.
    void tulosta(const QString& taulukko, bool lihava = false);
    // One row of cells under the format, after the empty cell of the offset column; the cells may
    // hold any text, "|" and ";" included.
    void tulosta(const QString& muoto, const QStringList& solut, bool lihava = false);
    // Several such rows in one table; only its first row may be bold.
    void tulosta(const QString& muoto, const QList<QStringList>& rivit, bool lihava = false);
    // A one-column heading line in a larger font (column 2 attributes set around the print).
    void suuriOtsikko(const QString& muoto, const QString& teksti, const QString& fonttikoko);
    // The column heading: the fitted format and the heading row, kept to repeat on every page
    // when asked.
    void sarakeotsikko(const QString& muoto, const QString& otsikkorivi, bool toistuva);

    void eteneminen(double prosentti) const;
    bool keskeytetty() const;

    // The records behind a row, made current in their slots; a miss stops the run with the
    // report's message ("Vientiä ei löydy …", "Tositetta ei löydy …", "Tiliä n ei löydy …").
    // The slot may name an earlier year's copy of the table; -1 is the current year's.
    void vientiHae(qint64 yksilöinti, int16_t paikka = -1) const;
    void tositeHae(qint64 yksilöinti, int16_t paikka = -1) const;
    void tiliHae(const QString& tilinro, int16_t paikka = -1) const;
    // Stops the run after a stop message.
    [[noreturn]] void pysäytä(const QString& viesti) const;
    // Ends the run as a run-time error with the error recorded as the current one.
    [[noreturn]] static void virhe(int32_t numero, const QString& teksti);

    const Raportinkuvaus& kuvaus() const { return kuvaus_; }

private:
    const QString& pyyntö_;
    Raportinkuvaus kuvaus_;
    float kerroin_ = 0;
};

// Runs a report body in its frame: a stop ends the run quietly (its message has been shown), a
// run-time error shows the common error box with the report's place text; the progress window
// closes after either. Nothing escapes.
void RaporttiSuorita(const QString& pyyntö, const Raportinkuvaus& kuvaus, const std::function<void(Raporttiajo&)>& runko,
                     double alku = 10, bool keskeytettävissä = false);

// The plain number of a field or column value, as the number parser reads its text (empty 0).
double ArvoLukuna(const QVariant& arvo);

}  // namespace zelvo
