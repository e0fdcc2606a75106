// A company made from the delivered standard chart takes an entry on every account of its chart
// that carries a VAT code: the entry makes the rows its code asks for, and the voucher is saved.

#include "Kirjauskanta.h"

#include "vouchers/lisarivit.h"
#include "vouchers/tositetallennus.h"
#include "vouchers/tositetila.h"
#include "vouchers/vientirivitarkastus.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Kirjauskanta;

TEST(Perustilikarttakirjaus, EveryVatAccountOfTheDeliveredChartTakesAHundredEuroEntry)
{
    Kirjauskanta kanta;
    kanta.yritys.ohjelmaltaSulje();
    kanta.yritys.perustilikartastaTee(QStringLiteral(ZELVO_PERUSTILIKARTTA));
    kanta.yritys.ohjelmalleAvaa();
    const QList<QVariantList> tilit = kanta.rivit(QStringLiteral(
        "select Tilinro, Alv_koodi, Alv_prosentit from Tilit where Tyyppi=-1 and Alv_koodi<>0 order by Tilinrolajittelu"));
    ASSERT_GT(tilit.size(), 25);
    Vientiyhteys yhteys;
    yhteys.tallenna = [](Tositetila& tila) { return TallennaTosite(tila, Tallennusyhteys{}); };
    int numero = 0;
    for (const QVariantList& tili : tilit) {
        const QString tilinro = tili[0].toString();
        const int16_t koodi = int16_t(tili[1].toInt());
        const QString prosentti = tili[2].toString().section(u',', 0, 0);
        SCOPED_TRACE(tilinro.toStdString() + " " + std::to_string(koodi));
        Tositetila tila = kanta.uusiTosite(QStringLiteral("150311"), QString::number(++numero));
        Vientisyöttö s = Kirjauskanta::syöttö(tilinro, QStringLiteral("594,57"), QStringLiteral("100"), prosentti,
                                              prosentti.isEmpty() ? -1 : 0);
        EXPECT_EQ(VientiriviTalleta(tila, s, Vientitoiminta::Uusi, yhteys).tulos, -1);
        EXPECT_EQ(kanta.viestit(), QStringList());
        // The VAT pair of an EU or reverse-charge purchase: -VAT and +VAT, so the voucher still
        // needs the 100 euros from the bank.
        QList<int16_t> lisäkoodit;
        Currency summa;
        for (const Vientirivi& rivi : tila.rivit) {
            summa += rivi.euro;
            if (&rivi != &tila.rivit.first())
                lisäkoodit << rivi.alvKoodi;
        }
        EXPECT_EQ(lisäkoodit, AlvRivienKoodit(koodi));
        EXPECT_EQ(summa, Currency::fromInteger(100));
        s = Kirjauskanta::syöttö(QStringLiteral("1910"), QStringLiteral("-594,57"), QStringLiteral("-100"));
        const Vientitulos tulos = VientiriviTalleta(tila, s, Vientitoiminta::Uusi, yhteys);
        EXPECT_TRUE(tulos.tallennettu);
        EXPECT_EQ(kanta.arvo(QStringLiteral("select count(*) from Vienti where Tositenumero=%1").arg(numero)),
                  int(lisäkoodit.size()) + 2);
    }
    EXPECT_EQ(kanta.viestit(), QStringList());
}

}  // namespace
}  // namespace zelvo
