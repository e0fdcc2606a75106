#pragma once
// Copies and archives that never leave a half-written file under the real name: the bytes go to a
// temporary file in the target's own folder, are read back and compared with the source, and only
// then is the temporary file renamed over the target (one step on one file system).

#include "platform/zip/ZipArchive.h"

#include <QString>

#include <functional>

namespace zelvo {

// Result codes of these routines: 0 done, else one of the codes below or the zip layer's code.
inline constexpr int KopioLähdeEiLuettavissa = 53;
inline constexpr int KopioKirjoitusVirhe = 61;
inline constexpr int KopioTarkistusVirhe = 71;
inline constexpr int KopioNimeäminenVirhe = 75;

// The text of a code for the user's error lists.
QString KopioVirheteksti(int koodi);

// True when the two files hold the same bytes.
bool TiedostotSamat(const QString& a, const QString& b);

// The system's rename; tests replace it to make a rename fail.
inline std::function<int(const char* vanha, const char* uusi)> Nimeäminen;

// Renames over the target in one step, then makes the folder's entry durable. False on failure,
// with the target as it was.
bool KorvaaNimellä(const QString& väliaikainen, const QString& kohde);

// Copies the file onto the target: checked and renamed as above. 0 or a code.
int TiedostoKopioiTarkistaen(const QString& lähde, const QString& kohde);
// Packs one file into a new zip archive under its bare name, deflated or stored, checked and
// renamed as above, so a failure leaves an earlier archive of that name as it was: a deflated
// archive is read back and compared with the file; a stored one, whose CRC is taken of the file's
// bytes as they are copied, must name them with that CRC and size in its directory, which a
// restore reads and checks them by. 0 or a code.
int TiedostoPakkaaTarkistaen(const QString& lähde, const QString& arkisto, zip::ZipMethod tapa = zip::ZipMethod::Deflate);

// How a database is archived. An archive kept for long (the start-up archives, which push out
// older ones) is deflated. The safety archive taken just before a step that changes the books holds
// them stored: it costs about a copy of the file.
enum class Arkistointi { Pitkäaikainen, EnnenMuutosta };

// Packs an SQLite database the same way, from a consistent state: a transaction that a crash
// left half-done is rolled back first (as the engine does at its next opening), no other
// connection writes while the file is packed, and the database must pass its check, taken while
// the file is packed. 0 or a code; KopioTarkistusVirhe for a database that fails its check.
int TietokantaPakkaaTarkistaen(const QString& tietokanta, const QString& arkisto, Arkistointi arkistointi = Arkistointi::Pitkäaikainen);

// Removes the temporary files that a killed copy, archive or restore left in the folder: the
// hidden ".name.<id>.kesken" files of these routines and the ".name.<id>.tmp" files of the zip
// layer (with the suffix of a zip write cut short). Nothing else is touched.
void KeskeneräisetPoista(const QString& kansio);

}  // namespace zelvo
