#pragma once
// Shared set-up of the analysis window tests: scripted UI services and printers, the form
// framework's hooks and the analysis openers, and a temporary program folder for the window
// positions and saved files.

#include "ScriptedUiServices.h"
#include "platform/print/PrintDocument.h"

#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace zelvo::test {

class AnalyysiTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ScriptedUiServices ui;
    QTemporaryDir kansio;
    QString edellinenKansio;
    // The documents printed, with the printer each went to.
    QStringList kirjoittimet;
    std::vector<std::shared_ptr<const print::PrintDocument>> tulosteet;
};

}  // namespace zelvo::test
