#pragma once
// Fixture of the guide-text tests: a temporary program folder as the start folder, the scripted
// desktop, a company database counted as open, and a guided window "AsiakasForm" (caption
// "Asiakkaat") with the text box Nimi, the control array Rivi(0), Rivi(1) and a notice line.

#include "ScriptedUiServices.h"
#include "platform/ui/Form.h"

#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace zelvo::test {

class AsiakasForm : public ui::Form {
public:
    AsiakasForm() : Form(QStringLiteral("AsiakasForm")) { setCaption(QStringLiteral("Asiakkaat")); }

protected:
    void build() override;
};

class OpasteTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString polku(const QString& nimi) const { return kansio_.filePath(nimi); }
    // Creates the guide database (answering Yes) and opens it.
    void kantaLuo();
    // Adds a guide row straight into the table.
    void rivi(const QVariantMap& kentät);
    // Shows the window and makes it the active one.
    void näytä(ui::Form& form);
    AsiakasForm& asiakas();
    QString huomautus(ui::Form& form);
    // The two settings of the company: the short text in the notice line, the rich-text guide.
    static void asetukset(int16_t ohjerivi, int16_t rtfOhje);

    ScriptedUiServices ui;
    int päättymiset = 0;

private:
    QTemporaryDir kansio_;
    QString edellinen_;
};

}  // namespace zelvo::test
