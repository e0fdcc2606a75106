#pragma once
// The compound document of an .xls workbook: the header, the sector chains of the allocation
// table, the directory and the workbook stream, each checked not to lead outside the file or
// round in a loop, and the workbook stream taken out of it.

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelvo {

// The first bytes of every compound document.
inline constexpr char YhdistelmätiedostonTunniste[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// The workbook stream of the bytes of a compound document (beginning with its key); nullopt with
// the fault in `virhe` when the document does not hold together or has no workbook.
std::optional<QByteArray> XlsTyökirjanVirta(const QByteArray& tiedosto, QString& virhe);

}  // namespace zelvo
