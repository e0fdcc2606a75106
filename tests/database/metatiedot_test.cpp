// Keyword questions about the database's structure.

#include "tietokanta_testikanta.h"

#include "database/kenttaominaisuudet.h"
#include "database/metatiedot.h"
#include "database/taulut.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::TestikannanAsetukset;
using test::TietokantaTestikanta;

// The keywords contain letters such as ä, so the narrow literal has to be decoded as UTF-8 to
// match.
QVariant Kysy(const QString& taulu, const QVariant& kenttä, const char* kysely)
{
    return DblaskutusTietoja(taulu, kenttä, QString::fromUtf8(kysely));
}

TEST(Metatiedot, TablesByPattern)
{
    TestikannanAsetukset asetukset;
    asetukset.lisätaulut = {QStringLiteral("Vienti_20091231"), QStringLiteral("MSOma"), QStringLiteral("Viennit2")};
    TietokantaTestikanta kanta(asetukset);
    EXPECT_EQ(Kysy(QStringLiteral("vienti_*"), QString(), "taulut"), QVariant(QStringLiteral("Vienti_20091231")));
    // Each # stands for one digit, so the eight of them match 20091231. The question mark in the
    // next pattern takes the place of the t in Viennit2.
    EXPECT_EQ(Kysy(QStringLiteral("vienti_########"), QString(), "TAULUT"), QVariant(QStringLiteral("Vienti_20091231")));
    EXPECT_EQ(Kysy(QStringLiteral("Vienni?2"), QString(), "taulut"), QVariant(QStringLiteral("Viennit2")));
    // An empty pattern lists the tables, separated by slashes. MSOma was added above to show that
    // such a name is left out of the list.
    const QString kaikki = Kysy(QString(), QString(), "Taulut").toString();
    EXPECT_TRUE(kaikki.startsWith(QStringLiteral("Parametrit/Tilit/")));
    EXPECT_FALSE(kaikki.contains(QStringLiteral("MS")));
}

TEST(Metatiedot, FieldsIndexesSlots)
{
    TietokantaTestikanta kanta;
    EXPECT_EQ(Kysy(QStringLiteral("Tosite"), QString(), "kenttälkm"), QVariant(4));
    EXPECT_EQ(Kysy(QStringLiteral("tosite"), QString(), "KENTTÄNIMET"),
              QVariant(QStringLiteral("Yksilöinti/Tositenumero/Luontipvm/Muutospvm")));
    EXPECT_EQ(Kysy(QStringLiteral("Vienti"), QString(), "taulunindeksit"),
              QVariant(QStringLiteral("Yksilöinti/Vienti/Tilinro/Tili_ja_selitys")));
    // A number in place of a field name is a position counted from zero. With a name, as on the
    // next line, the answer is the spelling stored in the table, whatever case was asked for.
    EXPECT_EQ(Kysy(QStringLiteral("Tilit"), 0, "kenttänimi"), QVariant(QStringLiteral("Yksilöinti")));
    EXPECT_EQ(Kysy(QStringLiteral("Tilit"), QStringLiteral("TILIN_NIMI"), "kenttänimi"), QVariant(QStringLiteral("Tilin_nimi")));
    // With no table given, the field argument is split at the dot into table and field.
    EXPECT_EQ(Kysy(QString(), QStringLiteral("Tilit.Tilin_nimi"), "kentänpituus"), QVariant(100));
    EXPECT_EQ(Kysy(QStringLiteral("Tilit"), QStringLiteral("Saldo"), "kentänpituus"), QVariant(8));
    EXPECT_EQ(Kysy(QStringLiteral("Tilit"), QStringLiteral("Saldo"), "kentäntyyppi"), QVariant(5));
    EXPECT_EQ(Kysy(QStringLiteral("Tilit"), QStringLiteral("Saldo"), "kentänmuoto"), QVariant(QStringLiteral("########,##0.00")));
    // A Muoto property stored on the field is what kentänmuoto returns, so the two modules have to
    // agree on the property's name.
    KenttäOminaisuusAseta(QStringLiteral("Tilit"), QStringLiteral("Tilin_nimi"), QStringLiteral("Muoto"), 10, QStringLiteral(">"));
    EXPECT_EQ(Kysy(QStringLiteral("Tilit"), QStringLiteral("Tilin_nimi"), "kentänmuoto"), QVariant(QStringLiteral(">")));
    // The slot number of an open table; a name that has no slot gives -1. That differs from the
    // yes-or-no questions below, where -1 means yes and 0 means no.
    EXPECT_EQ(Kysy(QStringLiteral("tilit"), QString(), "taulunro"), QVariant(1));
    EXPECT_EQ(Kysy(QStringLiteral("EiAuki"), QString(), "taulunro"), QVariant(-1));
    EXPECT_EQ(Kysy(QStringLiteral("Tilit"), QString(), "indeksi"), QVariant(QStringLiteral("Tilinro")));
    EXPECT_FALSE(Kysy(QStringLiteral("EiAuki"), QString(), "indeksi").isValid());
    EXPECT_EQ(Kysy(QStringLiteral("Tilit"), QString(), "onkotaulua"), QVariant(-1));
    EXPECT_EQ(Kysy(QStringLiteral("Tilit"), QStringLiteral("Saldo"), "Onkokenttää"), QVariant(-1));
    // Asking for a field of a missing table is an ordinary no and not a failure, so it puts up no
    // box.
    EXPECT_EQ(Kysy(QStringLiteral("EiOle"), QStringLiteral("Saldo"), "Onkokenttää"), QVariant(0));
    EXPECT_EQ(Kysy(QStringLiteral("EiOle"), QString(), "ONKOTAULUA"), QVariant(0));
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
}

// Names with Finnish letters and blanks are taken as they are, in any case.
TEST(Metatiedot, NamesWithFinnishLettersAndBlanks)
{
    TestikannanAsetukset asetukset;
    asetukset.lisätaulut = {QStringLiteral("Työmaan päiväkirja"), QStringLiteral("Määrät")};
    TietokantaTestikanta kanta(asetukset);
    EXPECT_EQ(Kysy(QStringLiteral("TYÖMAAN PÄIVÄKIRJA"), QString(), "onkotaulua"), QVariant(-1));
    // The first word of a table's name is not enough: the blank belongs to the name and does not
    // end it.
    EXPECT_EQ(Kysy(QStringLiteral("Työmaan"), QString(), "onkotaulua"), QVariant(0));
    EXPECT_EQ(Kysy(QStringLiteral("työmaan päiväkirja"), QString(), "kenttänimet"), QVariant(QStringLiteral("Nimi")));
    EXPECT_EQ(Kysy(QString(), QStringLiteral("MÄÄRÄT.nimi"), "kentänpituus"), QVariant(50));
    EXPECT_EQ(Kysy(QStringLiteral("MÄÄR*"), QString(), "taulut"), QVariant(QStringLiteral("Määrät")));
    // The blank in the pattern is matched literally, the star covers Työmaan, and each question
    // mark stands for one ä.
    EXPECT_EQ(Kysy(QStringLiteral("* p?iv?kirja"), QString(), "taulut"), QVariant(QStringLiteral("Työmaan päiväkirja")));
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
}

// In contrast to the existence questions, asking for a property of a missing field, or using an
// unknown keyword, returns an invalid value and shows one box per call.
TEST(Metatiedot, FailuresShowTheirBoxes)
{
    TietokantaTestikanta kanta;
    EXPECT_FALSE(Kysy(QStringLiteral("Tilit"), QStringLiteral("EiOle"), "kentäntyyppi").isValid());
    EXPECT_FALSE(Kysy(QStringLiteral("Tilit"), QString(), "tuntematon").isValid());
    ASSERT_EQ(kanta.ui.shown.size(), 2);
    // Just the part of the message with the keyword, table and field is compared, so other text
    // around it does not matter.
    EXPECT_TRUE(kanta.ui.shown[0].text.contains(QStringLiteral(
        "Tietokannan arvon/määrityksen palautuksessa.\r\nToiminto=kentäntyyppi\r\nTaulu=Tilit\r\nKenttä=EiOle\r\n")));
    EXPECT_EQ(kanta.ui.shown[1].text, QStringLiteral("Virheellinen kysely: 'DblaskutusTietoja'"));
}

}  // namespace
}  // namespace zelvo
