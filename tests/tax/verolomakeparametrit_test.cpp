// The tax-form settings in the settings memo: every value form stored and read back, the keys a
// save always writes, and the keys of other years and other parts left as they were.

#include "tax/verolomakeparametrit.h"

#include "core/parametriteksti.h"

#include <QSet>

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// A memo that other parts of the program and another year's window have written to.
const QString Muistio = QStringLiteral(
    "{Alv=[Näytetään_kirjausruudussa=\"1\"]}"
    "{Verolomake62=[999=\"T:1100\"][871=\"vanha\"]}"
    "{Verolomakkeet=[VanhaLomakeavain=\"säilyy\"][Tarkastuslista2=\"Vanha.mää\"]}"
    "{Verolomakkeet2010=[ParametriVersio=\" 1\"]}");

// Reads a value straight from the memo text with the general settings function, not through the
// class under test, so the result does not depend on that class's own reading.
QString raaka(const QString& memo, const QString& osio, const QString& avain)
{
    QString arvo;
    // The function takes a memo it may change, so it gets a copy and the caller's text stays as it
    // is.
    QString kopio = memo;
    ParametriKäsittele(osio, avain, arvo, kopio, QStringLiteral("{Arvo}"));
    return arvo;
}

// Stores one or more values of each kind and reads them back. How a value is written depends on
// its key: some texts are trimmed and others keep their blanks, and some tick boxes are stored
// with a leading blank.
TEST(Verolomakeparametrit, EachValueFormIsStoredAsTheWindowLeftIt)
{
    Verolomakeparametrit p(Muistio);
    p.aseta(VerolomakkeetOsio, QStringLiteral("VerohallinnonYksikönNimi"), QStringLiteral("  Uudenmaan  "));
    p.aseta(VerolomakkeetOsio, QStringLiteral("LykkäysMyönnettyViimeinenJättöpvm"), QStringLiteral(" 31052012 "));
    p.aseta(VerolomakkeetOsio, QStringLiteral("BIC"), QString());
    // The same call stores 0 and 2 plain for this key and the next, but " 1" and " 0" for the two
    // after them.
    p.asetaRuutu(VerolomakkeetOsio, QStringLiteral("KiinteäToimipaikkaUlkomailla"), 0);
    p.asetaRuutu(VerolomakkeetOsio, QStringLiteral("TilinumeroMuuttunut"), 2);
    p.asetaRuutu(VerolomakkeetOsio, QStringLiteral("OsakkeenomistajiaYli10"), 1);
    p.asetaRuutu(VerolomakkeetOsio, QStringLiteral("KaikkienOsakkaidenOmistusosuusAlle10"), 0);
    // A single blank is a value and is kept, unlike the empty text given for BIC above, which
    // removes its key.
    p.aseta(VerolomakkeetOsio, QStringLiteral("Osingonjako_Osinko"), QStringLiteral(" "));
    p.aseta(TuloverolaskelmaOsio, QStringLiteral("330"), QStringLiteral("T:1215[Alkusaldo]"));
    p.aseta(VerolomakevuodenOsio(2011), QStringLiteral("TilintarkastusSuoritettu"), QStringLiteral(" 1 "));
    p.asetaRuutu(Verolomake73Osio, QStringLiteral("301"), 1);
    // Section and key names match without regard to case.
    p.aseta(QStringLiteral("VEROLOMAKKEET"), QStringLiteral("tilinumeroiban"), QStringLiteral("FI21 1234"));

    const struct {
        const QString& osio;
        const char* avain;
        const char* arvo;
    } tapaukset[] = {
        {VerolomakkeetOsio, "VerohallinnonYksikönNimi", "  Uudenmaan  "},
        {VerolomakkeetOsio, "LykkäysMyönnettyViimeinenJättöpvm", "31052012"},
        {VerolomakkeetOsio, "KiinteäToimipaikkaUlkomailla", "0"},
        {VerolomakkeetOsio, "TilinumeroMuuttunut", "2"},
        {VerolomakkeetOsio, "OsakkeenomistajiaYli10", " 1"},
        {VerolomakkeetOsio, "KaikkienOsakkaidenOmistusosuusAlle10", " 0"},
        {VerolomakkeetOsio, "Osingonjako_Osinko", " "},
        {TuloverolaskelmaOsio, "330", "T:1215[Alkusaldo]"},
        {VerolomakkeetOsio, "TilinumeroIBAN", "FI21 1234"},
        {Verolomake73Osio, "301", "1"},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(p.teksti(t.osio, QString::fromUtf8(t.avain)), QString::fromUtf8(t.arvo)) << t.avain;
    EXPECT_EQ(p.teksti(VerolomakevuodenOsio(2011), QStringLiteral("TilintarkastusSuoritettu")), u"1");

    // The rule's brackets are escaped in the memo, not written as they stand.
    EXPECT_FALSE(p.memo().contains(QStringLiteral("[Alkusaldo]")));
    // Only the brackets are changed, as the memo itself uses them to mark off its keys; the
    // account number stays readable, and reading the rule back restores the brackets.
    EXPECT_TRUE(p.memo().contains(QStringLiteral("1215")));
    // An empty box removes its key; an unticked box keeps it.
    EXPECT_FALSE(p.memo().contains(QStringLiteral("BIC=")));
    EXPECT_TRUE(p.memo().contains(QStringLiteral("KiinteäToimipaikkaUlkomailla=")));
    // Blank-led and plain boxes read alike by number.
    EXPECT_EQ(p.luku(VerolomakkeetOsio, QStringLiteral("OsakkeenomistajiaYli10")), 1);
    // An absent key reads as 0, so by number it cannot be told from an unticked box.
    EXPECT_EQ(p.luku(VerolomakkeetOsio, QStringLiteral("PuuttuvaAvain")), 0);
}

TEST(Verolomakeparametrit, TheStampMarksTheYearSavedAndLeavesOtherYearsAlone)
{
    Verolomakeparametrit p(Muistio);
    // The memo holds a stamp for 2010 only, and that must not count as one for 2011.
    EXPECT_FALSE(p.onTallennettu());
    p.leimaa(QStringLiteral("14d"));
    // The leading blank is part of the stored stamp, just as in the 2010 section of the memo.
    EXPECT_EQ(p.teksti(VerolomakevuodenOsio(2011), ParametriVersioAvain), u" 1");
    EXPECT_EQ(p.teksti(VerolomakevuodenOsio(2011), TalletettuVersiollaAvain), u"14d");
    EXPECT_TRUE(p.onTallennettu());
    // Keys and sections the 2011 window does not write survive.
    EXPECT_EQ(p.teksti(Verolomake62Osio, QStringLiteral("999")), u"T:1100");
    EXPECT_EQ(p.teksti(VerolomakkeetOsio, QStringLiteral("VanhaLomakeavain")), u"säilyy");
    EXPECT_EQ(p.teksti(QStringLiteral("Alv"), QStringLiteral("Näytetään_kirjausruudussa")), u"1");
    // Read from the text itself, to show that stamping 2011 left the section of 2010 untouched.
    EXPECT_EQ(raaka(p.memo(), QStringLiteral("Verolomakkeet2010"), ParametriVersioAvain), u" 1");
    // The same starting memo counts as saved when opened for 2010, so the answer follows the year
    // given to the object.
    EXPECT_TRUE(Verolomakeparametrit(Muistio, 2010).onTallennettu());
}

// A name is kept only if it ends in .mää, in upper or lower case; other text is stored as empty.
TEST(Verolomakeparametrit, CheckingListsKeepOnlyOwnStatementNames)
{
    const struct {
        const char* teksti;
        const char* talletettu;
    } tapaukset[] = {
        {"Virallinen tuloslaskelma.mää", "Virallinen tuloslaskelma.mää"},
        {"X.MÄÄ", "X.MÄÄ"},
        {"ei", ""},
        {"", ""},
    };
    for (const auto& t : tapaukset) {
        // A new object for each case, so a name kept by one case cannot affect the next.
        Verolomakeparametrit p(Muistio);
        p.aseta(VerolomakkeetOsio, TarkastuslistanAvain(2), QString::fromUtf8(t.teksti));
        EXPECT_EQ(p.teksti(VerolomakkeetOsio, TarkastuslistanAvain(2)), QString::fromUtf8(t.talletettu)) << t.teksti;
    }
}

TEST(Verolomakeparametrit, ListsAndShareTablesKeepTheirSeparators)
{
    Verolomakeparametrit p(Muistio);
    // Short rows are filled up to 10 cells. Cells are trimmed, each is ended by a tab and the row
    // by a lone CR, so the last row has 1 tab before the business ID and 9 after it.
    p.asetaOsakasluettelo({
        {QStringLiteral(" Matti Meikäläinen "), QStringLiteral("010170-123F"), QStringLiteral("60")},
        {QString(), QString(), QString(), QStringLiteral("1"), QStringLiteral("500")},  // amounts only
        {QString(), QStringLiteral("1234567-1")},
    });
    EXPECT_EQ(p.teksti(VerolomakkeetOsio, OsakasluettelonAvain(2011)),
              QStringLiteral("Matti Meikäläinen\t010170-123F\t60\t\t\t\t\t\t\t\t\r") +
                  QStringLiteral("\t\t\t1\t500\t\t\t\t\t\t\r") + QStringLiteral("\t1234567-1\t\t\t\t\t\t\t\t\t\r"));
    EXPECT_EQ(p.osakasluettelo().size(), 3);
    EXPECT_EQ(p.osakasluettelo()[0].size(), 10);
    EXPECT_EQ(p.osakasluettelo()[2][1], u"1234567-1");

    // The empty first row is stored because a filled one follows, so the second row keeps its
    // place. A row here has 4 cells.
    p.asetaHuoneistoluettelo({{}, {QStringLiteral("010170-123F"), QStringLiteral(" As Oy "), QString(), QStringLiteral("1000")}});
    EXPECT_EQ(p.teksti(VerolomakkeetOsio, HuoneistoluettelonAvain(2011)),
              QStringLiteral("\t\t\t\t\r010170-123F\tAs Oy\t\t1000\t\r"));
    p.asetaHuoneistoluettelo({});
    EXPECT_TRUE(p.teksti(VerolomakkeetOsio, HuoneistoluettelonAvain(2011)).isEmpty());
    // After trimming, these rows hold nothing, so the key goes from the memo along with the three
    // rows stored before.
    p.asetaOsakasluettelo({{QString(), QString(), QString(), QStringLiteral(" ")}, {}});
    EXPECT_FALSE(p.memo().contains(OsakasluettelonAvain(2011)));

    // The share tables are always all their rows, cells untrimmed, rows ended by CR LF.
    p.asetaOsaketaulukko(KäyttöomaisuusAvain, {{QStringLiteral(" Oy A "), QStringLiteral("100")}});
    // Unlike the two lists above, a share table given no rows is still written in full, with empty
    // rows.
    p.asetaOsaketaulukko(RahoitusomaisuusAvain, {});
    p.asetaOsaketaulukko(MuutSijoituksetAvain, {});
    // Five empty cells with a tab after each. The first table is then one filled row and 7 of
    // these, and the third has just 2 rows.
    const QString tyhjäRivi = QStringLiteral("\t\t\t\t\t\r\n");
    EXPECT_EQ(p.teksti(Verolomake8AOsio, KäyttöomaisuusAvain),
              QStringLiteral(" Oy A \t100\t\t\t\t\r\n") + tyhjäRivi.repeated(7));
    EXPECT_EQ(p.teksti(Verolomake8AOsio, RahoitusomaisuusAvain), tyhjäRivi.repeated(8));
    EXPECT_EQ(p.teksti(Verolomake8AOsio, MuutSijoituksetAvain), tyhjäRivi.repeated(2));
    // Reading returns the empty rows too; finding where the filled ones end is left to the form.
    EXPECT_EQ(p.osaketaulukko(KäyttöomaisuusAvain).size(), 8);
    EXPECT_EQ(p.osaketaulukko(KäyttöomaisuusAvain)[0][0], u" Oy A ");
}

TEST(Verolomakeparametrit, TheKeyTableNamesEveryKeyOnce)
{
    const auto& avaimet = Verolomakeavaimet(2011);
    QSet<QString> nähdyt;
    for (const Verolomakeavain& a : avaimet) {
        // Section and key names match without regard to case, so two names that differ only in
        // case would be the same key. The slash keeps a section and key from running together into
        // the name of another pair.
        const QString nimi = (a.osio + u'/' + a.avain).toLower();
        EXPECT_FALSE(nähdyt.contains(nimi)) << nimi.toStdString();
        nähdyt.insert(nimi);
    }
    // The sizes are fixed here on purpose: a code added to or dropped from one of the lists fails
    // the test until its number is changed too.
    EXPECT_EQ(Verolomake62Koodit().size(), 76);
    EXPECT_EQ(TuloverolaskelmaKoodit().size(), 65);
    EXPECT_EQ(VarallisuuslaskelmaKoodit().size(), 50);
    // The lookup ignores case in both the section and the key.
    EXPECT_EQ(VerolomakeavaimenMuoto(2011, QStringLiteral("verolomake8a"), QStringLiteral("MUUTPITKÄAIKAISETSIJOITUKSEST")),
              Arvomuoto::Osaketaulukko);
    // The kind belongs to the key and not to its section: 330 holds a rule, while 301 of the same
    // section is stored as a tick box in the first test.
    EXPECT_EQ(VerolomakeavaimenMuoto(2011, Verolomake73Osio, QStringLiteral("330")), Arvomuoto::Sääntö);
}

}  // namespace
}  // namespace zelvo::test
