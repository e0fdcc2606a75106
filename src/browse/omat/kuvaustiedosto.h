#pragma once
// The description file of a user-defined form: key lines "key = value" (a value beginning with a
// double quote is a literal, any other is evaluated as a formula), comments from a "'" outside
// double quotes, the module-prefix line "Formi=", and script modules between a line "moduli name"
// and a line "moduli loppu".

#include <QString>

#include <functional>

namespace zelvo {

struct Kuvausrivi {
    QString avain;  // trimmed, in lower case
    QString arvo;   // the literal or the formula's value
};

// How a window takes the value apart: the edit form and the opener test for the opening quote
// right after "=", the browse form trims the value first.
enum class Kuvausarvo { Sellaisenaan, Trimmattuna };

// The whole text of the description file (its name found without regard to letter case); empty
// when there is no such file.
QString KuvaustiedostoLue(const QString& tiedosto);

// The line with its DOS letters converted, trimmed and its comment cut off.
QString KuvausriviSiivoa(const QString& raaka);
// Splits a cleaned line at its first "="; a line without one is all key and an empty value.
Kuvausrivi KuvausriviJaa(const QString& rivi, Kuvausarvo tapa = Kuvausarvo::Sellaisenaan);

// Reads a description: each key line outside the modules goes to the handler in file order; the
// modules replace those read earlier from the same file in the module table, each under the
// latest "Formi=" prefix and its name.
void KuvausLue(const QString& teksti, const QString& kuvaustiedosto, Kuvausarvo tapa,
               const std::function<void(const Kuvausrivi&)>& avainrivi);

}  // namespace zelvo
