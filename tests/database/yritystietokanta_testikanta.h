#pragma once
// A temporary program folder for the tests of the company database: the current folder and the
// start-up values point into it, boxes are answered by script, and the ending of the program is
// recorded instead of ending the test.

#include "ScriptedUiServices.h"
#include "database/lopetus.h"

#include <QString>
#include <QTemporaryDir>

namespace zelvo::test {

class Yritystietokanta {
public:
    Yritystietokanta();
    ~Yritystietokanta();
    QString polku(const QString& nimi) const { return kansio_.filePath(nimi); }
    // Writes a text file into the folder.
    void tiedosto(const QString& nimi, const QByteArray& sisältö) const;

    ScriptedUiServices ui;
    QList<OhjelmanPäättyminen> päättymiset;

private:
    QTemporaryDir kansio_;
    QString edellinenKansio_;
};

}  // namespace zelvo::test
