#pragma once
// The Finnish post office of a postal code and the name of a municipality by its number, from the
// two delivered lookup files "PnroPak.Dat" and "Kunnat.Dat" of the program folder (the current
// folder). Each file is opened at its first lookup and stays open for the rest of the run; a
// missing file is reported once.

#include <QString>
#include <QVariant>
#include <cstdint>

namespace zelvo {

// The results of the last successful postal-code lookup: the code, a blank and the post office;
// the municipality code and the province code.
inline QString PostinumeroTulos;
inline int16_t KuntakoodiPostinumerosta = 0;
inline int16_t KuntakoodiPostinumerosta2 = 0;
// The five-digit code of the postal-code record read last.
inline QString PnroAvain;

// The code itself when the file holds it, empty when not.
QString Postitoimipaikka(const QString& pnro);
// 0 when found (the results above are then set), -1 when not found, when the code is not five
// characters long or the file is missing.
int16_t PnroHae(const QString& pnro);
// Opens the postal-code file once; a missing file is told once and then counts as missing.
void PnroTiedostoAvaa();
// Record n (from 1): sets PnroAvain, with tila 1 also the results. Returns the record text.
QString PnroTietueLue(int32_t n, int16_t tila);
// The 20-character name as stored, empty for 0, an unknown number or a missing file.
QString KuntaNimi(const QVariant& kuntanumero);

// Forgets the open files and their missing state (a new run, for tests).
void PostinumerotSulje();

}  // namespace zelvo
