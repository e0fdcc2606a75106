// The file-name field of the data-file read, typed key by key: names on this system keep their case
// and may lead into a folder.

#include "transfers/TietojenLukuValitiedostosta.h"

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "forms/kontrollikoukut.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(VälitiedostonNimikenttä, ATypedNameKeepsItsCaseAndFolderAndIsRead)
{
    test::ScriptedUiServices ui;
    test::Yritysaineisto yritys;
    yritys.ohjelmalleAvaa();
    LomakeKehysAsenna();  // the key filter of the fields, as at the program's start
    ASSERT_TRUE(QDir(yritys.kansio()).mkpath(QStringLiteral("Vanha/aineisto")));
    QFile tiedosto(yritys.kansio() + QStringLiteral("/Vanha/aineisto/Tositteet_2026.txt"));
    ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    tiedosto.write("TAULU=Tosite\r\nTositelaji\r\nW\r\n");
    tiedosto.close();

    auto& ikkuna = ui::forms().instance<TietojenLukuVälitiedostosta>();
    ikkuna.Show();
    ui::Control& kenttä = *ikkuna.control(QStringLiteral("KysyTiedosto"));
    kenttä.setText(QString());
    kenttä.SetFocus();
    const QString nimi = yritys.kansio() + QStringLiteral("/Vanha/aineisto/Tositteet_2026.txt");
    QTest::keyClicks(kenttä.widget(), nimi);
    EXPECT_EQ(kenttä.Text(), nimi);
    QTest::keyClick(ikkuna.control(QStringLiteral("Ok"))->widget(), Qt::Key_Space);
    EXPECT_FALSE(ikkuna.isLoaded());
    bool luettiin = false;
    for (const ui::MessageRequest& viesti : ui.shown)
        luettiin = luettiin || viesti.text == QStringLiteral("Luettiin 1 kpl tietorivejä välitiedostosta tietokantaan");
    EXPECT_TRUE(luettiin) << ui.lastText().toStdString();
    yritys.ohjelmaltaSulje();
}

}  // namespace
}  // namespace zelvo
