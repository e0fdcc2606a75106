#pragma once
// Helpers that reports call around a print job: fitting or scaling the column widths of a table
// format, keeping a block of lines on one page, joining columns of a format, printing an RTF text
// as a job of its own, and filling the "|<" formula ">|" fields of an RTF text.

#include <QString>

#include <cstdint>

namespace zelvo {

// -1 while RtfMuuttujatKorvaa evaluates a field: the request dispatcher then answers in RTF.
inline int16_t RtfKenttäLaskennassa = 0;

// The format part of a table string with its widths times the factor (rounded down). The factor 0
// fits the widths to the printable width, shrinking the job's print size with them; the factor
// used comes back in the argument (1 when the format fits as it is).
QString SarakeleveydetSkaalaa(const QString& muoto, float& kerroin);
// Starts a new page unless that many lines of the base font fit above the bottom margin.
void VsPrinterTilaaSivulla(int16_t rivejä);
// The format with its column entries `ensimmäinen` to `viimeinen` (counted by their "|" from 1)
// joined into one entry of their summed width, without an alignment sign. The last entry of a
// format cannot be joined; the format then comes back unchanged.
QString SarakkeetYhdistä(int16_t ensimmäinen, int16_t viimeinen, const QString& muoto);
// An RTF text, or the file a short text names, printed to the screen preview.
void RtfTulosta(QString& teksti);
// Replaces every field "|<" formula ">|" by its value, and returns the number replaced. Values put
// in are not searched again. A value is text and goes in escaped, unless the request dispatcher
// gave it: its answers are RTF.
int16_t RtfMuuttujatKorvaa(QString& teksti);
// The RTF escapes of ö, ä, Ö and Ä as the letters.
QString RtfSkanditKorvaa(const QString& teksti);

}  // namespace zelvo
