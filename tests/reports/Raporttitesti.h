#pragma once
// Set-up of the report tests: the shared company opened as the program's database, with scripted
// UI services, and a helper that runs SQL on it.

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"

#include <QString>
#include <gtest/gtest.h>

namespace zelvo::test {

class Raporttitesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void sql(const QString& lause);
    // Makes the current record of the Parametrit slot show the stored values again.
    void parametritLue();

    ScriptedUiServices ui;
    Yritysaineisto yritys;
};

}  // namespace zelvo::test
