// The note of a record: its dialog and its showing in the info window.

#include "opaste_testikanta.h"

#include "core/parametriteksti.h"
#include "help/muistio.h"
#include "help/rtfinfo.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/rtf/RtfPlainText.h"

#include <QTextEdit>

namespace zelvo::test {

namespace {

// Reads one key of the note's section, which the memo stores as [name="value"] pairs inside
// {Huomautusteksti=...}. The call works on a local copy, so the caller's memo cannot change.
QString avain(const QString& memo, const QString& nimi)
{
    QString arvo;
    QString varasto = memo;
    ParametriKäsittele(QStringLiteral("Huomautusteksti"), nimi, arvo, varasto, QStringLiteral("{Arvo}"));
    return arvo;
}

zelvo::ui::Control& ohjain(const QString& nimi, int indeksi = zelvo::ui::NoIndex)
{
    return *HuomTekstiFormi().control(nimi, indeksi);
}

}  // namespace

// Gives the tests a table of two records: number 1 has no memo at all, and number 2 has a foreign
// section followed by a note with only its browse switch on.
class MuistioTesti : public OpasteTesti {
protected:
    void SetUp() override
    {
        OpasteTesti::SetUp();
        kanta = jet::Database::create(polku(QStringLiteral("Rekisteri.mdb")));
        ASSERT_TRUE(kanta->execute(QStringLiteral("CREATE TABLE Asiakas (Tunnus LONG, Parametrit MEMO)")));
        ASSERT_TRUE(kanta->execute(QStringLiteral("INSERT INTO Asiakas (Tunnus) VALUES (1)")));
        ASSERT_TRUE(kanta->execute(QStringLiteral("INSERT INTO Asiakas (Tunnus, Parametrit) VALUES (2, "
                                                  "'{Muu=[A=\"1\"]}{Huomautusteksti=[Teksti=\"Toisen huomautus\"]"
                                                  "[Selausruutu=\"1\"]}')")));
        // The order by Tunnus is relied on: the tests reach record 2 with moveNext and record 1
        // with moveFirst. The dialog writes through this same recordset.
        tietueet = kanta->openRecordset(QStringLiteral("SELECT * FROM Asiakas ORDER BY Tunnus"),
                                        jet::RecordsetType::Dynaset);
    }
    // The recordset is released before the database it was opened from, and both before the base
    // class cleans up.
    void TearDown() override
    {
        tietueet.reset();
        kanta.reset();
        OpasteTesti::TearDown();
    }
    // Reads the field of the current record at each call, so a call after the dialog shows what it
    // wrote.
    QString memo() { return tietueet->value(QStringLiteral("Parametrit"))->toString(); }

    std::unique_ptr<jet::Database> kanta;
    std::unique_ptr<jet::Recordset> tietueet;
};

TEST_F(MuistioTesti, OkWritesTheNoteAndItsSwitchesIntoAnEmptyMemo)
{
    // Queued first, because HuomTekstiMuokkaa shows the dialog modally and returns only after it
    // has closed.
    ui.modalActions.push_back([](QWidget&) {
        EXPECT_EQ(ohjain("RichTextBox1").widgetAs<QTextEdit>()->toPlainText(), QString());
        EXPECT_EQ(ohjain("HuomautuksenTaso", 0).Value(), 0);
        EXPECT_EQ(ohjain("HuomautuksenTaso", 1).Value(), 0);
        ohjain("RichTextBox1").widgetAs<QTextEdit>()->setPlainText(QStringLiteral("Maksaa myöhässä"));
        ohjain("HuomautuksenTaso", 0).setValue(1);
        ohjain("Ok").Click();
    });
    HuomTekstiFormi().HuomTekstiMuokkaa(*tietueet);
    EXPECT_FALSE(HuomTekstiFormi().isLoaded());
    // The note is stored as RTF, so its plain text is compared.
    EXPECT_EQ(rtf::plainText(avain(memo(), QStringLiteral("Teksti"))), QStringLiteral("Maksaa myöhässä"));
    EXPECT_EQ(avain(memo(), QStringLiteral("Ylläpitoruutu")), QStringLiteral("1"));
    // A switch left off is written out as "0" and not omitted.
    EXPECT_EQ(avain(memo(), QStringLiteral("Selausruutu")), QStringLiteral("0"));
}

TEST_F(MuistioTesti, OkKeepsTheMemosOtherSectionsAndPeruutaOrTheFrameChangesNothing)
{
    tietueet->moveNext();
    const QString alussa = memo();
    ui.modalActions.push_back([](QWidget&) {
        ohjain("RichTextBox1").widgetAs<QTextEdit>()->setPlainText(QStringLiteral("Muutettu"));
        ohjain("Peruuta").Click();
    });
    HuomTekstiFormi().HuomTekstiMuokkaa(*tietueet);
    // This action changes the text but presses no button, so the dialog closes from its frame. The
    // single comparison below covers both ways of leaving.
    ui.modalActions.push_back([](QWidget&) {
        ohjain("RichTextBox1").widgetAs<QTextEdit>()->setPlainText(QStringLiteral("Muutettu"));
    });  // closed from the frame
    HuomTekstiFormi().HuomTekstiMuokkaa(*tietueet);
    EXPECT_EQ(memo(), alussa);

    ui.modalActions.push_back([](QWidget&) {
        // Switch 1 shows the stored Selausruutu value, and it is still on after the two abandoned
        // edits.
        EXPECT_EQ(ohjain("HuomautuksenTaso", 1).Value(), 1);
        ohjain("Ok").Click();
    });
    HuomTekstiFormi().HuomTekstiMuokkaa(*tietueet);
    // The foreign section survives word for word and stays in front of the note.
    EXPECT_TRUE(memo().startsWith(QStringLiteral("{Muu=[A=\"1\"]}")));
    EXPECT_EQ(rtf::plainText(avain(memo(), QStringLiteral("Teksti"))), QStringLiteral("Toisen huomautus"));
}

TEST_F(MuistioTesti, TheNoteShowsOncePerRecordByTheWindowsLevel)
{
    AsiakasForm& form = asiakas();
    näytä(form);
    InfoRtf& info = InfoRtfIkkuna();
    tietueet->moveNext();  // the browse switch is on
    // The window asks at the maintenance level only, while the note of record 2 is marked for
    // browsing, so nothing opens.
    HuomTekstiFormi().HuomTekstiNäytä(&form, *tietueet, HuomautusYlläpitoruutu);
    EXPECT_FALSE(info.isLoaded());  // the maintenance switch is off
    tietueet->moveFirst();
    // Both levels are asked for here, but record 1 has no note. The window checked below therefore
    // comes from the call for record 2.
    HuomTekstiFormi().HuomTekstiNäytä(&form, *tietueet, HuomautusYlläpitoruutu | HuomautusSelausruutu);
    tietueet->moveNext();
    HuomTekstiFormi().HuomTekstiNäytä(&form, *tietueet, HuomautusYlläpitoruutu | HuomautusSelausruutu);
    ASSERT_TRUE(info.isLoaded());
    // The info window overlaps the right edge of the form by 200 twips, give or take one pixel.
    EXPECT_NEAR(info.Left(), form.Left() + form.Width() - 200, 15);
    // Moves the window to its off-screen place. From here on an unchanged InfoRtfPoissa shows that
    // no later call brought it back.
    info.rtfPois();
    HuomTekstiFormi().HuomTekstiNäytä(&form, *tietueet, HuomautusSelausruutu);  // the same record again
    EXPECT_EQ(info.Left(), InfoRtfPoissa);
    tietueet->moveFirst();
    HuomTekstiFormi().HuomTekstiNäytä(&form, *tietueet, HuomautusSelausruutu);
    EXPECT_EQ(info.Left(), InfoRtfPoissa);
}

}  // namespace zelvo::test
