// The rule grids of each tax year's window: their rows where the years differ, how each grid takes
// the keyboard, and the default rule tables compared line by line with the tables of the forms'
// instructions.

#include "tax/oletussaannot.h"
#include "tax/saantoruudukot.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

std::vector<int> otsikkorivit(const Sääntöruudukko& r)
{
    std::vector<int> rivit;
    for (int i = 0; i < int(r.rivit.size()); ++i) {
        if (r.otsikkorivi(i))
            rivit.push_back(i);
    }
    return rivit;
}

QString koodi(const Sääntöruudukko& r, int rivi) { return QString::fromUtf16(r.rivit[size_t(rivi)].koodi); }
QString otsikko(const Sääntöruudukko& r, int rivi) { return QString::fromUtf16(r.rivit[size_t(rivi)].otsikko); }

TEST(Saantoruudukot_vuodet, EachYearHasItsRowsAndHeadings)
{
    const std::vector<int> lomake62Otsikot{0, 8, 13, 14, 17, 27, 30, 40, 43, 53, 56, 66, 69, 79};
    std::vector<int> lomake62Otsikot2010 = lomake62Otsikot;
    lomake62Otsikot2010.push_back(90);
    const std::vector<int> tuloveroOtsikot{0, 3, 9, 10, 11, 27, 32, 33, 34, 37, 41, 46, 48, 57, 65, 78};
    const std::vector<int> varallisuusOtsikot2010{0, 1, 7, 12, 20, 26, 31, 32, 36, 47, 50};
    const std::vector<int> varallisuusOtsikot2009{0, 1, 7, 12, 20, 26, 31, 32, 36, 47, 53};
    const struct {
        int vuosi;
        size_t lomake62, tulovero, varallisuus;
        const std::vector<int>& lomake62Otsikot;
        const std::vector<int>& varallisuusOtsikot;
    } vuodet[] = {
        {2009, 90, 81, 56, lomake62Otsikot, varallisuusOtsikot2009},
        {2010, 99, 81, 61, lomake62Otsikot2010, varallisuusOtsikot2010},
        {2011, 90, 81, 61, lomake62Otsikot, varallisuusOtsikot2010},
    };
    for (const auto& v : vuodet) {
        const Vuodensääntöruudukot& r = Sääntöruudukot(v.vuosi);
        EXPECT_EQ(r.lomake62.rivit.size(), v.lomake62) << v.vuosi;
        EXPECT_EQ(r.tuloverolaskelma.rivit.size(), v.tulovero) << v.vuosi;
        EXPECT_EQ(r.varallisuuslaskelma.rivit.size(), v.varallisuus) << v.vuosi;
        EXPECT_EQ(otsikkorivit(r.lomake62), v.lomake62Otsikot) << v.vuosi;
        EXPECT_EQ(otsikkorivit(r.tuloverolaskelma), tuloveroOtsikot) << v.vuosi;
        EXPECT_EQ(otsikkorivit(r.varallisuuslaskelma), v.varallisuusOtsikot) << v.vuosi;
        EXPECT_EQ(r.lomake62.osio, QStringLiteral("Verolomake62"));
        EXPECT_EQ(r.tuloverolaskelma.osio, QStringLiteral("Tuloverolaskelma"));
        EXPECT_EQ(r.varallisuuslaskelma.osio, QStringLiteral("Varallisuuslaskelma"));
    }
}

TEST(Saantoruudukot_vuodet, The2010FormSixtyTwoEndsWithTheIncreasedDepreciation)
{
    const Sääntöruudukko& r = Sääntöruudukot(2010).lomake62;
    EXPECT_EQ(otsikko(r, 89), QStringLiteral("Kehitysalueiden veronhuojennuspoistoja on tehty yhteensä [kredit]"));
    EXPECT_EQ(otsikko(r, 90), QStringLiteral("B Tuotannollisten inverstointien korotetut poistot 2009 ja 2010"));
    const char16_t* loppu[][2] = {{u"890", u"  890 Kone- ja kalustoinvestoinnit 2009"},
                                  {u"891", u"  891 Kone- ja kalustoinvestoinnit 2010"},
                                  {u"892", u"  892 Poisto kone- ja kalustoinvestoinneista 2009"},
                                  {u"893", u"  893 Poisto kone- ja kalustoinvestoinneista 2010"},
                                  {u"894", u"  894 Rakennus- ja rakennelmainvestoinnit 2009"},
                                  {u"895", u"  895 Rakennus- ja rakennelmainvestoinnit 2010"},
                                  {u"896", u"  896 Poisto rakennus- ja rakennelmainvestoinneista 2009"},
                                  {u"897", u"  897 Poisto rakennus- ja rakennelmainvestoinneista 2010"}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(koodi(r, 91 + i), QString::fromUtf16(loppu[i][0]));
        EXPECT_EQ(otsikko(r, 91 + i), QString::fromUtf16(loppu[i][1]));
    }
    // Misspellings stay as the form prints them.
    EXPECT_EQ(otsikko(r, 19), QStringLiteral("  4 Katettu jälleenhankintavaruksella [kredit]"));
}

TEST(Saantoruudukot_vuodet, The2009WealthGridPutsTheLiabilityTotalsAfterTheEquity)
{
    const Sääntöruudukko& v2009 = Sääntöruudukot(2009).varallisuuslaskelma;
    const Sääntöruudukko& v2010 = Sääntöruudukot(2010).varallisuuslaskelma;
    for (int i = 0; i <= 46; ++i) {
        EXPECT_EQ(koodi(v2009, i), koodi(v2010, i)) << i;
        EXPECT_EQ(otsikko(v2009, i), otsikko(v2010, i)) << i;
    }
    EXPECT_EQ(otsikko(v2009, 46), QStringLiteral("* Pääomalainat"));
    const char16_t* loppu[][2] = {{u"", u"* C Oma pääoma"},
                                  {u"470", u"* Osakepääoma"},
                                  {u"495", u"* Muu sidottu oma pääoma"},
                                  {u"496", u"* Sijoitetun vapaan oman pääoman rahasto"},
                                  {u"497", u"* Muut rahastot"},
                                  {u"474", u"* Edellisten tilikausien voitto/tappio (474 ja 475)"},
                                  {u"", u""},
                                  {u"461", u"* Lyhytaikaiset velat yhteensä"},
                                  {u"462", u"* Pitkäaikaiset velat yhteensä"}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(koodi(v2009, 47 + i), QString::fromUtf16(loppu[i][0])) << 47 + i;
        EXPECT_EQ(otsikko(v2009, 47 + i), QString::fromUtf16(loppu[i][1])) << 47 + i;
    }
}

TEST(Saantoruudukot_vuodet, EachGridTakesTheKeyboardItsOwnWay)
{
    for (int vuosi : {2009, 2010, 2011}) {
        const Vuodensääntöruudukot& r = Sääntöruudukot(vuosi);
        const struct {
            const Sääntöruudukko& ruudukko;
            const char16_t* nimi;
            int pituus;
            bool ohitus, enter;
        } tapaukset[] = {
            {r.lomake62, u"Lomake62Grid", 100, true, true},
            {r.tuloverolaskelma, u"TuloverolaskelmaGrid", 50, true, false},
            {r.varallisuuslaskelma, u"VarallisuuslaskelmaGrid", 0, false, false},
        };
        for (const auto& t : tapaukset) {
            const QString nimi = QString::fromUtf16(t.nimi);
            EXPECT_EQ(SääntöruudukkoNimellä(r, nimi), &t.ruudukko) << vuosi;
            EXPECT_EQ(t.ruudukko.pituus, t.pituus) << vuosi << nimi.toStdString();
            EXPECT_EQ(t.ruudukko.otsikotOhitetaan, t.ohitus) << vuosi << nimi.toStdString();
            EXPECT_EQ(t.ruudukko.enterSeuraavalleRiville, t.enter) << vuosi << nimi.toStdString();
        }
        EXPECT_EQ(SääntöruudukkoNimellä(r, QStringLiteral("Lomake8aGrid")), nullptr);
    }
    EXPECT_EQ(QString::fromUtf16(Sääntöruudukot(2010).lomake62.koodisarake), QStringLiteral("Verolomakekoodi"));
    EXPECT_EQ(QString::fromUtf16(Sääntöruudukot(2010).varallisuuslaskelma.koodisarake), QStringLiteral("Verolomakkeen kentän nro"));
}

using Taulu = std::vector<std::pair<const char*, const char*>>;

void vertaa(std::span<const Oletussääntö> säännöt, const Taulu& odotettu, const char* nimi)
{
    ASSERT_EQ(säännöt.size(), odotettu.size()) << nimi;
    for (size_t i = 0; i < odotettu.size(); ++i) {
        EXPECT_EQ(QString::fromUtf16(säännöt[i].koodi), QString::fromUtf8(odotettu[i].first)) << nimi << " line " << i;
        EXPECT_EQ(QString::fromUtf16(säännöt[i].sääntö), QString::fromUtf8(odotettu[i].second)) << nimi << " line " << i;
    }
}

TEST(Saantoruudukot_vuodet, TheDefaultRulesAreTheFormsTablesLineByLine)
{
    vertaa(Lomake62Oletussäännöt(),
           {{"871", "T:2481"},
            {"872", "T:2451,2453"},
            {"873", "T:2461"},
            {"874", "T:2471"},
            {"877", "T:2493"},
            {"800", "T:1201[Alkusaldo]"},
            {"801", "T:1201[Debetviennit]"},
            {"804", "T:1201[Kreditviennit]"},
            {"806", "T:1201"},
            {"808", "T:1121[Alkusaldo]"},
            {"809", "T:1121[Debetviennit]"},
            {"812", "T:1121[Kreditviennit]"},
            {"814", "T:1121"},
            {"816", "T:1125[Alkusaldo]"},
            {"817", "T:1125[Debetviennit]"},
            {"820", "T:1125[Kreditviennit]"},
            {"822", "T:1125"},
            {"824", "T:1131[Alkusaldo]"},
            {"825", "T:1131[Debetviennit]"},
            {"828", "T:1131[Kreditviennit]"},
            {"830", "T:1131"},
            {"832", "T:1081[Alkusaldo]"},
            {"833", "T:1081[Debetviennit]"},
            {"836", "T:1081[Kreditviennit]"},
            {"838", "T:1081"},
            {"840", "T:1089[Alkusaldo]"},
            {"841", "T:1089[Debetviennit]"},
            {"843", "T:1089[Kreditviennit]"},
            {"844", "T:1089"}},
           "form 62");
    vertaa(TuloverolaskelmaOletussäännöt(),
           {{"330", "VL:101"}, {"331", "VL:112"}, {"336", "VL:114"}, {"339", "VL:290"}, {"340", "VL:288"},
            {"341", "VL:292"}, {"359", "VL:110,122,128"}, {"360", "VL:130"}, {"361", "VL:141"}, {"362", "VL:151"},
            {"363", "VL:156"}, {"364", "VL:161"}, {"365", "VL:161"}, {"366", "VL:177"}, {"367", "VL:177"},
            {"370", "VL:584"}, {"371", "VL:584"}, {"372", "VL:581"}, {"373", "VL:581"}, {"376", "VL:178"},
            {"377", "VL:273"}, {"382", "VL:574"}, {"385", "VL:300"}, {"387", "VL:302"}, {"388", "VL:583"},
            {"389", "VL:296"}, {"390", "VL:296"}, {"394", "VL:383"}, {"395", "VL:383"}},
           "income tax");
    EXPECT_EQ(QString::fromUtf16(ErätJoitaEiOtetaHuomioonOletus), QStringLiteral("VL:584"));
    vertaa(VarallisuuslaskelmaOletussäännöt(),
           {{"400", "VL:414"},
            {"401", "VL:417"},
            {"402", "VL:422"},
            {"403", "VL:423"},
            {"404", "VL:428"},
            {"406", "VL:432"},
            {"407", "VL:434"},
            {"408", "VL:436"},
            {"411", "VL:451"},
            {"412", "VL:452"},
            {"413", "VL:454"},
            {"414", "VL:456"},
            {"417", "VL:457"},
            {"419", "VL:481"},
            {"420", "VL:482"},
            {"421", "VL:483"},
            {"422", "VL:484"},
            {"423", "VL:487"},
            {"425", "VL:495"},
            {"426", "VL:555"},
            {"427", "VL:551"},
            {"450", "VL:711,751"},
            {"451", "VL:712,752"},
            {"452", "VL:715,755"},
            {"453", "VL:720,760"},
            {"454", "VL:722,762"},
            {"455", "VL:723,763"},
            {"457", "VL:735,775"},
            {"458", "VL:727,767"},
            {"470", "VL:603"},
            {"474", "T:2251"},
            {"461", "VL:751,752,755,760,762,763,775,767"},
            {"462", "VL:711,712,715,720,722,723,735,727"}},
           "wealth");
}

// The defaults fill the same code rows in every year's grids: the 2010 block 890 to 897 gets none,
// and the 2009 wealth grid, shorter and in its own order, still gets all 33.
TEST(Saantoruudukot_vuodet, TheDefaultsFillTheirRowsInEveryYearsGrids)
{
    const auto täytetyt = [](const Sääntöruudukko& r, std::span<const Oletussääntö> säännöt) {
        grid::GridArray taulukko = SääntöruudukkoTaulukoksi(r, [](const QString&, const QString&) { return QString(); });
        EXPECT_TRUE(OletussäännötAseta(taulukko, säännöt));
        const grid::GridArray kerran = taulukko;
        EXPECT_TRUE(OletussäännötAseta(taulukko, säännöt));
        EXPECT_EQ(taulukko, kerran) << "twice equals once";
        QStringList koodit;
        for (const std::vector<QString>& rivi : taulukko) {
            if (!rivi[SääntöSarake].isEmpty())
                koodit << rivi[SääntöKoodisarake];
        }
        return koodit;
    };
    const QStringList lomake62_2010 = täytetyt(Sääntöruudukot(2010).lomake62, Lomake62Oletussäännöt());
    EXPECT_EQ(lomake62_2010.size(), 29);
    EXPECT_FALSE(lomake62_2010.contains(QStringLiteral("890")));
    EXPECT_EQ(täytetyt(Sääntöruudukot(2009).lomake62, Lomake62Oletussäännöt()), lomake62_2010);
    const QStringList varallisuus2009 = täytetyt(Sääntöruudukot(2009).varallisuuslaskelma, VarallisuuslaskelmaOletussäännöt());
    EXPECT_EQ(varallisuus2009.size(), 33);
    EXPECT_EQ(varallisuus2009.mid(varallisuus2009.size() - 2), (QStringList{QStringLiteral("461"), QStringLiteral("462")}));
}

}  // namespace
}  // namespace zelvo
