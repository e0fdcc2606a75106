// The control section of both VAT reports: the return's figures from the sections, the payable tax
// and its two cells, the rates with and without a line of their own by the dated rate sets, and
// the VAT calculation's monthly filing record.

#include "Alvlaskelmatesti.h"

#include "tax/alvkannat.h"
#include "tax/alvvalvonta.h"
#include "tax/tyviaineisto.h"

#include <QFile>

namespace zelvo {
namespace {

using namespace test;

Currency e(double summa) { return *Currency::fromDouble(summa); }
QString euro(double summa) { return raha(summa) + QStringLiteral(" euro"); }

// The sections' results that a case starts from.
struct Kertymät {
    std::vector<std::pair<double, double>> verot;  // rate, sales tax as booked
    double vähennettävä = 0;
    std::map<int16_t, double> koodit;
};
AlvKertymät kertymät(const Kertymät& k)
{
    AlvKertymät tulos;
    for (const auto& [kanta, vero] : k.verot)
        tulos.verokannat.lisää(kanta, e(vero));
    tulos.vähennettäväAlv = e(k.vähennettävä);
    for (const auto& [koodi, summa] : k.koodit)
        tulos.koodisummat[koodi] = e(summa);
    return tulos;
}

// The control section printed from the last figures.
Valvontaluvut tulostettavat;
Valvontamuoto tulostusmuoto;
void kuukausi(QString& pyyntö)
{
    RaporttiSuorita(pyyntö, {QStringLiteral("Alv"), QStringLiteral("alv-tulostuksessa"), QStringLiteral("Virhe alv-tulostuksessa")},
                    [](Raporttiajo& ajo) { KuukausivalvontaTulosta(ajo, tulostettavat, tulostusmuoto, QStringLiteral("Toukokuu 2011"), QString()); });
}
void kausi(QString& pyyntö)
{
    RaporttiSuorita(pyyntö, {QStringLiteral("Alv"), QStringLiteral("alv-tulostuksessa"), QStringLiteral("Virhe alv-tulostuksessa")},
                    [](Raporttiajo& ajo) { KausivalvontaTulosta(ajo, tulostettavat, tulostusmuoto, 1, QStringLiteral("2")); });
}

class Valvonta : public Alvlaskelmatesti {
protected:
    // The printed rows of the payable tax and of its carry, with the figures' own rows.
    QStringList maksettava(void (*raportti)(QString&), const Valvontaluvut& luvut, const QString& valuutta = QStringLiteral("euro"))
    {
        tulostettavat = luvut;
        tulostusmuoto = {valuutta};
        const QStringList rivit = ilmanTäytettä(tulostaTekstinä(raportti, QString()));
        for (qsizetype i = 0; i + 1 < rivit.size(); ++i) {
            if (rivit[i].contains("MAKSETTAVA VERO"))
                return rivit.mid(i, 2);
        }
        return {};
    }
};

TEST_F(Valvonta, MarchControlSectionOfTheCalculation)
{
    const QStringList rivit = aja();
    const qsizetype alku = rivit.indexOf("*2. VALVONTAILMOITUS");
    ASSERT_GE(alku, 0);
    EXPECT_EQ(rivit.mid(alku), (QStringList{
                                   "*2. VALVONTAILMOITUS",
                                   "200.|Kohdekuukausi Maaliskuu 2011",
                                   " ",
                                   "|Vero kotimaan myynnistä verokannoittain",
                                   // The rates in force in March 2011.
                                   "201.|   23%:n vero|" + euro(230),
                                   "202.|   13%:n vero|" + euro(0),
                                   "203.|    9%:n vero|" + euro(0),
                                   "|   24%:n vero|" + euro(600),
                                   "|   25.5%:n vero|" + euro(510),
                                   "|   22%:n vero|" + euro(220),
                                   " ",
                                   "205.|Vero EU-tavaraostoista|" + euro(240),
                                   "206.|Kohdekuukauden vähennettävä vero|" + euro(473.53),
                                   "207.|Edellisen kuukauden negatiivinen vero|" + euro(15),
                                   "208.|MAKSETTAVA VERO (+) /|" + euro(1311.47) + "+",
                                   "|Seuraavalle kuukaudelle siirrettävä negatiivinen vero (-)",
                                   "209.|Veroton liikevaihto|" + euro(300),
                                   "210.|Tavaran myynti EU-maihin|" + euro(400),
                                   "211.|Tavaraostot EU-maista|" + euro(1000),
                               }));
}

TEST_F(Valvonta, PayableTaxAndItsCellsByCase)
{
    struct Tapaus {
        const char* nimi;
        Kertymät k;
        double edellinen;
        QString valuutta;
        std::map<int, double> kentät;
        QStringList rivit;  // 208 and the carry row
    };
    const QString siirto = QStringLiteral("|Seuraavalle kuukaudelle siirrettävä negatiivinen vero (-)");
    const QString maksu = QStringLiteral("208.|MAKSETTAVA VERO (+) /|");
    const QList<Tapaus> tapaukset{
        {"22 % only", {{{22, -220}}}, 0, "euro", {{201, 220}, {202, 0}, {203, 0}, {208, 220}}, {maksu + euro(220) + "+", siirto}},
        {"23 % has no line", {{{23, -230}}}, 0, "euro", {{201, 0}, {208, 230}}, {maksu + euro(230) + "+", siirto}},
        {"only deductible", {{}, 100}, 0, "euro", {{206, 100}, {208, -100}}, {maksu.chopped(1), siirto + "|" + euro(-100)}},
        {"nothing at all", {}, 0, "euro", {{208, 0}}, {maksu + euro(0), siirto}},
        {"sales tax offset", {{{22, -100}}, 60, {{44, 40}}}, 0, "euro", {{206, 100}, {208, 0}}, {maksu.chopped(1), siirto + "|" + euro(0)}},
        {"earlier month", {{{22, -100}}}, 30, "euro", {{207, 30}, {208, 70}}, {maksu + euro(70) + "+", siirto}},
        {"EU debt and receivable", {{{22, -100}}, 0, {{43, -50}, {44, 50}, {10, -7}, {11, -5000}, {32, 1000}}}, 0, "euro",
         {{205, 50}, {206, 50}, {208, 100}, {209, 7}, {210, 5000}, {211, 1000}}, {maksu + euro(100) + "+", siirto}},
        {"marks cut", {{{22, -100.99}}, 987.65}, 0.5, "mk", {{201, 100}, {206, 987}, {207, 0}, {208, -887}}, {maksu.chopped(1), siirto + "|-887 mk"}},
    };
    for (const Tapaus& t : tapaukset) {
        AlvKertymät k = kertymät(t.k);
        const Valvontaluvut luvut = KuukausivalvontaLaske(k, {t.valuutta}, {22, 17, 8}, e(t.edellinen));
        for (const auto& [kenttä, arvo] : t.kentät)
            EXPECT_EQ(luvut.kenttä(kenttä), e(arvo)) << t.nimi << " " << kenttä;
        EXPECT_EQ(maksettava(kuukausi, luvut, t.valuutta), t.rivit) << t.nimi;
    }
}

TEST_F(Valvonta, TheReturnsRateSetsByDate)
{
    struct Tapaus {
        QDate päivä;
        int sarja;
        std::array<double, 3> kannat;
    };
    const QList<Tapaus> tapaukset{
        {{2009, 9, 30}, -1, {22, 17, 8}},  {{2009, 10, 1}, 0, {22, 12, 8}}, {{2010, 6, 30}, 0, {22, 12, 8}},
        {{2010, 7, 1}, 1, {23, 13, 9}},    {{2012, 12, 31}, 1, {23, 13, 9}}, {{2013, 1, 1}, 2, {24, 14, 10}},
        {{2024, 8, 31}, 2, {24, 14, 10}},  {{2024, 9, 1}, 3, {25.5, 14, 10}}, {{2025, 6, 30}, 3, {25.5, 14, 10}},
        {{2026, 1, 1}, 4, {25.5, 13.5, 10}},
    };
    for (const Tapaus& t : tapaukset) {
        const Alvkantasarja& sarja = AlvkantasarjaPäivälle(t.päivä);
        EXPECT_EQ(sarja.ilmoitussarja, t.sarja) << t.päivä.toString().toStdString();
        EXPECT_EQ(sarja.kannat, t.kannat) << t.päivä.toString().toStdString();
        if (t.sarja >= 0) {
            EXPECT_EQ(KausiveroilmoituksenKannat(t.sarja), t.kannat);
        }
    }
    EXPECT_FALSE(KausiveroilmoituksenKannat(5).has_value());
}

TEST_F(Valvonta, ARateOutsideTheSetCountsInThePayableTax)
{
    // Set 1 (23, 13, 9) with a sale at 22 %; in 2024 August's 24 % in set 2, September's 25.5 %
    // in set 3 with a 24 % sale left over.
    struct Tapaus {
        const char* nimi;
        int sarja;
        Kertymät k;
        std::map<int, double> kentät;
        std::vector<double> huom;
    };
    const QList<Tapaus> tapaukset{
        {"22 % in set 1", 1, {{{22, -220}, {13, -13}}}, {{301, 0}, {302, 13}, {303, 0}, {308, 233}}, {22}},
        {"August 2024", 2, {{{24, -240}, {10, -10}}, 50}, {{301, 240}, {303, 10}, {307, 50}, {308, 200}}, {}},
        {"September 2024", 3, {{{25.5, -255}, {24, -24}}, 0, {{47, 9}, {46, -9}}}, {{301, 255}, {306, 9}, {307, 9}, {308, 279}}, {24}},
    };
    for (const Tapaus& t : tapaukset) {
        AlvKertymät k = kertymät(t.k);
        const Valvontaluvut luvut = KausivalvontaLaske(k, {}, *KausiveroilmoituksenKannat(t.sarja));
        for (const auto& [kenttä, arvo] : t.kentät)
            EXPECT_EQ(luvut.kenttä(kenttä), e(arvo)) << t.nimi << " " << kenttä;
        std::vector<double> huom;
        for (const AlvVerokanta& kanta : luvut.muutKannat)
            huom.push_back(kanta.prosentti);
        EXPECT_EQ(huom, t.huom) << t.nimi;
    }
    AlvKertymät k = kertymät({{{25.5, -255}, {24, -24}}, 100.004});
    const Valvontaluvut luvut = KausivalvontaLaske(k, {}, {24, 14, 10});
    tulostettavat = luvut;
    tulostusmuoto = {};
    const QStringList rivit = ilmanTäytettä(tulostaTekstinä(kausi, QString()));
    EXPECT_TRUE(rivit.contains("052.|Kohdekausi 2 (vuosineljännes)"));
    EXPECT_TRUE(rivit.contains("301.|   24%:n vero|" + euro(24)));
    EXPECT_TRUE(rivit.contains("303.|    10%:n vero|" + euro(0)));
    EXPECT_TRUE(rivit.contains("|HUOM!? 25.5%:n vero. Summa huomioidaan kausiveroilmoituksen Maksettavassa verossa, mutta EI "
                               "huomioida kohdissa 301, 302 tai 303.|" + euro(255)));
    // 24,00 + 255,00 of sales tax less 100,00 deductible: 179,00 payable.
    EXPECT_TRUE(rivit.contains("308.|MAKSETTAVA VERO (+) /|" + euro(179) + "+"));
    EXPECT_TRUE(rivit.contains("|Palautukseen oikeuttava vero (-)"));
    // The form and the filing record: 307 to cents, 308 after the relief, 310 not carried.
    const std::map<int, Currency> lomake = KausiveroilmoituksenKentät(luvut, e(15000), e(1400), e(79));
    EXPECT_EQ(lomake.at(307), e(100));
    EXPECT_EQ(lomake.at(308), e(99.996));
    EXPECT_EQ(lomake.at(317), e(79));
    EXPECT_EQ(lomake.count(310), 0u);
}

TEST_F(Valvonta, OnTheCompanyTheReturnEqualsTheVatBookedByCodeAndRate)
{
    ilmanTäytettä(tulostaTekstinä(ilmoituksenOsat, pyyntö()));
    const Valvontaluvut luvut = KausivalvontaLaske(ilmoituksenKertymät, {}, {24, 25.5, 22});
    const auto summa = [&](const QString& ehto) {
        return e(yritys.rivit("SELECT round(coalesce(sum(Vienti_euro), 0), 2) FROM Vienti WHERE Pvm >= 40603 AND Pvm < 40634 AND " + ehto)
                     .value(0).value(0).toDouble());
    };
    // The tax inside the gross groups of a code and rate, each group rounded to cents.
    const auto brutto = [&](int koodi, double kanta) {
        return e(yritys.rivit(QStringLiteral("SELECT coalesce(sum(round(s - s / (1 + %2 / 100.0), 2)), 0) FROM (SELECT sum(Vienti_euro) s "
                                             "FROM Vienti WHERE Pvm >= 40603 AND Pvm < 40634 AND Alv_koodi = %1 AND Alv_prosentti = %2 "
                                             "GROUP BY Tilinro, Kustannuspaikka)")
                                  .arg(koodi)
                                  .arg(kanta))
                     .value(0).value(0).toDouble());
    };
    const auto myynti = [&](double kanta) {
        return -(summa(QStringLiteral("Alv_koodi = 50 AND Alv_prosentti = %1").arg(kanta)) + brutto(20, kanta));
    };
    EXPECT_EQ(luvut.kenttä(301), myynti(24));
    EXPECT_EQ(luvut.kenttä(302), myynti(25.5));
    EXPECT_EQ(luvut.kenttä(303), myynti(22));
    EXPECT_EQ(luvut.kenttä(305), -summa("Alv_koodi = 43"));
    EXPECT_EQ(luvut.kenttä(306), -summa("Alv_koodi = 46"));
    EXPECT_EQ(luvut.kenttä(318), -summa("Alv_koodi = 73"));
    Currency vähennettävä = summa("Alv_koodi IN (60, 44, 47, 74)");
    for (double kanta : {22.0, 23.0, 24.0, 25.5})
        vähennettävä += brutto(30, kanta);
    EXPECT_EQ(luvut.kenttä(307), vähennettävä);
    // The 23 % sales have no line in this set, but they count in the payable tax as the 23 %
    // purchases count in the deductible tax.
    EXPECT_EQ(luvut.kenttä(308), myynti(24) + myynti(25.5) + myynti(22) + myynti(23) + luvut.kenttä(305) + luvut.kenttä(306)
                                     + luvut.kenttä(318) - vähennettävä);
    EXPECT_EQ(luvut.kenttä(313), summa("Alv_koodi = 32"));
    EXPECT_EQ(luvut.kenttä(320), summa("Alv_koodi = 72"));
}

TEST_F(Valvonta, TwoAccountsOfCode45AreSummedForTheEarlierMonth)
{
    sql("INSERT INTO Tilit (Tilinro, Tilinrolajittelu, Tilin_nimi, Tyyppi, Alv_koodi, Vuosisaldo_euro, Vuosisaldo_mk) "
        "VALUES ('1746', '1746', 'Ed. kausien alv-saaminen 2', -1, 45, 100, 0)");
    aja();
    EXPECT_EQ(viimeisin.valvonta.kenttä(207), e(115));
    // A run that posts nothing takes 0.
    aja(pyyntö(Maaliskuu, "1", QString()));
    EXPECT_EQ(viimeisin.valvonta.kenttä(207), Currency());
}

TEST_F(Valvonta, TheMonthlyFilingRecordIsSavedAndNamedAtTheEnd)
{
    const QString tiedosto = yritys.kansio() + QStringLiteral("/alv.txt");
    asetus(QStringLiteral("TyviAineistonTiedosto"), tiedosto);
    sql("UPDATE Parametrit SET Ly_tunnus='1234567-1'");
    parametritLue();
    const QStringList rivit = aja(pyyntö(" and (Format(Vienti.pvm,'yyyymm')='201104')", "1", "201104", "Huhtikuu 2011"));
    QFile tallennettu(tiedosto);
    ASSERT_TRUE(tallennettu.open(QIODevice::ReadOnly));
    EXPECT_EQ(tallennettu.readAll(), QByteArray("000:VSRALVKK\r\n010:1234567-1\r\n098:1\r\n052:042011\r\n201:0\r\n202:0\r\n203:0\r\n205:0\r\n"
                                                "206:0\r\n207:1500\r\n208:900\r\n209:0\r\n210:0\r\n211:0\r\n999:1\r\n"));
    EXPECT_EQ(rivit.mid(rivit.size() - 4), (QStringList{" ", " ", " ", "|Tallennettu Tyvi-aineisto tiedostoon: " + tiedosto}));
    EXPECT_EQ(TallennettuTiedostoNimi, tiedosto);

    // A quarter is not a month: a warning and no file; a business ID that fails its check: the
    // warning at the start and no file either.
    tallennettu.close();
    QFile::remove(tiedosto);
    aja(pyyntö(" and (Format(Vienti.pvm,'yyyyQ')='20112')", "1", "2011Q2", "2011 Q2"));
    EXPECT_TRUE(viestit().contains("Tyvi-aineisto tehdään vain yhden kalenterikuukauden laskelmasta, joten tiedostoa ei tehty"));
    EXPECT_FALSE(QFile::exists(tiedosto));
    sql("UPDATE Parametrit SET Ly_tunnus='1234567-2'");
    parametritLue();
    ui.shown.clear();
    aja(pyyntö(" and (Format(Vienti.pvm,'yyyymm')='201104')", "1", "201104", "Huhtikuu 2011"));
    EXPECT_EQ(viestit().value(0), "Yrityksen Y-tunnus on virheellinen, joten alv-aineistosta ei tehdä Tyvi-tiedostoa");
    EXPECT_FALSE(QFile::exists(tiedosto));
}

}  // namespace
}  // namespace zelvo
