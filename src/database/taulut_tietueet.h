#pragma once
// Record operations on a table slot: adding, editing, saving and deleting the current record and
// moving to the first one. Every successful save sends the change notice "TableUpdate" with the
// slot number to the request dispatcher. Inside a transaction scope (Kirjaustapahtuma) a failure
// rolls the scope back, the writing routines refuse to run once it has failed, and the notices
// wait for its commit.

#include <QString>
#include <cstdint>
#include <functional>

namespace zelvo {

// The request dispatcher: runs a request text (a parameter text) and writes its answers back into
// it; -1 when it handled the request. Installed by the dispatcher at start-up; until then a
// notice goes nowhere.
inline std::function<int16_t(QString& toimintopyyntö)> SovellusToimintoKoukku;

// Starts a new record and stamps Luontipvm. False (the current error set) on a failure.
bool TauluLisää(int16_t paikka);
// Starts editing the current record and stamps Muutospvm; the error box on a failure.
bool TauluEditoi(int16_t paikka);
// Saves the record being added or edited and sends the change notice; the error box and no notice
// on a failure.
bool TauluTalleta(int16_t paikka);
// Deletes the current record, then refreshes the table's browse window. False (the current error
// set) on a failure.
bool TauluPoista(int16_t paikka);
// Moves to the first record. False (the current error set) on a failure.
bool TauluEnsimmäinen(int16_t paikka);

// The change notice of a saved record of the slot.
QString TauluMuutosilmoitus(int16_t paikka);

}  // namespace zelvo
