#pragma once
// The company of the backup tests: the shared company database in its own folder, set up as the
// program's company folder, with a settable clock and scripted boxes.

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <gtest/gtest.h>

namespace zelvo::test {

class VarmistusTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString kansio() const { return yritys.kansio(); }
    QString tiedosto(const QString& nimi) const { return yritys.kansio() + u'/' + nimi; }
    // Sets the clock of the backups to the day (at noon).
    void päivä(const QDate& päivä);
    // Adds a voucher, so the database's bytes change.
    void muuta();

    // Every file under the folder with its SHA-256, by path relative to the folder.
    static QMap<QString, QByteArray> kansionSisältö(const QString& kansio);
    static QByteArray tiiviste(const QString& polku);
    static bool eheä(const QString& tietokanta);
    static void kirjoita(const QString& polku, const QByteArray& sisältö);
    // A copy of the company database changed by the SQL given, as another program would leave it.
    static QByteArray muutettuKanta(const QString& alkuperäinen, const char* sql);
    // The file's mode bits; -1 when it is missing.
    static int oikeudet(const QString& polku);
    // A zip archive of the named entries and contents, written by libzip as another program would.
    static void zipKirjoita(const QString& polku, const QList<std::pair<QString, QByteArray>>& tiedostot);

    Yritysaineisto yritys;
    ScriptedUiServices ui;
    QDateTime kello;
    double tositenro = 1;
    QString edellinenKansio;
};

}  // namespace zelvo::test
