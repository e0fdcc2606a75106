#pragma once
// The script language of user forms: a program text of one statement a line, block conditions
// (jos … niin / muuten / loppujos), one-line conditions, labels and jumps, calls of the modules
// that the forms' description files define, and statements that search and write table records,
// move a form's data controls, write into controls of open windows, show messages and close the
// form. Expressions are formulas of the formula evaluator.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace zelvo {

class SkriptiIkkuna;

inline constexpr int OhjelmaRivitMax = 200;
inline constexpr int OhjelmaModulitMax = 200;
// Six runs may be in progress at once: the first and five nested.
inline constexpr int16_t SisäkkäisetOhjelmatMax = 5;
// A run that has executed this many lines is stopped (a jump backwards that never leaves its loop).
inline constexpr int OhjelmaAskeleetMax = 100000;

namespace RunkoTila {
// The number of runs in progress.
inline int16_t SisäkkäisetOhjelmat = 0;
}  // namespace RunkoTila

// One module of a description file: its text is the key line (the form's module prefix and the
// module's name), CR, then its lines each followed by CR.
struct OhjelmaModuli {
    QString kuvaustiedosto;
    QString teksti;
};

const std::vector<OhjelmaModuli>& OhjelmaModulit();
int16_t OhjelmaModuliLkm();
// Replaces the modules read earlier from the description file with these, in order. When the
// table cannot hold them all, the ones that fit are kept and a message names the first left out.
void OhjelmaModulitKorvaa(const QString& kuvaustiedosto, const QStringList& tekstit);
void OhjelmaModulitTyhjennä();

// Runs the program for the form. 0 when it ran to its end, a fault or a called module ended it,
// or the run was refused for nesting; -1 for a "muuten" or "loppujos" without "jos"; 1 for a line
// that is no statement. The parameter text's option Ohjelmointikieli/EiSijoitustaTekstikenttään
// (a leading number other than 0) keeps the run from writing into text boxes.
int16_t OhjelmaSuorita(SkriptiIkkuna& form, const QString& ohjelma, const QString& parametrit);

}  // namespace zelvo
