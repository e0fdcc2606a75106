#pragma once
// The browse windows' fixture: the shared company opened as the program's database with its
// table slots, the form framework's hooks and dialogs, and a calling window whose text box is a
// linked field of Tilit.Tilinro.

#include "PopupValitsija.h"
#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "browse/SelausForm2.h"
#include "browse/selausruudukko.h"
#include "forms/popupvalikko.h"
#include "platform/ui/Form.h"

#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace zelvo::test {

class KutsujaForm : public ui::Form {
public:
    KutsujaForm() : Form(QStringLiteral("KutsujaForm")) {}

protected:
    void build() override;
};

// Records the form's own items of each menu shown and chooses the item of the queued text.
class SelausKehys : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A definition text of section Selruutu.
    static QString määritys(const QMap<QString, QString>& arvot);
    // The Tilit browse: numbers, names and euro balances sorted by number, number locked, the
    // number returned.
    static QString tilimääritys(const QMap<QString, QString>& muutokset = {});
    // Opens through the browse key's opener; the window of the identity.
    SelausForm2* avaa(const QString& määritys);
    static SelausForm2* ikkuna(const QString& tunniste);
    static int selausikkunoita();
    KutsujaForm& kutsuja();
    ui::Control& kutsujanTeksti();

    // Answers the next question box with a text, or cancels it.
    void vastaa(const std::optional<QString>& vastaus);
    // Fills the next filter dialog with its lowest value.
    void suodatinVastaa(const QString& pienin);
    // Runs a command of the window's right-click list as the popup would.
    static void komento(SelausForm2& ikkuna, const QString& teksti, int16_t paikka = 4);
    static QString huomautus(SelausForm2& ikkuna);
    // Answers the next file name dialog with the name in the test's folder; the file's bytes.
    void tiedostoksi(const QString& nimi);
    QByteArray tiedosto(const QString& nimi) const;
    // The stored definitions memo of the company.
    QString varasto();

    ScriptedUiServices ui;
    PopupValitsija popup;
    std::optional<Yritysaineisto> yritys;
    QTemporaryDir kansio;
    QString vanhaKansio;
};

}  // namespace zelvo::test
