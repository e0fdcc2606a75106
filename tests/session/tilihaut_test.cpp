#include "sovellustoiminto_kanta.h"

#include "session/tilihaut.h"
#include "database/parametrivarasto.h"
#include "forms/kenttakuvaus.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Yrityskanta;

TEST(Tilihaut, SortKeyOfTheChart)
{
    struct Tapaus {
        int16_t perustilikartta;
        const char* tilinro;
        const char* tyyppi;
        double avain;
    };
    const Tapaus tapaukset[] = {
        {0, "2345", "-1", 2345},     {0, "23456", "-1", 2345.6},  {0, "234567", "-1", 2345.67},
        {0, "234567", "1", 2345.67}, {0, "300", "-1", 300},       {1, "3000", "1", 2999.991},
        {1, "3000", "8", 3009.008},  {1, "300", "-1", 2999.99},   {1, "300_", "2", 2999.992},
        {1, "2345", "-1", 2345},     {1, "3000", "0", 2999.990},  {1, "300_", "9", 3009.998},
    };
    for (const Tapaus& t : tapaukset) {
        Perustilikartta = t.perustilikartta;
        EXPECT_NEAR(TilinroLajitteluLaske(QString::fromUtf8(t.tilinro), QString::fromUtf8(t.tyyppi)), t.avain, 1e-9)
            << t.tilinro << " " << t.tyyppi << " " << t.perustilikartta;
    }
    Perustilikartta = 0;
}

TEST(Tilihaut, RecentAccountsNeverTwiceAndTenAtMost)
{
    ViimeisetTilit.fill(QString());
    ViimeisetTilitViimeinen = 0;
    int16_t liput = 1;
    const auto lisää = [&liput](const QString& tili) {
        QString nro = tili;
        QString nimi = QStringLiteral("N") + tili;
        ViimeisetTilitLisää(nro, nimi, QStringLiteral("Ylläpitoruutu"), QString(), liput);
    };
    lisää(QStringLiteral("A"));
    lisää(QStringLiteral("B"));
    lisää(QStringLiteral("C"));
    EXPECT_EQ((QStringList{ViimeisetTilit[0], ViimeisetTilit[1], ViimeisetTilit[2], ViimeisetTilit[3]}),
              (QStringList{QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    lisää(QStringLiteral("B"));
    EXPECT_EQ((QStringList{ViimeisetTilit[1], ViimeisetTilit[2], ViimeisetTilit[3]}),
              (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    EXPECT_EQ(ViimeisetTilitNimet[3], QStringLiteral("NB"));
    for (const QString tili : {"D", "E", "F", "G", "H", "I", "J"})
        lisää(tili);
    EXPECT_EQ(ViimeisetTilit[0], QStringLiteral("A"));  // the tenth fills element 0
    EXPECT_EQ(ViimeisetTilit[9], QStringLiteral("J"));
    lisää(QStringLiteral("K"));
    EXPECT_EQ(ViimeisetTilit[0], QStringLiteral("C"));  // the oldest went
    EXPECT_EQ(ViimeisetTilit[9], QStringLiteral("K"));
    EXPECT_EQ(ViimeisetTilitViimeinen, 9);
    ViimeisetTilit.fill(QString());
    ViimeisetTilitViimeinen = 0;
}

TEST(Tilihaut, LookupsQuietOnlyForANumberMode)
{
    Yrityskanta kanta;
    kanta.tili(QStringLiteral("1910"), QStringLiteral("Pankki  "), -1, 1910, 0, 0, QString(), QStringLiteral("PANK"));
    kanta.tili(QStringLiteral("1900"), QStringLiteral("Rahat"), 1, 1900, 0, 0, QString(), QStringLiteral("OTS"));
    EXPECT_EQ(TiliOnko(QStringLiteral("1910")), -1);
    EXPECT_EQ(TiliOnko(QStringLiteral("1999"), 1), 0);
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
    EXPECT_EQ(TiliOnko(QStringLiteral("1999"), QStringLiteral("1")), 0);
    EXPECT_EQ(kanta.ui.lastText(), QStringLiteral("Tiliä 1999 ei ole"));

    QString haku = QStringLiteral("PANK");
    EXPECT_EQ(TiliHakukoodilla(haku, 1), -1);
    EXPECT_EQ(haku, QStringLiteral("1910"));
    QString otsikko = QStringLiteral("OTS");
    EXPECT_EQ(TiliHakukoodilla(otsikko, 1), 0);  // a heading's search code is not found
    QString lainaus = QStringLiteral("x' or 'a'='a");
    EXPECT_EQ(TiliHakukoodilla(lainaus, 1), 0);

    EXPECT_EQ(TilinNimiSoluun(QStringLiteral("TilinNimi"), {QStringLiteral("1910")}).toString(), QStringLiteral("Pankki"));
    EXPECT_EQ(TilinNimiSoluun(QStringLiteral("tilinnimi"), {QStringLiteral("1999"), 2}).toString(), QStringLiteral("ei ole"));
    EXPECT_EQ(TilinNimiSoluun(QStringLiteral("tilinnimi"), {QStringLiteral("1999")}).toString(),
              QStringLiteral("Tiliä 1999 ei ole"));
    EXPECT_EQ(TilinNimiSoluun(QStringLiteral("tilinnimi"), {QString()}).toString(), QString());
    EXPECT_FALSE(TilinNimiSoluun(QStringLiteral("muu"), {QStringLiteral("1910")}).isValid());
}

TEST(Tilihaut, EntryFieldSetUp)
{
    Yrityskanta kanta;
    kanta.parametri(QStringLiteral("Tositenron_max_des_arvo"), QStringLiteral("0"));
    TositenroNäppäilyAseta(QStringLiteral("Tositenro,Keypress"));
    EXPECT_EQ(KenttäPituus, 8);
    EXPECT_EQ(KenttäSallitutMerkit, QStringLiteral("0123456789"));
    EXPECT_EQ(KenttäTyyppi, 2);
    EXPECT_EQ(KenttäMaksimi, 99999999);
    kanta.parametri(QStringLiteral("Tositenron_max_des_arvo"), QStringLiteral("9"));
    TositenroNäppäilyAseta(QStringLiteral("Tositenro,Keypress"));
    EXPECT_EQ(KenttäPituus, 12);
    EXPECT_EQ(KenttäSallitutMerkit, QStringLiteral("0123456789,"));
    EXPECT_EQ(KenttäLukuarvo, 9);
    KenttäkuvausTyhjennä();

    EXPECT_EQ(TilejäAvattuTarkasta(), -1);
    EXPECT_EQ(kanta.ui.lastText(), QStringLiteral("Yhtään tiliä ei ole avattu"));
    kanta.tili(QStringLiteral("1910"), QStringLiteral("Pankki"), -1, 1910);
    EXPECT_EQ(TilejäAvattuTarkasta(), 0);
}

TEST(Tilihaut, HeadingRowsInAccountGrids)
{
    SoluTyyli tyyli{0x000000, 0xFFFFFF, false};
    TiliGridRivinTyyli(1, {QStringLiteral("1"), QStringLiteral("Tilinro"), QString()}, tyyli);
    EXPECT_EQ(tyyli.etuväri, 0xFFFFFFu);
    SoluTyyli nimi;
    TiliGridRivinTyyli(1, {QStringLiteral("2"), QStringLiteral("DataGrid1"), QStringLiteral("Tilin_nimi")}, nimi);
    EXPECT_TRUE(nimi.lihavoitu);
    SoluTyyli tili;
    TiliGridRivinTyyli(1, {QStringLiteral("-1"), QStringLiteral("Tilin_nimi"), QString()}, tili);
    EXPECT_FALSE(tili.lihavoitu);
    SoluTyyli ilman;
    TiliGridRivinTyyli(1, {std::nullopt, QStringLiteral("Tilin_nimi"), QString()}, ilman);
    TiliGridRivinTyyli(0, {QStringLiteral("1"), QStringLiteral("Tilin_nimi"), QString()}, ilman);
    EXPECT_FALSE(ilman.lihavoitu);
}

}  // namespace
}  // namespace zelvo
