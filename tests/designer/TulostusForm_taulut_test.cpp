/*
 * Opens the print form designer on small definitions written to disk and checks which database
 * tables it offers for the fields. The tables come from a list definition named in the form's
 * parameters or, for a label layout, from the data fields themselves. Tests write the files first
 * and then open the form, because TulostusFormMääritys reads them at once through the file chooser
 * that SetUp replaces. Later steps save a layout and read it back, or pick fields from the table
 * grid.
 */
#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "core/kysymykset.h"
#include "core/palautus.h"
#include "core/parametriteksti.h"
#include "forms/kysymysruutu.h"
#include "core/tiedostot.h"
#include "designer/TulostusForm.h"
#include "designer/lomakemaaritys.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TabControl.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

// The tables a print form's fields may come from, named by the list definition of its parameters.
class DesignerTablesTest : public ::testing::Test {
protected:
    // The current directory is stored before ohjelmalleAvaa, and Käynnistyshakemisto is read after
    // it, so it takes whatever directory that call leaves current. The definitions are then
    // written and found by bare file name.
    void SetUp() override
    {
        edellinen = QDir::currentPath();
        yritys.ohjelmalleAvaa();
        Käynnistyshakemisto = QDir::currentPath();
        // The chooser answers TAULUT.LOM whatever pattern it is asked for, so "*.TR" in the label
        // tests opens that same file.
        FileValitse = [](const QString&, const QString&, const QString&, const QString&) {
            return QStringLiteral("TAULUT.LOM");
        };
    }
    // Goes backwards through SetUp: the form is unloaded and released while the company data is
    // still open, and the original directory comes back last. The form is null if a test stopped
    // before creating it.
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
        // The literals are UTF-8 in the source and are converted to one byte a character here; for
        // ä and ö, Latin-1 and Windows-1252 agree. A failing ASSERT leaves just this helper, and
        // the test goes on.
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
    // The list has a name twice and one that does not exist. Tilit is taken once and Puuttuva is
    // told and skipped, so with the parameters in front three entries remain.
    kirjoita(QStringLiteral("OMA.LIS"), "Otsikko=Oma\r\nTaulu=\"Tilit,Puuttuva,Tosite,Tilit\"\r\n");
    kirjoita(QStringLiteral("TAULUT.LOM"), "LOMAKETYYPPI=Kirjanpito\r\n"
                                           "Parametrit={Parametrit=[Määritysfile=\"OMA.LIS\"]}\r\n"
                                           "1,10,10,5,40,Tilit.Tilinro\r\n");
    lomake = &ui::forms().create<TulostusForm>();
    lomake->TulostusFormMääritys(QStringLiteral("*.LOM"), QString(), QString());
    ASSERT_TRUE(lomake->isLoaded());
    // The result is a string used as a list of numbers: each character's code is a table number,
    // and 0 stands for the parameters.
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
    // No list definition is named here, so the one table is that of the single data field.
    EXPECT_EQ(lomake->LomakkeenTaulut().size(), 1);
}

// A data field switched to another table: the saved layout names the table the field reads now.
TEST_F(DesignerTablesTest, LabelLayoutSavesTheTableOfItsFieldsAsTheyStandAtTheSave)
{
    // The stored Taulu says Tilit and is out of date as soon as the field is switched below. A
    // save that merely copied the parameter would keep the old name.
    kirjoita(QStringLiteral("TAULUT.LOM"), "LOMAKETYYPPI=Tarra\r\n"
                                           "Parametrit={Parametrit=[Taulu=\"Tilit\"][Kentät=\"Tilit.Tilin_nimi\"]}\r\n"
                                           "1,10,10,5,40,Tilit.Tilin_nimi\r\n");
    lomake = &ui::forms().create<TulostusForm>();
    lomake->TulostusFormMääritys(QStringLiteral("*.TR"), QString(), QString());
    ASSERT_TRUE(lomake->isLoaded());
    ui::Control& arvo = *lomake->control(QStringLiteral("KentänArvo"));
    arvo.setText(QStringLiteral("Saldoreskontra.Yritys"));
    // Leaving the box is what takes the typed text into the field; setText alone would not stand
    // for the user finishing the edit.
    lomake->onLostFocus(arvo);
    lomake->control(QStringLiteral("Ok"))->Click();
    ASSERT_FALSE(lomake->isLoaded()) << ui.lastText().toStdString();
    QString parametrit;
    // Zero means the definition was read. The parameter text comes back through the second
    // argument.
    ASSERT_EQ(LomakemääritysLue(QStringLiteral("TAULUT.LOM"), parametrit), 0);
    QString taulu;
    ParametriKäsittele(QStringLiteral("Parametrit"), QStringLiteral("Taulu"), taulu, parametrit, QStringLiteral("{Arvo}"));
    EXPECT_EQ(taulu, QStringLiteral("Saldoreskontra")) << parametrit.toStdString();
}

TEST_F(DesignerTablesTest, FieldGridOffersTheTablesAndTakesAFieldIntoTheValue)
{
    kirjoita(QStringLiteral("OMA.LIS"), "Taulu=Tilit,Tosite,Vienti,Tositelaji,Kustannuspaikka,Laskentakohde,Projekti\r\n");
    kirjoita(QStringLiteral("TAULUT.LOM"), "LOMAKETYYPPI=Kirjanpito\r\n"
                                           "Parametrit={Parametrit=[Määritysfile=\"OMA.LIS\"]}\r\n"
                                           "1,10,10,5,40,Tilit.Tilin_nimi\r\n");
    lomake = &ui::forms().create<TulostusForm>();
    lomake->TulostusFormMääritys(QStringLiteral("*.LOM"), QString(), QString());
    ASSERT_TRUE(lomake->isLoaded());
    // Eight tables (the parameters first): the list replaces the option buttons.
    ui::Control& lista = *lomake->control(QStringLiteral("TauluvalintaCombo"));
    EXPECT_TRUE(lista.Visible());
    EXPECT_EQ(lista.ListCount(), 8);
    EXPECT_FALSE(lomake->control(QStringLiteral("Tauluvalinta"), 0)->Visible());
    // The field's own table is chosen and the grid stands on its field.
    EXPECT_EQ(lomake->ValittuTauluNro(), lomake->TauluvalintaTaulut()[1].unicode());
    auto* taulukko = lomake->control(QStringLiteral("SelTaulu"))->widgetAs<grid::DataGrid>();
    // A row above 0 shows that the grid was moved to the field and did not just stay at its first
    // row.
    ASSERT_GT(taulukko->row(), 0);
    EXPECT_EQ(taulukko->cellText(taulukko->row(), 1), QStringLiteral("Tilin_nimi"));
    EXPECT_EQ(taulukko->columnCaption(1), QStringLiteral("Tilit"));
    // Column 0 gives the row's running number with a leading space, and a row past the last gives
    // an empty text instead of failing.
    EXPECT_EQ(lomake->GetUserData(0, 0), QStringLiteral(" 1"));
    EXPECT_EQ(lomake->GetUserData(taulukko->model()->rowCount(), 1), QString());
    const int rivejä = taulukko->model()->rowCount();
    // Reading backwards with no starting bookmark begins at the last row, so two rows give the
    // last and the one before it. Reading forwards from bookmark 1 starts at row 2: with 10 rows
    // that is rows 2 to 9, which is 10 - 2 = 8, although 100 were asked for.
    EXPECT_EQ(lomake->KirjanmerkitLue(std::nullopt, true, 2), (QList<int32_t>{rivejä - 1, rivejä - 2}));
    EXPECT_EQ(lomake->KirjanmerkitLue(1, false, 100).size(), rivejä - 2);

    // Another table lists its own fields, the first one current.
    lista.setListIndex(2);
    EXPECT_EQ(taulukko->columnCaption(1), QStringLiteral("Tosite"));
    EXPECT_EQ(taulukko->row(), 0);
    // A click on a field replaces the value, and the tab "Kenttä" stays in front.
    taulukko->setBookmark(1);
    emit taulukko->clicked(taulukko->currentIndex());
    const QString odotettu = QStringLiteral("Tosite.") + taulukko->cellText(1, 1);
    EXPECT_EQ(lomake->control(QStringLiteral("KentänArvo"))->Text(), odotettu);
    EXPECT_EQ(LomakeKentät[0].teksti, odotettu);
    EXPECT_EQ(lomake->SSTab1().Tab(), VälilehtiKenttä);

    // F7 finds a field by a part of its name.
    KysymysruutuAsenna();
    // The question box is modal, so its answer is queued before the key is pressed: the key
    // handler does not return until the box has been closed.
    ui.modalActions.push_back([](QWidget&) {
        ui::Form* ruutu = ui::forms().instance(KysymysruutuNimi);
        ruutu->control(QStringLiteral("KysymysruutuTieto"))->setText(QStringLiteral("tositenum"));
        ruutu->control(QStringLiteral("Ok"))->Click();
    });
    // 118 is the key code of F7. It is passed by reference, and the handler sets it to 0 to show
    // that the key has been used.
    int16_t näppäin = 118;
    int16_t vaihto = 0;
    lomake->onKeyDown(*lomake->control(QStringLiteral("SelTaulu")), näppäin, vaihto);
    EXPECT_EQ(näppäin, 0);
    // Compared in upper case, so the check does not hang on how the field's name is written in the
    // table.
    EXPECT_EQ(taulukko->cellText(taulukko->row(), 1).toUpper(), QStringLiteral("TOSITENUMERO"));
}

}  // namespace
}  // namespace zelvo
