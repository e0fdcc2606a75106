// The rescue menu of a start with Shift held, on a company with a program password.

#include "aloitus_kehys.h"

#include "app/aloitus.h"
#include "app/ohjelma.h"
#include "core/kysymykset.h"
#include "core/parametriteksti.h"
#include "session/salasana.h"
#include "session/yksikaytto.h"
#include "platform/ui/FormRegistry.h"
#include "platform/zip/ZipArchive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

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
    // The company file's password kept only in a backup archive, and the file itself damaged.
    void tietokantaVioita(bool varmuuskopiossa)
    {
        if (varmuuskopiossa) {
            QDir().mkpath(polku(QStringLiteral("Automaattiset_varmistukset")));
            ASSERT_EQ(zip::packFiles(polku(QStringLiteral("Automaattiset_varmistukset/20260301_Zelvo.Zip")),
                                     {{polku(QStringLiteral("Zelvo.mdb")), QStringLiteral("Zelvo.mdb")}}),
                      zip::ZipOk);
        }
        tiedostoKirjoita(QStringLiteral("Zelvo.mdb"), QByteArray(8192, 'x'));
    }
    // Chooses the row and answers the password questions in turn; the windows run afterwards.
    QStringList riviValitse(int32_t rivi, const QList<std::optional<QString>>& vastaukset)
    {
        ui.shown.clear();
        ui.modalsRun.clear();
        päättymiset.clear();
        lopetukset.clear();
        valinnat = {rivi};
        for (const auto& vastaus : vastaukset)
            vastaa(vastaus);
        Main();
        EXPECT_TRUE(päättyi());
        const QStringList ajetut = ui.modalsRun;
        ui::forms().reset();
        OhjelmaLukkoVapauta();
        return ajetut;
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

// Makes the file unwritable for every account, root too, and its mode unchangeable, as a file on a
// read-only medium is (a backup restored from a CD); undone when it goes. Not `lukittu()` where
// the file system or the account cannot.
class Muuttumaton {
public:
    explicit Muuttumaton(const QString& polku) : polku_(polku) { lukittu_ = liputAseta(true); }
    ~Muuttumaton()
    {
        if (lukittu_)
            liputAseta(false);
    }
    bool lukittu() const { return lukittu_; }

private:
    bool liputAseta(bool päälle) const
    {
        const int tiedosto = ::open(QFile::encodeName(polku_).constData(), O_RDONLY);
        if (tiedosto < 0)
            return false;
        int liput = 0;
        bool ok = ::ioctl(tiedosto, FS_IOC_GETFLAGS, &liput) == 0;
        liput = päälle ? (liput | FS_IMMUTABLE_FL) : (liput & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(tiedosto, FS_IOC_SETFLAGS, &liput) == 0;
        ::close(tiedosto);
        return ok;
    }
    QString polku_;
    bool lukittu_ = false;
};

// A company file that cannot be written guards its books all the same.
TEST_F(Erikoistoiminnot, OnAReadOnlyCompanyFileTheRowsAskThePasswordAsWell)
{
    const QString alkuperäinen = tiiviste(QStringLiteral("Zelvo.mdb"));
    const Muuttumaton vainLuku(polku(QStringLiteral("Zelvo.mdb")));
    if (!vainLuku.lukittu())
        GTEST_SKIP() << "the file system or the account cannot make a file unwritable";
    for (const int32_t rivi : {3, 4, 8}) {
        SCOPED_TRACE(rivi);
        EXPECT_EQ(riviValitse(rivi, {QStringLiteral("väärä"), std::nullopt}), (QStringList{KysymysruutuNimi, KysymysruutuNimi}));
        EXPECT_TRUE(kieltäytyi());
        EXPECT_EQ(tiiviste(QStringLiteral("Zelvo.mdb")), alkuperäinen);
    }
    EXPECT_EQ(riviValitse(4, {QStringLiteral("sala")}), (QStringList{KysymysruutuNimi, QStringLiteral("AutomaattiVarmistusForm")}));
}

// A damaged company file tells no password: the backups' is asked, and without a backup
// that can be read the rows stay closed.
TEST_F(Erikoistoiminnot, OnADamagedCompanyFileTheBackupsPasswordIsAskedOrTheRowsStayClosed)
{
    tietokantaVioita(false);
    for (const int32_t rivi : {3, 4, 8}) {
        SCOPED_TRACE(rivi);
        EXPECT_EQ(riviValitse(rivi, {}), QStringList());
        EXPECT_TRUE(std::any_of(ui.shown.begin(), ui.shown.end(), [](const auto& laatikko) {
            return laatikko.text.startsWith(QStringLiteral("Tietokannasta ei voida lukea, onko kirjanpidolla salasana"));
        }));
    }
}

TEST_F(Erikoistoiminnot, OnADamagedCompanyFileTheBackupsPasswordOpensTheRows)
{
    tietokantaVioita(true);
    EXPECT_EQ(riviValitse(4, {QStringLiteral("väärä"), std::nullopt}), (QStringList{KysymysruutuNimi, KysymysruutuNimi}));
    EXPECT_TRUE(kieltäytyi());
    EXPECT_EQ(riviValitse(4, {QStringLiteral("sala")}), (QStringList{KysymysruutuNimi, QStringLiteral("AutomaattiVarmistusForm")}));
}

// A backup dropped into the folder after the others, with no password or with one of its own,
// does not stand in for the password that the company's other backups hold.
TEST_F(Erikoistoiminnot, OnADamagedCompanyFileANewerBackupDoesNotReplaceTheOlderBackupsPassword)
{
    const QString vanha = polku(QStringLiteral("Automaattiset_varmistukset/20260301_Zelvo.Zip"));
    struct Tapaus {
        const char* nimi;
        QVariantMap pudotetunKentät;
        QList<std::optional<QString>> ohittavat;  // what an intruder who knows the dropped copy answers
    };
    QString muistio;
    QString omaTiiviste = SalasanaTiivistä(QStringLiteral("OMA"));
    ParametriKäsittele(SalasanaOsio, SalasanaAvain, omaTiiviste, muistio, QStringLiteral("{Aseta}"));
    const QList<Tapaus> tapaukset{
        {"no password", {}, {std::nullopt}},
        {"a password of its own", {{QStringLiteral("Salasana"), SalasanaMuistiossa}, {QStringLiteral("ParametriMemo"), muistio}},
         {QStringLiteral("oma"), std::nullopt}},
    };
    tietokantaVioita(true);
    QFile vanhaKopio(vanha);
    ASSERT_TRUE(vanhaKopio.open(QIODevice::ReadWrite));
    ASSERT_TRUE(vanhaKopio.setFileTime(QDateTime::currentDateTime().addDays(-30), QFileDevice::FileModificationTime));
    vanhaKopio.close();
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.nimi);
        QFile::remove(polku(QStringLiteral("pudotettu.mdb")));
        yritysLuo(QStringLiteral("pudotettu.mdb"), QStringLiteral("Oy"), tapaus.pudotetunKentät);
        ASSERT_EQ(zip::packFiles(polku(QStringLiteral("Automaattiset_varmistukset/20261218_Zelvo.Zip")),
                                 {{polku(QStringLiteral("pudotettu.mdb")), QStringLiteral("Zelvo.mdb")}}),
                  zip::ZipOk);
        const QString vanhanTiiviste = tiiviste(QStringLiteral("Automaattiset_varmistukset/20260301_Zelvo.Zip"));
        EXPECT_FALSE(riviValitse(4, tapaus.ohittavat).contains(QStringLiteral("AutomaattiVarmistusForm")));
        EXPECT_TRUE(kieltäytyi());
        EXPECT_EQ(tiiviste(QStringLiteral("Automaattiset_varmistukset/20260301_Zelvo.Zip")), vanhanTiiviste);
        QList<std::optional<QString>> tietävä = tapaus.ohittavat;
        tietävä.last() = QStringLiteral("sala");
        EXPECT_TRUE(riviValitse(4, tietävä).contains(QStringLiteral("AutomaattiVarmistusForm")));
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
