// Deleting an earlier year's copies: the newest year is never offered, exactly its three tables
// go, and a No deletes nothing.

#include "maintenance/TietojenPoisto.h"

#include "yllapito_kehys.h"

#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>

namespace zelvo::test {
namespace {

class Poisto : public Yllapitokanta {
protected:
    void vuodet(std::initializer_list<const char*> päätteet)
    {
        for (const char* pääte : päätteet)
            for (const char* taulu : {"Tilit", "Tosite", "Vienti"})
                sql(QStringLiteral("select * into %1_%2 from %1").arg(QLatin1String(taulu), QLatin1String(pääte)));
    }
    void aloita()
    {
        ASSERT_TRUE(TaulutKerää());
        ui::forms().instance<TietojenPoisto>().Aloitus();
    }
    ui::Control& lista() { return *ui::forms().instance<TietojenPoisto>().control(QStringLiteral("AikaisemmatVuodetCombo")); }
};

TEST_F(Poisto, OffersTheOlderYearsAndDropsExactlyTheThreeCopiesOfTheChosenOne)
{
    vuodet({"20211231", "20221231", "20231231"});
    sql(QStringLiteral("select * into Tilit_20210430_oma from Tilit"));
    sql(QStringLiteral("select * into Muistio_20211231 from Tositelaji"));
    QStringList rivit;
    QString valittu;
    ui.modalActions.push_back([&](QWidget&) {
        for (int i = 0; i < lista().ListCount(); ++i)
            rivit << lista().List(i);
        valittu = lista().Text();
        ui.answers.push_back(ui::MessageResult::Yes);
        ui::forms().instance<TietojenPoisto>().control(QStringLiteral("SuoritaPoisto"))->Click();
    });
    aloita();

    EXPECT_EQ(rivit, (QStringList{QStringLiteral("20221231 (31.12.2022)"), QStringLiteral("20211231 (31.12.2021)")}));
    EXPECT_EQ(valittu, QStringLiteral("20211231 (31.12.2021)"));
    EXPECT_TRUE(ohjelmaLoppui());
    EXPECT_TRUE(näytetty(QStringLiteral("Poistettiin aikaisemman vuoden (20211231 (31.12.2021)) tiedot.")));
    EXPECT_FALSE(QDir(yritys.kansio() + QStringLiteral("/Automaattiset_varmistukset")).isEmpty());
    avaaUudestaan();
    const QStringList taulut = Tietokanta->tableNames();
    for (const char* poistettu : {"Tilit_20211231", "Tosite_20211231", "Vienti_20211231"})
        EXPECT_FALSE(taulut.contains(QLatin1String(poistettu))) << poistettu;
    for (const char* jää : {"Tilit_20221231", "Vienti_20231231", "Tilit_20210430_oma", "Muistio_20211231"})
        EXPECT_TRUE(taulut.contains(QLatin1String(jää))) << jää;
    EXPECT_EQ(arvo(QStringLiteral("pragma integrity_check")).toString(), QStringLiteral("ok"));
}

TEST_F(Poisto, NoDeletesNothing)
{
    vuodet({"20211231", "20221231"});
    const QStringList ennen = Tietokanta->tableNames();
    ui.modalActions.push_back([&](QWidget&) {
        ui.answers.push_back(ui::MessageResult::No);
        ui::forms().instance<TietojenPoisto>().control(QStringLiteral("SuoritaPoisto"))->Click();
    });
    aloita();
    EXPECT_FALSE(ohjelmaLoppui());
    EXPECT_TRUE(näytetty(QStringLiteral("Tietoja ei poisteta")));
    EXPECT_EQ(Tietokanta->tableNames(), ennen);
}

TEST_F(Poisto, FewerThanTwoYearsAreNotOffered)
{
    aloita();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Aikaisempien vuosien tietoja ei ole"));
    vuodet({"20221231"});
    aloita();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Vain yhden aikaisemman vuoden tiedot tallella, joten niitä ei voi poistaa"));
    EXPECT_TRUE(ui.modalsRun.isEmpty());
}

}  // namespace
}  // namespace zelvo::test
