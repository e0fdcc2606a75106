// The rule grids' rows (captions, codes and heading rows), the rules read into them, the form-8A
// tables cut into rows and cells, and the two lists read into rows.

#include "tax/parametrit_luettelot.h"
#include "tax/saantoruudukot.h"
#include "tax/verolomakeparametrit.h"

#include <QSet>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

QStringList koodit(const Sääntöruudukko& r)
{
    QStringList tulos;
    for (const Sääntörivi& rivi : r.rivit) {
        if (rivi.koodi[0] != u'\0')
            tulos << QString::fromUtf16(rivi.koodi);
    }
    return tulos;
}

TEST(Saantoruudukot, EachGridHasItsRowsAndExactlyTheCodesTheStoreKeeps)
{
    EXPECT_EQ(Lomake62Sääntöruudukko().rivit.size(), 90u);
    EXPECT_EQ(TuloverolaskelmaSääntöruudukko().rivit.size(), 81u);
    EXPECT_EQ(VarallisuuslaskelmaSääntöruudukko().rivit.size(), 61u);
    EXPECT_EQ(koodit(Lomake62Sääntöruudukko()), Verolomake62Koodit());
    EXPECT_EQ(koodit(TuloverolaskelmaSääntöruudukko()), TuloverolaskelmaKoodit());
    EXPECT_EQ(koodit(VarallisuuslaskelmaSääntöruudukko()), VarallisuuslaskelmaKoodit());
    EXPECT_EQ(Verolomake62Koodit().size(), 76);
    EXPECT_EQ(TuloverolaskelmaKoodit().size(), 65);
    EXPECT_EQ(VarallisuuslaskelmaKoodit().size(), 50);

    // No code twice, within a grid or across them.
    QSet<QString> kaikki;
    for (const Sääntöruudukko* r : {&Lomake62Sääntöruudukko(), &TuloverolaskelmaSääntöruudukko(), &VarallisuuslaskelmaSääntöruudukko()}) {
        for (const QString& koodi : koodit(*r)) {
            EXPECT_FALSE(kaikki.contains(koodi)) << koodi.toStdString();
            kaikki.insert(koodi);
        }
    }
    EXPECT_EQ(kaikki.size(), 76 + 65 + 50);
}

TEST(Saantoruudukot, CaptionsKeepTheirBlanksAndHeadingsHaveNoCode)
{
    const struct {
        const Sääntöruudukko& ruudukko;
        int rivi;
        const char16_t* koodi;
        const char16_t* otsikko;
    } tapaukset[] = {
        {Lomake62Sääntöruudukko(), 0, u"", u"I Erittely kirjanpidossa tehdyistä varauksista [kredit]"},
        {Lomake62Sääntöruudukko(), 16, u"801", u"  2 Lisäykset"},
        {Lomake62Sääntöruudukko(), 17, u"", u"Vähennykset"},
        {Lomake62Sääntöruudukko(), 73, u"837",
         u"  6 Lisäpoisto (EVL 40 §) sekä myydyn hyödykkeen jäljellä olevan hankintamenon vähentäminen (EVL 41 §) [kredit]"},
        {Lomake62Sääntöruudukko(), 89, u"846", u"Kehitysalueiden veronhuojennuspoistoja on tehty yhteensä [kredit]"},
        {TuloverolaskelmaSääntöruudukko(), 4, u"332", u"*   Käyttöom. osakk. luovutusvoitot ja purkuvoitot"},
        {TuloverolaskelmaSääntöruudukko(), 27, u"", u"* "},
        {TuloverolaskelmaSääntöruudukko(), 32, u"", u""},
        {TuloverolaskelmaSääntöruudukko(), 48, u"", u"    Vähennyskelpoinen osuus (50% ed.rivistä)"},
        {TuloverolaskelmaSääntöruudukko(), 80, u"399", u"Maatalouden tulolähteen kulut"},
        {VarallisuuslaskelmaSääntöruudukko(), 47, u"", u""},
        {VarallisuuslaskelmaSääntöruudukko(), 55, u"474", u"* Edellisten tilikausien voitto/tappio (474 ja 475)"},
        {VarallisuuslaskelmaSääntöruudukko(), 60, u"681", u"* Muut kirjanpidon ja verotuksen tulosten erot"},
    };
    for (const auto& t : tapaukset) {
        const Sääntörivi& rivi = t.ruudukko.rivit[size_t(t.rivi)];
        EXPECT_EQ(QString::fromUtf16(rivi.koodi), QString::fromUtf16(t.koodi)) << t.rivi;
        EXPECT_EQ(QString::fromUtf16(rivi.otsikko), QString::fromUtf16(t.otsikko)) << t.rivi;
    }
    // Row 0 of every grid is a heading: the default rules start below it.
    for (const Sääntöruudukko* r : {&Lomake62Sääntöruudukko(), &TuloverolaskelmaSääntöruudukko(), &VarallisuuslaskelmaSääntöruudukko()})
        EXPECT_EQ(r->rivit[0].koodi[0], u'\0');
}

TEST(Saantoruudukot, RulesAreReadUnchangedUnderTheirCodesAndHeadingsReadNothing)
{
    QStringList kysytyt;
    const grid::GridArray taulukko = SääntöruudukkoTaulukoksi(VarallisuuslaskelmaSääntöruudukko(), [&](const QString& osio, const QString& avain) {
        kysytyt << osio + u'/' + avain;
        return avain == QStringLiteral("400") ? QStringLiteral("  VL:414 ") : QString();
    });
    ASSERT_EQ(taulukko.size(), 61u);
    EXPECT_EQ(taulukko[2], (std::vector<QString>{QStringLiteral("Aineettomat oikeudet"), QStringLiteral("400"), QStringLiteral("  VL:414 ")}));
    EXPECT_EQ(taulukko[3][SääntöSarake], QString());
    EXPECT_EQ(taulukko[0][SääntöKoodisarake], QString());
    EXPECT_EQ(kysytyt.size(), 50);
    EXPECT_EQ(kysytyt.first(), QStringLiteral("Varallisuuslaskelma/400"));
}

TEST(Saantoruudukot, TheRuleHelpIsThreeLines)
{
    const QStringList rivit = SääntöohjeTeksti().split(QStringLiteral("\r\n"));
    ASSERT_EQ(rivit.size(), 3);
    EXPECT_TRUE(rivit[0].startsWith(QStringLiteral("Saldomääritys:  S:<summa> => esim. S:123,45    T:<tilit>")));
    EXPECT_TRUE(rivit[1].endsWith(QStringLiteral("tai T:1215[Viennit]")));
    EXPECT_TRUE(rivit[2].endsWith(QStringLiteral("Esim. T:1200-1290*")));
}

TEST(Saantoruudukot, Form8aTablesAreCutIntoTheirRowsAndFiveCells)
{
    const QString täysi = QStringLiteral("Oy A\t100\t2\t200\t5\t\r\n");
    const struct {
        const char* nimi;
        QString teksti;
        int rivejä;
        std::vector<std::vector<QString>> alku;  // the first rows expected, the rest empty
    } tapaukset[] = {
        {"missing", QString(), 8, {}},
        {"as saved", täysi + QStringLiteral("Oy B\t\t\t\t\t\r\n"), 8, {{"Oy A", "100", "2", "200", "5"}, {"Oy B", "", "", "", ""}}},
        {"short line and no last CR LF", QStringLiteral("Oy A\t100\r\nOy B"), 8, {{"Oy A", "100", "", "", ""}, {"Oy B", "", "", "", ""}}},
        {"extra cells and lines", QStringLiteral("a\tb\tc\td\te\tf\t\r\n1\r\n2\r\n3\r\n"), 2, {{"a", "b", "c", "d", "e"}, {"1", "", "", "", ""}}},
    };
    for (const auto& t : tapaukset) {
        const grid::GridArray taulukko = Lomake8aTaulukoksi(t.teksti, t.rivejä);
        ASSERT_EQ(taulukko.size(), size_t(t.rivejä)) << t.nimi;
        for (size_t r = 0; r < taulukko.size(); ++r) {
            const std::vector<QString> odotettu = r < t.alku.size() ? t.alku[r] : std::vector<QString>(5);
            EXPECT_EQ(taulukko[r], odotettu) << t.nimi << " row " << r;
        }
    }
}

TEST(Parametriluettelot, AStoredListIsReadRowByCrAndCellByTab)
{
    const struct {
        const char* nimi;
        QString arvo;
        int sarakkeita;
        std::vector<std::vector<QString>> rivit;
    } tapaukset[] = {
        {"missing", QString(), 10, {}},
        {"last row without its CR kept", QStringLiteral("A\t\rB\t"), 4, {{"A", "", "", ""}, {"B", "", "", ""}}},
        {"two cells", QStringLiteral("A\tB\t\r"), 10, {{"A", "B", "", "", "", "", "", "", "", ""}}},
        {"extra cells dropped, blanks kept", QStringLiteral(" x \t2\t3\t4\t5\t\r"), 4, {{" x ", "2", "3", "4"}}},
        {"text after the last tab is no cell", QStringLiteral("A\tB\r"), 4, {{"A", "", "", ""}}},
        {"an empty row", QStringLiteral("\t\t\t\t\r"), 4, {{"", "", "", ""}}},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(LuetteloTaulukoksi(t.arvo, t.sarakkeita), grid::GridArray(t.rivit.begin(), t.rivit.end())) << t.nimi;
}

TEST(Parametriluettelot, TextAfterARowsLastTabIsItsNextCellWhenTheYearSaysSo)
{
    EXPECT_EQ(LuetteloTaulukoksi(QStringLiteral("A\tB\r") + QStringLiteral("C"), 4, true),
              (grid::GridArray{{"A", "B", "", ""}, {"C", "", "", ""}}));
    EXPECT_EQ(LuetteloTaulukoksi(QStringLiteral("1\t2\t3\t4\t5\r"), 4, true), (grid::GridArray{{"1", "2", "3", "4"}}));
}

}  // namespace
}  // namespace zelvo
