// The paragraph frame, image and table dialogs on the control in Dialogikohde.

#include "EditoriTesti.h"

#include "editor/asiakirjaikkunat.h"
#include "editor/editoridialogit.h"
#include "editor/frmMDIParent.h"
#include "editor/kiinteatkuvat.h"
#include "editor/tekstiohjain.h"
#include "platform/rtf/RtfPageSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextTable>

using namespace zelvo;

class Dialogit : public test::EditoriTesti {
protected:
    void SetUp() override
    {
        EditoriNäytä();
        Dialogikohde = &ohjain();
        ohjain().setPlainText(QStringLiteral("Eka\nToka"));
        ohjain().valitse(0, -1);
    }

    // Runs the frame dialog with the user's clicks and typed boxes, then OK.
    void kehysdialogi(const std::function<void(frmFramesDlg&)>& käyttäjä)
    {
        ui.modalActions.push_back([käyttäjä](QWidget& w) {
            auto& d = dynamic_cast<frmFramesDlg&>(w);
            käyttäjä(d);
            d.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        });
        frmFramesDlgNäytä();
    }
};

TEST_F(Dialogit, FrameStyleBitsFollowTheClickedBoxes)
{
    kehysdialogi([](frmFramesDlg& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Paragraph Frames"));
        EXPECT_EQ(d.cboLineWidth->count(), 12);
        EXPECT_EQ(d.cboLineWidth->itemText(0), QStringLiteral(" 1 pt"));
        EXPECT_EQ(d.cboTextDistance->count(), 13);
        EXPECT_EQ(d.cboLineWidth->currentText(), QStringLiteral("1 pt"));
        d.valinnat[0]->click();  // left on
    });
    EXPECT_EQ(ohjain().FrameStyle() & rtf::FrameParts, rtf::FrameLeft);

    // Right clicked on and off again goes as its off bit (512); double lines add 64.
    kehysdialogi([](frmFramesDlg& d) {
        EXPECT_TRUE(d.valinnat[0]->isChecked());
        d.valinnat[1]->click();
        d.valinnat[1]->click();
        d.valinnat[5]->click();  // double lines
    });
    EXPECT_EQ(ohjain().FrameStyle(), rtf::FrameLeft | rtf::FrameDoubleLines);

    // OK without clicks keeps the style and writes the shown width and distance back unchanged.
    ohjain().setFrameLineWidth(60);
    ohjain().setFrameDistance(40);
    kehysdialogi([](frmFramesDlg&) {});
    EXPECT_EQ(ohjain().FrameStyle(), rtf::FrameLeft | rtf::FrameDoubleLines);
    EXPECT_EQ(ohjain().FrameLineWidth(), 60);
    EXPECT_EQ(ohjain().FrameDistance(), 40);
}

// "Connected &Frames" clicked off takes the connection away again; left alone it stays.
TEST_F(Dialogit, ConnectedFramesCanBeSwitchedOffAgain)
{
    kehysdialogi([](frmFramesDlg& d) {
        d.valinnat[2]->click();  // top on
        d.valinnat[6]->click();  // connected on
    });
    EXPECT_EQ(ohjain().FrameStyle(), rtf::FrameTop | rtf::FrameConnected);
    kehysdialogi([](frmFramesDlg& d) { d.valinnat[3]->click(); });  // bottom on
    EXPECT_EQ(ohjain().FrameStyle(), rtf::FrameTop | rtf::FrameBottom | rtf::FrameConnected);
    kehysdialogi([](frmFramesDlg& d) {
        EXPECT_TRUE(d.valinnat[6]->isChecked());
        d.valinnat[6]->click();  // connected off
    });
    EXPECT_EQ(ohjain().FrameStyle(), rtf::FrameTop | rtf::FrameBottom);
}

// Widths and distances in part points (from a file) stay as they are unless the user changes
// their boxes: adding a line does not round them.
TEST_F(Dialogit, UntouchedPartPointWidthsAndDistancesStayAsTheyAre)
{
    ohjain().setFrameLineWidth(30);  // 1.5 pt
    ohjain().setFrameDistance(10);   // 0.5 pt
    kehysdialogi([](frmFramesDlg& d) { d.valinnat[3]->click(); });  // bottom on
    EXPECT_EQ(ohjain().FrameStyle() & rtf::FrameParts, rtf::FrameBottom);
    EXPECT_EQ(ohjain().FrameLineWidth(), 30);
    EXPECT_EQ(ohjain().FrameDistance(), 10);
    // A width the user types is rounded: 1,5 pt to 2 pt (40 twips).
    kehysdialogi([](frmFramesDlg& d) { d.cboLineWidth->setEditText(QStringLiteral("1,5 pt")); });
    EXPECT_EQ(ohjain().FrameLineWidth(), 40);
    EXPECT_EQ(ohjain().FrameDistance(), 10);
}

TEST_F(Dialogit, WidthAndDistanceAreClampedAndMixedValuesStayAsTheyAre)
{
    struct Tapaus {
        const char* leveys;
        const char* etäisyys;
        int leveysTwips;
        int etäisyysTwips;
    };
    for (const Tapaus& t : {Tapaus{"20 pt", "-3", 240, 0}, Tapaus{"0 pt", "2,5 pt", 20, 40}, Tapaus{"3,5", "13", 80, 240}}) {
        kehysdialogi([&t](frmFramesDlg& d) {
            d.cboLineWidth->setEditText(QString::fromUtf8(t.leveys));
            d.cboTextDistance->setEditText(QString::fromUtf8(t.etäisyys));
        });
        EXPECT_EQ(ohjain().FrameLineWidth(), t.leveysTwips) << t.leveys;
        EXPECT_EQ(ohjain().FrameDistance(), t.etäisyysTwips) << t.etäisyys;
    }
    // Paragraphs with different widths: the box starts empty and OK leaves each as it was.
    ohjain().valitse(0, 1);
    ohjain().setFrameLineWidth(100);
    ohjain().valitse(0, -1);
    EXPECT_EQ(ohjain().FrameLineWidth(), -1);
    kehysdialogi([](frmFramesDlg& d) { EXPECT_TRUE(d.cboLineWidth->currentText().isEmpty()); });
    EXPECT_EQ(ohjain().document()->firstBlock().blockFormat().intProperty(rtf::ParagraphFrameWidthProperty), 100);
    EXPECT_EQ(ohjain().document()->lastBlock().blockFormat().intProperty(rtf::ParagraphFrameWidthProperty), 80);
}

TEST_F(Dialogit, TheTableDialogInsertsTwoByTwoByDefault)
{
    ohjain().moveCursor(QTextCursor::End);
    EXPECT_TRUE(ohjain().TableCanInsert());
    ui.modalActions.push_back([](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Table Attributes"));
        w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    });
    frmTableDlgNäytä();
    QTextTable* taulukko = ohjain().textCursor().currentTable();
    ASSERT_NE(taulukko, nullptr);
    EXPECT_EQ(taulukko->rows(), 2);
    EXPECT_EQ(taulukko->columns(), 2);
    // No table goes inside a table.
    EXPECT_FALSE(ohjain().TableCanInsert());

    ohjain().moveCursor(QTextCursor::End);
    ui.modalActions.push_back([](QWidget& w) {
        auto& d = dynamic_cast<frmTableDlg&>(w);
        d.cboRows->setEditText(QStringLiteral("4"));
        d.cboColumns->setEditText(QStringLiteral("2,6"));
        w.findChild<QPushButton*>(QStringLiteral("Peruutus"))->click();
    });
    frmTableDlgNäytä();
    ui.modalActions.push_back([](QWidget& w) {
        auto& d = dynamic_cast<frmTableDlg&>(w);
        d.cboRows->setEditText(QStringLiteral("4"));
        d.cboColumns->setEditText(QStringLiteral("2,6"));
        w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    });
    frmTableDlgNäytä();
    taulukko = ohjain().textCursor().currentTable();
    ASSERT_NE(taulukko, nullptr);
    EXPECT_EQ(taulukko->rows(), 4);
    EXPECT_EQ(taulukko->columns(), 3);
}

// The table dialog inserts the sizes its lists offer; a larger typed size is refused with a word
// and the dialog waits, instead of the editor freezing over a table of thousands of cells.
TEST_F(Dialogit, TheTableDialogRefusesASizeBeyondItsLists)
{
    ohjain().moveCursor(QTextCursor::End);
    const auto kirjoita = [](QComboBox& laatikko, const char* teksti) {
        laatikko.lineEdit()->selectAll();
        QTest::keyClicks(laatikko.lineEdit(), QString::fromLatin1(teksti));
    };
    for (const auto& [rivit, sarakkeet] : {std::pair{"1000", "12"}, std::pair{"100", "13"}}) {
        SCOPED_TRACE(std::string(rivit) + " x " + sarakkeet);
        const auto ilmoituksia = ui.shown.size();
        bool jäiAuki = false;
        ui.modalActions.push_back([&, rivit = rivit, sarakkeet = sarakkeet](QWidget& w) {
            auto& d = dynamic_cast<frmTableDlg&>(w);
            kirjoita(*d.cboRows, rivit);
            kirjoita(*d.cboColumns, sarakkeet);
            w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
            jäiAuki = w.isVisible() && d.result() != QDialog::Accepted;
            w.findChild<QPushButton*>(QStringLiteral("Peruutus"))->click();
        });
        frmTableDlgNäytä();
        EXPECT_TRUE(jäiAuki);
        EXPECT_EQ(ui.shown.size(), ilmoituksia + 1);
        EXPECT_EQ(ohjain().textCursor().currentTable(), nullptr);
    }

    // The largest sizes of the lists are inserted.
    ui.modalActions.push_back([&](QWidget& w) {
        auto& d = dynamic_cast<frmTableDlg&>(w);
        kirjoita(*d.cboRows, "100");
        kirjoita(*d.cboColumns, "12");
        w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    });
    frmTableDlgNäytä();
    QTextTable* taulukko = ohjain().textCursor().currentTable();
    ASSERT_NE(taulukko, nullptr);
    EXPECT_EQ(taulukko->rows(), 100);
    EXPECT_EQ(taulukko->columns(), 12);
}

TEST_F(Dialogit, ImagesAtTheCaretHaveNoDistancesAndFixedImagesHave)
{
    QImage kuva(20, 10, QImage::Format_RGB32);
    kuva.fill(Qt::red);
    const QString tiedosto = polku(QStringLiteral("logo.png"));
    ASSERT_TRUE(kuva.save(tiedosto));

    ohjain().moveCursor(QTextCursor::Start);
    tiedostoVastaus(tiedosto);
    KuvaLisää(true, ohjain(), 0, 0);
    EXPECT_EQ(ui.fileRequests.last().title, QStringLiteral("Insert Image"));
    ohjain().valitse(0, 1);
    ASSERT_TRUE(ohjain().kuvaValittu());
    EXPECT_EQ(ohjain().ObjectTextflow(), 0);
    ui.modalActions.push_back([](QWidget& w) {
        auto& d = dynamic_cast<frmImageDlg&>(w);
        EXPECT_FALSE(d.reunat->isEnabled());
        EXPECT_TRUE(w.findChildren<QCheckBox*>().isEmpty()) << "no display or storage options are offered";
        w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    });
    frmImageDlgNäytä();

    tiedostoVastaus(tiedosto);
    KuvaLisää(false, ohjain(), 1000, 1000);
    const auto kiinteät = KiinteätKuvat(*ohjain().document());
    ASSERT_EQ(kiinteät.size(), 1u);
    ohjain().valitse(kiinteät[0].kohta, 1);
    ASSERT_TRUE(ohjain().kuvaValittu());
    EXPECT_EQ(ohjain().ObjectTextflow(), 1);
    ui.modalActions.push_back([](QWidget& w) {
        auto& d = dynamic_cast<frmImageDlg&>(w);
        EXPECT_TRUE(d.reunat->isEnabled());
        d.etäisyydet[0]->setText(QStringLiteral("1"));
        d.etäisyydet[3]->setText(QStringLiteral("ei lukua"));
        w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    });
    frmImageDlgNäytä();
    EXPECT_EQ(ohjain().ObjectDistance(1), 567);
    EXPECT_EQ(ohjain().ObjectDistance(4), 0);

    // A file that is no image is told; a cancelled dialog shows nothing.
    tiedostoVastaus(QStringLiteral("/ei/ole.png"));
    KuvaLisää(true, ohjain(), 0, 0);
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Cannot Insert image: /ei/ole.png. Error ")));
    const auto ilmoituksia = ui.shown.size();
    KuvaLisää(true, ohjain(), 0, 0);
    EXPECT_EQ(ui.shown.size(), ilmoituksia);
}
