#pragma once
// Paths as the program writes them, on a Linux file system: "\" between folders, drive letters
// ("C:\X", "A:") and names whose letter case differs from the file on disk.

#include <QString>

namespace zelvo {

// "\" becomes "/" and a leading drive letter goes: "C:\X\Y" is "/X/Y", "C:Y" is "Y".
QString PolkuMuunna(const QString& polku);

// The path as it lies on disk: PolkuMuunna, then each part that exists under another letter case
// is taken in the disk's spelling. Parts that do not exist (a file about to be made) and parts with
// "*" or "?" stay as written.
QString PolkuLevyllä(const QString& polku);

// True when the two names are the same without regard to case (Finnish letters too).
bool NimetSamat(const QString& a, const QString& b);

}  // namespace zelvo
