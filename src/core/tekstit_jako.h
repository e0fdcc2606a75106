#pragma once
// Splitting a text at a separator. A source passed by reference loses its head and the separator;
// when no separator is found the head is the whole source and the source becomes empty.
// Positions are 1-based.

#include <QString>
#include <cstdint>

namespace zelvo {

// Head before the first separator (exact). Separators between the characters of a pair given in
// pairs (opening, closing; a lone last character closes itself) do not count.
void PalautaAlkuosa(QString& alkuosa, QString& lähde, const QString& erotin, const QString& parit = QString());
// As PalautaAlkuosa without regard to case; returns the head. löytyi receives the separator, or
// empty when it was not found.
QString PalautaAlkuosaPalautus(QString& lähde, const QString& erotin, QString* löytyi = nullptr);
// The head before the first CR LF.
void SeuraavaRivi(QString& rivi, QString& lähde);
// The head before the earliest of the characters. Only when löytyi is given is the source cut and
// the character found reported (empty when none occurs).
QString PalautaAlkuosaMerkeillä(QString& lähde, const QString& merkit, QString* löytyi = nullptr);
// Seeks the words (separated by "|" or CR, without regard to case) and returns the head before the
// earliest; gives the word, the text behind it and its position. None found: position -1, an
// empty result, the other outputs unchanged.
QString PalautaAlkuosaSanoilla(const QString& teksti, const QString& sanat, QString& sana, QString& loput,
                               int& paikka);
// Head before the first separator that stands outside quotes, parentheses and brackets: one of the
// separator characters (exact) or, when they are empty, the separator word (without regard to case).
QString PalautaAlkuosaSulkeidenUlkopuolelta(QString& lähde, const QString& erotinmerkit, const QString& erotinsana);
// The text behind the first separator (without regard to case); the whole text when absent.
QString MrkJonoLoppuosa(const QString& teksti, const QString& erotin);
// The text behind the first occurrence of the character (exact); the whole text when absent.
QString MrkJonoMerkinJälkeen(const QString& teksti, const QString& merkki);
// The text behind the n-th separator counted from the end (without regard to case); n becomes 1.
// No n-th separator: the whole text, and n becomes 2.
QString MrkJonoLoppuosaLopusta(int& n, const QString& teksti, const QString& erotin);
// The text between the first start marker and the next end marker (without regard to case); to
// the end when the end marker is empty or absent; empty when the start marker is absent.
QString MrkJonoVälissä(const QString& teksti, const QString& alkumerkki, const QString& loppumerkki);
// The text after the last separator character at or before the position, up to and including the
// position; from the start when there is none.
QString MrkEdellinenErotin(const QString& teksti, int paikka, const QString& erotinmerkit);
// Splits "table.field" at the first "."; -1 when both parts are non-empty. Without a "." the
// outputs are left unchanged.
int16_t TauluKenttäErota(const QString& nimi, QString& taulu, QString& kenttä);
// A field name for the user: "_" becomes a blank, and only the part behind the first "." is kept.
QString KenttänimiSelväkieliseksi(const QString& kenttänimi);

}  // namespace zelvo
