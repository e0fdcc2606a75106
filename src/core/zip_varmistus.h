#pragma once
// Backup file sets: packing and unpacking zip archives, and counting and deleting the files that
// patterns match. Every zip archive of the program is made and read here.

#include <QString>

#include <cstdint>

namespace zelvo {

// Packs the files into a new archive named as the zip file with the extension "Zip". The files
// are names or patterns separated by CR LF or "|"; each is stored under its bare name. An earlier
// archive of that name is replaced only when the new one is complete. 0 on success, else the
// zip layer's code.
int16_t ZipLisää(const QString& tiedostot, const QString& zipTiedosto);
// Unpacks every file of the archive into the target folder. 100 (after a warning) when the
// archive is not found; 0 on success.
int16_t ZipPura(const QString& zipTiedosto, const QString& kohdekansio);

// The number of files that the comma-separated names and patterns give in the folder, and the
// sum of their lengths; files that do not exist are counted without bytes.
void FiletKokoLaske(QString kansio, const QString& nimet, int16_t& lukumäärä, int32_t& tavuja);
// Deletes the file, or every file the pattern matches, that opens for reading. 0, or the error
// number of the first file that could not be deleted.
int FiletPoista(const QString& polku);

}  // namespace zelvo
