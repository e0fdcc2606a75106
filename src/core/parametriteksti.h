#pragma once
// The parameter text: the program's one key/value format, sections of entries written one after
// another, {Section=[key="value"][key="value"]}{Other=[...]}. Section and key names are compared
// without regard to case. Values are stored with "#[]{}" written as #0 to #4.

#include <QString>

namespace zelvo {

// Reads, sets or deletes one entry of a store, or lists its sections, as the command says:
// "{Arvo}", "{Aseta}", "{Poista}", "{AsetaTaiPoista}" or "{Päätaulut}" (without regard to case).
// "{Aseta}" leaves the stored (escaped) form of the value in the caller's variable. A store whose
// section or entry has lost its closing character is left unchanged, and the current error is set.
void ParametriKäsittele(const QString& osio, const QString& avain, QString& arvo, QString& varasto,
                        const QString& komento);

}  // namespace zelvo
