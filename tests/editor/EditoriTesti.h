#pragma once
// The editor under test: scripted desktop services, a temporary folder, and the frame closed
// (without questions) after each test.

#include "ScriptedUiServices.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelvo {
class frmMDIChild;
class TekstiOhjain;
}  // namespace zelvo

namespace zelvo::test {

class EditoriTesti : public ::testing::Test {
protected:
    ~EditoriTesti() override;

    QString polku(const QString& nimi) const { return kansio.filePath(nimi); }
    // The active document window and its control (the test fails when there is none).
    frmMDIChild& aktiivinen() const;
    TekstiOhjain& ohjain() const;
    // The next file dialog answers with this path.
    void tiedostoVastaus(const QString& polku);
    // Writes bytes into a file of the temporary folder and returns its path.
    QString tiedosto(const QString& nimi, const QByteArray& sisältö) const;

    ScriptedUiServices ui;
    QTemporaryDir kansio;
};

}  // namespace zelvo::test
