// The browse grid's cells as shown: every kind of field of a small table of cents, negative and
// large amounts, zeros, empty values, month- and year-end dates and Finnish letters, with the
// column formats, alignments and widths worked out by hand; its sorts, a locked split, the scroll
// to the column last pointed at, group sums, and a saved definition's columns read back.

#include "selaus_kehys.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QStyledItemDelegate>

namespace zelvo::test {
namespace {

using SelausSarakkeetTesti = SelausKehys;

// The delegate's own preparation of a cell, reached through a derived class.
struct SolunValmistelu : QStyledItemDelegate {
    // The pointer to the protected member is named through this derived struct, which the access
    // rules allow, but its type belongs to QStyledItemDelegate. It can therefore be applied to a
    // delegate that is not a SolunValmistelu, and because initStyleOption is virtual, the
    // delegate's own override runs.
    static QStyleOptionViewItem tee(QAbstractItemDelegate& piirto, const QModelIndex& solu)
    {
        // Default options: no view has filled in a rectangle, font or state, so the text and
        // alignment that the delegate sets are the parts to read from the result.
        QStyleOptionViewItem valinnat;
        // The cast is unchecked, so the grid's delegate must derive from QStyledItemDelegate;
        // another kind of QAbstractItemDelegate would give undefined behaviour here.
        auto& tyylitelty = static_cast<QStyledItemDelegate&>(piirto);
        (tyylitelty.*(&SolunValmistelu::initStyleOption))(&valinnat, solu);
        return valinnat;
    }
};

// What the tests compare of one cell: the text after the delegate has prepared it, and whether it
// stands at the right edge.
struct Solu {
    QString teksti;
    bool oikealla = false;
};

// Asks the grid's delegate instead of the model, so column formats applied at painting time are
// part of the text. Rows and columns count from 0. The alignment is masked, so a vertical flag set
// beside AlignRight does not disturb the answer.
Solu näytetty(SelausRuudukko& r, int rivi, int sarake)
{
    const QStyleOptionViewItem v = SolunValmistelu::tee(*r.itemDelegate(), r.model()->index(rivi, sarake));
    return {v.text, (v.displayAlignment & Qt::AlignRight) != 0};
}

// Rows of every field kind: Nro 4 is empty but for its number.
void kokeilutauluTee()
{
    // A failed ASSERT leaves only this function, not the test that called it. When several checks
    // fail at once, look first at the one reported here.
    jet::Database& kanta = *Tietokanta;
    // The text sizes 10, 13, 25 and 26 lie on both sides of the limits in the width rule, so
    // changing one of them changes the widths expected below. Kuva is left out of the insert and
    // stays Null in every row.
    ASSERT_TRUE(kanta.execute(QStringLiteral(
        "CREATE TABLE Kokeilu (Nro LONG, Nimi TEXT(13), Koodi TEXT(10), Selite TEXT(25), Pitkä_teksti TEXT(26), "
        "Summa_euro CURRENCY, Summa CURRENCY, Määrä DOUBLE, Pvm DATETIME, Hyväksytty BIT, Tuotekoodi2 TEXT(8), "
        "Muistio MEMO, Kuva LONGBINARY)")));
    // The values stand in the order of the insert's field list, and the date literals are month
    // first: #1/31/2011# is 31.1.2011. The sums and sort orders in the tests are worked out from
    // these rows, so a changed amount or date must be followed there as well.
    const char* rivit[] = {
        "1, 'Äänekoski', 'A', 'Vuoden loppu', 'Pitkä', 1234567.89, -1234567.89, 10, #12/31/2011#, True, '12', 'ö'",
        "2, 'Öljy', 'B', 'Kuun loppu', '', -12.5, 9.99, -0.75, #1/31/2011#, False, '7', ''",
        "3, 'aalto', 'C', 'Helmikuu', '', 0, 100, 9, #2/28/2011#, False, '', ''",
        "4, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null, Null",
        "5, 'Sentti', 'D', 'Uusi vuosi', '', 0.01, 0, 0, #1/1/2012#, True, '3', ''",
    };
    for (const char* rivi : rivit)
        ASSERT_TRUE(kanta.execute(QStringLiteral("INSERT INTO Kokeilu (Nro, Nimi, Koodi, Selite, Pitkä_teksti, Summa_euro, "
                                                 "Summa, Määrä, Pvm, Hyväksytty, Tuotekoodi2, Muistio) VALUES (")
                                  + QString::fromUtf8(rivi) + QStringLiteral(")")))
            << rivi;
}

// Sorted by Nro, so before another sort is chosen, row index 0 holds Nro 1 and row index 4 holds
// Nro 5. Tests that need a locked column copy this map and add the key to the copy.
const QMap<QString, QString> Kokeilumääritys{{"Otsikko", "Kokeilu"},
                                            {"Kentät", "*"},
                                            {"Taulut", "Kokeilu"},
                                            {"Lajittelu", "Nro"},
                                            {"Yksilöintinimi", "Selaa Kokeilu"}};

// Gives the present row order as a list of Nro values, which names the rows whatever column they
// are sorted by. The result and grid are fetched from the window at each call, so a call after a
// sort does not read an earlier result.
QList<int> numerot(SelausForm2& ikkuna)
{
    SelausRuudukko& r = *ikkuna.ruudukko();
    const int nro = ikkuna.tulos()->fieldIndex(QStringLiteral("Nro"));
    QList<int> kaikki;
    for (int rivi = 0; rivi < r.model()->rowCount(); ++rivi)
        kaikki << r.cellText(rivi, nro).toInt();
    return kaikki;
}

TEST_F(SelausSarakkeetTesti, EveryFieldKindShowsItsHandWorkedTextAlignmentAndWidth)
{
    kokeilutauluTee();
    SelausForm2* ikkuna = avaa(määritys(Kokeilumääritys));
    ASSERT_TRUE(ikkuna);
    SelausRuudukko& r = *ikkuna->ruudukko();
    jet::Recordset& tulos = *ikkuna->tulos();
    // The expected lists have five entries and are indexed by row, so the test stops here if the
    // table did not come out whole.
    ASSERT_EQ(tulos.recordCount(), 5);
    // The field's place in the result is used as the grid's column number too, which holds as long
    // as the grid shows the fields in the order of the query.
    const auto sarake = [&](const char* nimi) { return tulos.fieldIndex(QString::fromUtf8(nimi)); };

    struct Odotus {
        const char* kenttä;
        bool oikealla;
        QStringList tekstit;  // rows 1 to 5 in order of Nro
    };
    // The kind of field does not settle the alignment alone: Nro and Määrä are numbers but stand
    // left, while the text field Tuotekoodi2 stands right. Both sums are CURRENCY, yet only
    // Summa_euro gets the word euro. Null in row 4 must show as empty, not as 0 or 0,00, while the
    // real zeros of rows 3 and 5 are written out.
    const Odotus odotukset[] = {
        {"Nro", false, {"1", "2", "3", "4", "5"}},
        {"Nimi", false, {"Äänekoski", "Öljy", "aalto", "", "Sentti"}},
        {"Summa_euro", true, {"1 234 567,89 euro", "-12,50 euro", "0,00 euro", "", "0,01 euro"}},
        {"Summa", true, {"-1 234 567,89", "9,99", "100,00", "", "0,00"}},
        {"Määrä", false, {"10", "-0,75", "9", "", "0"}},
        {"Pvm", false, {"31.12.2011", "31.1.2011", "28.2.2011", "", "1.1.2012"}},
        {"Tuotekoodi2", true, {"12", "7", "", "", "3"}},
        {"Muistio", false, {"ö", "", "", "", ""}},
    };
    for (const Odotus& o : odotukset) {
        const int c = sarake(o.kenttä);
        // A misspelt or missing field must stop the test here, before the negative index is used
        // as a column.
        ASSERT_GE(c, 0) << o.kenttä;
        for (int rivi = 0; rivi < 5; ++rivi) {
            const Solu s = näytetty(r, rivi, c);
            EXPECT_EQ(s.teksti, o.tekstit[rivi]) << o.kenttä << " row " << rivi + 1;
            // The alignment is checked for the empty cells as well, since it belongs to the column
            // and not to the value.
            EXPECT_EQ(s.oikealla, o.oikealla) << o.kenttä << " row " << rivi + 1;
        }
    }

    // A memo is filtered by but not sorted by, a long binary only filtered by and never formatted.
    const auto entries = [&](const char* lista) {
        // Returns the entries of a list together with the chosen one, so one comparison covers
        // both the contents and the starting choice.
        ui::Control& l = *ikkuna->control(QString::fromUtf8(lista));
        QStringList kaikki;
        for (int i = 0; i < l.ListCount(); ++i)
            kaikki << l.List(i);
        return std::pair{kaikki, l.List(l.ListIndex())};
    };
    const QStringList kentät{"Nro", "Nimi", "Koodi", "Selite", "Pitkä_teksti", "Summa_euro", "Summa", "Määrä",
                             "Pvm", "Hyväksytty", "Tuotekoodi2"};
    // The sort list starts at Nro because the definition sorts by it; the filter list starts at
    // its "Ei" entry since the definition sets no filter.
    EXPECT_EQ(entries("LajitteluCombo"), std::pair(QStringList{"Ei"} + kentät, QStringLiteral("Nro")));
    EXPECT_EQ(entries("FiltteriCombo"),
              std::pair(QStringList{"Ei"} + kentät + QStringList{"Muistio", "Kuva"}, QStringLiteral("Ei")));
    EXPECT_EQ(r.columnCaption(sarake("Kuva")), QStringLiteral("Kuva"));
    EXPECT_FALSE(näytetty(r, 0, sarake("Kuva")).oikealla);

    // Captions: "_" becomes a blank.
    EXPECT_EQ(r.columnCaption(sarake("Summa_euro")), QStringLiteral("Summa euro"));
    EXPECT_EQ(r.columnCaption(sarake("Pitkä_teksti")), QStringLiteral("Pitkä teksti"));
    EXPECT_EQ(r.columnCaption(sarake("Summa")), QStringLiteral("Summa"));

    // Widths: 130 twips times 0.8 a character over 10 characters, 25 characters at most.
    const auto näytöllä = [](int twips) { return ui::pixelsToTwips(ui::twipsToPixels(twips)); };
    // Read from the header instead of being written as a number, because the default width depends
    // on the style and the screen.
    const int oletus = ui::pixelsToTwips(r.horizontalHeader()->defaultSectionSize());
    // 13 × 130 × 0.8 = 1352 twips. The expected width goes through pixels and back like the
    // column's own: with 15 twips to a pixel, 1352 becomes 90 pixels and returns as 1350.
    EXPECT_EQ(r.leveys(0, sarake("Nimi")), näytöllä(1352));  // 13 characters
    // 25 × 130 × 0.8 = 2600, the longest text that still gets the factor.
    EXPECT_EQ(r.leveys(0, sarake("Selite")), näytöllä(2600));  // 25
    // With 26 characters the count is held at 25 and the factor of 0.8 falls away: 25 × 130 =
    // 3250. One character more than Selite thus makes the column a quarter wider.
    EXPECT_EQ(r.leveys(0, sarake("Pitkä_teksti")), näytöllä(3250));  // 26
    // Ten characters are not over ten, so the column keeps the default width, as do the memo and
    // the money column.
    EXPECT_EQ(r.leveys(0, sarake("Koodi")), oletus);  // 10
    EXPECT_EQ(r.leveys(0, sarake("Muistio")), oletus);
    EXPECT_EQ(r.leveys(0, sarake("Summa")), oletus);
}

TEST_F(SelausSarakkeetTesti, SortingByAFormattedColumnOrdersByTheValue)
{
    kokeilutauluTee();
    SelausForm2* ikkuna = avaa(määritys(Kokeilumääritys));
    ASSERT_TRUE(ikkuna);
    ui::Control& lajittelu = *ikkuna->control(QStringLiteral("LajitteluCombo"));
    // Choosing the entry in the list runs the sort, so the order can be read straight afterwards.
    // A name that is not in the list changes nothing, and the order of the previous sort would
    // come back.
    const auto lajittele = [&](const QString& kenttä) {
        for (int i = 0; i < lajittelu.ListCount(); ++i)
            if (lajittelu.List(i) == kenttä)
                lajittelu.setListIndex(i);
        return numerot(*ikkuna);
    };
    // Empty values first, then by value: a text order would put 100 before 9,99, 10 before 9,
    // 31.1. after 28.2., and the small "aalto" after the capitals.
    EXPECT_EQ(lajittele(QStringLiteral("Summa")), (QList<int>{4, 1, 5, 2, 3}));
    EXPECT_EQ(lajittele(QStringLiteral("Määrä")), (QList<int>{4, 2, 5, 3, 1}));
    EXPECT_EQ(lajittele(QStringLiteral("Pvm")), (QList<int>{4, 2, 3, 1, 5}));
    // Case is ignored, and Ä and Ö follow the rest of the alphabet as in Finnish: aalto, Sentti,
    // Äänekoski, Öljy.
    EXPECT_EQ(lajittele(QStringLiteral("Nimi")), (QList<int>{4, 3, 5, 1, 2}));
    EXPECT_EQ(lajittele(QStringLiteral("Summa_euro")), (QList<int>{4, 2, 3, 5, 1}));
    // The sorted rows keep their formats.
    const int euro = ikkuna->tulos()->fieldIndex(QStringLiteral("Summa_euro"));
    // The last sort was by Summa_euro, giving 4, 2, 3, 5, 1, so row index 1 is Nro 2 with -12,50
    // and row index 4 is Nro 1.
    EXPECT_EQ(näytetty(*ikkuna->ruudukko(), 1, euro).teksti, QStringLiteral("-12,50 euro"));
    EXPECT_EQ(näytetty(*ikkuna->ruudukko(), 4, euro).teksti, QStringLiteral("1 234 567,89 euro"));
}

TEST_F(SelausSarakkeetTesti, ASavedDefinitionsColumnsComeBackWithTheirOwnFormats)
{
    kokeilutauluTee();
    SelausForm2* ikkuna = avaa(määritys(Kokeilumääritys));
    ASSERT_TRUE(ikkuna);
    // Each field is pointed at and then chosen by the command. The order of choosing, not the
    // order in the table, becomes the order of columns in the new definition.
    for (const char* kenttä : {"Pitkä_teksti", "Summa_euro", "Nimi"}) {
        ikkuna->HiirenSarake = int16_t(ikkuna->tulos()->fieldIndex(QString::fromUtf8(kenttä)));
        komento(*ikkuna, "Valitse sarake");
    }
    // The name has to be waiting before the command runs, because the command asks for it while
    // running.
    vastaa(QStringLiteral("Rahat"));
    komento(*ikkuna, "Tee valituista selausmääritys");
    ui::Control& määritykset = *ikkuna->control(QStringLiteral("SelausmääritysCombo"));
    // The opened definition is entry 0 and the new one entry 1; both indexes are used below.
    ASSERT_EQ(määritykset.ListCount(), 2);

    // The columns change places: each format goes with its field, none stays with its old place.
    määritykset.setListIndex(1);
    // The sort by Nro is carried over although Nro is not among the chosen fields.
    EXPECT_EQ(ikkuna->Kyselyteksti(), QStringLiteral("Select Pitkä_teksti,Summa_euro,Nimi from Kokeilu order by Nro"));
    SelausRuudukko& r = *ikkuna->ruudukko();
    const auto näytöllä = [](int twips) { return ui::pixelsToTwips(ui::twipsToPixels(twips)); };
    const int oletus = ui::pixelsToTwips(r.horizontalHeader()->defaultSectionSize());
    EXPECT_EQ(r.columnCaption(0), QStringLiteral("Pitkä teksti"));
    EXPECT_EQ(r.leveys(0, 0), näytöllä(3250));
    EXPECT_EQ(r.columnCaption(1), QStringLiteral("Summa euro"));
    // Place 1 was Nimi with 1352 twips in the full table. The money column must return to the
    // default width here, which it would not if a width stayed with its place.
    EXPECT_EQ(r.leveys(0, 1), oletus);
    EXPECT_EQ(r.leveys(0, 2), näytöllä(1352));
    const QStringList euro{"1 234 567,89 euro", "-12,50 euro", "0,00 euro", "", "0,01 euro"};
    const QStringList nimi{"Äänekoski", "Öljy", "aalto", "", "Sentti"};
    // The rows are again in order of Nro, so the lists follow the rows of the test table.
    for (int rivi = 0; rivi < 5; ++rivi) {
        EXPECT_EQ(näytetty(r, rivi, 1).teksti, euro[rivi]);
        EXPECT_TRUE(näytetty(r, rivi, 1).oikealla);
        EXPECT_EQ(näytetty(r, rivi, 2).teksti, nimi[rivi]);
        EXPECT_FALSE(näytetty(r, rivi, 2).oikealla);
    }

    // Back to every field: the name is the second column again, left and 13 characters wide.
    määritykset.setListIndex(0);
    EXPECT_EQ(r.columnCaption(1), QStringLiteral("Nimi"));
    EXPECT_EQ(näytetty(r, 1, 1).teksti, QStringLiteral("Öljy"));
    EXPECT_EQ(r.leveys(0, 1), näytöllä(1352));
    // Place 0 had 3250 twips a moment ago and must fall back to the default, now that it holds Nro
    // again.
    EXPECT_EQ(r.leveys(0, 0), oletus);
    EXPECT_EQ(näytetty(r, 1, 5).teksti, QStringLiteral("-12,50 euro"));
}

TEST_F(SelausSarakkeetTesti, TheColumnLastPointedAtScrollsIntoView)
{
    kokeilutauluTee();
    for (const char* lukitut : {"", "Nro"}) {
        QMap<QString, QString> arvot = Kokeilumääritys;
        arvot["LukittavatSarakkeet"] = QString::fromUtf8(lukitut);
        SelausForm2* ikkuna = avaa(määritys(arvot));
        ASSERT_TRUE(ikkuna);
        // Narrow enough that the thirteen columns do not fit, otherwise there would be nothing to
        // scroll.
        ikkuna->ruudukko()->resize(600, 400);
        SelausRuudukko& r = *ikkuna->ruudukko();
        // The last split is the one that scrolls: view 0 when nothing is locked, view 1 when Nro
        // is locked.
        QTableView& vierivä = *r.näkymä(r.jakoja() - 1);
        // Column 7 is pointed at and column 6 is expected at the left edge, so the neighbour on
        // the left stays in view beside it.
        ikkuna->HiirenSarake = 7;
        ikkuna->AsetaSarakkeidenFormaatti();
        EXPECT_EQ(vierivä.columnAt(0), 6) << "locked: " << lukitut;
        // Up to the fifth column nothing scrolls.
        vierivä.horizontalScrollBar()->setValue(0);
        // Read from the view, because the first column shown differs: with Nro locked, column 0 is
        // hidden in the scrolling split.
        const int ensimmäinen = vierivä.columnAt(0);
        ikkuna->HiirenSarake = 4;
        ikkuna->AsetaSarakkeidenFormaatti();
        EXPECT_EQ(vierivä.columnAt(0), ensimmäinen) << "locked: " << lukitut;
        // The window is closed so that the second round, with Nro locked, opens a fresh one.
        ikkuna->Unload();
    }
}

TEST_F(SelausSarakkeetTesti, ALockedSplitKeepsItsColumnsAndFormatsThroughASort)
{
    kokeilutauluTee();
    QMap<QString, QString> arvot = Kokeilumääritys;
    arvot["LukittavatSarakkeet"] = QStringLiteral("Nimi");
    SelausForm2* ikkuna = avaa(määritys(arvot));
    ASSERT_TRUE(ikkuna);
    ui::Control& lajittelu = *ikkuna->control(QStringLiteral("LajitteluCombo"));
    // The comparison is with the whole text, so Summa_euro, which comes earlier in the list, is
    // not taken for Summa.
    for (int i = 0; i < lajittelu.ListCount(); ++i)
        if (lajittelu.List(i) == u"Summa")
            lajittelu.setListIndex(i);
    // Asserted first, because the expected names and amounts further down are written in this
    // order of rows.
    ASSERT_EQ(numerot(*ikkuna), (QList<int>{4, 1, 5, 2, 3}));
    SelausRuudukko& r = *ikkuna->ruudukko();
    ASSERT_EQ(r.jakoja(), 2);
    jet::Recordset& tulos = *ikkuna->tulos();
    const int nimi = tulos.fieldIndex(QStringLiteral("Nimi"));
    const int selite = tulos.fieldIndex(QStringLiteral("Selite"));
    const int summa = tulos.fieldIndex(QStringLiteral("Summa"));
    const auto näytöllä = [](int twips) { return ui::pixelsToTwips(ui::twipsToPixels(twips)); };
    // Both splits have the columns of the same result, and each hides those that belong to the
    // other. A locked column is thus shown in split 0 and hidden in split 1, and the others the
    // reverse.
    EXPECT_FALSE(r.piilossa(0, nimi));
    EXPECT_TRUE(r.piilossa(1, nimi));
    EXPECT_TRUE(r.piilossa(0, selite));
    EXPECT_FALSE(r.piilossa(1, selite));
    EXPECT_EQ(r.leveys(0, nimi), näytöllä(1352));
    EXPECT_EQ(r.leveys(1, selite), näytöllä(2600));
    // The locked split is exactly as wide as its single column, leaving no blank strip before the
    // scrolling one.
    EXPECT_EQ(r.näkymä(0)->width(), r.näkymä(0)->columnWidth(nimi));
    const QStringList nimet{"", "Äänekoski", "Sentti", "Öljy", "aalto"};
    const QStringList summat{"", "-1 234 567,89", "0,00", "9,99", "100,00"};
    for (int rivi = 0; rivi < 5; ++rivi) {
        EXPECT_EQ(näytetty(r, rivi, nimi).teksti, nimet[rivi]);
        EXPECT_EQ(näytetty(r, rivi, summa).teksti, summat[rivi]);
        EXPECT_TRUE(näytetty(r, rivi, summa).oikealla);
    }
}

TEST_F(SelausSarakkeetTesti, GroupSumsOfMoneyAreShownAsMoney)
{
    kokeilutauluTee();
    // The table entry may hold a whole select statement instead of a table name. The alias
    // Yhteensä_euro ends like a euro field and gets the word euro, while Pienin is shown as money
    // without it.
    SelausForm2* ikkuna = avaa(määritys(
        {{"Taulut", "select Hyväksytty, Count(*) as Rivejä, Sum(Summa_euro) as Yhteensä_euro, Min(Summa) as Pienin, "
                    "Max(Pvm) as Viimeisin from Kokeilu group by Hyväksytty"},
         {"Lajittelu", "Hyväksytty"},
         {"Yksilöintinimi", "Selaa Kokeilu"}}));
    ASSERT_TRUE(ikkuna);
    SelausRuudukko& r = *ikkuna->ruudukko();
    ASSERT_EQ(r.model()->rowCount(), 3);
    // The empty group first, then True (-1) before False (0): counts, money sums and the least
    // amount as money, the latest date as a date.
    const QStringList odotus[] = {{"1", "", "", ""},
                                  {"2", "1 234 567,90 euro", "-1 234 567,89", "1.1.2012"},
                                  {"2", "-12,50 euro", "9,99", "28.2.2011"}};
    // Worked from the table: the True group has Nro 1 and 5, so 1234567.89 + 0.01 = 1234567.90,
    // and the False group Nro 2 and 3, so -12.5 + 0 = -12.5. Column 0 is the grouping field and is
    // not compared, hence c - 1.
    for (int rivi = 0; rivi < 3; ++rivi)
        for (int c = 1; c < 5; ++c)
            EXPECT_EQ(näytetty(r, rivi, c).teksti, odotus[rivi][c - 1]) << "row " << rivi << " column " << c;
    EXPECT_EQ(r.columnCaption(2), QStringLiteral("Yhteensä euro"));
    EXPECT_TRUE(näytetty(r, 1, 2).oikealla && näytetty(r, 1, 3).oikealla);
}

TEST_F(SelausSarakkeetTesti, SelectedColumnsComeFromTheLockedSplitFirstThenTheScrollingOne)
{
    kokeilutauluTee();
    QMap<QString, QString> arvot = Kokeilumääritys;
    arvot["LukittavatSarakkeet"] = QStringLiteral("Nimi");
    SelausForm2* ikkuna = avaa(määritys(arvot));
    ASSERT_TRUE(ikkuna);
    SelausRuudukko& r = *ikkuna->ruudukko();
    // Selects whole columns in one split. Clearing before selecting concerns that split's own
    // selection, so what was selected in the other split remains.
    const auto valitse = [&](int jako, int eka, int vika) {
        QTableView& näkymä = *r.näkymä(jako);
        const int rivejä = näkymä.model()->rowCount();
        näkymä.selectionModel()->select(QItemSelection(näkymä.model()->index(0, eka), näkymä.model()->index(rivejä - 1, vika)),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Columns);
    };
    const auto valitut = [&] {
        // -2 is not a column number, so an output that PalautaSarake leaves untouched shows up in
        // the comparison.
        int16_t eka = -2;
        int16_t vika = -2;
        ikkuna->PalautaSarake(eka, vika);
        return std::pair<int, int>(eka, vika);
    };
    // With nothing selected, the column last pointed at is returned as both the first and the
    // last.
    ikkuna->HiirenSarake = 8;
    EXPECT_EQ(valitut(), std::pair(8, 8));
    valitse(1, 3, 6);  // Selite to Summa
    EXPECT_EQ(valitut(), std::pair(3, 6));
    // The selection from Selite to Summa has not been cleared in the scrolling split, yet the
    // locked split's column is the answer.
    valitse(0, 1, 1);  // Nimi in the locked split
    EXPECT_EQ(valitut(), std::pair(1, 1));
    // Both splits must be cleared before the column pointed at counts again; HiirenSarake has
    // stayed 8 throughout.
    r.näkymä(0)->clearSelection();
    r.näkymä(1)->clearSelection();
    EXPECT_EQ(valitut(), std::pair(8, 8));
}

}  // namespace
}  // namespace zelvo::test
