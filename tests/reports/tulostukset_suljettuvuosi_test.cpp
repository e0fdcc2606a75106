// A closed year's books printed from the menu after its year-end, the period chosen in the
// selection window as a user does (its list item or a typed date range), and balance sheets
// whose equity side holds only the result. The figures are worked out by hand below.
//
// 2010, closed (its copies Tilit_, Tosite_ and Vienti_20101231, as the year-end leaves them):
// openings 1910 Pankkitili 1 000,00, 2939 Alv-velka -40,00, 2250 Edellisten tilikausien voitto
// -960,00.
//   15.1. cash sale 250,00 + VAT 60,00     1910 +310,00  3000 -250,00  2939 -60,00
//   10.2. office expense                   6800 +45,35   1910 -45,35
//   12.2. VAT of December paid             2939 +40,00   1910 -40,00
//   20.3. sale 100,00 + VAT 24,00          1910 +124,00  3000 -100,00  2939 -24,00
//   15.12. interest income                 1910 +3,33    9010 -3,33
// Bank: 1 000,00; end of January 1 310,00; 10.2. 1 264,65; end of February 1 224,65; end of
// March 1 348,65; end of the year 1 351,98. VAT debt: -40,00; end of January -100,00; end of
// February -60,00; end of March -84,00. Result 350,00 + 3,33 - 45,35 = 307,98 profit.
// 2011, open: openings 1910 1 351,98, 2939 -84,00, 2250 -1 267,98; 15.1. sale 100,00 + VAT 24,00
// (1910 +124,00).
// February 2010 alone: bank -85,35, VAT debt +40,00, a loss of 45,35 (the office expense).
//
// The chart's liabilities headings carry three-digit numbers (200 VASTATTAVAA, 201 OMA PÄÄOMA,
// 280 VIERAS PÄÄOMA) beside their sort keys, as the delivered chart numbers its headings: no row
// of the liabilities side comes before the result when no capital has a balance.

#include "Valikkotulostus.h"

#include "database/taulut.h"
#include "database/tietojensiirto.h"
#include "platform/ui/Form.h"

#include <QStandardPaths>

#include <functional>

namespace zelvo {
namespace {

bool PdftotextPuuttuu() { return QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

void OtsikotKolminumeroisiksi(const std::function<void(const QString&)>& sql)
{
    for (const auto& [vanha, uusi] : {std::pair{"2000", "200"}, std::pair{"2001", "201"}, std::pair{"2800", "280"}})
        sql(QStringLiteral("update Tilit set Tilinro='%1' where Tilinro='%2'").arg(QLatin1String(uusi), QLatin1String(vanha)));
}

class SuljettuVuosi : public test::Valikkotulostus {
protected:
    void kirjaukset() override
    {
        OtsikotKolminumeroisiksi([this](const QString& lause) { sql(lause); });
        const auto saldo = [this](const char* tilinro, const char* euro) {
            sql(QStringLiteral("update Tilit set Alkusaldo_euro=%1, Vuosisaldo_euro=%1 where Tilinro='%2'")
                    .arg(QLatin1String(euro), QLatin1String(tilinro)));
        };
        saldo("1910", "1000");
        saldo("2939", "-40");
        saldo("2250", "-960");
        const QString M = QStringLiteral("M");
        yritys.lisääTosite(M, 1, {2010, 1, 15}, "Käteismyynti", {{"1910", 310}, {"3000", -250, 20, 24}, {"2939", -60}});
        yritys.lisääTosite(M, 2, {2010, 2, 10}, "Toimistotarvikkeet", {{"6800", 45.35}, {"1910", -45.35}});
        yritys.lisääTosite(M, 3, {2010, 2, 12}, "Alv joulukuu", {{"2939", 40}, {"1910", -40}});
        yritys.lisääTosite(M, 4, {2010, 3, 20}, "Myynti", {{"1910", 124}, {"3000", -100, 20, 24}, {"2939", -24}});
        yritys.lisääTosite(M, 5, {2010, 12, 15}, "Korkotuotot", {{"1910", 3.33}, {"9010", -3.33}});
        sql("update Vienti set Viennin_tyyppi=0");
        for (const char* taulu : {"Vienti", "Tosite", "Tilit"}) {
            sql(QStringLiteral("Select * into %1_20101231 from %1").arg(QLatin1String(taulu)));
            ASSERT_TRUE(IndeksitKopioi(QLatin1String(taulu), QLatin1String(taulu) + QStringLiteral("_20101231")));
        }
        // The year-end: nothing carried over, the balances forward, the result to equity.
        sql("delete * from Vienti");
        sql("delete * from Tosite");
        sql("update Tilit set Alkusaldo_euro=0, Vuosisaldo_euro=0");
        saldo("1910", "1351.98");
        saldo("2939", "-84");
        saldo("2250", "-1267.98");
        uusiVuosi();
        TaulurekisteriAseta();
        ASSERT_TRUE(TaulutAvaa());
    }
    virtual void uusiVuosi()
    {
        yritys.lisääTosite(QStringLiteral("M"), 1, {2011, 1, 15}, "Myynti", {{"1910", 124}, {"3000", -100, 20, 24}, {"2939", -24}});
        sql("update Vienti set Viennin_tyyppi=0");
    }

    // The menu item printed into a PDF with the period chosen from the list and, when given, a
    // text typed into the period row.
    QString tulosta(const QString& valikko, int kohta, const QString& kausi, const QString& teksti = QString())
    {
        aikavalinta = teksti;
        const std::optional<QString> pdf = tulostaPdf(valikko, kohta, kausi);
        return pdf.value_or(QString());
    }
};

struct Kirjakausi {
    const char* kausi;   // the period list's item
    const char* teksti;  // typed into the period row after it, or empty
    const char* tili;
    // The account's "Alkusaldo" line (the balance, then its debit and credit parts: the opening
    // and the year's entries before the period) and its "Loppusaldo" line.
    QStringList alku, loppu;
};

// Each account opens at its balance on the period's first day: the closed year's opening and its
// entries before the period, whichever way the period is asked for.
TEST_F(SuljettuVuosi, TheLedgerOfAClosedYearsPeriodOpensWithTheBalanceAtItsStart)
{
    if (PdftotextPuuttuu())
        GTEST_SKIP() << "pdftotext is not installed";
    const QList<Kirjakausi> kaudet{
        // A month in the middle of the year.
        {"2010 Helmikuu (Vienti_20101231)", "", "1910", {"Alkusaldo 1 310,00", "1 310,00"}, {"Loppusaldo", "1 224,65"}},
        {"2010 Maaliskuu (Vienti_20101231)", "", "2939", {"Alkusaldo -60,00", "40,00", "-100,00"}, {"Loppusaldo", "-84,00"}},
        // The last month.
        {"2010 Joulukuu (Vienti_20101231)", "", "1910", {"Alkusaldo 1 348,65", "1 434,00", "-85,35"}, {"Loppusaldo", "1 351,98"}},
        // A range typed inside a month while the next year is open.
        {"Pvm-rajaus", "Pvm 110210..280210", "1910", {"Alkusaldo 1 264,65", "1 310,00", "-45,35"}, {"Loppusaldo", "1 224,65"}},
        // The closed year's month typed without its table.
        {"Pvm-rajaus", "2010 Helmikuu", "1910", {"Alkusaldo 1 310,00", "1 310,00"}, {"Loppusaldo", "1 224,65"}},
        // The open year's month, as before.
        {"2011 Tammikuu", "", "1910", {"Alkusaldo 1 351,98", "1 351,98"}, {"Loppusaldo", "1 475,98"}},
    };
    for (const Kirjakausi& k : kaudet) {
        tilivalinta = QString::fromLatin1(k.tili);
        const QString pääkirja = tulosta("Tulostukset1", 1, QString::fromUtf8(k.kausi), QString::fromUtf8(k.teksti));
        const std::string nimi = std::string(k.kausi) + " " + k.teksti + " " + k.tili;
        EXPECT_EQ(rivi(pääkirja, "Alkusaldo"), k.alku) << nimi << "\n" << pääkirja.toStdString();
        EXPECT_EQ(rivi(pääkirja, "Loppusaldo"), k.loppu) << nimi;
    }
}

struct Päiväkirjakausi {
    const char* kausi;
    const char* teksti;
    QStringList yhteensä;  // the last line's amounts
    const char* määrä;     // the count of vouchers and entries on it
};

TEST_F(SuljettuVuosi, TheJournalOfAClosedYearsPeriodListsThatPeriodsVouchers)
{
    if (PdftotextPuuttuu())
        GTEST_SKIP() << "pdftotext is not installed";
    const QList<Päiväkirjakausi> kaudet{
        {"2010 Helmikuu (Vienti_20101231)", "", {"85,35", "-85,35"}, "2 tositetta, 4 vientiä"},
        {"2010 Joulukuu (Vienti_20101231)", "", {"3,33", "-3,33"}, "1 tositetta, 2 vientiä"},
        {"Pvm-rajaus", "Pvm 110210..280210", {"40,00", "-40,00"}, "1 tositetta, 2 vientiä"},
    };
    for (const Päiväkirjakausi& k : kaudet) {
        const QString päiväkirja = tulosta("Tulostukset1", 0, QString::fromUtf8(k.kausi), QString::fromUtf8(k.teksti));
        const QStringList yhteensä = rivi(päiväkirja, "Yhteensä");
        const std::string nimi = std::string(k.kausi) + " " + k.teksti;
        ASSERT_GE(yhteensä.size(), 2) << nimi << "\n" << päiväkirja.toStdString() << viestit().join(" / ").toStdString();
        EXPECT_EQ(yhteensä.mid(yhteensä.size() - 2), k.yhteensä) << nimi << "\n" << päiväkirja.toStdString();
        EXPECT_TRUE(yhteensä.join(u' ').contains(QString::fromUtf8(k.määrä))) << nimi << "\n" << päiväkirja.toStdString();
    }
}

// Assets total = the sum of the asset rows = the liabilities total, the result counted on the
// liabilities side.
TEST_F(SuljettuVuosi, AClosedYearsMonthlyBalanceSheetTotalsItsAssetsAlone)
{
    if (PdftotextPuuttuu())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString tase = tulosta("Tuloslaskelmatulostukset", 21, "2010 Helmikuu (Vienti_20101231)");
    EXPECT_EQ(summat(tase, "1910"), QStringList{"-85,35"}) << tase.toStdString();
    EXPECT_EQ(summat(tase, "VASTAAVAA yhteensä"), QStringList{"-85,35"});
    EXPECT_EQ(summat(tase, "Tilikauden tappio"), QStringList{"-45,35"});
    EXPECT_EQ(summat(tase, "2939"), QStringList{"-40,00"});
    EXPECT_EQ(summat(tase, "VASTATTAVAA YHTEENSÄ"), QStringList{"-85,35"});
    EXPECT_FALSE(tase.contains("Tase eroittaa"));
}

// After a year-end that carried nothing over the closed year's books still print.
class SuljettuVuosiEiSiirtoja : public SuljettuVuosi {
protected:
    void uusiVuosi() override {}
};

TEST_F(SuljettuVuosiEiSiirtoja, TheClosedYearsJournalAndLedgerPrintWithNoEntryInTheNewYear)
{
    if (PdftotextPuuttuu())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString päiväkirja = tulosta("Tulostukset1", 0, "2010 Helmikuu (Vienti_20101231)");
    const QStringList yhteensä = rivi(päiväkirja, "Yhteensä");
    EXPECT_EQ(yhteensä.mid(yhteensä.size() - 2), (QStringList{"85,35", "-85,35"})) << viestit().join(" / ").toStdString();
    tilivalinta = "1910";
    const QString pääkirja = tulosta("Tulostukset1", 1, "2010 Helmikuu (Vienti_20101231)");
    EXPECT_EQ(rivi(pääkirja, "Loppusaldo"), (QStringList{"Loppusaldo", "1 224,65"})) << pääkirja.toStdString();
    EXPECT_FALSE(viestit().contains("Yhtään tositetta ei ole tallennettu, joten listaa ei voi tulostaa"));
}

// The first year of a company: no capital booked, the equity is the result alone.
//   15.1.2011 cash sale 250,00 + VAT 60,00   1910 +310,00  3000 -250,00  2939 -60,00
//   10.2.2011 office expense                 6800 +45,35   1910 -45,35
// January: bank 310,00, profit 250,00, VAT debt 60,00. The year: bank 264,65, profit 204,65.
class EnsimmäinenVuosi : public test::Valikkotulostus {
protected:
    void kirjaukset() override
    {
        OtsikotKolminumeroisiksi([this](const QString& lause) { sql(lause); });
        const QString M = QStringLiteral("M");
        yritys.lisääTosite(M, 1, {2011, 1, 15}, "Käteismyynti", {{"1910", 310}, {"3000", -250, 20, 24}, {"2939", -60}});
        yritys.lisääTosite(M, 2, {2011, 2, 10}, "Toimistotarvikkeet", {{"6800", 45.35}, {"1910", -45.35}});
        sql("update Vienti set Viennin_tyyppi=0");
    }
};

TEST_F(EnsimmäinenVuosi, TheBalanceSheetTotalsItsAssetsAloneWhenTheEquityIsTheResult)
{
    struct Tase {
        const char* kausi;
        const char* pankki;
        const char* voitto;
    };
    for (const Tase& t : {Tase{"2011 Tammikuu", "310,00", "250,00"}, Tase{"Vuosisaldo_euro", "264,65", "204,65"}}) {
        const std::optional<QString> tase = tulostaPdf("Tuloslaskelmatulostukset", 21, QString::fromUtf8(t.kausi));
        if (!tase)
            GTEST_SKIP() << "pdftotext is not installed";
        const QString pankki = QString::fromUtf8(t.pankki);
        EXPECT_EQ(summat(*tase, "1910"), QStringList{pankki}) << t.kausi << "\n" << tase->toStdString();
        EXPECT_EQ(summat(*tase, "VASTAAVAA yhteensä"), QStringList{pankki}) << t.kausi;
        EXPECT_EQ(summat(*tase, "Tilikauden voitto"), QStringList{QString::fromUtf8(t.voitto)}) << t.kausi;
        EXPECT_EQ(summat(*tase, "2939"), QStringList{"60,00"}) << t.kausi;
        EXPECT_EQ(summat(*tase, "VASTATTAVAA YHTEENSÄ"), QStringList{pankki}) << t.kausi;
        EXPECT_FALSE(tase->contains("Tase eroittaa")) << t.kausi;
    }
}

}  // namespace
}  // namespace zelvo
