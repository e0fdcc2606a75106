// The chart of a list: what the chart window receives from the list's query, and the list that
// still prints beside it.

#include "ListanRivitTesti.h"

#include "lists/listanrivit.h"

#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "platform/jet/Database.h"
#include "printing/grafiikkatulostus.h"

namespace zelvo::test {

namespace {

// Stands a recording opener in for the chart window, so each list run leaves its chart data in
// kaaviot instead of on the screen.
class ListakaavioTesti : public ListanRivitTesti {
protected:
    void SetUp() override
    {
        ListanRivitTesti::SetUp();
        jet::Database& kanta = aineisto.kanta();
        // The column types matter: the CURRENCY and DOUBLE columns become series without being
        // marked, the LONG and TEXT ones do not.
        ASSERT_TRUE(kanta.execute(QStringLiteral(
            "CREATE TABLE Kaavio (Numero LONG, Nimi TEXT(40), Summa CURRENCY, Määrä DOUBLE, KUNTAKOODI TEXT(3))")));
        ASSERT_TRUE(kanta.execute(QStringLiteral(
            "INSERT INTO Kaavio VALUES (1, 'Oulu Keskusta', 100.5, 2.25, '091')")));
        ASSERT_TRUE(kanta.execute(QStringLiteral(
            "INSERT INTO Kaavio VALUES (2, 'Kempeleen Kauppakeskus Oy', 40, 7, '049')")));
        Tietokanta = jet::Database::open(aineisto.polku());
        ASSERT_TRUE(Tietokanta);
        // The lambda holds this, so the registration must not outlive the fixture; TearDown
        // replaces it with an empty opener.
        IkkunanAvaajaRekisteröi(GrafFormNimi, [this](const QStringList& argumentit) {
            kaaviot.push_back(*KaavioArgumenteista(argumentit));
        });
    }
    void TearDown() override
    {
        IkkunanAvaajaRekisteröi(GrafFormNimi, {});
        // A global that one test points at its own lambda; cleared so that the next test starts
        // without municipality names.
        ListanKuntaNimi = nullptr;
        ListanRivitTesti::TearDown();
    }

    // A chart-only definition over the table with the extra lines.
    int16_t kaavio(const QStringList& lisät, const QString& ehto = QString())
    {
        // The lines of lisät are written after these. The last TULOSTUSLAJI line wins, so a test
        // turns the chart-only 2 into 3 by passing a line of its own.
        QStringList rivit{QStringLiteral("OTSIKKO=\"Myynti\""), QStringLiteral("ALAREUNANOTSIKKO=\"Alaviite\""),
                          QStringLiteral("TAULU=\"Kaavio\""), QStringLiteral("EITULRAJAUSTA=1"),
                          QStringLiteral("JÄRJESTYS=\"Numero\""), QStringLiteral("TULOSTUSLAJI=2")};
        if (!ehto.isEmpty())
            rivit << QStringLiteral("TULOSTUSEHTO=\"") + ehto + u'"';
        kirjoita(QStringLiteral("Kaavio.Lis"), rivit + lisät);
        return aja(QStringLiteral("Kaavio.Lis"));
    }

    // Grows over all runs of one test, so a second run in the same test adds to it.
    std::vector<Kaaviotiedot> kaaviot;
};

const QString EiKaaviota =
    QStringLiteral("Ei voida tulostaa graafista esitystä,\r\nkoska ei ole riittävästi summaryhmiä");

// With no heading column given, the label comes from Nimi, the second column. It is put in lower
// case and cut: "Kempeleen Kauppakeskus Oy" gives "kempeleen kauppak", 9 + 1 + 7 = 17 characters.
TEST_F(ListakaavioTesti, CurrencyAndDoubleFieldsAreTheSeriesLabelledByTheSecondColumnCutToSeventeen)
{
    EXPECT_EQ(kaavio({QStringLiteral("TULOSTUSKENTÄT=Numero,Nimi,Summa,Määrä")}), 0);
    ASSERT_EQ(kaaviot.size(), 1u) << näytetyt().join(u'\n').toStdString();
    const Kaaviotiedot& k = kaaviot.front();
    EXPECT_EQ(k.otsikko, QStringLiteral("Myynti"));
    EXPECT_EQ(k.alaviite, QStringLiteral("Alaviite"));
    EXPECT_EQ(k.kaaviolaji, 1);
    EXPECT_EQ(k.sarjat, (QStringList{QStringLiteral("Summa"), QStringLiteral("Määrä")}));
    EXPECT_EQ(k.rivit, (QStringList{QStringLiteral("oulu keskusta"), QStringLiteral("kempeleen kauppak")}));
    EXPECT_EQ(k.arvot, (std::vector<std::vector<double>>{{100.5, 2.25}, {40, 7}}));
    // A chart alone opens no print job.
    EXPECT_TRUE(esikatsellut.isEmpty());
}

// Twelve marked fields compete for ten places: Nimi and S1 to S11. Nimi takes the first and S1 to
// S9 the rest, so S10 and S11 are left out without an error. Määrä is marked too, but as a
// selection field it takes no place.
TEST_F(ListakaavioTesti, TenOfTwelveMarkedFieldsAreSeriesATextChartsZeroAndASelectionFieldIsSkipped)
{
    QString kentät = QStringLiteral("TULOSTUSKENTÄT=Numero,Nimi;GrafRyhmä=1,Määrä;GrafRyhmä=1;Rajauskenttä=1");
    for (int i = 1; i <= 11; ++i)
        kentät += QStringLiteral(",Summa;GrafRyhmä=1;Otsikko=S%1").arg(i);
    EXPECT_EQ(kaavio({kentät}), 0);
    ASSERT_EQ(kaaviot.size(), 1u);
    const Kaaviotiedot& k = kaaviot.front();
    ASSERT_EQ(k.sarjat.size(), 10);
    EXPECT_EQ(k.sarjat.front(), QStringLiteral("Nimi"));
    EXPECT_EQ(k.sarjat.back(), QStringLiteral("S9"));
    EXPECT_EQ(k.arvot[0][0], 0);
    // 100.5 is Summa, the value of S1. If the selection field Määrä were not skipped, 2.25 would
    // stand here.
    EXPECT_EQ(k.arvot[0][1], 100.5);
}

TEST_F(ListakaavioTesti, HeadingColumnsAndMunicipalityNames)
{
    EXPECT_EQ(kaavio({QStringLiteral("TULOSTUSKENTÄT=Numero,Nimi,Summa,Määrä"),
                      QStringLiteral("GRAFIIKANOTSIKKOSARAKE=0"), QStringLiteral("GRAFIIKANOTSIKKOVIKASARAKE=6")}),
              0);
    ListanKuntaNimi = [](const QVariant& numero) {
        return numero.toString() == QLatin1String("091") ? QStringLiteral("Helsinki     ") : QStringLiteral("Espoo");
    };
    EXPECT_EQ(kaavio({QStringLiteral("TULOSTUSKENTÄT=KUNTAKOODI,Summa"), QStringLiteral("KUNTAKÄSITTELY=1"),
                      QStringLiteral("GRAFIIKANOTSIKKOSARAKE=0")}),
              0);
    ASSERT_EQ(kaaviot.size(), 2u);
    // Columns count from 0, and the last one, asked as 6, is cut so that three columns are joined.
    // The first label is "1", "oulu keskusta" and the start of the sum "100,50": 17 characters are
    // full after its first digit.
    EXPECT_EQ(kaaviot[0].rivit, (QStringList{QStringLiteral("1 oulu keskusta 1"), QStringLiteral("2 kempeleen kaupp")}));
    // No last column is given, so the label is built from column 0 alone: the code, then its name
    // with the trailing blanks dropped.
    EXPECT_EQ(kaaviot[1].rivit, (QStringList{QStringLiteral("091 helsinki"), QStringLiteral("049 espoo")}));
}

// A chart needs at least two rows and one series. The first run has a series but one row, the
// second has two rows but only LONG and TEXT fields; both still return 0.
TEST_F(ListakaavioTesti, OneRowOrNoSeriesGivesTheNoticeAndTheListStillPrints)
{
    EXPECT_EQ(kaavio({QStringLiteral("TULOSTUSKENTÄT=Numero,Nimi,Summa"), QStringLiteral("TULOSTUSLAJI=3")},
                     QStringLiteral("Numero=1")),
              0);
    EXPECT_TRUE(kaaviot.empty());
    EXPECT_EQ(näytetyt(), QStringList{EiKaaviota});
    ASSERT_EQ(esikatsellut.size(), 1);
    EXPECT_TRUE(rivit().contains(QStringLiteral(" 1 | Oulu Keskusta | 100,50"))) << rivit().join(u'\n').toStdString();

    EXPECT_EQ(kaavio({QStringLiteral("TULOSTUSKENTÄT=Numero,Nimi")}), 0);
    EXPECT_TRUE(kaaviot.empty());
    // The notices add up over the two runs, so the second run has shown exactly one more.
    EXPECT_EQ(näytetyt().size(), 2);
}

}  // namespace

}  // namespace zelvo::test
