// The help window: rich text and plain text, its buttons, and links to guide texts.

#include "ohjeikkuna_kehys.h"

#include "forms/ikkunat.h"
#include "help/ohjeperusform.h"
#include "help/ohjetiedostot.h"
#include "platform/ui/CanvasBox.h"
#include "platform/ui/FormRegistry.h"

#include <QTextCursor>
#include <QTextEdit>

namespace zelvo::test {

namespace {

// Opens the help window directly with OhjeKontrollille and a given text, so most tests here need
// no help files.
class OhjeIkkuna : public OhjeKehys {
protected:
    OhjePerusForm& ohje() { return ui::forms().instance<OhjePerusForm>(); }
    ui::Control& osa(const char* nimi) { return *ohje().control(QString::fromUtf8(nimi)); }
    // Asks whether the control would show when its window does, so the answer does not depend on
    // the window's own state.
    bool näkyy(const char* nimi) { return osa(nimi).widget()->isVisibleTo(ohje().window()); }
    QTextEdit& rtfRuutu() { return *osa("RichTextBox1").widgetAs<QTextEdit>(); }
    void ikkunassa(std::function<void()> toimi)
    {
        ui.modalActions.push_back([toimi](QWidget&) { toimi(); });
    }
};

}  // namespace

TEST_F(OhjeIkkuna, PlainTextIsLaidOutAndRichTextGoesToItsBoxAlsoAfterAResize)
{
    ikkunassa([this] {
        EXPECT_TRUE(näkyy("Ohjeruutu"));
        EXPECT_FALSE(näkyy("RichTextBox1"));
        EXPECT_TRUE(osa("Ohjeruutu").widgetAs<ui::CanvasBox>()->hasPicture());
        // The button for more help depends on the asking window's HelpContextID, which is not set
        // in this test.
        EXPECT_FALSE(näkyy("Lisäohje"));
        // A resize lays the window out again and must keep the box that suits the text. The second
        // half checks the same for rich text.
        ohje().window()->resize(700, 500);
        EXPECT_TRUE(näkyy("Ohjeruutu"));
        osa("Ok").Click();
    });
    OhjeKontrollille(ikkuna(), nullptr, QStringLiteral("Tilin #Bnumero#b"));
    EXPECT_EQ(ui.modalsRun, QStringList{OhjePerusFormNimi});
    EXPECT_EQ(ohje().Caption(), QStringLiteral("Kentän ohje"));

    ikkunassa([this] {
        EXPECT_TRUE(näkyy("RichTextBox1"));
        EXPECT_FALSE(näkyy("Ohjeruutu"));
        ohje().window()->resize(600, 450);
        EXPECT_TRUE(näkyy("RichTextBox1"));
        EXPECT_FALSE(näkyy("Ohjeruutu"));
        EXPECT_EQ(rtfRuutu().toPlainText().trimmed(), QStringLiteral("Rikas teksti"));
    });
    // The text itself decides the box: one that starts with {\rtf goes to the rich text box,
    // others are drawn in the picture box.
    OhjeKontrollille(ikkuna(), nullptr, QStringLiteral("{\\rtf1\\ansi Rikas teksti}"));
    EXPECT_EQ(ui.modalsRun.size(), 2);

    OhjeKontrollille(ikkuna(), nullptr, QStringLiteral("   "));
    // Still 2, because a text of spaces opens no window.
    EXPECT_EQ(ui.modalsRun.size(), 2);
}

TEST_F(OhjeIkkuna, TheExtraHelpButtonShowsTheWindowsOwnHelpNumber)
{
    avaa();
    OhjetekstiKirjoita(OhjeikkunanTiedosto, 25, QStringLiteral("Koko ikkunan ohje"));
    // Set before the help window opens, since the button's visibility is already checked as the
    // first step of the action.
    ikkuna().HelpContextID = 25;
    ikkunassa([this] {
        ASSERT_TRUE(näkyy("Lisäohje"));
        osa("Lisäohje").Click();
        // The window's text replaces the field's in the same open window, so the test goes on with
        // the same controls and can still press Ok.
        EXPECT_FALSE(ohje().näyttääRtf());
        EXPECT_TRUE(näkyy("Ohjeruutu"));
        osa("Ok").Click();
    });
    OhjeKontrollille(ikkuna(), nullptr, QStringLiteral("Kentän ohje"));
    EXPECT_EQ(OhjeNäytössä, 0);
}

TEST_F(OhjeIkkuna, GoingToTheMainWindowGivesItTheFocusAfterwards)
{
    ui::Form pää(QStringLiteral("Pääikkuna"));
    pää.Show();
    ikkunassa([this] { osa("SiirryPääruutuun").Click(); });
    OhjeKontrollille(ikkuna(), nullptr, QStringLiteral("Ohje"));
    // The button closes the help window and leaves the main window in AktivoitavaForm as the one
    // to activate.
    EXPECT_EQ(AktivoitavaForm, &pää);
    EXPECT_FALSE(ohje().Visible());
}

TEST_F(OhjeIkkuna, AGreenUnderlinedLinkOpensTheGuideTextOfItsName)
{
    QString haettu;
    // The hook keeps a reference to haettu, so it must not be called after this test ends; the
    // next SetUp clears it.
    OpasteOhjeNimelläRtfKoukku = [&haettu](const QString& nimi) {
        haettu = nimi;
        return QStringLiteral("{\\rtf1\\ansi Tilikartan opaste}");
    };
    ikkunassa([this] {
        QTextCursor kursori = rtfRuutu().textCursor();
        // Puts the cursor in the middle of "Tilikartta". The whole name must still be found, so
        // the search has to extend both ways from the cursor and stop where the link's format
        // ends.
        kursori.setPosition(int(rtfRuutu().toPlainText().indexOf(QStringLiteral("kartta"))));
        rtfRuutu().setTextCursor(kursori);
        // The handler is called directly and works from the cursor position set above, so no mouse
        // coordinates are needed.
        ohje().onClick(osa("RichTextBox1"));
        EXPECT_EQ(rtfRuutu().toPlainText().trimmed(), QStringLiteral("Tilikartan opaste"));
    });
    // Colour 1 is the green entry, as the colour table begins with an empty default entry 0. Only
    // the link is both green and underlined; the words around it are plain.
    OhjeKontrollille(ikkuna(), nullptr,
                     QStringLiteral("{\\rtf1\\ansi{\\colortbl;\\red0\\green128\\blue0;}Katso {\\cf1\\ul Tilikartta}"
                                    "\\ulnone\\cf0  ohje.}"));
    EXPECT_EQ(haettu, QStringLiteral("Tilikartta"));
}

}  // namespace zelvo::test
