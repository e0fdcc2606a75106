#pragma once
// The file name of a grid export: the file name dialog in its save mode with a proposed name;
// and the message of an export file that could not be written.

#include <QString>

#include <optional>

namespace zelvo {

// The chosen file (a full path), or nothing when the user cancelled (the cancel flag is cleared).
std::optional<QString> VientitiedostoKysy(const QString& ehdotus);
// Tells the user that the chosen file was not written.
void VientitiedostoEiTallennettu(const QString& nimi);

}  // namespace zelvo
