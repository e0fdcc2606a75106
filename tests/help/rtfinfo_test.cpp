// The info window beside a window, and away from the screen.

#include "opaste_testikanta.h"

#include "help/rtfinfo.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QTextEdit>

namespace zelvo::test {

namespace {

class ToinenForm : public ui::Form {
public:
    ToinenForm() : Form(QStringLiteral("ToinenForm")) {}
};

}  // namespace

using InfoRtfTesti = OpasteTesti;

TEST_F(InfoRtfTesti, TheWindowFollowsTheFormItConcerns)
{
    AsiakasForm& yksi = asiakas();
    ToinenForm& kaksi = zelvo::ui::forms().instance<ToinenForm>();
    näytä(yksi);
    yksi.Move(1500, 1500);
    kaksi.Show();
    kaksi.Move(6000, 3000);
    InfoRtf& info = InfoRtfIkkuna();
    info.RtfRuutuun(&yksi, QStringLiteral("{\\rtf1\\ansi Ensimm\\'e4inen}"));
    EXPECT_NEAR(info.Left(), yksi.Left() + yksi.Width() - 200, 15);
    EXPECT_NEAR(info.Top(), yksi.Top() + 400, 15);
    EXPECT_EQ(info.control(QStringLiteral("RichTextBox1"))->widgetAs<QTextEdit>()->toPlainText(),
              QStringLiteral("Ensimmäinen"));
    info.RtfRuutuun(&kaksi, QStringLiteral("{\\rtf1\\ansi Toinen}"));
    EXPECT_NEAR(info.Left(), kaksi.Left() + kaksi.Width() - 200, 15);
    EXPECT_NEAR(info.Top(), kaksi.Top() + 400, 15);
    EXPECT_EQ(info.Caption(), QStringLiteral("Info"));
}

// The info window stands in front of the window the user works in, which keeps the keyboard.
TEST_F(InfoRtfTesti, TheWindowTheUserIsInKeepsTheFocus)
{
    AsiakasForm& form = asiakas();
    näytä(form);
    QApplication::processEvents();
    InfoRtfIkkuna().RtfRuutuun(&form, QStringLiteral("{\\rtf1\\ansi Opaste}"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), form.window());
    EXPECT_EQ(zelvo::ui::forms().active(), &form);
}

TEST_F(InfoRtfTesti, ABlankTextOrRtfPoisMovesTheWindowAway)
{
    AsiakasForm& form = asiakas();
    näytä(form);
    InfoRtf& info = InfoRtfIkkuna();
    info.RtfRuutuun(nullptr, QStringLiteral("{\\rtf1\\ansi Teksti}"));  // beside the active window
    EXPECT_NEAR(info.Left(), form.Left() + form.Width() - 200, 15);
    info.RtfRuutuun(&form, QStringLiteral("{\\rtf1\\ansi   \\par \\tab }"));
    EXPECT_EQ(info.Left(), InfoRtfPoissa);
    EXPECT_EQ(info.Top(), InfoRtfPoissa);
    info.RtfRuutuun(&form, QStringLiteral("{\\rtf1\\ansi Teksti}"));
    info.rtfPois();
    EXPECT_EQ(info.Left(), InfoRtfPoissa);
    EXPECT_EQ(info.Top(), InfoRtfPoissa);
    EXPECT_TRUE(info.isLoaded());
}

}  // namespace zelvo::test
