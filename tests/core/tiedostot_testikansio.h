#pragma once
// A temporary program folder that is the current folder for the length of a test, with the
// scripted desktop installed.

#include "ScriptedUiServices.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <ostream>


namespace zelvo::test {

class Testikansio {
public:
    Testikansio();
    ~Testikansio();

    QString polku(const QString& nimi) const { return kansio_.filePath(nimi); }
    // Writes the bytes into the file (folders made as needed).
    void kirjoita(const QString& nimi, const QByteArray& tavut) const;
    QByteArray lue(const QString& nimi) const;
    bool onko(const QString& nimi) const { return QFileInfo::exists(polku(nimi)); }
    // The plain files of a folder of the test folder, sorted.
    QStringList tiedostot(const QString& alikansio = QString()) const;
    void vainLuku(const QString& nimi) const;
    // A file of 128-byte records, blank but for the records given (one character a byte).
    void kirjoitaTietueet(const QString& nimi, const QMap<int, QString>& tietueet, int lukumäärä = 16) const;
    QByteArray tietue(const QString& nimi, int n) const { return lue(nimi).mid((n - 1) * 128, 128); }

    ScriptedUiServices ui;

private:
    QTemporaryDir kansio_;
    QString edellinen_;
};

}  // namespace zelvo::test
