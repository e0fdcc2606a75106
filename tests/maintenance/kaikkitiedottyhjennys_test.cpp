// Clearing all bookkeeping data: two confirmations, the books emptied but the chart of accounts
// kept, and a failing statement leaving everything as it was.

#include "maintenance/kaikkitiedottyhjennys.h"

#include "yllapito_kehys.h"

#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"

namespace zelvo::test {
namespace {

class Tyhjennys : public Yllapitokanta {
protected:
    void SetUp() override
    {
        Yllapitokanta::SetUp();
        yritys.lisääMyyntilasku(1, QDate(2011, 2, 1), 100);
        for (const char* pääte : {"20091231", "20101231"})
            for (const char* taulu : {"Tilit", "Tosite", "Vienti"})
                sql(QStringLiteral("select * into %1_%2 from %1").arg(QLatin1String(taulu), QLatin1String(pääte)));
        sql(QStringLiteral("update Parametrit set Viimeinen_tositenro=41, Suurin_tositenro=41, Ed_Vuoden_Tietojen_taulu='20101231'"));
        sql(QStringLiteral("insert into Vertailukausi (Vertailukausi, Nimitys) values ('B1', 'Budjetti')"));
        ASSERT_TRUE(TaulutKerää());
    }
};

TEST_F(Tyhjennys, TypedYesInAnyCaseEmptiesTheBooksAndKeepsTheChart)
{
    const qlonglong tilejä = lukumäärä(QStringLiteral("Tilit"));
    const QString alku = arvo(QStringLiteral("select Tilikauden_alkupvm from Parametrit")).toString();
    ui.answers.push_back(ui::MessageResult::Yes);
    kirjoita(QStringLiteral("kYlLä"));

    KaikkiTiedotTyhjennä();

    ASSERT_TRUE(ohjelmaLoppui()) << ui.lastText().toStdString();
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("TILIKARTAN KAIKKI TIEDOT POISTETTU")));
    avaaUudestaan();
    for (const char* taulu : {"Vienti", "Tosite", "Tositelaji", "Saldoreskontra"})
        EXPECT_EQ(lukumäärä(QLatin1String(taulu)), 0) << taulu;
    EXPECT_EQ(lukumäärä(QStringLiteral("Tilit")), tilejä);
    EXPECT_EQ(lukumäärä(QStringLiteral("Tilit"), QStringLiteral("Vuosisaldo_euro<>0 or Alkusaldo_euro<>0 or "
                                                                   "Edellinen_vuosi_euro<>0 or Vuosisaldo_mk<>0")),
              0);
    for (const QString& taulu : Tietokanta->tableNames())
        EXPECT_FALSE(taulu.contains(u'_')) << taulu.toStdString();
    EXPECT_EQ(lukumäärä(QStringLiteral("Vertailukausi")), 1);
    EXPECT_EQ(arvo(QStringLiteral("select Suurin_tositenro from Parametrit")).toInt(), 0);
    EXPECT_EQ(arvo(QStringLiteral("select Ed_Vuoden_Tietojen_taulu from Parametrit")).toString(), QString());
    EXPECT_EQ(arvo(QStringLiteral("select Tilikauden_alkupvm from Parametrit")).toString(), alku);
}

struct Vastaus {
    bool kyllä;
    std::optional<const char*> kirjoitettu;  // none: the input is cancelled
};

class TyhjennysPerutaan : public Tyhjennys, public ::testing::WithParamInterface<Vastaus> {};

TEST_P(TyhjennysPerutaan, AnythingButYesAndKylläKeepsTheData)
{
    const QString ennen = sisältö();
    ui.answers.push_back(GetParam().kyllä ? ui::MessageResult::Yes : ui::MessageResult::No);
    if (GetParam().kirjoitettu)
        kirjoita(QString::fromUtf8(*GetParam().kirjoitettu));
    KaikkiTiedotTyhjennä();
    EXPECT_FALSE(ohjelmaLoppui());
    EXPECT_TRUE(näytetty(QStringLiteral("Tietoja ei tyhjennetty")));
    EXPECT_EQ(sisältö(), ennen);
}

INSTANTIATE_TEST_SUITE_P(Vastaukset, TyhjennysPerutaan,
                         ::testing::Values(Vastaus{false, std::nullopt}, Vastaus{true, "EI"}, Vastaus{true, ""},
                                           Vastaus{true, std::nullopt}, Vastaus{true, "KYLL"}));

TEST_F(Tyhjennys, AFailingStatementRollsTheWholeClearingBack)
{
    raaka(QStringLiteral("create trigger t before delete on Saldoreskontra begin select raise(abort, 'estetty'); end"));
    const QString ennen = sisältö();
    ui.answers.push_back(ui::MessageResult::Yes);
    kirjoita(QStringLiteral("KYLLÄ"));
    KaikkiTiedotTyhjennä();
    EXPECT_FALSE(ohjelmaLoppui());
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Kaikkien summien tyhjennys ei onnistunut"))) << ui.lastText().toStdString();
    EXPECT_EQ(sisältö(), ennen);
    EXPECT_GE(TaulunroNimelläKaikista(QStringLiteral("Vienti_20101231")), 0);
}

}  // namespace
}  // namespace zelvo::test
