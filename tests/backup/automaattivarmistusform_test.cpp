// The automatic-backup settings window: the settings written and read back, the list of backups,
// deleting and restoring.

#include "ikkunatesti.h"

#include "backup/AutomaattiVarmistusForm.h"
#include "backup/autovarmistus.h"
#include "backup/palautus.h"
#include "core/tiedostot.h"
#include "forms/runkoyhteydet.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

namespace zelvo::test {

namespace {

class AutomaattiIkkuna : public IkkunaTesti {
protected:
    AutomaattiVarmistusForm& ikkuna() { return ui::forms().instance<AutomaattiVarmistusForm>(); }
    static ui::Control& c(AutomaattiVarmistusForm& f, const QString& nimi, int indeksi = ui::NoIndex)
    {
        return *f.control(nimi, indeksi);
    }
    static QStringList rivit(AutomaattiVarmistusForm& f)
    {
        QStringList kaikki;
        ui::Control& lista = c(f, QStringLiteral("VarmuuskopiotList"));
        for (int i = 0; i < lista.ListCount(); ++i)
            kaikki += lista.List(i);
        return kaikki;
    }
    static void valitse(AutomaattiVarmistusForm& f, const QList<int>& rivit)
    {
        auto& lista = *c(f, QStringLiteral("VarmuuskopiotList")).widgetAs<QListWidget>();
        lista.clearSelection();
        for (int rivi : rivit)
            lista.item(rivi)->setSelected(true);
        lista.setCurrentRow(rivit.first(), QItemSelectionModel::NoUpdate);
    }
    QString asetukset() const { return FileLueMerkkijonoksi(tiedosto(QStringLiteral("Autovar.dat"))); }
    QString oletuskansio() const { return tiedosto(QStringLiteral("Automaattiset_varmistukset")); }
    void arkisto(const QString& nimi)
    {
        QDir().mkpath(oletuskansio());
        kirjoita(oletuskansio() + u'/' + nimi, "x");
    }
};

TEST_F(AutomaattiIkkuna, WithoutSettingsOkWritesTheMarkersAndTheDefaultFolderWhichReadBack)
{
    ikkunassa(ikkuna(), [](AutomaattiVarmistusForm& f) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c(f, QStringLiteral("PäivävalintaCheck"), i).Value(), 0);
        EXPECT_EQ(c(f, QStringLiteral("ViimeisetLkm")).Text(), QStringLiteral("0"));
        EXPECT_EQ(c(f, QStringLiteral("VarmistuksenHakemisto")).Text(), QString());
        c(f, QStringLiteral("Ok")).Click();
    });
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();
    EXPECT_EQ(asetukset(), QStringLiteral("/Viimeiset 0/Hakemisto:") + oletuskansio() + QStringLiteral("/\r\n"));

    ikkunassa(ikkuna(), [](AutomaattiVarmistusForm& f) {
        c(f, QStringLiteral("PäivävalintaCheck"), 1).setValue(1);
        c(f, QStringLiteral("PäivävalintaCheck"), 3).setValue(1);
        c(f, QStringLiteral("ViimeisetLkm")).setText(QStringLiteral("7"));
        c(f, QStringLiteral("VarmistuksenHakemisto")).setText(QStringLiteral("/srv/pp/kopiot///"));
        c(f, QStringLiteral("Ok")).Click();
    });
    ui.answers = {ui::MessageResult::No};  // the folder is not made now
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();
    EXPECT_EQ(asetukset(), QStringLiteral("/vk/vv/Viimeiset 7/Hakemisto:/srv/pp/kopiot/\r\n"));
    EXPECT_EQ(ui.shown.first().text, QStringLiteral("Hakemistoa /srv/pp/kopiot/ ei ole. Luodaanko hakemisto?"));

    ikkunassa(ikkuna(), [](AutomaattiVarmistusForm& f) {
        EXPECT_EQ(c(f, QStringLiteral("PäivävalintaCheck"), 0).Value(), 0);
        EXPECT_NE(c(f, QStringLiteral("PäivävalintaCheck"), 1).Value(), 0);
        EXPECT_NE(c(f, QStringLiteral("PäivävalintaCheck"), 3).Value(), 0);
        EXPECT_EQ(c(f, QStringLiteral("ViimeisetLkm")).Text(), QStringLiteral("7"));
        EXPECT_EQ(c(f, QStringLiteral("VarmistuksenHakemisto")).Text(), QStringLiteral("/srv/pp/kopiot/"));
        c(f, QStringLiteral("VarmistuksenHakemisto")).setText(QStringLiteral("/srv/X.VAR"));
        c(f, QStringLiteral("Ok")).Click();
        EXPECT_TRUE(f.Visible());  // refused, still open
    });
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Automaattisen varmuuskopiointihakemiston tyyppi ei saa olla '.var'"));
    EXPECT_EQ(asetukset(), QStringLiteral("/vk/vv/Viimeiset 7/Hakemisto:/srv/pp/kopiot/\r\n"));
}

TEST_F(AutomaattiIkkuna, TheListShowsBackupSetsThenArchivesBareOrWithTheirFolder)
{
    QDir(kansio()).mkpath(QStringLiteral("Vanha.var"));
    arkisto(QStringLiteral("20210105_Päivä_20210105_Zelvo.Zip"));
    arkisto(QStringLiteral("20210101_1200_Ennen_tietojen_poistoa_Zelvo.Zip"));
    ikkunassa(ikkuna(), [](AutomaattiVarmistusForm& f) {
        EXPECT_EQ(rivit(f), (QStringList{QStringLiteral("Vanha.var"), QStringLiteral("20210101_1200_Ennen_tietojen_poistoa_Zelvo.Zip"),
                                         QStringLiteral("20210105_Päivä_20210105_Zelvo.Zip")}));
        EXPECT_TRUE(c(f, QStringLiteral("PoistaKaikkiVarmistukset")).Enabled());
        valitse(f, {1, 2});
        EXPECT_FALSE(c(f, QStringLiteral("PalautaVarmuuskopio")).Enabled());
        EXPECT_TRUE(c(f, QStringLiteral("PoistaVarmistus")).Enabled());
        valitse(f, {1});
        EXPECT_TRUE(c(f, QStringLiteral("PalautaVarmuuskopio")).Enabled());
    });
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();

    QTemporaryDir muu;
    kirjoita(tiedosto(QStringLiteral("Autovar.dat")), (QStringLiteral("/pp/Viimeiset 0/Hakemisto:") + muu.path() + u'/').toUtf8());
    autovarmistus::VarmuuskopiointiTee(QString());
    const QString oma = muu.path() + u'/' + QFileInfo(kansio()).fileName() + u'/';
    ikkunassa(ikkuna(), [&](AutomaattiVarmistusForm& f) {
        QStringList arkistot{oma + QStringLiteral("20210105_Päivä_20210105_Zelvo.Zip"),
                             oletuskansio() + QStringLiteral("/20210101_1200_Ennen_tietojen_poistoa_Zelvo.Zip"),
                             oletuskansio() + QStringLiteral("/20210105_Päivä_20210105_Zelvo.Zip")};
        arkistot.sort(Qt::CaseInsensitive);
        EXPECT_EQ(rivit(f), QStringList{QStringLiteral("Vanha.var")} + arkistot);
    });
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();
}

TEST_F(AutomaattiIkkuna, DeletingOneAndSeveralEntriesLeavesAReadOnlyArchiveDeselected)
{
    for (const char* nimi : {"20210101_A_Zelvo.Zip", "20210102_B_Zelvo.Zip", "20210103_C_Zelvo.Zip", "20210104_D_Zelvo.Zip"})
        arkisto(QLatin1String(nimi));
    QFile(oletuskansio() + QStringLiteral("/20210103_C_Zelvo.Zip")).setPermissions(QFileDevice::ReadOwner);
    ui.answers = {ui::MessageResult::Yes, ui::MessageResult::Yes};
    ikkunassa(ikkuna(), [](AutomaattiVarmistusForm& f) {
        valitse(f, {0});
        c(f, QStringLiteral("PoistaVarmistus")).Click();
        EXPECT_EQ(rivit(f).size(), 3);
        valitse(f, {0, 1, 2});
        c(f, QStringLiteral("PoistaKaikkiVarmistukset")).Click();
        EXPECT_EQ(rivit(f), QStringList{QStringLiteral("20210103_C_Zelvo.Zip")});
        EXPECT_FALSE(c(f, QStringLiteral("VarmuuskopiotList")).widgetAs<QListWidget>()->item(0)->isSelected());
    });
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();
    EXPECT_EQ(tekstit(), (QStringList{
                             QStringLiteral("Poistetaanko varmuuskopiotiedosto '") + oletuskansio() + QStringLiteral("/20210101_A_Zelvo.Zip'"),
                             QStringLiteral("Poistetaanko valitut 3 varmuuskopiota"),
                             QStringLiteral("Tiedostoa '") + oletuskansio() + QStringLiteral("/20210103_C_Zelvo.Zip' ei voitu poistaa"),
                         }));
    EXPECT_EQ(QDir(oletuskansio()).entryList(QDir::Files), QStringList{QStringLiteral("20210103_C_Zelvo.Zip")});
    EXPECT_EQ(FileLueMerkkijonoksi(tiedosto(QStringLiteral("Autovar.Lok"))).count(QStringLiteral("Poistettu tiedosto '")), 3);
}

TEST_F(AutomaattiIkkuna, ARestoreArchivesTheCurrentDatabaseFirstAndEndsTheProgram)
{
    QString tietokanta = QStringLiteral("Zelvo.mdb");
    ASSERT_EQ(autovarmistus::KopioiAutoVarmistukseen(tietokanta, QStringLiteral("Aamu_Zelvo.Zip"), 0), 0);
    const QByteArray varmistettu = tiiviste(yritys.polku());
    muuta();
    const QByteArray muutettu = tiiviste(yritys.polku());
    ui.answers = {ui::MessageResult::Yes};
    ikkunassa(ikkuna(), [](AutomaattiVarmistusForm& f) {
        valitse(f, {0});
        c(f, QStringLiteral("PalautaVarmuuskopio")).Click();
    });
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();
    EXPECT_EQ(tiiviste(yritys.polku()), varmistettu);
    ASSERT_EQ(päättymiset.size(), 1);
    EXPECT_FALSE(päättymiset.first().uudelleenkäynnistys);
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Varmuuskopioitu tietokanta (Zelvo.mdb) palautettu tiedostosta '")));
    // The database as it was before the restore is in its own archive.
    const QStringList turva = QDir(oletuskansio()).entryList({QStringLiteral("*Ennen_varmuuskopion_palautusta*")}, QDir::Files);
    ASSERT_EQ(turva.size(), 1);
    muuta();
    ASSERT_TRUE(ArkistoPalauta(oletuskansio() + u'/' + turva.first()).onnistui());
    EXPECT_EQ(tiiviste(yritys.polku()), muutettu);
}

}  // namespace

}  // namespace zelvo::test
