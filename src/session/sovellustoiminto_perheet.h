#pragma once
// The request families of the dispatcher: each family gives its request words with their handlers.
// A handler gets the request text and the processing currency's suffix and returns -1 or 0.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace zelvo {

struct Pyyntösana {
    QString sana;  // in upper case
    std::function<int16_t(QString& pyyntö, const QString& pääte)> suorita;
};

// MUUTTUJA.
std::vector<Pyyntösana> MuuttujaPyynnöt();
// Report starts, selections, field and order lists, own statement definitions.
std::vector<Pyyntösana> RaporttiPyynnöt();
// Browse and popup requests.
std::vector<Pyyntösana> SelausPyynnöt();
// Group names, new records, main fields of code tables, default empty database, extras commands.
std::vector<Pyyntösana> TauluPyynnöt();

}  // namespace zelvo
