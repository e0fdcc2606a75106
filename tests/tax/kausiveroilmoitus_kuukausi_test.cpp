// Months booked and worked out by hand, run through the periodic tax return and the VAT
// calculation: every line of the return, the filing record's bytes, the printed sections and
// control rows, and the settlement that leaves the VAT accounts at the payable tax; a rate the
// return has no line for, a yearly return, and a month booked net with its VAT rows at the rates
// of 2025.

#include "Kausiveroilmoitustesti.h"

#include "tax/verot.h"

#include "core/tiedostot.h"

namespace zelvo::test {
namespace {

class Kasinlaskettu : public Kausiveroilmoitustesti {
protected:
    // The flow's table rows without the empty cells that fill a row to its table's columns.
    QStringList rivit() const { return ilmanTäytettä(taulukkorivit()); }
    // The sum of the entries of the accounts, as the books hold them after the run.
    double saldo(const char* tilit)
    {
        return yritys.rivit(QStringLiteral("SELECT round(coalesce(sum(Vienti_euro), 0), 2) FROM Vienti WHERE Tilinro IN (%1)")
                                .arg(QString::fromLatin1(tilit)))
            .value(0)
            .value(0)
            .toDouble();
    }
    double kenttä(int koodi) const
    {
        const auto arvo = tulos.alvKentät.find(koodi);
        return arvo == tulos.alvKentät.end() ? 0 : arvo->second.toDouble();
    }
    static QString euro(double summa) { return raha(summa) + QStringLiteral(" euro"); }
    // The VAT-coded entries of the fiscal year that a month of 2011 is made of, one voucher each.
    void kirjaa(const QDate& pvm, const QList<Aineistovienti>& viennit)
    {
        for (const Aineistovienti& v : viennit)
            tosite(pvm, {v});
    }
};

// March 2011 at 23, 13 and 9 %: sales and purchases gross at 23 % (with a credit note) and net
// at 13 and 9 %, EU goods and services bought and sold, construction under the reverse charge
// both ways, 0-rate and other untaxed sales.
TEST_F(Kasinlaskettu, AMonthOfEveryKindGivesTheHandFiguresOnTheFormTheFileAndThePrint)
{
    tyhjennä();
    const QDate d(2011, 3, 15);
    kirjaa(d, {{"3200", -1230.00, 20, 23},  {"3200", 123.00, 20, 23},  // credit note: gross -1107,00 = -900,00 - 207,00
               {"3210", -500.00, 21, 13},   {"2950", -65.00, 50, 13},  {"3210", -200.00, 21, 9}, {"2950", -18.00, 50, 9},
               {"4200", 246.00, 30, 23},    // 200,00 + 46,00
               {"4210", 100.00, 31, 13},    {"1760", 13.00, 60, 13},   {"4210", 50.00, 31, 9},   {"1760", 4.50, 60, 9},
               {"4150", 1000.00, 32, 23},   {"2943", -230.00, 43, 23}, {"1744", 230.00, 44, 23},
               {"4160", 300.00, 33, 23},    {"2946", -69.00, 46, 23},  {"1747", 69.00, 47, 23},
               {"4172", 800.00, 72, 23},    {"2973", -184.00, 73, 23}, {"1774", 184.00, 74, 23},
               {"3110", -400.00, 11, 0},    {"3120", -150.00, 12, 0},  {"3170", -700.00, 70, 0},
               {"3100", -300.00, 10, 0},    {"3130", -50.00, 13, 0}});
    ui.answers.push_back(ui::MessageResult::Yes);
    aja(alvPyyntö());
    ASSERT_TRUE(tulos.valmis);

    // 307 = 46,00 + 13,00 + 4,50 + 230,00 + 69,00 + 184,00; 308 = 207 + 65 + 18 + 230 + 69 + 184 - 546,50.
    const std::map<int, double> lomakkeella{{301, 207.00}, {302, 65.00},  {303, 18.00},  {305, 230.00}, {306, 69.00},
                                           {318, 184.00}, {307, 546.50}, {308, 226.50}, {309, 300.00}, {311, 400.00},
                                           {312, 150.00}, {313, 1000.00}, {314, 300.00}, {319, 700.00}, {320, 800.00}};
    const std::map<int, int> paikat{{301, 76}, {302, 84}, {303, 93}, {305, 101}, {306, 110}, {318, 121}, {307, 129}, {308, 150},
                                    {309, 159}, {311, 167}, {312, 175}, {313, 184}, {314, 192}, {319, 201}, {320, 212}};
    const int lomake = sivuJollaOn(QStringLiteral("X"));
    for (const auto& [koodi, arvo] : lomakkeella) {
        EXPECT_EQ(kenttä(koodi), arvo) << koodi;
        EXPECT_TRUE(onTeksti(lomake, lomakesumma(arvo), 99, paikat.at(koodi), true)) << koodi;
    }
    EXPECT_EQ(tulos.alvKentät.count(310), 0u);

    QString tiedosto = FileLueBinäärinä(ohjelma.filePath(QStringLiteral("tyvi.txt")));
    const QString tehty = tiedosto.section(QStringLiteral("\r\n"), 1, 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^198:\\d{14}$")).match(tehty).hasMatch()) << tehty.toStdString();
    EXPECT_EQ(tiedosto, QStringLiteral("000:VSRALVKV\r\n") + tehty
                            + QStringLiteral("\r\n048:ZelvoKp\r\n010:1234567-1\r\n050:K\r\n052:3\r\n053:2011\r\n042:09 123\r\n"
                                             "301:207,00\r\n302:65,00\r\n303:18,00\r\n305:230,00\r\n306:69,00\r\n318:184,00\r\n"
                                             "307:546,50\r\n308:226,50\r\n309:300,00\r\n311:400,00\r\n312:150,00\r\n313:1000,00\r\n"
                                             "314:300,00\r\n319:700,00\r\n320:800,00\r\n999:1\r\n\r\n"));

    // The return's own sections: the untaxed sales under their heading, the taxable sales and
    // purchases under theirs.
    const QStringList r = rivit();
    for (const QString& odotettu :
         {QStringLiteral("|VEROTTOMAT MYYNNIT:"), QStringLiteral("|0-verokannan alainen liikevaihto"),
          QStringLiteral("|3100 Veroton myynti|") + raha(-300),
          QStringLiteral("|Muu arvonlisäveroton liikevaihto HUOM! TÄMÄ ON POISTUNUT 1.4.2011 LÄHTIEN"),
          QStringLiteral("|3130 Muu veroton liikevaihto|") + raha(-50),
          QStringLiteral("|Rakentamispalvelun myynnit 1.4.2011 alkaen (käännetty verovelvollisuus)"),
          QStringLiteral("|3170 Rakentamispalvelujen myynti|") + raha(-700),
          QStringLiteral("|VEROLLISET MYYNNIT|Viennit yht|Alv%|Veron peruste|Vero|Brutto"),
          QStringLiteral("|3200 Myynti, brutto, kp: |") + raha(-1107) + QStringLiteral("| 23|") + raha(-900) + u'|' + raha(-207) + u'|'
              + raha(-1107),
          QStringLiteral("|VEROLLISET OSTOT|Viennit yht|Alv%|Veron peruste|Vero|Brutto"),
          // The control section.
          QStringLiteral("|052.|Kohdekausi 3"), QStringLiteral("|301.|   23%:n vero|") + euro(207),
          QStringLiteral("|302.|   13%:n vero|") + euro(65), QStringLiteral("|303.|    9%:n vero|") + euro(18),
          QStringLiteral("|305.|Vero EU-tavaraostoista|") + euro(230), QStringLiteral("|306.|Vero EU-palveluostoista|") + euro(69),
          QStringLiteral("|318.|Vero rakentamispalvelun ostoista 1.4.2011 alkaen (käännetty verovelvollisuus)|") + euro(184),
          QStringLiteral("|307.|Kohdekuukauden vähennettävä vero|") + euro(546.50),
          QStringLiteral("|308.|MAKSETTAVA VERO (+) /|") + euro(226.50) + u'+',
          QStringLiteral("|309.|0-verokannan alainen liikevaihto|") + euro(300),
          QStringLiteral("|310.|Muu arvonlisäveroton liikevaihto|") + euro(50),
          QStringLiteral("|311.|Tavaran myynti EU-maihin|") + euro(400), QStringLiteral("|312.|Palvelun myynti EU-maihin|") + euro(150),
          QStringLiteral("|313.|Tavaraostot EU-maista|") + euro(1000), QStringLiteral("|314.|Palveluostot EU-maista|") + euro(300),
          QStringLiteral("|319.|Rakentamispalvelun myynnit 1.4.2011 alkaen (käännetty verovelvollisuus)|") + euro(700),
          QStringLiteral("|320.|Rakentamispalvelun ostot 1.4.2011 alkaen (käännetty verovelvollisuus)|") + euro(800)})
        EXPECT_TRUE(r.contains(odotettu)) << odotettu.toStdString();
    EXPECT_LT(r.indexOf(QStringLiteral("|VEROTTOMAT MYYNNIT:")), r.indexOf(QStringLiteral("|0-verokannan alainen liikevaihto")));
    EXPECT_EQ(r.count(QStringLiteral("|VEROTTOMAT MYYNNIT:")), 1);

    // The settlement: the net VAT accounts cleared, and the VAT accounts together hold the payable.
    ASSERT_TRUE(tulos.kirjattu);
    EXPECT_DOUBLE_EQ(saldo("'2950','1760'"), 0);
    EXPECT_DOUBLE_EQ(saldo("'2939'"), -65.50);
    EXPECT_DOUBLE_EQ(saldo("'2939','2932','1761','2950','1760','2943','1744','2946','1747','2973','1774'"), -226.50);
    EXPECT_EQ(yritys.rivit("SELECT count(*) FROM Vienti WHERE Alv_koodi BETWEEN 1 AND 79 AND coalesce(Alv_käsitelty, 0) <> 1")
                  .value(0).value(0).toInt(),
              0);
}

// A rate outside the period's set counts in the payable tax, as its deductible VAT does and as in
// the VAT calculation; lines 301 to 303 hold only their own rates.
TEST_F(Kasinlaskettu, ARateWithoutALineCountsInThePayableTaxWithAMessageNamingIt)
{
    tyhjennä();
    // A sale at 23 % and the credit note of a sale made at 22 %: gross 244,00 = 200,00 + 44,00;
    // a purchase at 22 % of 61,00 gross: 11,00 deductible. Payable 230,00 - 44,00 - 11,00 = 175,00.
    kirjaa(QDate(2011, 3, 15), {{"3200", -1230.00, 20, 23}, {"3200", 244.00, 20, 22}, {"4200", 61.00, 30, 22}});
    aja(alvPyyntö());
    ASSERT_TRUE(tulos.valmis);
    ASSERT_FALSE(viestit().isEmpty());
    EXPECT_EQ(viestit().first(), "Kausiveroilmoituksella ei ole riviä verokannalle 22 % (vero " + euro(-44)
                                     + "). Sen vero on mukana Maksettavassa verossa (308), mutta ei kohdissa 301, 302 ja 303. "
                                       "Korjaa vientien alv-prosentit ennen kuin lähetät ilmoituksen.");
    EXPECT_EQ(kenttä(301), 230.00);
    EXPECT_EQ(kenttä(307), 11.00);
    EXPECT_EQ(kenttä(308), 175.00);
    EXPECT_TRUE(tulos.tyviaineisto.contains(QStringLiteral("301:230,00\r\n302:0,00\r\n303:0,00\r\n307:11,00\r\n308:175,00\r\n")));
    EXPECT_TRUE(rivit().contains(QStringLiteral("||HUOM!? 22%:n vero. Summa huomioidaan kausiveroilmoituksen Maksettavassa verossa, "
                                                "mutta EI huomioida kohdissa 301, 302 tai 303.|")
                                 + euro(-44)));
}

TEST_F(Kasinlaskettu, AYearlyReturnOffersTheSettlementAndNamesNoPeriodNumber)
{
    tyhjennä();
    kirjaa(QDate(2011, 2, 10), {{"3200", -1230.00, 20, 23}});
    kirjaa(QDate(2011, 11, 10), {{"4200", 123.00, 30, 23}});
    QString pyyntö = alvPyyntö();
    aseta(pyyntö, "Tulostusvalinnat", "AlvIlmoitusjakso", QStringLiteral(" 2"));
    aseta(pyyntö, "Tulostusvalinnat", "KausiTekstinä", QStringLiteral("2011"));
    aseta(pyyntö, "Tulostusvalinnat", "Yksikuukausi0", QStringLiteral("2011"));
    aseta(pyyntö, "Toiminto", "TulEhto0", QStringLiteral(" and (Format(VIENTI.pvm,'yyyy')='2011')"));
    ui.answers.push_back(ui::MessageResult::Yes);
    aja(pyyntö);
    ASSERT_TRUE(tulos.kirjattu);
    EXPECT_EQ(viestit(), (QStringList{"Tehdäänkö alv-automaattikirjaus?", "Alv-automaattikirjaus tehty: tosite 1, 10.11.2011, 4 vientiä"}));
    // 230,00 of sales tax less 23,00 deductible.
    EXPECT_EQ(kenttä(308), 207.00);
    EXPECT_TRUE(rivit().contains(QStringLiteral("|052.|Kohdekausi  (vuosi)")));
    EXPECT_TRUE(tulos.tyviaineisto.contains(QStringLiteral("050:V\r\n053:2011\r\n")));
    EXPECT_DOUBLE_EQ(saldo("'2932','1761'"), -207.00);
    EXPECT_EQ(yritys.rivit("SELECT count(*) FROM Vienti WHERE Alv_koodi IN (20, 30) AND Alv_käsitelty = 1").value(0).value(0).toInt(), 2);
}

// March 2025, typed net with its VAT rows as the voucher window writes them (the net row with its
// code and rate, the VAT row with code 50 or 60 at the same rate): 983,73 + 300,00 at 25,5 %
// (VAT 250,85 + 76,50 = 327,35), 200,00 at 14 % (28,00), purchases of 500,00 at 25,5 % (127,50
// deductible): 227,85 to pay. The lines take the rates in force in the period, 25,5, 14 and 10 %,
// whatever rate set the request names.
TEST_F(Kasinlaskettu, AMonthBookedNetWithItsVatRowsIsCountedAtTheRatesOfItsYear)
{
    tyhjennä();
    const QDate d(2025, 3, 12);
    kirjaa(d, {{"3210", -983.73, 21, 25.5}, {"2950", -250.85, 50, 25.5}, {"3210", -300.00, 21, 25.5}, {"2950", -76.50, 50, 25.5},
               {"3210", -200.00, 21, 14},   {"2950", -28.00, 50, 14},   {"4210", 500.00, 31, 25.5},  {"1760", 127.50, 60, 25.5}});
    QString ilmoitus = alvPyyntö();
    aseta(ilmoitus, "Tulostusvalinnat", "Yksikuukausi0", QStringLiteral("202503"));
    aseta(ilmoitus, "Tulostusvalinnat", "KausiTekstinä", QStringLiteral("2025 Maaliskuu"));
    aseta(ilmoitus, "Toiminto", "TulEhto0", QStringLiteral(" and (Format(VIENTI.pvm,'yyyymm')='202503')"));
    ui.answers.push_back(ui::MessageResult::No);
    aja(ilmoitus);
    ASSERT_TRUE(tulos.valmis);
    EXPECT_EQ(kenttä(301), 327.35);
    EXPECT_EQ(kenttä(302), 28.00);
    EXPECT_EQ(kenttä(303), 0);
    EXPECT_EQ(kenttä(307), 127.50);
    EXPECT_EQ(kenttä(308), 227.85);
    EXPECT_TRUE(rivit().contains(QStringLiteral("|301.|   25.5%:n vero|") + euro(327.35)));
    EXPECT_TRUE(rivit().contains(QStringLiteral("|303.|    10%:n vero|") + euro(0)));
    EXPECT_EQ(viestit(), QStringList{"Tehdäänkö alv-automaattikirjaus?"});

    // The VAT calculation of the month: the same figures, and a posting of them.
    ui.shown.clear();
    ui.answers.push_back(ui::MessageResult::Yes);
    const QStringList laskelma = Alvlaskelmatesti::aja(
        pyyntö(QStringLiteral(" and (Format(Vienti.pvm,'yyyymm')='202503')"), QStringLiteral("1"), QStringLiteral("202503"),
               QStringLiteral("Maaliskuu 2025")));
    EXPECT_EQ(viimeisin.valvonta.kenttä(201).toDouble(), 327.35);
    EXPECT_EQ(viimeisin.valvonta.kenttä(202).toDouble(), 28.00);
    EXPECT_EQ(viimeisin.valvonta.kenttä(206).toDouble(), 127.50);
    EXPECT_EQ(viimeisin.valvonta.kenttä(208).toDouble(), 227.85);
    EXPECT_TRUE(viimeisin.valvonta.muutKannat.empty());
    EXPECT_TRUE(laskelma.contains(QStringLiteral("201.|   25.5%:n vero|") + euro(327.35)));
    EXPECT_TRUE(laskelma.contains(QStringLiteral("202.|   14%:n vero|") + euro(28)));
    EXPECT_TRUE(laskelma.contains(QStringLiteral("203.|    10%:n vero|") + euro(0)));
    ASSERT_TRUE(viimeisin.kirjattu);
    EXPECT_DOUBLE_EQ(saldo("'2950','1760'"), 0);
    EXPECT_DOUBLE_EQ(saldo("'2939'"), -227.85);
}

}  // namespace
}  // namespace zelvo::test
