#pragma once
// Putting back a definition file: the version delivered with the program (folder "PERUSLOM") or
// the one the last program update replaced (folder "VANHAT").

#include <QString>

#include <functional>

namespace zelvo {

// The file choice of the print-form designer: lists the files that the pattern matches and lets
// the user pick one under the title, the preset name's line first; returns the name without its
// folder, or an empty text with KysymysPeruttu set. The options text's "Filelista"/"EiOle" is
// shown when nothing matches. Installed by the designer; without it nothing can be chosen.
inline std::function<QString(const QString& kuvio, const QString& otsikko, const QString& esivalinta,
                             const QString& optiot)>
    FileValitse;

void AlkuperäismääritysPalauta();
void VanhaMääritysPalauta();

}  // namespace zelvo
