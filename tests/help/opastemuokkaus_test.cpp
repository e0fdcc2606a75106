// The guide editor of the edit mode.

#include "opaste_testikanta.h"

#include "forms/runkoyhteydet.h"
#include "help/opasteform.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/rtf/RtfPlainText.h"
#include "platform/rtf/RtfReader.h"

#include <QTextEdit>

namespace zelvo::test {

namespace {

OpasteForm& editori() { return OpasteFormi(); }

// The result is dereferenced at once, so the name and the index must exist in the editor. Leave
// the index out for a control that is not in an array.
zelvo::ui::Control& ohjain(const QString& nimi, int indeksi = zelvo::ui::NoIndex)
{
    return *editori().control(nimi, indeksi);
}

// The stored rows, ordered by their key.
std::unique_ptr<jet::Recordset> tallennetut()
{
    // The key is an automatic number, so the rows come in the order they were saved and moveNext
    // leads to the one saved next.
    return OpasteTietokanta->openRecordset(QStringLiteral("SELECT * FROM Opaste ORDER BY Yksilöinti"),
                                           jet::RecordsetType::Dynaset);
}

}  // namespace

class OpasteMuokkausTesti : public OpasteTesti {
protected:
    void TearDown() override
    {
        // The edit mode is a global and would carry over into the next test. It is ended here
        // before the base class drops the forms and the database.
        OhjeidenMuokkaustila = 0;
        OpasteTesti::TearDown();
    }

    // The edit mode on, and the guided window's control handled once.
    void muokataan(AsiakasForm& form, const QString& kontrolli, int indeksi = zelvo::ui::NoIndex)
    {
        // The order matters: the editor comes up only in the edit mode, and the event counts only
        // for an active window. This call is a toggle, so calling it a second time ends the mode.
        OhjeidenMuokkaustilaVaihda();
        näytä(form);
        editori().Opaste(&form, form.control(kontrolli, indeksi), 1);
    }
};

TEST_F(OpasteMuokkausTesti, SavingANewGuideOfAControlOutsideAnArray)
{
    kantaLuo();
    AsiakasForm& form = asiakas();
    // The caption gets a part before a colon to show what is stored of it: "Rekisteri: Asiakkaat"
    // becomes " Asiakkaat", with the space after the colon kept.
    form.setCaption(QStringLiteral("Rekisteri: Asiakkaat"));
    form.control("Nimi")->setText(QStringLiteral("Matti"));
    muokataan(form, QStringLiteral("Nimi"));
    EXPECT_EQ(ui.shown.last().text, QStringLiteral("Ohjeiden muokkaustila"));
    EXPECT_TRUE(editori().Visible());
    // The editor describes the control by its name and its present text, which is why "Matti" was
    // set before the event.
    EXPECT_EQ(ohjain("KontrollinTiedot").Caption(), QStringLiteral("Nimi Matti"));

    ohjain("Ohjeen_otsikko").setText(QStringLiteral("Nimi"));
    ohjain("Lyhyt_ohje").setText(QStringLiteral("Asiakkaan nimi"));
    ohjain("ToolTipText").setText(QStringLiteral("Nimi"));
    // Only the number at the start counts: "150 kpl" is stored as 150.
    ohjain("Prioriteetti").setText(QStringLiteral("150 kpl"));
    ohjain("OhjeenTyyppi", 1).Click();
    ohjain("Tallenna").Click();

    auto rivit = tallennetut();
    ASSERT_TRUE(rivit->hasCurrentRecord());
    EXPECT_EQ(rivit->value("ViiteFormiNimi")->toString(), QStringLiteral("AsiakasForm"));
    EXPECT_EQ(rivit->value("ViiteFormiCaption")->toString(), QStringLiteral(" Asiakkaat"));
    EXPECT_EQ(rivit->value("ViiteFormiKentänNimi")->toString(), QStringLiteral("Nimi"));
    // The index is left Null and not 0, because 0 is a real index, that of the first element of an
    // array. The reference name is Null as well, as none was given.
    EXPECT_FALSE(rivit->value("ViiteFormiKentänIndeksi")->isValid());
    EXPECT_FALSE(rivit->value("Viitenimi")->isValid());
    EXPECT_EQ(rivit->value("Tyyppi")->toInt(), 1);
    EXPECT_EQ(rivit->value("Prioriteetti")->toInt(), 150);
    // The row is found on the control's name alone, and listed in the editor.
    EXPECT_EQ(editori().Selausruutu()->model()->rowCount(), 1);
    editori().OpasteetRuutuun(QString());
    ASSERT_TRUE(editori().OpasteRivit && editori().OpasteRivit->hasCurrentRecord());
}

TEST_F(OpasteMuokkausTesti, TheCaptionTypeFillsTheReferenceNameAndTheTextTypeLeavesTheFormOut)
{
    kantaLuo();
    AsiakasForm& form = asiakas();
    muokataan(form, QStringLiteral("Rivi"), 1);
    // Type 2 copies the window's caption into the reference name, and the saved row keeps the
    // control beside it.
    ohjain("ViitteenTyyppi", 2).Click();
    EXPECT_EQ(ohjain("Viitenimi").Text(), QStringLiteral("Asiakkaat"));
    ohjain("Tallenna").Click();
    // Type 1 is a name typed freely. The editor is still on Rivi(1), yet the row is saved without
    // the form.
    ohjain("ViitteenTyyppi", 1).Click();
    ohjain("Viitenimi").setText(QStringLiteral("Linkki"));
    ohjain("Tallenna").Click();

    auto rivit = tallennetut();
    EXPECT_EQ(rivit->value("Viitenimi")->toString(), QStringLiteral("Asiakkaat"));
    EXPECT_EQ(rivit->value("ViiteFormiKentänIndeksi")->toInt(), 1);
    rivit->moveNext();
    EXPECT_EQ(rivit->value("Viitenimi")->toString(), QStringLiteral("Linkki"));
    EXPECT_FALSE(rivit->value("ViiteFormiNimi")->isValid());
}

TEST_F(OpasteMuokkausTesti, UpdatingTheChosenRowKeepsItsReferenceAndCutsTheShortText)
{
    kantaLuo();
    // The row is stored before the edit mode starts, so the first event finds it and fills the
    // editor from it.
    rivi({{"ViiteFormiNimi", "AsiakasForm"}, {"ViiteFormiKentänNimi", "Nimi"}, {"Lyhyt_ohje", "Vanha"},
          {"Viitenimi", "Asiakkaat"}, {"Prioriteetti", 100}});
    AsiakasForm& form = asiakas();
    muokataan(form, QStringLiteral("Nimi"));
    EXPECT_EQ(ohjain("Lyhyt_ohje").Text(), QStringLiteral("Vanha"));
    EXPECT_EQ(ohjain("ViitteenTyyppi", 2).Value(), -1);  // a reference name and a control
    EXPECT_EQ(ohjain("Viitenimi").Text(), QStringLiteral("Asiakkaat"));
    ohjain("Lyhyt_ohje").setText(QString(120, u'x'));
    // Päivitä writes into the chosen row, where Tallenna adds a new one. The text has 120
    // characters and the field takes 100, so the last 20 are dropped.
    ohjain("Päivitä").Click();
    auto rivit = tallennetut();
    EXPECT_EQ(rivit->value("Lyhyt_ohje")->toString(), QString(100, u'x'));
    EXPECT_EQ(rivit->value("ViiteFormiKentänNimi")->toString(), QStringLiteral("Nimi"));
    rivit->moveNext();
    EXPECT_TRUE(rivit->eof());  // no new row
}

// A guide text written in the editor comes back whole from the database: every character, its
// paragraphs and its links, also after the row has been opened and saved again unchanged.
TEST_F(OpasteMuokkausTesti, AGuideTextIsSavedWholeAndReadsBackUnchangedAfterAnUpdate)
{
    kantaLuo();
    AsiakasForm& form = asiakas();
    muokataan(form, QStringLiteral("Nimi"));
    // The long word offers no place for a break, so wrapping or a length limit in writing or
    // reading the guide would show as a changed text.
    const QString pitkä = QString(40, u'x') + QStringLiteral(" ") + QString(3000, u'y');
    // Braces and backslashes are marks of RTF itself, Ä, Ö and € lie outside ASCII, and quotes and
    // square brackets are marks of the program's own parameter strings. Each group can be spoiled
    // at a different step.
    const QString kirjoitettu = QStringLiteral("Äiti ja Öljy: {aaltosulut} \\polku\\ 'yksi' \"kaksi\" [hakaset] 12,50 €\n")
                                + QStringLiteral("Katso Tilin numero ja vielä toinen kappale\n") + pitkä;
    auto* teksti = ohjain("Opasteteksti").widgetAs<QTextEdit>();
    teksti->setPlainText(kirjoitettu);
    QTextCursor linkki(teksti->document());
    const int alku = int(kirjoitettu.indexOf(QStringLiteral("Tilin numero")));
    linkki.setPosition(alku);
    // "Tilin numero" has 12 characters; keeping the anchor turns the move into a selection of just
    // those.
    linkki.setPosition(alku + 12, QTextCursor::KeepAnchor);
    // Green and underlined together make a link in the editor. Merging the format changes these
    // two properties and leaves the rest of the text's format alone.
    QTextCharFormat vihreä;
    vihreä.setForeground(QColor(0, 128, 0));
    vihreä.setFontUnderline(true);
    linkki.mergeCharFormat(vihreä);
    ohjain("Ohjeen_otsikko").setText(QStringLiteral("Nimen \"ohje\" [1]"));
    ohjain("Tallenna").Click();

    // The stored guide as the help window gets it: its text, and whether the link is still green
    // and underlined.
    auto tarkastaLuettu = [&] {
        QTextDocument dokumentti;
        rtf::setRichText(dokumentti, editori().OpasteOhjeRtf(&form, form.control("Nimi")));
        EXPECT_EQ(dokumentti.toPlainText(), kirjoitettu);
        QTextCursor kohta(&dokumentti);
        // Qt gives the format of the character before the position. At alku itself that would be
        // the space before the link, so the check is made three characters further on.
        kohta.setPosition(alku + 3);
        EXPECT_EQ(kohta.charFormat().foreground().color(), QColor(0, 128, 0));
        EXPECT_TRUE(kohta.charFormat().fontUnderline());
    };
    tarkastaLuettu();
    EXPECT_EQ(tallennetut()->value("Ohjeen_otsikko")->toString(), QStringLiteral("Nimen \"ohje\" [1]"));

    // Opened again in the editor and saved unchanged.
    editori().Opaste(&form, form.control("Rivi", 0), 1);
    // The visit to Rivi(0) makes Nimi a new control for the service, so the editor is filled from
    // the stored row again and does not merely keep what was typed.
    editori().Opaste(&form, form.control("Nimi"), 1);
    EXPECT_EQ(teksti->toPlainText(), kirjoitettu);
    ohjain("Päivitä").Click();
    tarkastaLuettu();
    auto rivit = tallennetut();
    rivit->moveNext();
    EXPECT_TRUE(rivit->eof());  // one row
    EXPECT_EQ(ui.shown.last().text, QStringLiteral("Ohjeiden muokkaustila"));  // no error box after it
}

TEST_F(OpasteMuokkausTesti, AGreenUnderlinedLinkLoadsTheRowsOfItsName)
{
    kantaLuo();
    rivi({{"Viitenimi", "Tilin numero"}, {"Lyhyt_ohje", "Linkin ohje"}});
    AsiakasForm& form = asiakas();
    muokataan(form, QStringLiteral("Nimi"));
    auto* teksti = ohjain("Opasteteksti").widgetAs<QTextEdit>();
    teksti->setHtml(QStringLiteral("Katso <u><span style=\"color:#008000\">Tilin numero</span></u> ensin"));
    QTextCursor kursori = teksti->textCursor();
    // "Katso " takes the positions 0 to 5, so the link starts at 6 and position 10 falls inside
    // it, after "Tili".
    kursori.setPosition(10);
    teksti->setTextCursor(kursori);
    // The handler is given only the control, so the cursor must already stand in the link for the
    // name to be found.
    static_cast<zelvo::ui::Form&>(editori()).onClick(ohjain("Opasteteksti"));
    ASSERT_TRUE(editori().OpasteRivit && editori().OpasteRivit->hasCurrentRecord());
    EXPECT_EQ(ohjain("Lyhyt_ohje").Text(), QStringLiteral("Linkin ohje"));
}

// The service goes on after an edit session: closing the editor stops only the editor.
TEST_F(OpasteMuokkausTesti, TheServiceKeepsWorkingAfterTheEditModeEnds)
{
    asetukset(-1, 0);
    kantaLuo();
    rivi({{"ViiteFormiNimi", "AsiakasForm"}, {"ViiteFormiKentänNimi", "Nimi"}, {"Lyhyt_ohje", "Nimen ohje"}});
    AsiakasForm& form = asiakas();
    // The session is held on Rivi(0) and not on Nimi, so that Nimi is a new control when the
    // service is tried afterwards.
    muokataan(form, QStringLiteral("Rivi"), 0);
    OhjeidenMuokkaustilaVaihda();
    EXPECT_EQ(ui.shown.last().text, QStringLiteral("Ohjeiden muokkaustila lopetettu"));
    EXPECT_FALSE(editori().isLoaded());
    // The guided window is made active again after the editor has closed; otherwise the event
    // could be ignored for that reason alone.
    näytä(form);
    editori().Opaste(&form, form.control("Nimi"), 1);
    EXPECT_EQ(huomautus(form), QStringLiteral("Nimen ohje"));
    EXPECT_FALSE(editori().isLoaded());  // the editor does not come back outside the edit mode
}

}  // namespace zelvo::test
