#include "ScriptedUiServices.h"

#include "session/tietoja.h"
#include "platform/ui/FormRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

class Tietoja : public ::testing::Test {
protected:
    void TearDown() override { ui::forms().reset(); }
    ScriptedUiServices ui;
};

TEST_F(Tietoja, AboutBoxShowsItsTextsAndTellsThatSystemInformationIsUnavailable)
{
    bool aukiLaatikonJälkeen = false;
    frmAbout& laatikko = ui::forms().instance<frmAbout>();
    ui.modalActions.push_back([&](QWidget&) {
        EXPECT_EQ(laatikko.Caption(), QStringLiteral("Tietoja ohjelmasta"));
        EXPECT_EQ(laatikko.control(QStringLiteral("lblTitle"))->Caption(), QStringLiteral("Zelvo-kirjanpito-ohjelma"));
        EXPECT_EQ(laatikko.control(QStringLiteral("lblVersion"))->Caption(), QStringLiteral("Versio 14d"));
        EXPECT_EQ(laatikko.control(QStringLiteral("Tekijätiedot"))->Caption(), QStringLiteral("Tekijä"));
        laatikko.control(QStringLiteral("cmdSysInfo"))->Click();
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

TEST_F(Tietoja, EveryTextOfTheAboutBoxShowsWholeAtTheDefaultFont)
{
    frmAbout& laatikko = ui::forms().instance<frmAbout>();
    QStringList leikatut;
    ui.modalActions.push_back([&](QWidget& ikkuna) {
        for (QLabel* teksti : ikkuna.findChildren<QLabel*>()) {
            const int tarve = teksti->wordWrap() ? teksti->heightForWidth(teksti->width()) : teksti->sizeHint().height();
            const QRect ikkunassa(teksti->mapTo(&ikkuna, QPoint(0, 0)), teksti->size());
            const bool leveyttäRiittää = teksti->wordWrap() || teksti->sizeHint().width() <= teksti->width();
            if (teksti->height() < tarve || !leveyttäRiittää || !ikkuna.rect().contains(ikkunassa))
                leikatut << teksti->objectName();
        }
        for (QPushButton* painike : ikkuna.findChildren<QPushButton*>()) {
            if (!ikkuna.rect().contains(QRect(painike->mapTo(&ikkuna, QPoint(0, 0)), painike->size())))
                leikatut << painike->objectName();
        }
    });
    // The texts of the help menu's about box, and longer ones.
    laatikko.FormAloitus(QStringLiteral("Tietoja ohjelmasta"), QStringLiteral("Zelvo-kirjanpito-ohjelma"),
                         QStringLiteral("Versio 14d (1.0.0)"),
                         QStringLiteral("Zelvo-kirjanpito-ohjelma: kahdenkertainen kirjanpito pienille yrityksille"),
                         QStringLiteral("Ohjelman tiedot ovat yrityksen kirjanpitoa: ota tietokannasta varmuuskopio "
                                        "säännöllisesti ja säilytä varmuuskopiot toisessa paikassa kuin tietokone."),
                         QStringLiteral("Zelvo-kirjanpito"));
    EXPECT_TRUE(leikatut.isEmpty()) << leikatut.join(u' ').toStdString();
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
    EXPECT_GT(tekstit[1].place.y(), tekstit[0].place.y());
    info.InfoFormAloita();
    EXPECT_TRUE(info.window()->texts().isEmpty());
}

}  // namespace

}  // namespace zelvo::test
