/*
 * Drives TkTulostus through whole runs and checks the job, the messages and the result each one
 * leaves. The fixture writes two definitions with different titles, so the page text tells which
 * list printed. Several tests replace a hook of vaiheet (the question, the query or the rows) to
 * steer the run or to call TkTulostus from inside itself. Hooks and queued answers must be in
 * place before the call, since they are used while it runs. Afterwards the tests read what was
 * recorded in vaiheet, esikatsellut and ui.shown.
 */
#include "AjoTesti.h"

#include "lists/listaasennus.h"
#include "lists/listavirhe.h"
#include "lists/tktulostus.h"

#include "core/valitysmuuttujat.h"
#include "forms/ikkunaavaajat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "printing/tulostustyo.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace zelvo::test {

class RunTest : public AjoTesti {
protected:
    void SetUp() override
    {
        AjoTesti::SetUp();
        kirjoita(QStringLiteral("Eka.Lis"), {QStringLiteral("OTSIKKO=\"Ensimmäinen lista\""),
                                             QStringLiteral("TAULU=\"Tilit\""), QStringLiteral("TULOSTUSKENTÄT=Tilinro")});
        kirjoita(QStringLiteral("Toka.Lis"), {QStringLiteral("OTSIKKO=\"Toinen lista\""),
                                              QStringLiteral("TAULU=\"Tilit\""), QStringLiteral("TULOSTUSKENTÄT=Nimi")});
    }
    // Exact text a nested call must show; both tests of a call during a run compare the shown
    // messages with it.
    const QString kesken = QStringLiteral("Yksi tulostusvalinta on kesken => ei voida välissä tulostaa toista");
};

TEST_F(RunTest, TwoFilesMakeOneJobWithTheSecondOnANewPageInLandscape)
{
    QString tiedostot = QStringLiteral("Eka.Lis/Toka.Lis");
    // The argument is a slash-separated list that the run empties, so it has to be a variable and
    // must be filled again before a second run.
    EXPECT_EQ(TkTulostus(tiedostot), 0);
    EXPECT_TRUE(tiedostot.isEmpty());
    ASSERT_EQ(esikatsellut.size(), 1) << "the preview gets the whole job once";
    ASSERT_EQ(esikatsellut[0]->pageCount(), 2);
    EXPECT_TRUE(sivunTeksti(1).contains(QStringLiteral("Rivi Ensimmäinen lista")));
    EXPECT_FALSE(sivunTeksti(1).contains(QStringLiteral("Rivi Toinen lista")));
    EXPECT_TRUE(sivunTeksti(2).contains(QStringLiteral("Rivi Toinen lista")));
    // Both lists of a joined job get -1, the landscape value, while Eka.Lis run alone in the next
    // test gets 0.
    EXPECT_EQ(vaiheet->suunnat, (QList<int16_t>{-1, -1}));
    // The menu is off while each list is handled and must be on again once the run ends.
    EXPECT_EQ(vaiheet->valikkoKäytössä, (QList<bool>{false, false}));
    EXPECT_TRUE(tulostusvalikkoKäytössä());
    EXPECT_EQ(TulostusKesken, 0);
    EXPECT_EQ(vaiheet->valmisteltu, 2);
    // The parameters still name the last file after the run, even though the argument itself has
    // been emptied.
    EXPECT_EQ(ToimintopyyntöArvo(TulostusTiedostoParametrit, QStringLiteral("Tiedosto"), QStringLiteral("Nimi")),
              QStringLiteral("Toka.Lis"));
}

TEST_F(RunTest, SingleFileKeepsItsOwnOrientation)
{
    QString tiedosto = QStringLiteral("eka.lis");
    EXPECT_EQ(TkTulostus(tiedosto), 0) << "names are found without regard to case";
    EXPECT_EQ(vaiheet->suunnat, QList<int16_t>{0});
}

TEST_F(RunTest, MissingFilesSetTheResultAndTheRunGoesOn)
{
    // The missing file comes first here and the result is still 0, because Toka.Lis after it
    // succeeds. With the order turned round below, the last file fails and the result is -1.
    QString tiedostot = QStringLiteral("Puuttuu.Lis/Toka.Lis");
    EXPECT_EQ(TkTulostus(tiedostot), 0);
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].caption, QStringLiteral("Zelvo-tulostusohjelmat"));
    EXPECT_EQ(ui.shown[0].icon, ui::MessageIcon::Stop);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Tulostuksen määritystiedostoa 'Puuttuu.Lis' ei löydy"));
    ASSERT_EQ(esikatsellut.size(), 1);
    EXPECT_TRUE(sivunTeksti(1).contains(QStringLiteral("Rivi Toinen lista")));

    tiedostot = QStringLiteral("Eka.Lis/Puuttuu.Lis");
    EXPECT_EQ(TkTulostus(tiedostot), -1);
    // The count covers both runs: one preview from Toka.Lis above and one from Eka.Lis here.
    EXPECT_EQ(esikatsellut.size(), 2) << "what printed before is still shown";
}

TEST_F(RunTest, CallDuringTheDialogBringsItToTheFrontAndLosesItsPresets)
{
    // 99 is a result no run in these tests gives, so the 0 checked later proves that the nested
    // call really happened and returned.
    int16_t toinen = 99;
    // The hook runs while the outer run waits for its dialog. It sets presets just before the
    // nested call to show that the refused call clears them, then returns true so that the outer
    // list prints as usual.
    vaiheet->kysy = [&](ListaAjo&) {
        TulostusEsiasetukset = QStringLiteral("{Tulostus=[Tulostusvalinta=\"1\"]}");
        QString sisäkkäinen = QStringLiteral("Toka.Lis");
        toinen = TkTulostus(sisäkkäinen);
        EXPECT_TRUE(TulostusEsiasetukset.isEmpty());
        return true;
    };
    QString tiedosto = QStringLiteral("Eka.Lis");
    EXPECT_EQ(TkTulostus(tiedosto), 0);
    EXPECT_EQ(toinen, 0);
    EXPECT_EQ(näytetyt(), QStringList{kesken});
    // The open dialog is raised once; in the next test, where rows are already printing, the count
    // stays 0.
    EXPECT_EQ(vaiheet->eteen, 1);
    ASSERT_EQ(esikatsellut.size(), 1);
    EXPECT_FALSE(sivunTeksti(1).contains(QStringLiteral("Toinen lista")));
}

TEST_F(RunTest, CallWhileRowsPrintOnlyShowsTheMessage)
{
    vaiheet->rivit = [&](ListaAjo&) {
        QString sisäkkäinen = QStringLiteral("Toka.Lis");
        EXPECT_EQ(TkTulostus(sisäkkäinen), 0);
    };
    QString tiedosto = QStringLiteral("Eka.Lis");
    EXPECT_EQ(TkTulostus(tiedosto), 0);
    EXPECT_EQ(näytetyt(), QStringList{kesken});
    EXPECT_EQ(vaiheet->eteen, 0);
}

TEST_F(RunTest, CancellingTheOnlyDialogPrintsNothing)
{
    // Returning false cancels the dialog. That is not an error: the result stays 0, and the menu
    // and TulostusKesken return to their idle state.
    vaiheet->kysy = [](ListaAjo&) { return false; };
    QString tiedosto = QStringLiteral("Eka.Lis");
    EXPECT_EQ(TkTulostus(tiedosto), 0);
    EXPECT_TRUE(esikatsellut.isEmpty());
    EXPECT_TRUE(tulostusvalikkoKäytössä());
    EXPECT_EQ(TulostusKesken, 0);
}

TEST_F(RunTest, FailingQueryOffersTheSqlWindow)
{
    QStringList sqlIkkunat;
    IkkunanAvaajaRekisteröi(QStringLiteral("SqlKysely.FormAloita"),
                            [&](const QStringList& argumentit) { sqlIkkunat << argumentit.value(0); });
    // Throwing in place of the query gives the run a known number, text and SQL statement to
    // report.
    vaiheet->kysely = [](ListaAjo&) -> std::unique_ptr<jet::Recordset> {
        throw ListaAjonVirhe{3075, QStringLiteral("Syntaksivirhe kyselyssä"), QStringLiteral("select Tilinro from")};
    };
    // The same file twice makes the query fail twice. Each failure shows an error box and then a
    // question, so the four answers are used in pairs: Ok and No for the first, Ok and Yes for the
    // second.
    QString tiedostot = QStringLiteral("Eka.Lis/Eka.Lis");
    ui.answers = {ui::MessageResult::Ok, ui::MessageResult::No, ui::MessageResult::Ok, ui::MessageResult::Yes};
    EXPECT_EQ(TkTulostus(tiedostot), -1);
    ASSERT_EQ(ui.shown.size(), 4);
    EXPECT_EQ(ui.shown[0].text,
              QStringLiteral("Virhe 3075 tulostuksessa\r\nSyntaksivirhe kyselyssä\r\nMääritystiedosto='Eka.Lis'"));
    EXPECT_EQ(ui.shown[1].text, QStringLiteral("Siirrytäänkö sql-kyselyyn?"));
    EXPECT_EQ(ui.shown[1].buttons, ui::MessageButtons::YesNo);
    // The index counts from zero, so 1 is the second button.
    EXPECT_EQ(ui.shown[1].defaultButton, 1) << "No is the default";
    ASSERT_EQ(sqlIkkunat.size(), 1) << "only the second Yes opens the window";
    EXPECT_EQ(ToimintopyyntöArvo(sqlIkkunat[0], QStringLiteral("SqlKysely"), QStringLiteral("Määritelty")),
              QStringLiteral("select Tilinro from"));
    EXPECT_TRUE(esikatsellut.isEmpty());
}

TEST_F(RunTest, TheOpenerRunsTheEngineAndKeepsItsResult)
{
    ListatAsenna(nullptr);
    // 5 is neither a success nor a failure result, so the -1 below must have come from the run
    // with the missing file.
    ApuPaluuarvo = 5;
    EXPECT_TRUE(IkkunaAvaa(QStringLiteral("TkTulostus"), {QStringLiteral("Puuttuu.Lis")}));
    EXPECT_EQ(ApuPaluuarvo, -1);
}

TEST_F(RunTest, JobOfTwoListsWrittenToPdfHoldsBothTitles)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    kirjoita(QStringLiteral("PdfEka.Lis"), {QStringLiteral("OTSIKKO=\"Ensimmäinen lista\""), QStringLiteral("TULOSTUSLAITE=2")});
    kirjoita(QStringLiteral("PdfToka.Lis"), {QStringLiteral("OTSIKKO=\"Toinen lista\""), QStringLiteral("TULOSTUSLAITE=2")});
    TulostustiedostoNimi = kansio.filePath(QStringLiteral("Tulostus.pdf"));
    QString tiedostot = QStringLiteral("PdfEka.Lis/PdfToka.Lis");
    EXPECT_EQ(TkTulostus(tiedostot), 0);
    ASSERT_TRUE(QFile::exists(TulostustiedostoNimi));
    // The skip comes after the run and the file check, so those are tested even on a machine
    // without pdftotext.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    QProcess lukija;
    lukija.start(pdftotext, {TulostustiedostoNimi, QStringLiteral("-")});
    ASSERT_TRUE(lukija.waitForFinished(30000));
    // pdftotext ends each page with a form feed, so two pages split into three parts with the last
    // one empty. That is why the check asks for at least two.
    const QStringList sivut = QString::fromUtf8(lukija.readAllStandardOutput()).split(QLatin1Char('\f'));
    ASSERT_GE(sivut.size(), 2);
    EXPECT_TRUE(sivut[0].contains(QStringLiteral("Ensimmäinen lista"))) << sivut[0].toStdString();
    EXPECT_TRUE(sivut[1].contains(QStringLiteral("Toinen lista"))) << sivut[1].toStdString();
}

}  // namespace zelvo::test
