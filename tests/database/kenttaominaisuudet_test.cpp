// Custom field properties and widening a text field.

#include "tietokanta_testikanta.h"

#include "database/kenttaominaisuudet.h"
#include "database/metatiedot.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Recordset.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::TietokantaTestikanta;

const QString Tilit = QStringLiteral("Tilit");
const QString Nimi = QStringLiteral("Tilin_nimi");
const QString Muoto = QStringLiteral("Muoto");

TEST(Kenttäominaisuudet, PropertiesCreatedReplacedRemoved)
{
    TietokantaTestikanta kanta;
    EXPECT_EQ(KenttäOminaisuusArvo(Tilit, Nimi, Muoto), QString());
    EXPECT_EQ(KenttäOminaisuusAseta(Tilit, Nimi, Muoto, 10, QString()), 0);
    EXPECT_EQ(KenttäOminaisuusAseta(Tilit, Nimi, Muoto, 10, QStringLiteral("######,##0.00")), -1);
    EXPECT_EQ(KenttäOminaisuusArvo(Tilit, Nimi, Muoto), QStringLiteral("######,##0.00"));
    EXPECT_EQ(KenttäOminaisuusAseta(Tilit, Nimi, Muoto, 10, QStringLiteral("0.0")), -1);
    EXPECT_EQ(KenttäOminaisuusArvo(Tilit, Nimi, Muoto), QStringLiteral("0.0"));
    EXPECT_EQ(KenttäOminaisuusAseta(Tilit, QString(), QStringLiteral("Käsittelytapa"), 10, QStringLiteral("Oma")), -1);
    EXPECT_EQ(KenttäOminaisuusArvo(Tilit, QString(), QStringLiteral("Käsittelytapa")), QStringLiteral("Oma"));
    EXPECT_EQ(KenttäOminaisuusAseta(Tilit, Nimi, Muoto, 10, QString()), -1);
    EXPECT_EQ(KenttäOminaisuusArvo(Tilit, Nimi, Muoto), QString());
    EXPECT_EQ(KenttäOminaisuusArvo(QStringLiteral("EiOle"), Nimi, Muoto), QString());
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
}

TEST(Kenttäominaisuudet, WideningKeepsTheValues)
{
    TietokantaTestikanta kanta;
    kanta.lisääRivi(Tilit, {{QStringLiteral("Tilinro"), QStringLiteral("1910")}, {Nimi, QStringLiteral("Kassa")}});
    kanta.lisääRivi(Tilit, {{QStringLiteral("Tilinro"), QStringLiteral("1920")}, {Nimi, QStringLiteral("Pankki")}});
    ASSERT_TRUE(TekstikenttäLevennä(Tilit, QStringLiteral("Tilinro"), 60));
    EXPECT_FALSE(Taulupaikat[TilitNro].auki());
    EXPECT_EQ(DblaskutusTietoja(Tilit, QStringLiteral("Tilinro"), QStringLiteral("kentänpituus")), QVariant(60));
    auto rivit = Tietokanta->openRecordset(QStringLiteral("select Tilinro, Tilin_nimi from Tilit order by Tilin_nimi"));
    ASSERT_TRUE(rivit && rivit->hasCurrentRecord());
    EXPECT_EQ(rivit->value(0), QVariant(QStringLiteral("1910")));
    rivit->moveNext();
    EXPECT_EQ(rivit->value(0), QVariant(QStringLiteral("1920")));
    EXPECT_FALSE(DblaskutusTietoja(Tilit, QStringLiteral("TMP"), QStringLiteral("onkokenttää")).toInt());
}

TEST(Kenttäominaisuudet, FailedWideningChangesNothing)
{
    TietokantaTestikanta kanta;
    jet::FieldDef tmp;
    tmp.name = QStringLiteral("TMP");
    tmp.size = 5;
    ASSERT_TRUE(Tietokanta->appendField(Tilit, tmp));
    kanta.lisääRivi(Tilit, {{QStringLiteral("Tilinro"), QStringLiteral("1910")}, {QStringLiteral("TMP"), QStringLiteral("x")}});
    EXPECT_FALSE(TekstikenttäLevennä(Tilit, QStringLiteral("Tilinro"), 60));
    EXPECT_EQ(DblaskutusTietoja(Tilit, QStringLiteral("Tilinro"), QStringLiteral("kentänpituus")), QVariant(10));
    EXPECT_EQ(DblaskutusTietoja(Tilit, QStringLiteral("TMP"), QStringLiteral("kentänpituus")), QVariant(5));
    // A name that would change the statement is refused before anything runs.
    EXPECT_FALSE(TekstikenttäLevennä(Tilit, QStringLiteral("Tilinro text(5); drop table Tilit"), 60));
    EXPECT_EQ(DblaskutusTietoja(Tilit, QString(), QStringLiteral("onkotaulua")), QVariant(-1));
}

}  // namespace
}  // namespace zelvo
