#pragma once
// Files of fixed-length records. Record n (from 1) of length L begins at byte (n - 1) * L + 1. A
// record is a text of L characters, each holding one byte's value, so that MKI and CVI read and
// write the numbers inside it.

#include <QString>

#include <array>
#include <cstdint>

namespace zelvo {

// The record that TietueLue read last from each file number 0 to 30.
inline std::array<QString, 31> ViimeisinTietue;

// Reads record n, as long as the buffer, into the buffer; bytes beyond the end of the file read
// as byte 0. For n below 1 nothing is read and "Virheellinen sektori" is shown. 0 or the error
// number.
int TietueLue(int16_t numero, double n, QString& puskuri);
// Writes the buffer as record n of the buffer's length. 0 or the error number.
int TietueKirjoita(int16_t numero, double n, const QString& puskuri);
// The whole file as 128-character records, the last one filled out; empty when it does not open.
QString FileLueLohkoina(const QString& polku);

}  // namespace zelvo
