// The bulk change of accounts on the test company: the selection built from ticked fields and
// filters, the sort by heading clicks, the distinct values, the bulk writes with their refusals and
// the deletion of unused accounts.

#include "Tilikanta.h"

#include "accounts/tilimassamuutos.h"
#include "session/tilihaut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QDate>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Tilikanta;

// Tests the bulk-change functions against a test company built anew in each test that uses the
// database. Selection tests run the SQL that TilivalintaRakenna returns through Tilinumerot, which
// lists the first column in row order, so filters and sorting are judged by the accounts that come
// out. Write and deletion tests read the returned text, where an empty string means done and
// anything else is the refusal, and then read the fields back to see what was stored. The
// functions work on the global Tietokanta, so the Tilikanta object has to exist before they are
// called.
QStringList Tilinumerot(const QString& sql)
{
    QStringList tilit;
    auto rs = Tietokanta->openRecordset(sql);
    EXPECT_TRUE(rs) << sql.toStdString();
    // EXPECT_TRUE does not stop the function, so the loop itself has to cope with a recordset that
    // failed to open: the list then stays empty. The record is checked again after each move, so
    // the step past the last row ends the loop before a value is read.
    for (bool on = rs && rs->hasCurrentRecord(); on; on = rs->moveNext() && rs->hasCurrentRecord())
        tilit << rs->value(0)->toString();
    return tilit;
}

// Settings for a company with one sale of 100 posted. The type change and deletion tests need it
// because account 3000 must be held by entries, not only by balances.
Tilikanta::Asetukset MyyntiKirjattu()
{
    Tilikanta::Asetukset a;
    a.aineisto = [](test::Yritysaineisto& y) { y.lisääMyyntilasku(1, QDate(2011, 3, 1), 100); };
    return a;
}

TEST(Tilimassamuutos, SelectionHasNumberAndNameAndHiddenTypeAndFiltersByNumericKey)
{
    Tilikanta kanta;
    // Five-digit numbers: the range compares the numeric sort key, not the text.
    kanta.sql(QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) values ('31001', 'EU', -1, 3100.1)"));
    kanta.sql(QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) values ('40001', 'EU', -1, 4000.1)"));
    // One filter slot per field of the list, indexed by the same field numbers as the ticks. Slots
    // left empty do not filter.
    QStringList rajaukset(MassamuutosKenttiä);
    // Read as a plain number, 31001 would fall outside 3000..3999, but its key 3100.1 falls
    // inside. The key 4000.1 keeps 40001 out.
    rajaukset[0] = QStringLiteral("3000..3999");
    // The ticked numbers give the columns in their own order: 0 Tilinro, 1 Tilin_nimi, 3
    // Alv_koodi, 7 Laskennallinen_tili, 10 Vientiselitys_kysytään. Number 2, Tyyppi, is not ticked
    // and so comes last as the added column.
    auto valinta = TilivalintaRakenna(*Tietokanta, {0, 1, 3, 7, 10}, rajaukset, QString());
    ASSERT_TRUE(valinta);
    EXPECT_EQ(valinta->sarakkeet, (QStringList{QStringLiteral("Tilinro"), QStringLiteral("Tilin_nimi"), QStringLiteral("Alv_koodi"),
                                               QStringLiteral("Laskennallinen_tili"), QStringLiteral("Vientiselitys_kysytään"),
                                               QStringLiteral("Tyyppi")}));
    // The column list looks alike whether Tyyppi was ticked or added; only this flag tells the two
    // apart.
    EXPECT_TRUE(valinta->tyyppiLisätty);
    // Laskennallinen_tili is stored as a number, not as a yes/no field.
    EXPECT_EQ(valinta->kylläEiKentät, QStringList{QStringLiteral("Vientiselitys_kysytään")});
    EXPECT_EQ(Tilinumerot(valinta->sql), (QStringList{QStringLiteral("3000"), QStringLiteral("3010"), QStringLiteral("31001")}));

    // Ticking Tyyppi shows it and adds no hidden column.
    valinta = TilivalintaRakenna(*Tietokanta, {0, 1, 2}, rajaukset, QString());
    ASSERT_TRUE(valinta);
    EXPECT_FALSE(valinta->tyyppiLisätty);
    // A second Tyyppi column would mean that the automatic addition ignored the tick.
    EXPECT_EQ(valinta->sarakkeet.count(QStringLiteral("Tyyppi")), 1);
}

TEST(Tilimassamuutos, FilterTextsAreQuotedValuesAndAnUnmatchedFilterSelectsNothing)
{
    Tilikanta kanta;
    // The doubled quote is SQL's way of writing one, so the stored name is O'Brien and the filter
    // below has to find it with a single quote.
    kanta.sql(QStringLiteral("Update Tilit set Tilin_nimi='O''Brien' where Tilinro='6800'"));
    QStringList rajaukset(MassamuutosKenttiä);
    rajaukset[1] = QStringLiteral("O'Brien");
    auto valinta = TilivalintaRakenna(*Tietokanta, {0, 1}, rajaukset, QString());
    ASSERT_TRUE(valinta);
    EXPECT_EQ(Tilinumerot(valinta->sql), QStringList{QStringLiteral("6800")});

    // Pasted into the condition as it stands, this text would add a comparison that is true for
    // each row and select the whole chart. Taken as one value it is just a name that no account
    // has, so the result is empty.
    rajaukset[1] = QStringLiteral("x' or 'a'='a");
    valinta = TilivalintaRakenna(*Tietokanta, {0, 1}, rajaukset, QString());
    ASSERT_TRUE(valinta);
    EXPECT_TRUE(Tilinumerot(valinta->sql).isEmpty());
}

TEST(Tilimassamuutos, HeadingClicksSortAscendingDescendingAndAscendingAgain)
{
    Tilikanta kanta;
    QString lajittelu;
    const QString nimi = QStringLiteral("Tilin_nimi");
    // The sort text is the only state between clicks, so each result is fed back in. The
    // comparison is exact: the field name comes back in lower case and the descending form ends
    // with a blank.
    const QStringList odotetut{QStringLiteral("tilin_nimi"), QStringLiteral("tilin_nimi desc "), QStringLiteral("tilin_nimi")};
    for (const QString& odotettu : odotetut) {
        lajittelu = SeuraavaLajittelu(lajittelu, nimi);
        EXPECT_EQ(lajittelu, odotettu);
    }
    // The loop ended on ascending, so this fourth click gives descending order, and the names are
    // expected from V down to A.
    lajittelu = SeuraavaLajittelu(lajittelu, nimi);
    auto valinta = TilivalintaRakenna(*Tietokanta, {0, 1}, QStringList(MassamuutosKenttiä), lajittelu);
    ASSERT_TRUE(valinta);
    const QStringList tilit = Tilinumerot(valinta->sql);
    // With no filter set, the whole chart of 13 accounts comes out. The assertion also keeps
    // first() and last() from being called on an empty list.
    ASSERT_EQ(tilit.size(), 13);
    EXPECT_EQ(tilit.first(), QStringLiteral("2000"));  // VASTATTAVAA
    EXPECT_EQ(tilit.last(), QStringLiteral("1763"));   // Alv-saamiset
    // A caption that is no field of the list never reaches the SQL.
    EXPECT_EQ(SeuraavaLajittelu(lajittelu, QStringLiteral("Tilinro; drop table Tilit")), lajittelu);
}

TEST(Tilimassamuutos, DistinctValuesAndVatCodeOfAListItem)
{
    EXPECT_EQ(ErillisetArvot({QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("30")}), QStringLiteral("20,30"));
    // Case is ignored and the first spelling stays, so ab is dropped after Ab. The empty value is
    // skipped, while a is kept: values are compared whole, not searched for inside the text
    // gathered so far.
    EXPECT_EQ(ErillisetArvot({QStringLiteral("Ab"), QString(), QStringLiteral("ab"), QStringLiteral("a")}), QStringLiteral("Ab,a"));
    // The code is the part before the equals sign without its surrounding blanks, so " 0 = Ei alv"
    // gives 0.
    EXPECT_EQ(AlvKoodiKohdasta(QStringLiteral(" 0 = Ei alv")), QStringLiteral("0"));
    EXPECT_EQ(AlvKoodiKohdasta(QStringLiteral("30 = Verolliset ostot kotimaa")), QStringLiteral("30"));
    EXPECT_EQ(MuutosIlmoitus(2, QStringLiteral("Alv_koodi"), QStringLiteral("30")),
              QStringLiteral("Muutettiin 2:n tilin kentän 'Alv_koodi' uudeksi arvoksi '30'"));
}

TEST(Tilimassamuutos, NewValueReachesEverySelectedAccountOrNoneWhenTheFieldCannotHoldIt)
{
    Tilikanta kanta;
    // Both accounts get a rate and a counter-account first, because a VAT code is refused for an
    // account whose definition would be left incomplete.
    kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='24', Alv_autom_vastatilit='1763' where Tilinro in ('3000', '6800')"));
    const QStringList tilit{QStringLiteral("3000"), QStringLiteral("6800")};
    EXPECT_EQ(UusiArvoTileille(tilit, QStringLiteral("Alv_koodi"), QStringLiteral("30")), QString());
    EXPECT_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Alv_koodi")).toInt(), 30);
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Alv_koodi")).toInt(), 30);

    // The text kolme is no number, so the field cannot hold it. The refusal comes back as text and
    // the 30 written above must remain.
    EXPECT_FALSE(UusiArvoTileille(tilit, QStringLiteral("Alv_koodi"), QStringLiteral("kolme")).isEmpty());
    EXPECT_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Alv_koodi")).toInt(), 30);
    // A field that is not on the list is not written.
    EXPECT_FALSE(UusiArvoTileille(tilit, QStringLiteral("Vuosisaldo_euro"), QStringLiteral("5")).isEmpty());
    EXPECT_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Vuosisaldo_euro")).toDouble(), 0);
}

TEST(Tilimassamuutos, AVatValueIsWrittenOnlyWhenEveryAccountKeepsADefinitionTheAccountWindowSaves)
{
    Tilikanta kanta;
    // Only 3000 gets a rate and a counter-account here. The other accounts in the cases lack some
    // part of the definition, and that is what their refusals name.
    kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='24', Alv_autom_vastatilit='2939' where Tilinro='3000'"));
    // One attempted change and the complete refusal expected for it. The texts are plain UTF-8
    // literals, so they go through QString::fromUtf8 to keep their Finnish letters.
    struct Tapaus {
        QStringList tilit;
        const char* kenttä;
        const char* arvo;
        const char* este;
    };
    // In the first case the refusal names 1910, the second account of the list, and must still
    // stop the write to 3000 before it. The next two spoil a complete definition with an unknown
    // counter-account and an empty rate. The last two lack the liability account or the receivable
    // account of the EU pair.
    const Tapaus tapaukset[] = {
        {{"3000", "1910"}, "Alv_koodi", "30", "Tili 1910: Alv-vastatili syötettävä, tilejä ei muutettu"},
        {{"3000"}, "Alv_autom_vastatilit", "9999", "Tili 3000: Alv-vastatiliä 9999 ei löydy, tilejä ei muutettu"},
        {{"3000"}, "Alv_prosentit", "", "Tili 3000: Alv-prosentti syötettävä, tilejä ei muutettu"},
        {{"6800"}, "Alv_koodi", "33", "Tili 6800: Alv-velkatili syötettävä, tilejä ei muutettu"},
        {{"4150"}, "Parametrit", "{Alv=[Yhteisöhankintojen_alv_velkatili=\"2939\"]}",
         "Tili 4150: Alv-saamistili syötettävä, tilejä ei muutettu"},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(UusiArvoTileille(t.tilit, QString::fromUtf8(t.kenttä), QString::fromUtf8(t.arvo)), QString::fromUtf8(t.este));
        // Account 3000 is read back after each case, also when the case concerns another account.
        // A write made before the refusal would show here as 30 instead of 20.
        EXPECT_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Alv_koodi")).toInt(), 20);
        EXPECT_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Alv_prosentit")).toString(), QStringLiteral("24"));
    }
    // With both accounts of the pair the EU code is written.
    const QString pari = QStringLiteral("{Alv=[Yhteisöhankintojen_alv_velkatili=\"2939\"][Yhteisöhankintojen_alv_saaminentili=\"1763\"]}");
    // The pair has to be stored before the code: with 6800 still lacking the liability account,
    // code 33 was refused in the cases above.
    EXPECT_EQ(UusiArvoTileille({QStringLiteral("6800")}, QStringLiteral("Parametrit"), pari), QString());
    EXPECT_EQ(UusiArvoTileille({QStringLiteral("6800")}, QStringLiteral("Alv_koodi"), QStringLiteral("33")), QString());
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Alv_koodi")).toInt(), 33);
}

// Percentages typed with a decimal comma are stored as the one list form every reader reads.
TEST(Tilimassamuutos, PercentagesAreStoredWithTheirDecimalPoint)
{
    Tilikanta kanta;
    kanta.sql(QStringLiteral("Update Parametrit set Alv_määritykset='25.5,2939\t14,1763\t10,2870\t'"));
    kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='24', Alv_autom_vastatilit='2939' where Tilinro='3000'"));
    // The comma has two roles in the typed text: inside 25,5 it is the decimal sign, and before
    // the blank it separates the rates. The stored list uses a point for the first and a bare
    // comma for the second.
    EXPECT_EQ(UusiArvoTileille({QStringLiteral("3000")}, QStringLiteral("Alv_prosentit"), QStringLiteral("25,5, 14")), QString());
    EXPECT_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Alv_prosentit")).toString(), QStringLiteral("25.5,14"));
}

TEST(Tilimassamuutos, TypeChangeRefusedForAnAccountWithEntriesAndRekeysAPermittedOne)
{
    Tilikanta kanta(MyyntiKirjattu());
    // The sale moved the sums of 3000 too; with them cleared its entries still hold it.
    kanta.sql(QStringLiteral("Update Tilit set Vuosisaldo_euro=0 where Tilinro='3000'"));
    // 6800 stands first in the list and has no entries, so it could change alone. The refusal for
    // 3000 must hold it back as well, which the read of its type below confirms.
    const QString este = UusiArvoTileille({QStringLiteral("6800"), QStringLiteral("3000")}, QStringLiteral("Tyyppi"),
                                          QStringLiteral("2"));
    EXPECT_TRUE(este.startsWith(QStringLiteral("Tilillä 3000 on vientejä."))) << este.toStdString();
    EXPECT_TRUE(este.endsWith(QStringLiteral("TILIN TYYPPIÄ EI VOI MUUTTAA OTSIKKOTILIKSI")));
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Tyyppi")).toInt(), -1);

    EXPECT_EQ(UusiArvoTileille({QStringLiteral("6800")}, QStringLiteral("Tyyppi"), QStringLiteral("2")), QString());
    EXPECT_EQ(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Tyyppi")).toInt(), 2);
    // The sort key depends on the type as well as on the number, so a type change has to store a
    // new key too. The expected key is calculated for type 2, and the tolerance allows for
    // floating-point storage.
    EXPECT_NEAR(kanta.arvo(QStringLiteral("6800"), QStringLiteral("Tilinrolajittelu")).toDouble(),
                TilinroLajitteluLaske(QStringLiteral("6800"), QStringLiteral("2")), 1e-3);
}

TEST(Tilimassamuutos, DeletionRefusesBalancesAndEntriesAndDeletesAnEmptyHeading)
{
    Tilikanta kanta(MyyntiKirjattu());
    kanta.sql(QStringLiteral("Update Tilit set Vuosisaldo_euro=5 where Tilinro='1910'"));
    // The message names the fields that hold sums, one per line. Matching the end together with
    // its heading line shows that Vuosisaldo_euro is the only one listed.
    EXPECT_TRUE(TiliPoistaJosKäyttämätön(QStringLiteral("1910")).endsWith(QStringLiteral("Summia seuraavissa kentissä:\r\nVuosisaldo_euro")));
    // With the sums cleared, the balance refusal no longer applies and the check for entries is
    // the one that answers.
    kanta.sql(QStringLiteral("Update Tilit set Vuosisaldo_euro=0 where Tilinro='3000'"));
    EXPECT_EQ(TiliPoistaJosKäyttämätön(QStringLiteral("3000")), QStringLiteral("Tilillä on vientejä, EI VOI POISTAA"));
    EXPECT_EQ(TiliPoistaJosKäyttämätön(QStringLiteral("9999")), QStringLiteral("Tiliä 9999 ei löydy"));
    EXPECT_EQ(TiliPoistaJosKäyttämätön(QStringLiteral("1000")), QString());
    EXPECT_TRUE(Tilinumerot(QStringLiteral("Select Tilinro from Tilit where Tilinro='1000'")).isEmpty());
    // The account refused at the start must still be in the chart.
    EXPECT_EQ(Tilinumerot(QStringLiteral("Select Tilinro from Tilit where Tilinro='1910'")).size(), 1);
}

}  // namespace
}  // namespace zelvo
