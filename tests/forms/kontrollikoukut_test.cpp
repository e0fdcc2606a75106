// The control hooks installed into the window layer: keys typed into a real form, the combo
// arrows, the character count, activation, and field descriptions from database types.

#include "Kehys.h"

#include "core/huomautus.h"
#include "core/valitysmuuttujat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kontrollikoukut.h"
#include "database/taulut.h"
#include "forms/ruutunappain.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/KehysTila.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zelvo;

namespace {

class Koukut : public test::Kehys {};

TEST_F(Koukut, TypedKeysPassTheFilterOfEveryForm)
{
    form().kuvausAseta = [] {
        KenttäTyyppi = KenttäLuku;
        KenttäPituus = 10;
    };
    näytäJaKohdista(form());
    QTest::keyClicks(c("Teksti").widget(), "1a.5");
    EXPECT_EQ(c("Teksti").Text(), "1,5");
    EXPECT_EQ(c("Huomautusteksti").Caption(), "Kentässä saa olla vain seuraavia merkkejä:0123456789-,");
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(NäppäinKontrolli.get(), nullptr);
    EXPECT_EQ(NäppäinFlexTila, 0);
}

TEST_F(Koukut, ComboArrowsNeverReachTheFormLevelKeys)
{
    ViimeisinVaihtotila = 5;
    int16_t näppäin = 40;
    KontrolliKeyDown(form(), &c("Yhdistelmä"), näppäin, 0);
    EXPECT_EQ(näppäin, 0);
    EXPECT_EQ(ViimeisinVaihtotila, 5);
    näppäin = 65;
    KontrolliKeyDown(form(), &c("Yhdistelmä"), näppäin, 0);
    EXPECT_EQ(ViimeisinVaihtotila, 0);
    EXPECT_EQ(NäppäinViimeisin, 65);
    QCoreApplication::processEvents();
}

TEST_F(Koukut, CharacterCountIsShownOnce)
{
    näytäJaKohdista(form());
    c("Teksti").setText("seitsem");
    KenttäPituusEdellinen = 30;
    MerkkimääräNäytettävä = 1;
    MerkkimääräNäytä(form(), c("Teksti"));
    EXPECT_EQ(c("Huomautusteksti").Caption(), "Syötetty merkkimäärä: 7 (30)");
    c("Huomautusteksti").setCaption("");
    MerkkimääräNäytä(form(), c("Teksti"));
    EXPECT_EQ(c("Huomautusteksti").Caption(), "");
}

TEST_F(Koukut, ActivationClearsTheRememberedKeysAndDeactivationTheCalculatorTarget)
{
    NäppäinViimeisin = 65;
    NäppäinKoodiEdellinen = 66;
    PopupKomentolista = "Komento";
    LaskinKohde = &c("Nappi");
    form().onActivate();
    EXPECT_EQ(NäppäinViimeisin, 0);
    EXPECT_EQ(NäppäinKoodiEdellinen, 0);
    EXPECT_EQ(PopupKomentolista, "");
    form().onDeactivate();
    EXPECT_FALSE(LaskinKohde);
}

TEST_F(Koukut, FieldDescriptionsFromDatabaseTypes)
{
    QTemporaryDir kansio;
    auto kanta = jet::Database::create(kansio.filePath("Zelvo.mdb"));
    ASSERT_TRUE(kanta);
    jet::TableDef taulu("Lajit");
    taulu.appendField({"Nimi", jet::DataType::Text, 40});
    taulu.appendField({"Luku", jet::DataType::Integer});
    taulu.appendField({"Summa", jet::DataType::Currency});
    taulu.appendField({"Pvm", jet::DataType::Date});
    ASSERT_TRUE(kanta->appendTableDef(taulu));
    Taulupaikat[1].aseta(kanta->openRecordset("Lajit", jet::RecordsetType::Table));
    int16_t pituus = 7, tyyppi = 4;
    double minimi = 1, maksimi = 2;
    QString muoto = "x";
    KenttäTyypinRajat(0, 1, "Nimi", pituus, tyyppi, minimi, maksimi, muoto);
    EXPECT_EQ(pituus, 40);
    EXPECT_EQ(tyyppi, 0);
    EXPECT_EQ(minimi, 1) << "not set by a text type";
    KenttäTyypinRajat(0, 1, "Luku", pituus, tyyppi, minimi, maksimi, muoto);
    EXPECT_EQ(pituus, 6);
    EXPECT_EQ(tyyppi, 2);
    EXPECT_EQ(minimi, -32767);
    EXPECT_EQ(maksimi, 32767);
    KenttäTyypinRajat(0, 1, "Summa", pituus, tyyppi, minimi, maksimi, muoto);
    EXPECT_EQ(pituus, 12);
    EXPECT_EQ(tyyppi, 1);
    EXPECT_EQ(muoto, "########,##0.00");
    KenttäTyypinRajat(0, 1, "Pvm", pituus, tyyppi, minimi, maksimi, muoto);
    EXPECT_EQ(tyyppi, 3);
    EXPECT_EQ(pituus, 12);
    KenttäTyypinRajat(0, 1, "Puuttuu", pituus, tyyppi, minimi, maksimi, muoto);
    EXPECT_EQ(tyyppi, 3);
    Taulupaikat[1].tyhjennä();
}

}  // namespace
