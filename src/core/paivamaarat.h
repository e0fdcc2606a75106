#pragma once
// Dates: the one reader of date texts, the writer by numeric format codes, calendar arithmetic,
// differences of dates and the range test.

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

namespace zelvo {

// 0 "Koko vuosi", then the months 1 to 12.
inline std::array<QString, 13> KuukausiNimet = {
    QStringLiteral("Koko vuosi"), QStringLiteral("Tammikuu"), QStringLiteral("Helmikuu"),
    QStringLiteral("Maaliskuu"), QStringLiteral("Huhtikuu"), QStringLiteral("Toukokuu"),
    QStringLiteral("Kesäkuu"), QStringLiteral("Heinäkuu"), QStringLiteral("Elokuu"),
    QStringLiteral("Syyskuu"), QStringLiteral("Lokakuu"), QStringLiteral("Marraskuu"),
    QStringLiteral("Joulukuu")};
// The date display pattern; the definitions file may set another.
inline QString PvmMuoto = QStringLiteral("dd.mm.yyyy");

// Reads a date value or a date text ("." separated, "ddmmyy", "ddmmyyyy", "yyyymmdd"; two-digit
// years below 30 are 20yy). With koodi, it and VirheLippu get 0 (ok), 1 (unreadable; the date is
// then today's) or 9 (no calendar date; the date is then invalid); without it VirheLippu is left
// alone. A nonzero code means the date is not to be used.
QDate PvmTekstistä(const QVariant& arvo, int16_t* koodi = nullptr);
// A date value, or a date text in the locale's day.month.year order ("/" or "-" also separate,
// a four-digit first part is the year); invalid when it is none.
QDate PvmPaikallisesti(const QVariant& arvo);
// Kind 1 takes the text as "yymmdd", kind 2 as any date text; the result is written by the code.
QString PvmMuunna(int16_t koodi, const QString& teksti, int16_t laji);

// Today's date written by one of the format codes; an unknown code gives an empty text.
QString PvmMuotoile(int16_t koodi);
// The date written by the code; an empty text when it cannot be read (virhekoodi then gets the
// reader's code) or the code is unknown.
QString PvmMuotoile(int16_t koodi, const QVariant& pvm, int16_t* virhekoodi = nullptr);
// For the screen: a date value by PvmMuoto, a "ddmmyy" text as dd.mm.yyyy (years 20 and above
// 19yy), empty for a null value or a text that reads as 0, "(virhepvm)" when anything fails.
QString PvmNäytölle(const QVariant& arvo);
// Mode 1 "h:m:s", mode 2 "h h, m min, s sek"; other modes an empty text.
QString AikaTekstiksi(int16_t tapa, double sekunnit);

QDate PvmLaske(int16_t tapa, const QDate& pvm, int n = 0);
// Unit "m": calendar-month boundaries from date 1 to date 2; "d": days; other units empty.
QString PvmErotus(const QString& yksikkö, const QVariant& pvm1, const QVariant& pvm2);
// Days from date 2 to date 1; a six-character text is read as "ddmmyy"; 0 when either fails.
int16_t PvmErotusPäivinä(const QVariant& pvm1, const QVariant& pvm2);
// -1 when the date lies before the start or after the end, else 0; an unreadable value counts as
// inside. A six-character argument is first replaced by its full date text.
int16_t PvmVälinUlkopuolella(QVariant& pvm, QVariant& alku, QVariant& loppu);

}  // namespace zelvo
