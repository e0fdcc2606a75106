// The shortcuts typed into a field of a window as the user types them, with the whole program
// installed: the window they open, or the main window, has the focus afterwards.

#include "Kaikkiikkunat.h"

#include "core/huomautus.h"
#include "vouchers/KirjausForm.h"
#include "parameters/ParamForm.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"

#include <QTest>

namespace zelvo::test {
namespace {

class PikanappaimetKentästä : public Kaikkiikkunat {
protected:
    void SetUp() override
    {
        Ohjelmakansio::SetUp();
        // The chart's first account is a heading; values flow between the windows unconfirmed.
        ohjelmaKäyntiin({QStringLiteral("('1000', 'VASTAAVAA', 0, 1000)"), QStringLiteral("('1910', 'Pankki', -1, 1910)")},
                        {{QStringLiteral("ParPäivRuudutAutom"), true}});
        ui.programsStart = false;
    }

    ui::Form& pääikkuna() { return *ui::forms().loadedForm(PääikkunaNimi); }

    // The account window from its menu, with the focus in its first field that takes keys.
    QWidget* tilienKenttä()
    {
        ui::MenuItem* tilit = pääikkuna().menu(QStringLiteral("MenuYllapito"), 0);
        EXPECT_TRUE(tilit);
        if (!tilit)
            return nullptr;
        tilit->trigger();
        QApplication::processEvents();
        ui::Form* ikkuna = ui::forms().loadedForm(QStringLiteral("TiliForm"));
        EXPECT_TRUE(ikkuna && ikkuna->Visible()) << ui.lastText().toStdString();
        if (!ikkuna)
            return nullptr;
        for (const ui::Control* kontrolli : ikkuna->controls())
            if (kirjoitettava(*kontrolli)) {
                QWidget* kenttä = kontrolli->widget();
                ikkuna->window()->activateWindow();
                kenttä->setFocus();
                QApplication::processEvents();
                return kenttä;
            }
        ADD_FAILURE() << "the account window has no field to type into";
        return nullptr;
    }
};

TEST_F(PikanappaimetKentästä, CtrlShiftAltPOpensTheParametersWindow)
{
    QWidget* kenttä = tilienKenttä();
    ASSERT_TRUE(kenttä);
    // The parameters window is modal: what has the focus is seen while it is up.
    QString aktiivinen;
    ui.modalActions.push_back([&](QWidget&) {
        aktiivinen = ui::forms().active() ? ui::forms().active()->Name() : QString();
        if (ui::Form* parametrit = ui::forms().loadedForm(ParamFormNimi))
            parametrit->Unload();
    });
    QTest::keyClick(kenttä, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(ui.modalsRun.size(), 1) << ui.lastText().toStdString();
    EXPECT_EQ(aktiivinen, ParamFormNimi);
}

TEST_F(PikanappaimetKentästä, TheParagraphKeyGivesTheMainWindowTheFocusAndTypesNothing)
{
    QWidget* kenttä = tilienKenttä();
    ASSERT_TRUE(kenttä);
    const QString ennen = kenttä->property("text").toString();
    QTest::sendKeyEvent(QTest::Click, kenttä, Qt::Key_section, QStringLiteral("§"), Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_EQ(kenttä->property("text").toString(), ennen);
    EXPECT_EQ(ui::forms().active(), &pääikkuna());
}

// The voucher window from its menu, with Ctrl+T typed in its voucher-number field: the account
// window that opens shows its first account, a heading.
ui::Form* tilitTositenumerosta(ui::Form& pääikkuna, ui::Form*& kirjaus)
{
    pääikkuna.menu(QStringLiteral("KirjausAlaValikko"), 0)->trigger();
    QApplication::processEvents();
    kirjaus = ui::forms().loadedForm(KirjausFormNimi);
    EXPECT_TRUE(kirjaus && kirjaus->Visible()) << ui::forms().loaded().size();
    if (!kirjaus)
        return nullptr;
    QWidget* tositenumero = kirjaus->control(QStringLiteral("TietoKenttä"), 0)->widget();
    kirjaus->window()->activateWindow();
    tositenumero->setFocus();
    QApplication::processEvents();
    QTest::keyClick(tositenumero, Qt::Key_T, Qt::ControlModifier);
    QApplication::processEvents();
    ui::Form* tilit = ui::forms().loadedForm(QStringLiteral("TiliForm"));
    EXPECT_TRUE(tilit && tilit->Visible());
    if (!tilit)
        return nullptr;
    EXPECT_EQ(ui::forms().active(), tilit);
    EXPECT_EQ(tilit->control(QStringLiteral("TietoKenttä"), 0)->Text(), QStringLiteral("1000"));
    return tilit;
}

// The voucher's account field keeps what the user typed there (nothing) when the account window is
// closed without a move, by the mouse or by Alt+S, though the account number field is left then.
TEST_F(PikanappaimetKentästä, ClosingTheAccountWindowFromCtrlTGivesTheVoucherNoAccount)
{
    for (const bool hiirellä : {false, true}) {
        SCOPED_TRACE(hiirellä ? "Sulje clicked" : "Alt+S");
        ui::Form* kirjaus = nullptr;
        ui::Form* tilit = tilitTositenumerosta(pääikkuna(), kirjaus);
        ASSERT_TRUE(tilit);
        ASSERT_TRUE(tilit->control(QStringLiteral("TietoKenttä"), 0)->widget()->hasFocus());
        if (hiirellä)
            QTest::mouseClick(tilit->control(QStringLiteral("Sulje"))->widget(), Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_FALSE(tilit->Visible());
        EXPECT_EQ(kirjaus->control(QStringLiteral("TietoKenttä"), 2)->Text(), QString());
        EXPECT_EQ(kirjaus->control(QStringLiteral("TilinNimiLabel"))->Caption(), QString());
        kirjaus->Unload();
    }
}

// The account the user moves to in the account window reaches the voucher's account field.
TEST_F(PikanappaimetKentästä, CtrlTFromTheVoucherNumberGivesTheVoucherTheAccountMovedTo)
{
    ui::Form* kirjaus = nullptr;
    ui::Form* tilit = tilitTositenumerosta(pääikkuna(), kirjaus);
    ASSERT_TRUE(tilit);
    const ui::Control& tilinumero = *kirjaus->control(QStringLiteral("TietoKenttä"), 2);
    EXPECT_EQ(tilinumero.Text(), QString());

    QTest::mouseClick(tilit->control(QStringLiteral("SelButton"), 2)->widget(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(tilit->control(QStringLiteral("TietoKenttä"), 0)->Text(), QStringLiteral("1910"));
    EXPECT_EQ(tilinumero.Text(), QStringLiteral("1910")) << "the account the user moved to reaches the voucher";
    tilit->Unload();
    kirjaus->Unload();
}

}  // namespace
}  // namespace zelvo::test
