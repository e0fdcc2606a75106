#include "aloitus_kehys.h"

#include "app/aloitus.h"
#include "app/lisatoiminnot.h"
#include "core/ikkunapaikat.h"
#include "core/tiedostot.h"
#include "forms/ikkunaavaajat.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QFile>

namespace zelvo::test {

namespace {

using Lisätoiminnot = Ohjelmakansio;

int16_t suorita(int16_t koodi, QString rivit = QString())
{
    return LisätoiminnotValikko(koodi, rivit);
}

// A window holding work it was not let to drop: it refuses to close.
class Keskeneräinen : public ui::Form {
public:
    Keskeneräinen() : Form(QStringLiteral("Keskeneräinen")) { hookUse = {false, false, false, false}; }
    void onQueryUnload(int16_t& cancel, ui::UnloadMode) override { cancel = -1; }
};

TEST(OhjelmaTyyppi, FirstMatchingWordOfTheProgramName)
{
    const std::pair<const char*, int16_t> tapaukset[] = {{"Zelvo-kirjanpito-ohjelma", 1},
                                                         {"Zelvo-PALKANLASKENTA", 2},
                                                         {"Ostoreskontra ja laskutus", 3},
                                                         {"Laskutus", 4},
                                                         {"Zelvo", 0}};
    const QString ennen = Ohjelmanimi;
    for (const auto& [nimi, laji] : tapaukset) {
        Ohjelmanimi = QString::fromUtf8(nimi);
        EXPECT_EQ(OhjelmaTyyppi(), laji) << nimi;
    }
    Ohjelmanimi = ennen;
}

TEST_F(Lisätoiminnot, MenuRowEqualToABuiltInRowRunsTheBuiltInAction)
{
    valinnat = {9};  // the caller's own row, spelled as a built-in one
    int16_t koodi = 0;
    QString rivit = QStringLiteral("Teksturi\r\n");
    LisätoiminnotValikko(koodi, rivit);
    EXPECT_EQ(koodi, 5);
    ASSERT_EQ(valintakysymykset.size(), 1);
    EXPECT_EQ(valintakysymykset[0].rivit.size(), 9);
    EXPECT_EQ(valintakysymykset[0].rivit.value(0), QStringLiteral("Palauta ennen ohjelmapäivitystä oleva tiedosto"));
    EXPECT_EQ(ui.lastText(), ToimintoEiKäytettävissäTeksti);  // no text editor in this version

    valinnat = {9};
    rivit = QStringLiteral("Oma toiminto\r\n");
    koodi = 0;
    LisätoiminnotValikko(koodi, rivit);
    EXPECT_EQ(koodi, 99);
}

TEST_F(Lisätoiminnot, WindowPositionResetDeclinedChangesNothing)
{
    tiedostoKirjoita(IkkunapaikatTiedostonimi, QByteArray(128, '\0'));
    ui.answers = {ui::MessageResult::No};
    suorita(LisätoimintoIkkunapaikatPerusasentoon);
    EXPECT_EQ(ui.shown.size(), 1);
    EXPECT_TRUE(QFile::exists(polku(IkkunapaikatTiedostonimi)));
    EXPECT_FALSE(päättyi());

    ui.answers = {ui::MessageResult::Yes};
    suorita(LisätoimintoIkkunapaikatPerusasentoon);
    EXPECT_FALSE(QFile::exists(polku(IkkunapaikatTiedostonimi)));
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("wparamet.bak"))));
    ASSERT_EQ(päättymiset.size(), 1);
    EXPECT_TRUE(päättymiset[0].uudelleenkäynnistys);
}

TEST_F(Lisätoiminnot, EmptyDatabaseTakenIntoUseDirectlyKeepsTheOldAsBak)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Vanha"));
    yritysLuo(QStringLiteral("Tyhjä_tietokanta.mdb"), QStringLiteral("Tyhjä"));
    Datahakemisto = polku(QString()) + u'/';
    valinnat = {1};
    EXPECT_EQ(suorita(LisätoimintoTyhjäTietokanta), 0);
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("Zelvo.Bak"))));
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("Zelvo.Mdb"))) || QFile::exists(polku(QStringLiteral("Zelvo.mdb"))));
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Tyhjä tietokanta (Tyhjä_tietokanta.mdb) kopioitu")));
    EXPECT_TRUE(päättyi());
}

TEST_F(Lisätoiminnot, AnEmptyDatabaseReplacesNothingWhileAWindowRefusesToClose)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Vanha"));
    yritysLuo(QStringLiteral("Tyhjä_tietokanta.mdb"), QStringLiteral("Tyhjä"));
    Datahakemisto = polku(QString()) + u'/';
    Keskeneräinen& ikkuna = ui::forms().create<Keskeneräinen>();
    ikkuna.Show();
    valinnat = {1};
    EXPECT_EQ(suorita(LisätoimintoTyhjäTietokanta), 0);
    EXPECT_TRUE(ikkuna.isLoaded());
    EXPECT_FALSE(päättyi());
    EXPECT_FALSE(QFile::exists(polku(QStringLiteral("Zelvo.Bak"))));
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("Zelvo.mdb"))));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ohjelman lopetus ei onnistunut, tietokantaa ei vaihdettu"));
}

TEST_F(Lisätoiminnot, DeletingTheDatabaseSetsItAsideOrTellsThatNothingWasThere)
{
    ui.answers = {ui::MessageResult::Yes};
    suorita(LisätoimintoPoistaTietokanta);
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("tietokantaa ei poistettu")));
    EXPECT_TRUE(päättyi());

    päättymiset.clear();
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"));
    ui.answers = {ui::MessageResult::Yes};
    suorita(LisätoimintoPoistaTietokanta);
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("ZelvoOld.mdb"))));
    EXPECT_FALSE(QFile::exists(polku(QStringLiteral("Zelvo.mdb"))));
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("on poistettu")));
}

}  // namespace

}  // namespace zelvo::test
