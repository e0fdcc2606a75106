// The routines the reports share, on the test company: the period's result and its caption, the
// filter of calculated accounts, the joined descriptions and the choice of an earlier year's tables.

#include "Raporttitesti.h"

#include "session/edvuodentaulu.h"
#include "session/tilihaut.h"
#include "core/kysymykset.h"
#include "core/valitysmuuttujat.h"
#include "core/virhe.h"
#include "database/avaus.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"
#include "printing/tulostustekstit.h"
#include "reports/raporttirutiinit.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

class Raporttirutiinit : public test::Raporttitesti {
protected:
    void SetUp() override
    {
        Raporttitesti::SetUp();
        VoitonPaikat = {};
        VoitonPaikat[2] = 2999;  // the balance sheet ends with the liabilities at 2939
    }
    void TearDown() override
    {
        TekstimuotoilutKäytössä = 0;
        Raporttitesti::TearDown();
    }
    void karttalaji(int laji)
    {
        sql(QStringLiteral("update Parametrit set Tilikartan_tyyppi=%1").arg(laji));
        parametritLue();
    }
    void tilikaudenSaldo(const QString& tilinro, double euro)
    {
        sql(QStringLiteral("update Tilit set Vuosisaldo_euro=%1 where Tilinro='%2'").arg(euro).arg(tilinro));
    }
};

TEST_F(Raporttirutiinit, TheResultOfThePeriodIsTheSumOfTheIncomeStatementAccountsWithItsCaption)
{
    struct Tapaus {
        int laji;
        double myynti, ostot;
        double tulos;
        QString otsikko;
    };
    const QList<Tapaus> tapaukset{
        {0, 0, 0, 0, "Tilikauden voitto"},  // no income-statement entries: exactly 0 is a profit
        {1, 0, 0, 0, "Tilikauden ylijäämä"},
        {0, -1000.10, 400.05, -600.05, "Tilikauden voitto"},
        {0, -100, 250.5, 150.5, "Tilikauden tappio"},
        {2, -100, 250.5, 150.5, "Tilikauden alijäämä"},
        {2, -300, 250.5, -49.5, "Tilikauden ylijäämä"},
        {3, -300, 250.5, -49.5, "edellinen"},  // another chart kind keeps the caller's caption
    };
    for (const Tapaus& t : tapaukset) {
        karttalaji(t.laji);
        tilikaudenSaldo("3000", t.myynti);
        tilikaudenSaldo("4000", t.ostot);
        tilikaudenSaldo("1910", 99999);  // a balance-sheet account never counts
        QString lauseke = "Vuosisaldo_euro";
        QString otsikko = "edellinen";
        Currency tarkka;
        EXPECT_DOUBLE_EQ(TilikaudenTulosLaske(lauseke, otsikko, &tarkka), t.tulos) << t.laji << " " << t.ostot;
        EXPECT_EQ(tarkka, *Currency::fromDouble(t.tulos));
        EXPECT_EQ(otsikko, t.otsikko) << t.laji << " " << t.ostot;
        EXPECT_EQ(NykyinenVirhe().numero, 0);
    }
}

TEST_F(Raporttirutiinit, AFailingResultQueryReachesTheCallerAsTheCurrentError)
{
    QString lauseke = "Ei_tällaista_kenttää";
    QString otsikko = "ennallaan";
    EXPECT_EQ(TilikaudenTulosLaske(lauseke, otsikko), 0);
    EXPECT_NE(NykyinenVirhe().numero, 0);
    EXPECT_EQ(otsikko, "ennallaan");
}

TEST_F(Raporttirutiinit, OnlyMarkedCalculatedAccountsAreLeftOutAndOnlyWithTheSwitchAndTheFlag)
{
    sql("update Tilit set Laskennallinen_tili=1 where Tilinro='6800'");
    struct Tapaus {
        bool kytkin;
        int16_t lippu;
        const char* tili;
        int16_t mukaan;
    };
    for (const Tapaus& t : {Tapaus{true, -1, "6800", 0}, Tapaus{true, -1, "4000", -1}, Tapaus{true, 0, "6800", -1},
                            Tapaus{false, -1, "6800", -1}}) {
        sql(QStringLiteral("update Parametrit set Laskennalliset_tilit_käytössä=%1").arg(t.kytkin ? -1 : 0));
        parametritLue();
        ASSERT_EQ(TiliOnko(t.tili, 1), -1);
        int16_t lippu = t.lippu;
        EXPECT_EQ(OtetaankoTiliMukaan(lippu), t.mukaan) << t.kytkin << " " << t.lippu << " " << t.tili;
    }
}

TEST_F(Raporttirutiinit, DescriptionsAreJoinedUnlessTheEntryRepeatsTheVoucherText)
{
    struct Tapaus {
        QString tosite, vienti, tulos;
    };
    for (const Tapaus& t : {Tapaus{"Myyntilasku 5", "MYYNTILASKU 5, rahti", "MYYNTILASKU 5, rahti"},
                            Tapaus{"Ostot", "Kahvi", "Ostot, Kahvi"}, Tapaus{"", "Kahvi", "Kahvi"},
                            Tapaus{"Ostot", "", "Ostot, "}, Tapaus{"Ä-laskut", "ä-laskut ja muut", "ä-laskut ja muut"}})
        EXPECT_EQ(SelityksetYhdistä(t.tosite, "{\\rtf1 x}", t.vienti, "{\\rtf1 y}"), t.tulos) << t.vienti.toStdString();
}

TEST_F(Raporttirutiinit, RichTextDescriptionsAreJoinedIntoOneDocument)
{
    TekstimuotoilutKäytössä = -1;
    const QString tositeRtf = "{\\rtf1\\ansi Ostot}";
    const QString vientiRtf = "{\\rtf1\\ansi Kahvi}";
    auto perusfontilla = [](QString rtf) {
        RtfPerusfonttiLisää(rtf);
        return rtf;
    };
    // The entry repeats the voucher: its own rich text with the base font.
    EXPECT_EQ(SelityksetYhdistä("Ostot", tositeRtf, "ostot: kahvi", vientiRtf), perusfontilla(vientiRtf));
    // No entry text: the voucher's rich text with the base font.
    EXPECT_EQ(SelityksetYhdistä("Ostot", tositeRtf, "", ""), perusfontilla(tositeRtf));
    // Both documents become one: the voucher's without its closing brace, the entry's body after it.
    const QString yhdessä = SelityksetYhdistä("Ostot", tositeRtf, "Kahvi", vientiRtf);
    EXPECT_EQ(yhdessä, "{\\rtf1\\ansi Ostot, " + perusfontilla(vientiRtf).mid(6));
    EXPECT_TRUE(yhdessä.startsWith("{\\rtf1\\ansi Ostot, "));
    EXPECT_EQ(yhdessä.count(u'{') - yhdessä.count(u'}'), 0);
    // An entry with text but no rich text: the voucher's rich text, " ," and nothing more.
    EXPECT_EQ(SelityksetYhdistä("Ostot", tositeRtf, "Kahvi", ""), tositeRtf + " ,");
}

// A choice list that answers with the row it is told and records what it was asked.
class Valintalista : public ui::Form, public ui::ValintalistaSuoritus {
public:
    Valintalista() : Form(ValintalistaFormNimi) {}
    int32_t ValintalistaSuorita(const QString& kysymys, QString&, int32_t& valinta, QString& lista, QString&) override
    {
        kysytty = kysymys;
        ehdotettu = valinta;
        näytetty = lista;
        if (vastaus == 0)
            KysymysPeruttu = 1;
        return vastaus;
    }
    inline static QString kysytty, näytetty;
    inline static int32_t ehdotettu = 0, vastaus = 0;
};

TEST_F(Raporttirutiinit, TheEarlierYearTablesAreOfferedInSlotOrderWithTheCurrentOneProposed)
{
    QString pääte = "20101231";
    Valintalista::kysytty.clear();
    EXPECT_EQ(EdVuodenTauluValitse(pääte), 0);  // none open: nothing asked
    EXPECT_TRUE(Valintalista::kysytty.isEmpty());

    sql("create table Tilit_20091231 (Tilinro text(10))");
    sql("create table Tilit_20101231 (Tilinro text(10))");
    sql("create table Tilit_kopio (Tilinro text(10))");  // not an earlier year's table
    ASSERT_TRUE(TaulutKerää());
    QStringList järjestys;
    for (const Taulupaikka& paikka : Taulupaikat)
        if (paikka.nimi().startsWith("Tilit_2"))
            järjestys << paikka.nimi().mid(6);
    ASSERT_EQ(järjestys.size(), 2);

    ui::forms().registerForm(ValintalistaFormNimi, [] { return std::make_unique<Valintalista>(); });
    Valintalista::vastaus = 1;
    EXPECT_EQ(EdVuodenTauluValitse(pääte), -1);
    EXPECT_EQ(Valintalista::kysytty, "Edellisen vuoden tietojen taulu?");
    EXPECT_EQ(Valintalista::näytetty, järjestys.join("\r\n") + "\r\n");
    EXPECT_EQ(Valintalista::ehdotettu, järjestys.indexOf("20101231") + 1);
    EXPECT_EQ(pääte, järjestys[0]);

    // A cancel keeps the suffix and clears the cancel mark.
    Valintalista::vastaus = 0;
    pääte = "20101231";
    EXPECT_EQ(EdVuodenTauluValitse(pääte), 0);
    EXPECT_EQ(pääte, "20101231");
    EXPECT_EQ(KysymysPeruttu, 0);
}

}  // namespace
}  // namespace zelvo
