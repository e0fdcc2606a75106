// Reading the definitions file.

#include "database/maaritystiedosto.h"

#include "core/paivamaarat.h"
#include "database/kaava.h"
#include "database/kenttamaaritykset.h"
#include "yritystietokanta_testikanta.h"

#include <QFile>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(Maaritystiedosto, AvainsanatRajatJaKommentit)
{
    test::Yritystietokanta kanta;
    // Keywords work in either case. The blank after the comma in the second line is deliberate: it
    // becomes part of the constant's name, so ALV is stored twice under different names.
    QByteArray sisältö = "vakio,ALV=22\r\nVAKIO, ALV=23\r\n' vain kommentti\r\npvmmuoto,winmuoto\r\n"
                         "KAAVA,Kate=1+2\r\nVienti_euro,MUOTO=\"0.00\" ' huomautus\r\n";
    for (int i = 0; i < 21; ++i)
        sisältö += "VAKIO,V" + QByteArray::number(i) + "=1\r\n";
    kanta.tiedosto(QStringLiteral("ZelvoKp.Dat"), sisältö);
    MääritystiedostoLue();
    ASSERT_TRUE(kanta.päättymiset.isEmpty());
    // The counters hold the last index used, not the number of entries. The file has 2 + 21 = 23
    // constants but the table ends at index 20, so V18 is the last one kept and V19 and V20 are
    // dropped.
    EXPECT_EQ(VakioLkm, 20);
    EXPECT_EQ(VakioNimet[0], QStringLiteral("ALV"));
    EXPECT_EQ(VakioNimet[1], QStringLiteral(" ALV"));
    EXPECT_EQ(VakioNimet[20], QStringLiteral("V18"));
    // The word winmuoto empties the date format; the second reading, without that line, gives
    // dd.mm.yyyy.
    EXPECT_TRUE(PvmMuoto.isEmpty());
    EXPECT_EQ(SummaMuoto, QStringLiteral("######,##0.00"));
    EXPECT_EQ(KaavaLkm, 0);
    EXPECT_EQ(KaavaMääritykset[0], QStringLiteral("1+2"));
    EXPECT_EQ(KenttäOletusLkm, 0);
    EXPECT_EQ(KenttäOletusAvaimet[0], QStringLiteral("VIENTI_EURO"));
    // The text from the apostrophe on is cut off, but the blank before it stays in the definition.
    EXPECT_EQ(KenttäOletusMääritykset[0], QStringLiteral("MUOTO=\"0.00\" "));

    // A second reading replaces the tables.
    kanta.tiedosto(QStringLiteral("ZelvoKp.Dat"), "VAKIO,X=1\r\n");
    MääritystiedostoLue();
    EXPECT_EQ(VakioLkm, 0);
    // -1 stands for an empty table, since 0 already means one entry.
    EXPECT_EQ(KenttäOletusLkm, -1);
    EXPECT_EQ(PvmMuoto, QStringLiteral("dd.mm.yyyy"));
}

TEST(Maaritystiedosto, PuuttuvaTiedostoLopettaa)
{
    test::Yritystietokanta kanta;
    QFile::remove(kanta.polku(QStringLiteral("ZelvoKp.Dat")));
    MääritystiedostoLue();
    EXPECT_EQ(kanta.ui.lastText(), QStringLiteral("Määritystiedostoa 'ZelvoKp.Dat' ei löydy"));
    // The missing file is reported in a box and then ends the program once; the test database
    // records the ending instead of carrying it out.
    EXPECT_EQ(kanta.päättymiset.size(), 1);
}

}  // namespace
}  // namespace zelvo
