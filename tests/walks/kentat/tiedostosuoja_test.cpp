// The modes of the company's files from the first start on: the user's mask until a program
// password is set, the owner's alone from that moment on, for the company file and every archive
// of it, old and new.

#include "aloitus_kehys.h"

#include "app/aloitus.h"
#include "app/ohjelma.h"
#include "backup/autovarmistus.h"
#include "backup/turvaarkisto.h"
#include "core/huomautus.h"
#include "core/loki.h"
#include "core/tiedostosuoja.h"
#include "core/tiedostot.h"
#include "core/tiedostot_numerot.h"
#include "database/avaus.h"
#include "parameters/ParamForm.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "session/yksikaytto.h"

#include <QDateTime>
#include <QDir>

#include <sys/stat.h>

namespace zelvo::test {

namespace {

class Tiedostosuoja : public Ohjelmakansio {
protected:
    void SetUp() override
    {
        käyttäjänMaski_ = ::umask(022);
        // Every feature, as main() installs them; the fixture then answers the choice list, whose
        // window the installing may have made already.
        OhjelmaAsenna();
        ui::forms().reset();
        Ohjelmakansio::SetUp();
    }
    void TearDown() override
    {
        autovarmistus::Kello = nullptr;
        Ohjelmakansio::TearDown();
        ::umask(käyttäjänMaski_);
    }
    // The program started again; the session ends with its windows and database closed.
    void aloita()
    {
        OhjelmaLukkoVapauta();
        päättymiset.clear();
        Main();
        ASSERT_TRUE(ui::forms().loadedForm(PääikkunaNimi));
        ASSERT_FALSE(päättyi());
    }
    void lopeta()
    {
        ui::forms().reset();
        TietokantaObjektiSulje();
    }
    // The password "sala" set in the parameters window, typed twice.
    void salasanaAseta()
    {
        ui.modalActions.push_back([](QWidget&) {
            auto& lomake = ui::forms().instance<ParamForm>();
            lomake.control(QStringLiteral("SalasananSyöttö"))->Click();
            lomake.control(QStringLiteral("Peruuta"))->Click();
        });
        vastaa(QStringLiteral("sala"));
        vastaa(QStringLiteral("sala"));
        ui::forms().instance<ParamForm>().FormAloitus();
    }
    static int oikeudet(const QString& polku)
    {
        struct stat tila {};
        return ::stat(QFile::encodeName(polku).constData(), &tila) == 0 ? int(tila.st_mode & 0777) : -1;
    }
    // The mode of every archive in the company's automatic-backup folder, by name.
    QMap<QString, int> arkistojenOikeudet() const
    {
        QMap<QString, int> tulos;
        const QDir kansio(polku(QStringLiteral("Automaattiset_varmistukset")));
        for (const QString& nimi : kansio.entryList({QStringLiteral("*.zip"), QStringLiteral("*.Zip")}, QDir::Files))
            tulos.insert(nimi, oikeudet(kansio.filePath(nimi)));
        return tulos;
    }

private:
    mode_t käyttäjänMaski_ = 0;
};

TEST_F(Tiedostosuoja, APasswordMakesTheCompanyFileAndEveryArchiveOfItTheOwnersFromThatMomentOn)
{
    tiedostoKirjoita(QStringLiteral("Autovar.dat"), "/pp");  // an archive at each day's first start
    const QDateTime tänään(QDate(2026, 3, 2), QTime(9, 0));
    autovarmistus::Kello = [&] { return tänään; };
    // The first start: the day's backup finds no file yet, and the company file is created.
    ui.answers = {ui::MessageResult::Ok, ui::MessageResult::Yes};
    aloita();
    const QString kanta = polku(QStringLiteral("Zelvo.mdb"));
    EXPECT_EQ(oikeudet(kanta), 0644);
    lopeta();
    aloita();  // the day's archive, without a password
    const auto ennen = arkistojenOikeudet();
    ASSERT_EQ(ennen.size(), 1);
    EXPECT_EQ(ennen.first(), 0644);

    salasanaAseta();
    EXPECT_EQ(oikeudet(kanta), 0600);
    EXPECT_EQ(oikeudet(polku(QStringLiteral("Automaattiset_varmistukset"))), 0700);
    for (auto it = ennen.begin(); it != ennen.end(); ++it)
        EXPECT_EQ(arkistojenOikeudet().value(it.key()), 0600) << it.key().toStdString();
    QString turva;
    ASSERT_TRUE(TurvaArkistoTee(QStringLiteral("Ennen_testiä"), &turva));
    EXPECT_EQ(oikeudet(turva), 0600);
    lopeta();

    // The next day's first start archives the protected file before its password is asked.
    autovarmistus::Kello = [&] { return tänään.addDays(1); };
    vastaa(QStringLiteral("sala"));
    aloita();
    const auto jälkeen = arkistojenOikeudet();
    EXPECT_EQ(jälkeen.size(), 3);
    for (auto it = jälkeen.begin(); it != jälkeen.end(); ++it)
        EXPECT_EQ(it.value(), 0600) << it.key().toStdString();
    EXPECT_EQ(oikeudet(kanta), 0600);
    lopeta();
}

// The trace log, which receives every printed text, and the damaged copy that a repair keeps are
// copies of the books too: the owner's alone from the moment the password is set, and the log
// from its creation at each start with the password.
TEST_F(Tiedostosuoja, TheTraceLogAndTheDamagedCopyFollowThePassword)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"));
    tiedostoKirjoita(QStringLiteral("Zelvo.mdb.vioittunut"), "the file before a repair");
    const QString loki = polku(QStringLiteral("Loki"));
    const QString vioittunut = polku(QStringLiteral("Zelvo.mdb.vioittunut"));
    Komentorivi = QStringLiteral("LOKI");
    aloita();
    EXPECT_EQ(oikeudet(loki), 0644);
    EXPECT_EQ(oikeudet(vioittunut), 0644);
    salasanaAseta();
    EXPECT_EQ(oikeudet(loki), 0600);
    EXPECT_EQ(oikeudet(vioittunut), 0600);
    lopeta();

    // A new run, as a new process starts: no log open, the user's own mask.
    TiedostotSuljeKaikki();
    LokiTiedosto = 0;
    TiedostosuojaAseta(false);
    ASSERT_TRUE(QFile::remove(loki));
    Komentorivi = QStringLiteral("LOKI");
    vastaa(QStringLiteral("sala"));
    aloita();
    EXPECT_EQ(oikeudet(loki), 0600);
    lopeta();
}

}  // namespace

}  // namespace zelvo::test
