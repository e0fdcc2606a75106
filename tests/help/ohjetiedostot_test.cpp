// The help text files: records, index and header byte by byte, reading back, and the limits.

#include "ohjeikkuna_kehys.h"

#include "help/ohjetiedostot.h"

#include <QFile>

namespace zelvo::test {

namespace {

class Ohjetiedostot : public OhjeKehys {};

// A 16-bit value at byte position (from 1) of a record.
int16_t luku(const QByteArray& tietue, int tavu)
{
    // The low byte comes first: bytes 0x64 and 0x7E give 0x7E64, or 32356. The casts to uint8_t
    // keep a byte above 127 from turning negative and spoiling the sum.
    return int16_t(uint8_t(tietue.at(tavu - 1)) | (uint8_t(tietue.at(tavu)) << 8));
}

QByteArray tavuina(std::initializer_list<int> arvot)
{
    QByteArray tulos;
    for (int arvo : arvot)
        tulos.append(char(arvo));
    return tulos;
}

}  // namespace

// A record is 10 bytes and the first one gives a byte to the record count. Length 9 fills one
// record exactly, 10 needs 11 bytes and so two, 19 fills two, and 20 needs three.
TEST_F(Ohjetiedostot, TextsTakeRecordsByTheirLengthAndTheHeaderKeepsTheLastPointer)
{
    avaa();
    const struct {
        int pituus;
        int tietueita;
    } tapaukset[] = {{9, 1}, {10, 2}, {19, 2}, {20, 3}};
    int16_t viimeinen = 0;
    int16_t numero = 1;
    for (const auto& t : tapaukset) {
        OhjetekstiKirjoita(OhjeikkunanTiedosto, numero, QString(t.pituus, QLatin1Char('x')));
        // Each text starts right after the last: pointers 1, 2, 4 and 6, with 8 as the final value
        // in the header.
        const int16_t alku = viimeinen + 1;
        viimeinen = int16_t(viimeinen + t.tietueita);
        EXPECT_EQ(luku(tietue(0, OhjeOtsikkotietue), 3), viimeinen) << t.pituus;
        EXPECT_EQ(uint8_t(tietue(0, alku + 410).at(0)), t.tietueita) << t.pituus;
        // An index record holds five two-byte pointers. Numbers 1 to 4 are all in record 11, at
        // positions 1, 3, 5 and 7.
        EXPECT_EQ(luku(tietue(0, 11), 2 * (numero - 1) + 1), alku) << t.pituus;
        ++numero;
    }
    // 410 records of header and index and 8 of text make 4180 bytes.
    EXPECT_EQ(tavut(0).size(), (410 + viimeinen) * 10);
}

TEST_F(Ohjetiedostot, ATextIsWrittenByteForByteInWindows1252)
{
    avaa();
    OhjetekstiKirjoita(OhjeikkunanTiedosto, 6, QStringLiteral("  Ääni: 12 €  "));
    // "Ääni: 12 €" is 10 characters: two records, the rest filled with spaces.
    EXPECT_EQ(tietue(0, 411), tavuina({2, 0xC4, 0xE4, 'n', 'i', ':', ' ', '1', '2', ' '}));
    // The euro sign is the single byte 0x80 in Windows-1252. The spaces around the text given
    // above were dropped before writing.
    EXPECT_EQ(tietue(0, 412), QByteArray("\x80         ", 10));
    // Number 6 is the first slot of record 12.
    EXPECT_EQ(tietue(0, 12), tavuina({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Record 3 holds the last pointer at position 3, here 2, the records left behind at position
    // 5, here 0, and the highest number at position 7, here 6.
    EXPECT_EQ(tietue(0, 3), tavuina({0, 0, 2, 0, 0, 0, 6, 0, 0, 0}));
    EXPECT_EQ(tietue(0, 11), QByteArray(10, '\0'));
    EXPECT_EQ(OhjetekstiLue(OhjeikkunanTiedosto, 6).trimmed(), QStringLiteral("Ääni: 12 €"));
}

TEST_F(Ohjetiedostot, TheHighestNumberOnlyGrows)
{
    {
        // The inner block closes this file before avaa() opens it, so the changed bytes are on
        // disk by then.
        QFile f(polku(VinkkienTiedosto));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Record 3 starts at byte 20, and position 7 in it is 6 bytes further. The highest number
        // is set to 3 before any text exists.
        f.seek(20 + 6);
        f.write(tavuina({3, 0}));
    }
    avaa();
    OhjetekstiKirjoita(VinkkienTiedosto, 5, QStringLiteral("viides"));
    EXPECT_EQ(luku(tietue(VinkkienTiedosto, 3), 7), 5);
    OhjetekstiKirjoita(VinkkienTiedosto, 2, QStringLiteral("toinen"));
    EXPECT_EQ(luku(tietue(VinkkienTiedosto, 3), 7), 5);
    // This special number asks for the highest number in use instead of a text. The leading space
    // belongs to the answer.
    EXPECT_EQ(OhjetekstiLue(VinkkienTiedosto, SuurinOhjenumeroPyyntö), QStringLiteral(" 5"));
}

TEST_F(Ohjetiedostot, ARewriteAppendsAndCountsTheRecordsLeftBehind)
{
    avaa();
    OhjetekstiKirjoita(OhjerivinTiedosto, 7, QString(20, QLatin1Char('a')));  // three records
    // Texts begin at byte 4100, after the 410 records, and these 30 bytes are the three records
    // just written.
    const QByteArray vanhat = tavut(OhjerivinTiedosto).mid(4100, 30);
    OhjetekstiKirjoita(OhjerivinTiedosto, 7, QStringLiteral("uusi"));
    EXPECT_EQ(tavut(OhjerivinTiedosto).mid(4100, 30), vanhat);
    // Number 7 is the second pointer of record 12. It now points to record 4, after the three old
    // ones, which stay in the file untouched.
    EXPECT_EQ(luku(tietue(OhjerivinTiedosto, 12), 3), 4);
    EXPECT_EQ(luku(tietue(OhjerivinTiedosto, 3), 3), 4);
    EXPECT_EQ(luku(tietue(OhjerivinTiedosto, 3), 5), 3);
    EXPECT_EQ(OhjetekstiLue(OhjerivinTiedosto, 7).trimmed(), QStringLiteral("uusi"));
    // An empty text is one record: the count 1 and nine spaces.
    OhjetekstiKirjoita(OhjerivinTiedosto, 7, QString());
    EXPECT_EQ(tietue(OhjerivinTiedosto, 415), QByteArray("\x01         ", 10));
    // The three records of the first text and the one of "uusi" make 4.
    EXPECT_EQ(luku(tietue(OhjerivinTiedosto, 3), 5), 4);
}

TEST_F(Ohjetiedostot, ReadingFillsLinesOf77AndTurnsMarksIntoEuros)
{
    avaa();
    const QString kirjoitettu = QStringLiteral("Summa MK:ssa, 5 mk ja hinta penniin tarkkaan, Tilimk.");
    // The stored text keeps the old currency words and the change is made on reading. It also
    // applies inside a word, as "Tilimk" shows, and keeps the ending in "penniin".
    OhjetekstiKirjoita(KeltaisenOhjeenTiedosto, 2000, kirjoitettu);
    QString luettu = OhjetekstiLue(KeltaisenOhjeenTiedosto, 2000);
    EXPECT_EQ(luettu.trimmed(), QStringLiteral("Summa euro:ssa, 5 euro ja hinta senttiin tarkkaan, Tilieuro."));
    // 2000 is the last number the index can hold: its 400 records of five pointers end at record
    // 410, position 9.
    EXPECT_EQ(luku(tietue(KeltaisenOhjeenTiedosto, 410), 9), 1);

    const QString pitkä = QString(100, QLatin1Char('x')) + QStringLiteral(" loppu");
    OhjetekstiKirjoita(KeltaisenOhjeenTiedosto, 3, pitkä);
    luettu = OhjetekstiLue(KeltaisenOhjeenTiedosto, 3);
    // The text is 106 characters, more than one line of 77, so it comes back as two full lines
    // padded with spaces to 154.
    EXPECT_EQ(luettu.size(), 2 * 77);
    EXPECT_EQ(luettu.trimmed(), pitkä);
}

TEST_F(Ohjetiedostot, ANumberWithoutTextIsEmptyWithANoticeOnlyForTheHelpWindowFile)
{
    avaa();
    // The notice belongs to the help window file alone; the other three are read in passing and
    // must stay silent.
    for (int16_t tiedosto : {OhjerivinTiedosto, KeltaisenOhjeenTiedosto, VinkkienTiedosto})
        EXPECT_TRUE(OhjetekstiLue(tiedosto, 12).isEmpty());
    EXPECT_TRUE(ui.shown.isEmpty());
    EXPECT_TRUE(OhjetekstiLue(OhjeikkunanTiedosto, 12).isEmpty());
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ohjetta ei ole määritelty"));
}

TEST_F(Ohjetiedostot, AMissingFileIsReportedOnceAndStaysOff)
{
    QFile::remove(polku(KeltaisenOhjeenTiedosto));
    OhjeTiedostot[OhjerivinTiedosto].clear();  // switched off: not looked for
    avaa();
    // A second opening must not report the file again, since its absence is remembered from the
    // first.
    avaa();
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ohjetiedostoa 'OhjeK.Ohj' ei löydy"));
    OhjetekstiKirjoita(KeltaisenOhjeenTiedosto, 1, QStringLiteral("ei minnekään"));
    EXPECT_TRUE(OhjetekstiLue(KeltaisenOhjeenTiedosto, 1).isEmpty());
    // Writing to a missing file must not create it, and the files that were found go on working,
    // as the next lines check.
    EXPECT_FALSE(QFile::exists(polku(KeltaisenOhjeenTiedosto)));
    OhjetekstiKirjoita(OhjeikkunanTiedosto, 1, QStringLiteral("toimii"));
    EXPECT_EQ(OhjetekstiLue(OhjeikkunanTiedosto, 1).trimmed(), QStringLiteral("toimii"));
}

TEST_F(Ohjetiedostot, OnlyTextsThatCanBeReadBackAreWritten)
{
    avaa();
    // 1540 characters are 20 lines of 77, the longest text that can be read back. One more is
    // refused before a byte of the file changes.
    const QString pisin = QString(1540, QLatin1Char('y'));
    OhjetekstiKirjoita(OhjeikkunanTiedosto, 1, pisin);
    EXPECT_EQ(OhjetekstiLue(OhjeikkunanTiedosto, 1).trimmed(), pisin);
    const QByteArray ennen = tavut(OhjeikkunanTiedosto);
    OhjetekstiKirjoita(OhjeikkunanTiedosto, 2, pisin + QLatin1Char('y'));
    EXPECT_EQ(tavut(OhjeikkunanTiedosto), ennen);
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Ohjeteksti on liian pitkä")));
}

TEST_F(Ohjetiedostot, AStoredTextTooLongToReadIsAnError)
{
    avaa();
    // The lower-level function has no such limit and returns 0 for success, so it can plant a text
    // that OhjetekstiKirjoita would refuse.
    ASSERT_EQ(OhjetiedostoTekstiKirjoita(OhjetiedostoNumero[0], 4, QString(1541, QLatin1Char('z'))), 0);
    EXPECT_TRUE(OhjetekstiLue(OhjeikkunanTiedosto, 4).isEmpty());
    EXPECT_EQ(OhjetiedostoVirhe, VirheLiianPitkäOhjeteksti);
}

TEST_F(Ohjetiedostot, AFullFileRefusesTheTextAndKeepsItsIndex)
{
    {
        QFile f(polku(OhjeikkunanTiedosto));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(20 + 2);
        f.write(tavuina({0x64, 0x7E}));  // last pointer 32356: record 32766 in use
    }
    avaa();
    OhjetekstiKirjoita(OhjeikkunanTiedosto, 1, QStringLiteral("yksi"));  // one record: fits
    // The text takes pointer 32357, which is file record 32767, the largest 16-bit signed value.
    // Even a one-record text after it would need 32768.
    EXPECT_EQ(luku(tietue(0, 11), 1), 32357);
    const QByteArray ennen = tavut(OhjeikkunanTiedosto);
    OhjetekstiKirjoita(OhjeikkunanTiedosto, 2, QStringLiteral("ei mahdu"));
    // Comparing all the bytes shows that the index and the header are untouched as well, so number
    // 2 points to nothing.
    EXPECT_EQ(tavut(OhjeikkunanTiedosto), ennen);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ohjetiedosto 'Ohje.Ohj' on täynnä. Tekstiä ei tallennettu."));
}

}  // namespace zelvo::test
