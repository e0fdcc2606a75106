/*
 * Checks the F7 search over an unbound grid and the conversion between its rows and bookmarks. The
 * form gives the cell texts through GetUserData, while the fake grid just records where it is
 * moved. A search asks for its text in a question box, whose answer must be scripted beforehand,
 * and then leaves its row in RunkoTila::EtsintäRivi and its outcome in the notice. Ctrl+F7 goes on
 * from that global row, so SetUp puts it back to zero.
 */
#include "huomautus_test.h"

#include "ScriptedUiServices.h"
#include "core/ruudukkohaku.h"
#include "core/valitysmuuttujat.h"
#include "platform/ui/LateBound.h"
#include "platform/ui/SidomatonRuudukko.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace zelvo;

namespace {

class FakeGrid : public QWidget, public ui::SidomatonRuudukko {
public:
    int32_t ApproxCount() const override { return rows; }
    int32_t ColumnsCount() const override { return 2; }
    void setCol(int32_t column) override { currentColumn = column; }
    void setBookmarkRow(int32_t row) override { currentRow = row; }
    int32_t rows = 8;
    int32_t currentColumn = -1;
    // Stays -1 until something moves the grid, which is how the cancel test sees that no row was
    // chosen.
    int32_t currentRow = -1;
};

// A form with an unbound grid whose cells it gives: row r holds "rivi r" and "xabcx" in row 4
// and row 6.
class GridForm : public test::NoticeForm, public ui::SidomatonData {
public:
    GridForm() : NoticeForm("Ruudukko") {}
    QString GetUserData(int32_t row, int32_t column) override
    {
        // The blanks around the text must not show in the notice, which gives the find as XABCX.
        if (column == 1 && (row == 4 || row == 6))
            return " xabcx ";
        return QStringLiteral("rivi %1").arg(row);
    }
    FakeGrid* grid = nullptr;

protected:
    void build() override
    {
        NoticeForm::build();
        grid = new FakeGrid;
        addWidgetControl(grid, "Taulukko").Move(0, 600, 6000, 1500);
    }
};

TEST(UnboundGridBookmarks, RowsAndBookmarks)
{
    // Rows count from zero. Without a bookmark the second argument picks the end: -1 gives 12, one
    // past the last row 11, and 0 gives -1, one before the first.
    EXPECT_EQ(KirjanmerkkiRiviksi(QVariant(), -1, 12), 12);
    EXPECT_EQ(KirjanmerkkiRiviksi(QVariant(), 0, 12), -1);
    // In a grid of 12 rows the last one is 11, so a bookmark for row 12 is refused with -9999.
    EXPECT_EQ(KirjanmerkkiRiviksi(RiviKirjanmerkiksi(12), 0, 12), -9999);
    EXPECT_EQ(KirjanmerkkiRiviksi(RiviKirjanmerkiksi(3), 0, 12), 3);
    EXPECT_EQ(RiviKirjanmerkiksi(3), " 3");
}

class GridSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        RunkoTila::EtsintäRivi = 0;
        form.Load();
        grid = form.control("Taulukko");
    }
    void TearDown() override
    {
        KysymysPeruttu = 0;  // a cancel answered here is not the next test's
        ui::forms().reset();
    }

    // Answers the question box with a text, or cancels it when none is given.
    void answer(std::optional<QString> text)
    {
        // Runs only when the box is open, after answer has returned, so the text is captured by
        // value.
        scripted.modalActions.push_back([text](QWidget& window) {
            ui::Form* box = ui::forms().loadedForm(window.objectName());
            if (!text)
                return;  // closed from its frame
            box->control("KysymysruutuTieto")->setText(*text);
            box->control("Ok")->Click();
        });
    }

    test::ScriptedUiServices scripted;
    GridForm& form = ui::forms().instance<GridForm>();
    ui::Control* grid = nullptr;
    QString searched;
};

TEST_F(GridSearch, F7FindsTheTextInAnyCaseAnywhereInACell)
{
    // The answer is trimmed and put in capitals before the search, as searched shows. Key and
    // shift are passed by reference and set to zero on a find, so that the key is not handled
    // again.
    answer(" abc ");
    int16_t key = 118;
    int16_t shift = 0;
    EXPECT_EQ(TaulukkoEtsiSidomaton(form, *grid, key, shift, searched), -1);
    EXPECT_EQ(searched, "ABC");
    EXPECT_EQ(key, 0);
    EXPECT_EQ(shift, 0);
    EXPECT_EQ(RunkoTila::EtsintäRivi, 4);
    EXPECT_EQ(form.grid->currentRow, 4);
    EXPECT_EQ(form.grid->currentColumn, 1);
    EXPECT_EQ(form.notice()->Caption(), "Löytyi etsittävä tieto: XABCX");

    // Ctrl+F7 goes on from the next row without asking.
    key = 118;
    shift = 2;
    EXPECT_EQ(TaulukkoEtsiSidomaton(form, *grid, key, shift, searched), -1);
    EXPECT_EQ(RunkoTila::EtsintäRivi, 6);
    EXPECT_EQ(scripted.modalsRun.size(), 1);  // asked only the first time
    // The last find was row 6, so only row 7 of the 8 is left. The search ends there and does not
    // start again from the top, where row 4 would match.
    key = 118;
    shift = 2;
    EXPECT_EQ(TaulukkoEtsiSidomaton(form, *grid, key, shift, searched), 0);
    EXPECT_EQ(key, 118);  // a miss leaves the key
    EXPECT_EQ(form.notice()->Caption(), "Ei löytynyt etsittävää tietoa: ABC");
}

TEST_F(GridSearch, CtrlF7WithoutATextAsksAndACancelSearchesNothing)
{
    answer(std::nullopt);
    int16_t key = 118;
    // Ctrl+F7 would go on with the earlier text, but searched is still empty, so the question
    // comes up as for a plain F7.
    int16_t shift = 2;
    EXPECT_EQ(TaulukkoEtsiSidomaton(form, *grid, key, shift, searched), 0);
    EXPECT_EQ(scripted.modalsRun.size(), 1);
    EXPECT_TRUE(searched.isEmpty());
    EXPECT_EQ(form.notice()->Caption(), "");
    EXPECT_EQ(form.grid->currentRow, -1);
}

TEST_F(GridSearch, OtherKeysPassUntouched)
{
    int16_t key = 117;
    int16_t shift = 0;
    // A text is ready to be sought, yet another key neither starts a search nor opens the
    // question.
    searched = "x";
    EXPECT_EQ(TaulukkoEtsiSidomaton(form, *grid, key, shift, searched), 0);
    EXPECT_EQ(key, 117);
    EXPECT_TRUE(scripted.modalsRun.isEmpty());
}

}  // namespace
