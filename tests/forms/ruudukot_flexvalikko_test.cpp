// The right-click menus of flex grids: which items each offers, the subtotal-column commands, the
// print and export hand-overs, and the commands passed on to the dispatcher and the form.

#include "database/taulut_tietueet.h"
#include "forms/ikkunaavaajat.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "forms/ruudukot_flexvalikko.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/LateBound.h"
#include "platform/ui/Twips.h"
#include "ruudukot_tilit.h"

#include <QTest>

namespace zelvo::test {
namespace {

// Records the form's items of the menu shown and chooses the one with the caption asked for.
class Valitsija : public PopupIsäntä {
public:
    // Caption of the item to choose. With an empty text none of the captioned items matches and
    // the menu closes without a choice.
    QString valitaan;
    QStringList näytetyt;
    int kertoja = 0;
    bool näytä(const PopupValikko& valikko, int16_t& valittu, int16_t&) override
    {
        ++kertoja;
        näytetyt.clear();
        // Skips the three built-in slots at the start and the submenu slot at the end. The answer
        // counts slots from one, so a match at index 3 is reported as 4.
        for (int i = 3; i < PopupPaikkoja - 1; ++i) {
            if (!valikko[size_t(i)].näkyvä)
                continue;
            näytetyt << valikko[size_t(i)].teksti;
            if (valikko[size_t(i)].teksti == valitaan)
                valittu = int16_t(i + 1);
        }
        return true;
    }
};

// A browse window with a flex grid; its own command is "Oma", every other one it lets pass.
class FlexLomake : public ui::Form, public ui::PopupToiminnot {
public:
    FlexLomake() : Form(QStringLiteral("FlexLomake")) { hookUse = {false, false, false, false}; }
    grid::FlexGrid& taulukko() const { return *control(QStringLiteral("Taulukko"))->widgetAs<grid::FlexGrid>(); }
    QStringList ajetut;
    // Clearing the globals is how the form says that a command was its own. For any other command
    // they stay set, so the caller can see that it is still open and pass it on.
    void PopupToimintoSuorita() override
    {
        ajetut << PopupKomento;
        if (PopupKomento == QStringLiteral("Oma")) {
            PopupKomento.clear();
            PopupValittu = 0;
        }
    }
    // A MouseDown of the grid opens the browse menu, as browse windows do.
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override
    {
        // The menu's result is stored in tulos because this handler answers 0 in each case, and a
        // test could not see it otherwise. sarake and ryhmät are the window's own, so the menu's
        // changes to them last from one click to the next.
        if (kontrolli.Name() == QStringLiteral("Taulukko"))
            tulos = FlexPopupValikko(*this, painike, vaihto, x, y, tietue, taulukko(), sarake, ryhmät);
        return 0;
    }
    // Not owned by the window: the fixture's rs holds the recordset, and klikkaa sets this pointer
    // anew before each click.
    jet::Recordset* tietue = nullptr;
    int sarake = -1;
    QString ryhmät;
    int16_t tulos = -9;

protected:
    void build() override { addWidgetControl(new grid::FlexGrid, QStringLiteral("Taulukko")).Move(0, 0, 9000, 3000); }
};

class FlexValikot : public RuudukkoKehys {
protected:
    void SetUp() override
    {
        RuudukkoKehys::SetUp();
        yritysAvaa();
        PopupIsäntäAseta(&valitsija);
        // The hook captures the fixture itself, so it must not stay installed after the fixture is
        // gone. TearDown clears it, and the menu host as well.
        SovellusToimintoKoukku = [this](QString& pyyntö) { return vastaa(pyyntö); };
        // Fresh hooks have no print or export targets. A test sets just those it needs, and the
        // ones left empty count as not available.
        flexValikkoKoukut() = FlexValikkoKoukut();
        lisää({{"1000", "Kassa", 1.5}, {"1910", "Pankki", 2}});
        rs = tilit();
        // The underscore is there for the print test, which expects the heading to read "Tilien
        // selaus" with a space.
        ikkuna().setCaption(QStringLiteral("Tilien_selaus"));
        ikkuna().Show();
        täytä();
    }
    void TearDown() override
    {
        SovellusToimintoKoukku = nullptr;
        flexValikkoKoukut() = FlexValikkoKoukut();
        PopupIsäntäAseta(nullptr);
        // The recordset is closed before the base fixture takes down the database it was opened
        // from.
        rs.reset();
        RuudukkoKehys::TearDown();
    }
    // The dispatcher: the account column gets two items of its own; "PopUp" requests are noted.
    int16_t vastaa(QString& pyyntö)
    {
        // A request is one text that carries named values in sections. Each request's action is
        // noted, so tests can check both what was asked and in which order.
        const QString toiminto = ToimintopyyntöArvo(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"));
        pyynnöt << toiminto;
        if (toiminto == QStringLiteral("PopUpValinnat")) {
            const QString kenttä = ToimintopyyntöArvo(pyyntö, QStringLiteral("Selausruutu"), QStringLiteral("Kenttä"));
            const QString arvo = ToimintopyyntöArvo(pyyntö, QStringLiteral("Selausruutu"), QStringLiteral("AlkionArvo"));
            // The extra command depends on the clicked column's heading and carries the clicked
            // cell's value, for example "Pääkirjaselaus tilistä 1000". For other columns the
            // request goes back without any commands added.
            if (kenttä.compare(QStringLiteral("tilinro"), Qt::CaseInsensitive) == 0)
                ToimintopyyntöAseta(pyyntö, QStringLiteral("Paluuarvo"), QStringLiteral("PopUpKomennot"),
                                    QStringLiteral("/Pääkirjaselaus tilistä ") + arvo);
            return -1;
        }
        // The command's text is noted right after the word "PopUp", so the two stand side by side
        // in pyynnöt. The answer 0 means that the dispatcher did not take the command.
        if (toiminto == QStringLiteral("PopUp"))
            pyynnöt << ToimintopyyntöArvo(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("PopUpToimintoTeksti"));
        return 0;
    }
    FlexLomake& ikkuna() { return ui::forms().instance<FlexLomake>(); }
    void täytä()
    {
        grid::FlexGrid& t = ikkuna().taulukko();
        t.setCols(rs->fieldCount() + 1);
        t.setRows(1);
        // Row 0 gets the field names. The menu tells the dispatcher which field was clicked, and
        // the account column is recognised by that name.
        for (int k = 0; k < rs->fieldCount(); ++k)
            t.setTextMatrix(0, k + 1, rs->field(k).def.name);
        for (bool on = rs->moveFirst(); on && !rs->eof(); on = rs->moveNext()) {
            t.setRows(t.Rows() + 1);
            for (int k = 0; k < rs->fieldCount(); ++k)
                t.setTextMatrix(t.Rows() - 1, k + 1, rs->value(k).value_or(QVariant()));
        }
        rs->moveFirst();
    }
    // A click on the cell: a right click opens the browse menu through the window's MouseDown;
    // the result is the menu's (-9 when none ran).
    int16_t klikkaa(int rivi, int sarake, const QString& valinta = QString(), Qt::MouseButton painike = Qt::RightButton)
    {
        valitsija.valitaan = valinta;
        // The list is set again for each click because the menu empties it, even when the click is
        // refused and no menu is shown.
        PopupKomentolista = QStringLiteral("Oma/");
        ikkuna().tietue = rs.get();
        ikkuna().tulos = -9;
        grid::FlexGrid& t = ikkuna().taulukko();
        const QPoint kohta = t.visualRect(t.model()->index(rivi, sarake)).center();
        QTest::mousePress(t.viewport(), painike, {}, kohta);
        QTest::mouseRelease(t.viewport(), painike, {}, kohta);
        return ikkuna().tulos;
    }
    // The cell's middle in twips from the grid's corner, as a MouseDown gives it.
    QPointF kohta(int rivi, int sarake)
    {
        grid::FlexGrid& t = ikkuna().taulukko();
        // visualRect measures from the viewport's corner, so the point is first moved to the
        // grid's own coordinates and only then turned into twips.
        const QPoint p = t.viewport()->mapTo(&t, t.visualRect(t.model()->index(rivi, sarake)).center());
        return QPointF(ui::pixelsToTwips(p.x()), ui::pixelsToTwips(p.y()));
    }
    // Calls the report menu directly with button 2 and no modifier, without going through the
    // window's MouseDown. The row and column reach it only as a point, and the column it finds
    // comes back in sarake_.
    int16_t raporttivalikko(int rivi, int sarake, jet::Recordset* tietue)
    {
        const QPointF p = kohta(rivi, sarake);
        return FlexPopupValikkoRaportti(ikkuna(), 2, 0, p.x(), p.y(), tietue, ikkuna().taulukko(), sarake_);
    }
    QString& ryhmät() { return ikkuna().ryhmät; }

    Valitsija valitsija;
    std::unique_ptr<jet::Recordset> rs;
    QStringList pyynnöt;
    int sarake_ = -1;
};

TEST_F(FlexValikot, OnlyARightClickOnADataCellShowsTheBrowseMenu)
{
    // Three clicks that must not open a menu: the heading row, the heading column and a left click
    // on a data cell.
    EXPECT_EQ(klikkaa(0, 2), 0);
    klikkaa(1, 0);
    klikkaa(1, 2, QString(), Qt::LeftButton);
    EXPECT_EQ(valitsija.kertoja, 0);
    EXPECT_TRUE(PopupKomentolista.isEmpty());
}

TEST_F(FlexValikot, BrowseMenuItemsAndTheSubtotalColumnCommands)
{
    // Merging is turned on first so that the Riveittäin command at the end of the test has
    // something to switch off.
    ikkuna().taulukko().setMergeCells(grid::FlexGrid::MergeFree);
    // The answer 1 tells the window that the subtotal columns changed; the Riveittäin command
    // below gives 0. The column clicked is added to the empty ryhmät, which becomes "1".
    EXPECT_EQ(klikkaa(1, 1, QStringLiteral("Välisummasarake")), 1);
    EXPECT_EQ(valitsija.näytetyt,
              QStringList({"Oma", "Tulosta", "Tallenna tiedot levylle", "Välisummasarake", "Siirrä tiedot Exceliin",
                           "Siirrä tiedot Wordiin", "Muu tulostus (rtf-teksti)", "Riveittäin (samoja ei yhdistetä)",
                           "Pääkirjaselaus tilistä 1000"}));
    EXPECT_EQ(ryhmät(), QStringLiteral("1"));
    EXPECT_EQ(ikkuna().sarake, 1);
    EXPECT_EQ(PopupValittu, 0);
    EXPECT_TRUE(PopupKomentolista.isEmpty());

    // Column 1 is now a subtotal column, so the menu offers to remove it in place of adding it.
    // Taking away the last one leaves ryhmät empty.
    EXPECT_EQ(klikkaa(2, 1, QStringLiteral("Poista välisummasarake")), 1);
    EXPECT_TRUE(valitsija.näytetyt.contains(QStringLiteral("Ei välisummia")));
    EXPECT_FALSE(valitsija.näytetyt.contains(QStringLiteral("Välisummasarake")));
    EXPECT_TRUE(valitsija.näytetyt.contains(QStringLiteral("Pääkirjaselaus tilistä 1910"))) << "the row clicked";
    EXPECT_EQ(ryhmät(), QString());

    // Two columns are set by hand to show that "Ei välisummia" clears the whole list, not just the
    // column clicked.
    ryhmät() = QStringLiteral("2,1");
    EXPECT_EQ(klikkaa(1, 1, QStringLiteral("Ei välisummia")), 1);
    EXPECT_EQ(ryhmät(), QString());

    EXPECT_EQ(klikkaa(1, 1, QStringLiteral("Riveittäin (samoja ei yhdistetä)")), 0);
    EXPECT_EQ(ikkuna().taulukko().MergeCells(), 0);
}

TEST_F(FlexValikot, EmptyRecordsetOffersOnlyTheDispatchersAndTheFormsItems)
{
    // Only the recordset is replaced; the grid still shows the old rows. The print and export
    // items disappear with the records, while the dispatcher's item stays because its value 1000
    // is read from the grid cell.
    rs = db->openRecordset(QStringLiteral("Select * From Tilit Where Tilinro='0'"));
    klikkaa(1, 1);
    EXPECT_EQ(valitsija.näytetyt, QStringList({"Oma", "Pääkirjaselaus tilistä 1000"}));
}

TEST_F(FlexValikot, OtherCommandsGoToTheDispatcherThenTheForm)
{
    // The form clears its own command, so no "PopUp" request follows. A command the form does not
    // know goes from the form to the dispatcher and, as that answers 0, back to the form, which is
    // why it is noted twice below.
    EXPECT_EQ(klikkaa(1, 1, QStringLiteral("Oma")), 0);
    EXPECT_EQ(ikkuna().ajetut, QStringList{"Oma"});
    EXPECT_FALSE(pyynnöt.contains(QStringLiteral("PopUp")));

    EXPECT_EQ(klikkaa(1, 1, QStringLiteral("Pääkirjaselaus tilistä 1000")), 0);
    // Earlier requests are skipped by looking for the first entry that is exactly "PopUp"; the
    // "PopUpValinnat" requests made while the menu was built do not match.
    EXPECT_EQ(pyynnöt.mid(pyynnöt.indexOf(QStringLiteral("PopUp"))),
              QStringList({"PopUp", "Pääkirjaselaus tilistä 1000"}));
    EXPECT_EQ(ikkuna().ajetut.mid(1), QStringList({"Pääkirjaselaus tilistä 1000", "Pääkirjaselaus tilistä 1000"}))
        << "the form acts first on its own commands, and gets what the dispatcher left";
}

TEST_F(FlexValikot, PrintAndExportsGoToThePrintOutput)
{
    QString otsikko;
    grid::FlexGrid* tulostettu = nullptr;
    jet::Recordset* viety = nullptr;
    flexValikkoKoukut().tulosta = [&](const QString& o, grid::FlexGrid& t) {
        otsikko = o;
        tulostettu = &t;
    };
    flexValikkoKoukut().exceliin = [&](jet::Recordset& r) { viety = &r; };
    klikkaa(1, 2, QStringLiteral("Tulosta"));
    EXPECT_EQ(tulostettu, &ikkuna().taulukko());
    // Only the start of the heading is compared, since more text follows the window's caption. The
    // caption's underscore has become a space.
    EXPECT_TRUE(otsikko.startsWith(QStringLiteral("Tilien selaus "))) << otsikko.toStdString();
    klikkaa(1, 2, QStringLiteral("Siirrä tiedot Exceliin"));
    EXPECT_EQ(viety, rs.get());

    // This test gives no target for Word, so the choice has to end in a message to the user and
    // not in a call of an empty hook.
    klikkaa(1, 2, QStringLiteral("Siirrä tiedot Wordiin"));
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_EQ(ui.shown.last().text, ToimintoEiKäytettävissäTeksti) << "an export not in this version says so";
}

TEST_F(FlexValikot, ReportMenuItemsWithAndWithoutADataSource)
{
    jet::Recordset* kaavioon = nullptr;
    flexValikkoKoukut().grafiikka = [&](jet::Recordset& r) { kaavioon = &r; };
    valitsija.valitaan = QStringLiteral("Graafinen tulostus");
    // Column 0 is accepted here, whereas the browse menu refuses it. The report menu also leaves
    // out the subtotal commands and offers the chart in their place.
    EXPECT_EQ(raporttivalikko(1, 0, rs.get()), 0);
    EXPECT_EQ(valitsija.näytetyt, QStringList({"Tulosta", "Tallenna tiedot levylle", "Graafinen tulostus",
                                               "Siirrä tiedot Exceliin", "Siirrä tiedot Wordiin",
                                               "Muu tulostus (rtf-teksti)"}));
    EXPECT_EQ(kaavioon, rs.get());
    EXPECT_EQ(sarake_, 0);
    EXPECT_TRUE(PopupKomento.isEmpty());

    valitsija.valitaan.clear();
    // Without a recordset there is nothing to save or export, so printing the grid as it stands is
    // the one item left. The clicked column is still reported.
    raporttivalikko(1, 2, nullptr);
    EXPECT_EQ(valitsija.näytetyt, QStringList{"Tulosta"});
    EXPECT_EQ(sarake_, 2);
    EXPECT_TRUE(pyynnöt.isEmpty()) << "the report menu asks the dispatcher nothing";
}

}  // namespace
}  // namespace zelvo::test
