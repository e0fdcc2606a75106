// Editing cells of the data grid and the flex grid through the key filter: typed keys, Enter,
// Esc and Tab in the cell editor, the focus kept in the grid, and read-only grids never editing.

#include "Kehys.h"

#include "core/asetustiedosto.h"
#include "core/vakiotaulut.h"
#include "forms/kenttakuvaus.h"
#include "forms/runkoyhteydet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace zelvo::test {
namespace {

// A window with a data grid, a flex grid and a notice line; each key into a grid is a text field
// of at most six capital letters or digits.
class MuokkausLomake : public ui::Form {
public:
    MuokkausLomake() : Form(QStringLiteral("MuokkausLomake")) {}
    grid::DataGrid& data() const { return *qobject_cast<grid::DataGrid*>(control(QStringLiteral("Data"))->widget()); }
    grid::FlexGrid& flex() const { return *qobject_cast<grid::FlexGrid*>(control(QStringLiteral("Flex"))->widget()); }
    QStringList tapahtumat;

    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override
    {
        KenttäTyyppi = 0;
        KenttäPituus = 6;
        KenttäIsotKirjaimet = 1;
        Form::onKeyPress(kontrolli, merkki);
    }
    void onGotFocus(ui::Control& kontrolli) override { tapahtumat << "GotFocus " + kontrolli.Name(); }
    void onLostFocus(ui::Control& kontrolli) override { tapahtumat << "LostFocus " + kontrolli.Name(); }

protected:
    void build() override
    {
        addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(0, 5800, 6000, 255);
        addWidgetControl(new grid::DataGrid, QStringLiteral("Data")).Move(0, 0, 6000, 2800);
        addWidgetControl(new grid::FlexGrid, QStringLiteral("Flex")).Move(0, 2900, 6000, 2800);
        addControl(ui::ControlKind::TextBox, QStringLiteral("Teksti")).Move(6100, 0, 1500, 300);
    }
};

class RuudukonMuokkaus : public Kehys {
protected:
    void SetUp() override
    {
        Kehys::SetUp();
        MerkkiKoodi2 = 0;
        lomake().Load();
        lomake().data().setRows({QStringLiteral("1000\tKassa"), QStringLiteral("1910\tPankki")});
        grid::FlexGrid& flex = lomake().flex();
        flex.setRows(3);
        flex.setCols(3);
        flex.setTextMatrix(1, 1, QStringLiteral("1000"));
        flex.setTextMatrix(2, 1, QStringLiteral("1910"));
        näytäJaKohdista(lomake(), QStringLiteral("Data"));
        lomake().tapahtumat.clear();
    }
    void TearDown() override
    {
        ui::forms().reset();
        MerkkiKoodi2 = 0;
        Kehys::TearDown();
    }
    MuokkausLomake& lomake() { return ui::forms().instance<MuokkausLomake>(); }
    // Keys go where the desktop sends them: to the focused widget, the cell editor once it is open.
    void näppäile(const QString& merkit)
    {
        for (QChar merkki : merkit)
            QTest::keyClick(QApplication::focusWidget(), merkki.toLatin1());
    }
    void näppäin(Qt::Key näppäin)
    {
        QTest::keyClick(QApplication::focusWidget(), näppäin);
        QCoreApplication::processEvents();
    }
};

TEST_F(RuudukonMuokkaus, AReadOnlyGridNeverStartsAnEditor)
{
    grid::DataGrid& data = lomake().data();
    data.setCurrentIndex(data.model()->index(0, 1));
    näppäile(QStringLiteral("x"));
    QTest::keyClick(&data, Qt::Key_F2);
    QTest::mouseDClick(data.viewport(), Qt::LeftButton, {}, data.visualRect(data.currentIndex()).center());
    EXPECT_FALSE(data.EditActive());
    EXPECT_EQ(data.cellText(0, 1), QStringLiteral("Kassa"));
}

TEST_F(RuudukonMuokkaus, KeysTypedIntoADataGridCellPassTheKeyFilterAndEnterSavesThem)
{
    grid::DataGrid& data = lomake().data();
    data.setAllowUpdate(true);
    data.setCurrentIndex(data.model()->index(0, 1));
    näppäile(QStringLiteral("ab-1"));
    ASSERT_TRUE(data.EditActive());
    EXPECT_EQ(data.cellEditor()->text(), QStringLiteral("AB-1")) << "the filter made the letters capitals";
    EXPECT_TRUE(lomake().tapahtumat.isEmpty()) << "the focus stayed in the grid: " << lomake().tapahtumat.join(", ").toStdString();
    näppäile(QStringLiteral("234"));
    EXPECT_EQ(data.cellEditor()->text(), QStringLiteral("AB-123"));
    EXPECT_EQ(VirheTeksti, QStringLiteral("Kenttään yritettiin syöttää liikaa merkkejä (max 6 merkkiä)"));
    näppäin(Qt::Key_Return);
    EXPECT_FALSE(data.EditActive());
    EXPECT_EQ(data.cellText(0, 1), QStringLiteral("AB-123"));
    EXPECT_EQ(QApplication::focusWidget(), &data);
    EXPECT_TRUE(lomake().tapahtumat.isEmpty()) << lomake().tapahtumat.join(", ").toStdString();
}

TEST_F(RuudukonMuokkaus, EscapeInTheCellEditorKeepsTheCellAndEnterAsTabMovesOn)
{
    grid::DataGrid& data = lomake().data();
    data.setAllowUpdate(true);
    data.setCurrentIndex(data.model()->index(1, 0));
    näppäile(QStringLiteral("9"));
    näppäin(Qt::Key_Escape);
    EXPECT_FALSE(data.EditActive());
    EXPECT_EQ(data.cellText(1, 0), QStringLiteral("1910"));

    // With Enter as Tab the filter types a Tab: the cell is saved and the next cell is current.
    MerkkiKoodi2 = 1;
    näppäile(QStringLiteral("2"));
    näppäin(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(data.cellText(1, 0), QStringLiteral("2"));
    EXPECT_EQ(data.col(), 1);
}

TEST_F(RuudukonMuokkaus, TheFlexGridEditsThroughItsCellEditorAndKeepsItsHeadings)
{
    grid::FlexGrid& flex = lomake().flex();
    flex.setAllowUpdate(true);
    flex.setFocus();
    QCoreApplication::processEvents();
    lomake().tapahtumat.clear();
    flex.setCurrentCell(0, 1);
    näppäile(QStringLiteral("a"));
    EXPECT_FALSE(flex.EditActive()) << "a heading is never edited";

    // A key on the flex grid is filtered as the flex grid's, and only while it is filtered.
    QList<int16_t> flexTilat;
    runkoKoukut().pikavalinta = [&](int16_t&) { flexTilat << NäppäinFlexTila; };
    flex.setCurrentCell(1, 1);
    näppäile(QStringLiteral("x"));
    ASSERT_TRUE(flex.EditActive());
    EXPECT_EQ(flexTilat, QList<int16_t>({1}));
    EXPECT_EQ(NäppäinFlexTila, 0);
    runkoKoukut().pikavalinta = nullptr;
    QLineEdit& muokkain = *flex.cellEditor();
    // The filter reads the editor's caret: a key typed in the middle replaces the selection there.
    muokkain.setText(QStringLiteral("ABCDEF"));
    muokkain.setSelection(2, 2);
    näppäile(QStringLiteral("q"));
    EXPECT_EQ(muokkain.text(), QStringLiteral("ABQEF"));
    näppäin(Qt::Key_Tab);
    EXPECT_EQ(flex.TextMatrix(1, 1), QStringLiteral("ABQEF"));
    EXPECT_EQ(flex.cellValue(1, 1).toString(), QStringLiteral("ABQEF"));
    EXPECT_TRUE(lomake().tapahtumat.isEmpty()) << lomake().tapahtumat.join(", ").toStdString();
}

TEST_F(RuudukonMuokkaus, LeavingTheCellEditorForAnotherFieldIsLeavingTheGrid)
{
    grid::DataGrid& data = lomake().data();
    data.setAllowUpdate(true);
    data.setCurrentIndex(data.model()->index(0, 0));
    näppäile(QStringLiteral("5"));
    ASSERT_TRUE(data.EditActive());
    lomake().control(QStringLiteral("Teksti"))->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(lomake().tapahtumat, QStringList({"LostFocus Data", "GotFocus Teksti"}));
}

}  // namespace
}  // namespace zelvo::test
