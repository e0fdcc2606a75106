#pragma once
// Shared fixture of the help tests: the scripted desktop, a temporary program folder holding empty
// help files, the help state of the run reset, the form hooks and the help hooks installed, and a
// small window with the controls that help requests use.

#include "ScriptedUiServices.h"
#include "platform/ui/Form.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelvo::test {

// Teksti (text box), Huomautusteksti (notice line), VinkkiKäsNro (label), Vinkkiteksti (picture box).
class OhjeTestiForm : public ui::Form {
public:
    OhjeTestiForm() : Form(QStringLiteral("OhjeTestiForm")) {}

protected:
    void build() override;
};

class OhjeKehys : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The path of help file i in the program folder.
    QString polku(int tiedosto) const;
    QByteArray tavut(int tiedosto) const;
    // A record (from 1) of a help file as bytes.
    QByteArray tietue(int tiedosto, int numero) const;
    // Opens the help files as the first help request of a run does.
    void avaa();
    // Shows the test window and makes it the active one.
    OhjeTestiForm& ikkuna();

    ScriptedUiServices ui;
    QTemporaryDir kansio;
    QString entinenKansio;
};

}  // namespace zelvo::test
