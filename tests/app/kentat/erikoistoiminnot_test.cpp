// The rescue menu of a start with Shift held, on a company with a program password.

#include "aloitus_kehys.h"

#include "app/aloitus.h"
#include "app/ohjelma.h"
#include "core/kysymykset.h"
#include "core/parametriteksti.h"
#include "session/salasana.h"
#include "session/yksikaytto.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo::test {

namespace {

class Erikoistoiminnot : public Ohjelmakansio {
protected:
    void SetUp() override
    {
        // Every feature, as main() installs them; the fixture then answers the choice list, whose
        // window the installing may have made already.
        OhjelmaAsenna();
        ui::forms().reset();
        Ohjelmakansio::SetUp();
        QString muistio;
        QString tiiviste = SalasanaTiivistä(QStringLiteral("SALA"));
        ParametriKäsittele(SalasanaOsio, SalasanaAvain, tiiviste, muistio, QStringLiteral("{Aseta}"));
        yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"),
                  {{QStringLiteral("Salasana"), SalasanaMuistiossa}, {QStringLiteral("ParametriMemo"), muistio}});
        ui.keyboard.shift = true;
    }
    void TearDown() override
    {
        ui.keyboard.shift = false;
        Ohjelmakansio::TearDown();
    }
    bool kieltäytyi() const
    {
        for (const auto& laatikko : ui.shown)
            if (laatikko.text == QStringLiteral("Salasana väärin. Toimintoa ei suoriteta."))
                return true;
        return false;
    }
};

// Every row that reaches the books or their backups asks the password; a wrong one and Esc run
// nothing, and the program ends without opening the books.
TEST_F(Erikoistoiminnot, RowsReachingTheBooksOrTheirBackupsAskThePassword)
{
    const QString alkuperäinen = tiiviste(QStringLiteral("Zelvo.mdb"));
    for (const int32_t rivi : {3, 4, 6, 7, 8}) {
        SCOPED_TRACE(rivi);
        ui.shown.clear();
        ui.modalsRun.clear();
        päättymiset.clear();
        lopetukset.clear();
        valinnat = {rivi};
        vastaa(QStringLiteral("väärä"));
        vastaa(std::nullopt);
        Main();
        EXPECT_TRUE(päättyi());
        EXPECT_TRUE(kieltäytyi());
        // The password questions are the only windows run.
        EXPECT_EQ(ui.modalsRun, (QStringList{KysymysruutuNimi, KysymysruutuNimi}));
        EXPECT_EQ(tiiviste(QStringLiteral("Zelvo.mdb")), alkuperäinen);
        ui::forms().reset();
        OhjelmaLukkoVapauta();
    }
}

TEST_F(Erikoistoiminnot, TheRightPasswordOpensTheAutomaticBackupsWindow)
{
    valinnat = {4};
    vastaa(QStringLiteral("sala"));
    Main();
    EXPECT_FALSE(kieltäytyi());
    EXPECT_EQ(ui.modalsRun, (QStringList{KysymysruutuNimi, QStringLiteral("AutomaattiVarmistusForm")}));
}

}  // namespace

}  // namespace zelvo::test
