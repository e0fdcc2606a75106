// The whole 2010 tax-form run on a company of that year: the filing file byte for byte against its
// golden file with the run's summary page, and the print run ending with the problem page and the
// checking lists, as page-model text and as the PDF of the whole run.

#include "Lomakevaihetesti.h"
#include "Pdfteksti.h"

#include "tax/tyviaineisto.h"
#include "tax/verolomakeparametrit.h"
#include "tax/verolomakkeet2010.h"

#include "session/tilihaut.h"
#include "core/tiedostot.h"
#include "database/avaus_palvelut.h"
#include "platform/print/PdfOutput.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// The red of the cells marked "<p>".
constexpr print::RgbColour Punainen = 128;

// aineisto() builds a company whose figures can be followed by hand, ajaVuosi() runs the year and
// keeps its document, and the const helpers read that document. They need a run first, as
// dokumentti is null until then.
class Verolomakkeet2010Kokoajo : public Lomakevaihetesti {
protected:
    // Set in the constructor, so the year is in place before the override of aineisto() can be
    // called.
    Verolomakkeet2010Kokoajo() { vuosi = 2010; }

    // The company of fiscal year 2010 with the statement chart, a year's sales, costs and bank
    // balance, and every setting the run checks filled and valid.
    void aineisto() override
    {
        // The chart comes before the base data and the settings, because it writes the settings
        // memo afresh and would wipe out what was saved earlier.
        yritys.lisääLaskelmatilikartta();
        ViimeinenTilitLue();
        Lomakevaihetesti::aineisto();
        // Dates between # signs in this SQL are month/day/year, so #12/31/2010# is the last day of
        // the year.
        sql(QStringLiteral("UPDATE Parametrit SET Tilikauden_alkupvm = #01/01/2010#, Tilikauden_loppupvm = #12/31/2010#, "
                           "Katuosoite='Katu 1', Pnro='00100 Helsinki', Yhteyshlö='Maija Meikäläinen'"));
        // The SQL above changed the table directly, so the settings must be read again before the
        // bookings and the run use the new fiscal year.
        parametritLue();
        // With the costs below, the expected amounts follow: profit 5000 + 100 - 1200 = 3900 and
        // bank balance 5100 - 1200 = 3900. Each voucher sums to zero.
        yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2010, 5, 10), QStringLiteral("Myynti"),
                           {{QStringLiteral("3000"), -5000}, {QStringLiteral("3010"), -100}, {QStringLiteral("1910"), 5100}});
        yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2010, 6, 10), QStringLiteral("Kulut"),
                           {{QStringLiteral("6800"), 1200}, {QStringLiteral("1910"), -1200}});
        // Definition files for checking lists 1 and 2, which the settings below name. There is
        // none for list 3, which the print test uses for its missing file.
        ASSERT_EQ(FileTalletaMerkkijonoTiedostoon(QStringLiteral("1|Tulot|3000..3010"),
                                                  QDir(Käynnistyshakemisto).filePath(QStringLiteral("Virallinen tuloslaskelma.mää"))),
                  0);
        ASSERT_EQ(FileTalletaMerkkijonoTiedostoon(QStringLiteral("1|Rahat|1900..1910"),
                                                  QDir(Käynnistyshakemisto).filePath(QStringLiteral("Virallinen vastaavaa.mää"))),
                  0);
        // Every page image the print run asks for has to be present, since a missing one ends the
        // run with a run-time error.
        sivukuvat({QStringLiteral("Verolomake2010_6b_s1.bmp"), QStringLiteral("Verolomake2010_72.bmp"),
                   QStringLiteral("Verolomake2010_6b_s2.bmp"), QStringLiteral("Verolomake2010_6b_s3.bmp"),
                   QStringLiteral("Verolomake2010_6b_s4.bmp"), QStringLiteral("Verolomake2010_73.bmp"),
                   QStringLiteral("Verolomake2010_8A.bmp"), QStringLiteral("Verolomake2010_62_s1.bmp"),
                   QStringLiteral("Verolomake2010_62_s2.bmp")});
        const QString osio = VerolomakevuodenOsio(2010);
        asetukset([&](Verolomakeparametrit& p) {
            p.aseta(VerolomakkeetOsio, QStringLiteral("ToimialaKoodina"), QStringLiteral("62010"));
            p.aseta(VerolomakkeetOsio, QStringLiteral("ToimialaTekstinä"), QStringLiteral("Ohjelmistot"));
            p.aseta(VerolomakkeetOsio, QStringLiteral("TilinumeroIban"), QStringLiteral("FI2112345600000785"));
            p.aseta(VerolomakkeetOsio, QStringLiteral("BIC"), QStringLiteral("NDEAFIHH"));
            p.aseta(osio, QStringLiteral("TilintarkastusSuoritettu"), QStringLiteral("1"));
            p.asetaRuutu(osio, QStringLiteral("Liitteet102"), 1);
            p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanNimi"), QStringLiteral("Maija Meikäläinen"));
            p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanAsema"), QStringLiteral("toimitusjohtaja"));
            p.asetaRuutu(TyviOsio, QStringLiteral("TyviaineistonLisäksiOnPaperiliitteitä"), 1);
            // One line of 70 + 70 + 10 = 150 characters without a space, ended by a line break.
            // The letter changes at 70 and 140, so the place where the text is cut can be seen in
            // the output.
            p.aseta(TyviOsio, QStringLiteral("LuetteloPaperiliitteistä"),
                    QString(70, u'a') + QString(70, u'b') + QString(10, u'c') + QStringLiteral("\r\n"));
            // Account 3010 is in none of the T rules here. Both tests depend on that, as it must
            // turn up as the account with a balance that no field took; adding it to a rule breaks
            // them.
            p.aseta(TuloverolaskelmaOsio, QStringLiteral("330"), QStringLiteral("T:3000"));
            p.aseta(TuloverolaskelmaOsio, QStringLiteral("368"), QStringLiteral("T:6800"));
            p.aseta(VarallisuuslaskelmaOsio, QStringLiteral("427"), QStringLiteral("T:1910"));
            // An S rule gives a fixed amount, so forms 73, 8A and 62 get figures that do not
            // depend on the bookings.
            p.aseta(Verolomake73Osio, QStringLiteral("330"), QStringLiteral("S:-700"));
            p.aseta(Verolomake73Osio, QStringLiteral("306"), QStringLiteral("S:-70"));
            p.asetaOsaketaulukko(KäyttöomaisuusAvain, {{QStringLiteral("Alfa Oy"), QStringLiteral("S:3000"), QStringLiteral("S:10"),
                                                        QStringLiteral("S:2500"), QStringLiteral("S:100")}});
            p.aseta(Verolomake62Osio, QStringLiteral("871"), QStringLiteral("S:-1000"));
            p.aseta(Verolomake62Osio, QStringLiteral("890"), QStringLiteral("S:-250"));
            p.aseta(Verolomake62Osio, QStringLiteral("849"), QStringLiteral("S:-80"));
            p.aseta(VerolomakkeetOsio, TarkastuslistanAvain(1), QStringLiteral("Virallinen tuloslaskelma.mää"));
            p.aseta(VerolomakkeetOsio, TarkastuslistanAvain(2), QStringLiteral("Virallinen vastaavaa.mää"));
        });
    }

    // Runs the year from the dispatcher's entry into a fresh job.
    void ajaVuosi(int16_t tila)
    {
        QString otsikko = QStringLiteral("Verolomakkeet"), alatunniste;
        // A failure here leaves ajaVuosi() but not the test, and dokumentti then keeps its earlier
        // value.
        ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
        QString pyyntö;
        Verolomakkeet2010Tulosta(tila, pyyntö);
        // Taken after the run, which has by then written its last pages. The shared pointer keeps
        // the document for the helpers and for the PDF.
        dokumentti = TulostusPinta().document();
    }
    // The rows of the job's tables, cells after the offset joined by "|".
    QStringList taulukkorivit() const
    {
        QStringList rivit;
        for (const print::FlowBlock& lohko : dokumentti->flow())
            if (const auto* taulukko = std::get_if<print::FlowTable>(&lohko))
                for (const print::FlowRow& rivi : taulukko->rows) {
                    QStringList solut;
                    // The first cell of each row is left out. When the next one is empty the
                    // joined row starts with a bar, which is why some expected rows below begin
                    // with "|" and others with the account number.
                    for (size_t i = 1; i < rivi.cells.size(); ++i)
                        solut << rivi.cells[i].text;
                    rivit << solut.join(u'|');
                }
        return rivit;
    }
    // The colour of the first table cell with the text.
    print::RgbColour solunVäri(const QString& teksti) const
    {
        // Compares the whole text of a cell, not a part of it, and takes the first match in
        // document order.
        for (const print::FlowBlock& lohko : dokumentti->flow())
            if (const auto* taulukko = std::get_if<print::FlowTable>(&lohko))
                for (const print::FlowRow& rivi : taulukko->rows)
                    for (const print::FlowCell& solu : rivi.cells)
                        if (solu.text == teksti)
                            return solu.colour;
        // White also stands for a text that was not found, so a check for red fails both on a
        // wrong colour and on a missing cell.
        return print::White;
    }
    QString tyvitiedosto() const { return QDir(Käynnistyshakemisto).filePath(QStringLiteral("tyvi.txt")); }

    std::shared_ptr<const print::PrintDocument> dokumentti;
};

// The golden file with the run's own values in place of its marks: the time of making, today's
// date and the program version.
QByteArray odotettuAineisto()
{
    QFile tiedosto(QStringLiteral(ZELVO_TAX_AINEISTO "/Verolomakkeet2010.tyvi"));
    // An unreadable golden file gives an empty array, which the test stops on, so it cannot pass
    // by comparing nothing with nothing.
    if (!tiedosto.open(QIODevice::ReadOnly))
        return QByteArray();
    // Latin-1 maps each byte to one character and back, so the replacements leave all other bytes
    // of the golden file unchanged.
    QString teksti = QString::fromLatin1(tiedosto.readAll());
    // The time becomes 14 digits, day first: 5 March 2010 at 13:05:09 would be 05032010130509.
    teksti.replace(QStringLiteral("{TEHTY}"), TyviaineistonTekohetki().toString(QStringLiteral("ddMMyyyyhhmmss")));
    teksti.replace(QStringLiteral("{TANAAN}"), QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
    teksti.replace(QStringLiteral("{VERSIO}"), Ohjelmaversio);
    return teksti.toLatin1();
}

TEST_F(Verolomakkeet2010Kokoajo, TheFilingFileMatchesItsGoldenFileAndTheSummaryClosesTheRun)
{
    // The list of balances no rule took reads the accounts stored as not calculated (0); the
    // statement chart leaves the field empty.
    sql(QStringLiteral("UPDATE Tilit SET Laskennallinen_tili=0 WHERE Laskennallinen_tili IS NULL"));
    ajaVuosi(9);
    QFile tiedosto(tyvitiedosto());
    // When there is no file, the printed rows are shown, because the summary of a refused filing
    // names the errors that kept it from being written.
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly)) << taulukkorivit().join(u'\n').toStdString();
    const QByteArray saatu = tiedosto.readAll();
    const QByteArray odotettu = odotettuAineisto();
    ASSERT_FALSE(odotettu.isEmpty());
    const QList<QByteArray> saadut = saatu.split('\n'), odotetut = odotettu.split('\n');
    // The lines are compared first so that a failure points at a line. The loop stops at the
    // shorter file; lines missing or left over at the end are caught by the whole comparison after
    // it.
    for (qsizetype i = 0; i < std::min(saadut.size(), odotetut.size()); ++i)
        EXPECT_EQ(saadut[i].toStdString(), odotetut[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(saatu, odotettu);
    // The file ends with the closing line of its fourth record and exactly one line break, with no
    // blank line after it.
    EXPECT_TRUE(saatu.endsWith("999:4\r\n") && !saatu.endsWith("\r\n\r\n"));

    const QStringList rivit = taulukkorivit();
    ASSERT_FALSE(rivit.isEmpty());
    // Only the start of the row is compared, up to the run of spaces after the form names.
    EXPECT_TRUE(rivit[0].startsWith(QStringLiteral("|Tehty Tyvi-aineisto (vuoden 2010 tyvi-muoto) lomakkeista 6B, 62, 73 ja 8A      ")))
        << rivit[0].toStdString();
    EXPECT_TRUE(rivit.contains(QStringLiteral("|Tiedosto: ") + tyvitiedosto() + u'|')) << rivit.join(u'\n').toStdString();
    EXPECT_TRUE(rivit.contains(QStringLiteral("|Tilikausi:|01012010-31122010")));
    // Sales of 5000 and 100 less costs of 1200. Account 3010 counts towards the profit although no
    // form field takes it.
    EXPECT_TRUE(rivit.contains(QStringLiteral("|Tilikauden voitto:|3 900,00"))) << rivit.join(u'\n').toStdString();
    // The other sales account has a balance that no rule took.
    EXPECT_TRUE(rivit.contains(QStringLiteral("Saldolliset tilit, joita ei erittelyyn tulostettu:"))) << rivit.join(u'\n').toStdString();
    // This list shows the balance with the account's own sign, -100,00, while the checking list of
    // the print run shows the same account reversed as 100,00.
    EXPECT_TRUE(rivit.contains(QStringLiteral("3010|Myynti, veroton osuus|-100,00"))) << rivit.join(u'\n').toStdString();
    // The filing run of this year prints no checking list.
    for (const QString& r : rivit)
        EXPECT_FALSE(r.contains(QStringLiteral("Verolomake 6B:n kenttäkoodi"))) << r.toStdString();
}

TEST_F(Verolomakkeet2010Kokoajo, ThePrintRunEndsWithTheProblemPageAndTheCheckingLists)
{
    asetukset([](Verolomakeparametrit& p) {
        // The signer's name is the one setting made invalid, so the problem page should hold the
        // line for field 755 right under its heading.
        p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanNimi"), QString());
        // The missing list brings a message but does not stop the run: lists 1 and 2 are still
        // expected below.
        p.aseta(VerolomakkeetOsio, TarkastuslistanAvain(3), QStringLiteral("Puuttuva.mää"));
    });
    ajaVuosi(2);
    EXPECT_FALSE(QFile::exists(tyvitiedosto()));
    EXPECT_TRUE(viestit().contains(QStringLiteral("Tarkastuslaskelmamääritystä Puuttuva.mää ei löydy, joten sitä ei voida "
                                                  "tulostaa. Vaihda parametreista tarkastuslaskelman määritystiedosto.")))
        << viestit().join(u'\n').toStdString();

    const QStringList rivit = taulukkorivit();
    const qsizetype ongelmat = rivit.indexOf(QStringLiteral("|Verolomakkeen 6B tulostuksessa havaitut virheet"));
    ASSERT_GE(ongelmat, 0) << rivit.join(u'\n').toStdString();
    // Makes sure there is a row after the heading before it is read.
    ASSERT_LT(ongelmat + 1, rivit.size());
    // The error line is printed as it was collected, with its closing line break inside the cell
    // text.
    EXPECT_EQ(rivit[ongelmat + 1], QStringLiteral("|6B:755: Veroilmoituksen allekirjoittaja puuttuu\r\n"));
    // Income statement: the sales account feeds field 330, the other sales account no rule and is
    // marked in red. Assets, printed with the statement's sign reversed: the bank account feeds
    // field 427 with its own sign.
    const qsizetype tuloslaskelma = rivit.indexOf(QStringLiteral("|3000||Myynti|5 000,00||330|saldo|-5 000,00"));
    // Being greater than the row of the problem page proves the order, and it also fails when the
    // row is missing, as indexOf() then gives -1.
    EXPECT_GT(tuloslaskelma, ongelmat) << rivit.join(u'\n').toStdString();
    // The bank account holds 5100 - 1200 = 3900. The statement column shows it reversed, the
    // reference to field 427 with its own sign.
    EXPECT_TRUE(rivit.contains(QStringLiteral("|1910||Pankkitili|-3 900,00||427|saldo|3 900,00"))) << rivit.join(u'\n').toStdString();
    EXPECT_TRUE(rivit.contains(QStringLiteral("|3010||Myynti, veroton osuus|100,00|||Tiliä ei tulostettu verolomake 6B:ssä|")))
        << rivit.join(u'\n').toStdString();
    EXPECT_EQ(solunVäri(QStringLiteral("Tiliä ei tulostettu verolomake 6B:ssä")), Punainen);
    QStringList sivutekstit;
    for (int s = 1; s <= dokumentti->pageCount(); ++s)
        sivutekstit << dokumentti->pageTexts(s);
    // The list is searched for a whole text item, so each title must be printed as an item of its
    // own.
    for (const char* otsikko : {"Tuloslaskelma", "Vastaavaa", "Tarkastuslaskelma, jossa viitteet verolomake 6B:n kenttiin"})
        EXPECT_TRUE(sivutekstit.contains(QString::fromUtf8(otsikko))) << otsikko;

    // The PDF is written from the same document that was checked above, so a text missing here was
    // lost in the output and not in the run.
    const QString pdf = QDir(Käynnistyshakemisto).filePath(QStringLiteral("Verolomakkeet2010.pdf"));
    ASSERT_TRUE(print::writePdf(*dokumentti, pdf));
    const std::optional<QString> luettu = PdfTeksti(pdf);
    // Stands after all checks on the page model, so these have been made even where the tool is
    // missing and the rest is skipped.
    if (!luettu)
        GTEST_SKIP() << "pdftotext is not installed";
    // Turns line breaks and runs of spaces into single spaces, so a phrase is found even if the
    // extracted text wraps or pads it.
    const QString teksti = luettu->simplified();
    for (const char* odotettu : {"Maija Meikäläinen", "Alfa Oy", "Verolomakkeen 6B tulostuksessa havaitut virheet",
                                 "6B:755: Veroilmoituksen allekirjoittaja puuttuu", "Tiliä ei tulostettu verolomake 6B:ssä"})
        EXPECT_TRUE(teksti.contains(QString::fromUtf8(odotettu))) << odotettu;
}

}  // namespace
}  // namespace zelvo::test
