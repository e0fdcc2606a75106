// The VAT-side filing records as the files they are saved to, byte for byte: the lines and their
// order, when a record or a line is left out, the amount forms, the ordinals and the ending.

#include "ScriptedUiServices.h"

#include "tax/tyviaineisto.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

const QString Ytunnus = QStringLiteral("1234567-1");
const QDateTime Tehty(QDate(2011, 5, 12), QTime(14, 3, 9));
// The lines that follow "000:" in the periodic return's records.
const QString Tekijä = QStringLiteral("198:12052011140309\r\n048:ZelvoKp\r\n010:1234567-1\r\n");

Currency e(const char* euroa) { return *Currency::fromText(QString::fromLatin1(euroa)); }

class Tyvitiedosto : public ::testing::Test {
protected:
    QString polku() const { return kansio.filePath(QStringLiteral("alv.txt")); }
    // The saved file's bytes as Latin-1 text (one character per byte).
    QString tallenna(const Tyviaineisto& aineisto, bool loppurivinvaihdolla = true)
    {
        EXPECT_TRUE(TyviaineistoTallenna(aineisto.teksti(loppurivinvaihdolla), polku()));
        QFile tiedosto(polku());
        EXPECT_TRUE(tiedosto.open(QIODevice::ReadOnly));
        return QString::fromLatin1(tiedosto.readAll());
    }
    static Alvilmoitustiedot huhtikuu()
    {
        Alvilmoitustiedot t;
        t.jakso = 0;
        t.kausi = 4;
        t.vuosi = 2011;
        t.puhelin = QStringLiteral("09 123");
        t.kentät = {{301, e("2345.67")}, {302, e("0")}, {303, e("0")}, {305, e("0")}, {307, e("500")}, {308, e("1845.67")},
                    {309, e("0")}, {317, e("0")}};
        return t;
    }
    test::ScriptedUiServices ui;
    QTemporaryDir kansio;
};

TEST_F(Tyvitiedosto, AprilReturnIsWrittenInEurosWithTheMakerLinesAndEndsWithAnEmptyLine)
{
    Tyviaineisto aineisto;
    VsralvkvLisää(aineisto, Ytunnus, Tehty, huhtikuu());
    EXPECT_EQ(tallenna(aineisto), "000:VSRALVKV\r\n" + Tekijä
                                      + "050:K\r\n052:4\r\n053:2011\r\n042:09 123\r\n301:2345,67\r\n302:0,00\r\n303:0,00\r\n"
                                        "307:500,00\r\n308:1845,67\r\n999:1\r\n\r\n");
    EXPECT_EQ(TallennettuTiedostoNimi, polku());
    EXPECT_TRUE(TallennettuTiedostoAvaa());
    EXPECT_EQ(ui.openedDocuments, QStringList{polku()});
}

TEST_F(Tyvitiedosto, PeriodKindsReliefNoActivityAndTheLinesLeftOut)
{
    struct Tapaus {
        const char* nimi;
        int jakso, kausi;
        QString puhelin;
        std::map<int, Currency> lisää;
        std::array<QString, 4> eiToimintaa;
        QString odotettu;  // the lines after 010
    };
    const QString kannat = QStringLiteral("301:2345,67\r\n302:0,00\r\n303:0,00\r\n");
    const QList<Tapaus> tapaukset{
        {"quarter", 1, 2, {}, {}, {}, "050:Q\r\n052:2\r\n053:2011\r\n" + kannat + "307:500,00\r\n308:1845,67\r\n"},
        {"year", 2, 0, {}, {}, {}, "050:V\r\n053:2011\r\n" + kannat + "307:500,00\r\n308:1845,67\r\n"},
        // A refund, figures below half a cent still written, the relief's three lines, the
        // no-activity entries as typed.
        {"figures",
         0,
         4,
         {},
         {{305, e("12.5")}, {318, e("0.004")}, {308, e("-10")}, {311, e("-0.005")}, {320, e("1000")}, {315, e("15000")},
          {316, e("1400")}, {317, e("750")}},
         {QStringLiteral("4"), QStringLiteral("2011"), QString(), QStringLiteral("2011")},
         "050:K\r\n052:4\r\n053:2011\r\n" + kannat
             + "305:12,50\r\n318:0,00\r\n307:500,00\r\n308:-10,00\r\n311:0,00\r\n320:1000,00\r\n315:15000,00\r\n316:1400,00\r\n"
               "317:750,00\r\n054:4\r\n055:2011\r\n057:2011\r\n"},
    };
    for (const Tapaus& t : tapaukset) {
        Alvilmoitustiedot tiedot = huhtikuu();
        tiedot.jakso = t.jakso;
        tiedot.kausi = t.kausi;
        tiedot.puhelin = t.puhelin;
        for (const auto& [koodi, summa] : t.lisää)
            tiedot.kentät[koodi] = summa;
        tiedot.eiToimintaa = t.eiToimintaa;
        Tyviaineisto aineisto;
        VsralvkvLisää(aineisto, Ytunnus, Tehty, tiedot);
        EXPECT_EQ(aineisto.teksti(true), "000:VSRALVKV\r\n" + Tekijä + t.odotettu + "999:1\r\n") << t.nimi;
    }
}

TEST_F(Tyvitiedosto, RecordsTakeTheirOrdinalsInFileOrder)
{
    Työnantajatiedot työnantaja;
    työnantaja.jakso = 1;
    työnantaja.kausi = 2;
    työnantaja.vuosi = 2011;
    // 601 has a rule that gives 0, 605 no rule at all: neither has a line.
    työnantaja.kentät = {{601, e("0")}, {602, e("1234.5")}, {610, e("-3")}};
    työnantaja.eiToimintaa = {QStringLiteral("04"), QString(), QString(), QString()};
    const QString tas = QStringLiteral("000:VSRTASKV\r\n") + Tekijä + "011:5\r\n050:Q\r\n052:2\r\n053:2011\r\n602:1234,50\r\n610:-3,00\r\n054:04\r\n";

    Tyviaineisto yksin;
    VsrtaskvLisää(yksin, Ytunnus, Tehty, työnantaja);
    EXPECT_EQ(yksin.teksti(true), tas + "999:1\r\n");

    // The row without a tax code is skipped and leaves no gap in the count.
    const QList<Muuvero> verot{{QStringLiteral("21"), QStringLiteral("0"), QStringLiteral("04"), QStringLiteral("2011"), QStringLiteral("12,34")},
                               {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2011"), QStringLiteral("99")},
                               {QStringLiteral("40"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2011"), QStringLiteral("-5")}};
    Tyviaineisto kaikki;
    VsralvkvLisää(kaikki, Ytunnus, Tehty, huhtikuu());
    VsrtaskvLisää(kaikki, Ytunnus, Tehty, työnantaja);
    VsrmuukvLisää(kaikki, Ytunnus, Tehty, verot);
    const QString teksti = tallenna(kaikki);
    EXPECT_TRUE(teksti.contains("308:1845,67\r\n999:1\r\n000:VSRTASKV\r\n"));
    EXPECT_TRUE(teksti.contains(tas + "999:2\r\n"));
    EXPECT_TRUE(teksti.endsWith("000:VSRMUUKV\r\n" + Tekijä
                                + "001:2\r\n060:21\r\n050:K\r\n052:4\r\n053:2011\r\n061:12,34\r\n009:1\r\n"
                                  "060:40\r\n050:Q\r\n052:2\r\n053:2011\r\n061:-5,00\r\n009:2\r\n999:3\r\n\r\n"));

    Tyviaineisto ilmanRivejä;
    VsrmuukvLisää(ilmanRivejä, Ytunnus, Tehty, {});
    EXPECT_EQ(ilmanRivejä.teksti(true), "000:VSRMUUKV\r\n" + Tekijä + "001:0\r\n999:1\r\n");
}

TEST_F(Tyvitiedosto, MonthlyRecordCarriesWholeCentsAndEndsWithOneLineEnd)
{
    Tyviaineisto aineisto;
    VsralvkkLisää(aineisto, Ytunnus, QStringLiteral("042011"),
                  {{201, e("2345.67")}, {206, e("500")}, {207, e("0.004")}, {208, e("-10")}, {211, e("0.005")}});
    EXPECT_EQ(tallenna(aineisto, false), "000:VSRALVKK\r\n010:1234567-1\r\n098:1\r\n052:042011\r\n201:234567\r\n202:0\r\n203:0\r\n"
                                         "205:0\r\n206:50000\r\n207:0\r\n208:-1000\r\n209:0\r\n210:0\r\n211:1\r\n999:1\r\n");
}

TEST_F(Tyvitiedosto, SavingKeepsTheOldFileAsBakWritesWindows1252AndReportsAFailure)
{
    Tyviaineisto ensimmäinen;
    ensimmäinen.rivi(QStringLiteral("042"), QStringLiteral("äö €"));
    EXPECT_EQ(tallenna(ensimmäinen), QStringLiteral("042:\xe4\xf6 \x80\r\n\r\n"));
    Tyviaineisto toinen;
    toinen.rivi(QStringLiteral("053"), QStringLiteral("2011"));
    tallenna(toinen);
    QFile bak(kansio.filePath(QStringLiteral("alv.Bak")));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly)) << "the previous file is kept";
    EXPECT_EQ(bak.readAll(), QByteArray("042:\xe4\xf6 \x80\r\n\r\n"));

    TallennettuTiedostoNimi.clear();
    const QString huono = kansio.filePath(QStringLiteral("ei/ole/alv.txt"));
    EXPECT_FALSE(TyviaineistoTallenna(toinen.teksti(true), huono));
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_EQ(ui.shown.last().text, "Virhe TYVI-tiedoston tallennuksessa tiedostoon: '" + huono + "'");
    EXPECT_TRUE(TallennettuTiedostoNimi.isEmpty());
}

TEST_F(Tyvitiedosto, TheTimeOfMakingIsTodayAtTheClocksTime)
{
    ui.clock = 14 * 3600 + 3 * 60 + 9.7;
    EXPECT_EQ(TyviaineistonTekohetki(), QDateTime(QDate::currentDate(), QTime(14, 3, 9)));
}

}  // namespace
}  // namespace zelvo
