// The income statement of a small company from the print menu, with the choices a user makes in
// the selection window: a typed title that holds braces and a backslash, and the amounts in
// thousands. Read back from the PDF file with pdftotext.
//
// The year by hand: 15.1. a sale of 2 400,00 paid to the bank; 10.2. an office expense of 80,65
// from the bank; 28.2. interest income of 80,65 to the bank. The statement prints income as plus
// and expenses as minus: sales 2 400,00, the office expense -80,65, the interest 80,65, the profit
// 2 400,00. In thousands: 2, 0 (a rounded zero has no sign), 0 and 2.

#include "Valikkotulostus.h"

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

namespace zelvo {
namespace {

class Laskelmanvalinnat : public test::Valikkotulostus {
protected:
    void kirjaukset() override
    {
        const QString M = QStringLiteral("M");
        yritys.lisääTosite(M, 1, {2011, 1, 15}, "Käteismyynti", {{"1910", 2400.00}, {"3000", -2400.00}});
        yritys.lisääTosite(M, 2, {2011, 2, 10}, "Toimistotarvikkeet", {{"6800", 80.65}, {"1910", -80.65}});
        yritys.lisääTosite(M, 3, {2011, 2, 28}, "Korkotuotot", {{"1910", 80.65}, {"9010", -80.65}});
        sql(QStringLiteral("update Vienti set Viennin_tyyppi=0"));
    }
};

TEST_F(Laskelmanvalinnat, ATypedTitlePrintsAsTyped)
{
    valinnat = [](ui::Form& rajaus) {
        rajaus.control(QStringLiteral("TulostusOtsikko"))->setText(QStringLiteral("{arvio} tuloslaskelma C:\\Kp"));
    };
    const std::optional<QString> pdf = tulostaPdf(QStringLiteral("Tuloslaskelmatulostukset"), 0, QStringLiteral("Vuosisaldo_euro"));
    if (!pdf)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(pdf->contains(QStringLiteral("{arvio} tuloslaskelma C:\\Kp"))) << pdf->toStdString();
    EXPECT_EQ(summat(*pdf, QStringLiteral("3000")), QStringList{QStringLiteral("2 400,00")}) << pdf->toStdString();
}

TEST_F(Laskelmanvalinnat, InThousandsARoundedZeroHasNoSign)
{
    valinnat = [](ui::Form& rajaus) {
        ui::Control& tarkkuus = *rajaus.control(QStringLiteral("TulostustarkkuusCombo"));
        ASSERT_TRUE(tarkkuus.Visible());
        ASSERT_EQ(tarkkuus.List(2), QStringLiteral("tuhat-tarkkuus"));
        tarkkuus.setListIndex(2);
    };
    const std::optional<QString> pdf = tulostaPdf(QStringLiteral("Tuloslaskelmatulostukset"), 0, QStringLiteral("Vuosisaldo_euro"));
    if (!pdf)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(pdf->contains(QStringLiteral("luvut tuhansia"))) << pdf->toStdString();
    EXPECT_EQ(summat(*pdf, QStringLiteral("3000")), QStringList{QStringLiteral("2")}) << pdf->toStdString();
    EXPECT_EQ(summat(*pdf, QStringLiteral("6800")), QStringList{QStringLiteral("0")}) << pdf->toStdString();
    EXPECT_EQ(summat(*pdf, QStringLiteral("9010")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(summat(*pdf, QStringLiteral("TILIKAUDEN VOITTO")), QStringList{QStringLiteral("2")});
    EXPECT_FALSE(pdf->contains(QStringLiteral("-0"))) << pdf->toStdString();
}

}  // namespace
}  // namespace zelvo
