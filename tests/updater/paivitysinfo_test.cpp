/*
 * Checks how an update's info text is parsed, how its change list is printed and how an update is
 * accepted or refused. Text goes through PäivitysinfoLue into a Päivitysinfo, which
 * MuutoksetTekstiksi and PäivitysPäätä then judge against the version in use. Parse errors travel
 * inside the same struct, so a faulty text still yields a result, and the decision must look at
 * its error list.
 */
#include "updater/paivitysinfo.h"

#include <gtest/gtest.h>

using namespace zelvo;

namespace {

const QString Info = QStringLiteral(
    "Tarkistekoodi:\r\n123\r\n456\r\n<loppu>\r\n\r\n"
    "YLEISINFO:\r\n  Uusi versio saatavana  \r\n\r\nLisätietoja\r\n<LOPPU>\r\n"
    "Uusin Versio:\r\n14e\r\n<loppu>\r\n"
    "Versio:\r\n14c\r\nKorjaus c\r\n<loppu>\r\n"
    "versio:\r\n14d\r\nKorjaus d\r\n<loppu>\r\n"
    "versio:\r\n14e\r\nUusi raportti\r\nToinen rivi\r\n<loppu>\r\n"
    "Ohjelma:\r\nkirjanpito\r\n<loppu>\r\nvaralla1:\r\n<loppu>\r\n");

TEST(Päivitysinfo, ReadsBlocksWithMixedCaseKeysAndEitherLineEnd)
{
    // The second pass strips each \r, yet the expected texts keep \r\n: the parser writes its own
    // line ends. Checksum lines are joined without any, so 123 and 456 give 123456.
    for (const QString& teksti : {Info, QString(Info).remove('\r')}) {
        const Päivitysinfo info = PäivitysinfoLue(teksti);
        EXPECT_EQ(info.tarkistekoodi, "123456");
        EXPECT_EQ(info.yleisinfo, "Uusi versio saatavana\r\n\r\nLisätietoja\r\n");
        EXPECT_EQ(info.uusinVersio, "14e");
        ASSERT_EQ(info.versiot.size(), 3);
        EXPECT_EQ(info.versiot[2].versio, "14e");
        EXPECT_EQ(info.versiot[2].muutokset, "Uusi raportti\r\nToinen rivi\r\n");
        EXPECT_TRUE(info.virheet.isEmpty());

        const QString viiva = QString(100, '-') + "\r\n";
        EXPECT_EQ(MuutoksetTekstiksi(info, "14d", false), "Versio 14e:\r\nUusi raportti\r\nToinen rivi\r\n" + viiva);
        // With true the version in use no longer limits the list. Each version's part ends in one
        // line of hyphens, so three lines mean three versions.
        EXPECT_EQ(MuutoksetTekstiksi(info, "14d", true).count(viiva), 3);
        EXPECT_TRUE(PäivitysPäätä(info, "14d").haettavissa);
    }
}

TEST(Päivitysinfo, DecidesWhetherTheUpdateMayBeFetched)
{
    struct Tapaus {
        QString info;
        QString käytössä;
        QString selitys;
    };
    const QString koodi = "tarkistekoodi:\n12345678\n<loppu>\n";
    // Each case but the last has a single ground for refusal. 15A is newer than 14d but needs at
    // least version 15 in use; the last has a newer version and a full checksum, so only its
    // unknown key can stop it.
    const QList<Tapaus> tapaukset{
        {koodi + "uusin versio:\n14d\n<loppu>\n", "14d",
         "Käytössä on sama ohjelmaversio (14d) kuin päivityskin. Eli ei voida hakea uudempaa versiota."},
        {koodi + "uusin versio:\n14c\n<loppu>\n", "14d",
         "Käytössä on uudempi ohjelmaversio (14d) kuin saatava päivitys (14c). Eli ei voida hakea uudempaa versiota."},
        {koodi, "14d", "Käytössä on uudempi ohjelmaversio (14d) kuin saatava päivitys (). Eli ei voida hakea uudempaa versiota."},
        {koodi + "uusin versio:\n15A\n<loppu>\n", "14d",
         "Käytössä oleva ohjelmaversio on 14d. Päivitys vaatii, että käytössä on vähintään versio 15"},
        {"tarkistekoodi:\n12\n<loppu>\nuusin versio:\n14e\n<loppu>\n", "14d",
         "HUOM! Haetussa info-tiedostossa ei ole päivityksen tarkistelukua."},
        {koodi + "uusin versio:\n14e\n<loppu>\nsalaisuus:\narvo\n<loppu>\n", "14d",
         "Luettavassa määrityksessä oli virhe => ei voi päivittää."},
    };
    for (const Tapaus& t : tapaukset) {
        const Päivityspäätös päätös = PäivitysPäätä(PäivitysinfoLue(t.info), t.käytössä);
        EXPECT_FALSE(päätös.haettavissa) << t.info.toStdString();
        EXPECT_EQ(päätös.selitys, t.selitys);
    }
    // Relies on the case with the unknown key staying last in the list.
    const Päivitysinfo virheellinen = PäivitysinfoLue(tapaukset.last().info);
    ASSERT_EQ(virheellinen.virheet.size(), 1);
    EXPECT_EQ(MääritysvirheTeksti(virheellinen.virheet[0]),
              "Päivitysmääritystiedostossa virheellinen määritys:\r\n'salaisuus:'\r\nMäärityksen tieto:\r\narvo\r\n\r\n");
}

}  // namespace
