// A period's return is the same before and after its VAT is settled, whether the settlement was
// typed in the voucher window or posted by the return itself: the settlement's rows on the VAT
// debt and receivable accounts are no VAT of the period.

#include "Kausiveroilmoitustesti.h"

#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "platform/ui/FormRegistry.h"
#include "session/sovellustoiminto.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/tositeasennus.h"

#include <QAbstractButton>

namespace zelvo::test {
namespace {

class Alvtilitys : public Kausiveroilmoitustesti {
protected:
    void TearDown() override
    {
        ui::forms().reset();
        Kausiveroilmoitustesti::TearDown();
    }
    // The VAT return's own fields of March, as printed and filed.
    std::map<int, Currency> palautus()
    {
        aja(alvPyyntö());
        EXPECT_TRUE(tulos.valmis);
        std::map<int, Currency> kentät;
        for (int kenttä : {301, 302, 303, 305, 306, 307, 308, 318})
            kentät[kenttä] = tulos.alvKentät.count(kenttä) ? tulos.alvKentät.at(kenttä) : Currency();
        return kentät;
    }
    static Currency euroa(double summa) { return *Currency::fromDouble(summa); }
};

TEST_F(Alvtilitys, ASettlementTypedInTheVoucherWindowLeavesTheReturnAsFiled)
{
    ui.answers = {ui::MessageResult::Ok, ui::MessageResult::No};  // no automatic settlement
    const std::map<int, Currency> ennen = palautus();
    // The March VAT of the EU goods and services and of the reverse-charge construction purchases.
    EXPECT_EQ(ennen.at(305), euroa(240));
    EXPECT_EQ(ennen.at(306), euroa(72));
    EXPECT_EQ(ennen.at(318), euroa(192));

    // The bookkeeper empties the VAT accounts onto the VAT debt 2939 by hand, on the last of March.
    LomakeKehysAsenna();
    SovellusToimintoAsenna();
    TositteetAsenna();
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    KirjausForm& f = ui::forms().instance<KirjausForm>();
    f.TietoKenttä(0).setText(QStringLiteral("900"));
    f.TietoKenttä(1).setText(QStringLiteral("310311"));
    const std::pair<const char*, const char*> rivit[] = {{"2943", "240"},  {"2946", "72"},   {"2973", "192"},
                                                         {"2950", "495"},  {"1744", "-240"}, {"1747", "-72"},
                                                         {"1774", "-192"}, {"1760", "-166"}, {"2939", "-329"}};
    for (const auto& [tilinro, euro] : rivit) {
        f.TietoKenttä(2).setText(QString::fromLatin1(tilinro));
        f.TietoKenttä(14).setText(QString::fromLatin1(euro));
        static_cast<QAbstractButton*>(f.control(QStringLiteral("Ok"))->widget())->click();
    }
    ASSERT_EQ(yritys.rivit(QStringLiteral("select count(*) from Vienti where Tositenumero=900")).value(0).value(0).toInt(), 9)
        << viestit().join(u'|').toStdString();
    // Stored without VAT codes: no VAT report takes them for VAT of the month.
    EXPECT_EQ(yritys.rivit(QStringLiteral("select count(*) from Vienti where Tositenumero=900 and Alv_koodi<>0")).value(0).value(0).toInt(), 0);
    f.Unload();

    ui.answers = {ui::MessageResult::Ok, ui::MessageResult::No};
    EXPECT_EQ(palautus(), ennen);
}

TEST_F(Alvtilitys, ASettlementPostedByTheReturnLeavesTheReprintAsFiled)
{
    // The note on the rates without a line of their own, then the automatic settlement posted.
    ui.answers = {ui::MessageResult::Ok, ui::MessageResult::Yes};
    const std::map<int, Currency> ennen = palautus();
    EXPECT_EQ(ennen.at(305), euroa(240));
    ASSERT_GT(yritys.rivit(QStringLiteral("select count(*) from Vienti where Alv_koodi>=80")).value(0).value(0).toInt(), 0)
        << viestit().join(u'|').toStdString();

    EXPECT_EQ(palautus(), ennen);
}

}  // namespace
}  // namespace zelvo::test
