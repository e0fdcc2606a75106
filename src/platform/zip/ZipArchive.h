#pragma once
// Packing files into a zip archive and unpacking one into a folder.
//
// A new archive is written under a temporary name beside the target and renamed over it only when
// it is complete, so a failed pack leaves any earlier archive of that name as it was. Unpacking
// checks every entry name first and refuses the whole archive when one would land outside the
// target folder (absolute names, drive letters, ".." parts) or name a file the program's own archives
// never hold (see isSafeEntryName), or would pass through a link in the target folder to outside it.

#include <QList>
#include <QString>
#include <QStringList>

namespace zelvo::zip {

// Result codes as the program tests them: 0 success, 100 archive not found, anything else a failure.
enum ZipResult : int {
    ZipOk = 0,
    ZipSourceUnreadable = 1,   // a file to pack could not be read
    ZipWriteFailed = 2,        // the archive (or an unpacked file) could not be written
    ZipNothingToPack = 3,
    ZipUnsafeEntryName = 4,    // an entry would leave the target folder
    ZipArchiveUnreadable = 5,  // not a zip archive, or damaged
    ZipArchiveNotFound = 100,
};

struct ZipEntrySource {
    QString sourcePath;  // the file on disk
    QString entryName;   // its name inside the archive ("/" between folders)
};

// Writes a new archive holding exactly the given files.
ZipResult packFiles(const QString& archivePath, const QList<ZipEntrySource>& files);

// Unpacks every entry of the archive into the target folder (created when missing); existing
// files of the same names are replaced.
ZipResult unpackAll(const QString& archivePath, const QString& targetFolder);

// Reads every entry of the archive to its end, so that each entry's CRC is checked, after a
// consistency check of the archive's directory: ZipOk when the whole archive reads back intact.
ZipResult verifyArchive(const QString& archivePath);

// True when the entry's unpacked bytes are exactly the file's, the archive's directory and the
// entry's CRC checking too.
bool entryEqualsFile(const QString& archivePath, const QString& entryName, const QString& filePath);

// The entry names of an archive, in archive order; empty when it cannot be read.
QStringList entryNames(const QString& archivePath);

// True when an entry name stays inside the folder it is unpacked into and means the same file on
// Linux as in the archive: relative, without empty, "." or ".." parts, without ":" or the other
// characters a Windows name cannot hold, control characters, or trailing blanks and dots.
bool isSafeEntryName(const QString& entryName);

}  // namespace zelvo::zip
