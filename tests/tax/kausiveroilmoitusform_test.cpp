// The periodic tax return dialog on the VAT company (entries in March and April 2011): its opening
// state, the rate set a period chooses, the selection texts that its states make, and the checks
// of the print in their order.

#include "Alvlaskelmatesti.h"

#include "tax/KausiveroilmoitusForm.h"
#include "tax/alvkannat.h"

#include "core/parametriteksti.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QTest>

namespace zelvo::test {
namespace {

class Kausiveroilmoitusikkuna : public Alvlaskelmatesti {
protected:
    KausiveroilmoitusForm& avaa()
    {
        KausiveroilmoitusForm& ikkuna = ui::forms().instance<KausiveroilmoitusForm>();
        ikkuna.Aloitus();
        return ikkuna;
    }
    static QString arvo(const QString& teksti, const char* osio, const QString& avain)
    {
        QString tieto, varasto = teksti;
        ParametriKäsittele(QString::fromUtf8(osio), avain, tieto, varasto, QStringLiteral("{Arvo}"));
        return tieto;
    }
    static QString valittuSarja(KausiveroilmoitusForm& ikkuna)
    {
        for (int i = 0; ikkuna.control(QStringLiteral("KäsiteltäväLomake"), i); ++i) {
            if (ikkuna.c(QStringLiteral("KäsiteltäväLomake"), i).Value() != 0)
                return ikkuna.c(QStringLiteral("KäsiteltäväLomake"), i).Caption();
        }
        return QString();
    }
    // An earlier year's entry table holding this year's entries eight months earlier (March 2011
    // becomes July 2010).
    void edellinenVuosi()
    {
        sql(QStringLiteral("SELECT * INTO VIENTI_20101231 FROM Vienti"));
        sql(QStringLiteral("UPDATE VIENTI_20101231 SET Pvm=DateAdd('m',-8,Pvm)"));
        sql(QStringLiteral("UPDATE Parametrit SET Ed_Vuoden_Tietojen_taulu='20101231'"));
        parametritLue();
    }
};

TEST_F(Kausiveroilmoitusikkuna, OpensOnTheMonthsWithTheOtherSourcesOffAndNothingToReport)
{
    KausiveroilmoitusForm& ikkuna = avaa();
    for (int i : {1, 2, 4, 5})
        EXPECT_FALSE(ikkuna.c(QStringLiteral("Vientivalinta"), i).Enabled()) << i;
    EXPECT_NE(ikkuna.c(QStringLiteral("IlmoitusjaksoValinta"), 0).Value(), 0);
    EXPECT_NE(ikkuna.c(QStringLiteral("IlmoitusjaksoValinta"), 3).Value(), 0);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(ikkuna.c(QStringLiteral("VeronTunnusCombo"), n).Text(), QStringLiteral("Ei"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ikkuna.c(QStringLiteral("TiedotIlmoitetaanCheck"), i).Value(), 0) << i;
    EXPECT_FALSE(ikkuna.c(QStringLiteral("AlvFrame"), 0).Enabled());
    EXPECT_FALSE(ikkuna.c(QStringLiteral("OnToimintaa"), 0).Enabled());
    EXPECT_EQ(ikkuna.c(QStringLiteral("AikavalintaCombo"), 0).Text(), QStringLiteral("2011 Maaliskuu"));
    EXPECT_EQ(ikkuna.c(QStringLiteral("AikavalintaCombo"), 0).ListCount(), 2);
}

TEST_F(Kausiveroilmoitusikkuna, APeriodChoosesTheRateSetInForceOnItsLastDay)
{
    KausiveroilmoitusForm& ikkuna = avaa();
    ui::Control& kaudet = ikkuna.c(QStringLiteral("AikavalintaCombo"), 0);
    const struct {
        const char* kausi;
        const char* sarja;
    } tapaukset[] = {{"2010 Kesäkuu", "Alv-prosentit 8, 12, 22"},     {"2010 Heinäkuu", "Alv-prosentit 9, 13, 23"},
                     {"2010 Q2", "Alv-prosentit 8, 12, 22"},          {"2010 Q3", "Alv-prosentit 9, 13, 23"},
                     {"2011 Tammikuu", "Alv-prosentit 9, 13, 23"},    {"2013 Helmikuu", "Alv-prosentit 10, 14, 24"},
                     {"2024 Syyskuu", "Alv-prosentit 10, 14, 25,5"}, {"2026 Tammikuu", "Alv-prosentit 10, 13,5, 25,5"}};
    for (const auto& t : tapaukset) {
        kaudet.AddItem(QString::fromUtf8(t.kausi));
        kaudet.setListIndex(kaudet.ListCount() - 1);
        EXPECT_EQ(valittuSarja(ikkuna), QString::fromUtf8(t.sarja)) << t.kausi;
    }
    EXPECT_NE(ikkuna.c(QStringLiteral("TiedotIlmoitetaanCheck"), 0).Value(), 0);
    EXPECT_TRUE(ikkuna.c(QStringLiteral("AlvFrame"), 0).Enabled());
}

TEST_F(Kausiveroilmoitusikkuna, AMonthOfThisYearMakesItsKeysOnTheEntryTable)
{
    KausiveroilmoitusForm& ikkuna = avaa();
    ikkuna.c(QStringLiteral("TiedotIlmoitetaanCheck"), 0).Click();
    ikkuna.c(QStringLiteral("AlarajahuojennusSyöttökenttä"), 0).setText(QStringLiteral("15000"));
    const std::optional<QString> teksti = ikkuna.Valintateksti();
    ASSERT_TRUE(teksti);
    EXPECT_EQ(*teksti, QStringLiteral(
                           "{Tulostusvalinnat=[KäsiteltävätAlvProsentit=\"1\"][AlvIlmoitetaan=\" 1\"][AlvIlmoitusjakso=\" 0\"]"
                           "[KausiTekstinä=\"2011 Maaliskuu\"][Yksikuukausi0=\"201103\"][TsIlmoitetaan=\" 0\"][TsIlmoitusjakso=\" 0\"]"
                           "[TsKausiTekstinä=\"2011 Maaliskuu\"][TsYksikuukausi0=\"201103\"]}"
                           "{Toiminto=[TulEhto0=\" and (Format(VIENTI.pvm,'yyyymm')='201103')\"]"
                           "[TsTulEhto0=\" and (Format(VIENTI.pvm,'yyyymm')='201103')\"]}"
                           "{Tulostus=[MitkäViennit=\"1\"][Vientitaulu=\"VIENTI\"][TsMitkäViennit=\"1\"][TsVientitaulu=\"VIENTI\"]}"));
}

TEST_F(Kausiveroilmoitusikkuna, AQuarterOfTheEarlierYearAndAWholeYear)
{
    edellinenVuosi();
    KausiveroilmoitusForm& ikkuna = avaa();
    ikkuna.c(QStringLiteral("Vientivalinta"), 2).Click();
    ikkuna.c(QStringLiteral("IlmoitusjaksoValinta"), 1).Click();
    ASSERT_EQ(ikkuna.c(QStringLiteral("AikavalintaCombo"), 0).Text(), QStringLiteral("2010 Q3"));
    std::optional<QString> teksti = ikkuna.Valintateksti();
    ASSERT_TRUE(teksti);
    EXPECT_EQ(arvo(*teksti, "Tulostusvalinnat", QStringLiteral("Yksikuukausi0")), QStringLiteral("2010Q3"));
    EXPECT_EQ(arvo(*teksti, "Tulostusvalinnat", QStringLiteral("AlvIlmoitusjakso")), QStringLiteral(" 1"));
    EXPECT_EQ(arvo(*teksti, "Tulostus", QStringLiteral("Vientitaulu")), QStringLiteral("VIENTI_20101231"));
    EXPECT_EQ(arvo(*teksti, "Tulostus", QStringLiteral("MitkäViennit")), QStringLiteral("1"));
    EXPECT_EQ(arvo(*teksti, "Toiminto", QStringLiteral("TulEhto0")), QStringLiteral(" and (Format(VIENTI_20101231.pvm,'yyyyQ')='20103')"));

    ikkuna.c(QStringLiteral("Vientivalinta"), 0).Click();
    ikkuna.c(QStringLiteral("IlmoitusjaksoValinta"), 2).Click();
    teksti = ikkuna.Valintateksti();
    ASSERT_TRUE(teksti);
    EXPECT_EQ(arvo(*teksti, "Tulostusvalinnat", QStringLiteral("Yksikuukausi0")), QStringLiteral("2011"));
    EXPECT_EQ(arvo(*teksti, "Tulostusvalinnat", QStringLiteral("AlvIlmoitusjakso")), QStringLiteral(" 2"));
    EXPECT_EQ(arvo(*teksti, "Toiminto", QStringLiteral("TulEhto0")), QStringLiteral(" and (Format(VIENTI.pvm,'yyyy')='2011')"));
}

TEST_F(Kausiveroilmoitusikkuna, ReliefFiguresOnlyWhenTheReliefIsConsideredAndTheOtherTaxRowsChosen)
{
    KausiveroilmoitusForm& ikkuna = avaa();
    for (int i = 0; i < 3; ++i)
        ikkuna.c(QStringLiteral("AlarajahuojennusSyöttökenttä"), i).setText(QStringLiteral("1 000,50"));
    ikkuna.c(QStringLiteral("VeronTunnusCombo"), 3).setListIndex(9);
    ikkuna.c(QStringLiteral("IlmoitusJaksoCheck"), 7).Click();
    ikkuna.c(QStringLiteral("MuuOmaAloitteinenVeroSyöttökenttä"), 9).setText(QStringLiteral("2"));
    ikkuna.c(QStringLiteral("MuuOmaAloitteinenVeroSyöttökenttä"), 10).setText(QStringLiteral("2011"));
    ikkuna.c(QStringLiteral("MuuOmaAloitteinenVeroSyöttökenttä"), 11).setText(QStringLiteral("2 345,50"));
    // The tax code's choice ticked the other taxes.
    std::optional<QString> teksti = ikkuna.Valintateksti();
    ASSERT_TRUE(teksti);
    EXPECT_EQ(arvo(*teksti, "Kausiveroilmoitus", QStringLiteral("315")), QString());
    const qsizetype muut = teksti->indexOf(QStringLiteral("{MuutOmaAloitteisetVerot="));
    ASSERT_GE(muut, 0);
    EXPECT_EQ(teksti->mid(muut), QStringLiteral("{MuutOmaAloitteisetVerot=[Ilmoita=\"1\"][Verontunnus 3=\"84\"][Ilmoitusjakso 3=\" 1\"]"
                                                "[Kohdekausi 3=\"2\"][Vuosi 3=\"2011\"][MaksettavaVero 3=\"2345,5\"]}"));

    ikkuna.c(QStringLiteral("TiedotIlmoitetaanCheck"), 0).Click();
    ikkuna.c(QStringLiteral("AlarajahuojennusHuomioidaan")).Click();
    teksti = ikkuna.Valintateksti();
    ASSERT_TRUE(teksti);
    EXPECT_EQ(arvo(*teksti, "Kausiveroilmoitus", QStringLiteral("315")), QStringLiteral("1000,5"));
    EXPECT_EQ(arvo(*teksti, "Kausiveroilmoitus", QStringLiteral("317")), QStringLiteral("1000,5"));
}

// A relief figure typed key by key is printed as typed or refused with the reason, never as
// another amount: "10.000" is no 10, "1.234,56" no 1,23 and "12,345" no 12,35.
TEST_F(Kausiveroilmoitusikkuna, ATypedReliefFigureIsPrintedAsTypedOrRefused)
{
    KausiveroilmoitusForm& ikkuna = avaa();
    QApplication::setActiveWindow(ikkuna.window());
    (void)QTest::qWaitForWindowActive(ikkuna.window(), 1000);
    ikkuna.c(QStringLiteral("TiedotIlmoitetaanCheck"), 0).Click();
    ikkuna.c(QStringLiteral("AlarajahuojennusHuomioidaan")).Click();
    ui::Control& huojennus = ikkuna.c(QStringLiteral("AlarajahuojennusSyöttökenttä"), 2);
    for (const auto& [kirjoitettu, tulostetaan] : {std::pair{"2.5", "2,5"}, std::pair{"10.000", ""},
                                                   std::pair{"1.234,56", "1234,56"}, std::pair{"12,345", ""}}) {
        SCOPED_TRACE(kirjoitettu);
        huojennus.SetFocus();
        QCoreApplication::processEvents();
        huojennus.setSelStart(0);
        huojennus.setSelLength(int32_t(huojennus.Text().size()));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(kirjoitettu));
        ui::Control& muualle = ikkuna.c(QStringLiteral("MuuOmaAloitteinenVeroSyöttökenttä"), 9);
        muualle.SetFocus();
        huojennus.SetFocus();
        muualle.SetFocus();
        QCoreApplication::processEvents();
        ui.shown.clear();
        const std::optional<QString> teksti = ikkuna.Valintateksti();
        if (*tulostetaan) {
            ASSERT_TRUE(teksti);
            EXPECT_EQ(arvo(*teksti, "Kausiveroilmoitus", QStringLiteral("317")), QString::fromLatin1(tulostetaan));
        } else {
            EXPECT_FALSE(teksti) << arvo(teksti.value_or(QString()), "Kausiveroilmoitus", QStringLiteral("317")).toStdString();
            EXPECT_TRUE(ui.lastText().contains(QStringLiteral("desimaalia"))) << ui.lastText().toStdString();
        }
    }
}

TEST_F(Kausiveroilmoitusikkuna, AnEmptyPeriodListStopsOnlyThePartThatIsReported)
{
    tyhjennä();
    KausiveroilmoitusForm& ikkuna = avaa();
    ikkuna.c(QStringLiteral("TiedotIlmoitetaanCheck"), 2).Click();
    EXPECT_TRUE(ikkuna.Valintateksti());
    ikkuna.c(QStringLiteral("TiedotIlmoitetaanCheck"), 0).Click();
    ui.shown.clear();
    EXPECT_FALSE(ikkuna.Valintateksti());
    EXPECT_EQ(ui.lastText(), QStringLiteral("Valitulta tilikaudelta ei löydy vientejä"));
}

TEST_F(Kausiveroilmoitusikkuna, PrintingWithNothingChosenWarnsAndGoesOn)
{
    KausiveroilmoitusForm& ikkuna = avaa();
    ASSERT_TRUE(ikkuna.Valintateksti());
    EXPECT_EQ(ui.lastText(), QStringLiteral("Et ole valinnut tulostettavia tietoja (tulostus tehdään nyt ilman tietoja"));
}

// The checks of the print on the choices themselves, in their order: the first failure only.
TEST(Kausiveroilmoitusvalinnat, ChecksRunInOrderAndOnlyTheFirstFailureIsShown)
{
    ScriptedUiServices ui;
    const auto ei = [](const char* a, const char* b, const char* c, const char* d) {
        return std::array<QString, 4>{QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(d)};
    };
    const auto rivi = [](const char* vero, bool kk, bool q, const char* kausi, const char* vuosi, const char* summa) {
        return Muuverorivi{QString::fromUtf8(vero), kk, q, QString::fromUtf8(kausi), QString::fromUtf8(vuosi), QString::fromUtf8(summa)};
    };
    const QString Muut = QStringLiteral("Muiden oma-aloitteisten verojen (16 Vakuutusmaksuvero ) määrityksessä virhe: \r\n");
    const struct {
        std::array<QString, 4> alv;
        std::array<QString, 4> ts;
        Muuverorivi muu;
        QString viesti;  // empty: the print goes ahead
    } tapaukset[] = {
        {ei("1", "2011", "6", "2011"), {}, {}, QString()},
        {ei("1", "2011", "7", "2011"), {}, {}, QStringLiteral("Ilmoitettaessa ei alv-toimintaa voidaan ilmoittaa vain 1-6 kuukautta kerralla")},
        {ei("6", "2011", "1", "2011"), {}, {}, QStringLiteral("Ilmoitettaessa ei alv-toimintaa voidaan ilmoittaa vain 1-6 kuukautta kerralla")},
        {ei("13", "2011", "1", "2012"), {}, {}, QStringLiteral("Virheellinen alkukohdekausi kohdassa ei alv-toimintaa")},
        {ei("1", "2011", "", ""), {}, {}, QStringLiteral("Virheellinen loppukohdekausi kohdassa ei alv-toimintaa")},
        {{}, ei("1", "", "", ""), {}, QStringLiteral("Virheellinen alkukohdekausi kohdassa ei-palkanmaksua")},
        {{}, ei("11", "2011", "2", "2012"), {}, QString()},
        {ei("1", "2011", "9", "2011"), ei("1", "", "", ""), {}, QStringLiteral("Ilmoitettaessa ei alv-toimintaa voidaan ilmoittaa vain 1-6 kuukautta kerralla")},
        {{}, {}, rivi("16 Vakuutusmaksuvero", false, true, "5", "2011", "10"), Muut + QStringLiteral(" Virheellinen vuosineljännes: 5")},
        {{}, {}, rivi("16 Vakuutusmaksuvero", false, true, "2", "2011", "0,50"), QString()},
        {{}, {}, rivi("16 Vakuutusmaksuvero", true, false, "13", "2009", "10"), Muut + QStringLiteral(" Virheellinen vuosi: 2009")},
        {{}, {}, rivi("16 Vakuutusmaksuvero", true, false, "13", "2011", "10"), Muut + QStringLiteral(" Virheellinen kuukausi: 13")},
        {{}, {}, rivi("16 Vakuutusmaksuvero", false, false, "1", "2011", "10"), Muut + QStringLiteral(" Virheellinen veron tunnus")},
        {{}, {}, rivi("16 Vakuutusmaksuvero", true, false, "1", "2011", "0,00"), Muut + QStringLiteral(" Maksettava vero on nolla")},
    };
    for (const auto& t : tapaukset) {
        Kausiveroilmoitusvalinnat v;
        v.alv.kausiteksti = v.työnantaja.kausiteksti = QStringLiteral("2011 Maaliskuu");
        v.alv.ilmoitetaan = true;
        v.alv.eiToimintaa = t.alv;
        v.työnantaja.eiToimintaa = t.ts;
        v.muutIlmoitetaan = true;
        v.muutVerot[2] = t.muu;
        ui.shown.clear();
        const std::optional<QString> teksti = KausiveroilmoituksenValintateksti(v);
        EXPECT_EQ(teksti.has_value(), t.viesti.isEmpty()) << t.viesti.toStdString();
        EXPECT_EQ(ui.shown.size(), t.viesti.isEmpty() ? 0 : 1) << t.viesti.toStdString();
        if (!t.viesti.isEmpty() && !ui.shown.isEmpty()) {
            EXPECT_EQ(ui.shown.last().text, t.viesti);
        }
    }
}

TEST(Alarajahuojennus, TheReliefOfTheYearStaysWithinNoneAndTheWholeTax)
{
    const struct {
        double liikevaihto, vero;
        int vuosi;
        double huojennus;
    } tapaukset[] = {{15000, 1400, 2011, 750}, {8500, 1400, 2011, 1400}, {5000, 1400, 2011, 1400}, {22500, 1400, 2011, 0},
                     {23000, 1400, 2011, 0},   {20000, 1000, 2016, 500},  {9000, 1000, 2024, 1000},  {9000, 1000, 2025, 0},
                     // Tax to refund earns no relief; 2023 has the lower limit 15 000; 2003 is not in the table.
                     {10000, -500, 2011, 0},   {20000, 3000, 2023, 2000}, {9000, 1000, 2003, 0}};
    for (const auto& t : tapaukset)
        EXPECT_DOUBLE_EQ(AlarajahuojennusLaske(t.liikevaihto, t.vero, t.vuosi), t.huojennus) << t.liikevaihto << " " << t.vuosi;
}

}  // namespace
}  // namespace zelvo::test
