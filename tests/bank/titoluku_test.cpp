#include "TitoAineisto.h"

#include "bank/titokentat.h"
#include "bank/titoluku.h"

#include <QRandomGenerator>
#include <limits>
#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

TitoLukutulos luettu(const QStringList& tietueet)
{
    return TitoTiedostoLue(TitoTiedosto(tietueet), QStringLiteral("tiliote.txt"));
}

Currency euroa(int64_t sentit)
{
    return Currency::fromUnits(sentit * 100);
}

QString tietoRiveinä(const QStringList& rivit)
{
    QString tieto;
    for (const QString& rivi : rivit)
        tieto += rivi.leftJustified(35, u' ');
    return tieto;
}

}  // namespace

TEST(TitoKentät, AmountsDatesAndAccounts)
{
    EXPECT_EQ(TitoSumma(u"-000000000000098765", 1), euroa(-98765));
    EXPECT_EQ(TitoSumma(u"+000000000000098765", 1), euroa(98765));
    EXPECT_EQ(TitoSumma(u"+ 0 1x99", 1), euroa(1));
    EXPECT_EQ(TitoSumma(u"abc", 1), Currency());
    // 18 digits of cents do not fit the money type: refused, never wrapped.
    EXPECT_FALSE(TitoSumma(u"+999999999999999999", 1).has_value());
    // 922 337 203 685 477,58 fits the type but not a field of the company database.
    EXPECT_FALSE(TitoSumma(u"+092233720368547758", 1).has_value());
    EXPECT_EQ(TitoSumma(u"+000022517998136852", 1), euroa(22517998136852));
    // Nineteen digits are more than the field holds beside its sign: refused, and as a plain
    // number the end of the range, never wrapped to the other sign.
    EXPECT_FALSE(TitoSumma(u"9999999999999999999", 1).has_value());
    EXPECT_FALSE(TitoSumma(u"0000000000000000001", 1).has_value());
    EXPECT_EQ(TitoKokonaisluku(u"9999999999999999999", 1, 19), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TitoKokonaisluku(u"-9999999999999999999", 1, 19), -999'999'999'999'999'999);
    EXPECT_EQ(TitoKokonaisluku(u"999999999999999999", 1, 19), 999'999'999'999'999'999);
    EXPECT_EQ(TitoPvm(QStringLiteral("290101")), QDate(2029, 1, 1));
    EXPECT_EQ(TitoPvm(QStringLiteral("300101")), QDate(1930, 1, 1));
    EXPECT_FALSE(TitoPvm(QStringLiteral("000000")).isValid());
    EXPECT_EQ(TitoPvmTekstiksi(QStringLiteral("110331")), QStringLiteral("31.03.11"));
    EXPECT_EQ(TitoTilinumero(u"12345600000789", 1), QStringLiteral("123456-789"));
    EXPECT_EQ(TitoTilinumero(u"123456-0000789", 1), QStringLiteral("123456-789"));
    EXPECT_EQ(TitoTilinumero(u"              ", 1), QString());
    // Reads past the record give what is there.
    EXPECT_EQ(TitoKenttä(u"T10", 2, 50), QStringLiteral("10"));
    EXPECT_EQ(TitoKenttä(u"T10", 9, 5), QString());
}

TEST(TitoLuku, TransactionRowsTakeTheirFields)
{
    TitoTapahtumaTiedot talletus;
    talletus.viite = QStringLiteral("00000000000000001232");
    talletus.saajanTili = QStringLiteral("12345600000789");
    TitoTapahtumaTiedot korjaus;
    korjaus.selite = QStringLiteral("730PANOKORJAUS");
    korjaus.summa = -5050;
    korjaus.arvopvm = QStringLiteral("000000");
    korjaus.maksupvm = QStringLiteral("      ");
    korjaus.kirjauspvm = QStringLiteral("110307");
    const TitoLukutulos tulos = luettu({TitoOtsake(), TitoTapahtumaTietue(talletus), TitoTapahtumaTietue(korjaus)});
    ASSERT_EQ(tulos.tila, TitoLukutulos::Tila::Luettu);
    ASSERT_EQ(tulos.rivit.size(), 2);
    const TitoTiliöintirivi& eka = tulos.rivit[0];
    EXPECT_EQ(eka.summa, euroa(10000));
    EXPECT_EQ(eka.pvm, QStringLiteral("110305"));
    EXPECT_EQ(eka.kirjausselite, QStringLiteral("710 TILISIIRTO"));
    EXPECT_EQ(eka.yritys, QStringLiteral("ASIAKAS OY"));
    EXPECT_EQ(eka.saajanPankkitili, QStringLiteral("123456-789"));
    EXPECT_EQ(eka.tiliotenro, 1);
    EXPECT_EQ(eka.selitys, QStringLiteral("00000000000000001232"));
    EXPECT_TRUE(eka.huomautukset.isEmpty());
    const TitoTiliöintirivi& toka = tulos.rivit[1];
    EXPECT_EQ(toka.pvm, QStringLiteral("110307"));
    EXPECT_EQ(toka.huomautukset, QStringLiteral("KORJAUS!"));
    EXPECT_EQ(toka.summa, euroa(-5050));
    EXPECT_EQ(tulos.pankkitilinNumero, QStringLiteral("123456-789"));
    ASSERT_EQ(tulos.tiliotteet.size(), 1);
    const TitoTiliote& tiliote = tulos.tiliotteet[0];
    EXPECT_EQ(tiliote.iban, QStringLiteral("FI4912345600000789"));
    EXPECT_EQ(tiliote.bic, QStringLiteral("PANKFIHH"));
    EXPECT_EQ(tiliote.tilinNimi, QStringLiteral("KÄYTTÖTILI"));
    EXPECT_EQ(tiliote.tililimiitti, euroa(500000));
    EXPECT_TRUE(tiliote.raakateksti.startsWith(QStringLiteral("T00322")));
}

TEST(TitoLuku, AdditionalInformationByType)
{
    struct Tapaus {
        QString tyyppi;
        QString tieto;
        QString viesti;
    };
    const QString viesti11 = tietoRiveinä({QStringLiteral("LASKU 1"), QString(), QStringLiteral("KIITOS")})
                             + QString(35 * 9, u' ');
    const Tapaus tapaukset[] = {
        // Blank pieces at the end are dropped, a blank piece between stays as an empty line.
        {QStringLiteral("00"), viesti11, QStringLiteral("LASKU 1\r\n\r\nKIITOS")},
        {QStringLiteral("07"), tietoRiveinä({QStringLiteral("PANKIN TIETO")}), QStringLiteral("PANKIN TIETO")},
        {QStringLiteral("01"), QStringLiteral("00000005"), QStringLiteral("Kappalemäärä 5")},
        {QStringLiteral("02"), QStringLiteral("0000012345 000000000000678 110228"),
         QStringLiteral("Asiakasnumero= 12345, laskun numero= 678, laskun pvm=28.02.11")},
        {QStringLiteral("03"), QStringLiteral("1234567890123456789 ABC12345678901"),
         QStringLiteral("Kortin numero= 1234567890123456789, kaupan arkistoviite= ABC12345678901")},
        {QStringLiteral("04"), QStringLiteral("110305ARK000000001"),
         QStringLiteral("Korjattavan tapahtuman alkuperäinen arkistointitunnus= 110305ARK000000001")},
        {QStringLiteral("05"), QStringLiteral("-000000000000123456 USD 00012345678ABC123"),
         QStringLiteral("Vasta-arvo 1.234,56-, valuutan ISO-koodi=USD, valuuttakurssi 1,23, kurssiviite=ABC123")},
        {QStringLiteral("08"), QStringLiteral("VUOKRA"), QStringLiteral("Maksunaiheen tiedot: VUOKRA")},
        {QStringLiteral("09"), QStringLiteral("TARKENNE  "), QStringLiteral("TARKENNE")},
        {QStringLiteral("11"), QStringLiteral("  VAPAA TEKSTI  "), QStringLiteral("VAPAA TEKSTI")},
        {QStringLiteral("06"), tietoRiveinä({QStringLiteral("EKA"), QStringLiteral("TOKA")}), QStringLiteral("EKA\r\nTOKA")},
        {QStringLiteral("AN"), QStringLiteral("3000"), QString()},
    };
    for (const Tapaus& tapaus : tapaukset) {
        const TitoLukutulos tulos = luettu({TitoOtsake(), TitoTapahtumaTietue(),
                                            TitoLisätietoTietue(tapaus.tyyppi, tapaus.tieto)});
        ASSERT_EQ(tulos.rivit.size(), 1) << tapaus.tyyppi.toStdString();
        EXPECT_EQ(tulos.rivit[0].selitys, tapaus.viesti) << tapaus.tyyppi.toStdString();
    }
}

TEST(TitoLuku, ItemCountsReferencesAndPostingAccounts)
{
    const QString viite20 = QStringLiteral("12345678901234567890");
    TitoTapahtumaTiedot otto;
    otto.summa = -2500;
    TitoTapahtumaTiedot nolla;
    nolla.summa = 0;
    const TitoLukutulos tulos = luettu({
        TitoOtsake(),
        TitoTapahtumaTietue(), TitoLisätietoTietue(QStringLiteral("01"), QStringLiteral("00000005")),
        TitoLisätietoTietue(QStringLiteral("06"), viite20.leftJustified(70, u' ')),
        TitoLisätietoTietue(QStringLiteral("AN"), QStringLiteral("3000")),
        TitoTapahtumaTietue(otto), TitoLisätietoTietue(QStringLiteral("06"), viite20.left(19)),
        TitoLisätietoTietue(QStringLiteral("AN"), QStringLiteral("4000")),
        TitoTapahtumaTietue(nolla), TitoLisätietoTietue(QStringLiteral("AN"), QStringLiteral("3100")),
        TitoTapahtumaTietue(), TitoLisätietoTietue(QStringLiteral("AN"), QStringLiteral("30A0")),
    });
    ASSERT_EQ(tulos.rivit.size(), 4);
    EXPECT_EQ(tulos.rivit[0].vientiselityksenLiite, QStringLiteral(" (5 kpl)"));
    EXPECT_EQ(tulos.rivit[0].lisäviite, viite20);
    EXPECT_EQ(tulos.rivit[0].kreditTili, QStringLiteral("3000"));
    EXPECT_EQ(tulos.rivit[0].vientiselitys, QStringLiteral("ASIAKAS OY"));
    EXPECT_TRUE(tulos.rivit[1].lisäviite.isEmpty());
    EXPECT_EQ(tulos.rivit[1].debetTili, QStringLiteral("4000"));
    EXPECT_TRUE(tulos.rivit[1].kreditTili.isEmpty());
    // A zero amount is a deposit: its account is the credit account.
    EXPECT_EQ(tulos.rivit[2].kreditTili, QStringLiteral("3100"));
    EXPECT_TRUE(tulos.rivit[2].debetTili.isEmpty());
    EXPECT_TRUE(tulos.rivit[3].kreditTili.isEmpty());
    EXPECT_EQ(tulos.rivit[3].vientiselitys, QStringLiteral("ASIAKAS OY"));
}

TEST(TitoLuku, AnInformationEndsAtItsLineEnd)
{
    // The length field says 40, but the record ends at its CR LF and the next record is read.
    QString an = TitoLisätietoTietue(QStringLiteral("AN"), QStringLiteral("3000"));
    an.replace(3, 3, QStringLiteral("040"));
    const TitoLukutulos tulos = luettu({TitoOtsake(), TitoTapahtumaTietue(), an, TitoTapahtumaTietue()});
    EXPECT_EQ(tulos.tila, TitoLukutulos::Tila::Luettu);
    ASSERT_EQ(tulos.rivit.size(), 2);
    EXPECT_EQ(tulos.rivit[0].kreditTili, QStringLiteral("3000"));
}

TEST(TitoLuku, CollectiveRowsAreMarkedByTheirItems)
{
    TitoTapahtumaTiedot erittely;
    erittely.tietuelaji = QStringLiteral("T80");
    erittely.taso = QStringLiteral("1");
    const TitoLukutulos tulos = luettu({TitoOtsake(), TitoTapahtumaTietue(), TitoTapahtumaTietue(erittely),
                                        TitoTapahtumaTietue(erittely), TitoTapahtumaTietue()});
    ASSERT_EQ(tulos.rivit.size(), 4);
    EXPECT_TRUE(tulos.rivit[0].koonti);
    EXPECT_EQ(tulos.rivit[1].taso, 1);
    EXPECT_FALSE(tulos.rivit[1].koonti);
    EXPECT_FALSE(tulos.rivit[3].koonti);
}

TEST(TitoLuku, StatementsTotalsAndLabels)
{
    TitoOtsakeTiedot toinen;
    toinen.numero = 0;
    toinen.alkupvm = QStringLiteral("110401");
    toinen.alkusaldo = 777;
    TitoOtsakeTiedot ohitettava;
    ohitettava.numero = 0;
    ohitettava.alkupvm = QStringLiteral("000000");
    const TitoLukutulos tulos = luettu({
        TitoOtsake(), TitoTapahtumaTietue(),
        TitoLisätietoTietue(QStringLiteral("00"), tietoRiveinä({QStringLiteral("VIESTI")})),
        TitoSaldoTietue(QStringLiteral("110315"), 110000, 110000),
        TitoSaldoTietue(QStringLiteral("110331"), 123456, 100000),
        TitoKertymätTietue(QStringLiteral("1"), 3, 30000, 2, 12345),
        TitoKertymätTietue(QStringLiteral("3"), 90, 900000, 90, 900000),
        TitoKertymätTietue(QStringLiteral("1"), 2, 4000, 1, 500, true),
        TitoOtsake(toinen),
        TitoKertymätTietue(QStringLiteral("1"), 1, 1000, 0, 0),
        TitoOtsake(ohitettava), TitoTapahtumaTietue(),
    });
    ASSERT_EQ(tulos.tila, TitoLukutulos::Tila::Luettu) << tulos.viesti.toStdString();
    const TitoSummat& s = tulos.summat;
    EXPECT_EQ(s.tiliotteita, 2);
    EXPECT_EQ(s.nollatiliotteita, 1);
    EXPECT_EQ(s.alkusaldo, euroa(100000));
    EXPECT_EQ(s.alkusaldonPvm, QStringLiteral("110301"));
    EXPECT_EQ(s.loppusaldo, euroa(123456));
    EXPECT_EQ(s.panoja, 4);
    EXPECT_EQ(s.panot, euroa(31000));
    EXPECT_EQ(s.ottoja, 2);
    EXPECT_EQ(s.otot, euroa(12345));
    EXPECT_EQ(s.korjausottoja, 2);
    EXPECT_EQ(s.korjauspanot, euroa(500));
    // The passed-over header adds no statement, and the row after it still counts, with the
    // number of the statement before it.
    ASSERT_EQ(tulos.rivit.size(), 2);
    EXPECT_EQ(tulos.rivit[1].tiliotenro, 0);
    EXPECT_EQ(tulos.rivit[0].selitys, QStringLiteral("VIESTI"));

    EXPECT_EQ(TitoTositelabelTeksti(s),
              QStringLiteral("Tiliotteita yhteensä 2 kpl, 01.03.11 - 31.03.11\r\n (nollatiliotteita 1 kpl)\r\n"));
    EXPECT_EQ(TitoPanotOtsikko(s), QStringLiteral("Panot 4 kpl:"));
    EXPECT_EQ(TitoOtotOtsikko(s), QStringLiteral("Otot 2 kpl:"));
    EXPECT_TRUE(TitoKorjauksiaTeksti(s).startsWith(QStringLiteral("HUOM! Korjausotot 2 kpl 40")));
    EXPECT_TRUE(TitoKorjauksiaTeksti(TitoSummat()).isEmpty());
}

TEST(TitoLuku, TotalsBeyondTheAmountRangeStopTheRead)
{
    // Two period totals of 900 000 000 000 000,00 each: either one is an amount, their sum is not.
    constexpr int64_t suuri = 90'000'000'000'000'000;
    const QString t50 = TitoKertymätTietue(QStringLiteral("1"), 1, suuri, 1, 100);
    const TitoLukutulos yksi = luettu({TitoOtsake(), t50});
    ASSERT_EQ(yksi.tila, TitoLukutulos::Tila::Luettu) << yksi.viesti.toStdString();
    EXPECT_EQ(yksi.summat.panot, euroa(suuri));

    const TitoLukutulos kaksi = luettu({TitoOtsake(), t50, t50});
    EXPECT_EQ(kaksi.tila, TitoLukutulos::Tila::Keskeytyi);
    EXPECT_TRUE(kaksi.viesti.startsWith(QStringLiteral("TITO-tiedoston tietue 'T50' kohdassa ")))
        << kaksi.viesti.toStdString();
    EXPECT_EQ(kaksi.summat.panot, euroa(suuri));
    EXPECT_EQ(kaksi.summat.panoja, 1);
}

TEST(TitoLuku, FileEndsAtEofAndWithoutItsLastLineEnd)
{
    const QStringList tietueet{TitoOtsake(), TitoTapahtumaTietue(),
                               TitoLisätietoTietue(QStringLiteral("00"), tietoRiveinä({QStringLiteral("VIIMEINEN")}))};
    const TitoLukutulos ilman = TitoTiedostoLue(TitoTiedosto(tietueet, QStringLiteral("\r\n"), false), {});
    const TitoLukutulos kanssa = TitoTiedostoLue(TitoTiedosto(tietueet), {});
    EXPECT_EQ(ilman.teksti, kanssa.teksti);
    ASSERT_EQ(ilman.rivit.size(), 1);
    EXPECT_EQ(ilman.rivit[0].selitys, QStringLiteral("VIIMEINEN"));

    const TitoLukutulos eof = luettu(tietueet + QStringList{QStringLiteral("EOF"), TitoOtsake(), TitoTapahtumaTietue()});
    EXPECT_EQ(eof.tila, TitoLukutulos::Tila::Luettu);
    EXPECT_EQ(eof.tiliotteet.size(), 1);
    ASSERT_EQ(eof.rivit.size(), 1);
    EXPECT_EQ(eof.rivit[0].selitys, QStringLiteral("VIIMEINEN"));
}

TEST(TitoLuku, RecordsThatStopTheRead)
{
    TitoOtsakeTiedot toinen;
    toinen.numero = 2;
    const TitoLukutulos tuntematon =
        luettu({TitoOtsake(), TitoTapahtumaTietue(), TitoOtsake(toinen), TitoTietue(QStringLiteral("T99"), 10)});
    EXPECT_EQ(tuntematon.tila, TitoLukutulos::Tila::Keskeytyi);
    EXPECT_EQ(tuntematon.viesti, QStringLiteral("Ohjelma ei käsittele TITO-tietueita, joiden Tietuetunnus on 'T99'"));
    EXPECT_EQ(tuntematon.rivit.size(), 1);

    const QString t11 = TitoLisätietoTietue(QStringLiteral("ZZ"), QStringLiteral("TIETO"));
    const TitoLukutulos tyyppi = luettu({TitoOtsake(), TitoTapahtumaTietue(), t11});
    EXPECT_EQ(tyyppi.tila, TitoLukutulos::Tila::LopetaIkkuna);
    EXPECT_EQ(tyyppi.viesti, QStringLiteral("VIRHE TITO-tiedoston luvussa!\r\nVirheellinen lisätiedon tyyppi: 'ZZ'\r\n"
                                            "Lisätietorivi: T11013ZZTIETO"));

    // A file cut inside a transaction record: the read stops and names the record and its place.
    QByteArray katkennut = TitoTiedosto({TitoOtsake(), TitoTapahtumaTietue(), TitoTapahtumaTietue()});
    katkennut.chop(100);
    const TitoLukutulos katko = TitoTiedostoLue(katkennut, {});
    EXPECT_EQ(katko.tila, TitoLukutulos::Tila::Keskeytyi);
    EXPECT_EQ(katko.viesti, QStringLiteral("TITO-tiedoston tietue 'T10' kohdassa 515 on virheellinen: se jatkuu "
                                           "tiedoston lopun yli (tiedosto on katkennut). Tiedostoa ei voi "
                                           "tulostaa eikä tallentaa."));
    EXPECT_EQ(katko.rivit.size(), 1);

    // Short information records leave nothing to read and do not fail.
    const TitoLukutulos lyhyet = luettu({TitoOtsake(), TitoTapahtumaTietue(), TitoTietue(QStringLiteral("T11"), 6),
                                         TitoTietue(QStringLiteral("T60"), 6)});
    EXPECT_EQ(lyhyet.tila, TitoLukutulos::Tila::Luettu);
    ASSERT_EQ(lyhyet.rivit.size(), 1);
    EXPECT_TRUE(lyhyet.rivit[0].selitys.isEmpty());
}

TEST(TitoLuku, DamagedFilesEndTheRead)
{
    // A negative length field, then random damage to a valid file: every read comes to its end.
    QString negatiivinen = TitoTapahtumaTietue();
    negatiivinen.replace(3, 3, QStringLiteral("-50"));
    EXPECT_NE(luettu({TitoOtsake(), negatiivinen}).tila, TitoLukutulos::Tila::Luettu);

    const QByteArray malli = TitoTiedosto({TitoOtsake(), TitoTapahtumaTietue(),
                                           TitoLisätietoTietue(QStringLiteral("00"), QStringLiteral("VIESTI")),
                                           TitoLisätietoTietue(QStringLiteral("AN"), QStringLiteral("3000")),
                                           TitoSaldoTietue(QStringLiteral("110331"), 1, 1),
                                           TitoKertymätTietue(QStringLiteral("1"), 1, 1, 1, 1)});
    QRandomGenerator satunnainen(60);
    const QByteArray merkit("0123456789-+ T\r\n;EOF");
    for (int kierros = 0; kierros < 500; ++kierros) {
        QByteArray tavut = malli;
        for (int muutos = 0; muutos < 5; ++muutos) {
            const int paikka = 322 + satunnainen.bounded(int(tavut.size()) - 322);
            tavut[paikka] = merkit.at(satunnainen.bounded(int(merkit.size())));
        }
        tavut.truncate(322 + satunnainen.bounded(int(tavut.size()) - 321));
        const TitoLukutulos tulos = TitoTiedostoLue(tavut, {});
        EXPECT_LE(tulos.rivit.size(), 6);
    }
}

TEST(TitoLuku, MoreThanTenThousandTransactionsAreRefused)
{
    QStringList tietueet{TitoOtsake()};
    const QString tapahtuma = TitoTapahtumaTietue();
    for (int i = 0; i < 10000; ++i)
        tietueet << tapahtuma;
    EXPECT_EQ(luettu(tietueet).rivit.size(), 10000);
    tietueet << tapahtuma;
    const TitoLukutulos tulos = luettu(tietueet);
    EXPECT_EQ(tulos.tila, TitoLukutulos::Tila::Hylätty);
    EXPECT_EQ(tulos.viesti, QStringLiteral("TITO-tiedostossa on yli 10000 tapahtumaa. Tiedostoa ei lueta."));
    EXPECT_TRUE(tulos.rivit.isEmpty());
    EXPECT_TRUE(tulos.tiliotteet.isEmpty());
}

}  // namespace zelvo::test
