// Printing through a print form on the fixture company, the pages saved as PDF.

#include "Pdfteksti.h"
#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "core/odotusruutu.h"
#include "core/palautus.h"
#include "core/tiedostot.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "designer/lomakemaaritys.h"
#include "designer/lomaketulostus.h"
#include "forms/kyselyform.h"
#include "platform/ui/FormRegistry.h"
#include "printing/TulRajausform.h"
#include "printing/tulostusrajaus.h"
#include "platform/jet/Database.h"
#include "printing/tulostustyo.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace zelvo::test {
namespace {

// Each test writes a definition to TESTI.LOM, prints it with LomakeTulosta and examines the result
// in one of three ways: the query left in ViimeisinSqlKysely, the items of the document on
// TulostusPinta(), or the text taken back out of the PDF.
class FormPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        edellinen = QDir::currentPath();
        yritys.ohjelmalleAvaa();
        // The start folder and the PDF's path are both taken from the folder that is current once
        // the company is open. The folder noted before that is the one TearDown returns to.
        Käynnistyshakemisto = QDir::currentPath();
        TulostustiedostoNimi = QDir::current().filePath(QStringLiteral("lomake.pdf"));
    }
    void TearDown() override
    {
        TulostustiedostoNimi.clear();
        // The state of the selection dialog is global, and dialogissa acts on the value 1, so it
        // is put back to 0 for the next test.
        RajausruudunTila = 0;
        yritys.ohjelmaltaSulje();
        QDir::setCurrent(edellinen);
    }
    static void kirjoita(const QString& teksti)
    {
        QFile tiedosto(QStringLiteral("TESTI.LOM"));
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        // Latin-1 and windows-1252 have the same bytes for the Finnish letters used in these
        // definitions.
        tiedosto.write(teksti.toLatin1());
    }
    // The text of the PDF printed, pages separated by form feeds; empty when there is none.
    static QString pdfTeksti()
    {
        if (!QFile::exists(TulostustiedostoNimi))
            return QString();
        // A PDF whose text cannot be extracted also gives an empty string, so tests compare
        // against texts or counts they expect to find.
        return PdfTeksti(TulostustiedostoNimi).value_or(QString());
    }
    // What the user does in the selection dialog once it shows, then Ok.
    void dialogissa(std::function<void(TulRajausform&)> toimi)
    {
        // LomakeTulosta does not return while the dialog waits for the user, so the test acts from
        // a timer that fires inside the dialog's event loop. This must therefore be called before
        // the printing starts.
        auto* ajastin = new QTimer(&ajastimet);
        QObject::connect(ajastin, &QTimer::timeout, ajastin, [this, ajastin, toimi] {
            ui::Form* d = ui::forms().peek(TulRajausformNimi);
            // Until the dialog is loaded and waiting, with state 1, the tick does nothing and the
            // next one tries again.
            if (RajausruudunTila != 1 || !d || !d->isLoaded())
                return;
            // Stopped before the dialog is touched, because the clicks below may run events and a
            // second tick would repeat the actions.
            ajastin->stop();
            ui.activateWindowOf(*d->window());
            toimi(static_cast<TulRajausform&>(*d));
            // The file device asks for the file: the one of the test.
            ui.fileAnswers.push_back(ui::FileDialogResult{TulostustiedostoNimi, 1});
            // The answer for the file dialog is queued before this click, since the click can lead
            // straight to that question.
            d->control(QStringLiteral("Ok"))->Click();
            // Ok refused (its own message shown): the dialog is cancelled so that the run ends.
            if (RajausruudunTila == 1)
                d->control(QStringLiteral("Peruutus"))->Click();
        });
        // The five milliseconds are the interval between looks at the dialog, not a limit on how
        // long it may take to appear.
        ajastin->start(5);
    }

    // Owns the timers of dialogissa, so a timer whose dialog did not appear is deleted with the
    // fixture.
    QObject ajastimet;
    ScriptedUiServices ui;
    Yritysaineisto yritys;
    QString edellinen;
};

TEST_F(FormPrintTest, BookkeepingFormPrintsTheCompanyRecordOnOnePage)
{
    // The page text is extracted with an external program, so the test is skipped where that
    // program is not installed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The condition 1=0 would choose no record at all, yet the page prints: this form type reads
    // the company record without the condition. The last field's negative y, -5, keeps it off the
    // page.
    kirjoita(QStringLiteral("LOMAKETYYPPI=Kirjanpito\r\n"
                            "Parametrit={Parametrit=[Tulostuslaite=\"2\"][Tulostusehto=\"1=0\"]}\r\n"
                            "1,10,10,10,100,Parametrit.Yrityksen_nimi\r\n"
                            "5,30,10,10,100,Vakioteksti\r\n"
                            "5,-5,10,10,100,Ei näy\r\n"));
    LomakeTulosta(QStringLiteral("TESTI.LOM"));
    const QString teksti = pdfTeksti();
    EXPECT_TRUE(teksti.contains(QStringLiteral("Testiyritys Oy"))) << teksti.toStdString();
    EXPECT_TRUE(teksti.contains(QStringLiteral("Vakioteksti")));
    EXPECT_FALSE(teksti.contains(QStringLiteral("Ei näy")));
    // pdftotext ends every page with a form feed, so the number of form feeds is the number of
    // pages.
    EXPECT_EQ(teksti.count(QLatin1Char('\f')), 1);
    EXPECT_EQ(ViimeisinSqlKysely, QStringLiteral("Select * from parametrit"));
}

TEST_F(FormPrintTest, ThreeRecordsChosenInTheDialogGiveThreePages)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The two empty names at the front of Tulostuskentät take no question of their own: Tilinro is
    // answered at index 0 and Tyyppi at index 1.
    kirjoita(QStringLiteral("LOMAKETYYPPI=Laskutus\r\n"
                            "Parametrit={Parametrit=[Taulu=\"Tilit\"][Tulostuskentät=\",,Tilinro,Tyyppi\"]"
                            "[Tulostuslaite=\"2\"]}\r\n"
                            "5,10,10,10,100,Sivu\r\n"));
    // The answers as the dialog keeps them: a text row quoted, a number row a number.
    dialogissa([](TulRajausform&) {
        // RajausArvo1 holds the lower bound and RajausArvo2 the upper, which become >= and <= in
        // the query. The quotes around 1700 are part of the answer and go into the query as they
        // are.
        RajausArvo1[0] = QStringLiteral("'1700'");
        RajausArvo2[0] = QStringLiteral("'1910'");
        RajausArvo1[1] = QStringLiteral("-1");
        RajausArvo2[1] = QStringLiteral("-1");
        // Each of the four bounds given above has its own flag, set to -1 together with the value.
        RajausLippu1[0] = RajausLippu2[0] = RajausLippu1[1] = RajausLippu2[1] = -1;
    });
    LomakeTulosta(QStringLiteral("TESTI.LOM"));
    // The conditions follow the order of the questions and are joined with "and". On failure the
    // last message is printed too, since a refused dialog explains a wrong query best.
    EXPECT_EQ(ViimeisinSqlKysely.toStdString(),
              "Select * From Tilit where Tilinro>='1700' and Tilinro<='1910' and Tyyppi>=-1 and Tyyppi<=-1")
        << ui.lastText().toStdString();
    EXPECT_EQ(OdotusTeksti, QStringLiteral("Tulostus käynnissä"));
    const QString teksti = pdfTeksti();
    // The fixed text is printed once for each record, so three occurrences and three form feeds
    // together mean one page per account.
    EXPECT_EQ(teksti.count(QStringLiteral("Sivu")), 3) << teksti.toStdString();
    EXPECT_EQ(teksti.count(QLatin1Char('\f')), 3);
}

// The order list offers the questions' captions; the order chosen sorts by the field itself, so a
// field whose caption differs from its name ("Tilin nimi" of Tilin_nimi) sorts too, and the three
// accounts 1700, 1763 and 1910 print.
TEST_F(FormPrintTest, TheOrderChosenByItsCaptionSortsByTheField)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    kirjoita(QStringLiteral("LOMAKETYYPPI=Laskutus\r\n"
                            "Parametrit={Parametrit=[Taulu=\"Tilit\"][Tulostuskentät=\",,Tilinro,Tilin_nimi\"]"
                            "[Tulostuslaite=\"2\"]}\r\n"
                            "5,10,10,10,100,Sivu\r\n"));
    QStringList järjestykset;
    // The list is captured by reference and filled while LomakeTulosta runs below, so it can be
    // compared once that call has returned.
    dialogissa([&järjestykset](TulRajausform& d) {
        ui::Control& järjestys = *d.control(QStringLiteral("Tulostusjärjestys"));
        for (int32_t i = 0; i < järjestys.ListCount(); ++i)
            järjestykset << järjestys.List(i);
        // Indexes start from zero: 0 is Oletus, 1 is Tilinro and 2 is "Tilin nimi", the caption
        // with a blank where the field has an underscore.
        järjestys.setListIndex(2);
        RajausArvo1[0] = QStringLiteral("'1700'");
        RajausArvo2[0] = QStringLiteral("'1910'");
        // Only the first question is answered, so the query must have no condition on Tilin_nimi
        // although it is sorted by it.
        RajausLippu1[0] = RajausLippu2[0] = -1;
    });
    LomakeTulosta(QStringLiteral("TESTI.LOM"));
    EXPECT_EQ(järjestykset, (QStringList{QStringLiteral("Oletus"), QStringLiteral("Tilinro"), QStringLiteral("Tilin nimi")}));
    // The field's own name stands after "order by". The caption, with its blank, would not name a
    // field of the table.
    EXPECT_EQ(ViimeisinSqlKysely.toStdString(),
              "Select * From Tilit where Tilinro>='1700' and Tilinro<='1910' order by Tilin_nimi")
        << ui.lastText().toStdString();
    EXPECT_EQ(pdfTeksti().count(QLatin1Char('\f')), 3);
}

// Three accounts, each with its entries: by hand 1700 has +248,00 and -100,50 (147,50), 1910 has
// +100,50 and 3000 -248,00. Each page names its own account and carries its own rows and total.
TEST_F(FormPrintTest, EachPagePrintsTheFieldsAndRowsOfItsOwnRecord)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // Each voucher's entries add up to zero: 248 against -248 here, and 100,50 against -100,50 in
    // the next one.
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 1), QStringLiteral("Lasku"),
                       {{QStringLiteral("1700"), 248, 0, 0, QStringLiteral("Lasku A")},
                        {QStringLiteral("3000"), -248, 0, 0, QStringLiteral("Myynti A")}});
    yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 3, 9), QStringLiteral("Maksu"),
                       {{QStringLiteral("1910"), 100.5, 0, 0, QStringLiteral("Pankkiin A")},
                        {QStringLiteral("1700"), -100.5, 0, 0, QStringLiteral("Suoritus A")}});
    // The condition joins three accounts with TAI, the "or" of these conditions. Rivitaulu and
    // Rivilinkki tie the rows of Vienti to the printed account by Tilinro. The kind 4 lines are
    // the columns of the row area, with x and width giving the column's place and Otsikko its
    // heading.
    kirjoita(QStringLiteral("LOMAKETYYPPI=Laskutus\r\n"
                            "Parametrit={Parametrit=[Taulu=\"Tilit\"][Tulostusehto=\"Tilinro=1700 TAI Tilinro=1910 TAI "
                            "Tilinro=3000\"][Järjestys=\"Tilinro\"][EiTulRajausta=\"1\"][Tulostuslaite=\"2\"]"
                            "[Rivitaulu=\"Vienti\"][Rivilinkki=\"Tilinro\"]}\r\n"
                            "1,10,10,6,30,Tilit.Tilinro\r\n"
                            "1,10,50,6,80,Tilit.Tilin_nimi\r\n"
                            "6,40,20,80,170,Rivialue\r\n"
                            "4,-1,20,5,50,Vienti.Vientiselitys,Otsikko=Selite\r\n"
                            "4,-1,80,5,40,Vienti.Vienti_euro,Otsikko=Euroa;Muoto=MK;SarakeYhteensä=true\r\n"));
    LomakeTulosta(QStringLiteral("TESTI.LOM"));
    QStringList sivut = pdfTeksti().split(QLatin1Char('\f'));
    // Splitting at the form feeds leaves an empty piece after the last page, so three pages give
    // four pieces.
    ASSERT_EQ(sivut.size(), 4) << ViimeisinSqlKysely.toStdString() << ui.lastText().toStdString() << sivut.join("\n----\n").toStdString();
    struct Sivu {
        const char* tili;
        QStringList rivit;  // every line of the page, as pdftotext lays it out, blanks squeezed
    };
    // Account 1700 has entries from both vouchers and the others one each, so rows or a total
    // carried over from the page before would show at once.
    const QList<Sivu> odotetut{
        {"1700", {"1700 Myyntisaamiset", "Selite Euroa", "Lasku A 248,00", "Suoritus A -100,50", "147,50"}},
        {"1910", {"1910 Pankkitili", "Selite Euroa", "Pankkiin A 100,50", "100,50"}},
        {"3000", {"3000 Myynti", "Selite Euroa", "Myynti A -248,00", "-248,00"}}};
    for (int k = 0; k < odotetut.size(); ++k) {
        QStringList rivit;
        // Blank lines are dropped and runs of blanks squeezed, because pdftotext pads the text to
        // imitate the layout. Comparing the whole list also catches any line that should not be
        // there.
        for (const QString& rivi : sivut[k].split(QLatin1Char('\n')))
            if (!rivi.trimmed().isEmpty())
                rivit << rivi.simplified();
        EXPECT_EQ(rivit, odotetut[k].rivit) << odotetut[k].tili;
    }
}

// 70 entries of 1..70 euros (by hand 2 485,00) on the bank account in a row area of 80 mm from
// 40 mm, a field below it at 140 mm: the rows stop at the area's lower edge, and every further
// page carries the field and the heading before its rows. Every row prints once, in order.
TEST_F(FormPrintTest, RowsPastTheAreasLowerEdgeGoOnANewPageWithTheFieldsAndTheHeading)
{
    QList<Aineistovienti> viennit;
    // The numbers are padded to two digits, "Rivi 01" to "Rivi 70", so every row has a text of its
    // own and the printed order can be compared as a list.
    for (int k = 1; k <= 70; ++k)
        viennit.append({QStringLiteral("1910"), double(k), 0, 0, QStringLiteral("Rivi %1").arg(k, 2, 10, QLatin1Char('0'))});
    // The counter entry balances the voucher: 1 + 2 + ... + 70 = 70 * 71 / 2 = 2485.
    viennit.append({QStringLiteral("3000"), -2485});
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 1), QStringLiteral("Kuukausi"), viennit);
    // The area starts at 40 mm and is 80 mm high, so it ends at 120 mm. The fixed text at 140 mm
    // is therefore below it and has to appear on every page.
    kirjoita(QStringLiteral("LOMAKETYYPPI=Laskutus\r\n"
                            "Parametrit={Parametrit=[Taulu=\"Tilit\"][Tulostusehto=\"Tilinro=1910\"][EiTulRajausta=\"1\"]"
                            "[Tulostuslaite=\"2\"][Rivitaulu=\"Vienti\"][Rivilinkki=\"Tilinro\"]}\r\n"
                            "1,10,10,6,80,Tilit.Tilin_nimi\r\n"
                            "6,40,20,80,170,Rivialue\r\n"
                            "4,-1,20,5,50,Vienti.Vientiselitys,Otsikko=Selite\r\n"
                            "4,-1,80,5,40,Vienti.Vienti_euro,Otsikko=Euroa;Muoto=MK;SarakeYhteensä=true\r\n"
                            "5,140,20,6,100,Alareunan teksti\r\n"));
    LomakeTulosta(QStringLiteral("TESTI.LOM"));
    ASSERT_TRUE(TulostusPinta().document()) << ui.lastText().toStdString();
    // Positions on the page are in twips, 1440 to an inch of 25.4 mm, which makes about 56.7 to a
    // millimetre.
    constexpr double Mm = 56.7;
    const auto& sivut = TulostusPinta().document()->pages();
    // At about 4 mm a row, 80 mm holds some 20 rows, fewer with the heading, so 70 rows cannot fit
    // on two pages.
    ASSERT_GE(sivut.size(), 3u) << "70 rows of about 4 mm do not fit in two areas of 80 mm";
    QStringList rivit;
    for (size_t s = 0; s < sivut.size(); ++s) {
        QStringList tekstit;
        for (const print::PageItem& osa : sivut[s].items) {
            const auto* teksti = std::get_if<print::TextItem>(&osa);
            if (!teksti)
                continue;
            tekstit << teksti->text;
            if (!teksti->text.startsWith(QStringLiteral("Rivi ")))
                continue;
            rivit << teksti->text;
            // The top of a row must lie between 40 mm, or 2268 twips, and 120 mm, or 6804 twips.
            // It is the upper left corner of the text that is measured.
            EXPECT_GT(teksti->topLeft.y(), 40 * Mm) << teksti->text.toStdString() << " on page " << s + 1;
            EXPECT_LT(teksti->topLeft.y(), 120 * Mm) << teksti->text.toStdString() << " on page " << s + 1;
        }
        // Exactly one of each per page: none missing on the later pages and none printed again for
        // every row.
        for (const char* joka : {"Pankkitili", "Alareunan teksti", "Selite", "Euroa"})
            EXPECT_EQ(tekstit.count(QString::fromUtf8(joka)), 1) << joka << " on page " << s + 1;
        // The total belongs after the last row, so it must be on the last page and absent from the
        // others. Thousands are separated by a blank.
        EXPECT_EQ(tekstit.contains(QStringLiteral("2 485,00")), s + 1 == sivut.size()) << "page " << s + 1;
    }
    QStringList odotetut;
    for (int k = 1; k <= 70; ++k)
        odotetut << QStringLiteral("Rivi %1").arg(k, 2, 10, QLatin1Char('0'));
    // Comparing with the full list in order finds a row that was lost at a page break, printed on
    // both sides of it or moved.
    EXPECT_EQ(rivit, odotetut);
}

// A row area lower than its heading and one row (1, 3 and 5 mm): each of three rows prints once, and
// every page has rows, the page's fields and the heading once.
TEST_F(FormPrintTest, ARowAreaLowerThanOneRowPrintsEachRowOnceWithThePagesFields)
{
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 1), QStringLiteral("Kuukausi"),
                       {{QStringLiteral("1910"), 10, 0, 0, QStringLiteral("Rivi 1")},
                        {QStringLiteral("1910"), 20, 0, 0, QStringLiteral("Rivi 2")},
                        {QStringLiteral("1910"), 30, 0, 0, QStringLiteral("Rivi 3")},
                        {QStringLiteral("3000"), -60}});
    // Not even one row fits under the heading at these heights, so a rule that only moved rows to
    // the next page would go on without end or drop them.
    for (const int korkeus : {1, 3, 5}) {
        SCOPED_TRACE(std::to_string(korkeus) + " mm");
        // %1 is the height column of the row area's line. Everything else stays the same in the
        // three rounds.
        kirjoita(QStringLiteral("LOMAKETYYPPI=Laskutus\r\n"
                                "Parametrit={Parametrit=[Taulu=\"Tilit\"][Tulostusehto=\"Tilinro=1910\"][EiTulRajausta=\"1\"]"
                                "[Tulostuslaite=\"2\"][Rivitaulu=\"Vienti\"][Rivilinkki=\"Tilinro\"]}\r\n"
                                "1,10,10,6,80,Tilit.Tilin_nimi\r\n"
                                "6,40,20,%1,170,Rivialue\r\n"
                                "4,-1,20,5,50,Vienti.Vientiselitys,Otsikko=Selite\r\n"
                                "4,-1,80,5,40,Vienti.Vienti_euro,Otsikko=Euroa;Muoto=MK\r\n")
                    .arg(korkeus));
        LomakeTulosta(QStringLiteral("TESTI.LOM"));
        ASSERT_TRUE(TulostusPinta().document()) << ui.lastText().toStdString();
        QStringList rivit;
        for (const print::Page& sivu : TulostusPinta().document()->pages()) {
            QStringList tekstit;
            for (const print::PageItem& osa : sivu.items)
                if (const auto* teksti = std::get_if<print::TextItem>(&osa))
                    tekstit << teksti->text;
            // The blank at the end of "Rivi " limits the filter to the voucher rows, since a word
            // that merely begins with Rivi does not match.
            const QStringList sivunRivit = tekstit.filter(QStringLiteral("Rivi "));
            rivit << sivunRivit;
            // A page with only the heading would mean that the row was pushed on without being
            // printed.
            EXPECT_FALSE(sivunRivit.isEmpty()) << "a page of no rows: " << tekstit.join(',').toStdString();
            for (const char* joka : {"Pankkitili", "Selite", "Euroa"})
                EXPECT_EQ(tekstit.count(QString::fromUtf8(joka)), 1) << joka << " with " << sivunRivit.join(',').toStdString();
        }
        EXPECT_EQ(rivit, (QStringList{QStringLiteral("Rivi 1"), QStringLiteral("Rivi 2"), QStringLiteral("Rivi 3")}));
    }
}

// A 20 mm row area whose texts wrap to several lines: a row that does not fit the rest of the area
// starts the next page whole, with the page's fields and the heading; a row taller than the whole
// area is cut on one page with its amount. Read back from the PDF page by page.
TEST_F(FormPrintTest, TallRowsPrintWholeOnOnePageWithTheirAmounts)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    QList<Aineistovienti> viennit;
    // Seven rows cover all the lengths: rows 2 and 6 have four words, row 4 has twelve and the
    // rest have two.
    const int rivejä = 7;
    for (int k = 1; k <= rivejä; ++k) {
        // Two words to a line: rows of one and two lines, and row 4 of far more than the area holds.
        const int sanoja = k == 4 ? 12 : k % 4 == 2 ? 4 : 2;
        QStringList sanat;
        // Each word names its row and its place in it, so r2s3 is the third word of row 2, and the
        // extracted page text shows which parts of a row are there.
        for (int w = 1; w <= sanoja; ++w)
            sanat << QStringLiteral("r%1s%2").arg(k).arg(w);
        viennit.append({QStringLiteral("1910"), 100.0 * k + 11, 0, 0, sanat.join(u' ')});
    }
    // The amounts are 111, 211 and so on to 711. Their sum is 100 * (1 + ... + 7) + 7 * 11 = 2800
    // + 77, and this entry balances it.
    viennit.append({QStringLiteral("3000"), -(100.0 * 28 + 77)});
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 1), QStringLiteral("Kuukausi"), viennit);
    // The text column is only 25 mm wide, which makes the longer texts wrap, and the row area is
    // 20 mm high.
    kirjoita(QStringLiteral("LOMAKETYYPPI=Laskutus\r\n"
                            "Parametrit={Parametrit=[Taulu=\"Tilit\"][Tulostusehto=\"Tilinro=1910\"][EiTulRajausta=\"1\"]"
                            "[Tulostuslaite=\"2\"][Rivitaulu=\"Vienti\"][Rivilinkki=\"Tilinro\"]}\r\n"
                            "1,10,10,6,80,Tilit.Tilin_nimi\r\n"
                            "6,40,20,20,170,Rivialue\r\n"
                            "4,-1,20,5,25,Vienti.Vientiselitys,Otsikko=Selite\r\n"
                            "4,-1,80,5,40,Vienti.Vienti_euro,Otsikko=Euroa;Muoto=MK\r\n"));
    LomakeTulosta(QStringLiteral("TESTI.LOM"));
    // The empty piece after the last form feed is dropped here, so the size is the real number of
    // pages.
    const QStringList sivut = pdfTeksti().split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_FALSE(sivut.isEmpty()) << ui.lastText().toStdString();
    // There is at least one row on each page, so there can be no more pages than rows.
    EXPECT_LE(sivut.size(), rivejä) << sivut.join(u'|').toStdString();
    // Holds the page on which each row was found, with -1 for not yet seen. Rows are numbered from
    // 1, so index 0 is unused.
    QList<int> rivinSivu(rivejä + 1, -1);
    for (int s = 0; s < sivut.size(); ++s) {
        const QString& sivu = sivut[s];
        SCOPED_TRACE("page " + std::to_string(s + 1));
        for (const char* joka : {"Pankkitili", "Selite", "Euroa"})
            EXPECT_EQ(sivu.count(QString::fromUtf8(joka)), 1) << joka;
        bool rivejäSivulla = false;
        for (int k = 1; k <= rivejä; ++k) {
            // The pattern accepts any word of row k, so even one stray word on another page counts
            // as the row being there.
            const bool sanaSivulla = sivu.contains(QRegularExpression(QStringLiteral("\\br%1s\\d+\\b").arg(k)));
            // The amounts all have three digits before the comma, so none of them is found inside
            // another.
            const bool summaSivulla = sivu.contains(QStringLiteral("%1,00").arg(100 * k + 11));
            if (!sanaSivulla && !summaSivulla)
                continue;
            rivejäSivulla = true;
            // A row's text and its amount must be on the same page; either one alone means the row
            // was split.
            EXPECT_TRUE(sanaSivulla && summaSivulla) << "row " << k << " without its text or its amount";
            // A row already given a page must not turn up on another one.
            EXPECT_EQ(rivinSivu[k], -1) << "row " << k << " spread over pages";
            rivinSivu[k] = s;
            // Row 4 is taller than the whole area and is cut, so it only needs some of its words
            // and its amount. The others must have every word on the page.
            if (k != 4) {
                for (int w = 1; w <= (k % 4 == 2 ? 4 : 2); ++w)
                    EXPECT_TRUE(sivu.contains(QStringLiteral("r%1s%2").arg(k).arg(w))) << "row " << k << " not whole";
            }
        }
        EXPECT_TRUE(rivejäSivulla) << "a page of no rows";
    }
    // This catches a row that was on no page at all, which the loop over the pages cannot notice.
    for (int k = 1; k <= rivejä; ++k)
        EXPECT_GE(rivinSivu[k], 0) << "row " << k << " missing";
}

// A picture whose file is missing: the picture call tells it on the notice line and every page
// prints its other fields; no error box stops the run.
TEST_F(FormPrintTest, AMissingPictureIsToldAndThePagesPrintWithoutIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // A picture in its box and the page's background, as the designer writes them.
    for (const char* kuva : {"2,10,10,20,20,Kuva=puuttuva.bmp", "3,0,0,0,0,Taustakuva=puuttuva.bmp"}) {
        // Messages are checked separately for the picture in its box and for the background, so
        // the first round's notice must not count for the second.
        ui.shown.clear();
        kirjoita(QStringLiteral("LOMAKETYYPPI=Laskutus\r\n"
                                "Parametrit={Parametrit=[Taulu=\"Tilit\"][Tulostusehto=\"Tilinro=1700 TAI Tilinro=1910\"]"
                                "[Järjestys=\"Tilinro\"][EiTulRajausta=\"1\"][Tulostuslaite=\"2\"]}\r\n")
                 + QString::fromLatin1(kuva) + QStringLiteral("\r\n1,40,10,6,80,Tilit.Tilin_nimi\r\n"));
        LomakeTulosta(QStringLiteral("TESTI.LOM"));
        QStringList näytetyt;
        for (const ui::MessageRequest& viesti : ui.shown)
            näytetyt << viesti.text;
        EXPECT_FALSE(näytetyt.join(u'|').contains(QStringLiteral("Virhe lomakkeen tulostuksessa"))) << kuva;
        // The message puts a plus sign in front of the file name as it stands in the definition.
        EXPECT_TRUE(näytetyt.contains(QStringLiteral("Kuvatiedostoa '+puuttuva.bmp' ei löydy")))
            << kuva << ": " << näytetyt.join(u'|').toStdString();
        const QStringList sivut = pdfTeksti().split(QLatin1Char('\f'));
        // Two accounts give two pages, and the empty piece after the last form feed makes three.
        ASSERT_EQ(sivut.size(), 3) << kuva;
        // The whole page must equal the account's name, so nothing is printed in place of the
        // picture.
        EXPECT_EQ(sivut[0].trimmed(), QStringLiteral("Myyntisaamiset")) << kuva;
        EXPECT_EQ(sivut[1].trimmed(), QStringLiteral("Pankkitili")) << kuva;
    }
}

TEST_F(FormPrintTest, PrintedMarkConditionByThePrintMode)
{
    struct Tapaus {
        const char* tapa;
        const char* ehto;
    };
    // "Molemmat" selects as "&Tulostus" does: the records not yet printed.
    for (const Tapaus& t : {Tapaus{"0", " where Tyyppi=-1"}, {"1", " where Tyyppi=1"}, {"2", " where Tyyppi=-1"}}) {
        // PäivitysVanhaarvo, here -1, is the value of a record not yet printed and PäivitysArvo,
        // here 1, that of a printed one. Modes 0 and 2 select by the former and mode 1 by the
        // latter.
        kirjoita(QStringLiteral("LOMAKETYYPPI=Laskutus\r\n"
                                "Parametrit={Parametrit=[Taulu=\"Tilit\"][EiTulRajausta=\"1\"][Tulostustapakysymys=\"1\"]"
                                "[Päivityskenttä=\"Tyyppi\"][PäivitysArvo=\"1\"][PäivitysVanhaarvo=\"-1\"]"
                                "[Tulostustapa=\"")
                 + QString::fromLatin1(t.tapa) + QStringLiteral("\"][Tulostuslaite=\"2\"]}\r\n5,10,10,10,100,Sivu\r\n"));
        LomakeTulosta(QStringLiteral("TESTI.LOM"));
        // Only the query is checked, because the mode shows in which records it selects.
        EXPECT_EQ(ViimeisinSqlKysely, QStringLiteral("Select * From Tilit") + QString::fromLatin1(t.ehto)) << t.tapa;
    }
}

TEST_F(FormPrintTest, RowAreaPrintsTheRecordsRowsUnderTheirHeadingsWithTheColumnTotal)
{
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 1), QStringLiteral("Eka"),
                       {{QStringLiteral("1910"), 125, 0, 0, QStringLiteral("Myynti A")}, {QStringLiteral("3000"), -125}});
    // The two entries on account 1910 add up to 125 + 75,50 = 200,50, the total looked for in the
    // last line.
    yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 3, 2), QStringLiteral("Toka"),
                       {{QStringLiteral("1910"), 75.5, 0, 0, QStringLiteral("Myynti B")}, {QStringLiteral("3000"), -75.5}});
    // The bank account's page: its entries are the rows, linked by the account number.
    kirjoita(QStringLiteral("LOMAKETYYPPI=Laskutus\r\n"
                            "Parametrit={Parametrit=[Taulu=\"Tilit\"][Tulostusehto=\"Tilinro=1910\"][EiTulRajausta=\"1\"]"
                            "[Tulostuslaite=\"2\"][Rivitaulu=\"Vienti\"][Rivilinkki=\"Tilinro\"]}\r\n"
                            "6,50,20,80,170,Rivialue\r\n"
                            "4,-1,80,5,40,Vienti.Vienti_euro,Otsikko=Euroa;Muoto=MK;SarakeYhteensä=true\r\n"
                            "4,-1,20,5,50,Vienti.Vientiselitys,Otsikko=Selite\r\n"));
    LomakeTulosta(QStringLiteral("TESTI.LOM"));
    ASSERT_TRUE(TulostusPinta().document());
    const auto& sivut = TulostusPinta().document()->pages();
    ASSERT_EQ(sivut.size(), 1u) << ui.lastText().toStdString() << ViimeisinSqlKysely.toStdString();
    // Maps each text to its upper left corner. A text printed twice would keep only its latest
    // place, so the texts checked below are all different.
    QMap<QString, QPointF> paikat;
    for (const print::PageItem& osa : sivut[0].items)
        if (const auto* teksti = std::get_if<print::TextItem>(&osa))
            paikat.insert(teksti->text, teksti->topLeft);
    // The edges come from the definition: the column with x 20 and width 50 runs from 20 to 70 mm,
    // and the one with x 80 and width 40 from 80 to 120 mm.
    struct Odotettu {
        const char* teksti;
        double vasen;  // twips: the column's left edge
        double oikea;  // the column's right edge
        int rivi;      // 0 the heading line
    };
    constexpr double Mm = 56.7;
    // 50 mm * 56.7 = 2835 twips.
    constexpr double Rivi = 2835;  // the area's top, 50 mm
    for (const Odotettu& o : {Odotettu{"Selite", 20 * Mm, 70 * Mm, 0}, {"Euroa", 80 * Mm, 120 * Mm, 0},
                              {"Myynti A", 20 * Mm, 70 * Mm, 1}, {"125,00", 80 * Mm, 120 * Mm, 1},
                              {"Myynti B", 20 * Mm, 70 * Mm, 2}, {"75,50", 80 * Mm, 120 * Mm, 2},
                              {"200,50", 80 * Mm, 120 * Mm, 3}}) {
        const QString teksti = QString::fromUtf8(o.teksti);
        ASSERT_TRUE(paikat.contains(teksti)) << o.teksti << " " << QStringList(paikat.keys()).join('|').toStdString();
        const QPointF kohta = paikat.value(teksti);
        EXPECT_GE(kohta.x(), o.vasen) << o.teksti;
        EXPECT_LT(kohta.x(), o.oikea) << o.teksti;
        EXPECT_GE(kohta.y(), Rivi) << o.teksti;
        // The heading, two rows and the total must all begin within 1000 twips of the area's top,
        // a little under 18 mm.
        EXPECT_LT(kohta.y(), Rivi + 1000) << o.teksti;
    }
    // Texts start at the column's left edge, numbers end at its right; the lines go down in order.
    EXPECT_LT(paikat.value(QStringLiteral("Myynti A")).x(), 20 * Mm + 100);
    // With both amounts ending at the same right edge, the shorter "75,50" has to start further
    // right than "125,00".
    EXPECT_GT(paikat.value(QStringLiteral("75,50")).x(), paikat.value(QStringLiteral("125,00")).x());
    EXPECT_LT(paikat.value(QStringLiteral("Selite")).y(), paikat.value(QStringLiteral("Myynti A")).y());
    EXPECT_LT(paikat.value(QStringLiteral("Myynti A")).y(), paikat.value(QStringLiteral("Myynti B")).y());
    EXPECT_LT(paikat.value(QStringLiteral("Myynti B")).y(), paikat.value(QStringLiteral("200,50")).y());
    // The text and the amount of one entry stand on the same line, though the definition lists the
    // amount column first.
    EXPECT_EQ(paikat.value(QStringLiteral("Myynti B")).y(), paikat.value(QStringLiteral("75,50")).y());
}

TEST_F(FormPrintTest, OrderAndLabelFormsPrintTheRecordsOfTheirTable)
{
    // The two types differ only in the type word. Both must read the table named by Taulu and use
    // the condition as it is.
    for (const char* tyyppi : {"Tilaustenkäsittely", "Tarra"}) {
        kirjoita(QStringLiteral("LOMAKETYYPPI=") + QString::fromUtf8(tyyppi)
                 + QStringLiteral("\r\nParametrit={Parametrit=[Taulu=\"Tilit\"][Tulostusehto=\"Tilinro=1910\"]"
                                  "[EiTulRajausta=\"1\"][Tulostuslaite=\"2\"]}\r\n5,10,10,10,100,Sivu\r\n"));
        LomakeTulosta(QStringLiteral("TESTI.LOM"));
        EXPECT_EQ(ViimeisinSqlKysely, QStringLiteral("Select * From Tilit where Tilinro=1910")) << tyyppi;
        ASSERT_TRUE(TulostusPinta().document()) << tyyppi;
        EXPECT_EQ(TulostusPinta().document()->pages().size(), 1u) << tyyppi << ui.lastText().toStdString();
    }
}

TEST_F(FormPrintTest, APersonsFormReadsThePrintedPersonsRecord)
{
    jet::Database& kanta = *Tietokanta;
    // The person table is made here with two persons, so that printing the second can be told from
    // printing whichever comes first.
    ASSERT_TRUE(kanta.execute(QStringLiteral("Create table Henkilö (Hlönro Long, Nimi Text(50))")));
    ASSERT_TRUE(kanta.execute(QStringLiteral("Create index PrimaryKey on Henkilö (Hlönro) with primary")));
    ASSERT_TRUE(kanta.execute(QStringLiteral("insert into Henkilö (Hlönro, Nimi) values (1, 'Aino Alku')")));
    ASSERT_TRUE(kanta.execute(QStringLiteral("insert into Henkilö (Hlönro, Nimi) values (2, 'Bertta Toinen')")));
    // The program's list of tables is gathered again after the table and its index exist, and the
    // primary keys are set after that. The check below confirms that Henkilö is found by name.
    ASSERT_TRUE(TaulutKerää());
    PääavaimetAseta();
    ASSERT_GE(TaulunroNimellä(QStringLiteral("Henkilö")), 0);
    // The page's field reads the person table; the slot would stand on the first person.
    kirjoita(QStringLiteral("LOMAKETYYPPI=Henkilö\r\n"
                            "Parametrit={Parametrit=[Tulostusehto=\"Hlönro=2\"][EiTulRajausta=\"1\"][Tulostuslaite=\"2\"]}\r\n"
                            "1,10,10,10,100,Henkilö.Nimi\r\n"));
    LomakeTulosta(QStringLiteral("TESTI.LOM"));
    // The definition has no Taulu parameter, so the table follows from the form type, and the
    // query lists the fields instead of using an asterisk.
    EXPECT_EQ(ViimeisinSqlKysely, QStringLiteral("Select Hlönro,Nimi From Henkilö where Hlönro=2"));
    ASSERT_TRUE(TulostusPinta().document()) << ui.lastText().toStdString();
    QStringList tekstit;
    for (const print::PageItem& osa : TulostusPinta().document()->pages().at(0).items)
        if (const auto* teksti = std::get_if<print::TextItem>(&osa))
            tekstit << teksti->text;
    EXPECT_TRUE(tekstit.contains(QStringLiteral("Bertta Toinen"))) << tekstit.join('|').toStdString();
    // The first person's name must be absent, which proves that the field was read from the record
    // chosen by the condition.
    EXPECT_FALSE(tekstit.contains(QStringLiteral("Aino Alku")));
}

TEST_F(FormPrintTest, RowAreaFieldsMissingFromTheirTablesStopThePrint)
{
    struct Tapaus {
        const char* linkki;
        const char* rivikenttä;
    };
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 1), QStringLiteral("Eka"),
                       {{QStringLiteral("1910"), 125}, {QStringLiteral("3000"), -125}});
    // A link field the printed table lacks, and a row field the row table lacks.
    for (const Tapaus& t : {Tapaus{"Tositenumero", "Vienti.Vientiselitys"}, {"Tilinro", "Vienti.Puuttuva"}}) {
        // The first round has a link field that is not in Tilit and a valid row field, and the
        // second the reverse, so one name at a time is wrong.
        kirjoita(QStringLiteral("LOMAKETYYPPI=Laskutus\r\n"
                                "Parametrit={Parametrit=[Taulu=\"Tilit\"][Tulostusehto=\"Tilinro=1910\"][EiTulRajausta=\"1\"]"
                                "[Tulostuslaite=\"2\"][Rivitaulu=\"Vienti\"][Rivilinkki=\"")
                 + QString::fromLatin1(t.linkki) + QStringLiteral("\"]}\r\n4,-1,20,5,50,") + QString::fromLatin1(t.rivikenttä)
                 + QStringLiteral("\r\n"));
        LomakeTulosta(QStringLiteral("TESTI.LOM"));
        // Both mistakes are reported with the same place number, 320, after two blanks.
        EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Virhe lomakkeen tulostuksessa, virhekohta:  320")))
            << t.linkki << " " << ui.lastText().toStdString();
        // The print must stop before a PDF is written, so no file may be left from either round.
        EXPECT_FALSE(QFile::exists(TulostustiedostoNimi)) << t.linkki;
    }
}

TEST_F(FormPrintTest, ThirtyOneSelectionFieldsStopAtPlace40)
{
    QStringList kentät;
    // The same valid field is repeated, so it is the number of names that stops the print and not
    // an unknown one.
    for (int i = 0; i < 31; ++i)
        kentät.append(QStringLiteral("Tilinro"));
    kirjoita(QStringLiteral("LOMAKETYYPPI=Kirjanpito\r\nParametrit={Parametrit=[Tulostuskentät=\"") + kentät.join(',')
             + QStringLiteral("\"]}\r\n"));
    LomakeTulosta(QStringLiteral("TESTI.LOM"));
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Virhe lomakkeen tulostuksessa, virhekohta:  40")))
        << ui.lastText().toStdString();
    // The print stops so early that no document has been opened that would need closing.
    EXPECT_FALSE(TulostusPinta().documentOpen());
}

// This test needs no company or printing, so it has no fixture. It fills LomakeKentät directly and
// clears it at the end, since the list is global.
TEST(FormFieldPlaceTest, PlaceByTextAndTheRowSpacing)
{
    LomakeKentät = {LomakeKenttä{LajiKenttä, 10, 25, 5, 40, QStringLiteral("Asiakas.Nimi"), {}, {}},
                    LomakeKenttä{LajiRivikenttä, -1, 20, 7, 30, QStringLiteral("Rivit.Määrä"), {}, {}}};
    // The field is found by its text in any case of letters, and "x" picks 25, the third value of
    // the entry. The number comes back as text with a blank in front.
    EXPECT_EQ(LomakeKenttäPaikka(QStringLiteral("asiakas.nimi"), QStringLiteral("x")), QStringLiteral(" 25"));
    EXPECT_EQ(LomakeKenttäPaikka(QStringLiteral("Asiakas.Nimi"), QStringLiteral("LEVEYS")), QStringLiteral(" 40"));
    // A text that no field has gives an empty string instead of a number.
    EXPECT_EQ(LomakeKenttäPaikka(QStringLiteral("Puuttuu"), QStringLiteral("X")), QString());
    // The word riviväli asks for the row spacing: the height 7 of the row field, not the height 5
    // of the field before it.
    EXPECT_EQ(LomakeKenttäPaikka(QStringLiteral("riviväli"), QString()), QStringLiteral(" 7"));
    LomakeKentät.removeLast();
    // With the row field removed, the height 5 of the one field left is used instead.
    EXPECT_EQ(LomakeKenttäPaikka(QStringLiteral("RIVIVÄLI"), QString()), QStringLiteral(" 5"));
    LomakeKentät.clear();
}

}  // namespace
}  // namespace zelvo::test
