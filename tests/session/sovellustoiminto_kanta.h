#pragma once
// A temporary program folder with a company database made from the schema and opened into the
// table slots as the program opens it; boxes are answered by script, window openers are recorded,
// and the program's ending is recorded instead of ending the test.

#include "ScriptedUiServices.h"
#include "database/lopetus.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zelvo::test {

struct AvattuIkkuna {
    QString nimi;
    QStringList argumentit;
};

class Yrityskanta {
public:
    // Without a database only the folder and the recording are set up.
    explicit Yrityskanta(bool tietokanta = true);
    ~Yrityskanta();

    QString polku(const QString& nimi) const { return kansio_.filePath(nimi); }
    void tiedosto(const QString& nimi, const QByteArray& sisältö) const;
    // Runs an action statement on the company database.
    void sql(const QString& lause) const;
    // Sets a field of the parameter record.
    void parametri(const QString& kenttä, const QString& arvo) const;
    // Adds an account.
    void tili(const QString& tilinro, const QString& nimi, int tyyppi, double lajittelu, double saldoMk = 0,
              double saldoEuro = 0, const QString& verolomakekoodi = QString(), const QString& hakukoodi = QString()) const;
    // Saves an account's sort key through its record, as the account window does: the single-
    // precision field then holds it rounded.
    void lajitteluavain(const QString& tilinro, double avain) const;
    // Records the window opener of the name (it then counts as built).
    void tallennaAvaaja(const QString& nimi);

    ScriptedUiServices ui;
    QList<AvattuIkkuna> avatut;
    QList<OhjelmanPäättyminen> päättymiset;

private:
    QTemporaryDir kansio_;
    QString edellinenKansio_;
    QStringList tallennettavat_;
};

}  // namespace zelvo::test
