/*
 * Feeds made-up statement files as bytes to TitoTiedostoLue and checks the status, the message,
 * the converted text and the rows. The files are built from header and transaction records, then
 * damaged in one place so that a single check is reached. A refused file gives a message and no
 * rows; an accepted one keeps its character positions through the letter conversion. The cutting
 * of a text into statements is tested apart from the reading, through the offsets of
 * TitoTiliotteenRajaa.
 */
#include "TitoAineisto.h"

#include "bank/titoluku.h"
#include "bank/titoteksti.h"

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

const QString Nimi = QStringLiteral("tiliote.txt");

// Every refusal checked through this helper must also leave the rows empty; the caller compares
// only the message.
QString virheLuettuna(const QByteArray& tavut)
{
    const TitoLukutulos tulos = TitoTiedostoLue(tavut, Nimi);
    EXPECT_EQ(tulos.tila, TitoLukutulos::Tila::EiTitoMuotoa);
    EXPECT_TRUE(tulos.rivit.isEmpty());
    return tulos.viesti;
}

}  // namespace

TEST(TitoTeksti, TooShortFilesAreNotFound)
{
    // An empty file and one of seven characters, just below the limit, get the same answer as a
    // file that does not exist.
    for (const QByteArray& tavut : {QByteArray(), QByteArray("T001234")}) {
        const TitoLukutulos tulos = TitoTiedostoLue(tavut, Nimi);
        EXPECT_EQ(tulos.tila, TitoLukutulos::Tila::EiLöydy) << tavut.constData();
        EXPECT_EQ(tulos.viesti, QStringLiteral("Tito-tiedostoa tiliote.txt ei löydy"));
    }
    // Eight characters and the CR LF reach the checks.
    EXPECT_EQ(TitoTiedostoLue("T0012345", Nimi).tila, TitoLukutulos::Tila::EiTitoMuotoa);
}

TEST(TitoTeksti, FirstRecordChecksNameTheFirstFault)
{
    const QString alku = QStringLiteral("Luettava tiedosto \"tiliote.txt\" ei ole TITO-muodossa:\r\n");
    const QString otsake = TitoOtsake();
    struct Tapaus {
        QString teksti;
        QString virhe;
    };
    // Each record passes the checks before the one it is meant for. The last is cut to 6 + 315 =
    // 321 characters to agree with the length it states, so the fault is the stated length itself.
    const Tapaus tapaukset[] = {
        {QStringLiteral("X") + otsake.mid(1), QStringLiteral("Tiedoston aineistotunnus (ensimmäinen merkki) ei ole \"T\"")},
        {QStringLiteral("T01") + otsake.mid(3), QStringLiteral("Tiedoston Tietuetunnus (merkit 2 ja 3) eivät ole \"00\"")},
        {QStringLiteral("T00321") + otsake.mid(6, 315), QStringLiteral("Tiedoston Tietueen pituus ei ole 322 tavua")},
    };
    for (const Tapaus& tapaus : tapaukset)
        EXPECT_EQ(virheLuettuna(TitoTiedosto({tapaus.teksti})), alku + tapaus.virhe);
}

TEST(TitoTeksti, CheckDShowsTheCodesAtTheRecordEnd)
{
    const QString d = QStringLiteral("Tiedoston Tietueen jälkeen (paikoissa 323 ja 324) ei ole tietueen "
                                     "päättymismerkkejä (chr(13)+chr(10))\r\nMerkit ovat 323=");
    // LF alone after the header: the lines are one, so 323 is the LF and 324 the next record's T.
    const QByteArray lf = TitoTiedosto({TitoOtsake(), TitoTapahtumaTietue()}, QStringLiteral("\n"));
    const TitoLukutulos tulos = TitoTiedostoLue(lf, Nimi);
    EXPECT_TRUE(tulos.näytäMerkkikoodit);
    // Code 10 is the LF and 84 the letter T. The records and their LFs make 322 + 1 + 188 + 1 =
    // 512 characters, and the CR LF closing the line that was read brings 514.
    EXPECT_TRUE(tulos.viesti.endsWith(d + QStringLiteral("10 ja 324=84. Koko tiedoston pituus on 514 mrk.")))
        << tulos.viesti.toStdString();
    EXPECT_EQ(tulos.teksti.size(), 514);

    // A header shorter than its length: the missing positions are named missing.
    const QByteArray lyhyt = TitoTiedosto({TitoOtsake().left(300)});
    // 300 characters and the CR LF end at position 302, so neither 323 nor 324 exists.
    EXPECT_TRUE(virheLuettuna(lyhyt).endsWith(d + QStringLiteral("puuttuu ja 324=puuttuu. Koko tiedoston pituus on 302 mrk.")));
}

TEST(TitoTeksti, LettersAreConvertedOneForOne)
{
    // The DOS byte 148 is ö; "[" is Ä and "}" å; ";" is ":" everywhere.
    TitoTapahtumaTiedot tapahtuma;
    tapahtuma.nimi = QStringLiteral("[MP{RI; }SA");
    QByteArray tavut = TitoTiedosto({TitoOtsake(), TitoTapahtumaTietue(tapahtuma)});
    tavut.replace("ASIAKAS", "ASIAK\x94S");
    const TitoLukutulos tulos = TitoTiedostoLue(tavut, Nimi);
    ASSERT_EQ(tulos.rivit.size(), 1);
    // Upper and lower case have their own signs: "[" gives Ä but "{" gives ä.
    EXPECT_EQ(tulos.rivit[0].yritys, QStringLiteral("ÄMPäRI: åSA"));
    // Header and transaction with a CR LF each, 514 in all. Fields are found by position, so a
    // conversion that changed the length would shift everything after it.
    EXPECT_EQ(tulos.teksti.size(), 322 + 2 + 188 + 2);
    EXPECT_FALSE(tulos.teksti.contains(u';'));

    TitoTapahtumaTiedot dos;
    dos.nimi = QStringLiteral("ASIAKAS");
    QByteArray dosTavut = TitoTiedosto({TitoOtsake(), TitoTapahtumaTietue(dos)});
    // Seven bytes replace seven, which keeps the record at its stated length.
    dosTavut.replace("ASIAKAS", "ASIAK\x94S");
    EXPECT_EQ(TitoTiedostoLue(dosTavut, Nimi).rivit[0].yritys, QStringLiteral("ASIAKöS"));
}

TEST(TitoTeksti, StatementsAreCutBeforeEachHeader)
{
    const QString teksti = QStringLiteral("T00a\r\nT10b\r\nT00c\r\n");
    // The end, 11, leaves out the LF before the next header, while the next start, 12, is the
    // header itself. The two offsets are not interchangeable.
    const TitoTiliotteenRaja eka = TitoTiliotteenRajaa(teksti, 0);
    EXPECT_EQ(teksti.left(eka.loppu), QStringLiteral("T00a\r\nT10b\r"));
    EXPECT_EQ(teksti.mid(eka.seuraava), QStringLiteral("T00c\r\n"));
    // Continuing from the previous start finds no further header, so both offsets stop at the
    // text's length, 18, which ends a loop over the statements.
    const TitoTiliotteenRaja toka = TitoTiliotteenRajaa(teksti, eka.seuraava);
    EXPECT_EQ(toka.loppu, teksti.size());
    EXPECT_EQ(toka.seuraava, teksti.size());
}

}  // namespace zelvo::test
