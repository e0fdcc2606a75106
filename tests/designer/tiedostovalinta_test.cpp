/*
 * Runs TiedostoValitse on real files in a temporary folder, with a scripted form in place of the
 * choice list. The fixture makes that folder the current directory, so relative patterns such as
 * *.LOM find only what a test created with tee. A test queues its row with vastaa before the call,
 * then compares the returned name, the recorded list and the global KysymysPeruttu.
 */
#include "ScriptedUiServices.h"
#include "core/kysymykset.h"
#include "core/valitysmuuttujat.h"
#include "designer/tiedostovalinta.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

// The choice list of the test: records what it was shown and answers with the queued row.
class Valintavastaaja : public ui::Form, public ui::ValintalistaSuoritus {
public:
    Valintavastaaja(int32_t vastaus, QString& rivit, int32_t& ehdotus)
        : Form(ValintalistaFormNimi), vastaus_(vastaus), rivit_(rivit), ehdotus_(ehdotus) {}
    // valinta carries the suggested row in and the answer out, so it is recorded before being
    // overwritten. Row 0 stands for cancelling and also raises the global flag.
    int32_t ValintalistaSuorita(const QString&, QString&, int32_t& valinta, QString& lista, QString&) override
    {
        rivit_ = lista;
        ehdotus_ = valinta;
        valinta = vastaus_;
        if (vastaus_ == 0)
            KysymysPeruttu = -1;
        return vastaus_;
    }

private:
    int32_t vastaus_;
    QString& rivit_;
    int32_t& ehdotus_;
};

class FileChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        edellinen = QDir::currentPath();
        QDir::setCurrent(kansio.path());
    }
    // The cancel flag and the current directory outlive the fixture, so both are put back here.
    // This runs before kansio is destroyed, so the process has left the folder by then.
    void TearDown() override
    {
        ui::forms().reset();
        KysymysPeruttu = 0;
        QDir::setCurrent(edellinen);
    }

    void tee(const QString& nimi)
    {
        QFile tiedosto(kansio.filePath(nimi));
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    }
    void vastaa(int32_t rivi)
    {
        // The form writes into fixture members by reference, so the results can still be read
        // after the form is gone.
        ui::forms().registerForm(ValintalistaFormNimi,
                                 [this, rivi] { return std::make_unique<Valintavastaaja>(rivi, näytetty, ehdotus); });
    }

    QTemporaryDir kansio;
    QString edellinen;
    test::ScriptedUiServices ui;
    QString näytetty;
    int32_t ehdotus = -1;
};

TEST_F(FileChoiceTest, OffersMatchingFilesWithThePresetChosenFirst)
{
    tee(QStringLiteral("A.LOM"));
    tee(QStringLiteral("B.LOM"));
    tee(QStringLiteral("C.TR"));
    vastaa(1);
    EXPECT_EQ(TiedostoValitse(QStringLiteral("*.LOM"), QStringLiteral("Lomake"), QStringLiteral("B.LOM"), QString()),
              QStringLiteral("A.LOM"));
    EXPECT_EQ(näytetty, QStringLiteral("A.LOM\r\nB.LOM\r\n"));
    // Rows count from 1: the preset B.LOM is the second row, while the queued answer 1 returns
    // A.LOM.
    EXPECT_EQ(ehdotus, 2);
    EXPECT_EQ(KysymysPeruttu, 0);
}

TEST_F(FileChoiceTest, FolderPatternsGiveBareNamesInPatternOrder)
{
    ASSERT_TRUE(QDir(kansio.path()).mkdir(QStringLiteral("PERUSLOM")));
    tee(QStringLiteral("PERUSLOM/Z.LOM"));
    tee(QStringLiteral("A.TR"));
    vastaa(1);
    // Row 1 comes from the first pattern and loses its PERUSLOM/ prefix. The preset X.LOM matches
    // no file, so the suggestion is row 1.
    EXPECT_EQ(TiedostoValitse(QStringLiteral("PERUSLOM/*.*,*.TR"), QStringLiteral("Palautus"), QStringLiteral("X.LOM"),
                              QString()),
              QStringLiteral("Z.LOM"));
    EXPECT_EQ(ehdotus, 1);
}

TEST_F(FileChoiceTest, CancelGivesAnEmptyNameWithTheCancelFlag)
{
    tee(QStringLiteral("A.LOM"));
    vastaa(0);
    EXPECT_TRUE(TiedostoValitse(QStringLiteral("*.LOM"), QStringLiteral("Lomake"), QString(), QString()).isEmpty());
    EXPECT_NE(KysymysPeruttu, 0);
}

TEST_F(FileChoiceTest, NoMatchingFileTellsSoAndCountsAsCancel)
{
    vastaa(1);
    EXPECT_TRUE(TiedostoValitse(QStringLiteral("*.TRA"), QStringLiteral("Arkki"), QString(), QString()).isEmpty());
    EXPECT_EQ(KysymysPeruttu, -1);
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Yhtään lomakemääritystä (*.TRA) ei löytynyt"));

    EXPECT_TRUE(TiedostoValitse(QStringLiteral("*.TRA"), QStringLiteral("Arkki"), QString(),
                                QStringLiteral("{Filelista=[EiOle=\"Ei tarra-arkkeja\"]}"))
                    .isEmpty());
    ASSERT_EQ(ui.shown.size(), 2);
    EXPECT_EQ(ui.shown[1].text, QStringLiteral("Ei tarra-arkkeja"));
    // Still empty although row 1 was queued, so the list was not shown in either call.
    EXPECT_TRUE(näytetty.isEmpty());
}

}  // namespace
}  // namespace zelvo
