// The input fields and the VAT definitions grid of the parameters dialog: checks on leaving,
// postal codes, account names, the IBAN key, the steppers and the grid's rows.

#include "Parametrikanta.h"
#include "RuudukkoNappaimin.h"

#include "session/postinumerot.h"
#include "core/kysymykset.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"
#include "parameters/ParamForm.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/TabControl.h"

#include <QFile>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

using test::Kirjoita;
using test::Parametrikanta;

// Leaves the field with the text in it, as the user does by moving on.
void Poistu(ParamForm& f, int kenttä, const QString& teksti)
{
    f.Syöttökenttä(kenttä).SetFocus();
    Kirjoita(f, kenttä, teksti);
    // Field 0 receives the focus, or field 1 when field 0 is the one being left: focusing the same
    // field again would not count as leaving it, and its check would not run.
    f.Syöttökenttä(kenttä == 0 ? 1 : 0).SetFocus();
}

TEST(ParamFormKentat, PostalCodeIsCompletedAndAWrongOneNoted)
{
    Parametrikanta kanta;
    // Closed before PnroPak.Dat is written and again after the dialog, so that postal codes opened
    // by one test do not carry over to another.
    PostinumerotSulje();
    QFile pnro(QStringLiteral("PnroPak.Dat"));
    ASSERT_TRUE(pnro.open(QIODevice::WriteOnly));
    // The file holds a single code, so a completed name can come from this record only.
    pnro.write(test::PnroTietue("33100", "TAMPERE"));
    pnro.close();
    kanta.avaa([](ParamForm& f) {
        Poistu(f, 2, QStringLiteral("33100"));
        EXPECT_EQ(f.Syöttökenttä(2).Text(), QStringLiteral("33100 TAMPERE"));
        // Text already following the code is kept: the name in the file does not replace a longer
        // one typed by the user.
        Poistu(f, 2, QStringLiteral("33100 Tampere keskusta"));
        EXPECT_EQ(f.Syöttökenttä(2).Text(), QStringLiteral("33100 Tampere keskusta"));
        Poistu(f, 2, QString());
        // An empty code is noted in the dialog's own label, not in a message box.
        EXPECT_EQ(f.c(QStringLiteral("Huomautusteksti")).Caption(), QStringLiteral("Virheellinen postinumero"));
        // Edits enable Ok. Turning it off puts the dialog back in the state it has before an edit,
        // with nothing to save.
        f.c(QStringLiteral("Ok")).setEnabled(false);
    });
    PostinumerotSulje();
}

// Leaves each field with good and bad content inside one saved session, then reads the stored row
// and the memo to see what survived. Wrong identifiers draw a warning but keep their text, whereas
// a wrong amount rule is cleared from its field.
TEST(ParamFormKentat, WrongIdentifiersWarnAndStillSaveAWrongAmountRuleIsEmptied)
{
    Parametrikanta kanta;
    kanta.talleta([&](ParamForm& f) {
        // An empty business ID is allowed and draws no message.
        Poistu(f, 9, QString());
        EXPECT_TRUE(kanta.viestit().isEmpty());
        // The weights 7, 9, 10, 5, 8, 4, 2 on 1572860 give 7+45+70+10+64+24+0 = 220, which 11
        // divides evenly. The check digit is therefore 0, and 1 is wrong.
        Poistu(f, 9, QStringLiteral("1572860-1"));
        // The check's own words, once.
        EXPECT_EQ(kanta.ui.lastText(), QStringLiteral("Y-tunnus virheellinen: 1572860-1"));
        EXPECT_EQ(f.Syöttökenttä(9).Text(), QStringLiteral("1572860-1"));

        // Reading the messages also empties the list, so the next check sees only what the
        // following fields report.
        kanta.viestit();
        Poistu(f, 66, QStringLiteral("FI2112345600000785"));
        // The account field takes the domestic form as well as an IBAN.
        Poistu(f, 68, QStringLiteral("123456-785"));
        EXPECT_TRUE(kanta.viestit().isEmpty());

        // The weights 7, 3, 1 from the right on 1234 give 28+9+2+7 = 46, and 4 more reaches the
        // next ten, so 12344 is valid and 12345 is not.
        Poistu(f, 69, QStringLiteral("12344"));  // a valid reference
        const QStringList viestit = kanta.viestit();
        EXPECT_TRUE(viestit.isEmpty()) << viestit.join(u'|').toStdString();
        Poistu(f, 69, QStringLiteral("1234 5"));
        // The reference is checked and reported without its blank, while the field keeps the text
        // as typed.
        EXPECT_EQ(kanta.ui.lastText(), QStringLiteral("Virheellinen viitetieto: 12345"));
        EXPECT_EQ(f.Syöttökenttä(69).Text(), QStringLiteral("1234 5"));
        Poistu(f, 68, QStringLiteral("12345"));
        EXPECT_EQ(kanta.ui.lastText(), QStringLiteral("Pankkitili ei ole suomalaisessa eikä iban-muodossa"));

        Poistu(f, 54, QStringLiteral("t:1200-1290[viennit]"));
        EXPECT_EQ(f.Syöttökenttä(54).Text(), QStringLiteral("t:1200-1290[viennit]"));
        // A rule that is not understood is removed from the field, so nothing of it is left to
        // save.
        Poistu(f, 55, QStringLiteral("X:12"));
        EXPECT_TRUE(f.Syöttökenttä(55).Text().isEmpty());
    });
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Ly_tunnus")).toString(), QStringLiteral("1572860-1"));
    // Brackets delimit each entry of the memo, so those inside a value are stored as #1 and #2:
    // [viennit] becomes #1viennit#2.
    EXPECT_TRUE(kanta.memo().contains(QStringLiteral("[EnnakonpidätyksenAlaisetPalkat=\"t:1200-1290#1viennit#2\"]")));
    EXPECT_FALSE(kanta.memo().contains(QStringLiteral("ToimitettuEnnakonpidätys")));
}

// A business ID refused on leaving keeps the user on its field and its tab, also when the user
// left it by clicking another tab: what is typed after the warning lands in the ID, not in the
// other tab's VAT grid. Kept as it was, the ID is let go and saved.
TEST(ParamFormKentat, ARefusedBusinessIdKeepsTheUserOnItsFieldAndTab)
{
    Parametrikanta kanta;
    kanta.talleta([&](ParamForm& f) {
        // Qt reports a focus widget only within the active window, and the checks below compare
        // against it.
        f.window()->activateWindow();
        QApplication::setActiveWindow(f.window());
        ui::TabControl& välilehdet = f.SSTab1();
        f.Syöttökenttä(9).SetFocus();
        // Remembers the tab of the ID field, to show later that the refused click did not change
        // it.
        const int sivu = välilehdet.Tab();
        auto* tunnus = f.Syöttökenttä(9).widgetAs<QLineEdit>();
        ASSERT_TRUE(tunnus);
        ASSERT_EQ(QApplication::focusWidget(), tunnus);
        tunnus->clear();
        QTest::keyClicks(tunnus, QStringLiteral("1572860-"));
        // Drops earlier messages so that the exact list compared below comes from this one
        // leaving.
        kanta.viestit();
        QTabBar* välilehtirivi = välilehdet.tabBar();
        const int määritykset = 2;
        ASSERT_EQ(välilehdet.tabText(määritykset), QStringLiteral("Määritykset"));
        // A real mouse click on the tab is used, because it moves the focus as well as the page;
        // both have to be taken back when the ID is refused.
        QTest::mouseClick(välilehtirivi, Qt::LeftButton, {}, välilehtirivi->tabRect(määritykset).center());
        // Pending events run first, so the tab and the focus are read once they have settled.
        QCoreApplication::processEvents();
        EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Y-tunnuksessa pitää olla 9 nroa (esim. 1234567-0): 1572860-")});
        EXPECT_EQ(välilehdet.Tab(), sivu);
        EXPECT_EQ(QApplication::focusWidget(), tunnus);
        // The field is entered again with its text selected: the corrected ID replaces it.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1572860-0"));
        QCoreApplication::processEvents();
        EXPECT_EQ(tunnus->text(), QStringLiteral("1572860-0"));

        // A wrong ID the user keeps is warned of once and then let go.
        tunnus->setText(QStringLiteral("1572860-2"));
        // The first attempt to leave warns and returns the focus. The second, with the same text
        // still in the field, goes through silently.
        f.Syöttökenttä(0).SetFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(kanta.viestit().size(), 1);
        EXPECT_EQ(QApplication::focusWidget(), tunnus);
        f.Syöttökenttä(0).SetFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(kanta.viestit(), QStringList());
        EXPECT_EQ(QApplication::focusWidget(), f.Syöttökenttä(0).widget());
    });
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Ly_tunnus")).toString(), QStringLiteral("1572860-2"));
}

TEST(ParamFormKentat, AccountFieldsShowTheNameOrTheRangeEnd)
{
    Parametrikanta kanta;
    kanta.avaa([](ParamForm& f) {
        // Account 2939 exists, so its name is shown. 2999 does not, and field 21 shows it as the
        // upper end of a range, while field 28 shows the bare number.
        Kirjoita(f, 21, QStringLiteral("2939"));
        EXPECT_EQ(f.c(QStringLiteral("ViimeinenTiliLabel"), 21).Caption(), QStringLiteral("Alv-velka"));
        Kirjoita(f, 21, QStringLiteral("2999"));
        EXPECT_EQ(f.c(QStringLiteral("ViimeinenTiliLabel"), 21).Caption(), QStringLiteral("<=2999"));
        Kirjoita(f, 28, QStringLiteral("2999"));
        EXPECT_EQ(f.c(QStringLiteral("ViimeinenTiliLabel"), 28).Caption(), QStringLiteral("2999"));

        // An account chosen in the browse lands in the field the lookup was opened from.
        f.Syöttökenttä(53).SetFocus();
        // Entering an account field records its index in HakuKohde, which decides where a browsed
        // account is written.
        EXPECT_EQ(f.HakuKohde, 53);
        // Setting AutoTilinro stands in for a choice in the browse: the number is passed on to
        // field 53 and its label is refreshed.
        f.c(QStringLiteral("AutoTilinro")).setText(QStringLiteral("1763"));
        EXPECT_EQ(f.Syöttökenttä(53).Text(), QStringLiteral("1763"));
        EXPECT_EQ(f.c(QStringLiteral("ViimeinenTiliLabel"), 53).Caption(), QStringLiteral("Alv-saamiset"));
        f.c(QStringLiteral("Ok")).setEnabled(false);
    });
}

TEST(ParamFormKentat, F2TurnsADomesticAccountIntoAnIbanAndEmptiesAWrongOne)
{
    Parametrikanta kanta;
    kanta.avaa([&](ParamForm& f) {
        Kirjoita(f, 66, QStringLiteral("123456-785"));
        // 113 is the key code of F2.
        int16_t f2 = 113;
        int16_t vaihto = 0;
        static_cast<ui::Form&>(f).onKeyDown(f.Syöttökenttä(66), f2, vaihto);
        // The domestic number is padded to 14 digits after its sixth, 123456 00000 785. With FI00
        // moved to the end as 151800 the remainder by 97 is 77, and 98-77 gives the check digits
        // 21.
        EXPECT_EQ(f.Syöttökenttä(66).Text(), QStringLiteral("FI2112345600000785"));
        // The last digit is a check digit: for 123456-78 it is 5, so 9 cannot be converted. The
        // field is emptied and a message shown.
        Kirjoita(f, 66, QStringLiteral("123456-789"));
        // The key code is set afresh, so the second press does not depend on what the first call
        // left in the variable.
        f2 = 113;
        static_cast<ui::Form&>(f).onKeyDown(f.Syöttökenttä(66), f2, vaihto);
        EXPECT_TRUE(f.Syöttökenttä(66).Text().isEmpty());
        EXPECT_FALSE(kanta.viestit().isEmpty());
        f.c(QStringLiteral("Ok")).setEnabled(false);
    });
}

TEST(ParamFormKentat, SteppersMoveDatesAndNumbersWithinTheirLimits)
{
    Parametrikanta kanta;
    kanta.avaa([&](ParamForm& f) {
        // Dates are written as day, month and two-digit year. One step forward from 311226 crosses
        // both month and year to 010127, and one step back returns.
        Kirjoita(f, 7, QStringLiteral("311226"));
        // For these steppers the value 5 means one step up and 15 one step down.
        f.c(QStringLiteral("PvmScroll"), 0).setValue(5);
        EXPECT_EQ(f.Syöttökenttä(7).Text(), QStringLiteral("010127"));
        f.c(QStringLiteral("PvmScroll"), 0).setValue(15);
        EXPECT_EQ(f.Syöttökenttä(7).Text(), QStringLiteral("311226"));

        Kirjoita(f, 12, QStringLiteral("9999"));
        // 9999 is the upper limit of field 12: the step is refused with a note in the label and
        // the number stays. A step down still works and gives 9998.
        f.c(QStringLiteral("ScrollausBar"), 3).setValue(5);
        EXPECT_EQ(f.Syöttökenttä(12).Text(), QStringLiteral("9999"));
        EXPECT_TRUE(f.c(QStringLiteral("Huomautusteksti")).Caption().startsWith(QStringLiteral("Maksimiarvo on")));
        f.c(QStringLiteral("ScrollausBar"), 3).setValue(15);
        EXPECT_EQ(f.Syöttökenttä(12).Text(), QStringLiteral("9998"));
        f.c(QStringLiteral("Ok")).setEnabled(false);
    });
}

TEST(ParamFormAlv, RowsTakeTheAccountNameAcceptDecimalsAndCanBeDeleted)
{
    Parametrikanta kanta;
    // The definitions are one string: percentage, comma, account, with a tab ending each row. This
    // one holds two rows.
    kanta.sql(QStringLiteral("Update Parametrit set Alv_määritykset='24,2939\t14,1763\t'"));
    kanta.talleta([](ParamForm& f) {
        grid::DataGrid& ruudukko = f.AlvMääritysGrid();
        ASSERT_EQ(ruudukko.ApproxCount(), 2);
        // The third column is not stored; its name is looked up from the account in the second.
        EXPECT_EQ(ruudukko.cellText(0, 2), QStringLiteral("Alv-velka"));
        EXPECT_EQ(ruudukko.columnCaption(0), QStringLiteral("Alv-prosentti"));

        // A new row, typed: the percentage with a decimal, then an account that does not exist.
        ASSERT_TRUE(ruudukko.setBookmark(2));
        ruudukko.setCol(0);
        QLineEdit* muokkain = ruudukko.openCellEditor();
        ASSERT_NE(muokkain, nullptr);
        muokkain->setText(QStringLiteral("25,5"));
        // Update commits the cell, which is what enables Ok and, for an account, fills in the
        // name.
        ruudukko.Update();
        EXPECT_TRUE(f.c(QStringLiteral("Ok")).Enabled());
        ruudukko.setCol(1);
        muokkain = ruudukko.openCellEditor();
        ASSERT_NE(muokkain, nullptr);
        muokkain->setText(QStringLiteral("2999"));
        ruudukko.Update();
        EXPECT_EQ(ruudukko.cellText(2, 2), QStringLiteral("Tiliä 2999 ei ole"));

        // An account chosen in the browse goes into the account column only.
        f.HakuKohde = -2;
        ruudukko.setCol(0);
        f.c(QStringLiteral("AutoTilinro")).setText(QStringLiteral("1910"));
        EXPECT_EQ(ruudukko.cellText(2, 1), QStringLiteral("2999"));
        ruudukko.setCol(1);
        f.c(QStringLiteral("AutoTilinro")).setText(QStringLiteral("2939"));
        EXPECT_EQ(ruudukko.cellText(2, 1), QStringLiteral("2939"));
        EXPECT_EQ(ruudukko.cellText(2, 2), QStringLiteral("Alv-velka"));

        // Ctrl+Delete removes the row of 14 %.
        ASSERT_TRUE(ruudukko.setBookmark(1));
        // 46 is the key code of Delete, and 2 is the shift state for Ctrl.
        int16_t poisto = 46;
        int16_t ctrl = 2;
        static_cast<ui::Form&>(f).onKeyDown(f.c(QStringLiteral("AlvMääritysGrid")), poisto, ctrl);
        EXPECT_EQ(f.AlvMääritysTaulukko.size(), 2u);
    });
    // The typed 25,5 is stored with a point, since the comma already separates percentage from
    // account. The dialog is opened once more to show that 25.5 is read back as one value.
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Alv_määritykset")).toString(), QStringLiteral("24,2939\t25.5,2939\t"));
    kanta.avaa([](ParamForm& f) { EXPECT_EQ(f.AlvMääritysGrid().cellText(1, 0), QStringLiteral("25.5")); });
}

}  // namespace
}  // namespace zelvo

namespace zelvo {
namespace {

using test::Parametrikanta;

TEST(ParamFormKentat, KeyFiltersTakeOnlyWhatTheFieldHolds)
{
    Parametrikanta kanta;
    // Sets the stored account number length that the key filter of field 21 is measured against
    // below.
    kanta.sql(QStringLiteral("Update Parametrit set Tilinron_pituus=4"));
    kanta.avaa([&](ParamForm& f) {
        // Keys are sent one by one to the widget, because the filters under test act on typing.
        // The lambda returns what the field let through.
        const auto kirjoita = [&](int kenttä, const char* näppäimet) {
            f.Syöttökenttä(kenttä).SetFocus();
            QTest::keyClicks(f.Syöttökenttä(kenttä).widget(), QString::fromUtf8(näppäimet));
            return f.Syöttökenttä(kenttä).Text();
        };
        // Letters are dropped and the digits around them kept, so 0a9b1 leaves 091.
        EXPECT_EQ(kirjoita(34, "0a9b1"), QStringLiteral("091"));
        EXPECT_EQ(kirjoita(69, "12x3"), QStringLiteral("123"));
        // Field 24 takes no typed text; its value is picked from a list.
        EXPECT_TRUE(kirjoita(24, "abc").isEmpty());
        // The stored length counts, not the one chosen but not yet saved.
        f.c(QStringLiteral("TilinronPituusNappi"), 2).Click();
        // With a stored length of 4, the last two of the six digits are refused.
        EXPECT_EQ(kirjoita(21, "293955"), QStringLiteral("2939"));
        // Lower-case letters are turned into capitals as they are typed.
        EXPECT_EQ(kirjoita(25, "ml"), QStringLiteral("ML"));
        f.c(QStringLiteral("Ok")).setEnabled(false);
    });
}

// An IBAN is typed as the bank prints it, in groups of four: every key lands and it passes.
TEST(ParamFormKentat, AnIbanTypedWithItsBlanksIsKeptWholeAndAccepted)
{
    Parametrikanta kanta;
    kanta.talleta([&](ParamForm& f) {
        for (int kenttä : {66, 68}) {
            f.Syöttökenttä(kenttä).SetFocus();
            // Emptied first, so the result is made of the typed keys alone.
            f.Syöttökenttä(kenttä).setText(QString());
            // The 18 characters of the IBAN and its four blanks make 22, so a length limit counted
            // without blanks would cut off the end.
            QTest::keyClicks(f.Syöttökenttä(kenttä).widget(), QStringLiteral("fi21 1234 5600 0007 85"));
            EXPECT_EQ(f.Syöttökenttä(kenttä).Text(), QStringLiteral("FI21 1234 5600 0007 85")) << kenttä;
            // Clears messages from before the leaving, so the check after it covers the account
            // alone.
            kanta.viestit();
            f.Syöttökenttä(0).SetFocus();
            EXPECT_TRUE(kanta.viestit().isEmpty()) << kenttä;
        }
    });
    EXPECT_TRUE(kanta.memo().contains(QStringLiteral("[MaksuPankkitili=\"FI21 1234 5600 0007 85\"]"))) << kanta.memo().toStdString();
}

TEST(ParamFormKentat, CtrlEnterPressesOkOnlyWhileItIsEnabled)
{
    Parametrikanta kanta;
    kanta.avaa([&](ParamForm& f) {
        QWidget* kenttä = f.Syöttökenttä(0).widget();
        f.Syöttökenttä(0).SetFocus();
        // Nothing has been edited yet, so Ok is disabled and the key must leave the dialog open.
        QTest::keyClick(kenttä, Qt::Key_Return, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.isLoaded());
        // Typing a name enables Ok, and the same key then saves and closes the dialog.
        QTest::keyClicks(kenttä, QStringLiteral("Oy Uusi"));
        QTest::keyClick(kenttä, Qt::Key_Return, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_FALSE(f.isLoaded());
    });
    // Only the last seven characters, the length of the typed text, are compared, so an earlier
    // name in front of them does not matter.
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Yrityksen_nimi")).toString().right(7), QStringLiteral("Oy Uusi"));
}

}  // namespace
}  // namespace zelvo

namespace zelvo {
namespace {

TEST(ParamFormAlv, PercentageTakesOneDecimalUpToAHundredAndTheNameColumnNoTyping)
{
    test::Parametrikanta kanta;
    kanta.avaa([&](ParamForm& f) {
        grid::DataGrid& ruudukko = f.AlvMääritysGrid();
        ruudukko.setFocus();
        ASSERT_TRUE(ruudukko.setBookmark(0));
        // Types into one cell of the current row and returns what its editor let through, or a
        // marker text when the column opens no editor.
        const auto kirjoita = [&](int sarake, const char* näppäimet) {
            ruudukko.setCol(sarake);
            QLineEdit* muokkain = ruudukko.openCellEditor();
            if (!muokkain)
                return QStringLiteral("(ei muokattava)");
            muokkain->clear();
            QTest::keyClicks(muokkain, QString::fromUtf8(näppäimet));
            return muokkain->text();
        };
        EXPECT_EQ(kirjoita(0, "25,5"), QStringLiteral("25,5"));
        // The third key would make 101, above the limit of 100, so it is refused and 10 remains.
        EXPECT_EQ(kirjoita(0, "101"), QStringLiteral("10"));
        EXPECT_EQ(kirjoita(0, "2x4"), QStringLiteral("24"));
        EXPECT_EQ(kirjoita(2, "abc"), QStringLiteral("(ei muokattava)"));
        // Enter in the account column goes on to the percentage of the next row.
        kirjoita(1, "2939");
        // The key goes to whichever widget has the focus, as the cell's editor may hold it instead
        // of the grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(ruudukko.row(), 1);
        EXPECT_EQ(ruudukko.col(), 0);
        EXPECT_EQ(ruudukko.cellText(0, 2), QStringLiteral("Alv-velka"));
        f.c(QStringLiteral("Ok")).setEnabled(false);
    });
}

// Guards the order of events when a cell is left by a click: the current row has already moved on,
// yet the account name must be written to the row that was edited.
TEST(ParamFormAlv, AnAccountLeftByAClickOnAnotherRowNamesItsOwnRow)
{
    Parametrikanta kanta;
    kanta.sql(QStringLiteral("Update Parametrit set Alv_määritykset='24,2939\t14,1763\t'"));
    kanta.talleta([](ParamForm& f) {
        grid::DataGrid& ruudukko = f.AlvMääritysGrid();
        // Fewer digits than an account number has: the cell is left by the click, not completed.
        test::SoluunNäppäillen(ruudukko, 0, 1, QStringLiteral("191"), test::Solunloppu::Klikkaus, {1, 0});
        EXPECT_EQ(ruudukko.cellText(0, 1), QStringLiteral("191"));
        EXPECT_EQ(ruudukko.cellText(0, 2), QStringLiteral("Tiliä 191 ei ole"));
        // The clicked row keeps its own name, so the lookup did not land there.
        EXPECT_EQ(ruudukko.cellText(1, 2), QStringLiteral("Alv-saamiset"));
    });
    // An unknown account is reported in the grid but still saved as typed.
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Alv_määritykset")).toString(), QStringLiteral("24,191\t14,1763\t"));
}

}  // namespace
}  // namespace zelvo

namespace zelvo {
namespace {

// The choice list of the test: takes the row queued, remembers the rows it was shown.
class Valintavastaaja : public ui::Form, public ui::ValintalistaSuoritus {
public:
    // Holds a reference to the caller's string, which therefore has to outlive the form.
    Valintavastaaja(int32_t vastaus, QString& rivit) : Form(ValintalistaFormNimi), vastaus_(vastaus), rivit_(rivit) {}
    int32_t ValintalistaSuorita(const QString&, QString&, int32_t& valinta, QString& lista, QString&) override
    {
        rivit_ = lista;
        // The chosen row is handed back both through the parameter and as the return value.
        valinta = vastaus_;
        return vastaus_;
    }

private:
    int32_t vastaus_;
    QString& rivit_;
};

TEST(ParamFormKentat, PreviousYearsTableSetIsChosenNotTyped)
{
    test::Parametrikanta kanta;
    // An earlier year's set is recognised by a table named Tilit_ and a date. One field copied
    // from the current Tilit is enough to create it.
    jet::TableDef taulu(QStringLiteral("Tilit_20101231"));
    taulu.appendField(*Tietokanta->tableDef(QStringLiteral("Tilit"))->field(QStringLiteral("Tilinro")));
    ASSERT_TRUE(Tietokanta->appendTableDef(taulu));
    // The choice lists the earlier years' tables that are open.
    ASSERT_TRUE(TaulutKerää());
    QString rivit;
    // Replaces the choice list with the answering form, which picks row 1. It must be registered
    // before F6 opens the list.
    ui::forms().registerForm(ValintalistaFormNimi, [&rivit] { return std::make_unique<Valintavastaaja>(1, rivit); });
    kanta.avaa([&](ParamForm& f) {
        f.Syöttökenttä(24).SetFocus();
        QTest::keyClicks(f.Syöttökenttä(24).widget(), QStringLiteral("abc"));
        EXPECT_TRUE(f.Syöttökenttä(24).Text().isEmpty());
        QTest::keyClick(f.Syöttökenttä(24).widget(), Qt::Key_F6);
        // The list shows the date without its table prefix, each row ending in a line break. Row 1
        // is the sole entry, and its text goes into the field.
        EXPECT_EQ(rivit, QStringLiteral("20101231\r\n"));
        EXPECT_EQ(f.Syöttökenttä(24).Text(), QStringLiteral("20101231"));
        f.c(QStringLiteral("Ok")).setEnabled(false);
    });
}

}  // namespace
}  // namespace zelvo
