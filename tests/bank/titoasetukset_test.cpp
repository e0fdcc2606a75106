#include "bank/titoasetukset.h"
#include "core/parametriteksti.h"

#include <gtest/gtest.h>

namespace zelvo::test {

TEST(TitoAsetukset, EmptyMemoGivesTheDefaults)
{
    const TitoAsetukset a = TitoAsetuksetLue(QString());
    EXPECT_TRUE(a.tiedosto.isEmpty());
    EXPECT_EQ(a.tulostusmuoto, 0);
    EXPECT_FALSE(a.tulostaMyösNollatiliotteet);
    EXPECT_TRUE(a.näytäOtot && a.näytäPanot && a.näytäTiliöimättömät && a.näytäTiliöidyt);
}

TEST(TitoAsetukset, SettingsGoBackAndOtherKeysStay)
{
    QString muistio;
    QString ehdotukset = QStringLiteral("sääntö");
    ParametriKäsittele(TitoAsetusosio, QStringLiteral("Ehdotukset"), ehdotukset, muistio, QStringLiteral("{Aseta}"));
    TitoAsetukset a;
    a.tiedosto = QStringLiteral("/tmp/tito; 1.txt");
    a.tulostusmuoto = 1;
    a.tulostaMyösNollatiliotteet = true;
    a.näytäPanot = false;
    a.näytäTiliöidyt = false;
    TitoAsetuksetAseta(muistio, a);
    const TitoAsetukset luettu = TitoAsetuksetLue(muistio);
    EXPECT_EQ(luettu.tiedosto, a.tiedosto);
    EXPECT_EQ(luettu.tulostusmuoto, 1);
    EXPECT_TRUE(luettu.tulostaMyösNollatiliotteet);
    EXPECT_TRUE(luettu.näytäOtot);
    EXPECT_FALSE(luettu.näytäPanot);
    EXPECT_TRUE(luettu.näytäTiliöimättömät);
    EXPECT_FALSE(luettu.näytäTiliöidyt);
    QString säilynyt;
    ParametriKäsittele(TitoAsetusosio, QStringLiteral("Ehdotukset"), säilynyt, muistio, QStringLiteral("{Arvo}"));
    EXPECT_EQ(säilynyt, QStringLiteral("sääntö"));
}

TEST(TitoAsetukset, FileDialogFilterIndex)
{
    struct Tapaus {
        const char16_t* nimi;
        int indeksi;
        const char16_t* alku;
    };
    const Tapaus tapaukset[] = {
        {u"/pankki/ote.TXT", 1, u"TXT-tiedostot"},
        {u"ote.prn", 2, u"TXT-tiedostot"},
        {u"/pankki/TITO0311.dat", 3, u"TXT-tiedostot"},
        {u"ote.tit", 4, u"TXT-tiedostot"},
        {u"  ote.dat ", 0, u"dat-tiedostot (*.dat)|*.dat|TXT-tiedostot"},
        {u"ote", 0, u"TXT-tiedostot"},
        {u"", 0, u"TXT-tiedostot"},
    };
    for (const Tapaus& t : tapaukset) {
        const TitoTiedostosuodatin s = TitoTiedostonSuodatin(QString::fromUtf16(t.nimi));
        EXPECT_EQ(s.indeksi, t.indeksi) << QString::fromUtf16(t.nimi).toStdString();
        EXPECT_TRUE(s.suodatin.startsWith(QString::fromUtf16(t.alku))) << s.suodatin.toStdString();
        EXPECT_TRUE(s.suodatin.endsWith(QStringLiteral("Kaikki tiedostot (*.*)|*.*")));
    }
}

TEST(TitoAsetukset, ShowFilterPairKeepsOneBoxOn)
{
    const TitoNäyttöpari yksi = TitoNäyttöpariTarkista(false, true, TitoSuuntapariViesti);
    EXPECT_FALSE(yksi.ensimmäinen);
    EXPECT_TRUE(yksi.toinen);
    EXPECT_TRUE(yksi.viesti.isEmpty());
    const TitoNäyttöpari ei = TitoNäyttöpariTarkista(false, false, TitoTiliöintipariViesti);
    EXPECT_TRUE(ei.ensimmäinen && ei.toinen);
    EXPECT_EQ(ei.viesti,
              QStringLiteral("Taulukossa täytyy näyttää ainakin toinen valinnoista (tiliöimättömät tai tiliöidyt)"));
}

}  // namespace zelvo::test
