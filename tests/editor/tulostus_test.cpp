// Printing pages in copies and ranges, the two-page preview, and the menus' captions, checks and
// zoom.

#include "Pdfteksti.h"
#include "EditoriTesti.h"

#include "editor/asiakirjaikkunat.h"
#include "editor/editorikomennot.h"
#include "editor/editoritulostus.h"
#include "editor/frmMDIParent.h"
#include "editor/tekstiohjain.h"
#include "editor/viivain.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>

using namespace zelvo;

namespace {

// A document of `sivuja` pages, page n holding "Sivu n".
void sivut(TekstiOhjain& ohjain, int sivuja)
{
    ohjain.clear();
    QTextCursor kohta(ohjain.document());
    for (int n = 1; n <= sivuja; ++n) {
        // Page 1 goes into the empty block that clear() leaves. Inserting a block with a page
        // break for it as well would put a blank page in front, so sivuja = 3 makes two breaks.
        if (n > 1) {
            QTextBlockFormat uusiSivu;
            uusiSivu.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            kohta.insertBlock(uusiSivu);
        }
        kohta.insertText(QStringLiteral("Sivu %1").arg(n));
    }
}

// The text of each page of a PDF.
QStringList pdfSivut(const QString& pdf)
{
    const std::optional<QString> teksti = test::PdfTeksti(pdf);
    // A PDF whose text can't be read gives an empty list, so the caller's comparison fails instead
    // of the test crashing on an empty optional.
    if (!teksti)
        return {};
    // Pages are split at form feeds, and a feed after the last page leaves one empty piece: "Sivu
    // 1\fSivu 2\f" splits into three. Just that one piece is dropped, so a blank page printed
    // before it still counts.
    QStringList sivut = teksti->split(u'\f');
    if (!sivut.isEmpty() && sivut.last().trimmed().isEmpty())
        sivut.removeLast();
    // Line ends and padding from the text extraction are collapsed, so that pages compare by their
    // words alone.
    for (QString& sivu : sivut)
        sivu = sivu.simplified();
    return sivut;
}

// Emits aboutToShow without opening the menu, so whatever is connected to it updates the items as
// it would for a user. Call it again after each change, before reading an item's text, check or
// enabled state.
QMenu& valikko(const QString& nimi)
{
    auto* löytyi = EditoriKehys()->menuBar()->findChild<QMenu*>(nimi);
    if (!löytyi)
        throw std::runtime_error("no menu");
    emit löytyi->aboutToShow();
    return *löytyi;
}

// Finds the item by object name but doesn't refresh it; call valikko() for its menu first when its
// state matters. A missing name throws, since a reference can't stand for "not found".
QAction& kohta(const QString& nimi)
{
    auto* löytyi = EditoriKehys()->menuBar()->findChild<QAction*>(nimi);
    if (!löytyi)
        throw std::runtime_error("no menu item");
    return *löytyi;
}

}  // namespace

// Tests here swap the program-wide print dialog for a function of their own. It must be put back
// afterwards, because the replacements capture the fixture or a call's locals and would outlive
// them.
class Tulostus : public test::EditoriTesti {
protected:
    void SetUp() override { EditoriNäytä(); }
    void TearDown() override { TulostusdialogiKäytössä() = alkuperäinen; }

    // The print dialog chooses a PDF file, copies and maybe a range.
    QString tulostaPdf(int kopiot, std::optional<std::pair<int, int>> väli)
    {
        // Each call prints to the same file name, so read the result before printing again.
        const QString pdf = polku(QStringLiteral("tuloste.pdf"));
        // The lambda holds this call's locals by reference and is valid only until the function
        // returns. That is enough, as AsiakirjaTulosta() asks it during the call below.
        TulostusdialogiKäytössä() = [&](QPrinter& kirjoitin, int sivuja) -> std::optional<Tulostusvalinta> {
            ehdotetutSivut = sivuja;
            kirjoitin.setOutputFormat(QPrinter::PdfFormat);
            kirjoitin.setOutputFileName(pdf);
            return Tulostusvalinta{kopiot, väli};
        };
        AsiakirjaTulosta();
        return pdf;
    }

    // Copied while the fixture is being constructed, before a test body can replace the dialog, so
    // TearDown has the real one to restore.
    Tulostusdialogi alkuperäinen = TulostusdialogiKäytössä();
    int ehdotetutSivut = 0;
};

TEST_F(Tulostus, CopiesRepeatThePagesInOrderAndARangePrintsOnlyItsPages)
{
    sivut(ohjain(), 3);
    EXPECT_EQ(ohjain().CurrentPages(), 3);
    // Copies come out as whole sets, 1 2 3 1 2 3, not 1 1 2 2 3 3. With no range, the entire
    // document is printed.
    EXPECT_EQ(pdfSivut(tulostaPdf(2, std::nullopt)),
              (QStringList{QStringLiteral("Sivu 1"), QStringLiteral("Sivu 2"), QStringLiteral("Sivu 3"),
                           QStringLiteral("Sivu 1"), QStringLiteral("Sivu 2"), QStringLiteral("Sivu 3")}));
    EXPECT_EQ(ehdotetutSivut, 3);
    // Range ends are counted from 1 and both are included, so 2 to 2 is exactly the second page.
    EXPECT_EQ(pdfSivut(tulostaPdf(1, std::pair(2, 2))), QStringList{QStringLiteral("Sivu 2")});
}

TEST_F(Tulostus, ACancelledDialogPrintsNothingAndAFailingPrinterIsTold)
{
    sivut(ohjain(), 1);
    // An empty optional is how the dialog reports a cancel; it must lead to no message at all.
    TulostusdialogiKäytössä() = [](QPrinter&, int) { return std::optional<Tulostusvalinta>(); };
    AsiakirjaTulosta();
    EXPECT_TRUE(ui.shown.isEmpty());
    TulostusdialogiKäytössä() = [this](QPrinter& kirjoitin, int) -> std::optional<Tulostusvalinta> {
        kirjoitin.setOutputFormat(QPrinter::PdfFormat);
        // The folder in this path is not created here, so the printer can't open its output file
        // and the print fails after the dialog was accepted.
        kirjoitin.setOutputFileName(polku(QStringLiteral("ei/kansiota/x.pdf")));
        return Tulostusvalinta{};
    };
    AsiakirjaTulosta();
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Tulostus ei onnistunut")));
}

TEST_F(Tulostus, LongerPagesFlowOverAndTheMarginsMakeRoom)
{
    QString pitkä;
    for (int i = 0; i < 120; ++i)
        pitkä += QStringLiteral("Rivi %1\n").arg(i);
    ohjain().setPlainText(pitkä);
    // Despite its name, this is a page count, taken before the margins change. The test compares
    // against it because the exact number depends on font metrics.
    const int a4 = ohjain().CurrentPages();
    EXPECT_GE(a4, 2);
    // This is a copy, so the new margins take effect only when setSivu() hands it back.
    SivuasetusTietue sivu = ohjain().sivu();
    sivu.PageMarginT = 5000;
    sivu.PageMarginB = 5000;
    ohjain().setSivu(sivu);
    EXPECT_GT(ohjain().CurrentPages(), a4);
}

TEST_F(Tulostus, ThePreviewScrollsByPairsAndGivesTheZoomBack)
{
    // Scroll position v shows pages 2v + 1 and 2v + 2, so the highest position is (sivuja - 1) / 2
    // rounded down: 4 pages give 1, 5 give 2 and 7 give 3.
    struct Tapaus {
        int sivuja;
        int suurin;
    };
    for (const Tapaus t : {Tapaus{1, 0}, Tapaus{2, 0}, Tapaus{4, 1}, Tapaus{5, 2}, Tapaus{7, 3}}) {
        sivut(ohjain(), t.sivuja);
        ohjain().PrintZoom = 100;
        // Queued before the menu item is triggered, because the preview is modal and trigger()
        // doesn't return until it closes. The action therefore has to end by pressing the close
        // button.
        ui.modalActions.push_back([&t, this](QWidget& w) {
            auto& esikatselu = dynamic_cast<PrintPreview&>(w);
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Tulostuksen esikatselu"));
            EXPECT_EQ(esikatselu.VScroll1->maximum(), t.suurin) << t.sivuja;
            EXPECT_EQ(esikatselu.Label1->text(), QStringLiteral("Pages  1 - 2"));
            EXPECT_LT(ohjain().PrintZoom, 100);
            esikatselu.VScroll1->setValue(esikatselu.VScroll1->maximum());
            // Seven pages leave the last pair half full: the label still reads 7 - 8, while the
            // second box reports 0 for no page.
            if (t.sivuja == 7) {
                EXPECT_EQ(esikatselu.Label1->text(), QStringLiteral("Pages  7 - 8"));
                EXPECT_EQ(esikatselu.sivuLaatikossa(0), 7);
                EXPECT_EQ(esikatselu.sivuLaatikossa(1), 0);
            }
            w.findChild<QPushButton*>(QStringLiteral("Sulje"))->click();
        });
        valikko(QStringLiteral("mnuFile"));
        kohta(QStringLiteral("mnuFile_Preview")).trigger();
        EXPECT_EQ(ohjain().PrintZoom, 100);
    }
}

TEST_F(Tulostus, UndoAndRedoCaptionsTellTheKind)
{
    TekstiOhjain& o = ohjain();
    valikko(QStringLiteral("mnuEdit"));
    EXPECT_FALSE(kohta(QStringLiteral("mnuEdit_Undo")).isEnabled());
    EXPECT_EQ(kohta(QStringLiteral("mnuEdit_Undo")).text(), QStringLiteral("Peruuta"));

    // The three keystrokes form a single undo step, which is why one undo at the end of the test
    // empties the text.
    QTest::keyClicks(&o, QStringLiteral("abc"));
    valikko(QStringLiteral("mnuEdit"));
    EXPECT_EQ(kohta(QStringLiteral("mnuEdit_Undo")).text(), QStringLiteral("Peruuta syöttö"));
    EXPECT_TRUE(kohta(QStringLiteral("mnuEdit_Undo")).isEnabled());
    EXPECT_EQ(kohta(QStringLiteral("mnuEdit_Redo")).text(), QStringLiteral("Toista"));
    EXPECT_FALSE(kohta(QStringLiteral("mnuEdit_Redo")).isEnabled());

    QTest::keyClick(&o, Qt::Key_Backspace);
    valikko(QStringLiteral("mnuEdit"));
    EXPECT_EQ(kohta(QStringLiteral("mnuEdit_Undo")).text(), QStringLiteral("Peruuta poisto"));

    // A length of -1 selects through to the end of the text.
    o.valitse(0, -1);
    o.setForeColor(0x0000FF);
    valikko(QStringLiteral("mnuEdit"));
    EXPECT_EQ(kohta(QStringLiteral("mnuEdit_Undo")).text(), QStringLiteral("Peruuta muotoilu"));

    kohta(QStringLiteral("mnuEdit_Undo")).trigger();
    valikko(QStringLiteral("mnuEdit"));
    // Redo says "muoto" where undo says "muotoilu"; for typing and deleting both use the same
    // word. The steps unwind in reverse: colour, deletion, typing.
    EXPECT_EQ(kohta(QStringLiteral("mnuEdit_Redo")).text(), QStringLiteral("Toista muoto"));
    EXPECT_EQ(kohta(QStringLiteral("mnuEdit_Undo")).text(), QStringLiteral("Peruuta poisto"));
    kohta(QStringLiteral("mnuEdit_Undo")).trigger();
    valikko(QStringLiteral("mnuEdit"));
    EXPECT_EQ(kohta(QStringLiteral("mnuEdit_Redo")).text(), QStringLiteral("Toista poisto"));
    kohta(QStringLiteral("mnuEdit_Undo")).trigger();
    valikko(QStringLiteral("mnuEdit"));
    EXPECT_EQ(kohta(QStringLiteral("mnuEdit_Redo")).text(), QStringLiteral("Toista syöttö"));
    EXPECT_TRUE(o.toPlainText().isEmpty());
}

TEST_F(Tulostus, ZoomFromTheMenuTheBoxAndTheRightButtonIsCheckedInTheViewMenu)
{
    // Collects every checked zoom item, so comparing with a one-entry list also proves that the
    // previous check was cleared.
    const auto tarkistettu = [] {
        valikko(QStringLiteral("mnuView"));
        QStringList merkityt;
        for (const char* n : {"30", "50", "75", "100", "200"})
            if (kohta(QStringLiteral("mnuView_Zoom") + QString::fromUtf8(n)).isChecked())
                merkityt.append(QString::fromUtf8(n));
        return merkityt;
    };
    kohta(QStringLiteral("mnuView_Zoom200")).trigger();
    EXPECT_EQ(ohjain().ZoomFactor(), 200);
    EXPECT_EQ(tarkistettu(), QStringList{QStringLiteral("200")});
    QTest::mousePress(ohjain().viewport(), Qt::RightButton);
    EXPECT_EQ(tarkistettu(), QStringList{QStringLiteral("100")});
    // Setting the box's text from code wouldn't send this signal, so the test emits it as a user's
    // choice would. The percent sign is part of the text and must be accepted.
    emit EditoriKehys()->cboZoom->textActivated(QStringLiteral("75%"));
    EXPECT_EQ(ohjain().ZoomFactor(), 75);
    EXPECT_EQ(tarkistettu(), QStringList{QStringLiteral("75")});
}

TEST_F(Tulostus, BarsAreTheFramesAndTheRulerIsTheWindows)
{
    // Kept so that the first window can be told from the one opened below, which becomes the
    // active one.
    frmMDIChild& ensimmäinen = aktiivinen();
    kohta(QStringLiteral("mnuView_StatusBar")).trigger();
    EXPECT_FALSE(EditoriKehys()->TXStatusBar1->isVisible());
    kohta(QStringLiteral("mnuView_Ruler")).trigger();
    EXPECT_FALSE(ensimmäinen.viivainMerkki);

    UusiAsiakirja();
    EXPECT_NE(&aktiivinen(), &ensimmäinen);
    valikko(QStringLiteral("mnuView"));
    // The status bar stays off for the new document because it belongs to the frame, while the
    // ruler is on again because each window has its own setting.
    EXPECT_FALSE(kohta(QStringLiteral("mnuView_StatusBar")).isChecked());
    EXPECT_TRUE(kohta(QStringLiteral("mnuView_Ruler")).isChecked());
    // isVisibleTo() asks whether the ruler would show within its window, whether or not that
    // window is itself on screen.
    EXPECT_TRUE(aktiivinen().TXRuler1->isVisibleTo(aktiivinen().ikkuna()));
}

TEST_F(Tulostus, TheInsertMenuKnowsWhereATableCannotGo)
{
    // Inserting leaves the cursor inside the table, where another can't be inserted. Moving to the
    // end puts it in the paragraph that follows the table.
    ohjain().TableInsert(2, 2);
    valikko(QStringLiteral("mnuInsert"));
    EXPECT_FALSE(kohta(QStringLiteral("mnuInsert_Table")).isEnabled());
    ohjain().moveCursor(QTextCursor::End);
    valikko(QStringLiteral("mnuInsert"));
    EXPECT_TRUE(kohta(QStringLiteral("mnuInsert_Table")).isEnabled());
    valikko(QStringLiteral("mnuFormat"));
    EXPECT_FALSE(kohta(QStringLiteral("mnuFormat_Image")).isEnabled());
}

TEST_F(Tulostus, WithNoDocumentWindowTheFrameShowsItsOwnMenuAndCommandsDoNothing)
{
    ASSERT_TRUE(aktiivinen().Close());
    QCoreApplication::processEvents();
    EXPECT_EQ(EditoriKehys()->aktiivinen(), nullptr);
    EditoriKehys()->valikotPäivitä();
    QStringList pääkohdat;
    for (QAction* a : EditoriKehys()->menuBar()->actions())
        pääkohdat.append(a->text());
    EXPECT_EQ(pääkohdat, QStringList{QStringLiteral("&Tiedosto")});
    // New and Open are skipped because they work without a document. The remaining buttons must
    // neither ask for a file nor show a message.
    for (QAction* a : EditoriKehys()->picToolbar->actions())
        if (a->objectName() != QLatin1String("tbUusi") && a->objectName() != QLatin1String("tbAvaa"))
            a->trigger();
    EXPECT_TRUE(ui.fileRequests.isEmpty());
    EXPECT_TRUE(ui.shown.isEmpty());
    kohta(QStringLiteral("mnuFile_New")).trigger();
    EXPECT_NE(EditoriKehys()->aktiivinen(), nullptr);
}

TEST_F(Tulostus, CutAndPasteKeepTheFormatting)
{
    TekstiOhjain& o = ohjain();
    o.setHtml(QStringLiteral("<p><b>Lihava</b> teksti</p>"));
    o.valitse(0, 6);
    kohta(QStringLiteral("mnuEdit_Cut")).trigger();
    EXPECT_EQ(o.toPlainText(), QStringLiteral(" teksti"));
    o.moveCursor(QTextCursor::End);
    kohta(QStringLiteral("mnuEdit_Paste")).trigger();
    EXPECT_EQ(o.toPlainText(), QStringLiteral(" tekstiLihava"));
    // The text is now " tekstiLihava", with the pasted word at positions 7 to 12, so position 8
    // lies inside it and must still be bold.
    o.valitse(8, 1);
    EXPECT_TRUE(o.textCursor().charFormat().font().bold());
    o.valitse(0, 1);
    kohta(QStringLiteral("mnuEdit_Delete")).trigger();
    EXPECT_EQ(o.toPlainText(), QStringLiteral("tekstiLihava"));
}

TEST_F(Tulostus, SearchFindsAndReplaceReplacesEveryMatch)
{
    TekstiOhjain& o = ohjain();
    o.setPlainText(QStringLiteral("Lasku 1, lasku 2, LASKU 3"));
    o.moveCursor(QTextCursor::Start);
    ui.modalActions.push_back([](QWidget& w) {
        w.findChild<QLineEdit*>(QStringLiteral("Etsittävä"))->setText(QStringLiteral("lasku"));
        w.findChild<QPushButton*>(QStringLiteral("EtsiSeuraava"))->click();
        w.findChild<QPushButton*>(QStringLiteral("EtsiSeuraava"))->click();
    });
    kohta(QStringLiteral("mnuEdit_Find")).trigger();
    // "Lasku 1, " is nine characters long, so the second press has reached the match at 9. The
    // first was at 0, found despite its capital letter.
    EXPECT_EQ(o.textCursor().selectionStart(), 9);
    ui.modalActions.push_back([](QWidget& w) {
        w.findChild<QLineEdit*>(QStringLiteral("Etsittävä"))->setText(QStringLiteral("lasku"));
        w.findChild<QLineEdit*>(QStringLiteral("Korvaava"))->setText(QStringLiteral("kuitti"));
        w.findChild<QPushButton*>(QStringLiteral("KorvaaKaikki"))->click();
    });
    kohta(QStringLiteral("mnuEdit_Replace")).trigger();
    // The cursor stood at the second match, yet the first is replaced too: replacing covers the
    // whole text, in any letter case.
    EXPECT_EQ(o.toPlainText(), QStringLiteral("kuitti 1, kuitti 2, kuitti 3"));
}

TEST_F(Tulostus, ColourDialogStartsFromTheSelectionsColour)
{
    TekstiOhjain& o = ohjain();
    o.setPlainText(QStringLiteral("ab"));
    o.valitse(0, 1);
    o.setForeColor(0x0000FF);
    o.valitse(0, -1);
    // -1 means that the selection holds more than one colour. It can't be mistaken for black,
    // which is 0.
    EXPECT_EQ(o.ForeColor(), -1);
    // Cancelled over several colours: each keeps its own; black chosen makes them black.
    TekstinVäriValitse(1);
    EXPECT_EQ(o.ForeColor(), -1);
    o.valitse(0, 1);
    EXPECT_EQ(o.ForeColor(), 0x0000FF);
    o.valitse(0, -1);
    ui.colourAnswers.push_back(0);
    TekstinVäriValitse(1);
    EXPECT_EQ(o.ForeColor(), 0);
    o.valitse(0, 1);
    // The argument picks the target: 1 sets the text colour, 2 the background.
    ui.colourAnswers.push_back(0x00FF00);
    TekstinVäriValitse(2);
    EXPECT_EQ(o.TextBkColor(), 0x00FF00);
}
