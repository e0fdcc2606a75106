/*
 * Checks the figures that the graphic margin comparison hands to the chart window, without drawing
 * anything. Entries are booked for the year and, when wanted, for an earlier year's table; the
 * report then opens the chart window by name, and a recorder registered under that name keeps the
 * arguments in kaaviot. The tests unpack them from there: the months, the series titles, the
 * tab-separated series and the settings text. The accounts and the positions decide which series
 * an entry counts in, so they are set before any report is run.
 */
#include "Erittelytesti.h"

#include "core/parametriteksti.h"
#include "forms/ikkunaavaajat.h"
#include "reports/katevertailu.h"

namespace zelvo::test {

// A fiscal year from July to June over the shared company's accounts and an income account after
// the operating profit; the chart window's start recorded instead of drawn.
class Katevertailutesti : public Erittelytesti {
protected:
    void aineisto() override
    {
        tilikartta({{"1910", "Pankki"}, {"3000", "Myynti"}, {"4000", "Ostot"}, {"8500", "Korkotuotot"}});
        sql(QStringLiteral("UPDATE Parametrit SET Tilikauden_alkupvm=#7/1/2011#, Tilikauden_loppupvm=#6/30/2012#, "
                           "Käsittelyvaluutta=1"));
        parametritLue();
        // The default positions put 3000 in the turnover (up to 3500) and 4000 in the operating
        // profit (up to 6999); 8500 lies past both and reaches only the result.
        paikat(0);
        IkkunanAvaajaRekisteröi(QStringLiteral("FlipperGraf.Aloitus"),
                                [this](const QStringList& argumentit) { kaaviot << argumentit; });
    }
    void TearDown() override
    {
        // The recorder appends to this object's kaaviot, so it is unregistered before the fixture
        // goes.
        IkkunanAvaajaRekisteröi(QStringLiteral("FlipperGraf.Aloitus"), {});
        Erittelytesti::TearDown();
    }

    // Books a balanced voucher: the amount on the given account and its opposite on the bank
    // account 1910. Income is given as a negative amount, as a credit, and the report turns the
    // sign.
    void vienti(const QDate& pvm, const QString& tilinro, double euro)
    {
        yritys.lisääTosite(QStringLiteral("M"), ++tositenumero, pvm, QStringLiteral("Vienti"),
                           {{tilinro, euro}, {QStringLiteral("1910"), -euro}});
        sql(QStringLiteral("UPDATE Vienti SET Viennin_tyyppi=0 WHERE Viennin_tyyppi IS NULL"));
    }
    // The previous year's entry table with entries on the sales account.
    void edellinenVuosi(const QList<std::pair<QDate, double>>& viennit)
    {
        // No account is numbered '-', so this makes a table with the columns of Vienti and no
        // rows.
        sql(QStringLiteral("SELECT * INTO Vienti_20110630 FROM Vienti WHERE Tilinro='-'"));
        // Jet reads a date between # signs month first, and arg writes the amount with a decimal
        // point in any locale, as the SQL needs.
        for (const auto& [pvm, euro] : viennit)
            sql(QStringLiteral("INSERT INTO Vienti_20110630 (Tilinro, Pvm, Vienti_euro, Vienti_mk, Viennin_tyyppi) VALUES "
                               "('3000', #%1#, %2, 0, 0)")
                    .arg(pvm.toString(QStringLiteral("M/d/yyyy")))
                    .arg(euro));
        // The setting holds only the ending of the table's name; the report puts Vienti_ in front
        // of it.
        sql(QStringLiteral("UPDATE Parametrit SET Ed_Vuoden_Tietojen_taulu='20110630'"));
        parametritLue();
    }
    // The values of one series, month by month.
    QStringList sarja(int n) const { return kaaviot.last().value(3).split(u'\t').value(n).split(u'|', Qt::SkipEmptyParts); }
    QString asetus(const QString& osio, const QString& avain) const
    {
        // The settings are copied to a local because the call takes its text by reference. A chart
        // must have been recorded, so the tests check the size of kaaviot first.
        QString arvo, asetukset = kaaviot.last().value(4);
        ParametriKäsittele(osio, avain, arvo, asetukset, QStringLiteral("{Arvo}"));
        return arvo;
    }

    QList<QStringList> kaaviot;
    int tositenumero = 0;
};

TEST_F(Katevertailutesti, TheMonthsOfBothYearsMeetByCalendarMonth)
{
    vienti(QDate(2011, 8, 10), QStringLiteral("3000"), -100);
    vienti(QDate(2012, 1, 5), QStringLiteral("4000"), 30);
    vienti(QDate(2012, 1, 20), QStringLiteral("8500"), -7);
    edellinenVuosi({{QDate(2010, 8, 15), -70}, {QDate(2011, 6, 30), -40}});
    GraafinenKatevertailuTulosta();
    ASSERT_EQ(kaaviot.size(), 1);
    const QStringList& kaavio = kaaviot.last();
    EXPECT_EQ(kaavio.value(0), QStringLiteral("0"));
    EXPECT_EQ(kaavio.value(1), QStringLiteral("2011.07|2011.08|2011.09|2011.10|2011.11|2011.12|2012.01|2012.02|2012.03|"
                                              "2012.04|2012.05|2012.06|"));
    EXPECT_EQ(kaavio.value(2), QStringLiteral("Tilikauden liikevaihto|Tilikauden liikevoitto/tappio|Tilikauden tulos|"
                                              "Ed.vuosi liikevaihto|Ed.vuosi liikevoitto|Ed.vuosi tulos"));
    const QStringList nollat(12, QStringLiteral("0"));
    // Builds a year of zeros with some months filled in. Index 0 is July, so 1 is August, 6
    // January and 11 June.
    auto kuukaudet = [&nollat](std::initializer_list<std::pair<int, const char*>> arvot) {
        QStringList tulos = nollat;
        for (const auto& [kuukausi, arvo] : arvot)
            tulos[kuukausi] = QString::fromLatin1(arvo);
        return tulos;
    };
    // January has 30 of purchases and 7 of interest income: the operating profit shows -30, and
    // the result -30 + 7 = -23.
    EXPECT_EQ(sarja(0), kuukaudet({{1, "100"}}));
    EXPECT_EQ(sarja(1), kuukaudet({{1, "100"}, {6, "-30"}}));
    // The result takes every income-statement account, past the operating profit too.
    EXPECT_EQ(sarja(2), kuukaudet({{1, "100"}, {6, "-23"}}));
    EXPECT_EQ(sarja(3), kuukaudet({{1, "70"}, {11, "40"}}));
    EXPECT_EQ(asetus(QStringLiteral("Otsikko"), QStringLiteral("Yakseli")), QStringLiteral("Euro"));
    EXPECT_EQ(asetus(QStringLiteral("Otsikko"), QStringLiteral("LegendColumns")), QStringLiteral("-3"));
    EXPECT_TRUE(asetus(QStringLiteral("Otsikko"), QStringLiteral("Pääotsikko")).startsWith(QStringLiteral("Graafinen katevertailu (Tilikausi: ")));
    // Columns 4 to 6 are the previous year's three series, which get a style of their own.
    for (const char* sarake : {"Sarake4", "Sarake5", "Sarake6"})
        EXPECT_EQ(asetus(QString::fromLatin1(sarake), QStringLiteral("Tyyppi")), QStringLiteral("1")) << sarake;
    EXPECT_TRUE(viestit().isEmpty());
}

// The sales account 30001 keyed 3000.1 ends the turnover at the position 3000.1, which the
// single-precision key holds as 3000.1000977: its 100.25 of August is turnover.
TEST_F(Katevertailutesti, AnAccountKeyedAtTheTurnoverPositionCountsAsTurnover)
{
    tilikartta({{"1910", "Pankki"}, {"30001", "Myynti"}, {"4000", "Ostot"}});
    lajitteluavain(QStringLiteral("30001"), 3000.1);
    paikat(0, 1999, 2999, 3000.1, 6999);
    vienti(QDate(2011, 8, 10), QStringLiteral("30001"), -100.25);
    vienti(QDate(2012, 1, 5), QStringLiteral("4000"), 30);
    GraafinenKatevertailuTulosta();
    ASSERT_EQ(kaaviot.size(), 1);
    QStringList liikevaihto(12, QStringLiteral("0"));
    liikevaihto[1] = QStringLiteral("100.25");
    // The operating profit starts from the turnover, and with no account past it the result is the
    // same series.
    QStringList liikevoitto = liikevaihto;
    liikevoitto[6] = QStringLiteral("-30");
    EXPECT_EQ(sarja(0), liikevaihto);
    EXPECT_EQ(sarja(1), liikevoitto);
    EXPECT_EQ(sarja(2), liikevoitto);
}

TEST_F(Katevertailutesti, WithoutAPreviousYearThreeSeriesAndNoSeriesStyles)
{
    vienti(QDate(2011, 8, 10), QStringLiteral("3000"), -100);
    GraafinenKatevertailuTulosta();
    ASSERT_EQ(kaaviot.size(), 1);
    // Three tabs for three series: a tab closes each one, the last included.
    EXPECT_EQ(kaaviot.last().value(3).count(u'\t'), 3);
    EXPECT_FALSE(kaaviot.last().value(4).contains(QStringLiteral("Sarake")));
}

// A previous year of 13 months: its first month has no counterpart, is named in the warning,
// and the chart still shows.
TEST_F(Katevertailutesti, APreviousMonthWithoutCounterpartIsNamedInTheWarning)
{
    vienti(QDate(2011, 8, 10), QStringLiteral("3000"), -100);
    // The two entries of June 2010 give one line in the warning, and July 2010 falls on the first
    // month of the chart, July 2011, with 9.
    edellinenVuosi({{QDate(2010, 6, 1), -5}, {QDate(2010, 6, 20), -5}, {QDate(2010, 7, 1), -9}});
    GraafinenKatevertailuTulosta();
    ASSERT_EQ(kaaviot.size(), 1);
    EXPECT_EQ(sarja(3).first(), QStringLiteral("9"));
    ASSERT_EQ(viestit().size(), 1);
    EXPECT_TRUE(viestit().first().endsWith(QStringLiteral("Huomiotta jätetään seuraavat kuukaudet:\r\n2010/06\r\n")))
        << viestit().first().toStdString();
}

TEST_F(Katevertailutesti, StopsWithoutAChart)
{
    struct Tapaus {
        const char* nimi;
        std::function<void()> valmistele;
        QString viesti;
    };
    const QList<Tapaus> tapaukset{
        {"no entries", [] {}, QStringLiteral("Yhtään vientiä ei ole tallennettu => ei voi tulostaa")},
        {"an entry outside the year",
         [this] { vienti(QDate(2012, 7, 1), QStringLiteral("3000"), -1); },
         QStringLiteral("Tilivuoden vienneissä kuukausi '2012.07' oli tilikauden päivien ulkopuolella")},
        {"a table name that is no earlier year's",
         [this] {
             sql(QStringLiteral("UPDATE Parametrit SET Ed_Vuoden_Tietojen_taulu='0 or 1=1'"));
             parametritLue();
         },
         QStringLiteral("Edellisen vuoden vientitaulua 'Vienti_0 or 1=1' ei ole")},
        {"an earlier year's table that is not kept",
         [this] {
             sql(QStringLiteral("UPDATE Parametrit SET Ed_Vuoden_Tietojen_taulu='20091231'"));
             parametritLue();
         },
         QStringLiteral("Edellisen vuoden vientitaulua 'Vienti_20091231' ei ole")},
    };
    // The cases share one company, so the entry of July 2012 is still there when the table names
    // are tried; the unknown table has to be reported ahead of it.
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Earlier messages are dropped so that first() is the message of this case.
        ui.shown.clear();
        t.valmistele();
        GraafinenKatevertailuTulosta();
        EXPECT_TRUE(kaaviot.isEmpty());
        ASSERT_FALSE(viestit().isEmpty());
        EXPECT_TRUE(viestit().first().contains(t.viesti)) << viestit().first().toStdString();
    }
}

}  // namespace zelvo::test
