// The 2009 tax-form parameter window, opened by its name: its boxes and grids, its start by the
// stamps of 2008, 2009 and 2010, its lists' first-use keys, and a save that keeps what only the
// 2010 window shows.

#include "Parametri_ikkunatesti.h"

#include "tax/saantoruudukot.h"

#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"

#include <QApplication>
#include <QKeyEvent>

#include <set>

namespace zelvo::test {
namespace {

// Sections that carry a year, beside the yearless V. A test marks a year as saved by writing " 1"
// under Versio in that year's section, and as never saved by writing an empty string there.
const QString V2008 = QStringLiteral("Verolomakkeet2008");
const QString V2009 = QStringLiteral("Verolomakkeet2009");
const QString V2010 = QStringLiteral("Verolomakkeet2010");
const QString Versio = QStringLiteral("ParametriVersio");

// The tests write the memo first, then open the window, and afterwards check the shown messages
// and the memo read back from the database.
class Parametri2009 : public ParametriIkkunatesti {
protected:
    // Unlike avaa() and avaa2010(), this makes no call to Aloitus itself: the start is part of the
    // name handed to IkkunaAvaa. The window is then looked up in the form registry, so the test
    // holds only a reference and closes it with sulje, Unload or Ok.
    ParametritVerolomake& avaa2009()
    {
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("ParametritVerolomake2009.Aloitus")));
        auto* ikkuna = dynamic_cast<ParametritVerolomake*>(ui::forms().peek(ParametritVerolomake2009Nimi));
        EXPECT_TRUE(ikkuna);
        return *ikkuna;
    }
    // Collected into a set, so the order in which the window created its controls does not matter
    // to the comparisons.
    static std::set<int> indeksit(const ParametritVerolomake& ikkuna, const QString& nimi)
    {
        std::set<int> tulos;
        for (const ui::Control* c : ikkuna.controls()) {
            if (c->Name() == nimi)
                tulos.insert(c->Index());
        }
        return tulos;
    }
    // Both ends of a range are included: {0, 9} gives ten indexes and {16, 16} gives one.
    static std::set<int> välit(std::initializer_list<std::pair<int, int>> välit)
    {
        std::set<int> tulos;
        for (const auto& [alku, loppu] : välit) {
            for (int i = alku; i <= loppu; ++i)
                tulos.insert(i);
        }
        return tulos;
    }
    // Runs its own query instead of reading the shared table recordset that tallennettuMuistio
    // uses, so the position and edit state of that recordset play no part. A missing value reads
    // as an empty string.
    static QString tallennettuMemo()
    {
        const auto r = Tietokanta->openRecordset(QStringLiteral("SELECT ParametriMemo FROM Parametrit"));
        r->moveFirst();
        return r->value(QStringLiteral("ParametriMemo")).value_or(QVariant()).toString();
    }
    // The list grows over the whole test, in the order the messages came, until ui.shown is
    // cleared.
    QStringList näytetyt() const
    {
        QStringList tekstit;
        for (const ui::MessageRequest& r : ui.shown)
            tekstit << r.text;
        return tekstit;
    }
};

TEST_F(Parametri2009, ItsBoxesAreThe2010OnesWithoutTheBicAndTheAttachments)
{
    memo({{V2009, Versio, QStringLiteral(" 1")}, lomake62Sääntö()});
    ParametritVerolomake& ikkuna = avaa2009();
    EXPECT_EQ(ikkuna.Caption(), QStringLiteral("Verolomakkeiden parametrit 2009"));
    // Whole sets are compared, so an extra box fails the test as surely as a missing one.
    EXPECT_EQ(indeksit(ikkuna, Syöttö), välit({{0, 9}, {12, 13}, {16, 16}, {19, 20}, {22, 22}, {35, 35}, {47, 47}, {50, 51}, {54, 55},
                                              {57, 59}, {62, 62}, {67, 70}, {75, 75}, {201, 206}, {210, 218}, {220, 227}, {233, 238}}));
    EXPECT_EQ(ikkuna.c(Valinta, 16).Caption(), QStringLiteral("Vapaamuotoisia liitteitä"));
    // Taken while the window is still open; it is compared with the 2010 set at the end of the
    // test.
    std::set<int> valinnat2009 = indeksit(ikkuna, Valinta);
    EXPECT_FALSE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    ASSERT_TRUE(näytetyt().isEmpty()) << näytetyt().join(u'|').toStdString();

    // Its own grids: form 62 without the 2010 block, the wealth grid without 677 to 681.
    grid::DataGrid& lomake62 = ikkuna.ruudukko(QStringLiteral("Lomake62Grid"));
    // Ninety rows make 89 the last index, which the Enter check below also relies on. Column 1
    // holds the item code.
    ASSERT_EQ(lomake62.model()->rowCount(), 90);
    EXPECT_EQ(lomake62.cellText(89, 1), QStringLiteral("846"));
    grid::DataGrid& varallisuus = ikkuna.ruudukko(QStringLiteral("VarallisuuslaskelmaGrid"));
    ASSERT_EQ(varallisuus.model()->rowCount(), 56);
    // Row numbers do not carry over between the years: 474 is on row 52 here but on row 55 of the
    // 2010 grid, so a rule must be placed by the grid of its own year.
    EXPECT_EQ(varallisuus.cellText(52, 1), QStringLiteral("474"));
    EXPECT_EQ(varallisuus.cellText(55, 1), QStringLiteral("462"));
    EXPECT_EQ(ikkuna.ruudukko(QStringLiteral("TuloverolaskelmaGrid")).model()->rowCount(), 81);

    // Enter on the last row keeps the cursor there.
    lomake62.setFocus();
    ASSERT_TRUE(lomake62.setBookmark(89));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // sendEvent returns only after the grid has handled the key, so the row can be checked at
    // once.
    QApplication::sendEvent(&lomake62, &enter);
    EXPECT_EQ(lomake62.row(), 89);
    sulje(ikkuna);

    // The check boxes are those of 2010 but the attachments 101 to 105.
    ParametritVerolomake& v2010 = ui::forms().instance<ParametritVerolomake2010>();
    v2010.Aloitus();
    std::set<int> valinnat2010 = indeksit(v2010, Valinta);
    EXPECT_EQ(v2010.c(Valinta, 16).Caption(), QStringLiteral("180 Muita liitteitä"));
    sulje(v2010);
    // erase returns 1 only when the index was present, so the loop proves that 2010 has boxes 18
    // to 22 and also removes them. What is left must equal the 2009 set.
    for (int i = 18; i <= 22; ++i)
        EXPECT_EQ(valinnat2010.erase(i), 1u) << i;
    EXPECT_EQ(valinnat2009, valinnat2010);
}

TEST_F(Parametri2009, ItsStartFollowsTheStampsOf2008And2010)
{
    // The 2010 settings saved: the warning of the next year, and Ok stays disabled.
    memo({{V2009, Versio, QStringLiteral(" 1")}, {V2010, Versio, QStringLiteral(" 1")}, lomake62Sääntö()});
    ParametritVerolomake& myöhempi = avaa2009();
    // Comparing the whole list also proves that no other message, such as the take-over one, was
    // shown.
    EXPECT_EQ(näytetyt(), QStringList{QStringLiteral(
                              "HUOM! Käsittelet nyt vuoden 2009 verolomakeparametreja, vaikka olet jo käsitellyt myös vuoden 2010 tietoja. Osa "
                              "verolomakeparametreista käyttää samoja tietoja kuin vuoden 2009 parametrit, joten jos nyt teet muutoksia, niin ne "
                              "saattavat vaikuttaa myös vuoden 2010 tietoihin (ja myös toisinpäin).")});
    EXPECT_FALSE(myöhempi.c(QStringLiteral("Ok")).Enabled());
    sulje(myöhempi);

    // 2008 saved, 2009 never: the first-use message and the take-over; the year's items emptied,
    // and Ok still disabled until the user changes something.
    ui.shown.clear();
    // memo() edits the stored text and keeps its other keys, so the stamps of the first half must
    // be emptied explicitly, while the form 62 rule written there still holds.
    memo({{V2009, Versio, QString()}, {V2010, Versio, QString()}, {V2008, Versio, QStringLiteral(" 1")},
          {V, QStringLiteral("VapaanOPnRahastostaJaettavaksi"), QStringLiteral("S:1000")}, {V, QStringLiteral("OsakepääomanMuutos_MerkHintaaKäytMatArvonaKYLLÄ"), QStringLiteral("1")}});
    ParametritVerolomake& ikkuna = avaa2009();
    // Stops the test here if a message is missing, before the list is indexed.
    ASSERT_EQ(näytetyt().size(), 2);
    EXPECT_EQ(näytetyt()[0], QStringLiteral("Ennen kuin tallennat verolomakemäärityksiä vuoden 2009 verolomakkeille, niin tee vuoden 2008 "
                                            "tilinpäätös loppuun ja tulosta vuoden 2008 verolomakkeet, sillä osa näistä määrityksistä on "
                                            "yhteisiä ed. vuoden määrityksille."));
    EXPECT_EQ(näytetyt()[1], QStringLiteral("Verolomakkeiden tiedoiksi kopioitu pohjiksi ed. vuoden vastaavat tiedot"));
    // The memo held S:1000 and 1 before the opening, so an empty box and an unticked check show
    // that the take-over dropped them.
    EXPECT_EQ(ikkuna.c(Syöttö, 3).Text(), QString());
    EXPECT_EQ(ikkuna.c(Valinta, 6).Value(), 0);
    EXPECT_FALSE(ikkuna.c(QStringLiteral("Ok")).Enabled());
    // Closing before any change asks nothing and stores nothing.
    const QString ennen = tallennettuMemo();
    // Unload is called directly with no answer queued, and the memo was read after the opening, so
    // the comparison covers the closing alone.
    ASSERT_TRUE(ikkuna.Unload());
    EXPECT_EQ(näytetyt().size(), 2);
    EXPECT_EQ(tallennettuMemo(), ennen);
}

TEST_F(Parametri2009, AFirstUseReadsTheShareholdersOf2007AndTheFlatsOf2008)
{
    // The lists are keyed by year. The 2008 shareholder row is a decoy: had the window read that
    // year, the name would be Väärä instead of Matti. Tabs separate the fields and \r ends a row,
    // so each list gives one row.
    memo({lomake62Sääntö(), {V2008, Versio, QStringLiteral(" 1")},
          {V, QStringLiteral("LuetteloOsakkeenomistajista2007"), QStringLiteral("Matti\t010101-123N\t10\t\t\t\t\t\t\t\t\r")},
          {V, QStringLiteral("LuetteloOsakkeenomistajista2008"), QStringLiteral("Väärä\t020202-123N\t5\t\t\t\t\t\t\t\t\r")},
          {V, QStringLiteral("ErittelyHuoneistoista2008"), QStringLiteral("010101-123N\tAs Oy\t01012009-31122009\tS:5\t\r")}});
    ParametritVerolomake& ikkuna = avaa2009();
    ASSERT_EQ(ikkuna.OsakkeenomistajienLukumäärä, 1);
    EXPECT_EQ(ikkuna.OsakkeenomistajatTaulukko[0][0], QStringLiteral("Matti"));
    ASSERT_EQ(ikkuna.HuoneistojenLukumäärä, 1);
    EXPECT_EQ(ikkuna.HuoneistotTaulukko[0][1], QStringLiteral("As Oy"));

    // Saved, the lists go under the 2009 keys only.
    ikkuna.c(QStringLiteral("Ok")).setEnabled(true);
    // Nothing was edited, so Ok had to be enabled by hand before the click could save.
    ikkuna.c(QStringLiteral("Ok")).Click();
    const Verolomakeparametrit p(tallennettuMemo(), 2009);
    EXPECT_TRUE(p.teksti(V, QStringLiteral("LuetteloOsakkeenomistajista2009")).startsWith(QStringLiteral("Matti\t")));
    EXPECT_TRUE(p.teksti(V, QStringLiteral("ErittelyHuoneistoista2009")).startsWith(QStringLiteral("010101-123N\t")));
    // The decoy must survive the save unchanged, since only the 2009 key may be written.
    EXPECT_TRUE(p.teksti(V, QStringLiteral("LuetteloOsakkeenomistajista2008")).startsWith(QStringLiteral("Väärä\t")));
    EXPECT_FALSE(p.memo().contains(QStringLiteral("ErittelyHuoneistoista2010")));
}

TEST_F(Parametri2009, ASaveKeepsWhatOnlyThe2010WindowShowsAndSharesTheRules)
{
    // BIC, Liitteet102 and the rules 893 and 677 have no place in the 2009 window. A save that
    // rebuilt the memo from its own controls would lose them.
    memo({{V2009, Versio, QStringLiteral(" 1")}, lomake62Sääntö(), {V, QStringLiteral("BIC"), QStringLiteral("OKOYFIHH")},
          {V2010, QStringLiteral("Liitteet102"), QStringLiteral("1")}, {QStringLiteral("Verolomake62"), QStringLiteral("893"), QStringLiteral("T:1150")},
          {QStringLiteral("Varallisuuslaskelma"), QStringLiteral("677"), QStringLiteral("VL:900")},
          {V2009, QStringLiteral("TilintarkastusSuoritettu"), QStringLiteral("1")}});
    ParametritVerolomake& ikkuna = avaa2009();
    EXPECT_EQ(ikkuna.c(Syöttö, 4).Text(), QStringLiteral("1"));
    // Row 1 is item 330, as the lookup by code at the end confirms. The rule goes straight into
    // the array behind the grid, not through a cell.
    ikkuna.TuloverolaskelmaTaulukko[1][SääntöSarake] = QStringLiteral("VL:101,102");
    ikkuna.c(Valinta, 16).setValue(1);
    ikkuna.c(QStringLiteral("Ok")).setEnabled(true);
    ikkuna.c(QStringLiteral("Ok")).Click();
    ASSERT_FALSE(ikkuna.isLoaded());

    const Verolomakeparametrit p(tallennettuMemo(), 2009);
    EXPECT_EQ(p.teksti(V, QStringLiteral("BIC")), QStringLiteral("OKOYFIHH"));
    EXPECT_EQ(p.teksti(V2010, QStringLiteral("Liitteet102")), QStringLiteral("1"));
    EXPECT_EQ(p.teksti(QStringLiteral("Verolomake62"), QStringLiteral("893")), QStringLiteral("T:1150"));
    EXPECT_EQ(p.teksti(QStringLiteral("Varallisuuslaskelma"), QStringLiteral("677")), QStringLiteral("VL:900"));
    // The stamp was already " 1" before this save and is not counted up.
    EXPECT_EQ(p.teksti(V2009, Versio), QStringLiteral(" 1"));
    EXPECT_EQ(p.teksti(V2009, QStringLiteral("TalletettuVersiolla")), QStringLiteral("14d"));
    EXPECT_EQ(p.teksti(V2009, QStringLiteral("VapaamuotoisiaLiitteitä")), QStringLiteral("1"));
    EXPECT_EQ(p.teksti(V2009, QStringLiteral("TilintarkastusSuoritettu")), QStringLiteral("1"));
    EXPECT_FALSE(p.memo().contains(QStringLiteral("Liitteet101")));
    // Saving 2009 must not mark 2010 as saved, because that stamp is what brings up the warning
    // when 2009 is opened.
    EXPECT_EQ(p.teksti(V2010, Versio), QString());

    // The rule section carries no year: the 2010 window shows the rule saved here.
    ParametritVerolomake& v2010 = ui::forms().instance<ParametritVerolomake2010>();
    v2010.Aloitus();
    // sääntö returns "<no row>" for an unknown code, so a missing row cannot be mistaken for an
    // empty rule.
    EXPECT_EQ(sääntö(v2010.TuloverolaskelmaTaulukko, QStringLiteral("330")), QStringLiteral("VL:101,102"));
    EXPECT_EQ(sääntö(v2010.Lomake62Taulukko, QStringLiteral("893")), QStringLiteral("T:1150"));
    sulje(v2010);
}

}  // namespace
}  // namespace zelvo::test
