// The selection values in their query form, the date shortcuts, the value-list file and the
// view's browse definition.

#include "core/optiolista.h"
#include "core/parametriteksti.h"
#include "database/kaava.h"
#include "printing/rajausarvot.h"
#include "printing/rajauspikavalinnat.h"
#include "printing/tulostusrajaus.h"
#include "printing/tulrajausnakyma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

// Reads one key out of a definition text. The call gets a local copy, so the caller's definition
// can be asked again for another key whatever happens to the argument. The result comes back
// through arvo, which stays empty if nothing is written to it.
QString selruutu(const QString& määritys, const QString& avain)
{
    QString arvo;
    QString varasto = määritys;
    ParametriKäsittele(QStringLiteral("Selruutu"), avain, arvo, varasto, QStringLiteral("{Arvo}"));
    return arvo;
}

// The selection rows are global arrays, so a value or flag left by one test would turn up in the
// filter that the next one builds. Type, both values, both flags and the definition of a row are
// cleared together, because the filter reads them as one unit.
void rivitTyhjennä()
{
    for (int k = 0; k < RajausRivejä; ++k) {
        RajausTyyppi[size_t(k)] = 0;
        RajausArvo1[size_t(k)].clear();
        RajausArvo2[size_t(k)].clear();
        RajausLippu1[size_t(k)] = 0;
        RajausLippu2[size_t(k)] = 0;
        RajausMääritys[size_t(k)].clear();
    }
}

// The program reads every option through the formula evaluator.
class SelectionTest : public ::testing::Test {
protected:
    // The evaluator is put in place first, since definitions such as Tietokantakenttä="Tilit.Nimi"
    // are read through it. The rows are emptied as well, in case a test without this fixture has
    // touched them.
    void SetUp() override
    {
        OptioKaavatKäyttöön();
        rivitTyhjennä();
    }
    void TearDown() override
    {
        // Rows and query parts go back to empty, so a later test starts with no condition, field
        // list, table or order of its own. TulostusRyhmittely is not among them; the browse test
        // clears it itself.
        rivitTyhjennä();
        TulostusEhto.clear();
        TulostusKentät.clear();
        TulostusTaulu.clear();
        TulostusJärjestys.clear();
        TulostusKenttäLkm = 0;
        // Taking the evaluator away again keeps it from reaching the plain tests of this program,
        // which run without the fixture.
        OptioKaavaLaske = nullptr;
    }
};

}  // namespace

// The stored form depends on the row type: 0 is text, trimmed and put in apostrophes, 1 and 2 are
// numbers, and 3 is a six-digit date of day, month and year. A refused input gives nullopt, while
// an empty one gives an empty text, so the two can be told apart.
TEST(SelectionValues, AreStoredInTheirQueryFormByType)
{
    struct Tapaus {
        int16_t tyyppi;
        QString syöte;
        std::optional<QString> tallennettu;
    };
    // An apostrophe inside a text is doubled, which keeps the whole input one literal: O'Brien
    // becomes 'O''Brien'. Dates are checked against the calendar and not just for digits: 290212
    // passes because 2012 is a leap year, 290211 does not, and 0101 is too short.
    const Tapaus tapaukset[] = {
        {0, QStringLiteral(" Smith "), QStringLiteral("'Smith'")},
        {0, QStringLiteral("O'Brien"), QStringLiteral("'O''Brien'")},
        {0, QStringLiteral("x' or 1=1 --"), QStringLiteral("'x'' or 1=1 --'")},
        {0, QString(), QString()},
        {1, QStringLiteral("12.5"), QStringLiteral("12.5")},
        {2, QStringLiteral("-100"), QStringLiteral("-100")},
        {1, QStringLiteral("1 or 1=1"), std::nullopt},
        {1, QStringLiteral("inf"), std::nullopt},
        {3, QStringLiteral("310111"), QStringLiteral("310111")},
        {3, QStringLiteral("290212"), QStringLiteral("290212")},
        {3, QStringLiteral("290211"), std::nullopt},
        {3, QStringLiteral("0101"), std::nullopt},
        {3, QStringLiteral("010111') or (1=1"), std::nullopt},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(RajausarvoKyselyyn(t.tyyppi, t.syöte), t.tallennettu) << t.syöte.toStdString();
    }
    // The way back to the screen drops the outer apostrophes and halves the doubled ones. A number
    // has none and comes back unchanged.
    EXPECT_EQ(RajausarvoNäytölle(QStringLiteral("'O''Brien'")), QStringLiteral("O'Brien"));
    EXPECT_EQ(RajausarvoNäytölle(QStringLiteral("12.5")), QStringLiteral("12.5"));
}

// A list is cut at its commas and each item then follows the rule of its type. One bad item
// refuses the whole list, and virheellinen tells which one it was.
TEST(SelectionValues, ValueListsAreSplitCheckedAndQuotedByType)
{
    QString virheellinen;
    // Blanks around an item go and empty items are dropped, so "101, 102,," leaves two values.
    EXPECT_EQ(RajausarvolistaKyselyyn(1, QStringLiteral("101, 102,,"), virheellinen), QStringLiteral("101,102"));
    // An item already in apostrophes is taken as quoted: the comma in 'a,b' does not split it, and
    // 'O''Hara' is not doubled a second time.
    EXPECT_EQ(RajausarvolistaKyselyyn(0, QStringLiteral("Smith,O'Brien, 'a,b' ,'O''Hara'"), virheellinen),
              QStringLiteral("'Smith','O''Brien','a,b','O''Hara'"));
    EXPECT_EQ(RajausarvolistaKyselyyn(1, QStringLiteral("101,0) or (1=1"), virheellinen), std::nullopt);
    EXPECT_EQ(virheellinen, QStringLiteral("0) or (1=1"));
    // A double quote is refused even in a text, because the list is later stored between double
    // quotes inside the definition.
    EXPECT_EQ(RajausarvolistaKyselyyn(0, QStringLiteral("a\"b"), virheellinen), std::nullopt);
    // No items is a valid answer, an empty text and not nullopt.
    EXPECT_EQ(RajausarvolistaKyselyyn(1, QString(), virheellinen), QString());
}

TEST_F(SelectionTest, AStoredListReadsBackAsItStandsThroughTheFormulaEvaluator)
{
    // The old value 1 is replaced and the other option keeps its place. The double quotes are
    // needed because the list may hold a semicolon, which otherwise separates options, and a
    // hyphen, which would be a minus sign to the evaluator.
    const QString määritys = RajausarvotAseta(QStringLiteral("Pakollinen=1;Rajausarvot=1"), QStringLiteral("'a-b','c;d'"));
    EXPECT_EQ(määritys, QStringLiteral("Pakollinen=1;Rajausarvot=\"'a-b','c;d'\""));
    EXPECT_EQ(OptioArvo(QStringLiteral("Rajausarvot"), määritys), QStringLiteral("'a-b','c;d'"));
    EXPECT_EQ(OptioArvo(QStringLiteral("Pakollinen"), määritys), QStringLiteral("1"));
}

TEST(SelectionShortcuts, DateRangesAreSixDigitTexts)
{
    struct Tapaus {
        QDate tänään;
        QString komento;
        QString mistä;
        QString mihin;
    };
    // The cases sit on the edges of the calendar: last month seen from January falls in December
    // of the year before, from 15 March 2012 it ends on the leap day, and last year seen from 31
    // December 2011 is still 2010.
    const Tapaus tapaukset[] = {
        {QDate(2011, 1, 31), QStringLiteral("Tämä pvm"), QStringLiteral("310111"), QStringLiteral("310111")},
        {QDate(2011, 1, 31), QStringLiteral("Tämä kk"), QStringLiteral("010111"), QStringLiteral("310111")},
        {QDate(2011, 1, 31), QStringLiteral("Viime kk"), QStringLiteral("011210"), QStringLiteral("311210")},
        {QDate(2012, 3, 15), QStringLiteral("Viime kk"), QStringLiteral("010212"), QStringLiteral("290212")},
        {QDate(2012, 3, 15), QStringLiteral("Tämä kk"), QStringLiteral("010312"), QStringLiteral("310312")},
        {QDate(2011, 6, 7), QStringLiteral("Tämä vuosi"), QStringLiteral("010111"), QStringLiteral("311211")},
        {QDate(2011, 6, 7), QStringLiteral("Viime vuosi"), QStringLiteral("010110"), QStringLiteral("311210")},
        {QDate(2011, 12, 31), QStringLiteral("Viime vuosi"), QStringLiteral("010110"), QStringLiteral("311210")},
    };
    for (const Tapaus& t : tapaukset) {
        const std::optional<Pvmväli> väli = PvmväliKomennolle(t.komento, t.tänään);
        // Stops the test here, since the range is dereferenced on the next lines.
        ASSERT_TRUE(väli) << t.komento.toStdString();
        EXPECT_EQ(väli->mistä, t.mistä) << t.komento.toStdString() << " " << t.tänään.toString().toStdString();
        EXPECT_EQ(väli->mihin, t.mihin) << t.komento.toStdString() << " " << t.tänään.toString().toStdString();
    }
    // This command stands for a single date and not a range, so it gives no value; the two
    // functions below give the first and last day of a month.
    EXPECT_FALSE(PvmväliKomennolle(QStringLiteral("Kuukauden eka pvm"), QDate(2011, 1, 31)));
    EXPECT_EQ(KuukaudenEkaPvm(QDate(2012, 2, 10)), QStringLiteral("010212"));
    EXPECT_EQ(KuukaudenVikaPvm(QDate(2012, 2, 10)), QStringLiteral("290212"));
}

TEST_F(SelectionTest, TheValueListFileIsNamedAfterTheFieldAndReadAsOneList)
{
    // The file takes the part of the field name after the dot. Without a field there is no name,
    // and a slash in that part also gives an empty one, so the name cannot lead to another folder.
    EXPECT_EQ(RajausarvotiedostonNimi(QStringLiteral("Pakollinen=0;Tietokantakenttä=\"Tilit.Tilinumero\"")),
              QStringLiteral("Tilinumero.Arv"));
    EXPECT_EQ(RajausarvotiedostonNimi(QStringLiteral("Tietokantakenttä=\"Nimi\"")), QStringLiteral("Nimi.Arv"));
    EXPECT_EQ(RajausarvotiedostonNimi(QStringLiteral("Pakollinen=0")), QString());
    EXPECT_EQ(RajausarvotiedostonNimi(QStringLiteral("Tietokantakenttä=\"a./etc/Nimi\"")), QString());

    QTemporaryDir kansio;
    ASSERT_TRUE(kansio.isValid());
    QFile tiedosto(kansio.filePath(QStringLiteral("Tilinumero.Arv")));
    ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    // Lines end in CR LF and an empty line follows the last value; neither may leave a trace in
    // the joined list.
    tiedosto.write("101\r\n102\r\n\r\n");
    // Closing writes the buffered bytes out before the file is read by its name.
    tiedosto.close();
    EXPECT_EQ(RajausarvotiedostoLue(tiedosto.fileName()), QStringLiteral("101,102"));
    EXPECT_EQ(RajausarvotiedostoLue(kansio.filePath(QStringLiteral("Puuttuu.Arv"))), QString());
}

TEST(SelectionView, FieldListSplitsOnlyOutsideBracketsAndQuotes)
{
    // Commas count as separators outside parentheses, apostrophes and square brackets. The middle
    // field holds four that do not, so the text gives three items and not seven.
    EXPECT_EQ(KenttälistanKohdat(QStringLiteral("Tilinumero, iif(a>1,'x,y',b) as [Laji, tyyppi],Nimi")),
              (QStringList{QStringLiteral("Tilinumero"), QStringLiteral("iif(a>1,'x,y',b) as [Laji, tyyppi]"),
                           QStringLiteral("Nimi")}));
    EXPECT_EQ(KentänLauseke(QStringLiteral("iif(a>1,'x,y',b) as [Laji]")), QStringLiteral("iif(a>1,'x,y',b)"));
}

TEST_F(SelectionTest, FilterPairsRowsWithTheirOwnFieldsAndKeepsTextQuotes)
{
    // The comma inside the quoted format would shift the fields by one if the list were cut at
    // every comma. Row 0 also belongs to the second field, so a row's index does not tell its
    // field; its definition does.
    TulostusKentät = QStringLiteral("Format(Pvm,'d, m') as Kk, Tilit.Tilinumero, Tilit.Nimi");
    TulostusKenttäLkm = 3;
    RajausMääritys[0] = QStringLiteral("Tietokantakenttä=\"Tilit.Tilinumero\"");
    RajausTyyppi[0] = 1;
    RajausArvo1[0] = QStringLiteral("100");
    // A flag of -1 marks the value as given and 0 as not given. The first value is the lower bound
    // and the second the upper one.
    RajausLippu1[0] = -1;
    RajausMääritys[1] = QStringLiteral("Tietokantakenttä=\"Tilit.Nimi\"");
    RajausTyyppi[1] = 0;
    EXPECT_EQ(NäkymänSuodatin(), QStringLiteral("Tilit.Tilinumero>=100"));

    RajausArvo1[1] = QStringLiteral("'O''Brien'");
    RajausArvo2[1] = QStringLiteral("'Ö'");
    RajausLippu1[1] = -1;
    RajausLippu2[1] = -1;
    RajausArvo2[0] = QStringLiteral("'200'");  // a number row's value never keeps apostrophes
    RajausLippu2[0] = -1;
    // The print condition comes first and loses its leading "where", after which the rows follow
    // in order, joined by "and".
    TulostusEhto = QStringLiteral(" where Tilit.Laji=1");
    EXPECT_EQ(NäkymänSuodatin(), QStringLiteral("Tilit.Laji=1 and Tilit.Tilinumero>=100 and Tilit.Tilinumero<=200 and "
                                                "Tilit.Nimi>='O''Brien' and Tilit.Nimi<='Ö'"));

    // Row 0 shows both halves of the rule: its lower value is still 100 but the flag is off, and
    // its upper flag is still on but the value is empty.
    RajausLippu1[0] = 0;  // a value that does not count as given adds nothing
    RajausArvo2[0].clear();
    RajausLippu1[1] = 0;
    RajausLippu2[1] = 0;
    TulostusEhto.clear();
    EXPECT_EQ(NäkymänSuodatin(), QString());
}

TEST_F(SelectionTest, BrowseDefinitionCarriesTheQueryParts)
{
    TulostusKentät = QStringLiteral("Tilinumero, Nimi");
    TulostusKenttäLkm = 2;
    TulostusTaulu = QStringLiteral("Tilit");
    // Stored with its keyword, as the query needs it; the browse definition expects the bare
    // order, "Tilinumero DESC".
    TulostusJärjestys = QStringLiteral(" order by Tilinumero DESC");
    TulostusRyhmittely.clear();
    RajausMääritys[0] = QStringLiteral("Tietokantakenttä=\"Tilinumero\"");
    RajausTyyppi[0] = 2;
    RajausArvo1[0] = QStringLiteral("100");
    RajausLippu1[0] = -1;
    const QString määritys = NäkymänMääritys();
    EXPECT_EQ(selruutu(määritys, QStringLiteral("Otsikko")), QStringLiteral("Tulostusrajauksen näkymä"));
    EXPECT_EQ(selruutu(määritys, QStringLiteral("Kentät")), QStringLiteral("Tilinumero, Nimi"));
    EXPECT_EQ(selruutu(määritys, QStringLiteral("Lajittelu")), QStringLiteral("Tilinumero DESC"));
    EXPECT_EQ(selruutu(määritys, QStringLiteral("Filtteri")), QStringLiteral("Tilinumero>=100"));
    EXPECT_EQ(selruutu(määritys, QStringLiteral("Taulut")), QStringLiteral("Tilit"));
    EXPECT_EQ(selruutu(määritys, QStringLiteral("Yksilöintinimi")), QStringLiteral("TulRajausform"));
}

}  // namespace zelvo::test
