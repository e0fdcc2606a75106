#pragma once
// Shared set-up of the user-form window tests: the company fixture opened as the program opens it,
// a customer table "Asiakkaat" (key Asnro with its index, two texts, a balance, a due date, two
// memos) with three rows,
// the script language installed, and description files written into the company folder.

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"

#include <gtest/gtest.h>

namespace zelvo::test {

class OmatTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file of CR LF lines into the company folder; returns its name.
    QString kirjoita(const QString& nimi, const QStringList& rivit);
    // The texts of the boxes shown since the last call.
    QStringList viestit();
    // A field of the customer's stored row, read straight from the database.
    QVariant asiakas(int asnro, const QString& kenttä);

    ScriptedUiServices ui;
    Yritysaineisto yritys;
};

}  // namespace zelvo::test
