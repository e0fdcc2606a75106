#pragma once
// Folders and file systems as the backup windows show and compare them: the file-system roots in
// place of drive letters, and one folder recognised however its path is spelled.

#include <QString>
#include <QStringList>

namespace zelvo {

// The mounted file systems' roots that can be read, "/" first.
QStringList Tiedostojärjestelmät();
// The root of the file system that holds the path (the deepest mount point above it).
QString TiedostojärjestelmänJuuri(const QString& polku);
// The bytes free for the user on the file system of the folder.
double VapaatTavut(const QString& kansio);
// True when the two paths name the same folder on disk (device and inode), whatever their
// spelling, links or letter case.
bool SamaKansio(const QString& a, const QString& b);

}  // namespace zelvo
