// A company made from the delivered standard chart takes an entry on every account of its chart
// that carries a VAT code: the entry makes the rows its code asks for, and the voucher is saved.
// Its trade receivables and payables keep the sales and purchase ledger in the entry window.

#include "Kirjauskanta.h"

#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "platform/ui/FormRegistry.h"
#include "session/sovellustoiminto.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/tositeasennus.h"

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

// The ledger switched on, the entry window's ledger frame opens on the receivables and the
// payables; on another account it stays greyed and says what would open it.
TEST(Perustilikarttakirjaus, TheLedgerFrameOpensOnTheReceivablesAndPayablesAndSaysWhyItIsGreyed)
{
    Kirjauskanta kanta;
    kanta.yritys.ohjelmaltaSulje();
    kanta.yritys.perustilikartastaTee(QStringLiteral(ZELVO_PERUSTILIKARTTA));
    kanta.yritys.ohjelmalleAvaa();
    LomakeKehysAsenna();
    SovellusToimintoAsenna();
    TositteetAsenna();
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    KirjausForm& f = ui::forms().instance<KirjausForm>();
    ui::Control& kehys = *f.control(QStringLiteral("SaldoreskontraFrame"));
    EXPECT_TRUE(kehys.Visible());
    for (const char* tilinro : {"1500", "2870"}) {
        f.TietoKenttä(2).setText(QString::fromLatin1(tilinro));
        EXPECT_TRUE(kehys.Enabled()) << tilinro;
        EXPECT_EQ(kehys.Caption(), QStringLiteral("Saldoreskontratiedot")) << tilinro;
    }
    f.TietoKenttä(2).setText(QStringLiteral("1910"));
    EXPECT_FALSE(kehys.Enabled());
    EXPECT_EQ(kehys.Caption(), QStringLiteral("Saldoreskontratiedot (tili 1910 ei ole saldoreskontratili: valitse tilin "
                                              "tiedoissa Lasku/saldoreskontratili Myynti tai Osto)"));
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tilinro, Saldoreskontratili from Tilit where Saldoreskontratili<>0 "
                                         "order by Tilinro")),
              (QList<QVariantList>{{QStringLiteral("1500"), 2}, {QStringLiteral("2870"), 1}}));
    ui::forms().reset();
}

}  // namespace
}  // namespace zelvo
