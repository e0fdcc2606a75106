#pragma once
// Shared set-up of the print job tests: scripted UI services, the job state of a fresh program
// and a temporary folder for output files.

#include "ScriptedUiServices.h"
#include "platform/print/PrintDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelvo::test {

class TulostusTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A preview job (device 0) with a two-line header, run through `runko`.
    std::shared_ptr<const print::PrintDocument> esikatselu(const std::function<void()>& runko,
                                                          QString otsikko = QStringLiteral("Päiväkirja"));
    // The font of the first text item `teksti` of `sivu` (from 1); fails the test when missing.
    const print::TextItem* teksti(const print::PrintDocument& dokumentti, int sivu, const QString& teksti) const;

    ScriptedUiServices ui;
    QTemporaryDir kansio;
};

}  // namespace zelvo::test
