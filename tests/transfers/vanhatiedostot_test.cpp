// The earlier editions' files read as bytes: packed dates, the places of the balance values and
// of an entry's optional fields, account types, short records and doubles.

#include "transfers/vanhatiedostot.h"

#include "vanhakirjanpito.h"

#include "ScriptedUiServices.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(VanhatTiedostot, PackedDates)
{
    // The reader must choose the century itself: year 7 comes back as 2007 and year 95 as 1995.
    EXPECT_EQ(PakattuPvmPäiväksi(int16_t(-29745)), QDate(2007, 3, 15));
    EXPECT_EQ(PakattuPvmPäiväksi(int16_t(7167)), QDate(1995, 12, 31));
    EXPECT_EQ(test::Pakattu(QDate(2007, 3, 15)), -29745);
    test::ScriptedUiServices ui;
    // Neither value is a date: 0 would be day 0 of month 10 in year 78, and -32768 has year, month
    // and day all zero. Both read as today.
    EXPECT_EQ(PakattuPvmPäiväksi(0), QDate::currentDate());
    EXPECT_EQ(PakattuPvmPäiväksi(int16_t(-32768)), QDate::currentDate());
}

TEST(VanhatTiedostot, PlacesOfTheBalancesAndOptionalFields)
{
    test::VanhaKirjanpito vanha;
    vanha.lisäsaldo = true;
    vanha.kustannuspaikkoja = 4;
    vanha.tilit = {{1910, "Pankki", 'T', 1000.25, -75.5}, {1000, "VASTAAVAA", '2'}, {1001, "X", 'X'}};
    const std::optional<VanhatAsetukset> a = VanhatAsetuksetLue(vanha.paramet());
    ASSERT_TRUE(a);
    // Before it come the year's balance, the extra one and four for cost centres, so it is number
    // 1 + 1 + 4 + 1 = 7 and starts 92 + 8 * 6 = 140 past the name length.
    EXPECT_EQ(a->edellisenVuodenSaldonNumero(), 7);
    const QByteArray tilit = vanha.tilitTiedosto();
    const VanhaTili pankki = VanhaTiliLue(tilit, 1, *a);
    EXPECT_EQ(pankki.nimi, QStringLiteral("Pankki"));
    EXPECT_EQ(pankki.tilinro, 1910);
    EXPECT_EQ(pankki.tyyppi, -1);
    EXPECT_EQ(pankki.vuosisaldo, 1000.25);
    EXPECT_EQ(pankki.edellinenVuosi, -75.5);
    // The previous year's balance lies at N + 140 to N + 147 of the record.
    EXPECT_EQ(BinääriDoubleksi(tilit, 20 + 140), -75.5);
    // A digit type reads as its number, 'T' above as -1 and 'X' as 0.
    EXPECT_EQ(VanhaTiliLue(tilit, 2, *a).tyyppi, 2);
    EXPECT_EQ(VanhaTiliLue(tilit, 3, *a).tyyppi, 0);

    // With every optional field of an entry on, a wrong width in one shifts the places after it:
    // 16 + 30 = 46 first, then steps of 1, 1, 11 and 12.
    test::VanhaKirjanpito viennit;
    viennit.kustannuspaikkoja = 5;
    viennit.tositelajit = true;
    viennit.reskontralohkoja = 1;
    viennit.laskentakohdelohkoja = 1;
    viennit.määrät = true;
    const VanhatAsetukset b = *VanhatAsetuksetLue(viennit.paramet());
    const VientitietueenPaikat p = VientitietueenPaikatLaske(b);
    EXPECT_EQ(p.kustannuspaikka, 46);
    EXPECT_EQ(p.tositelaji, 47);
    EXPECT_EQ(p.reskontra, 48);
    EXPECT_EQ(p.laskentakohde, 59);
    EXPECT_EQ(p.määrä, 71);
    // Byte 0x84 is ä in the DOS code pages 437 and 850, so the text has to be decoded, not just
    // copied.
    viennit.viennit = {{3000, -12.5, QDate(2004, 5, 1), 12, "Myynti \x84", 3, 2, 77, "AB  ", 4.5}};
    const VanhaVienti v = VanhaVientiLue(viennit.päiväTiedosto(), b);
    EXPECT_EQ(v.tilinro, 3000);
    EXPECT_EQ(v.summa, -12.5);
    EXPECT_EQ(PakattuPvmPäiväksi(v.pakattuPvm), QDate(2004, 5, 1));
    EXPECT_EQ(v.tositenumero, 12);
    EXPECT_EQ(v.selitys, QStringLiteral("Myynti ä"));
    EXPECT_EQ(v.kustannuspaikka, 3);
    EXPECT_EQ(v.tositelaji, 2);
    EXPECT_EQ(v.asiakasnumero, 77);
    // The padding of this code is kept, unlike that of the account name above.
    EXPECT_EQ(v.laskentakohde, QStringLiteral("AB  "));
    EXPECT_EQ(v.määrä, 4.5);
}

TEST(VanhatTiedostot, RecordsDoublesAndNames)
{
    EXPECT_FALSE(BinääriDoubleksi(QByteArray(7, '\0'), 1));
    EXPECT_FALSE(VanhatAsetuksetLue(QByteArray()));

    QTemporaryDir kansio;
    test::VanhaKirjanpito vanha;
    vanha.viennit = {{1910, 1, QDate(2004, 1, 2), 1, "A"}, {1910, 2, QDate(2004, 1, 3), 2, "B"}};
    vanha.kirjoita(kansio.path());
    // A short last record still counts, its missing bytes zero.
    QFile päivä(kansio.path() + QStringLiteral("/Paiva.kp"));
    // Two records of 45 bytes and two bytes more make 92 bytes, which have to count as three
    // records.
    ASSERT_TRUE(päivä.open(QIODevice::Append));
    päivä.write("\x01\x02", 2);
    päivä.close();
    Päivätiedosto tiedosto;
    // The name is given in another letter case than Paiva.kp on disk, so the lookup must ignore
    // case.
    ASSERT_TRUE(tiedosto.avaa(VanhaTiedosto(kansio.path(), QStringLiteral("PAIVA.KP")), vanha.vientiTietueenPituus()));
    EXPECT_EQ(tiedosto.tietueita(), 3);
    EXPECT_EQ(tiedosto.tietue(3).size(), vanha.vientiTietueenPituus());
    // The voucher number lies at bytes 14 and 15, past the two bytes written.
    EXPECT_EQ(VanhaVientiLue(tiedosto.tietue(3), *VanhatAsetuksetLue(vanha.paramet())).tositenumero, 0);

    const QByteArray paramet = VanhaTiedostoLue(VanhaTiedosto(kansio.path(), QStringLiteral("Paramet.Kp")));
    EXPECT_EQ(paramet.size() % 128, 0);
    EXPECT_EQ(VanhaYritysnimi(kansio.path(), *VanhatAsetuksetLue(paramet)), QStringLiteral("Vanha Oy"));
    // Paramet.kp still holds the name at its start; the empty result shows that the name is taken
    // from pparamet.p00.
    QFile::remove(kansio.path() + QStringLiteral("/pparamet.p00"));
    EXPECT_TRUE(VanhaYritysnimi(kansio.path(), *VanhatAsetuksetLue(paramet)).isEmpty());
}

}  // namespace
}  // namespace zelvo
