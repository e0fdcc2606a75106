// The statement prints as page text: the bank's layout with its repeated headers, the own
// layout's month and page rules, a zero statement and a reprint of a stored statement.

#include "Pdfteksti.h"
#include "TitoAineisto.h"
#include "TulostusTesti.h"

#include "bank/titoluku.h"
#include "bank/titotulostus.h"
#include "printing/sivutapahtumat.h"
#include "printing/tulostustyo.h"
#include "core/paivamaarat.h"
#include "platform/print/PdfOutput.h"

#include <QDate>

namespace zelvo::test {

namespace {

// The fixture runs a whole print: test records become file bytes, the reader turns them into text
// and posting rows, and the printed document is read back page by page. Because sivu() and on()
// both drop blanks, expected texts can be written with normal spacing.
class TitoTulostusTest : public TulostusTesti {
protected:
    std::shared_ptr<const print::PrintDocument> tulosta(const QByteArray& tiedosto, bool pankki,
                                                        bool nollat = false)
    {
        // The file name only labels the input, since the content comes from the bytes. A failed
        // read is reported with the reader's message, but the print still runs because EXPECT does
        // not stop the function.
        const TitoLukutulos luku = TitoTiedostoLue(tiedosto, QStringLiteral("ote.txt"));
        EXPECT_EQ(luku.tila, TitoLukutulos::Tila::Luettu) << luku.viesti.toStdString();
        TitoTiliotteetTulosta(luku.teksti, luku.rivit, {pankki, nollat});
        return TulostusPinta().document();
    }
    // The page's text without blanks, so that words wrapped in narrow columns still match.
    static QString sivu(const print::PrintDocument& d, int n) { return d.pageTexts(n).join(QString()).remove(u' '); }
    // The sought text is copied because remove() changes a string in place. "Sivu 1" is looked for
    // as "Sivu1", which is also how the page text holds it.
    static bool on(const QString& sivu, const QString& teksti) { return sivu.contains(QString(teksti).remove(u' ')); }
    // Where the first text of page 1 that begins so starts, in twips from the left.
    static double vasemmalta(const print::PrintDocument& d, const QString& alku)
    {
        // The items are variants, so get_if passes over those that are not text. First means first
        // in the item list, not topmost or leftmost on the page.
        for (const print::PageItem& osa : d.pages().front().items)
            if (const auto* teksti = std::get_if<print::TextItem>(&osa); teksti && teksti->text.startsWith(alku))
                return teksti->topLeft.x();
        // Without a matching text the test is marked failed and 0 comes back, so the caller's
        // distance check still runs, with a meaningless number.
        ADD_FAILURE() << alku.toStdString();
        return 0;
    }

    // Builds the records of one statement whose period starts and ends on the day alku, given as
    // yymmdd. Lists from several calls are joined with + to make a file of several statements, so
    // their order in the sum is their order in the file.
    static QStringList ote(int numero, const QString& alku, int tapahtumia, const QStringList& loppuun = {})
    {
        TitoOtsakeTiedot otsake;
        otsake.numero = numero;
        otsake.alkupvm = alku;
        otsake.loppupvm = alku;
        QStringList tietueet{TitoOtsake(otsake)};
        for (int i = 1; i <= tapahtumia; ++i) {
            TitoTapahtumaTiedot t;
            t.numero = i;
            t.kirjauspvm = alku;
            // The amount grows with the number, 1000, 2000, 3000 and so on, so the postings of a
            // statement differ. Amounts are in cents: 1000 is 10,00.
            t.summa = 1000 * i;
            t.viite = QStringLiteral("00000000000000001232");
            tietueet << TitoTapahtumaTietue(t);
        }
        // The extra records follow the transactions, which is where the month's totals stand in a
        // statement.
        return tietueet + loppuun;
    }
};

}  // namespace

TEST_F(TitoTulostusTest, BankLayoutStartsEveryStatementOnPageOne)
{
    // Forty transactions are there to push the first statement past one page. With one page each
    // for the two short ones, that makes at least four pages.
    const QByteArray tiedosto =
        TitoTiedosto(ote(1, QStringLiteral("110301"), 40) + ote(2, QStringLiteral("110302"), 1) + ote(3, QStringLiteral("110303"), 1));
    const auto d = tulosta(tiedosto, true);
    // This must stop the test, since the lines below read page 2 and the page before the last. The
    // exact count is left open because it depends on how many rows fit on a page.
    ASSERT_GE(d->pageCount(), 4);
    EXPECT_EQ(TulostusPinta().orientation(), print::Orientation::Portrait);
    const QString eka = sivu(*d, 1);
    EXPECT_TRUE(on(eka, QStringLiteral("TILIOTE 1"))) << eka.toStdString();
    EXPECT_TRUE(on(eka, QStringLiteral("Sivu 1")));
    EXPECT_TRUE(on(eka, QStringLiteral("Alkusaldo:")));
    EXPECT_TRUE(on(eka, QStringLiteral("Kirjauspäivä 01.03.11")));
    EXPECT_TRUE(on(eka, QStringLiteral("FI4912345600000789")));
    // The first statement's second page repeats its header, without the opening balance.
    const QString toka = sivu(*d, 2);
    EXPECT_TRUE(on(toka, QStringLiteral("TILIOTE 1"))) << toka.toStdString();
    EXPECT_TRUE(on(toka, QStringLiteral("Sivu 2")));
    EXPECT_FALSE(on(toka, QStringLiteral("Alkusaldo:")));
    // The short statements are found from the end, so the test holds however many pages the first
    // one takes. With 5 pages, statement 2 is on page 4 and statement 3 on page 5, both numbered
    // "Sivu 1" again.
    const int viimeinen = d->pageCount();
    EXPECT_TRUE(on(sivu(*d, viimeinen - 1), QStringLiteral("TILIOTE 2")));
    EXPECT_TRUE(on(sivu(*d, viimeinen - 1), QStringLiteral("Sivu 1")));
    EXPECT_TRUE(on(sivu(*d, viimeinen), QStringLiteral("TILIOTE 3")));
    EXPECT_TRUE(on(sivu(*d, viimeinen), QStringLiteral("Sivu 1")));
}

TEST_F(TitoTulostusTest, OwnLayoutBreaksPagesAtMonths)
{
    // The month's totals go with the third statement, the last one of January, so their text is
    // expected on the January page.
    const QStringList kuukaudenSummat{TitoKertymätTietue(QStringLiteral("3"), 3, 6000, 0, 0)};
    // The statements are dated 3, 10 and 17 January and 1 February 2011. The three of January
    // share a page and the month change before the fourth starts page 2.
    const QByteArray tiedosto = TitoTiedosto(ote(1, QStringLiteral("110103"), 1) + ote(2, QStringLiteral("110110"), 1)
                                             + ote(3, QStringLiteral("110117"), 1, kuukaudenSummat)
                                             + ote(4, QStringLiteral("110201"), 1));
    const auto d = tulosta(tiedosto, false);
    EXPECT_EQ(TulostusPinta().orientation(), print::Orientation::Landscape);
    ASSERT_EQ(d->pageCount(), 2);
    const QString eka = sivu(*d, 1);
    // The period comes from the header date 110103, printed as 03.01.11. The literals are UTF-8
    // bytes, so fromUtf8 is needed for the "ä" of the totals line to match.
    for (const char* otsikko : {"TILIOTE 1 (kausi 03.01.11)", "TILIOTE 2", "TILIOTE 3", "Tammikuu yhteensä:"})
        EXPECT_TRUE(on(eka, QString::fromUtf8(otsikko))) << otsikko << "\n" << eka.toStdString();
    EXPECT_TRUE(on(eka, QStringLiteral("Sivu 1")));
    const QString toka = sivu(*d, 2);
    EXPECT_TRUE(on(toka, QStringLiteral("TILIOTE 4"))) << toka.toStdString();
    // The page numbers run on over the whole print.
    EXPECT_TRUE(on(toka, QStringLiteral("Sivu 2")));
    // The column headings stand in their columns after the offset column: "Kirjausselite" 1700 twips
    // wide, before "Viestitieto/Viitetieto".
    EXPECT_NEAR(vasemmalta(*d, QStringLiteral("Viestitieto")) - vasemmalta(*d, QStringLiteral("Kirjausselite")), 1700, 1);
}

TEST_F(TitoTulostusTest, ZeroStatementHeadingOnlyInTheOwnLayoutWhenAsked)
{
    // Statement 0 has no transactions, so its heading is what shows whether it was printed. The
    // same bytes are printed below with three combinations of the two flags.
    const QByteArray tiedosto = TitoTiedosto(ote(1, QStringLiteral("110301"), 1) + ote(0, QStringLiteral("110331"), 0));
    // Only a zero statement follows the first, so the first ends its month: a new page.
    const auto d = tulosta(tiedosto, false, true);
    const QString nollineen = sivu(*d, d->pageCount());
    EXPECT_TRUE(on(nollineen, QStringLiteral("TILIOTE 0"))) << nollineen.toStdString();
    // The document returned here is a temporary, which lives until the end of the whole statement.
    // That is long enough for sivu() to copy the page text out of it.
    EXPECT_FALSE(on(sivu(*tulosta(tiedosto, false, false), 1), QStringLiteral("TILIOTE 0")));
    EXPECT_FALSE(on(sivu(*tulosta(tiedosto, true, true), 1), QStringLiteral("TILIOTE 0")));
}

TEST_F(TitoTulostusTest, ReprintGivesStoredPostingsToTheRightTransactions)
{
    TitoTapahtumaTiedot koonti;
    koonti.numero = 1;
    TitoTapahtumaTiedot erittely;
    erittely.numero = 2;
    // Record type T80 with level 1 makes the second transaction a breakdown of the first, and so
    // the first becomes a collective one. The third stands on its own.
    erittely.tietuelaji = QStringLiteral("T80");
    erittely.taso = QStringLiteral("1");
    TitoTapahtumaTiedot erillinen;
    erillinen.numero = 3;
    erillinen.summa = -700;
    // Only the text of the read file is kept. The postings are left behind on purpose, because a
    // reprint takes them from the stored string below.
    const QString teksti = TitoTiedostoLue(TitoTiedosto({TitoOtsake(), TitoTapahtumaTietue(koonti),
                                                        TitoTapahtumaTietue(erittely), TitoTapahtumaTietue(erillinen)}),
                                           {})
                               .teksti;
    // Pieces are stored only for the transactions that are not collective ones.
    const QVector<TitoTiliöintirivi> rivit = TitoTallennetutTiliöinnit(teksti, QStringLiteral("K 3000\tD 4000"));
    ASSERT_EQ(rivit.size(), 3);
    EXPECT_TRUE(rivit[0].koonti);
    EXPECT_TRUE(rivit[0].kreditTili.isEmpty());
    EXPECT_EQ(rivit[1].kreditTili, QStringLiteral("3000"));
    EXPECT_EQ(rivit[2].debetTili, QStringLiteral("4000"));

    // The print is called directly because tulosta() would pass the rows of a fresh read instead
    // of the stored ones.
    TitoTiliotteetTulosta(teksti, rivit, {false, false});
    const QString teksti1 = sivu(*TulostusPinta().document(), 1);
    EXPECT_TRUE(on(teksti1, QStringLiteral("3000"))) << teksti1.toStdString();
    EXPECT_TRUE(on(teksti1, QStringLiteral("4000")));
}

TEST_F(TitoTulostusTest, JobEndsAfterAnUnknownInformationType)
{
    const QByteArray tiedosto = TitoTiedosto(ote(1, QStringLiteral("110301"), 1));
    // The record of type ZZ is added after the read, so the print meets it as the last line of the
    // text. It needs its own line end, as the records before it have.
    const QString teksti = TitoTiedostoLue(tiedosto, {}).teksti
                           + TitoLisätietoTietue(QStringLiteral("ZZ"), QStringLiteral("X")) + QStringLiteral("\r\n");
    TitoTiliotteetTulosta(teksti, {}, {true, false});
    // The job must be closed even when the last record is of a type the print does not know.
    EXPECT_FALSE(TulostusPinta().documentOpen());
    EXPECT_TRUE(on(sivu(*TulostusPinta().document(), 1), QStringLiteral("TILIOTE 1")));
}

TEST_F(TitoTulostusTest, BankLayoutPageAsGoldenText)
{
    TitoTapahtumaTiedot t;
    t.saajanTili = QStringLiteral("12345600000789");
    t.viite = QStringLiteral("1232");
    // The balances and totals are in cents: 110000 prints as 1.100,00+, 105000 as 1.050,00+ and
    // 10000 as 100,00+. Fields not set here keep the defaults of the test data, which also show in
    // the expected text.
    const QByteArray tiedosto = TitoTiedosto({TitoOtsake(), TitoTapahtumaTietue(t),
                                              TitoLisätietoTietue(QStringLiteral("00"), QStringLiteral("LASKU 15")),
                                              TitoSaldoTietue(QStringLiteral("110331"), 110000, 105000),
                                              TitoKertymätTietue(QStringLiteral("1"), 1, 10000, 0, 0)});
    const auto d = tulosta(tiedosto, true);
    ASSERT_EQ(d->pageCount(), 1);
    // The page header carries the day of printing, so this part of the expected text has to be
    // made at run time.
    const QString tänään = PvmNäytölle(QDate::currentDate());
    // The pieces are glued together in the order pageTexts gives them, and the split into strings
    // is only for reading. A change in the drawing order therefore fails the test even if the page
    // looks the same.
    const QString odotettu = QStringList{
        QStringLiteral("PankkiOyj TILIOTE1 Sivu1"), QStringLiteral("Puh.01000000"), QStringLiteral("KausiPäivämäärä"),
        QStringLiteral("Zelvo-kirjanpito14dtulostanut") + QString(tänään).remove(u' ')
            + QStringLiteral("01.03.11..31.03.1101.04.11"),
        QStringLiteral("TestiyhtiöOyKÄYTTÖTILI"), QStringLiteral("123456-789Tilinlimiitti:5.000,00+"),
        QStringLiteral("IBANFI4912345600000789"), QStringLiteral("SWIFTPANKFIHH"), QStringLiteral("Valuutta"),
        QStringLiteral("EUR"), QStringLiteral("ArkistointitunnusMaksupTap.noTiliöinti"),
        QStringLiteral("SaajantilinumeroArvopäivä"), QStringLiteral("Saaja/Maksaja"), QStringLiteral("Viesti"),
        QStringLiteral("01.03.11Alkusaldo:1.000,00+"), QStringLiteral("Kirjauspäivä05.03.11"),
        QStringLiteral("1103055ABC000104.03.1________100,00+"), QStringLiteral("123456-78905.03."),
        QStringLiteral("ASIAKASOY/"), QStringLiteral("710TILISIIRTO"), QStringLiteral("1232"),
        QStringLiteral("LASKU15"), QStringLiteral("31.03.11Loppusaldo:1.100,00+"), QStringLiteral("Käyttövara:1.050,00+"),
        QStringLiteral("Panotyhteensä1kpl100,00+"), QStringLiteral("Ototyhteensä0kpl0.00+")}
                                 .join(QString())
                                 .remove(u' ');
    EXPECT_EQ(sivu(*d, 1), odotettu);

    // Each header cell stands in its own column, after the offset column: the bank's contact line
    // at the left edge, the title 5000 twips and the page number 8000 to 10000 twips to the right.
    const double reuna = vasemmalta(*d, QStringLiteral("Pankki Oyj"));
    EXPECT_NEAR(vasemmalta(*d, QStringLiteral("TILIOTE")) - reuna, 5000, 1);
    EXPECT_GE(vasemmalta(*d, QStringLiteral("Sivu")) - reuna, 8000);
    EXPECT_NEAR(vasemmalta(*d, QStringLiteral("Arvopäivä")) - vasemmalta(*d, QStringLiteral("Saajan tilinumero")), 4100, 1);
}

TEST_F(TitoTulostusTest, ThePdfOfAPrintReadsBack)
{
    const auto d = tulosta(TitoTiedosto(ote(7, QStringLiteral("110301"), 2)), false);
    const QString pdf = kansio.filePath(QStringLiteral("Tiliote.pdf"));
    ASSERT_TRUE(print::writePdf(*d, pdf, print::PdfInfo{}));
    const std::optional<QString> luettu = PdfTeksti(pdf);
    // An empty result means that the reading tool is not there, so the test is skipped rather than
    // failed.
    if (!luettu)
        GTEST_SKIP() << "pdftotext is not installed";
    const QString& teksti = *luettu;
    // The tool's text keeps its blanks, so the texts are compared as they stand and not through
    // on().
    EXPECT_TRUE(teksti.contains(QStringLiteral("(kausi 01.03.11)"))) << teksti.toStdString();
    // This amount cannot come from one of the postings, which are 10,00 and 20,00.
    EXPECT_TRUE(teksti.contains(QStringLiteral("1.000,00+"))) << teksti.toStdString();
    EXPECT_TRUE(teksti.contains(QStringLiteral("Sivu 1"))) << teksti.toStdString();
}

}  // namespace zelvo::test
