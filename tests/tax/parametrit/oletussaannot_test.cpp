// The default calculation rules: applied to a grid's array, and named only by accounts and tax-form
// codes that the delivered standard chart has.

#include "tax/oletussaannot.h"
#include "tax/saantoruudukot.h"

#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

grid::GridArray tyhjä(const Sääntöruudukko& r)
{
    return SääntöruudukkoTaulukoksi(r, [](const QString&, const QString&) { return QString(); });
}

QString sääntö(const grid::GridArray& taulukko, const QString& koodi)
{
    for (const std::vector<QString>& rivi : taulukko) {
        if (rivi[SääntöKoodisarake] == koodi)
            return rivi[SääntöSarake];
    }
    return QStringLiteral("<no row>");
}

TEST(Oletussaannot, ReplaceTheRulesTheyKnowAndKeepTheOthers)
{
    grid::GridArray taulukko = SääntöruudukkoTaulukoksi(Lomake62Sääntöruudukko(), [](const QString&, const QString& koodi) {
        return koodi == QStringLiteral("801") || koodi == QStringLiteral("802") ? QStringLiteral("T:9999") : QString();
    });
    ASSERT_TRUE(OletussäännötAseta(taulukko, Lomake62Oletussäännöt()));
    EXPECT_EQ(sääntö(taulukko, QStringLiteral("801")), QStringLiteral("T:1201[Debetviennit]"));
    EXPECT_EQ(sääntö(taulukko, QStringLiteral("802")), QStringLiteral("T:9999"));
    EXPECT_EQ(sääntö(taulukko, QStringLiteral("871")), QStringLiteral("T:2481"));
    EXPECT_EQ(sääntö(taulukko, QStringLiteral("872")), QStringLiteral("T:2451,2453"));
    EXPECT_EQ(sääntö(taulukko, QStringLiteral("844")), QStringLiteral("T:1089"));
    EXPECT_EQ(sääntö(taulukko, QStringLiteral("881")), QString());
    EXPECT_EQ(taulukko[0][SääntöSarake], QString());

    grid::GridArray tulovero = tyhjä(TuloverolaskelmaSääntöruudukko());
    ASSERT_TRUE(OletussäännötAseta(tulovero, TuloverolaskelmaOletussäännöt()));
    EXPECT_EQ(sääntö(tulovero, QStringLiteral("359")), QStringLiteral("VL:110,122,128"));
    EXPECT_EQ(sääntö(tulovero, QStringLiteral("394")), QStringLiteral("VL:383"));
    EXPECT_EQ(sääntö(tulovero, QStringLiteral("395")), QStringLiteral("VL:383"));

    grid::GridArray varallisuus = tyhjä(VarallisuuslaskelmaSääntöruudukko());
    ASSERT_TRUE(OletussäännötAseta(varallisuus, VarallisuuslaskelmaOletussäännöt()));
    EXPECT_EQ(sääntö(varallisuus, QStringLiteral("474")), QStringLiteral("T:2251"));
    EXPECT_EQ(sääntö(varallisuus, QStringLiteral("461")), QStringLiteral("VL:751,752,755,760,762,763,775,767"));
    EXPECT_EQ(sääntö(varallisuus, QStringLiteral("409")), QString());
}

TEST(Oletussaannot, EveryDefaultStandsOnARowOfItsGrid)
{
    const std::pair<const Sääntöruudukko&, std::span<const Oletussääntö>> parit[] = {
        {Lomake62Sääntöruudukko(), Lomake62Oletussäännöt()},
        {TuloverolaskelmaSääntöruudukko(), TuloverolaskelmaOletussäännöt()},
        {VarallisuuslaskelmaSääntöruudukko(), VarallisuuslaskelmaOletussäännöt()}};
    size_t määrä = 0;
    for (const auto& [ruudukko, säännöt] : parit) {
        const grid::GridArray taulukko = tyhjä(ruudukko);
        for (const Oletussääntö& s : säännöt)
            EXPECT_NE(sääntö(taulukko, QString::fromUtf16(s.koodi)), QStringLiteral("<no row>")) << QString::fromUtf16(s.koodi).toStdString();
        määrä += säännöt.size();
    }
    EXPECT_EQ(määrä, 29u + 29u + 33u);
}

TEST(Oletussaannot, AGridNeverLoadedIsLeftAloneAndTheWalkSaysWhere)
{
    grid::GridArray taulukko;
    QString koodi;
    int rivi = -1;
    EXPECT_FALSE(OletussäännötAseta(taulukko, TuloverolaskelmaOletussäännöt(), [&](const QString& k, int r) {
        koodi = k;
        rivi = r;
    }));
    EXPECT_TRUE(taulukko.empty());
    EXPECT_EQ(koodi, QStringLiteral("330"));
    EXPECT_EQ(rivi, 0);
}

// The accounts that "T:" rules name and the codes that "VL:" rules name, against the chart the
// program delivers: every one is an account there, or a tax-form code of one of its accounts.
TEST(Oletussaannot, NameOnlyAccountsAndCodesOfTheDeliveredStandardChart)
{
    std::unique_ptr<jet::Database> kanta = jet::Database::open(QStringLiteral(ZELVO_PERUSTILIKARTTA));
    ASSERT_TRUE(kanta);
    std::unique_ptr<jet::Recordset> tilit =
        kanta->openRecordset(QStringLiteral("Select Tilinro, Verolomakekoodi from Tilit where Tyyppi=-1"), jet::RecordsetType::Dynaset);
    ASSERT_TRUE(tilit);
    QSet<QString> tilinumerot, verolomakekoodit;
    for (; tilit->hasCurrentRecord(); tilit->moveNext()) {
        tilinumerot.insert(tilit->value(0).value_or(QVariant()).toString().trimmed());
        for (const QString& k : tilit->value(1).value_or(QVariant()).toString().split(u',', Qt::SkipEmptyParts))
            verolomakekoodit.insert(k.trimmed());
    }
    ASSERT_FALSE(tilinumerot.isEmpty());

    static const QRegularExpression muoto(QStringLiteral("^(T|VL):([0-9,]+)(\\[\\w+\\])?$"));
    QSet<QString> nimetytTilit;
    for (std::span<const Oletussääntö> säännöt : {Lomake62Oletussäännöt(), TuloverolaskelmaOletussäännöt(), VarallisuuslaskelmaOletussäännöt()}) {
        for (const Oletussääntö& s : säännöt) {
            const QString teksti = QString::fromUtf16(s.sääntö);
            const QRegularExpressionMatch osat = muoto.match(teksti);
            ASSERT_TRUE(osat.hasMatch()) << teksti.toStdString();
            const bool tili = osat.captured(1) == QStringLiteral("T");
            for (const QString& n : osat.captured(2).split(u',')) {
                if (tili) {
                    nimetytTilit.insert(n);
                    EXPECT_TRUE(tilinumerot.contains(n)) << "account " << n.toStdString();
                } else {
                    EXPECT_TRUE(verolomakekoodit.contains(n)) << "tax-form code " << n.toStdString();
                }
            }
        }
    }
    const QStringList odotetut = QStringLiteral("1081 1089 1121 1125 1131 1201 2251 2451 2453 2461 2471 2481 2493").split(u' ');
    EXPECT_EQ(nimetytTilit, QSet<QString>(odotetut.begin(), odotetut.end()));
}

}  // namespace
}  // namespace zelvo
