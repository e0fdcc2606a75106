#include "core/luvut.h"
#include "core/tunnukset.h"
#include "core/valitysmuuttujat.h"

#include "ScriptedUiServices.h"

#include <gtest/gtest.h>

#include <random>

namespace zelvo {
namespace {

class TunnuksetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HuomautusKoukku = [this] { huomautukset << VirheTeksti; VirheLippu = 1; };
    }
    void TearDown() override { HuomautusKoukku = nullptr; }
    QStringList huomautukset;
    test::ScriptedUiServices ui;
};

TEST_F(TunnuksetTest, AccountNumbers)
{
    const struct { const char* numero; int16_t tulos; const char* virhe; const char* konemuoto; } tapaukset[] = {
        {"654321-782", 0, "", "65432100000782"},
        {"654321-783", -1, "Virheellinen tarkiste", "65432100000783"},
        {"654321782", -1, "Tilinumeron positiossa 7 täytyy olla väliviiva", nullptr},
        {"", -1, "Tilinumeroa ei ole", nullptr},
        {"   ", -1, "Tilinumeroa ei ole", nullptr},
        {"888888-1", 0, "", "88888800000001"},
        {"888888-2", 0, "", "88888800000002"},
        // Letters and further dashes are refused before any machine form is built.
        {"65432A-7", -1, "Tilinumerossa saa olla vain numeroita ja yksi väliviiva", nullptr},
        {"654321-78A", -1, "Tilinumerossa saa olla vain numeroita ja yksi väliviiva", nullptr},
        {"654321--782", -1, "Tilinumerossa saa olla vain numeroita ja yksi väliviiva", nullptr},
        {"654321-7-82", -1, "Tilinumerossa saa olla vain numeroita ja yksi väliviiva", nullptr},
        {"888888-X", -1, "Tilinumerossa saa olla vain numeroita ja yksi väliviiva", nullptr},
        {"423456- 7123", -1, "Tilinumerossa saa olla vain numeroita ja yksi väliviiva", nullptr},
        {"400000-", -1, "Tilinumerossa saa olla vain numeroita ja yksi väliviiva", nullptr},
        {"654321- 782 ", 0, "", "65432100000782"},
        // An account part longer than the machine form holds is refused, not cut to its last
        // digits; one longer only by leading zeros is the same number.
        {"123456-7850000000009", -1, "Tilinumerossa on liian monta numeroa", nullptr},
        {"123456-123456789", -1, "Tilinumerossa on liian monta numeroa", nullptr},
        {"423456-712345678", -1, "Tilinumerossa on liian monta numeroa", nullptr},
        {"123456-000000000785", 0, "", "12345600000785"},
        {"423456-70000000123", 0, "", "42345670000123"},
    };
    for (const auto& t : tapaukset) {
        TilinumeroKonemuoto.clear();
        EXPECT_EQ(TilinumeroTarkasta(QString::fromUtf8(t.numero)), t.tulos) << t.numero;
        EXPECT_EQ(TilinumeroVirhe, QString::fromUtf8(t.virhe)) << t.numero;
        if (t.konemuoto) {
            EXPECT_EQ(TilinumeroKonemuoto, QString::fromLatin1(t.konemuoto)) << t.numero;
        }
    }
}

TEST_F(TunnuksetTest, MachineFormByBankGroup)
{
    const struct { const char* numero; const char* konemuoto; } tapaukset[] = {
        {"423456-7123", "42345670000123"}, {"523456-7123", "52345670000123"},
        {"712345-6789", "71234560000789"}, {"723456-7123", "72345600007123"},
    };
    for (const auto& t : tapaukset) {
        TilinumeroTarkasta(QString::fromLatin1(t.numero));
        EXPECT_EQ(TilinumeroKonemuoto, QString::fromLatin1(t.konemuoto)) << t.numero;
    }
}

TEST_F(TunnuksetTest, ShortFormsAndIbans)
{
    const struct { const char* numero; const char* lyhyt; } lyhyet[] = {
        {"65432100000782", "654321-782"}, {"654321-782", "654321-782"}, {"65432100000000", "654321-"},
        {"42345670000123", "423456-7123"}, {"423456-70000123", "423456-7123"},
        // A 0 as the seventh digit stays: "406114-309" would be the account 40611430000009.
        {"40611400000309", "406114-0309"}, {"50000000000000", "500000-0"}, {"71000000000109", "710000-0109"},
        {"72000000000109", "720000-109"}, {"", ""},
    };
    for (const auto& t : lyhyet)
        EXPECT_EQ(TilinumeroLyhyeksi(QString::fromLatin1(t.numero)), QString::fromLatin1(t.lyhyt)) << t.numero;

    EXPECT_EQ(TilinumeroIbaniksi(QStringLiteral("654321-782")), "FI7765432100000782");
    EXPECT_TRUE(ui.shown.isEmpty());
    EXPECT_EQ(IbanTilinumeroksi(QStringLiteral("FI7765432100000782")), "654321-782");
    EXPECT_EQ(IbanTilinumeroksi(QStringLiteral("SE4550000000058398257466")), "");
    EXPECT_EQ(IbanTilinumeroksi(QStringLiteral("FI0042345670000123")), "423456-70000123");
    // The zeros after a 0 as the seventh digit stay too, so that the form names the same account.
    EXPECT_EQ(IbanTilinumeroksi(QStringLiteral("FI0040611400000309")), "406114-00000309");
}

// Machine forms with a right check digit, the head's first digit (and "71" or another second
// digit after a 7) spread over every bank group, and zeros common in the account part.
QStringList luodutKonemuodot()
{
    std::mt19937 satunnainen(20);
    const auto numero = [&](int ala) { return QChar(u'0' + ala + int(satunnainen() % unsigned(10 - ala))); };
    QStringList konemuodot;
    for (int ryhmä = 1; ryhmä <= 10; ++ryhmä) {
        for (int kierros = 0; kierros < 200; ++kierros) {
            QString kone = ryhmä == 10 ? QStringLiteral("71") : QString(QChar(u'0' + ryhmä)) + numero(0);
            while (kone.size() < 13)
                kone += satunnainen() % 2 ? u'0' : numero(0);
            int summa = 0;
            for (int i = 0; i < 13; ++i) {
                const int tulo = kone[i].digitValue() * (i % 2 == 0 ? 2 : 1);
                summa += tulo / 10 + tulo % 10;
            }
            konemuodot << kone + QChar(u'0' + (10 - summa % 10) % 10);
        }
    }
    return konemuodot;
}

TEST_F(TunnuksetTest, EveryConversionReadsBackToTheSameAccount)
{
    for (const QString& kone : luodutKonemuodot()) {
        SCOPED_TRACE(kone.toStdString());
        const QString lyhyt = TilinumeroLyhyeksi(kone);
        ASSERT_EQ(TilinumeroTarkasta(lyhyt), 0) << TilinumeroVirhe.toStdString() << " " << lyhyt.toStdString();
        EXPECT_EQ(TilinumeroKonemuoto, kone) << lyhyt.toStdString();

        const QString iban = TilinumeroIbaniksi(lyhyt);
        EXPECT_EQ(IbanTarkasta(iban), 0) << iban.toStdString();
        const int tarkiste = iban.mid(2, 2).toInt();
        EXPECT_TRUE(tarkiste >= 2 && tarkiste <= 98) << iban.toStdString();

        const QString takaisin = IbanTilinumeroksi(iban);
        ASSERT_EQ(TilinumeroTarkasta(takaisin), 0) << takaisin.toStdString();
        EXPECT_EQ(TilinumeroKonemuoto, kone) << takaisin.toStdString();
        EXPECT_EQ(TilinumeroLyhyeksi(takaisin), lyhyt);
    }
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(TunnuksetTest, AFailingNumberGetsNoIban)
{
    EXPECT_EQ(TilinumeroIbaniksi(QStringLiteral("654321-783")), "");
    EXPECT_EQ(TilinumeroVirhe, "Tilinroa ei saa muutettua iban-muotoiseksi");
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].icon, ui::MessageIcon::Stop);
    EXPECT_EQ(ui.shown[0].text, "Tilinro (654321-783) ei ole suomalaisessa muodossa, joten ei voi muuttaa "
                                "iban-nroksi. Virhe=Virheellinen tarkiste");
    // A letter once passed the check and gave an IBAN that failed its own check.
    EXPECT_EQ(TilinumeroIbaniksi(QStringLiteral("65432A-7")), "");
    EXPECT_EQ(ui.shown.size(), 2);
}

TEST_F(TunnuksetTest, IbanCheck)
{
    EXPECT_EQ(IbanTarkasta(QStringLiteral("FI7765432100000782")), 0);
    EXPECT_EQ(IbanTarkasta(QStringLiteral("fi7765432100000782")), 0);
    EXPECT_EQ(IbanTarkasta(QStringLiteral("FI7865432100000782")), 3);
    EXPECT_EQ(TilinumeroVirhe, "Virheellinen IBAN-tilinumeron tarkiste");
    EXPECT_EQ(IbanTarkasta(QStringLiteral("FI77 6543 2100 0007 82")), 2);
    EXPECT_EQ(TilinumeroVirhe, "Virheellinen merkki IBAN-tilinumerossa: ' '");
    EXPECT_EQ(IbanTarkasta(QStringLiteral("FI776543210000")), 1);
    EXPECT_EQ(IbanTarkasta(QStringLiteral("FI776543210000"), 1), 3);
    // A long foreign IBAN cannot overflow the remainder.
    EXPECT_EQ(IbanTarkasta(QStringLiteral("MT84MALT011000012345MTLCAST001S")), 0);

    EXPECT_EQ(IbanRyhmitä(QStringLiteral("FI7765432100000782")), "FI77 6543 2100 0007 82");
    EXPECT_EQ(IbanRyhmitä(QStringLiteral("654321-782")), "654321-782");
}

TEST_F(TunnuksetTest, PaymentReferences)
{
    const struct { const char* viite; int16_t tulos; const char* puhdas; } tapaukset[] = {
        {"1232", 0, "1232"}, {"12 32", 0, "1232"}, {"", 0, ""}, {"1233", 1, "1233"},
        {"RF18 5390 0754 7034", 0, "RF18539007547034"}, {"rf18539007547034", 0, "RF18539007547034"},
        {"RF19539007547034", 3, "RF19539007547034"},
    };
    for (const auto& t : tapaukset) {
        QString viite = QString::fromLatin1(t.viite);
        EXPECT_EQ(ViitenumeroTarkasta(viite), t.tulos) << t.viite;
        EXPECT_EQ(viite, QString::fromLatin1(t.puhdas));
        EXPECT_EQ(VirheLippu, t.tulos == 0 ? 0 : 1) << t.viite;
    }
    QString viite = QStringLiteral("1233");
    ViitenumeroTarkasta(viite);
    EXPECT_EQ(VirheTeksti, "Virheellinen viitetieto");
    viite = QStringLiteral("RF19539007547034");
    ViitenumeroTarkasta(viite);
    EXPECT_EQ(VirheTeksti, "Virheellinen IBAN-tilinumeron tarkiste");
}

TEST_F(TunnuksetTest, PersonalIdentityCodes)
{
    const struct { const char* sotu; int16_t tulos; const char* viesti; } tapaukset[] = {
        {"131052-308T", 0, ""}, {"131052+308T", 0, ""}, {"131052A308T", 0, ""}, {"131052Y308T", 0, ""},
        {"131052-308t", -1, "Virheellinen SOTU-tarkiste"}, {"131052-308U", -1, "Virheellinen SOTU-tarkiste"},
        {"131052-UUUU", 0, ""}, {"131052*308T", -1, "SOTUn väliviiva virheellinen"},
        {"131052-", -1, "SOTUn tunnusosa puuttuu"}, {"", -1, "SOTUa ei ole"},
    };
    for (const auto& t : tapaukset) {
        QString viesti = QStringLiteral("vanha");
        EXPECT_EQ(SotuTarkasta(QString::fromLatin1(t.sotu), viesti), t.tulos) << t.sotu;
        EXPECT_EQ(viesti, QString::fromUtf8(t.viesti)) << t.sotu;
    }
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(TunnuksetTest, PersonalIdentityCodeWithABadDate)
{
    QString viesti;
    EXPECT_EQ(SotuTarkasta(QStringLiteral("310252-308T"), viesti), -1);
    EXPECT_EQ(viesti, "Virheellinen SOTUn pvm: 310252");
    EXPECT_EQ(ui.beeps, 1);
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_EQ(ui.shown.last().text, "Virheellinen SOTUn pvm: 310252. Sotun pvm-osan on oltava oikein.");
}

TEST_F(TunnuksetTest, BusinessIds)
{
    const struct { const char* tunnus; int16_t tulos; const char* viesti; } tapaukset[] = {
        {"1572860-0", 0, ""},
        {"1572860-1", -1, "Y-tunnus virheellinen: 1572860-1"},
        {"157286-00", -1, "Y-tunnuksen 8. merkki pitää olla - : 157286-00"},
        {"1572860", -1, "Y-tunnuksessa pitää olla 9 nroa (esim. 1234567-0): 1572860"},
        {"15728a0-0", -1, "Y-tunnuksessa saa olla vain seuraavia merkkejä: 01234567890-: 15728a0-0"},
        {"0000001-0", -1, "Y-tunnus virheellinen: 0000001-0"},
        {"0000030-0", -1, "Y-tunnus ei ole käytössä: 0000030-0"},
        {"0000030-5", -1, "Y-tunnus virheellinen: 0000030-5"},
    };
    for (const auto& t : tapaukset) {
        QString viesti;
        EXPECT_EQ(YtunnusTarkasta(QString::fromLatin1(t.tunnus), viesti), t.tulos) << t.tunnus;
        EXPECT_EQ(viesti, QString::fromUtf8(t.viesti)) << t.tunnus;
    }
}

}  // namespace
}  // namespace zelvo
