#pragma once
// The voucher templates file "Tositepohjat.kir": the templates one after another, each its name
// and CR LF, its rows (the 11 stored cells of a row, each followed by a TAB, then CR LF), CR LF
// and the character 1; the next template's name follows directly. A cell asked at entry begins
// with "#". The company's own file is used when it exists; otherwise, with several companies, the
// shared file of the start folder; otherwise the company's file, which the first save creates.

#include <QList>
#include <QString>
#include <array>

namespace zelvo {

inline const QString TositepohjatTiedostonimi = QStringLiteral("Tositepohjat.kir");
inline const QString UusiTositepohja = QStringLiteral("Uusi tositepohja");

// The grid's columns: 0 "Autom" … 11 "Työlaji"; column 2, the account's name, is never stored.
inline constexpr int PohjaSarakkeita = 12;
inline constexpr int PohjaTilinNimi = 2;

struct Tositepohja {
    QString nimi;
    QString rivit;  // the rows part of the file, each row ending in CR LF
};

// The templates of the file's text, in file order; blocks without a name are skipped.
QList<Tositepohja> TositepohjatTekstistä(const QString& teksti);
// The file's text of the templates (the save adds the last CR LF). A template whose name,
// trimmed, is empty or "Uusi tositepohja" in any case is left out: that is how one is removed.
QString TositepohjatTekstiksi(const QList<Tositepohja>& pohjat);

struct Pohjasolu {
    QString teksti;
    bool kysytään = false;  // asked at entry: stored as a "#" before the value
};
using Pohjarivi = std::array<Pohjasolu, PohjaSarakkeita>;

// The rows of a template's rows text (column 2 empty), and back.
QList<Pohjarivi> PohjarivitTekstistä(const QString& rivit);
QString PohjarivitTekstiksi(const QList<Pohjarivi>& rivit);

struct Pohjatiedosto {
    QString polku;
    bool yhteinen = false;  // the shared file of the start folder
};
// datahakemisto ends with "/"; käynnistyshakemisto does not.
Pohjatiedosto TositepohjatTiedostoValitse(const QString& datahakemisto, const QString& käynnistyshakemisto,
                                          int yrityksiä);

}  // namespace zelvo
