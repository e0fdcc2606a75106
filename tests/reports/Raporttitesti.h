#pragma once
// Set-up of the report tests: the shared company opened as the program's database, with scripted
// UI services, and a helper that runs SQL on it.

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

namespace zelvo::test {

class Raporttitesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // What a test adds to the company after the program opened it.
    virtual void aineisto() {}

    void sql(const QString& lause);
    // Makes the current record of the Parametrit slot show the stored values again.
    void parametritLue();
    // Saves an account's sort key through its record, as the account window does: the single-
    // precision field then holds it rounded.
    void lajitteluavain(const QString& tilinro, double avain);

    // One printed table row: its cells after the offset cell joined by "|", and whether it is
    // bold.
    struct Tulosrivi {
        QString solut;
        bool lihava = false;
        bool operator==(const Tulosrivi&) const = default;
    };
    // Runs the report with the request into a preview job and gives the rows of its tables; the
    // heading it left to repeat on every page goes to toistuvaOtsikko.
    QList<Tulosrivi> tulosta(void (*raportti)(QString&), QString pyyntö);
    QString toistuvaOtsikko;
    // The same as texts, a bold row marked with "*" in front.
    QStringList tulostaTekstinä(void (*raportti)(QString&), const QString& pyyntö);
    // A request of the list engine's own dialog: TulKentät, TulEhto and TulJärjestys of "Toiminto".
    static QString pyyntö(const QString& kentät, const QString& ehto, const QString& järjestys,
                          const QString& kysymysvastaukset = QString());
    // The texts of the message boxes shown, in order.
    QStringList viestit() const;

    ScriptedUiServices ui;
    Yritysaineisto yritys;
};

}  // namespace zelvo::test
