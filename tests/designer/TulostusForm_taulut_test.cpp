#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "core/palautus.h"
#include "core/tiedostot.h"
#include "designer/TulostusForm.h"
#include "designer/lomakemaaritys.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

// The tables a print form's fields may come from, named by the list definition of its parameters.
class DesignerTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        edellinen = QDir::currentPath();
        yritys.ohjelmalleAvaa();
        Käynnistyshakemisto = QDir::currentPath();
        FileValitse = [](const QString&, const QString&, const QString&, const QString&) {
            return QStringLiteral("TAULUT.LOM");
        };
    }
    void TearDown() override
    {
        if (lomake) {
            lomake->Unload();
            ui::forms().release(*lomake);
        }
        FileValitse = nullptr;
        yritys.ohjelmaltaSulje();
        QDir::setCurrent(edellinen);
    }
    // Definition files are Windows-1252 text.
    static void kirjoita(const QString& nimi, const char* teksti)
    {
        QFile tiedosto(nimi);
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write(QString::fromUtf8(teksti).toLatin1());
    }

    test::ScriptedUiServices ui;
    test::Yritysaineisto yritys;
    QString edellinen;
    TulostusForm* lomake = nullptr;
};

TEST_F(DesignerTablesTest, ListDefinitionNamesTheTablesAndUnknownOnesAreTold)
{
    kirjoita(QStringLiteral("OMA.LIS"), "Otsikko=Oma\r\nTaulu=\"Tilit,Puuttuva,Tosite,Tilit\"\r\n");
    kirjoita(QStringLiteral("TAULUT.LOM"), "LOMAKETYYPPI=Kirjanpito\r\n"
                                           "Parametrit={Parametrit=[Määritysfile=\"OMA.LIS\"]}\r\n"
                                           "1,10,10,5,40,Tilit.Tilinro\r\n");
    lomake = &ui::forms().create<TulostusForm>();
    lomake->TulostusFormMääritys(QStringLiteral("*.LOM"), QString(), QString());
    ASSERT_TRUE(lomake->isLoaded());
    const QString taulut = lomake->LomakkeenTaulut();
    ASSERT_EQ(taulut.size(), 3);
    EXPECT_EQ(taulut[0].unicode(), 0);
    EXPECT_NE(taulut[1], taulut[2]);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Määrityksessä olevaa taulua Puuttuva ei ole"));
    EXPECT_EQ(lomake->LomakkeenTaulu(), QStringLiteral("Tilit"));
}

TEST_F(DesignerTablesTest, LabelLayoutTakesTheTableOfItsDataFields)
{
    kirjoita(QStringLiteral("TAULUT.LOM"), "LOMAKETYYPPI=Tarra\r\n1,10,10,5,40,Tilit.Nimi\r\n");
    lomake = &ui::forms().create<TulostusForm>();
    lomake->TulostusFormMääritys(QStringLiteral("*.TR"), QString(), QString());
    ASSERT_TRUE(lomake->isLoaded());
    EXPECT_EQ(LomakeTyyppiKoodi, 1);
    EXPECT_EQ(lomake->LomakkeenTaulut().size(), 1);
}

}  // namespace
}  // namespace zelvo
