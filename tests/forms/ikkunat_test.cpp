// Window handling: unsaved changes, closing the other windows or all of them, the modal fallback
// and the window list.

#include "Kehys.h"

#include "core/huomautus.h"
#include "core/valitysmuuttujat.h"
#include "forms/ikkunat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"

#include <QCoreApplication>

using namespace zelvo;

namespace {

// A maintenance window: its Talleta button is enabled while it holds unsaved changes.
class YlläpitoForm : public test::KehysForm {
public:
    explicit YlläpitoForm(const QString& nimi = QStringLiteral("YlläpitoForm")) : KehysForm(nimi) {}
    bool kieltäytyyItse = false;
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override
    {
        if (kieltäytyyItse) {
            cancel = -1;
            return;
        }
        MuutosHylätäänkö(*this, cancel, int16_t(mode));
    }
};

class Valintalista : public ui::Form, public ui::ValintalistaSuoritus {
public:
    Valintalista() : Form(QStringLiteral("ValintalistaForm")) {}
    QString rivit;
    int32_t ehdotus = 0;
    int32_t vastaus = 0;
    int32_t ValintalistaSuorita(const QString&, QString&, int32_t& valinta, QString& lista, QString&) override
    {
        rivit = lista;
        ehdotus = valinta;
        if (vastaus == 0)
            KysymysPeruttu = 1;
        return vastaus;
    }
};

class Ikkunat : public test::Kehys {
protected:
    YlläpitoForm& avaa(const QString& nimi, bool muutettu)
    {
        auto& lomake = ui::forms().create<YlläpitoForm>(nimi);
        lomake.Load();
        lomake.setCaption(nimi);
        lomake.Show();
        lomake.control("Talleta")->setEnabled(muutettu);
        QCoreApplication::processEvents();
        return lomake;
    }
};

TEST_F(Ikkunat, UnsavedChangesAskAndANoKeepsTheWindowAndStopsTheOperation)
{
    YlläpitoForm& tilit = avaa("Tilit", true);
    ui.answers.push_back(zelvo::ui::MessageResult::No);
    MuutRuudutSulje();
    EXPECT_TRUE(tilit.isLoaded());
    EXPECT_EQ(RuudutSuljettu, 0);
    ASSERT_EQ(ui.shown.size(), 2);
    EXPECT_EQ(ui.shown[0].text, "Tilit- ruudussa olevaa tietoa on muutettu\r\nhylätäänkö muutos (=poistutaan tallentamatta)?");
    EXPECT_EQ(ui.shown[0].defaultButton, 1) << "No is the default";
    EXPECT_EQ(ui.shown[1].text, "Koska kaikkia ruutuja ei lopetettu, niin valittua toimintoa ei suoriteta");
    EXPECT_EQ(RuutujenSulkeminenKäynnissä, 0);

    ui.answers.push_back(zelvo::ui::MessageResult::Yes);
    MuutRuudutSulje();
    EXPECT_FALSE(tilit.isLoaded());
    EXPECT_EQ(RuudutSuljettu, -1);
}

TEST_F(Ikkunat, HiddenWindowClosesWithoutAQuestion)
{
    YlläpitoForm& tilit = avaa("Tilit", true);
    tilit.Hide();
    MuutRuudutSulje();
    EXPECT_FALSE(tilit.isLoaded());
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(Ikkunat, HelpWindowsStayForTheOperationButNotForTheEnd)
{
    YlläpitoForm& ohje = avaa("OhjeForm", false);
    YlläpitoForm& info = avaa("Info", false);
    YlläpitoForm& muu = avaa("Muu", false);
    auto& pää = ui::forms().create<test::KehysForm>(PääikkunaNimi);
    pää.Load();
    MuutRuudutSulje();
    EXPECT_TRUE(ohje.isLoaded());
    EXPECT_TRUE(info.isLoaded());
    EXPECT_FALSE(muu.isLoaded());
    EXPECT_EQ(KaikkiRuudutSulje(), -1);
    EXPECT_FALSE(ohje.isLoaded());
    EXPECT_FALSE(info.isLoaded());
    EXPECT_TRUE(pää.isLoaded());
}

TEST_F(Ikkunat, AWindowRefusingOnItsOwnEndsTheCloseAll)
{
    YlläpitoForm& itsepäinen = avaa("Itsepäinen", false);
    itsepäinen.kieltäytyyItse = true;
    EXPECT_EQ(KaikkiRuudutSulje(), 0);
    EXPECT_TRUE(itsepäinen.isLoaded());
    MuutRuudutSulje();
    EXPECT_EQ(RuudutSuljettu, 0);
    itsepäinen.kieltäytyyItse = false;
}

TEST_F(Ikkunat, ModelessShowWhileAModalWindowIsOpenShowsItModally)
{
    auto& modaali = ui::forms().create<test::KehysForm>(QStringLiteral("Modaali"));
    auto& toinen = ui::forms().create<test::KehysForm>(QStringLiteral("Toinen"));
    int16_t aikana = 0;
    ui.modalActions.push_back([&](QWidget&) { FormNäytä(toinen); });
    ui.modalActions.push_back([&](QWidget&) {
        aikana = ModaaliNäyttöKäynnissä;
        toinen.Hide();
    });
    modaali.Show(true);
    EXPECT_EQ(aikana, -1);
    EXPECT_EQ(ModaaliNäyttöKäynnissä, 0);
    EXPECT_EQ(ui.modalsRun, QStringList({"Modaali", "Toinen"}));
}

TEST_F(Ikkunat, WindowListShowsTheMainWindowFirstAndLeavesTheActiveOneOut)
{
    auto& lista = ui::forms().instance<Valintalista>();
    auto& pää = ui::forms().create<test::KehysForm>(PääikkunaNimi);
    pää.Load();
    pää.setCaption("Kirjanpito");
    pää.Show();
    YlläpitoForm& tilit = avaa("Tilit", false);
    YlläpitoForm& aktiivinen = avaa("Aktiivinen", false);
    ui::forms().formActivated(aktiivinen);
    lista.vastaus = 2;
    EXPECT_EQ(IkkunaanSiirry(), -1);
    EXPECT_EQ(lista.rivit, "Päävalikko: Kirjanpito\r\nTilit\r\n");
    EXPECT_EQ(lista.ehdotus, 1);
    EXPECT_EQ(AktivoitavaForm, &tilit);
    lista.vastaus = 0;
    EXPECT_EQ(IkkunaanSiirry(), 0);
    EXPECT_EQ(KysymysPeruttu, 0);
}

}  // namespace
