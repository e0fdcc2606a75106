#pragma once
// The two inputs of the data-file reading: a plain data file ("TAULU=" line, a header of field
// names and one record per line of separated values) and a description file (*.KUV) whose
// keyword lines name a data file of fixed columns, the target table and where each field lies.

#include <QList>
#include <optional>
#include <QString>
#include <QStringList>

namespace zelvo {

// The table of a plain file's first line (trimmed, converted and in capitals): the rest after
// "TAULU=" up to a "'" comment, double quotes removed; nothing when it does not begin so.
std::optional<QString> VälitiedostonTaulu(const QString& ensimmäinenRivi);
// The separator the header fixes: "," before ";" before a Tab. A header of one column, which holds
// none of them, is read with the Tab.
QString VälitiedostonErotin(const QString& otsikko);

// One name of the header: empty names take no value; "+" appends to what the field holds; a
// "FILE/" name takes its value from the file the value names.
struct Otsikkokenttä {
    QString kenttä;
    bool lisää = false;
    bool tiedostosta = false;
};
QList<Otsikkokenttä> VälitiedostonOtsikko(const QString& otsikko, const QString& erotin);
// The values of a data line, one per non-empty header name (names beyond the values get empty
// texts): blanks before a value are dropped, a quoted value runs to the next double quote.
QStringList VälitiedostonArvot(const QString& rivi, const QString& erotin, int nimiä);

// One field of a description: from its record line, start column and length, or a constant.
struct Kenttämääritys {
    QString kenttä;
    int rivi = 1;
    int alku = 0;
    int pituus = 0;
    bool vakio = false;
    QString arvo;
};

inline constexpr int KenttämäärityksiäEnintään = 50;
inline constexpr int TietueenRivejäEnintään = 50;

struct Kuvaustiedosto {
    QString tiedosto;
    QString taulu;
    int tietueenRivimäärä = 1;
    QString tyhjäkenttä;
    QList<Kenttämääritys> kentät;
    QStringList virheellisetRivit;  // lines of an unknown keyword, without their comment
    QString virhe;                  // the first definition refused (too many, a bad line or place)
};
Kuvaustiedosto KuvaustiedostoJäsennä(const QString& teksti);

// The value of a field on the record's lines: the characters from the start for the length,
// trimmed; a start beyond the line gives an empty text.
QString KuvatunKentänArvo(const Kenttämääritys& määritys, const QStringList& rivit);

// A number value of a data file read whole: an optional sign, digits with blanks between groups,
// and "," or "." as the decimal point with at most `desimaaleja` decimals (-1: any; zeros beyond
// them are allowed); an empty text is 0. Anything else is no number: nothing.
std::optional<double> VälitiedostonLuku(const QString& teksti, int desimaaleja);

}  // namespace zelvo
