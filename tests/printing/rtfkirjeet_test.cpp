// RTF letters from the records of a browse of entries: a page per record filled from its own rows,
// a placeholder without its end, an empty letter and no records.

#include "Pdfteksti.h"
#include "TulostusTesti.h"
#include "Yritysaineisto.h"

#include "core/palautus.h"
#include "database/avaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Recordset.h"
#include "platform/print/PdfOutput.h"
#include "printing/rtfkirjeet.h"
#include "printing/tulostustyo.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

namespace zelvo::test {

namespace {

// Gives the tests a company with one sales invoice, whose entries touch three accounts, and stands
// in for the file dialog. Each test writes a letter, prints it over the entries and reads the
// pages of the preview surface.
class RtfKirjeet : public TulostusTesti {
protected:
    void SetUp() override
    {
        TulostusTesti::SetUp();
        // 1234,50 net and 24 % VAT: the year balances of 1700 1530,78, 3000 -1234,50, 2939 -296,28.
        yritys.lisääMyyntilasku(1, QDate(2011, 3, 1), 1234.5);
        // The account names hold what could upset a letter: braces and RTF control words, a
        // placeholder of their own and a line break. The balances cover both signs and cents.
        for (const char* muutos : {"Tilin_nimi = 'Oy {Ä} \\par\\b Ö', Vuosisaldo_euro = -1234.5 where Tilinro = '3000'",
                                   "Tilin_nimi = 'Myynti|<Tilit.Tilinro>|saamiset', Vuosisaldo_euro = 1530.78 where Tilinro = '1700'",
                                   "Tilin_nimi = 'Katu 1' & Chr(13) & Chr(10) & '00100 Helsinki', Vuosisaldo_euro = -296.28 "
                                   "where Tilinro = '2939'"})
            ASSERT_TRUE(yritys.kanta().execute(QStringLiteral("update Tilit set ") + QString::fromUtf8(muutos)));
        // The test's own connection is closed before the program opens the same file through its
        // global database.
        yritys.sulje();
        Tietokantatiedosto = yritys.polku();
        ASSERT_TRUE(TietokantaJaTaulutAvaa());
        // Each request for a file is noted as pattern, title and preselection, and answered with
        // kirje. An empty kirje therefore acts as a cancelled choice.
        FileValitse = [this](const QString& kuvio, const QString& otsikko, const QString& esivalinta, const QString&) {
            valinnat << kuvio + QLatin1Char('|') + otsikko + QLatin1Char('|') + esivalinta;
            return kirje;
        };
    }
    void TearDown() override
    {
        // The replacement captures this, so it must go before the fixture does.
        FileValitse = nullptr;
        // The recordset is released before the database it was opened from is closed.
        tietue.reset();
        TietokantaObjektiSulje();
        TulostusTesti::TearDown();
    }
    // Writes the letter and makes it the next answer of the file choice. The file closes as f goes
    // out of scope, so the bytes are there when the printing reads them.
    void kirjoita(const QByteArray& rtf)
    {
        kirje = kansio.filePath(QStringLiteral("Kirje.rtf"));
        QFile f(kirje);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rtf);
    }
    // The entries of the sales invoice, each with its account's sort key, the key by which the
    // account slot stands.
    jet::Recordset& viennit()
    {
        // The fixture owns the recordset; the reference returned is good until the next call or
        // the end of the test.
        tietue = Tietokanta->openRecordset(QStringLiteral(
            "select Tilit.Tilinrolajittelu, Vienti.Tilinro, Vienti.Vientiselitys from Vienti, Tilit where Vienti.Tilinro = Tilit.Tilinro "
            "order by Vienti.Yksilöinti"));
        return *tietue;
    }
    int sivuja() const { return TulostusPinta().document()->pageCount(); }
    // Pages count from 1 here, and the texts of a page are joined with a slash, so a line break in
    // a letter shows up as "/".
    QString sivunTeksti(int sivu) const { return TulostusPinta().document()->pageTexts(sivu).join(QLatin1Char('/')); }

    Yritysaineisto yritys;
    std::unique_ptr<jet::Recordset> tietue;
    QString kirje;
    QStringList valinnat;
};

TEST_F(RtfKirjeet, EveryRecordGetsItsOwnPageFilledFromItsAccount)
{
    kirjoita("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Tili |<Tilit.Tilinro>| |<Tilit.Tilin_nimi>|\\par}");
    EXPECT_EQ(RtfKirjeetTulosta(viennit(), QString()), 0);
    // A single entry shows that the letter is chosen once for the run and not once per record.
    EXPECT_EQ(valinnat, QStringList{QStringLiteral("*.RTF|Muun tiedoston luku|Saate.rtf")});
    ASSERT_EQ(sivuja(), 3);
    EXPECT_EQ(sivunTeksti(1), QStringLiteral("Tili 1700 Myynti|<Tilit.Tilinro>|saamiset"));  // data is not a formula
    EXPECT_EQ(sivunTeksti(2), QStringLiteral("Tili 3000 Oy {Ä} \\par\\b Ö"));
    EXPECT_EQ(sivunTeksti(3), QStringLiteral("Tili 2939 Katu 1/00100 Helsinki"));
    EXPECT_TRUE(tietue->hasCurrentRecord());  // back on the first record
    // Column 0 is the sort key, so the account number is column 1.
    EXPECT_EQ(tietue->value(1)->toString(), QStringLiteral("1700"));
}

// The values are the record's data: braces, backslashes, letters with dots and line breaks print
// as they are and leave the letter's own formatting alone; amounts print with their cents and signs.
TEST_F(RtfKirjeet, ValuesPrintAsTheyStandInTheLettersOwnFormat)
{
    kirjoita("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 {\\b |<Tilit.Tilin_nimi>|} |<Tilit.Vuosisaldo_euro>| "
             "loppu\\par}");
    // Neither the name nor the balance is among these columns. Both come from the account that the
    // sort key points to, which is why the key has to be selected.
    tietue = Tietokanta->openRecordset(QStringLiteral(
        "select Tilit.Tilinrolajittelu, Vienti.Tilinro from Vienti, Tilit where Vienti.Tilinro = Tilit.Tilinro "
        "order by Vienti.Yksilöinti"));
    RtfKirjeetTulosta(*tietue, QString());
    ASSERT_EQ(sivuja(), 3);
    EXPECT_EQ(sivunTeksti(1), QStringLiteral("Myynti|<Tilit.Tilinro>|saamiset 1 530,78 loppu"));
    EXPECT_EQ(sivunTeksti(2), QStringLiteral("Oy {Ä} \\par\\b Ö -1 234,50 loppu"));
    EXPECT_EQ(sivunTeksti(3), QStringLiteral("Katu 1/00100 Helsinki -296,28 loppu"));  // a name of two lines
    // The name keeps the bold of its placeholder, the amount and the rest stay plain.
    QStringList lihavat;
    // The page list counts from 0, unlike sivunTeksti, so at(1) is the page of account 3000.
    for (const print::PageItem& kohta : TulostusPinta().document()->pages().at(1).items) {
        if (const auto* rtf = std::get_if<print::RichTextItem>(&kohta))
            for (QTextBlock b = rtf->document->begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    if (it.fragment().charFormat().fontWeight() >= QFont::Bold)
                        lihavat << it.fragment().text();
    }
    // One entry means the whole name stayed in one bold fragment: its own \b and braces neither
    // ended the format nor started a new one.
    EXPECT_EQ(lihavat, QStringList{QStringLiteral("Oy {Ä} \\par\\b Ö")});

    // The letters saved as a PDF read back the same.
    const QString pdf = kansio.filePath(QStringLiteral("Kirjeet.pdf"));
    ASSERT_TRUE(print::writePdf(*TulostusPinta().document(), pdf));
    // Without pdftotext there is no text to compare, and the test is skipped after the checks on
    // the pages themselves have been made.
    const std::optional<QString> luettu = PdfTeksti(pdf);
    if (!luettu)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* rivi : {"Oy {Ä} \\par\\b Ö -1 234,50 loppu", "00100 Helsinki -296,28 loppu", "saamiset 1 530,78 loppu"})
        EXPECT_TRUE(luettu->contains(QString::fromUtf8(rivi))) << rivi << " in\n" << luettu->toStdString();
}

TEST_F(RtfKirjeet, TheDeliveredLetterIsFilledWithTheCompanysName)
{
    kirje = qEnvironmentVariable("ZELVO_TEST_DATA") + QStringLiteral("/../../data/Saate.rtf");
    ASSERT_TRUE(QFile::exists(kirje));
    // Read from the parameters and not written out, so the check follows the test company. The
    // local name hides the fixture's yritys within this test.
    const QString yritys = KenttäLue(ParametritNro, QStringLiteral("Yrityksen_nimi")).toString();
    RtfKirjeetTulosta(viennit(), QString());
    ASSERT_EQ(sivuja(), 3);
    const QString teksti = sivunTeksti(3);
    // The slash after the name shows that it stands on a line of its own.
    EXPECT_TRUE(teksti.startsWith(yritys + QLatin1Char('/'))) << teksti.toStdString();
    EXPECT_TRUE(teksti.contains(QStringLiteral("Saate//Lähetämme oheisena"))) << teksti.toStdString();
    EXPECT_FALSE(teksti.contains(QStringLiteral("|<")));
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(RtfKirjeet, AMissingEndIsToldOnceALetterAndTheRestPrintsUnfilled)
{
    kirjoita("{\\rtf1\\ansi Tili |<Tilit.Tilinro\\par}");
    RtfKirjeetTulosta(viennit(), QString());
    ASSERT_EQ(sivuja(), 3);
    // Three records give three messages, one for each letter, and the printing goes on after each.
    EXPECT_EQ(ui.shown.size(), 3);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Muutettavan kentän loppukohta puuttuu"));
    // The unclosed placeholder stays in the text as it was written, while the \par after it still
    // works as formatting.
    EXPECT_EQ(sivunTeksti(2), QStringLiteral("Tili |<Tilit.Tilinro"));
}

TEST_F(RtfKirjeet, AnEmptyLetterOpensNoPreviewAndNoRecordsWarn)
{
    int esikatseluja = 0;
    TulostusEsikatseluAvaa = [&] { ++esikatseluja; };
    // Blanks and a line end count as an empty letter. That is no error: the result is 0, no
    // preview opens and no message is shown.
    kirjoita("  \r\n");
    EXPECT_EQ(RtfKirjeetTulosta(viennit(), QString()), 0);
    EXPECT_EQ(esikatseluja, 0);
    kirje.clear();  // the choice cancelled
    EXPECT_EQ(RtfKirjeetTulosta(viennit(), QString()), 0);
    EXPECT_EQ(esikatseluja, 0);
    EXPECT_TRUE(ui.shown.isEmpty());

    // No account has this number, so the recordset is empty.
    tietue = Tietokanta->openRecordset(QStringLiteral("select Tilinro from Tilit where Tilinro = 'ei'"));
    EXPECT_EQ(RtfKirjeetTulosta(*tietue, QString()), -1);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ei tulostettavia tietoja"));
    // Both choices come from the two runs above; with no records the call returns -1 before asking
    // for a letter.
    EXPECT_EQ(valinnat.size(), 2);
}

}  // namespace

}  // namespace zelvo::test
