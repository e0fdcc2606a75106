#pragma once
// The field encodings of TITO records. Positions are 1-based on the record; a field that runs
// past the record's text reads what is there, so no read goes out of range.

#include "platform/jet/Currency.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace zelvo {

// The line end of the statement texts, the messages and the multi-line cells of the bank window.
inline const QString TitoRivinvaihto = QStringLiteral("\r\n");

// The characters of a field.
QString TitoKenttä(QStringView tietue, qsizetype paikka, qsizetype leveys);

// A field read as a whole number: blanks skipped wherever they stand, a leading "+" or "-", then
// digits up to the first other character; no digits read as 0. Fields are at most 19 characters
// wide; a field of more than 18 digits reads as the end of the range its sign points to.
int64_t TitoKokonaisluku(QStringView tietue, qsizetype paikka, qsizetype leveys);

// A signed amount in cents (19 characters: a sign and 18 digits) or an unsigned one (18); nullopt
// when the field holds more than 18 digits or an amount the company database cannot hold.
std::optional<Currency> TitoSumma(QStringView tietue, qsizetype paikka, qsizetype leveys = 19);

// A "yymmdd" date with the century window 30: years below 30 are 20yy. Invalid when it is none.
QDate TitoPvm(const QString& kuusinumeroinen);
// A "yymmdd" text written "dd.mm.yy".
QString TitoPvmTekstiksi(const QString& kuusinumeroinen);

// A count in a message or label: one leading blank before a non-negative number.
QString TitoLukuVälilyönnillä(int64_t luku);

// An account number of the 14-digit machine form in the short form; empty stays empty.
QString TitoTilinumero(QStringView tietue, qsizetype paikka);

}  // namespace zelvo
