#pragma once
// The safety archive of the company database, made before anything replaces it (a restore, a
// program update). Each one gets a name no earlier archive has, with the time to the second, so
// the state before every such operation stays; the caller stops when it could not be made.

#include <QString>

#include <cstdint>

namespace zelvo {

// Zips the company database (Datahakemisto + "Zelvo.mdb") into the automatic-backup folder as
// "yyyymmdd_hhmmss_" + kuvaus + "_Zelvo.Zip" (a counter after the time when that name is taken),
// for instance kuvaus "Ennen_ohjelman_päivitystä". True when the archive was written and read back
// whole, or when there is no database to lose; the archive's path goes into `arkisto`.
bool TurvaArkistoTee(const QString& kuvaus, QString* arkisto = nullptr);

}  // namespace zelvo
