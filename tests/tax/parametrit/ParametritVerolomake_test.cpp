// The tax-form parameter window opened on stored settings: the first-use defaults and the opening
// rules by the stamps of the years, what each box shows of its key, the pairs of boxes, the bank
// account, the two lists, the rule grids and the default rules with their messages.

#include "Parametri_ikkunatesti.h"

#include "tax/parametrit_kentat.h"
#include "tax/saantoruudukot.h"

#include "forms/ruuduntaytto.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Control.h"

#include <QApplication>
#include <QKeyEvent>

namespace zelvo::test {
namespace {

// Tests what the window makes of a stored memo. The usual path is to write the memo, open the
// window and compare its controls, its tables and the messages in ui.shown with the expected
// state; the memo must be written first, because the window reads it while opening. The state of
// Ok stands for "something has been edited", so many tests check that loading alone leaves it
// disabled. Messages pile up through a test, and loops that check them clear the list before each
// opening.
const QString Lista = QStringLiteral("ValintalistaCombo");

// Adds two views of the shown messages: the whole sequence, and a search by opening words.
class Parametri_ikkuna : public ParametriIkkunatesti {
protected:
    // Texts in the order they were shown, so one comparison checks the wording, the number and the
    // order.
    QStringList näytetyt() const
    {
        QStringList tekstit;
        for (const ui::MessageRequest& r : ui.shown)
            tekstit << r.text;
        return tekstit;
    }
    // Compares the beginning only, so a test need not repeat the rest of a long message.
    bool näytetty(const QString& alku) const
    {
        return std::any_of(ui.shown.begin(), ui.shown.end(), [&](const ui::MessageRequest& r) { return r.text.startsWith(alku); });
    }
};

TEST_F(Parametri_ikkuna, AFirstUseChoosesTheOfficialChecksAndPutsInTheForm62Rules)
{
    // The official statement files have to be in the folder before the window opens; without them
    // the first list shows "ei", as the next test checks.
    määritystiedostot();
    ParametritVerolomake& ikkuna = avaa();
    EXPECT_EQ(ikkuna.c(Lista, 0).Text(), QStringLiteral("Virallinen tuloslaskelma.mää"));
    EXPECT_EQ(ikkuna.c(Lista, 1).Text(), QStringLiteral("Virallinen vastaavaa.mää"));
    EXPECT_EQ(ikkuna.c(Lista, 2).Text(), QStringLiteral("Virallinen vastattavaa.mää"));
    EXPECT_EQ(ikkuna.c(Lista, 3).Text(), QStringLiteral("ei"));
    // The defaults put in at a first use have not been stored, so Ok is enabled at once for saving
    // them.
    EXPECT_TRUE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    EXPECT_TRUE(ikkuna.Visible());
    // Nothing stored a form-62 rule: the defaults come in, with their message in both places.
    EXPECT_EQ(sääntö(ikkuna.Lomake62Taulukko, QStringLiteral("801")), QStringLiteral("T:1201[Debetviennit]"));
    // Neither year saved: the warning and the default rules of all three grids, put in once.
    const QString viesti = QStringLiteral("Kentille laitettu perustilikartan oletusmääritykset lomake 6B:n sivulle 4 ja Lomake 62:lle");
    const QString varallisuus = QStringLiteral("Varallisuuslaskelman kentille laitettu oletusmääritykset lomake 6B:n sivulle 4");
    // Stops the test here if the number is wrong, as the next line reads the first entry by index.
    ASSERT_EQ(näytetyt().size(), 4);
    EXPECT_TRUE(näytetyt()[0].startsWith(QStringLiteral("Ennen kuin tallennat verolomakemäärityksiä vuoden 2011")));
    EXPECT_EQ(näytetyt().mid(1), (QStringList{viesti, QStringLiteral("Tuloverolaskelman kentille laitettu oletusmääritykset lomake 6B:n sivuille 2 ja 3"),
                                              varallisuus}));
    // Three default messages came one after another, and the label holds the last of them.
    EXPECT_EQ(ikkuna.c(QStringLiteral("Huomautusteksti")).Caption(), varallisuus);
    // The defaults live in the window's copy only.
    QString tallennettu = Taulupaikat[ParametritNro].tietue()->value(QStringLiteral("ParametriMemo")).value_or(QVariant()).toString();
    EXPECT_FALSE(tallennettu.contains(QStringLiteral("Tarkastuslista")));
    EXPECT_TRUE(ikkuna.parametrit.memo().contains(QStringLiteral("Tarkastuslista0")));
}

TEST_F(Parametri_ikkuna, TheOpeningRulesFollowTheStampsOfTheYears)
{
    const struct {
        const char* nimi;
        QList<Memoavain> avaimet;
        bool määritykset;  // the own statement files in the folder
        const char* lista0;
        int ok;  // -1: the carry-over of the previous year decides
        bool varoitus;
        // An unset string equals the empty rule of row 801, so {} means that no default came in.
        QString sääntö801;  // the default rules come in while neither year is saved
    } tapaukset[] = {
        {"first use without the files", {lomake62Sääntö()}, false, "ei", 1, false, QStringLiteral("T:1201[Debetviennit]")},
        {"2010 saved, 2011 not", {{QStringLiteral("Verolomakkeet2010"), QStringLiteral("ParametriVersio"), QStringLiteral(" 1")}, lomake62Sääntö()},
         true, "ei", -1, false, {}},
        {"2011 saved as \" 1\"", {tallennettu2011(), lomake62Sääntö()}, true, "ei", 0, false, {}},
        {"2012 saved", {tallennettu2011(), lomake62Sääntö(), {QStringLiteral("Verolomakkeet2012"), QStringLiteral("ParametriVersio"), QStringLiteral("1")}},
         true, "ei", 0, true, {}},
    };
    bool kopioitu = false;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The files stay in the folder once copied, so the case without them has to come first in
        // the table. The later cases show that the files alone choose nothing: with a year saved,
        // the first list stays at "ei".
        if (t.määritykset && !kopioitu) {
            määritystiedostot();
            kopioitu = true;
        }
        memo(t.avaimet);
        ui.shown.clear();
        ParametritVerolomake& ikkuna = avaa();
        EXPECT_EQ(ikkuna.c(Lista, 0).Text(), QString::fromUtf8(t.lista0));
        // The case marked -1 makes no claim about Ok; its other expectations are still checked.
        if (t.ok >= 0) {
            EXPECT_EQ(ikkuna.c(QStringLiteral("Ok")).Enabled(), t.ok != 0);
        }
        // The 2012 stamp alone brings this warning. In that case Ok starts disabled, and the edit
        // further down has to enable it.
        EXPECT_EQ(näytetty(QStringLiteral("Käsittelet vuoden 2011 verolomakkeiden parametreja, vaikka vuoden 2012")), t.varoitus);
        EXPECT_EQ(sääntö(ikkuna.Lomake62Taulukko, QStringLiteral("801")), t.sääntö801);
        if (t.varoitus) {
            // An edit made after the warning may still be saved.
            ikkuna.c(Syöttö, 0).setText(QStringLiteral("Uusi"));
            EXPECT_TRUE(ikkuna.c(QStringLiteral("Ok")).Enabled());
        }
        sulje(ikkuna);
    }
}

TEST_F(Parametri_ikkuna, Form62RulesNamedOnlyInsideAValueStillCountAsStored)
{
    // The section name Verolomake62 occurs here only inside a street address, with no form-62 rule
    // stored. The window still counts the rules as present and puts in no defaults, so a stricter
    // search by section would change what the user sees.
    memo({tallennettu2011(), {V, QStringLiteral("ToimipaikanOsoiteElleiSama"), QStringLiteral("Verolomake62-katu 1")}});
    ParametritVerolomake& ikkuna = avaa();
    EXPECT_EQ(sääntö(ikkuna.Lomake62Taulukko, QStringLiteral("801")), QString());
    EXPECT_TRUE(ui.shown.isEmpty());
    EXPECT_FALSE(ikkuna.c(QStringLiteral("Ok")).Enabled());
}

// Every box of the table and of form 73 shows the value of its own key.
TEST_F(Parametri_ikkuna, EachBoxShowsItsKeysValue)
{
    QList<Memoavain> avaimet{tallennettu2011(), lomake62Sääntö()};
    // Turns the section of a table entry into its name in the memo. The year section carries 2011
    // in its name, so the settings of other years stay apart.
    const auto osio = [](Parametriosio o) {
        switch (o) {
        case Parametriosio::Verolomakkeet: return QStringLiteral("Verolomakkeet");
        case Parametriosio::Vuosi: return QStringLiteral("Verolomakkeet2011");
        case Parametriosio::Tyvi: return QStringLiteral("Tyvi");
        case Parametriosio::Verolomake6B: return QStringLiteral("Verolomake6B");
        }
        return QString();
    };
    // Each value is made from the box's own index, so a box that read another key would show a
    // wrong number. The blanks around " arvo 12 " must survive too, which shows that texts are not
    // trimmed.
    for (const Parametrikenttä& k : Parametrikentät2011()) {
        if (k.laji == Parametrilaji::Teksti || k.laji == Parametrilaji::Monirivinen)
            avaimet << Memoavain{osio(k.osio), QString::fromUtf16(k.avain), QStringLiteral(" arvo %1 ").arg(k.indeksi)};
        else if (k.laji == Parametrilaji::Valinta && k.indeksi != 7)
            avaimet << Memoavain{osio(k.osio), QString::fromUtf16(k.avain), k.indeksi % 2 ? QStringLiteral(" 1") : QStringLiteral("2")};
    }
    for (const Lomake73Rivi& r : Lomake73Rivit2011()) {
        for (const Lomake73Ruutu& ruutu : r.ruudut) {
            // Index 0 marks a place in the row with no box. Indexes below 200 are tick boxes and
            // the rest are rule boxes.
            if (ruutu.indeksi != 0)
                avaimet << Memoavain{QStringLiteral("Verolomake73"), QString::fromUtf16(ruutu.koodi),
                                     ruutu.indeksi < 200 ? QStringLiteral("1") : QStringLiteral("S:%1").arg(ruutu.koodi)};
        }
    }
    memo(avaimet);
    ParametritVerolomake& ikkuna = avaa();
    for (const Parametrikenttä& k : Parametrikentät2011()) {
        SCOPED_TRACE(QString::fromUtf16(k.avain).toStdString());
        if (k.laji == Parametrilaji::Teksti || k.laji == Parametrilaji::Monirivinen) {
            EXPECT_EQ(ikkuna.c(Syöttö, k.indeksi).Text(), QStringLiteral(" arvo %1 ").arg(k.indeksi));
        } else if (k.laji == Parametrilaji::Valinta && k.indeksi != 7) {
            EXPECT_EQ(ikkuna.c(Valinta, k.indeksi).Value(), k.indeksi % 2 ? 1 : 2);
        }
    }
    for (const Lomake73Rivi& r : Lomake73Rivit2011()) {
        for (const Lomake73Ruutu& ruutu : r.ruudut) {
            if (ruutu.indeksi == 0)
                continue;
            ui::Control& c = ikkuna.c(ruutu.indeksi < 200 ? Valinta : Syöttö, ruutu.indeksi);
            // The tag carries the form code of the box. The stored rule was built from the same
            // code, so comparing the text with the tag ties the box to its key.
            EXPECT_EQ(c.Tag, QString::fromUtf16(ruutu.koodi));
            if (ruutu.indeksi < 200) {
                EXPECT_EQ(c.Value(), 1) << ruutu.indeksi;
            } else {
                EXPECT_EQ(c.Text(), QStringLiteral("S:") + c.Tag);
            }
        }
    }
    // The fill counts as no edit.
    EXPECT_FALSE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    // The fill mark must be back at zero after the load, since edits made while it is set do not
    // enable Ok.
    EXPECT_EQ(RuutuaTäytetään, 0);
}

TEST_F(Parametri_ikkuna, OnlyOneOfAPairStaysTickedAndTheIncreaseKindTicksItsBox)
{
    // Both halves of the pair are stored as ticked, a state the window itself would not leave. Box
    // 6 keeps its tick and box 7 loses it, with a message but without enabling Ok, as the
    // correction happens during the load.
    memo({tallennettu2011(), lomake62Sääntö(), {V, QStringLiteral("OsakepääomanMuutos_MerkHintaaKäytMatArvonaKYLLÄ"), QStringLiteral("1")},
          {V, QStringLiteral("OsakepääomanMuutos_MerkHintaaKäytMatArvonaEI"), QStringLiteral("1")}});
    ParametritVerolomake& ikkuna = avaa();
    EXPECT_EQ(ikkuna.c(Valinta, 6).Value(), 1);
    EXPECT_EQ(ikkuna.c(Valinta, 7).Value(), 0);
    EXPECT_EQ(näytetyt(), QStringList{QStringLiteral("Vain toinen voidaan valita")});
    EXPECT_FALSE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    sulje(ikkuna);

    // One stored number drives two boxes: 2 ticks box 8, 3 ticks box 9, and other values, the
    // empty one included, tick neither. A blank before the number makes no difference.
    const struct {
        const char* arvo;
        int maksullinen;
        int maksuton;
    } korotukset[] = {{"2", 1, 0}, {" 2", 1, 0}, {"3", 0, 1}, {"1", 0, 0}, {"4", 0, 0}, {"", 0, 0}};
    for (const auto& t : korotukset) {
        // No year stamp is stored here, so the first-use messages come as well; only the two boxes
        // are checked.
        memo({{V, QStringLiteral("OsakepääomanMuutos_POnKorotus"), QString::fromUtf8(t.arvo)}});
        ParametritVerolomake& ikkuna = avaa();
        EXPECT_EQ(ikkuna.c(Valinta, 8).Value(), t.maksullinen) << t.arvo;
        EXPECT_EQ(ikkuna.c(Valinta, 9).Value(), t.maksuton) << t.arvo;
        sulje(ikkuna);
    }
}

TEST_F(Parametri_ikkuna, AValueABoxCannotTakeShowsTheStageAndTheLoadGoesOn)
{
    // A tick box cannot take the 5. The other two keys are there to show that the boxes after the
    // failure are still filled.
    memo({tallennettu2011(), lomake62Sääntö(), {V, QStringLiteral("KiinteäToimipaikkaUlkomailla"), QStringLiteral("5")},
          {V, QStringLiteral("BIC"), QStringLiteral("NDEAFIHH")}, {V, QStringLiteral("Osingonjako_Osinko"), QStringLiteral("S:100")}});
    ParametritVerolomake& ikkuna = avaa();
    ASSERT_EQ(ui.shown.size(), 1);
    // The message names the stage the load had reached; the refused box stays unticked.
    EXPECT_TRUE(ui.shown[0].text.contains(QStringLiteral("Virhe verolomakeparametrien luvussa. Virhekohta= 300")));
    EXPECT_EQ(ikkuna.c(Valinta, 13).Value(), 0);
    EXPECT_EQ(ikkuna.c(Syöttö, 10).Text(), QStringLiteral("NDEAFIHH"));
    EXPECT_EQ(ikkuna.c(Syöttö, 47).Text(), QStringLiteral("S:100"));
}

TEST_F(Parametri_ikkuna, TheIbanIsMadeFromTheAccountNumberOnlyWhenMissing)
{
    // The first IBAN could not have been made from 123456-785, which gives FI2112345600000785, so
    // seeing it unchanged proves that a stored IBAN wins. In the third case the last digit is 9
    // instead of 5: no IBAN is made and a stop message comes, but the number itself stays visible.
    const struct {
        const char* nimi;
        const char* iban;
        const char* tilinumero;
        const char* näytetään;
        bool pysäytys;
    } tapaukset[] = {
        {"both stored", "FI0000000000000000", "123456-785", "FI0000000000000000", false},
        {"only a valid number", "", "123456-785", "FI2112345600000785", false},
        {"only an invalid number", "", "123456-789", "", true},
        {"neither", "", "", "", false},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        memo({tallennettu2011(), lomake62Sääntö(), {V, QStringLiteral("TilinumeroIban"), QString::fromUtf8(t.iban)},
              {V, QStringLiteral("Tilinumero"), QString::fromUtf8(t.tilinumero)}});
        ui.shown.clear();
        ParametritVerolomake& ikkuna = avaa();
        EXPECT_EQ(ikkuna.c(Syöttö, 9).Text(), QString::fromUtf8(t.näytetään));
        EXPECT_EQ(ikkuna.c(Syöttö, 12).Text(), QString::fromUtf8(t.tilinumero));
        // The list is tested for being empty first, so its first entry is read only when there is
        // one.
        EXPECT_EQ(!ui.shown.isEmpty() && ui.shown[0].icon == ui::MessageIcon::Stop, t.pysäytys);
        // An IBAN made during the load does not count as an edit, so by itself it does not enable
        // Ok.
        EXPECT_FALSE(ikkuna.c(QStringLiteral("Ok")).Enabled());
        sulje(ikkuna);
    }
}

TEST_F(Parametri_ikkuna, TheListsComeFromThePreviousYearUntilTheYearIsSaved)
{
    // Each field ends in a tab and the row in a carriage return. Counting from 0, V is column 3,
    // 500 is column 4 and S:1 is column 5; the empty fields fill the row up to column 9.
    const QString osakas2010 = QStringLiteral("Matti\t010101-123N\t10\tV\t500\tS:1\t\t\t\t\t\r");
    const QString huoneisto2010 = QStringLiteral("010101-123N\tAs Oy\t01012011-31122011\tS:5\t\r");
    // Only the 2010 keys and the 2010 stamp are stored. With no stamp for 2011, the window takes
    // the lists from the year before.
    memo({lomake62Sääntö(), {V, QStringLiteral("LuetteloOsakkeenomistajista2010"), osakas2010},
          {V, QStringLiteral("ErittelyHuoneistoista2010"), huoneisto2010},
          {QStringLiteral("Verolomakkeet2010"), QStringLiteral("ParametriVersio"), QStringLiteral(" 1")}});
    ParametritVerolomake& ikkuna = avaa();
    ASSERT_EQ(ikkuna.OsakkeenomistajienLukumäärä, 1);
    // Columns 3 and 4 are hidden in the grid, so their values are checked from the table behind
    // it.
    EXPECT_EQ(ikkuna.OsakkeenomistajatTaulukko[0][3], QStringLiteral("V"));
    EXPECT_EQ(ikkuna.OsakkeenomistajatTaulukko[0][4], QStringLiteral("500"));
    EXPECT_EQ(ikkuna.HuoneistojenLukumäärä, 1);
    grid::DataGrid& osakkaat = ikkuna.ruudukko(QStringLiteral("LuetteloOsakkeenomistajistaGrid"));
    EXPECT_EQ(osakkaat.cellText(0, 0), QStringLiteral("Matti"));
    EXPECT_EQ(osakkaat.columnCaption(9), QStringLiteral("Suor. muut"));
    EXPECT_TRUE(osakkaat.isColumnHidden(3));
    EXPECT_TRUE(osakkaat.isColumnHidden(4));
    EXPECT_FALSE(osakkaat.isColumnHidden(5));
    // 22 * 130 is 2860 twips, which is not a whole number of pixels; the nearest widths are 2850
    // and 2865, both within the tolerance.
    EXPECT_NEAR(osakkaat.columnWidthTwips(0), 22 * 130, 15);  // whole pixels of 15 twips
    // A deleted row is an edit.
    ASSERT_TRUE(osakkaat.setBookmark(0));
    // Sent straight to the grid, with the row made current just before, since the key deletes the
    // current row.
    QKeyEvent poisto(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&osakkaat, &poisto);
    EXPECT_TRUE(ikkuna.OsakkeenomistajatTaulukko.empty());
    EXPECT_TRUE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    sulje(ikkuna);

    // Saved once with empty lists: the 2011 keys are missing, and the lists stay empty.
    memo({tallennettu2011()});
    ParametritVerolomake& tallennettu = avaa();
    EXPECT_EQ(tallennettu.OsakkeenomistajienLukumäärä, 0);
    EXPECT_EQ(tallennettu.HuoneistojenLukumäärä, 0);
    // Only the line for a new row.
    EXPECT_EQ(tallennettu.ruudukko(QStringLiteral("ErittelyHuoneistoistaGrid")).model()->rowCount(), 1);
}

TEST_F(Parametri_ikkuna, TheRuleGridsShowTheStoredRulesAsTheyStand)
{
    // The blanks around VL:101 must come through unchanged. Code 337 has no row in the grid, so
    // its rule can be reached only through the memo.
    memo({tallennettu2011(), lomake62Sääntö(), {QStringLiteral("Tuloverolaskelma"), QStringLiteral("330"), QStringLiteral(" VL:101 ")},
          {QStringLiteral("Tuloverolaskelma"), QStringLiteral("337"), QStringLiteral("VL:999")},
          {QStringLiteral("Verolomake8A"), QStringLiteral("Rahoitusomaisuus"), QStringLiteral("Oy X\t10\r\nOy Y\t1\t2\t3\t4\t5\t\r\n")}});
    ParametritVerolomake& ikkuna = avaa();
    EXPECT_EQ(sääntö(ikkuna.TuloverolaskelmaTaulukko, QStringLiteral("330")), QStringLiteral(" VL:101 "));
    EXPECT_EQ(sääntö(ikkuna.TuloverolaskelmaTaulukko, QStringLiteral("337")), QStringLiteral("<no row>"));
    EXPECT_EQ(sääntö(ikkuna.Lomake62Taulukko, QStringLiteral("802")), QStringLiteral("T:1209"));
    // A code no row shows stays in the memo.
    EXPECT_EQ(ikkuna.parametrit.teksti(QStringLiteral("Tuloverolaskelma"), QStringLiteral("337")), QStringLiteral("VL:999"));

    grid::DataGrid& lomake62 = ikkuna.ruudukko(QStringLiteral("Lomake62Grid"));
    EXPECT_EQ(lomake62.model()->rowCount(), 90);
    EXPECT_EQ(lomake62.columnCaption(1), QStringLiteral("Verolomakekoodi"));
    EXPECT_NEAR(lomake62.columnWidthTwips(2), 5200, 15);
    EXPECT_EQ(lomake62.cellText(16, 0), QStringLiteral("  2 Lisäykset"));
    // In the same row the code column is fixed and only the rule column can be edited.
    EXPECT_FALSE(lomake62.model()->flags(lomake62.model()->index(16, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(lomake62.model()->flags(lomake62.model()->index(16, 2)) & Qt::ItemIsEditable);
    EXPECT_EQ(ikkuna.ruudukko(QStringLiteral("TuloverolaskelmaGrid")).columnCaption(1), QStringLiteral("Verolomakkeen kentän nro"));
    EXPECT_EQ(ikkuna.c(QStringLiteral("Label"), 82).Caption(), SääntöohjeTeksti());

    // Nothing is stored for this table, yet it has its full number of rows; the stored lines of
    // the next one likewise replace the first rows without changing the count.
    EXPECT_EQ(ikkuna.Lomake8aTaulukot[0].size(), 8u);
    ASSERT_EQ(ikkuna.Lomake8aTaulukot[1].size(), 8u);
    EXPECT_EQ(ikkuna.Lomake8aTaulukot[2].size(), 2u);
    EXPECT_EQ(ikkuna.Lomake8aTaulukot[1][0], (std::vector<QString>{"Oy X", "10", "", "", ""}));
    EXPECT_EQ(ikkuna.Lomake8aTaulukot[1][1], (std::vector<QString>{"Oy Y", "1", "2", "3", "4"}));
    EXPECT_EQ(ikkuna.ruudukko(QStringLiteral("Lomake8aGrid"), 1).cellText(1, 4), QStringLiteral("4"));
}

TEST_F(Parametri_ikkuna, TheDefaultRuleCommandsMarkTheWindowChangedAndTellWhatTheyDid)
{
    memo({tallennettu2011(), lomake62Sääntö(), {QStringLiteral("Verolomake6B"), QStringLiteral("ErätJoitaEiOtetaHuomioonTappiotaVahvistettaessa"),
                                                QStringLiteral("T:9999")},
          {QStringLiteral("Varallisuuslaskelma"), QStringLiteral("409"), QStringLiteral("T:1")}});
    ParametritVerolomake& ikkuna = avaa();
    ASSERT_FALSE(ikkuna.c(QStringLiteral("Ok")).Enabled());

    // While the window is being filled the command leaves Ok alone.
    RuutuaTäytetään = -1;
    ikkuna.LaitaVarallisuuslaskelmanKenttiinOletuslaskentasäännöt();
    // Put back by hand, as otherwise the next command would not enable Ok either.
    RuutuaTäytetään = 0;
    EXPECT_FALSE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    EXPECT_EQ(sääntö(ikkuna.VarallisuuslaskelmaTaulukko, QStringLiteral("400")), QStringLiteral("VL:414"));
    // The stored rule of 409 is still there after the command, although 400 beside it received its
    // default.
    EXPECT_EQ(sääntö(ikkuna.VarallisuuslaskelmaTaulukko, QStringLiteral("409")), QStringLiteral("T:1"));

    ikkuna.LaitaTuloverolaskelmanKenttiinOletuslaskentasäännöt();
    EXPECT_TRUE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    EXPECT_EQ(ikkuna.c(Syöttö, 22).Text(), QStringLiteral("VL:584"));
    EXPECT_EQ(sääntö(ikkuna.TuloverolaskelmaTaulukko, QStringLiteral("370")), QStringLiteral("VL:584"));
    // Read from the grid's cell, so it shows that the display was refreshed and not only the table
    // behind it.
    EXPECT_EQ(ikkuna.ruudukko(QStringLiteral("TuloverolaskelmaGrid")).cellText(1, 2), QStringLiteral("VL:101"));
    const QString tulovero = QStringLiteral("Tuloverolaskelman kentille laitettu oletusmääritykset lomake 6B:n sivuille 2 ja 3");
    EXPECT_EQ(näytetyt(), (QStringList{QStringLiteral("Varallisuuslaskelman kentille laitettu oletusmääritykset lomake 6B:n sivulle 4"), tulovero}));
    EXPECT_EQ(ui.shown.last().buttons, ui::MessageButtons::Ok);
    EXPECT_EQ(ikkuna.c(QStringLiteral("Huomautusteksti")).Caption(), tulovero);
}

TEST_F(Parametri_ikkuna, TheIncomeTaxDefaultsOnAGridNeverLoadedNameTheCodeAndRow)
{
    memo({tallennettu2011(), lomake62Sääntö()});
    ParametritVerolomake& ikkuna = avaa();
    // Emptied after a normal opening, this stands for a grid that was never loaded: the command
    // has no row in which to put its first rule.
    ikkuna.TuloverolaskelmaTaulukko.clear();
    ui.shown.clear();
    ikkuna.LaitaTuloverolaskelmanKenttiinOletuslaskentasäännöt();
    // Two messages are expected, the failure first and then the usual closing one, because the
    // failure does not end the method.
    ASSERT_EQ(ui.shown.size(), 2);
    // The text names the place of the failure: the first code, 330, at row 0 of the empty table.
    EXPECT_TRUE(ui.shown[0].text.contains(QStringLiteral(
        "Virhe tuloverolaskelman kenttien oletuslaskentasääntöjen määrityksessä. Virhekohta= 3\r\nVL= 330\r\nRivi= 0\r\n")))
        << ui.shown[0].text.toStdString();
    // The method goes on: box 504 and the message.
    EXPECT_EQ(ikkuna.c(Syöttö, 22).Text(), QStringLiteral("VL:584"));
    EXPECT_TRUE(ui.shown[1].text.startsWith(QStringLiteral("Tuloverolaskelman kentille")));
}

}  // namespace
}  // namespace zelvo::test
