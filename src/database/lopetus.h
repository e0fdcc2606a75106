#pragma once
// The one way the program ends or restarts itself outside the main window's own closing: the
// company database and all files are closed, then the process ends (and a restart starts the
// program again first). Tests install OhjelmanPäättymisKoukku, after which the routines return to
// their callers, which then return at once.

#include <QString>
#include <QStringList>

#include <functional>

namespace zelvo {

struct OhjelmanPäättyminen {
    bool uudelleenkäynnistys = false;
    QStringList argumentit;  // of the new run
};

inline std::function<void(const OhjelmanPäättyminen&)> OhjelmanPäättymisKoukku;

// Ends the program at once (no window closing, no saving of window positions).
void OhjelmaLopeta();
// Starts the program again from Käynnistyshakemisto with "/YrityksenHakemisto:" and the company
// folder (unless the switches name one), the switches given and "/Uudelleenkäynnistys", then ends.
// With "/EiKysymystä" no notice of its own is shown.
void OhjelmaUudelleenkäynnistä(const QString& valitsimet);

}  // namespace zelvo
