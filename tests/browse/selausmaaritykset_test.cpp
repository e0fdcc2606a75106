// The saved browse definitions through the window: create with its limit, rename, default,
// update and delete, the stored text, and what the window opens with.

#include "selaus_kehys.h"

#include "core/valitysmuuttujat.h"
#include "forms/ruutunappain.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo::test {
namespace {

using SelausmaaritysTesti = SelausKehys;

// Finds the definition list by its control name in the window passed in, so a test that reopens
// the window gets the new window's list and not the old one's.
ui::Control& määritykset(SelausForm2& ikkuna)
{
    return *ikkuna.control(QStringLiteral("SelausmääritysCombo"));
}

// Names in list order. Entry 0 is "Perusmääritys", so stored definition n is found at list index
// n.
QStringList nimet(SelausForm2& ikkuna)
{
    QStringList kaikki;
    for (int i = 0; i < määritykset(ikkuna).ListCount(); ++i)
        kaikki << määritykset(ikkuna).List(i);
    return kaikki;
}

TEST_F(SelausmaaritysTesti, CreateStoresPickedColumnsSortAndFilterExactly)
{
    SelausForm2* tilit = avaa(tilimääritys());
    ASSERT_TRUE(tilit);
    EXPECT_EQ(nimet(*tilit), QStringList{"Perusmääritys"});
    // Column 1 is picked before column 0 to show that the stored columns follow the order of
    // picking: the definition holds "Tilin_nimi,Tilinro" although the window shows Tilinro first.
    tilit->HiirenSarake = 1;
    komento(*tilit, "Valitse sarake");
    tilit->HiirenSarake = 0;
    komento(*tilit, "Valitse sarake");
    tilit->Filtteri = QStringLiteral("Tilin_nimi LIKE \"*a|b*\"");

    // Cancelled or blank: nothing is written.
    vastaa(std::nullopt);
    komento(*tilit, "Tee valituista selausmääritys");
    vastaa(QStringLiteral("   "));
    komento(*tilit, "Tee valituista selausmääritys");
    // Columns and a filter are already in place at this point, so the unusable name is the only
    // thing that keeps the store empty.
    EXPECT_TRUE(varasto().isEmpty());
    // A name holding "|" would shift the stored parts: refused.
    vastaa(QStringLiteral("Nimi|x"));
    komento(*tilit, "Tee valituista selausmääritys");
    EXPECT_TRUE(varasto().isEmpty());
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("merkkiä |")));

    vastaa(QStringLiteral("Nimet ensin"));
    komento(*tilit, "Tee valituista selausmääritys");
    // The sort part was not set by the test; it comes from the window's own sort, Tilinro. The
    // quotes inside the filter are stored as they are, so the value ends in two quotes: the
    // filter's own and the closing one.
    EXPECT_EQ(varasto(), QStringLiteral("{Selaa Tilit=[Määrityslkm=\"1\"][1=\"Nimet ensin|Tilin_nimi,Tilinro|Tilinro|"
                                        "Tilin_nimi LIKE \"*a|b*\"\"]}"));
    EXPECT_EQ(nimet(*tilit), (QStringList{"Perusmääritys", "Nimet ensin"}));
    EXPECT_EQ(määritykset(*tilit).ListIndex(), 0) << "the current entry stays";

    // Applying it: its columns, sort and the filter with its "|", no locked split.
    määritykset(*tilit).setListIndex(1);
    EXPECT_EQ(tilit->Kyselyteksti(),
              QStringLiteral("Select Tilin_nimi,Tilinro from Tilit where Tilin_nimi LIKE \"*a|b*\" order by Tilinro"));
    EXPECT_EQ(tilit->ruudukko()->jakoja(), 1);
    // Back to the window's own settings.
    määritykset(*tilit).setListIndex(0);
    // Returning to entry 0 also drops the filter, including the one typed before the definition
    // was made, so the query has no where clause.
    EXPECT_EQ(tilit->Kyselyteksti(), QStringLiteral("Select Tilinro,Tilin_nimi,Vuosisaldo_euro from Tilit order by Tilinro"));
    EXPECT_EQ(tilit->ruudukko()->jakoja(), 2);
}

// The stored text marks its structure with braces, brackets, equals signs and quotes. Each case
// puts some of those characters in the name or the filter, where reading must not take them for
// the end of a value or section.
TEST_F(SelausmaaritysTesti, NamesAndFiltersWithQuotesBracketsBracesAndEqualsAreReadBackWhole)
{
    struct Tapaus {
        const char* nimi;
        const char* filtteri;
    };
    const Tapaus tapaukset[] = {
        {"Ääkköset ö", "Tilin_nimi=\"Pääoma\""},
        {"[Hakasulut]", "Tilin_nimi=\"a]b\" or Tilin_nimi='[c'"},
        {"{Aaltosulut}", "Tilin_nimi=\"}\" or Tilin_nimi='{Aseta}'"},
        {"a=b \"lainattu\"", "Tilin_nimi=\"x\"\"]}y\" or Tilinro>='3000'"},
    };
    SelausForm2* tilit = avaa(tilimääritys());
    ASSERT_TRUE(tilit);
    // The picked columns are a list in which each name is preceded by a comma. The leading comma
    // does not reach the definition, whose Kentät reads back as plain "Tilinro".
    tilit->ValitutSarakkeet = QStringLiteral(",Tilinro");
    for (const Tapaus& t : tapaukset) {
        tilit->Filtteri = QString::fromUtf8(t.filtteri);
        vastaa(QString::fromUtf8(t.nimi));
        komento(*tilit, "Tee valituista selausmääritys");
    }
    // Four definitions plus "Perusmääritys". This is an assertion that stops the test, because the
    // loop below selects entries by index.
    ASSERT_EQ(määritykset(*tilit).ListCount(), 5);
    for (int i = 1; i <= 4; ++i) {
        // List entries start at 1 for saved definitions while the array starts at 0, hence the
        // shift by one.
        const Tapaus& t = tapaukset[i - 1];
        EXPECT_EQ(määritykset(*tilit).List(i), QString::fromUtf8(t.nimi));
        määritykset(*tilit).setListIndex(i);
        EXPECT_EQ(tilit->Filtteri, QString::fromUtf8(t.filtteri)) << t.nimi;
        EXPECT_EQ(tilit->Kentät, QStringLiteral("Tilinro")) << t.nimi;
    }
    // A window opened afresh lists the same names.
    ui::forms().reset();
    // The names are now read through a new window, so they have to come from the stored text and
    // not from entries added to the earlier list.
    SelausForm2* uusi = avaa(tilimääritys());
    ASSERT_TRUE(uusi);
    QStringList odotetut{QStringLiteral("Perusmääritys")};
    for (const Tapaus& t : tapaukset)
        odotetut << QString::fromUtf8(t.nimi);
    EXPECT_EQ(nimet(*uusi), odotetut);
}

TEST_F(SelausmaaritysTesti, TenAtMost)
{
    SelausForm2* tilit = avaa(tilimääritys());
    ASSERT_TRUE(tilit);
    // Set once for the whole loop: creating a definition leaves the picked columns in place for
    // the next one.
    tilit->ValitutSarakkeet = QStringLiteral(",Tilinro");
    for (int i = 1; i <= 10; ++i) {
        vastaa(QStringLiteral("M") + QString::number(i));
        komento(*tilit, "Tee valituista selausmääritys");
    }
    EXPECT_EQ(määritykset(*tilit).ListCount(), 11);
    // Kept as a copy so that the refused eleventh attempt can be compared with the whole stored
    // text, not just with its count.
    const QString kymmenen = varasto();
    EXPECT_TRUE(kymmenen.contains(QStringLiteral("[Määrityslkm=\"10\"]")));
    // No name is supplied before this attempt; the limit message has to be the last text shown.
    komento(*tilit, "Tee valituista selausmääritys");
    EXPECT_EQ(ui.lastText(), QStringLiteral("Vain 10 selausmääritystä voidaan tehdä"));
    EXPECT_EQ(varasto(), kymmenen);
}

TEST_F(SelausmaaritysTesti, RenameDefaultUpdateAndDelete)
{
    SelausForm2* tilit = avaa(tilimääritys());
    ASSERT_TRUE(tilit);
    tilit->ValitutSarakkeet = QStringLiteral(",Tilinro,Tilin_nimi");
    for (const char* nimi : {"A", "B", "C"}) {
        vastaa(QString::fromUtf8(nimi));
        komento(*tilit, "Tee valituista selausmääritys");
    }
    // Rename, update, default and delete act on the current entry, so the selection decides which
    // definition changes. Index 2 is "B".
    määritykset(*tilit).setListIndex(2);
    vastaa(QStringLiteral("Bee"));
    komento(*tilit, "Selausmäärityksen nimen muutos");
    EXPECT_EQ(huomautus(*tilit), QStringLiteral("Selausmäärityksen nimi muutettu"));
    EXPECT_EQ(nimet(*tilit), (QStringList{"Perusmääritys", "A", "Bee", "C"}));
    vastaa(std::nullopt);
    komento(*tilit, "Selausmäärityksen nimen muutos");
    EXPECT_EQ(huomautus(*tilit), QStringLiteral("Selausmäärityksen nimeä ei muutettu"));

    // Update keeps the columns and takes the current sort and filter; the picked columns become
    // the definition's, so that "Näytä valitut sarakkeet" shows what the definition selects.
    tilit->Lajittelu = QStringLiteral("Tilin_nimi");
    tilit->Filtteri = QStringLiteral("Tilinro>='3000'");
    // Deliberately different from the definition's columns, to show that the update neither stores
    // these picks nor leaves them standing.
    tilit->ValitutSarakkeet = QStringLiteral(",Vuosisaldo_euro");
    komento(*tilit, "Selausmääritys päivitä");
    EXPECT_TRUE(varasto().contains(QStringLiteral("[2=\"Bee|Tilinro,Tilin_nimi|Tilin_nimi|Tilinro>='3000'\"]")))
        << varasto().toStdString();
    EXPECT_EQ(tilit->ValitutSarakkeet, QStringLiteral(",Tilinro,Tilin_nimi"));

    komento(*tilit, "Selausmääritys oletukseksi");
    EXPECT_TRUE(varasto().contains(QStringLiteral("[Oletusarvo=\"2\"]")));
    EXPECT_EQ(huomautus(*tilit), QStringLiteral("Käsiteltävä selausmääritys asetettu oletusarvoksi"));

    // A new window of the identity opens with the default definition.
    tilit->Unload();
    // The pointer is replaced after the unload; everything below works on the newly opened window.
    tilit = avaa(tilimääritys());
    EXPECT_EQ(määritykset(*tilit).ListIndex(), 2);
    EXPECT_EQ(tilit->Kyselyteksti(), QStringLiteral("Select Tilinro,Tilin_nimi from Tilit where Tilinro>='3000' order by Tilin_nimi"));
    EXPECT_EQ(tilit->ruudukko()->jakoja(), 1);

    // Deleting definition 1 (below the default) lowers the default; No deletes nothing.
    määritykset(*tilit).setListIndex(1);
    ui.answers.push_back(ui::MessageResult::No);
    komento(*tilit, "Selausmäärityksen poisto");
    EXPECT_EQ(huomautus(*tilit), QStringLiteral("Selausmääritystä ei poistettu"));
    ui.answers.push_back(ui::MessageResult::Yes);
    komento(*tilit, "Selausmäärityksen poisto");
    EXPECT_EQ(huomautus(*tilit), QStringLiteral("Selausmääritys 'A' poistettu"));
    // Deleting 1 moves every later number down: Bee goes from 2 to 1, C from 3 to 2, and the
    // default follows Bee from 2 to 1. C was made without a filter, so its text ends in a bare
    // "|".
    EXPECT_EQ(varasto(), QStringLiteral("{Selaa Tilit=[Määrityslkm=\"2\"][1=\"Bee|Tilinro,Tilin_nimi|Tilin_nimi|Tilinro>='3000'\"]"
                                        "[2=\"C|Tilinro,Tilin_nimi|Tilinro|\"][Oletusarvo=\"1\"]}"));
    EXPECT_EQ(nimet(*tilit), (QStringList{"Perusmääritys", "Bee", "C"}));
    EXPECT_EQ(määritykset(*tilit).ListIndex(), 0) << "the entry before";
    EXPECT_EQ(tilit->Kyselyteksti(), QStringLiteral("Select Tilinro,Tilin_nimi,Vuosisaldo_euro from Tilit order by Tilinro"));

    // Deleting the default removes Oletusarvo; with "Perusmääritys" current the default is 0.
    määritykset(*tilit).setListIndex(1);
    ui.answers.push_back(ui::MessageResult::Yes);
    komento(*tilit, "Selausmäärityksen poisto");
    EXPECT_FALSE(varasto().contains(QStringLiteral("Oletusarvo")));
    komento(*tilit, "Selausmääritys oletukseksi");
    // A default of 0 is written out as a key of its own, unlike the deletion above, which leaves
    // no key at all.
    EXPECT_TRUE(varasto().contains(QStringLiteral("[Oletusarvo=\"0\"]")));
}

TEST_F(SelausmaaritysTesti, TheWindowsOwnSurfaceOffersTheDefinitionCommandsAndAReleasedKeyClearsTheShiftState)
{
    SelausForm2* tilit = avaa(tilimääritys());
    ASSERT_TRUE(tilit);
    tilit->ValitutSarakkeet = QStringLiteral(",Tilinro,Tilin_nimi");
    vastaa(QStringLiteral("A"));
    komento(*tilit, "Tee valituista selausmääritys");
    // Forgets menus recorded so far, so that the count below covers only the two mouse presses.
    popup.näytetyt.clear();
    määritykset(*tilit).setListIndex(0);
    tilit->onFormMouseDown(2, 0, 0, 0);
    määritykset(*tilit).setListIndex(1);
    tilit->onFormMouseDown(2, 0, 0, 0);
    ASSERT_EQ(popup.näytetyt.size(), 2);
    // With "Perusmääritys" current there is no saved definition to delete or rename, so only the
    // default command is offered. Entry 1 adds the other two.
    EXPECT_EQ(popup.näytetyt[0], QStringList({"Selausmääritys oletukseksi"}));
    EXPECT_EQ(popup.näytetyt[1], QStringList({"Selausmääritys oletukseksi", "Selausmäärityksen poisto", "Selausmäärityksen nimen muutos"}));

    // Starts from a nonzero value; otherwise the check for 0 would pass even if onKeyUp did
    // nothing.
    ViimeisinVaihtotila = 2;
    tilit->onKeyUp(nullptr, 17, 0);
    EXPECT_EQ(ViimeisinVaihtotila, 0);
}

}  // namespace
}  // namespace zelvo::test
