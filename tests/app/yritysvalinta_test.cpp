/*
 * Checks how a company folder is chosen at start-up, how the start folder is checked and how a new
 * company is added. The choices in valinnat and the answers in ui.answers are set before the call,
 * and the questions asked are then read from valintakysymykset. YritysValitse returns 1 for a
 * chosen folder, -1 for a cancel or an ended program and 0 when there is no company folder. Adding
 * a company ends in a restart, whose arguments name the new folder.
 */
#include "aloitus_kehys.h"

#include "session/yritysvalinta.h"
#include "core/tiedostot.h"
#include "database/avaus_palvelut.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QFile>

namespace zelvo::test {

namespace {

using Yritysvalinta = Ohjelmakansio;

// Two companies made in reverse order, with folder names in mixed case and spaces around one
// company name, so that sorting and trimming both show in the list.
class KaksiYritystä : public Ohjelmakansio {
protected:
    void SetUp() override
    {
        Ohjelmakansio::SetUp();
        yritysLuo(QStringLiteral("Kp002/Zelvo.mdb"), QStringLiteral("  Beta Oy "));
        yritysLuo(QStringLiteral("kp001/Zelvo.mdb"), QStringLiteral("Alfa Oy"));
    }

    int16_t valitse(QString& hakemisto)
    {
        QString maski = QStringLiteral("Kp???");
        return YritysValitse(maski, hakemisto);
    }
};

TEST_F(KaksiYritystä, ListsTheFoldersInCaseInsensitiveOrderWithTheirCompanyNames)
{
    // Choices are row numbers from 1, so 2 takes Kp002, which is second after sorting.
    valinnat = {2};
    QString hakemisto;
    EXPECT_EQ(valitse(hakemisto), 1);
    EXPECT_EQ(hakemisto, QStringLiteral("Kp002"));
    // Here two companies give 1, and three give 2 in the test of the folder without a database. It
    // is thus not the number of rows.
    EXPECT_EQ(YrityksiäLkm, 1);
    ASSERT_EQ(valintakysymykset.size(), 1);
    EXPECT_EQ(valintakysymykset[0].kysymys, QStringLiteral("Valitse käsiteltävä yritys"));
    EXPECT_EQ(valintakysymykset[0].rivit, QStringList({"kp001 Alfa Oy", "Kp002 Beta Oy"}));
    EXPECT_EQ(valintakysymykset[0].oletus, 1);
    EXPECT_EQ(YrityksetLista, QStringLiteral("kp001 Alfa Oy\r\nKp002 Beta Oy\r\n"));
}

// The list stands on the company used last, not on the first folder.
TEST_F(KaksiYritystä, TheCompanyUsedLastIsPreselectedAtTheNextStart)
{
    // Choosing row 2 must move the default to 2, and choosing row 1 must then bring it back. The
    // second round starts with Kp002 remembered, so its default of 1 cannot be a mere starting
    // value.
    for (const auto& [valinta, seuraavaOletus] : {std::pair{2, 2}, {1, 1}}) {
        valinnat = {valinta};
        valintakysymykset.clear();
        QString hakemisto;
        EXPECT_EQ(valitse(hakemisto), 1);
        // Zero cancels the list, but the question has been recorded by then, and its default is
        // what the test is after.
        valinnat = {0};
        valintakysymykset.clear();
        EXPECT_EQ(valitse(hakemisto), -1);
        ASSERT_EQ(valintakysymykset.size(), 1);
        EXPECT_EQ(valintakysymykset[0].oletus, seuraavaOletus) << "after choosing " << valinta;
    }
}

TEST_F(KaksiYritystä, CancelReturnsMinusOne)
{
    // With no choice set in advance the list counts as cancelled.
    QString hakemisto;
    EXPECT_EQ(valitse(hakemisto), -1);
}

// The folder named on the command line is taken without the list, and the list still holds every
// company: the first folder as well as the last.
TEST_F(KaksiYritystä, CommandLineFolderIsChosenAtOnceAndTheListHoldsEveryCompany)
{
    Komentorivi = QStringLiteral("/YrityksenHakemisto:kp001 /Uudelleenkäynnistys");
    QString hakemisto;
    EXPECT_EQ(valitse(hakemisto), 1);
    EXPECT_EQ(hakemisto, QStringLiteral("kp001"));
    EXPECT_EQ(YrityksetLista, QStringLiteral("kp001 Alfa Oy\r\nKp002 Beta Oy\r\n"));

    // Kp002's database is broken: choosing it on the command line tells nothing here, the start-up's
    // own opening does.
    tiedostoKirjoita(QStringLiteral("Kp002/Zelvo.mdb"), QByteArray("ei tietokanta", 13).repeated(100));
    // Upper case, lower case and a leading backslash all find the same folder, and the name
    // returned is spelled as on disk, Kp002.
    for (const QString& valitsin : {QStringLiteral("/YrityksenHakemisto:KP002"), QStringLiteral("/yrityksenhakemisto:\\kp002 LOKI")}) {
        Komentorivi = valitsin + QStringLiteral(" /Uudelleenkäynnistys");
        EXPECT_EQ(valitse(hakemisto), 1) << valitsin.toStdString();
        EXPECT_EQ(hakemisto, QStringLiteral("Kp002"));
        EXPECT_TRUE(valintakysymykset.isEmpty());
        EXPECT_TRUE(ui.shown.isEmpty());
        // The broken company keeps its row but has no name to show, so the folder stands alone.
        EXPECT_EQ(YrityksetLista, QStringLiteral("kp001 Alfa Oy\r\nKp002\r\n"));
        EXPECT_EQ(YrityksiäLkm, 1);
    }
}

TEST_F(KaksiYritystä, ProposalModePreselectsTheGivenFolder)
{
    struct Tapaus {
        QString komentorivi;
        int32_t oletus;
    };
    // Kp002 is row 2 of the sorted list, so the first case expects 2. Each round then takes row 1,
    // which leaves kp001 as the company used last, and the two cases without a usable proposal
    // fall back to 1.
    const Tapaus tapaukset[] = {
        {"/YrityksenHakemisto:Kp002 /YritysVainEhdotus /Uudelleenkäynnistys", 2},
        {"/YritysVainEhdotus", 1},                        // without a folder: no effect
        {"/YrityksenHakemisto:Kp009 /YritysVainEhdotus", 1},  // not in the list
    };
    for (const Tapaus& t : tapaukset) {
        Komentorivi = t.komentorivi;
        valintakysymykset.clear();
        valinnat = {1};
        QString hakemisto;
        EXPECT_EQ(valitse(hakemisto), 1);
        ASSERT_EQ(valintakysymykset.size(), 1) << t.komentorivi.toStdString();
        EXPECT_EQ(valintakysymykset[0].oletus, t.oletus) << t.komentorivi.toStdString();
    }
}

TEST_F(KaksiYritystä, FolderWithoutDatabaseIsWarnedAndStillListed)
{
    QDir().mkdir(polku(QStringLiteral("Kp003")));
    valinnat = {3};
    QString hakemisto;
    EXPECT_EQ(valitse(hakemisto), 1);
    EXPECT_EQ(hakemisto, QStringLiteral("Kp003"));
    // The warning does not stop the choice: the folder is listed by its bare name and can be
    // taken.
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tietokantaa ") + polku(QStringLiteral("Kp003/Zelvo.mdb")) + QStringLiteral(" ei ole"));
    EXPECT_EQ(valintakysymykset[0].rivit.value(2), QStringLiteral("Kp003"));
    EXPECT_EQ(YrityksiäLkm, 2);
}

TEST_F(KaksiYritystä, BrokenDatabaseIsMarkedWhenTheUserGoesOnAndEndsTheProgramOtherwise)
{
    // The text is 13 bytes long and repeated 100 times, so the file holds 1300 bytes that do not
    // form a database.
    tiedostoKirjoita(QStringLiteral("Kp002/Zelvo.mdb"), QByteArray("ei tietokanta", 13).repeated(100));
    valinnat = {1, 1};  // go on despite the error; then the first company
    QString hakemisto;
    EXPECT_EQ(valitse(hakemisto), 1);
    // Two questions come in order: first what to do about the error, then the company list itself.
    // The first 1 in valinnat answers the error and the second takes kp001.
    ASSERT_EQ(valintakysymykset.size(), 2);
    EXPECT_EQ(valintakysymykset[0].otsikko, QStringLiteral("*** VIRHE OHJELMAN KÄYNNISTYKSESSÄ***"));
    EXPECT_EQ(valintakysymykset[0].rivit, QStringList({"Jatka virheestä välittämättä", "Ohjelman lopetus"}));
    EXPECT_TRUE(ui.shown[0].text.startsWith(QStringLiteral("Virhe tietokannan avauksessa, tietokanta=")));
    EXPECT_EQ(valintakysymykset[1].rivit.value(1), QStringLiteral("Kp002 *** VIRHEELLINEN TIETOKANTA ***"));
    EXPECT_FALSE(päättyi());

    valintakysymykset.clear();
    valinnat = {2};  // end the program
    // The same -1 as for a cancelled list, so the caller has to look at the ending to tell the two
    // apart.
    EXPECT_EQ(valitse(hakemisto), -1);
    EXPECT_TRUE(päättyi());
}

TEST_F(Yritysvalinta, NoCompanyFolderReturnsZero)
{
    // The folder starts as x so that the check below proves it was emptied and not merely left
    // alone.
    QString maski = QStringLiteral("Kp???"), hakemisto = QStringLiteral("x");
    EXPECT_EQ(YritysValitse(maski, hakemisto), 0);
    EXPECT_TRUE(hakemisto.isEmpty());
    EXPECT_EQ(YrityksiäLkm, 0);
}

TEST_F(Yritysvalinta, StartFolderDatabaseWarnsAboutCompanyFolders)
{
    // Silent as long as there are no company folders. Making Kp001 is the only change before the
    // second call, so that folder is what brings the warning.
    KäynnistyshakemistoTarkista();
    EXPECT_TRUE(ui.shown.isEmpty());
    QDir().mkdir(polku(QStringLiteral("Kp001")));
    KäynnistyshakemistoTarkista();
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_TRUE(ui.shown[0].text.startsWith(QStringLiteral("Ohjelman käynnistyshakemistossa on tietokanta Zelvo.mdb")));
}

TEST(YrityshakemistonNumero, LastThreeCharactersLeadingDigits)
{
    // The last three characters are taken and read up to the first one that is not a digit: Kp1ab
    // gives 1ab and so 1, while Kpabc has no leading digit and gives 0.
    EXPECT_EQ(YrityshakemistonNumero(QStringLiteral("Kp007")), 7);
    EXPECT_EQ(YrityshakemistonNumero(QStringLiteral("Kp999")), 999);
    EXPECT_EQ(YrityshakemistonNumero(QStringLiteral("Kp1ab")), 1);
    EXPECT_EQ(YrityshakemistonNumero(QStringLiteral("Kpabc")), 0);
}

// Adding a company: the answers of the whole dialogue, then what is on disk and how it restarted.
class YrityksenLisäys : public Ohjelmakansio {
protected:
    void lisää()
    {
        valinnat = {1, 1};  // "Uuden yrityksen lisäys", the first empty database
        ui.answers = {ui::MessageResult::Yes};
        QString maski = QStringLiteral("Kp???"), teksti;
        YritysLisää(maski, teksti);
    }
    // The folder switch of the latest restart. Empty when the program has not ended or the
    // arguments name no folder.
    QString uudenKansionValitsin() const
    {
        if (päättymiset.isEmpty())
            return QString();
        for (const QString& a : päättymiset.last().argumentit)
            if (a.startsWith(QStringLiteral("/YrityksenHakemisto:")))
                return a;
        return QString();
    }
};

TEST_F(YrityksenLisäys, SingleCompanyBecomesKp001AndTheNewOneKp002)
{
    // The only company lies in the start folder itself. Adding a second one gives the old company
    // a folder of its own, Kp001, and leaves the earlier database beside it under the name
    // Zelvo.Bak.
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Vanha Oy"));
    yritysLuo(QStringLiteral("Tyhjä_tietokanta.mdb"), QString());
    lisää();
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("Kp001/ZELVO.MDB"))));
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("Kp002/Zelvo.Mdb"))));
    EXPECT_FALSE(QFile::exists(polku(QStringLiteral("Zelvo.mdb"))));
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("Zelvo.Bak"))));
    EXPECT_EQ(uudenKansionValitsin(), QStringLiteral("/YrityksenHakemisto:Kp002"));
    EXPECT_TRUE(päättymiset.last().argumentit.contains(QStringLiteral("/YritysVainEhdotus")));
    EXPECT_EQ(valintakysymykset.value(1).kysymys, QStringLiteral("Valitse lisäyritykselle tietokanta"));
}

TEST_F(YrityksenLisäys, HighestNumberDecidesAndAnExistingFolderIsNeverOverwritten)
{
    yritysLuo(QStringLiteral("Tyhjä_tietokanta.mdb"), QString());
    yritysLuo(QStringLiteral("Kp001/Zelvo.mdb"), QStringLiteral("A"));
    yritysLuo(QStringLiteral("Kp007/Zelvo.mdb"), QStringLiteral("B"));
    lisää();
    // One above the highest number, 7, and not the first gap at Kp002.
    EXPECT_EQ(uudenKansionValitsin(), QStringLiteral("/YrityksenHakemisto:Kp008"));

    päättymiset.clear();
    yritysLuo(QStringLiteral("Kp999/Zelvo.mdb"), QStringLiteral("C"));
    lisää();
    // The number has three digits, so the one after 999 is 000.
    EXPECT_EQ(uudenKansionValitsin(), QStringLiteral("/YrityksenHakemisto:Kp000"));

    päättymiset.clear();
    lisää();  // Kp000 is there now: the next free number, Kp001 is taken too
    // The highest number is still 999, so the search starts again at 000 and passes 000 and 001,
    // which are taken.
    EXPECT_EQ(uudenKansionValitsin(), QStringLiteral("/YrityksenHakemisto:Kp002"));
}

TEST_F(YrityksenLisäys, DecliningChangesNothing)
{
    yritysLuo(QStringLiteral("Tyhjä_tietokanta.mdb"), QString());
    valinnat = {1};
    ui.answers = {ui::MessageResult::No};
    QString maski = QStringLiteral("Kp???"), teksti;
    YritysLisää(maski, teksti);
    // Answering no leaves neither a restart nor a new folder behind.
    EXPECT_FALSE(päättyi());
    EXPECT_FALSE(QDir(polku(QStringLiteral("Kp001"))).exists());
}

}  // namespace

}  // namespace zelvo::test
