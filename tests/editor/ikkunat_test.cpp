// The frame and its document windows: slots, change tracking, the closing question, the field
// picker's answer, the zoom on a right click, and the report output's entry.

#include "EditoriTesti.h"

#include "core/valitysmuuttujat.h"
#include "editor/asiakirjaikkunat.h"
#include "editor/asiakirjatiedostot.h"
#include "editor/editoriasennus.h"
#include "editor/frmMDIParent.h"
#include "editor/tekstiohjain.h"
#include "editor/viivain.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/FormRegistry.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTextBlock>

using namespace zelvo;

namespace {

QStringList otsikot()
{
    QStringList tulos;
    for (QMdiSubWindow* ikkuna : EditoriKehys()->alue().subWindowList())
        tulos.append(ikkuna->windowTitle());
    return tulos;
}

}  // namespace

class Ikkunat : public test::EditoriTesti {
protected:
    void SetUp() override { EditoriNäytä(); }
};

TEST_F(Ikkunat, AClosedSlotIsReusedUnchanged)
{
    EXPECT_EQ(EditoriKehys()->windowTitle(), QStringLiteral("Zelvo-wördi"));
    EXPECT_EQ(otsikot(), QStringList{QStringLiteral("Asiakirja")});
    EXPECT_EQ(Asiakirjaikkunat[1]->Tag, QStringLiteral("1"));
    UusiAsiakirja();
    UusiAsiakirja();
    EXPECT_EQ(otsikot(), (QStringList{QStringLiteral("Asiakirja"), QStringLiteral("Asiakirja:2"), QStringLiteral("Asiakirja:3")}));

    frmMDIChild& toinen = *Asiakirjaikkunat[2];
    QTest::keyClicks(toinen.TXTextControl1, QStringLiteral("muutos"));
    EXPECT_EQ(Asiakirjatila[2].Muuttunut, -1);
    ui.answers.push_back(ui::MessageResult::No);
    EXPECT_TRUE(toinen.Close());
    QCoreApplication::processEvents();
    EXPECT_EQ(Asiakirjatila[2].Vapaa, -1);

    UusiAsiakirja();
    EXPECT_EQ(otsikot().last(), QStringLiteral("Asiakirja:2"));
    EXPECT_EQ(Asiakirjatila[2].Muuttunut, 0);
    EXPECT_EQ(Asiakirjatila.size(), 4u);
    EXPECT_TRUE(Asiakirjaikkunat[2]->TXTextControl1->toPlainText().isEmpty());
    // The editor's form knows the new text control of the slot, and only it.
    int slotinOhjaimet = 0;
    for (const ui::Control* kontrolli : ui::forms().loadedForm(QStringLiteral("frmMDIParent"))->controls()) {
        if (kontrolli->Index() == 2) {
            ++slotinOhjaimet;
            EXPECT_EQ(kontrolli->widget(), Asiakirjaikkunat[2]->TXTextControl1);
        }
    }
    EXPECT_EQ(slotinOhjaimet, 1);
}

TEST_F(Ikkunat, ALoadedOrSavedDocumentIsUnchangedUntilTheUserTypes)
{
    const QString nimi = tiedosto(QStringLiteral("kirje.rtf"), "{\\rtf1 Hei\\par}");
    AsiakirjaAvaa(nimi);
    frmMDIChild& ikkuna = aktiivinen();
    EXPECT_EQ(AsiakirjanTila(ikkuna).Muuttunut, 0);
    // Closes without a question.
    EXPECT_TRUE(ikkuna.Close());
    EXPECT_TRUE(ui.shown.isEmpty());

    AsiakirjaAvaa(nimi);
    frmMDIChild& uudelleen = aktiivinen();
    QTest::keyClicks(uudelleen.TXTextControl1, QStringLiteral("x"));
    EXPECT_EQ(AsiakirjanTila(uudelleen).Muuttunut, -1);
    ASSERT_TRUE(AsiakirjaKirjoita(nimi, uudelleen));
    EXPECT_EQ(AsiakirjanTila(uudelleen).Muuttunut, 0);
    QTest::keyClicks(uudelleen.TXTextControl1, QStringLiteral("y"));
    EXPECT_EQ(AsiakirjanTila(uudelleen).Muuttunut, -1);
}

TEST_F(Ikkunat, TheClosingQuestionCanCancelAndCanSave)
{
    frmMDIChild& ikkuna = *Asiakirjaikkunat[1];
    ikkuna.TXTextControl1->insertPlainText(QStringLiteral("Tärkeä"));

    RuudutSuljettu = -1;
    ui.answers.push_back(ui::MessageResult::Cancel);
    EXPECT_FALSE(ikkuna.Close());
    EXPECT_EQ(RuudutSuljettu, 0);
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Tekstiä [Asiakirja] on muutettu.\r\nHaluatko tallentaa muutoksen?"));
    EXPECT_EQ(ui.shown[0].caption, QStringLiteral("Zelvo-wördi"));
    EXPECT_EQ(ui.shown[0].buttons, ui::MessageButtons::YesNoCancel);

    // Yes with a cancelled save dialog acts as Cancel.
    RuudutSuljettu = -1;
    ui.answers.push_back(ui::MessageResult::Yes);
    EXPECT_FALSE(ikkuna.Close());
    EXPECT_EQ(RuudutSuljettu, 0);

    // Closing the editor, or all the program's windows, asks too; a Cancel keeps it open.
    ui.answers.push_back(ui::MessageResult::Cancel);
    EXPECT_FALSE(EditoriSulje());
    ASSERT_NE(EditoriKehys(), nullptr);
    ui.answers.push_back(ui::MessageResult::Cancel);
    EXPECT_EQ(KaikkiRuudutSulje(), 0);
    ASSERT_NE(EditoriKehys(), nullptr);
    EXPECT_EQ(ui.shown.size(), 4);

    RuudutSuljettu = -1;
    const QString nimi = polku(QStringLiteral("talteen.rtf"));
    ui.answers.push_back(ui::MessageResult::Yes);
    tiedostoVastaus(nimi);
    EXPECT_TRUE(ikkuna.Close());
    EXPECT_EQ(RuudutSuljettu, -1);
    QFile f(nimi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("T\\'e4rke\\'e4"));
}

// Yes to the question with a name that cannot be written: the failure is told and the window stays
// open with its text, also when the program is closing all its windows.
TEST_F(Ikkunat, ASaveThatFailsAfterYesKeepsTheWindowAndItsText)
{
    frmMDIChild& ikkuna = *Asiakirjaikkunat[1];
    ikkuna.TXTextControl1->insertPlainText(QStringLiteral("Tärkeä"));
    const QString huono = polku(QStringLiteral("ei/kansiota/kirje.rtf"));

    RuudutSuljettu = -1;
    ui.answers.push_back(ui::MessageResult::Yes);
    tiedostoVastaus(huono);
    EXPECT_FALSE(ikkuna.Close());
    EXPECT_EQ(ui.lastText(), QStringLiteral("Can't save file: ") + huono);
    EXPECT_EQ(RuudutSuljettu, 0);
    ASSERT_TRUE(ikkuna.isLoaded());
    EXPECT_EQ(ikkuna.TXTextControl1->toPlainText(), QStringLiteral("Tärkeä"));
    EXPECT_EQ(Asiakirjatila[1].Muuttunut, -1);
    EXPECT_EQ(Asiakirjatila[1].Vapaa, 0);

    ui.answers.push_back(ui::MessageResult::Yes);
    tiedostoVastaus(huono);
    EXPECT_EQ(KaikkiRuudutSulje(), 0);
    QCoreApplication::processEvents();
    ASSERT_NE(EditoriKehys(), nullptr);
    ASSERT_TRUE(ikkuna.isLoaded());
    EXPECT_EQ(ikkuna.TXTextControl1->toPlainText(), QStringLiteral("Tärkeä"));
}

TEST_F(Ikkunat, AChangedReportWindowClosesWithoutAQuestion)
{
    AsiakirjaAvaa(tiedosto(QStringLiteral("Tmp.rtf"), "{\\rtf1 Raportti\\par}"));
    frmMDIChild& ikkuna = aktiivinen();
    EXPECT_TRUE(ikkuna.Caption().endsWith(QLatin1String("TMP.RTF")));
    QTest::keyClicks(ikkuna.TXTextControl1, QStringLiteral("x"));
    EXPECT_TRUE(ikkuna.Close());
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(Ikkunat, F6OpensThePickerAndItsAnswerIsInsertedAtTheCaret)
{
    QStringList pyyntö;
    IkkunanAvaajaRekisteröi(QStringLiteral("TietokantakentänValinta.Aloitus"), [&pyyntö](const QStringList& a) {
        pyyntö = a;
    });
    TekstiOhjain& o = ohjain();
    QTest::keyClicks(&o, QStringLiteral("Tili: "));
    QTest::keyClick(&o, Qt::Key_F6, Qt::ShiftModifier);
    ASSERT_EQ(pyyntö.size(), 2);
    EXPECT_TRUE(pyyntö[1].contains(QStringLiteral("KentänValinta")));
    EXPECT_TRUE(pyyntö[1].contains(QStringLiteral("Palautustyyppi=\"1\"")));
    EXPECT_TRUE(pyyntö[1].contains(QStringLiteral("Palautakenttä=\"-1\"")));
    EXPECT_EQ(o.toPlainText(), QStringLiteral("Tili: "));  // F6 itself types nothing

    // The picker writes into the box its request names.
    auto* kohde = EditoriKehys()->findChild<QLineEdit*>(pyyntö[0]);
    ASSERT_NE(kohde, nullptr);
    kohde->setText(QStringLiteral("   "));
    EXPECT_EQ(o.toPlainText(), QStringLiteral("Tili: "));
    kohde->setText(QStringLiteral(" |<Tilinro>| "));
    EXPECT_EQ(o.toPlainText(), QStringLiteral("Tili: |<Tilinro>|"));
    IkkunanAvaajaRekisteröi(QStringLiteral("TietokantakentänValinta.Aloitus"), nullptr);
}

TEST_F(Ikkunat, RightClickSwitchesTheZoomBetween100And50)
{
    TekstiOhjain& o = ohjain();
    o.setZoomFactor(75);
    for (const int odotettu : {100, 50, 100}) {
        QTest::mousePress(o.viewport(), Qt::RightButton);
        EXPECT_EQ(o.ZoomFactor(), odotettu);
    }
}

TEST_F(Ikkunat, DraggingTheRulersMarksSetsTheIndentsOfTheSelectedParagraphs)
{
    frmMDIChild& ikkuna = aktiivinen();
    TekstiOhjain& o = ohjain();
    o.setPlainText(QStringLiteral("Eka\nToka\nKolmas"));
    o.setZoomFactor(100);
    QTextCursor valinta(o.document());
    valinta.setPosition(0);
    valinta.setPosition(o.document()->findBlockByNumber(1).position() + 1, QTextCursor::KeepAnchor);
    o.setTextCursor(valinta);
    QWidget* viivain = ikkuna.TXRuler1;
    ikkuna.ikkuna()->resize(1000, 600);
    QCoreApplication::processEvents();
    const int alku = o.viewport()->x() + int(o.document()->documentMargin());
    const int y = viivain->height() - 2;
    // The left mark from the text's edge to one centimetre (567 twips, 37.8 pixels at 100 %).
    QTest::mousePress(viivain, Qt::LeftButton, {}, QPoint(alku, y));
    QTest::mouseMove(viivain, QPoint(alku + 20, y));
    QTest::mouseRelease(viivain, Qt::LeftButton, {}, QPoint(alku + 38, y));
    EXPECT_EQ(o.document()->findBlockByNumber(0).blockFormat().leftMargin(), 38);
    EXPECT_EQ(o.document()->findBlockByNumber(1).blockFormat().leftMargin(), 38);
    EXPECT_EQ(o.document()->findBlockByNumber(2).blockFormat().leftMargin(), 0) << "outside the selection";
    // Dragged past the left edge, it stops there; a press away from the marks changes nothing.
    QTest::mousePress(viivain, Qt::LeftButton, {}, QPoint(alku + 38, y));
    QTest::mouseRelease(viivain, Qt::LeftButton, {}, QPoint(alku - 50, y));
    EXPECT_EQ(o.document()->findBlockByNumber(0).blockFormat().leftMargin(), 0);
    QTest::mousePress(viivain, Qt::LeftButton, {}, QPoint(alku + 100, y));
    QTest::mouseRelease(viivain, Qt::LeftButton, {}, QPoint(alku + 200, y));
    EXPECT_EQ(o.document()->findBlockByNumber(0).blockFormat().leftMargin(), 0);
    EXPECT_EQ(o.document()->findBlockByNumber(0).blockFormat().rightMargin(), 0);
}

TEST_F(Ikkunat, TheZoomScalesTheTextOnTheScreenButNotThePages)
{
    TekstiOhjain& o = ohjain();
    o.setHtml(QStringLiteral("<p style=\"font-size:14pt\">Otsikko</p><p>Teksti</p>"));
    const double korkeus = o.document()->documentLayout()->documentSize().height();
    const int sivuja = o.CurrentPages();
    o.setZoomFactor(200);
    EXPECT_NEAR(o.document()->documentLayout()->documentSize().height() / korkeus, 2.0, 0.3);
    EXPECT_EQ(o.CurrentPages(), sivuja);
}

TEST_F(Ikkunat, AWindowWiderThanThePageIsGreyRoundIt)
{
    frmMDIChild& ikkuna = aktiivinen();
    QWidget* sisältö = ikkuna.ikkuna()->widget();
    ikkuna.ikkuna()->resize(2000, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(sisältö->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_LT(ikkuna.TXTextControl1->width(), sisältö->width());
    ikkuna.ikkuna()->resize(300, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(sisältö->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(Ikkunat, TheInsertKeySwitchesOverwriting)
{
    TekstiOhjain& o = ohjain();
    EXPECT_FALSE(o.overwriteMode());
    QTest::keyClick(&o, Qt::Key_Insert);
    EXPECT_TRUE(o.overwriteMode());
    QTest::keyClick(&o, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_TRUE(o.overwriteMode());
}

// The text control's keys reach the shared key hooks: a Ctrl+Alt shortcut goes to the main
// window's dispatcher and a typed character passes the key filter without a length limit, while
// F6 (whatever the modifiers) and Enter stay the window's own.
TEST_F(Ikkunat, TheTextControlsKeysGoToTheSharedHooksExceptF6AndEnter)
{
    std::vector<int16_t> pikavalinnat;
    runkoKoukut().pikavalinta = [&pikavalinnat](int16_t& koodi) { pikavalinnat.push_back(koodi); };
    int avaukset = 0;
    IkkunanAvaajaRekisteröi(QStringLiteral("TietokantakentänValinta.Aloitus"), [&avaukset](const QStringList&) {
        ++avaukset;
    });
    TekstiOhjain& o = ohjain();

    QTest::keyClick(&o, Qt::Key_F6, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(avaukset, 1);
    EXPECT_TRUE(pikavalinnat.empty());  // F6 never reaches the dispatcher
    QTest::keyClick(&o, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_FALSE(pikavalinnat.empty());
    EXPECT_EQ(pikavalinnat.front(), int16_t('K' - 64));

    o.clear();
    KenttäPituus = 1;
    QTest::keyClick(&o, Qt::Key_Return);
    EXPECT_EQ(KenttäPituus, 1);  // Enter bypasses the filter
    QTest::keyClicks(&o, QStringLiteral("abcde"));
    EXPECT_EQ(o.toPlainText(), QStringLiteral("\nabcde"));  // no length limit

    runkoKoukut().pikavalinta = nullptr;
    IkkunanAvaajaRekisteröi(QStringLiteral("TietokantakentänValinta.Aloitus"), nullptr);
}

class EditoriAvaajat : public test::EditoriTesti {};

TEST_F(EditoriAvaajat, AReportOpensBesideTheEmptyFirstWindow)
{
    EditoriAsenna();
    const QString raportti = tiedosto(QStringLiteral("Tmp.rtf"), "{\\rtf1 Tase\\par}");
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("frmMDIParent.AsiakirjaAvaa"), {raportti}));
    EXPECT_EQ(otsikot(), (QStringList{QStringLiteral("Asiakirja"), raportti.toUpper()}));
    EXPECT_EQ(Asiakirjaikkunat[2]->TXTextControl1->toPlainText(), QStringLiteral("Tase"));
    // Opening the editor again brings the same frame forward.
    frmMDIParent* kehys = EditoriKehys();
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("frmMDIParent")));
    EXPECT_EQ(EditoriKehys(), kehys);
    EXPECT_EQ(otsikot().size(), 2);
    // With nothing changed the editor closes without questions.
    EXPECT_TRUE(EditoriSulje());
    EXPECT_EQ(EditoriKehys(), nullptr);
    EXPECT_TRUE(ui.shown.isEmpty());
}
