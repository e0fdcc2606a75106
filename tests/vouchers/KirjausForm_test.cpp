// The voucher entry window on the test company: opening proposes the voucher, typed rows go
// through the row check from the fields, and the balanced voucher is saved from the Ok button.

#include "Kirjauskanta.h"

#include "app/sovellustoiminto.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/tositeasennus.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

class Kirjausikkuna : public ::testing::Test {
protected:
    void SetUp() override
    {
        LomakeKehysAsenna();
        SovellusToimintoAsenna();
        TositteetAsenna();
        kanta.sql(QStringLiteral("Update Parametrit set Viimeinen_tositenro=41, Viimeinen_kirjauspvm=#3/31/2011#"));
    }
    void TearDown() override { ui::forms().reset(); }
    KirjausForm& ikkuna() { return ui::forms().instance<KirjausForm>(); }
    void rivi(const char* tilinro, const char* mk, const char* euro)
    {
        ikkuna().TietoKenttä(2).setText(QString::fromLatin1(tilinro));
        ikkuna().TietoKenttä(3).setText(QString::fromLatin1(mk));
        ikkuna().TietoKenttä(14).setText(QString::fromLatin1(euro));
        static_cast<QAbstractButton*>(ikkuna().control(QStringLiteral("Ok"))->widget())->click();
    }
    test::Kirjauskanta kanta;
};

TEST_F(Kirjausikkuna, OpeningProposesTheVoucherAndOkSavesItOnceItBalances)
{
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    KirjausForm& f = ikkuna();
    EXPECT_EQ(f.Caption(), QStringLiteral("Kirjaus päiväkirjaan"));
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("42"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("310311"));

    rivi("1910", "59,46", "10");
    EXPECT_EQ(f.Tila.ViimeinenRivi(), 0);
    EXPECT_EQ(f.TietoKenttä(14).Text(), QStringLiteral("-10,00"));
    EXPECT_TRUE(f.TietoKenttä(2).Text().isEmpty());
    EXPECT_EQ(f.control(QStringLiteral("SummaLabel"), 0)->Caption(), QStringLiteral("59,46"));

    // Opening again while it is shown keeps the voucher.
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    EXPECT_EQ(f.Tila.ViimeinenRivi(), 0);

    rivi("3000", "-59,46", "-10");
    EXPECT_EQ(f.päiväkirjalista().rowCount(), 2);
    EXPECT_EQ(kanta.arvo(QStringLiteral("select count(*) from Vienti where Tositenumero=42")), 2);
    EXPECT_TRUE(f.Tila.rivit.isEmpty());
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("43"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("310311"));
    EXPECT_EQ(f.control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("Tallennettiin tosite 42 tileille 1910,3000"));
    EXPECT_EQ(f.control(QStringLiteral("SummaLabel"), 2)->Caption(), QStringLiteral("0,00"));

    // The continued voucher takes the saved header and locks it.
    f.JatkotositeAloita();
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("42"));
    EXPECT_FALSE(f.TietoKenttä(0).Enabled());
    EXPECT_TRUE(f.control(QStringLiteral("JatkotositeEnabled"))->Visible());
}

TEST_F(Kirjausikkuna, DateOutsideTheYearTurnsTheFieldRed)
{
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    KirjausForm& f = ikkuna();
    f.TietoKenttä(1).setText(QStringLiteral("311210"));
    EXPECT_FALSE(f.KirjausPvmTarkasta());
    EXPECT_EQ(f.TietoKenttä(1).BackColor(), 0x0000FFu);
    EXPECT_EQ(f.control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("Päivämäärä ei ole tilikauden rajoissa"));
    f.TietoKenttä(1).setText(QStringLiteral("010111"));
    EXPECT_TRUE(f.KirjausPvmTarkasta());
    EXPECT_EQ(f.TietoKenttä(1).BackColor(), ui::QBColor(15));
}

}  // namespace
}  // namespace zelvo
