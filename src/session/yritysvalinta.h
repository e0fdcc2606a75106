#pragma once
// Company folders: which folder holds the company to work on, the company list shown at start,
// the recovery choice after a company database fails to open, the warning about a database left
// in the start folder, and adding a new company folder from an empty database.

#include <QString>

#include <cstdint>

namespace zelvo {

// The name pattern of company sub-folders.
inline QString YrityshakemistoMaski = QStringLiteral("Kp???");
// The lines of the company list, one per company folder in folder order, each ended by CR LF:
// the folder name, a blank and the company name; a folder whose database failed to open has
// " *** VIRHEELLINEN TIETOKANTA ***" after its name. Always complete, also when the command line
// named the folder.
inline QString YrityksetLista;

inline const QString VirheellinenTietokantaMerkintä = QStringLiteral(" *** VIRHEELLINEN TIETOKANTA ***");

// 1 with the chosen folder (as the folder list spells it), 0 when no company folder exists,
// -1 when the user cancelled or the program was ended.
int16_t YritysValitse(QString& maski, QString& hakemisto);
// Single-company start: warns when company sub-folders exist as well.
void KäynnistyshakemistoTarkista();
// The choice after a database failed to open: 1 to go on; otherwise the program ends (0).
int16_t KäynnistysvirheKorjaa(const QString& tietokanta, const QString& hakemisto);
// Adds a company folder from a chosen empty database and restarts; returns when nothing was done
// or the restart could not close the windows.
int16_t YritysLisää(QString& maski, QString& teksti);

// The empty databases offered for a new company: the start folder's "Tyhjä*.mdb", each line
// ended by CR LF.
QString TyhjätTietokannat();
// The dispatcher's default empty database as its place among the candidates (from 1), 0 when
// it has none.
int32_t OletusTyhjätietokantaKohta(const QString& ehdokkaat);
// The number of a company folder: its last three characters' leading digits, 0 when none.
int YrityshakemistonNumero(const QString& hakemisto);

}  // namespace zelvo
