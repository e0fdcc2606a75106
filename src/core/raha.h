#pragma once
// The program's money routines in one place: a stored or computed value read as exact money, the
// balance-ledger kinds of an entry, and (from the engine layer) the conversions between marks and
// euros.

#include "platform/jet/Currency.h"
#include "platform/jet/Euromuunnos.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace zelvo {

// A money value as it is, a number through its decimal form, a text by its plain decimal form
// ("." or "," as the point); Null, an empty text and anything else that is no amount (or lies
// beyond the Currency range) read as 0.
Currency RahaArvo(const QVariant& arvo);
// The same of a recordset read; a read that gave no value reads as 0.
Currency RahaArvo(const std::optional<QVariant>& arvo);

// A typed amount read as the user meant it. Blanks, and "." or "," between groups of three
// digits, separate thousands; the last "." or "," that is followed by no group of three is the
// decimal point ("1.234,56", "1,234.56" and "1 234,56" are all 1234,56). An amount with more
// decimals than cents ("12,345"), with separators that fit neither rule or with other characters
// is refused: `summa` is empty and `virhe` tells the user why; so is a lone separator with three
// digits behind it ("10.000", "2,500"), which may mean thousands. An empty text is 0.
struct Summasyöte {
    std::optional<Currency> summa;
    QString virhe;
};
Summasyöte SummaSyötteestä(const QString& teksti);
// A typed amount as it comes up for editing: in its plain form ("1234,5", "-12") when it reads as
// an amount, else as it stands, so that a refused amount is not turned into another one.
QString SummaMuokattavaksi(const QString& teksti);

// The conversions between marks and euros of an amount held as a double (a typed or a grid
// value): the same exact cents as for Currency amounts, as a double; 0 beyond the Currency range.
double MarkatEuroiksi(double markat, double kurssi);
double EurotMarkoiksi(double eurot, double kurssi);

// Saldoreskontratyyppi of an entry: 1 and 2 are invoices, 3 and 4 payments, 0 neither.
constexpr bool OnLasku(int tyyppi) { return tyyppi == 1 || tyyppi == 2; }
constexpr bool OnSuoritus(int tyyppi) { return tyyppi == 3 || tyyppi == 4; }

}  // namespace zelvo
