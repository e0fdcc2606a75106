#pragma once
// The company of the maintenance tests, open as the program opens it, with the scripted user
// interface, the question box and a program end that returns to the test.

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

namespace zelvo::test {

class Yllapitokanta : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement of the engine's dialect on the open company.
    void sql(const QString& lause);
    // Runs raw SQLite on the program's connection (triggers, tables the engine does not know).
    void raaka(const QString& lause);
    qlonglong lukumäärä(const QString& taulu, const QString& ehto = QString());
    // One value of a raw SQLite query.
    QVariant arvo(const QString& sqliteSql);
    // Every row of the company's tables as text, for comparing the whole file before and after.
    QString sisältö();
    // The answer typed into the next question box; without a queued answer the box is cancelled.
    void kirjoita(const QString& vastaus);
    bool ohjelmaLoppui() const { return loppuja_ > 0; }
    // After the program ended: the company opened again as the next start opens it.
    void avaaUudestaan();
    bool näytetty(const QString& alku) const;

    ScriptedUiServices ui;
    Yritysaineisto yritys;

private:
    int loppuja_ = 0;
};

}  // namespace zelvo::test
