/*
 * Opens the about box and the info window through the form registry and checks their captions,
 * controls and printed lines. The about box is modal, so its test queues an action that makes the
 * checks and clicks while the box is open. What remains after closing is checked once the opening
 * call has returned.
 */
#include "ScriptedUiServices.h"

#include "app/tietoja.h"
#include "platform/ui/FormRegistry.h"

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

class Tietoja : public ::testing::Test {
protected:
    // The registry outlives a single test, so forms left in it would carry captions and printed
    // lines over to the next one.
    void TearDown() override { ui::forms().reset(); }
    ScriptedUiServices ui;
};

TEST_F(Tietoja, AboutBoxShowsItsTextsAndTellsThatSystemInformationIsUnavailable)
{
    bool aukiLaatikonJälkeen = false;
    frmAbout& laatikko = ui::forms().instance<frmAbout>();
    // Must be queued before FormAloitus, which runs it while the box is open.
    ui.modalActions.push_back([&](QWidget&) {
        EXPECT_EQ(laatikko.Caption(), QStringLiteral("Tietoja ohjelmasta"));
        EXPECT_EQ(laatikko.control(QStringLiteral("lblTitle"))->Caption(), QStringLiteral("Zelvo-kirjanpito-ohjelma"));
        EXPECT_EQ(laatikko.control(QStringLiteral("lblVersion"))->Caption(), QStringLiteral("Versio 14d"));
        EXPECT_EQ(laatikko.control(QStringLiteral("Tekijätiedot"))->Caption(), QStringLiteral("Tekijä"));
        laatikko.control(QStringLiteral("cmdSysInfo"))->Click();
        // Read between the two clicks, so it tells whether the message alone closed the box.
        aukiLaatikonJälkeen = laatikko.Visible();
        laatikko.control(QStringLiteral("cmdOK"))->Click();
    });
    laatikko.FormAloitus(QStringLiteral("Tietoja ohjelmasta"), QStringLiteral("Zelvo-kirjanpito-ohjelma"),
                         QStringLiteral("Versio 14d"), QStringLiteral("Kuvaus"), QStringLiteral("Varoitus"),
                         QStringLiteral("Tekijä"));
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    EXPECT_TRUE(aukiLaatikonJälkeen);
    EXPECT_FALSE(laatikko.isLoaded());
}

TEST_F(Tietoja, InfoWindowPrintsLinesBelowEachOtherAndClearsAtEachStart)
{
    InfoForm& info = ui::forms().instance<InfoForm>();
    info.InfoFormAloita();
    EXPECT_EQ(info.Caption(), QStringLiteral("Info"));
    info.InfoFormTulostarivi(QStringLiteral("Ensimmäinen"));
    info.InfoFormTulostarivi(QStringLiteral("Toinen"));
    const auto& tekstit = info.window()->texts();
    ASSERT_EQ(tekstit.size(), 2);
    EXPECT_EQ(tekstit[1].text, QStringLiteral("Toinen"));
    // Only the order is compared, so the test does not depend on the font's line height.
    EXPECT_GT(tekstit[1].place.y(), tekstit[0].place.y());
    info.InfoFormAloita();
    EXPECT_TRUE(info.window()->texts().isEmpty());
}

}  // namespace

}  // namespace zelvo::test
