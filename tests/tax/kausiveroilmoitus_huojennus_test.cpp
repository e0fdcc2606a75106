// The lower-limit relief of the periodic tax return typed into its dialog as a user types it: the
// relief the dialog computes into field 317 for the period's year, and the return filed from the
// dialog's choices.
//
// The limits are those of the Value Added Tax Act (arvonlisäverolaki 1501/1993) 149 a § as the
// tax administration publishes them in its guide on the lower-limit relief: fiscal years from 2004
// 8 500 and 22 500 euros, from 2016 10 000 and 30 000 euros (act 515/2015), from 2021 15 000 and
// 30 000 euros (act 961/2020), no relief from 2025; relief = tax - (turnover - lower limit) x tax
// / (upper - lower limit), and no relief when the year's tax is not positive.

#include "Kausiveroilmoitustesti.h"

#include "tax/KausiveroilmoitusForm.h"
#include "tax/alvkannat.h"

#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QLineEdit>
#include <QTest>

namespace zelvo::test {
namespace {

const QString Huojennus = QStringLiteral("AlarajahuojennusSyöttökenttä");

class Alarajahuojennusikkuna : public Kausiveroilmoitustesti {
protected:
    KausiveroilmoitusForm& avaa()
    {
        KausiveroilmoitusForm& ikkuna = ui::forms().instance<KausiveroilmoitusForm>();
        ikkuna.Aloitus();
        ikkuna.c(QStringLiteral("TiedotIlmoitetaanCheck"), 0).Click();
        ikkuna.c(QStringLiteral("AlarajahuojennusHuomioidaan")).Click();
        return ikkuna;
    }
    // Types the figure into the relief box and leaves it for the next box, as the keyboard does.
    static void kirjoita(KausiveroilmoitusForm& ikkuna, int kenttä, const QString& teksti)
    {
        ui::Control& laatikko = ikkuna.c(Huojennus, kenttä);
        laatikko.SetFocus();
        QCoreApplication::processEvents();
        laatikko.widgetAs<QLineEdit>()->clear();
        QTest::keyClicks(laatikko.widget(), teksti);
        ikkuna.c(Huojennus, kenttä + 1).SetFocus();
        QCoreApplication::processEvents();
    }
    static void kausi(KausiveroilmoitusForm& ikkuna, const QString& teksti)
    {
        ui::Control& kaudet = ikkuna.c(QStringLiteral("AikavalintaCombo"), 0);
        kaudet.AddItem(teksti);
        kaudet.setListIndex(kaudet.ListCount() - 1);
    }
};

// March 2011 has one purchase of 1 230,00 gross at 23 %: 230,00 deductible tax and no sales, so
// the month's tax to pay (308) is -230,00. The relief figures of the year say turnover 10 000,00
// and tax -500,00: a year with tax to refund earns no relief, and 308 stays -230,00.
TEST_F(Alarajahuojennusikkuna, AYearWithTaxToRefundEarnsNoReliefAndTheReturnFilesTheRefund)
{
    tyhjennä();
    tosite(QDate(2011, 3, 15), {{QStringLiteral("4200"), 1230.00, 30, 23}});
    KausiveroilmoitusForm& ikkuna = avaa();
    ASSERT_EQ(ikkuna.c(QStringLiteral("AikavalintaCombo"), 0).Text(), QStringLiteral("2011 Maaliskuu"));
    kirjoita(ikkuna, 0, QStringLiteral("10000"));
    kirjoita(ikkuna, 1, QStringLiteral("-500"));
    EXPECT_EQ(ikkuna.c(Huojennus, 2).Text(), QStringLiteral("0"));

    const std::optional<QString> valinnat = ikkuna.Valintateksti();
    ASSERT_TRUE(valinnat);
    aja(*valinnat);
    ASSERT_TRUE(tulos.valmis);
    EXPECT_TRUE(tulos.tyviaineisto.contains(QStringLiteral("\r\n307:230,00\r\n308:-230,00\r\n")))
        << tulos.tyviaineisto.toStdString();
    EXPECT_FALSE(tulos.tyviaineisto.contains(QStringLiteral("317:"))) << tulos.tyviaineisto.toStdString();
}

// The relief of each year's limits, typed into the dialog of a period of that year; a year before
// the table's first, or after the relief ended, is refused with a message.
TEST_F(Alarajahuojennusikkuna, EachYearTakesItsOwnPublishedLimitsAndAnUnknownYearIsRefused)
{
    const struct {
        const char* kausi;
        const char* liikevaihto;
        const char* vero;
        const char* huojennus;
        const char* viesti;  // empty: none
    } tapaukset[] = {
        // 1 400 - (15 000 - 8 500) x 1 400 / 14 000 = 1 400 - 650
        {"2004 Joulukuu", "15000", "1400", "750", ""},
        {"2015 Joulukuu", "22500", "1400", "0", ""},
        // 3 000 - (20 000 - 10 000) x 3 000 / 20 000 = 3 000 - 1 500
        {"2020 Joulukuu", "20000", "3000", "1500", ""},
        // 3 000 - (20 000 - 15 000) x 3 000 / 15 000 = 3 000 - 1 000
        {"2023 Joulukuu", "20000", "3000", "2000", ""},
        {"2024 Joulukuu", "15000", "3000", "3000", ""},
        {"2003 Joulukuu", "5000", "1000", "0",
         "Alarajahuojennuksen rajoja vuodelle 2003 ei ole ohjelmassa, joten huojennusta ei laskettu. "
         "Tarkista huojennuksen määrä Verohallinnon ohjeesta."},
        {"2025 Tammikuu", "5000", "1000", "0", "Alarajahuojennusta ei ole vuodelle 2025, joten huojennusta ei laskettu."},
    };
    KausiveroilmoitusForm& ikkuna = avaa();
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kausi);
        kausi(ikkuna, QString::fromUtf8(t.kausi));
        kirjoita(ikkuna, 0, QString::fromUtf8(t.liikevaihto));
        ui.shown.clear();
        kirjoita(ikkuna, 1, QString::fromUtf8(t.vero));
        EXPECT_EQ(ikkuna.c(Huojennus, 2).Text(), QString::fromUtf8(t.huojennus));
        EXPECT_EQ(ui.lastText(), QString::fromUtf8(t.viesti));
    }
}

}  // namespace
}  // namespace zelvo::test
