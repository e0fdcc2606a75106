#pragma once
// Shared set-up of the list engine tests: scripted UI services, a temporary program folder as the
// current folder for the definition files, and a recording request dispatcher.

#include "ScriptedUiServices.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

namespace zelvo::test {

class ListaTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a definition file in the program folder: the text's lines in Windows-1252, each
    // ended by CR LF.
    void kirjoita(const QString& nimi, const QStringList& rivit);
    // The texts of the boxes shown, in order.
    QStringList näytetyt() const;

    ScriptedUiServices ui;
    QTemporaryDir kansio;
    QString alkuperäinenKansio;

    // The dispatcher: every request of the engine as it was sent; the answer writes into the text and returns
    // -1 (handled) or 0. Without an answer every request is refused.
    QStringList pyynnöt;
    std::function<int16_t(QString& pyyntö)> vastaa;
};

}  // namespace zelvo::test
