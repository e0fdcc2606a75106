// The VAT receivable of December carried into January across the turn of the fiscal year: while
// January is booked as next-period entries, and after the year-end run has moved December into
// the closed year's tables.

#include "Alvlaskelmatesti.h"

#include "maintenance/vuodenvaihdeajo.h"

#include "database/avaus.h"
#include "database/lopetus.h"
#include "database/tietokanta.h"
#include "session/tilihaut.h"

namespace zelvo {
namespace {

using namespace test;

class AlvsaaminenVuodenvaihteessa : public Alvlaskelmatesti {
protected:
    void SetUp() override
    {
        Alvlaskelmatesti::SetUp();
        OhjelmanPäättymisKoukku = [this](const OhjelmanPäättyminen&) { ++loppuja; };
    }
    void TearDown() override
    {
        OhjelmanPäättymisKoukku = nullptr;
        VoitonPaikat = {};
        Alvlaskelmatesti::TearDown();
    }
    // January 2012, of the fiscal year's entries (1) or of the next period's (2).
    static QString tammikuulle(const char* viennit)
    {
        return pyyntö(QStringLiteral(" and (Format(Vienti.pvm,'yyyymm')='201201')"), QString::fromLatin1(viennit),
                      QStringLiteral("201201"), QStringLiteral("Tammikuu 2012"));
    }
    // What January carries: the rows 93 and 94, the receivable (207) and the tax to pay (208).
    void tammikuuKantaa(const char* viennit)
    {
        ui.answers.push_back(ui::MessageResult::No);  // nothing posted
        aja(tammikuulle(viennit));
        QStringList kantorivit;
        for (const AlvTilitysrivi& r : viimeisin.kertymät.tilitys.rivit())
            if (r.alvKoodi > 90)
                kantorivit << QStringLiteral("%1 %2 %3 %4").arg(r.alvKoodi).arg(r.tilinro, LukuTekstinä(r.summa), r.teksti);
        EXPECT_EQ(kantorivit, (QStringList{"93 2939 150 Alv-saaminen joulukuulta", "94 1745 -150 Alv-saamisen osuus joulukuulta"}));
        EXPECT_EQ(LukuTekstinä(viimeisin.valvonta.kenttä(207)), "150");
        EXPECT_EQ(LukuTekstinä(viimeisin.valvonta.kenttä(208)), "100");
    }
    int loppuja = 0;
};

TEST_F(AlvsaaminenVuodenvaihteessa, DecembersRefundIsSetAgainstJanuarysTax)
{
    tyhjennä();
    asetus(QStringLiteral("Alv_saaminen_käsitellään_automaattisesti_tilillä"), QStringLiteral("1745"));
    // December: 100,00 of sales tax and 250,00 deductible leave 150,00 as a receivable, posted.
    tosite(QDate(2011, 12, 10), {{"2950", -100, 50, 24}, {"1760", 250, 60, 24}});
    ui.answers.push_back(ui::MessageResult::Yes);
    aja(kuukaudelle(12));
    ASSERT_TRUE(viimeisin.kirjattu);
    ASSERT_EQ(LukuTekstinä(viimeisin.valvonta.kenttä(208)), "-150");

    // January's 250,00 of sales tax, booked before the year-end as next-period entries.
    tosite(QDate(2012, 1, 15), {{"2950", -250, 50, 24}});
    sql(QStringLiteral("UPDATE Vienti SET Viennin_tyyppi=1 WHERE Pvm >= #1/1/2012#"));
    {
        SCOPED_TRACE("January as next-period entries");
        tammikuuKantaa("2");
    }

    // The year-end run closes 2011: December goes to the closed year's tables.
    VoitonPaikat[1] = 1999;
    VoitonPaikat[2] = 2939;
    VoitonPaikat[3] = 3999;
    sql(QStringLiteral("insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) values ('2250', 'Edellisten tilikausien "
                       "voitto', -1, 2250)"));
    QString voittovarat = QStringLiteral("2250");
    ASSERT_TRUE(ParametritMemoAseta(QStringLiteral("Parametrimemo"), QStringLiteral("Parametrit"),
                                    QStringLiteral("EdVuodenVoittovaratTili"), voittovarat));
    for (int i = 0; i < 4; ++i)
        ui.answers.push_back(ui::MessageResult::Yes);
    Vuodenvaihdeajo();
    ASSERT_EQ(loppuja, 1) << ui.lastText().toStdString();
    ui.answers.clear();
    // The next start opens the company again.
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    TietokantaAuki = -1;
    parametritLue();
    {
        SCOPED_TRACE("January of the new fiscal year");
        tammikuuKantaa("1");
    }
}

}  // namespace
}  // namespace zelvo
