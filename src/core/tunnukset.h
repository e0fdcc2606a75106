#pragma once
// Checks of Finnish identifiers: domestic bank account numbers and their forms, IBANs, payment
// references, personal identity codes and business IDs.

#include <QString>
#include <cstdint>

namespace zelvo {

// The message of the last failed account, IBAN or reference check or conversion; empty after a
// passed check.
inline QString TilinumeroVirhe;
// The 14-digit machine form built by the last TilinumeroTarkasta that got past the format tests.
inline QString TilinumeroKonemuoto;

// A short-form account number ("654321-782"): -1 when it fails, 0 when it passes. Only digits and
// the one "-" at position 7 pass.
int16_t TilinumeroTarkasta(const QString& numero);
// The short form of a machine-form number or of any form with "-"; it reads back to the same
// machine form (in the groups 4, 5 and 71 the seventh digit stays, also a 0).
QString TilinumeroLyhyeksi(const QString& numero);
// The IBAN of a short-form number; empty (after a stop box) when the number fails.
QString TilinumeroIbaniksi(const QString& numero);
// The short form of a Finnish IBAN; empty for another country's.
QString IbanTilinumeroksi(const QString& iban);
// 0 valid, 1 too short (only in mode 0), 2 a character that is not allowed, 3 wrong check digits.
int16_t IbanTarkasta(const QString& iban, int16_t tila = 0);
// In groups of four when longer than 16 characters.
QString IbanRyhmitä(const QString& iban);
// The reference, written back without blanks and in upper case; 0 valid, else non-zero, with
// VirheLippu and VirheTeksti set.
int16_t ViitenumeroTarkasta(QString& viite);
// -1 when the personal identity code fails, with the reason in viesti; 0 when it passes.
int16_t SotuTarkasta(const QString& sotu, QString& viesti);
// -1 when the business ID fails, with the reason in viesti; 0 when it passes.
int16_t YtunnusTarkasta(const QString& tunnus, QString& viesti);

}  // namespace zelvo
