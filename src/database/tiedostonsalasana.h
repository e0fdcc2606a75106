#pragma once
// The program password that a company file holds, read through a read-only open, so that a file
// that cannot be written (a backup restored from a CD, say) tells its password as well as any.

#include <QString>

namespace zelvo {

struct TiedostonSalasana {
    bool luettu = false;  // false: no parameter record could be read (a missing or damaged file)
    QString kenttä;       // Parametrit.Salasana as stored
    QString muistio;      // the settings memo, which holds the hash behind a marker in the field
    bool asetettu() const { return luettu && !kenttä.trimmed().isEmpty(); }
};

TiedostonSalasana TiedostonSalasanaLue(const QString& polku);

}  // namespace zelvo
