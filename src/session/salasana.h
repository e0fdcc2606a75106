#pragma once
// The program password of the company: asked when the main window loads, and taken anew for the
// parameters window. It is kept only as a salted slow hash (Argon2id at libsodium's interactive
// limits). The field Parametrit.Salasana is too short for the hash: it then holds a marker, and the
// hash lives in the settings memo, section "Salasana", key "Tiiviste". A marker whose hash is
// missing is a password that cannot be verified: the books are not opened. Values of the older
// forms (the scrambled text of the first versions, a PBKDF2 hash of later ones) are accepted as they
// are and handed back in the current form after the next correct entry.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace zelvo {

namespace jet {
class Database;
}

// What Parametrit.Salasana holds when the hash is in the settings memo; the marker of the
// PBKDF2 hashes is still read.
inline const QString SalasanaMuistiossa = QStringLiteral("*TIIVISTE*");
inline const QString SalasanaMuistiossaPbkdf2 = QStringLiteral("*PBKDF2*");
inline const QString SalasanaOsio = QStringLiteral("Salasana");
inline const QString SalasanaAvain = QStringLiteral("Tiiviste");
inline const QString SalasanaTarkistustietoPuuttuu = QStringLiteral(
    "Kirjanpitoon on asetettu ohjelman salasana, mutta sen tarkistustieto puuttuu tietokannasta. "
    "Salasanaa ei voida tarkistaa, joten kirjanpitoa ei avata.");
// The one-byte scrambling of the older form, needed only to verify values of earlier versions.
inline char16_t SalasananVanhaSekoitus = 0x5A;

inline constexpr int16_t SalasanaKysy = 1;
inline constexpr int16_t SalasanaUusi = 2;

// Mode 1 asks until the typed password matches the stored value (an empty value needs none); after
// a match with a value of an older form `salasana` holds the current form to store; a marker
// without its hash refuses at once with a message. Mode 2 asks a new password twice and gives its
// stored form in `salasana` (empty: the password is removed). -1 when accepted or given, 0 when
// the user cancelled, the two entries differed or the password cannot be verified.
int16_t SalasanaKäsittele(int16_t& tila, QString& salasana);

// PBKDF2-HMAC-SHA256 with one output block of 32 bytes, for the stored forms
// "pbkdf2-sha256$rounds$salt$hash" (salt and hash in base64) of earlier versions.
QByteArray SalasanaPbkdf2(const QByteArray& salasana, const QByteArray& suola, int kierrokset);
// The stored form of a password: libsodium's Argon2id text "$argon2id$v=19$m=…,t=…,p=1$salt$hash";
// empty when the hash could not be made (no memory for it).
QString SalasanaTiivistä(const QString& salasana);
// Whether the stored value is a hash (either form), not the older scrambled text.
bool SalasanaOnTurvallinen(const QString& tallennettu);
// Whether the stored value is the current form at the current limits.
bool SalasanaOnNykymuoto(const QString& tallennettu);
// Whether the typed text matches a stored value of either form; letters count as capitals.
bool SalasanaTäsmää(const QString& tallennettu, const QString& annettu);
// The older form of a password, as earlier versions stored it.
QString SalasanaVanhaMuoto(const QString& salasana);

// The program password of another company, whose database is open here: asked, with the company
// named, until it matches or the user cancels. -1 when given or the company has none; 0 when
// cancelled or when the company's password cannot be verified (said in a message).
int16_t SalasanaKysyYritykseltä(jet::Database& kanta, const QString& yritys);

// The stored value of the company in use as SalasanaKäsittele takes it: the field, or the hash
// from the memo when the field holds the marker. Read from the open Parametrit record, or from
// the database file when the tables are not open.
QString SalasanaLue();
// Stores what SalasanaKäsittele gave: the marker and the memo key for a hash, or clears both, in
// one save of the record.
bool SalasanaTalleta(const QString& tallennettu);

// Installs the password question that the database layer's start-up menu asks.
void SalasanaAsenna();

}  // namespace zelvo
