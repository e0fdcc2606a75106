// The posting-suggestion rules apart from their grid: scores, reference conditions, splits,
// remarks, row lists, usage and the stored text.

#include "bank/titoehdotukset.h"
#include "core/luvut.h"

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

const QString CrLf = QStringLiteral("\r\n");

TitoTiliöintirivi tapahtuma(int64_t sentit, const QString& nimi = QStringLiteral("Sähkö Oy"))
{
    TitoTiliöintirivi r;
    r.summa = Currency::fromUnits(sentit * 100);
    r.yritys = nimi;
    r.kirjausselite = QStringLiteral("710 TILISIIRTO");
    r.saajanPankkitili = QStringLiteral("123456-789");
    r.tiliotenro = 1;
    return r;
}

TitoEhdotus ehdotus(const QString& suunta, const QString& tili)
{
    TitoEhdotus e = TitoTyhjäEhdotus();
    e[EhdotusSuunta] = suunta;
    e[suunta == TitoOtto ? EhdotusDebet : EhdotusKredit] = tili;
    return e;
}

std::optional<TitoKirjanpidonTili> tili(const QString& haettu)
{
    if (haettu == u"4000" || haettu == u"OST")
        return TitoKirjanpidonTili{QStringLiteral("Ostot"), 11, QStringLiteral(" 24, 0")};
    return std::nullopt;
}

}  // namespace

TEST(TitoEhdotukset, TheFirstFilledCriterionDecidesTheScore)
{
    struct Tapaus {
        const char* kuvaus;
        const char* saajanTili;
        const char* yritys;
        const char* selite;
        const char* viite;
        int pisteet;
    };
    const Tapaus tapaukset[] = {
        {"payee equal", "123456-789", "", "", "", 91},
        {"payee equal with reference", "123456-789", "", "", "X:LASKU", 92},
        {"payee equal, name differs: the name is not looked at", "123456-789", "muu oy", "", "", 91},
        {"payee differs, name equal: no match", "999999-1", "sähkö oy", "", "", 0},
        {"name equal in other capitals", "", "SÄHKÖ OY", "", "", 90},
        {"name contained", "", "sähkö", "", "", 70},
        {"name not contained", "", "vesi", "", "", 0},
        {"booking text equal", "", "", "710 tilisiirto", "", 20},
        {"booking text contained", "", "", "tilisiirto", "", 10},
        {"booking text contained, message condition", "", "", "tilisiirto", "X:LASKU", 15},
        {"booking text equal, reference condition", "", "", "710 tilisiirto", "V:456", 26},
        {"booking text, failing condition", "", "", "tilisiirto", "X:lasku", 0},
        {"only a reference condition never matches", "", "", "", "456", 0},
    };
    TitoTiliöintirivi rivi = tapahtuma(-5000);
    rivi.selitys = QStringLiteral("LASKU 123");
    rivi.lisäviite = QStringLiteral("00000000000004567890");
    for (const Tapaus& t : tapaukset) {
        TitoEhdotus e = ehdotus(TitoOtto, QStringLiteral("4000"));
        e[EhdotusSaajanTili] = QString::fromUtf8(t.saajanTili);
        e[EhdotusYritys] = QString::fromUtf8(t.yritys);
        e[EhdotusKirjausselite] = QString::fromUtf8(t.selite);
        e[EhdotusViitenumero] = QString::fromUtf8(t.viite);
        EXPECT_EQ(TitoEhdotuksenPisteet(e, rivi), t.pisteet) << t.kuvaus;
    }
    // The direction must agree.
    TitoEhdotus pano = ehdotus(TitoPano, QStringLiteral("3000"));
    pano[EhdotusYritys] = QStringLiteral("sähkö");
    EXPECT_EQ(TitoEhdotuksenPisteet(pano, rivi), 0);
    EXPECT_EQ(TitoEhdotuksenPisteet(pano, tapahtuma(0)), 70);
}

TEST(TitoEhdotukset, ReferenceConditions)
{
    TitoTiliöintirivi rivi = tapahtuma(-100);
    rivi.selitys = QStringLiteral("Lasku 77\r\nTilaus 5");
    rivi.lisäviite = QStringLiteral("00000000000004567890");
    struct Tapaus {
        const char* ehto;
        int pisteet;
    };
    const Tapaus tapaukset[] = {{"", 0},       {"V:00456", 6},  {"O:890", 6},   {"V:567", -1}, {"O:456", -1},
                                {"678", 6},    {"999", -1},     {"X:Lasku", 5}, {"X:LASKU", -1}, {"v:456", -1},
                                {"X:77", 5}};
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(TitoViiteehdonPisteet(QString::fromUtf8(t.ehto), rivi), t.pisteet) << t.ehto;
    // Without an additional reference only a condition of zeros holds.
    rivi.lisäviite.clear();
    EXPECT_EQ(TitoViiteehdonPisteet(QStringLiteral("V:000"), rivi), 6);
    EXPECT_EQ(TitoViiteehdonPisteet(QStringLiteral("O:1"), rivi), -1);
    EXPECT_EQ(TitoViiteehdonPisteet(QStringLiteral("123"), rivi), -1);

    for (const char* kelpaa : {"", "1234", "V:123", "O:9", "X:mitä vain"})
        EXPECT_TRUE(TitoViiteehtoKelpaa(QString::fromUtf8(kelpaa))) << kelpaa;
    for (const char* ei : {"V:12A", "Z:1", "ABC", "V:"})
        EXPECT_FALSE(TitoViiteehtoKelpaa(QString::fromUtf8(ei))) << ei;
}

TEST(TitoEhdotukset, SplitOverAccountsByTheMessageAmounts)
{
    TitoEhdotus jako = ehdotus(TitoOtto, QStringLiteral("4000"));
    jako[EhdotusYritys] = QStringLiteral("sähkö");
    jako[EhdotusJako] = QStringLiteral("jako:ennpid\r\n01 4000,Osa 1\r\n00 9999,ohitetaan\r\n02 2940,Osa 2");
    QVector<TitoEhdotus> ehdotukset{jako};
    QVector<TitoTiliöintirivi> rivit{tapahtuma(-125000), tapahtuma(-130000)};
    for (TitoTiliöintirivi& r : rivit)
        r.selitys = QStringLiteral("01=1000,00/\r\n02=250,00/");
    TitoEhdotuksetTee(ehdotukset, rivit, false, {});

    EXPECT_EQ(rivit[0].debetTili, QStringLiteral("4000\r\n2940"));
    EXPECT_TRUE(rivit[0].kreditTili.isEmpty());
    EXPECT_EQ(rivit[0].jakosummat, QStringLiteral("-1000,00\r\n-250,00"));
    EXPECT_EQ(rivit[0].vientiselitys, QStringLiteral("Osa 1\r\nOsa 2"));
    EXPECT_EQ(rivit[0].huomautukset, QStringLiteral("Tiliotteen summa jaetaan useammalle tilille."));
    EXPECT_EQ(rivit[1].huomautukset, QStringLiteral("Tiliotteen summa jaetaan useammalle tilille.\r\n HUOM! Titon summa ")
                                         + RahaTekstiksi(-1300) + QStringLiteral(" jaetaan useammalle tilille,\r\n mutta loppusumma ")
                                         + RahaTekstiksi(-1250) + QStringLiteral(" ei täsmää!"));
    EXPECT_EQ(ehdotukset[0][EhdotusRivinrot], QStringLiteral(",1,2"));

    // One taken line: no split remark and no total check; only the first line: all empty.
    ehdotukset[0][EhdotusJako] = QStringLiteral("JAKO:ENNPID\r\n01 4000,Osa 1");
    QVector<TitoTiliöintirivi> yksi{tapahtuma(-130000)};
    yksi[0].selitys = QStringLiteral("01=1000,00/");
    TitoEhdotuksetTee(ehdotukset, yksi, false, {});
    EXPECT_EQ(yksi[0].jakosummat, QStringLiteral("-1000,00"));
    EXPECT_TRUE(yksi[0].huomautukset.isEmpty());
    ehdotukset[0][EhdotusJako] = QStringLiteral("JAKO:ENNPID");
    QVector<TitoTiliöintirivi> tyhjä{tapahtuma(-100)};
    TitoEhdotuksetTee(ehdotukset, tyhjä, false, {});
    EXPECT_TRUE(tyhjä[0].debetTili.isEmpty());
    EXPECT_TRUE(tyhjä[0].jakosummat.isEmpty());
    EXPECT_TRUE(tyhjä[0].vientiselitys.isEmpty());
}

TEST(TitoEhdotukset, AFaultySplitIsPassedOverWithItsWarning)
{
    TitoEhdotus huono = ehdotus(TitoOtto, QStringLiteral("4000"));
    huono[EhdotusSaajanTili] = QStringLiteral("123456-789");
    huono[EhdotusJako] = QStringLiteral("JAKO\r\n01 4000,x");
    TitoEhdotus hyvä = ehdotus(TitoOtto, QStringLiteral("4100"));
    hyvä[EhdotusYritys] = QStringLiteral("sähkö");
    QVector<TitoEhdotus> ehdotukset{huono, hyvä};
    QVector<TitoTiliöintirivi> rivit{tapahtuma(-100)};
    QStringList varoitukset;
    TitoEhdotuksetTee(ehdotukset, rivit, false, [&](const QString& v) { varoitukset << v; });
    EXPECT_EQ(varoitukset, QStringList{QStringLiteral("Virhe jakoehdon ensimmäisellä rivillä: JAKO\r\n01 4000,x")});
    EXPECT_EQ(rivit[0].debetTili, QStringLiteral("4100"));
    EXPECT_EQ(ehdotukset[0][EhdotusRivinrot], QString());
    EXPECT_EQ(ehdotukset[1][EhdotusRivinrot], QStringLiteral(",1"));
}

TEST(TitoEhdotukset, TheRunPostsRemarksAndListsRows)
{
    TitoEhdotus ensimmäinen = ehdotus(TitoOtto, QStringLiteral("4000"));
    ensimmäinen[EhdotusYritys] = QStringLiteral("sähkö");
    ensimmäinen[EhdotusViitePakollinen] = QStringLiteral("-1");
    ensimmäinen[EhdotusHuomauta] = QStringLiteral("Tarkista jakso");
    TitoEhdotus tasapisteet = ehdotus(TitoOtto, QStringLiteral("4100"));
    tasapisteet[EhdotusYritys] = QStringLiteral("SÄHKÖ");
    TitoEhdotus selite = ehdotus(TitoPano, QStringLiteral("3000"));
    selite[EhdotusKirjausselite] = QStringLiteral("tilisiirto");
    selite[EhdotusVientiselitys] = QStringLiteral("  Myynti  ");
    QVector<TitoEhdotus> ehdotukset{ensimmäinen, tasapisteet, selite};

    QVector<TitoTiliöintirivi> rivit{tapahtuma(-5000), tapahtuma(2000, QString()), tapahtuma(-100),
                                     tapahtuma(-200), tapahtuma(300, QString())};
    rivit[1].vientiselityksenLiite = QStringLiteral(" (2 kpl)");
    rivit[2].koonti = true;
    rivit[3].debetTili = QStringLiteral("1910");      // already posted
    rivit[4].kreditTili = QStringLiteral("MYY");      // a search code is not posted
    rivit[4].huomautukset = QStringLiteral("KORJAUS!");
    selite[EhdotusVientiselitys].clear();
    TitoEhdotuksetTee(ehdotukset, rivit, false, {});

    // Equal scores: the rule higher up wins.
    EXPECT_EQ(rivit[0].debetTili, QStringLiteral("4000"));
    EXPECT_EQ(rivit[0].vientiselitys, QStringLiteral("Sähkö Oy"));
    EXPECT_EQ(rivit[0].huomautukset, QStringLiteral("Viite puuttuu.\r\n Tarkista jakso."));
    EXPECT_EQ(rivit[1].kreditTili, QStringLiteral("3000"));
    EXPECT_EQ(rivit[1].vientiselitys, QStringLiteral("Myynti"));
    EXPECT_TRUE(rivit[2].debetTili.isEmpty());
    EXPECT_EQ(rivit[3].debetTili, QStringLiteral("1910"));
    EXPECT_EQ(rivit[4].kreditTili, QStringLiteral("3000"));
    EXPECT_TRUE(rivit[4].huomautukset.isEmpty());
    EXPECT_EQ(ehdotukset[0][EhdotusRivinrot], QStringLiteral(",1"));
    EXPECT_EQ(ehdotukset[1][EhdotusRivinrot], QString());
    EXPECT_EQ(ehdotukset[2][EhdotusRivinrot], QStringLiteral(",2,5"));

    // Run again: rows already posted are skipped, nothing is listed twice.
    TitoEhdotuksetTee(ehdotukset, rivit, false, {});
    EXPECT_EQ(ehdotukset[2][EhdotusRivinrot], QStringLiteral(",2,5"));
    // With "Käsittele myös jo tiliöidyt" the lists start over and posted rows are tested too.
    TitoEhdotuksetTee(ehdotukset, rivit, true, {});
    EXPECT_EQ(ehdotukset[0][EhdotusRivinrot], QStringLiteral(",1,4"));
    EXPECT_EQ(rivit[3].debetTili, QStringLiteral("4000"));
    // The entry text without a suggestion or name: the booking text and its suffix.
    ehdotukset[2][EhdotusVientiselitys].clear();
    TitoEhdotuksetTee(ehdotukset, rivit, true, {});
    EXPECT_EQ(rivit[1].vientiselitys, QStringLiteral("710 TILISIIRTO (2 kpl)"));

    const QVector<bool> täyttävät = TitoEhdotuksenTäyttävät(ehdotukset[2], rivit);
    EXPECT_EQ(täyttävät, (QVector<bool>{false, true, false, false, true}));
    EXPECT_EQ(TitoEhdotuksenTäyttävät(TitoTyhjäEhdotus(), rivit), QVector<bool>(5, false));
}

TEST(TitoEhdotukset, UsageAndRowLists)
{
    QVector<TitoEhdotus> ehdotukset{ehdotus(TitoOtto, QStringLiteral("4000")), ehdotus(TitoPano, QStringLiteral("3000"))};
    ehdotukset[0][EhdotusRivinrot] = QStringLiteral(",5,15,50");
    ehdotukset[0][EhdotusKäyttölkm] = QStringLiteral("7");
    ehdotukset[1][EhdotusKäyttölkm] = QStringLiteral("2");
    ehdotukset[1][EhdotusViimKäytetty] = QStringLiteral("01.01.2011");
    TitoRiviPoistaEhdotuksilta(ehdotukset, 5);
    EXPECT_EQ(ehdotukset[0][EhdotusRivinrot], QStringLiteral(",15,50"));
    TitoRiviPoistaEhdotuksilta(ehdotukset, 1);
    EXPECT_EQ(ehdotukset[0][EhdotusRivinrot], QStringLiteral(",15,50"));
    TitoRiviPoistaEhdotuksilta(ehdotukset, 50);
    EXPECT_EQ(ehdotukset[0][EhdotusRivinrot], QStringLiteral(",15"));
    TitoEhdotustenKäyttöPäivitä(ehdotukset, QStringLiteral("31.03.2011"));
    EXPECT_EQ(ehdotukset[0][EhdotusKäyttölkm], QStringLiteral("8"));
    EXPECT_EQ(ehdotukset[0][EhdotusViimKäytetty], QStringLiteral("31.03.2011"));
    EXPECT_EQ(ehdotukset[1][EhdotusKäyttölkm], QStringLiteral("2"));
    EXPECT_EQ(ehdotukset[1][EhdotusViimKäytetty], QStringLiteral("01.01.2011"));
}

TEST(TitoEhdotukset, StoredTextRoundTrip)
{
    TitoEhdotus jako = ehdotus(TitoOtto, QStringLiteral(" 4000 "));
    jako[EhdotusYritys] = QStringLiteral("Sähkö");
    jako[EhdotusViitePakollinen] = QStringLiteral("-1");
    jako[EhdotusJako] = QStringLiteral("JAKO:ENNPID\r\n01 4000,Osa 1");
    TitoEhdotus hakukoodi = ehdotus(TitoPano, QStringLiteral("OST"));
    // The shown columns are stored as they stand and recomputed when read.
    for (TitoEhdotus* e : {&jako, &hakukoodi}) {
        (*e)[EhdotusTilinNimi] = QStringLiteral("Ostot");
        (*e)[EhdotusAlvKoodi] = QStringLiteral("11");
        (*e)[EhdotusAlvProsentti] = QStringLiteral("24");
    }
    TitoEhdotus tuntematon = ehdotus(TitoPano, QStringLiteral("9999"));
    tuntematon[EhdotusTilinNimi] = QStringLiteral("*** virheellinen tili ***");
    TitoEhdotus tyhjä = TitoTyhjäEhdotus();
    tyhjä[EhdotusLuontipvm] = QStringLiteral("01.03.2011");
    const QString teksti = TitoEhdotuksetTekstiksi({jako, hakukoodi, tuntematon, tyhjä});
    EXPECT_EQ(teksti.count(CrLf), 3);
    EXPECT_EQ(teksti.section(CrLf, 0, 0),
              QStringLiteral("4000\t\tOstot\t11\t24\t\tSähkö\t\t\t\t\t\t\t-1\t\tJAKO:ENNPID|01 4000,Osa 1"));

    const QVector<TitoEhdotus> luetut = TitoEhdotuksetLue(teksti, tili);
    ASSERT_EQ(luetut.size(), 3);
    EXPECT_EQ(luetut[0][EhdotusSuunta], TitoOtto);
    EXPECT_EQ(luetut[0][EhdotusJako], QStringLiteral("JAKO:ENNPID\r\n01 4000,Osa 1"));
    EXPECT_EQ(luetut[0][EhdotusAlvKoodi], QStringLiteral("11"));
    EXPECT_EQ(luetut[0][EhdotusAlvProsentti], QStringLiteral("24"));
    // A search code is read back and resolved for the name.
    EXPECT_EQ(luetut[1][EhdotusSuunta], TitoPano);
    EXPECT_EQ(luetut[1][EhdotusKredit], QStringLiteral("OST"));
    EXPECT_EQ(luetut[1][EhdotusTilinNimi], QStringLiteral("Ostot"));
    EXPECT_EQ(luetut[2][EhdotusTilinNimi], QStringLiteral("*** virheellinen tili ***"));
    EXPECT_TRUE(luetut[2][EhdotusAlvKoodi].isEmpty());
    EXPECT_EQ(TitoEhdotuksetTekstiksi(luetut), teksti);
    EXPECT_TRUE(TitoEhdotuksetLue(QString(), tili).isEmpty());
}

}  // namespace zelvo::test
