#pragma once
// Files and folders by the program's rules: open by a numeric mode, test, list, copy, rename,
// delete, keep the previous version as ".Bak", read and save whole files, the open-file dialog.
// Failures come back as results or in VirheLippu; nothing raises. Paths may be written with "\"
// and in any letter case: every routine finds the file as it lies on disk (core/polut.h).

#include "core/tiedostot_numerot.h"

#include <QString>

#include <optional>

#include <cstdint>
#include <functional>

namespace zelvo {

// Set by the program's start: the start folder, the program folder that is kept as the current
// folder (no trailing "/"); the chosen company sub-folder as "\" and its name, empty in
// single-company use; and the whole command line as one text, the arguments joined by blanks.
inline QString Käynnistyshakemisto;
inline QString Yrityshakemisto;
inline QString Komentorivi;

// The file number that FileAvaa opened last.
inline int16_t TiedostoNumero = 0;
// The open/close command of FileAvaaTaiSulje: 1 open, 2 close.
inline int16_t TiedostoKomento = 0;
inline QString TiedostoNimi;
inline int16_t TiedostoTila = 0;
inline int16_t TiedostoTietuePituus = 0;

// Clears the read-only attribute of a file before it is opened for writing, telling the user;
// installed by the database layer. While none is installed the attribute is left as it is.
inline std::function<int16_t(const QString& polku)> VainLukuMääritysPoistoKoukku;

// Moves the progress window's gauge to the percentage while a file is read; installed by the
// progress window. While none is installed, reading shows no progress.
inline std::function<void(int16_t prosentti)> OdotaRuutuKoukku;

// Opening and testing.
int16_t FileAvaa(const QString& polku, int16_t& tila, int16_t tietuePituus = 0);
// For a mode given as a constant; the caller has no variable to reset.
inline int16_t FileAvaa(const QString& polku, const int16_t& tila, int16_t tietuePituus = 0)
{
    int16_t kopio = tila;
    return FileAvaa(polku, kopio, tietuePituus);
}
void FileSulje(int16_t numero);
void FileSuljeLoki(int16_t numero);
void FileAvaaTaiSulje();
int16_t TiedostoAvautuu(const QString& polku);
void OnkoTiedostoa(const QString& polku);
bool OnkoFile(const QString& polku, int16_t hiljaa = 0);
bool FileEiAvattavissa(const QString& polku);
void FileEtsi(QString& nimi);

// The read-only attribute (the owner's write permission).
bool TiedostoVainLuku(const QString& polku);
bool TiedostoVainLukuPoista(const QString& polku);

// Copying, renaming, deleting: 0 or the error number.
int FileKopio(const QString& lähde, const QString& kohde);
int FilePoista(const QString& polku);
void FilePoistaVirhelipulla();
int FileNimeä();
int FileVarmuusnimeksi(const QString& nimi);
int FileNimeäPäälle(const QString& vanha, const QString& uusi);
// Keeps the file's previous version as ".Bak" (replacing an earlier one). True when it is kept or
// there was nothing to keep; false, with the current error set, when the file could not be moved
// aside: a caller about to replace the file must then leave it alone.
bool FileNimeäBakiksi(const QString& nimi);

// Names.
QString FileVaihdaTarkenne(const QString& nimi, const QString& tarkenne);
QString FileTarkenne(const QString& nimi);
QString FileHakemisto(const QString& polku);

// Whole files.
QString FileLueMerkkijonoksi(const QString& polku, int alkuProsentti = 0, int loppuProsentti = 0);
// A text file from another program: UTF-8 when it begins with the UTF-8 mark or its bytes are valid
// UTF-8 with letters beyond ASCII (read as such, the mark dropped), else as FileLueMerkkijonoksi
// reads it. Lines are ended by CR LF either way.
QString FileLueTekstiTunnistaen(const QString& polku);
// The bytes as UTF-8 text (the mark dropped) when they begin with the UTF-8 mark or are valid UTF-8
// with letters beyond ASCII; nothing when they are text of a one-byte code page.
std::optional<QString> Utf8Tekstinä(QByteArray tavut);
// True when the file is a spreadsheet workbook and no text: an .xlsx package (a zip) or an .xls
// compound file, told by its first bytes whatever its name.
bool OnkoTyökirja(const QString& polku);
// One character per byte, each holding the byte's value.
QString FileLueBinäärinä(const QString& polku);
// As a Windows-1252 line, or with binäärinä one byte per character and no line end.
int16_t FileTalletaMerkkijonoTiedostoon(const QString& teksti, const QString& polku, bool binäärinä = false);
int FileLisääTekstiä(const QString& polku, const QString& teksti);

// Folders and drives.
bool OnkoHakemisto(const QString& polku);
bool HakemistoOlemassa(const QString& polku);
bool DirLuo(const QString& polku);
void HakemistoVarmista(const QString& polku);
int HakemistoPoista(const QString& polku);
double LevynVapaaTila(const QString& polku);
void OhjelmahakemistoonSiirry();

// Lists: patterns separated by ",", names separated by CR LF.
QString DirLista(const QString& kuviot, int16_t laji = 0, int16_t tyhjennä = 0, int16_t hakemistonKanssa = 0);
QString HakemistotLista(const QString& kuviot);

// The open-file dialog, set from section "FileOpen" of the parameter text.
bool FileAvausruutu(QString& tiedostonimi, const QString& suodatin, const QString& parametrit);
// The same dialog for a file to be written: its button saves and it may name a new file.
bool FileTallennusruutu(QString& tiedostonimi, const QString& suodatin, const QString& parametrit);
// True when the file chosen in a save dialog may be written: it does not exist yet, or the user
// answers Kyllä to "…on olemassa, tallennetaanko päälle" (its default button is Ei).
bool PäälleTallennusSallittu(const QString& tiedostonimi);

}  // namespace zelvo
