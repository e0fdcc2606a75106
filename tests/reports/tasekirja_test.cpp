// The financial statements book on the retained page model of the statement chart's company: the
// parts and their warnings, the page record in the contents, the period headings, the page
// stamps, the second pass of an export file, a failing step, and the book read back from a PDF.

#include "Tilinpaatostesti.h"

#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/print/PdfOutput.h"
#include "platform/print/PrintDocument.h"
#include "platform/print/PrintSurface.h"
#include "printing/tulostustyo.h"
#include "reports/tasekirja.h"

#include <QFile>
#include <QProcess>

namespace zelvo {
namespace {

using test::Tilinpaatostesti;

// The book's nine warnings in the order its parts raise them. Tests compare them as whole strings
// and pick them by index (2 is the income statement, 3 the assets), so a reworded or moved entry
// must match the printing code letter for letter.
const QStringList Varoitukset{
    "Tasekirjan kansilehden määritystiedostoa ei ole parametreissa määritely",
    "Tasekirjaan tulostuvaa hallituksen toimintakertomuksen määritystiedostoa ei ole parametreissa määritely",
    "Tasekirjan määrityksissä ei ole määritelty tuloslaskelman määritystiedostoa",
    "Tasekirjan määrityksissä ei ole määritelty taseen vastaavan määritystiedostoa",
    "Tasekirjan määrityksissä ei ole määritelty taseen vastattavan määritystiedostoa",
    "Tasekirjaan tulostuvaa tilinpäätöksen liitetiedostoa ei ole parametreissa määritelty",
    "Tasekirjaan tulostuvaa tilinpäätöksen allekirjoitusmääritystä ei ole parametreissa määritelty",
    "Tasekirjaan tulostuvaa luetteloa kirjanpitokirjoista ei ole parametreissa määritelty",
    "Tasekirjaan tulostuvaa tilintarkastuskertomuksen tiedostoa ei ole parametreissa määritelty"};

// Settings and definition files have to be in place before aja() prints the book; sivut(),
// viestit() and viimeisinPyyntö then show what came out.
class Tasekirja : public Tilinpaatostesti {
protected:
    void TearDown() override
    {
        // The export mode and file are globals that aja(true) sets. Left on, they would make the
        // next test's job an export as well.
        TulostusVientimuoto = 0;
        TulostusVientitiedosto.clear();
        Tilinpaatostesti::TearDown();
    }
    // Keys of section "Tasekirja" (and others as "Osio/Avain") into the settings memo.
    void asetukset(const QList<std::pair<QString, QString>>& avaimet)
    {
        auto parametrit = Tietokanta->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table);
        ASSERT_TRUE(parametrit);
        // A failed read or a null memo becomes an empty string, and the keys are then set into
        // that.
        QString muistio = parametrit->value(QStringLiteral("ParametriMemo")).value_or(QVariant()).toString();
        for (auto [avain, arvo] : avaimet) {
            // "EdellinenVuosi/EdellisenTilikaudenAlkupvm" splits into section EdellinenVuosi and
            // the key after the slash. Without a slash the section is Tasekirja, and section(-1)
            // gives back the whole key.
            const QString osio = avain.contains(u'/') ? avain.section(u'/', 0, 0) : QStringLiteral("Tasekirja");
            ParametriKäsittele(osio, avain.section(u'/', -1), arvo, muistio, QStringLiteral("{Aseta}"));
        }
        // The memo gathers every key in the loop and is stored once, between edit() and update().
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(parametrit->edit());
        ASSERT_TRUE(parametrit->setValue(QStringLiteral("ParametriMemo"), muistio));
        ASSERT_TRUE(parametrit->update());
        // Comes after update(), since the settings can be read with the new keys only once the
        // memo is stored.
        parametritLue();
    }
    // The book into a job started as the list engine starts it; with an export file the job
    // also writes an HTML file.
    void aja(bool vientitiedostoon = false)
    {
        QString otsikko = QStringLiteral("Tasekirja"), alatunniste;
        ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
        if (vientitiedostoon) {
            // Export is switched on between the start of the job and the printing of the book, and
            // stays on until TearDown.
            TulostusVientimuoto = 1;
            TulostusVientitiedosto = Käynnistyshakemisto + QStringLiteral("/Tasekirja.htm");
        }
        QString pyyntö;
        TasekirjaTulosta(pyyntö);
        // Kept because the request still names the last definition file used, which a test reads
        // from it.
        viimeisinPyyntö = pyyntö;
    }
    // The texts of each page, empty ones left out.
    static QList<QStringList> sivut()
    {
        // A page without text still adds an empty list, so index i is page i + 1: tekstit[3] is
        // page 4. Texts come in the order the items were put on the page, not by their position.
        QList<QStringList> tulos;
        for (const print::Page& sivu : TulostusPinta().document()->pages()) {
            QStringList tekstit;
            for (const print::PageItem& osa : sivu.items) {
                // Trimming only decides whether the text is blank; the stored text keeps its
                // spaces, which is why a page stamp reads " 2".
                if (const auto* teksti = std::get_if<print::TextItem>(&osa); teksti && !teksti->text.trimmed().isEmpty())
                    tekstit << teksti->text;
                // Each line of a rich text becomes an entry of its own, so a list's contains()
                // must be given the full line, not a part of it.
                if (const auto* rich = std::get_if<print::RichTextItem>(&osa))
                    for (const auto& [alue, rivi] : rich->lines)
                        if (!rivi.trimmed().isEmpty())
                            tekstit << rivi;
            }
            tulos << tekstit;
        }
        return tulos;
    }
    void määritys(const QString& nimi, const QStringList& rivit)
    {
        // The file goes into the startup directory, and the settings refer to it by its bare name.
        ASSERT_EQ(FileTalletaMerkkijonoTiedostoon(rivit.join(QStringLiteral("\r\n")), Käynnistyshakemisto + u'/' + nimi), 0);
    }
    QString tiedosto(const QString& nimi, const QString& rtf)
    {
        const QString polku = Käynnistyshakemisto + u'/' + nimi;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The full path returned can be put straight into a setting.
        EXPECT_EQ(FileTalletaMerkkijonoTiedostoon(rtf, polku), 0);
        return polku;
    }
};

TEST_F(Tasekirja, WithEveryKeyEmptyEachPartHasItsPageWarningAndContentsRow)
{
    aja();
    // Compares the whole list, so an extra, missing or reordered message fails too.
    EXPECT_EQ(viestit(), Varoitukset);
    const QList<QStringList> tekstit = sivut();
    // Cover, contents and eight parts: a part without a file still takes its page, and so the
    // parts run from page 3 to page 10.
    ASSERT_EQ(tekstit.size(), 10);
    // The first page carries the total of ten, a number known only when the last part has been
    // printed.
    EXPECT_TRUE(tekstit[0].contains(QStringLiteral("Sivu1 (10)"))) << tekstit[0].join('|').toStdString();
    const QStringList sisällys{"Sisällysluettelo",
                               "Sivu",
                               "Hallituksen toimintakertomus",
                               "3",
                               "Tuloslaskelma",
                               "4",
                               "Tase (vastaavaa)",
                               "5",
                               "Tase (vastattavaa)",
                               "6",
                               "Tilinpäätöksen liitetiedot",
                               "7",
                               "Tilinpäätöksen allekirjoitukset",
                               "8",
                               "Luettelo kirjanpitokirjoista",
                               "9",
                               "Tilintarkastuskertomus",
                               "10"};
    // Other texts may precede the contents on the page, so the comparison starts at its heading
    // and takes the next 18 entries: two headings and eight pairs of title and page.
    const qsizetype alku = tekstit[1].indexOf(QStringLiteral("Sisällysluettelo"));
    ASSERT_GE(alku, 0) << tekstit[1].join('|').toStdString();
    EXPECT_EQ(tekstit[1].mid(alku, sisällys.size()), sisällys);
    // The page stamp is the last item of its page.
    EXPECT_EQ(tekstit[1].last(), QStringLiteral(" 2"));
    EXPECT_TRUE(tekstit[3].contains(QStringLiteral("TULOSLASKELMA"))) << tekstit[3].join('|').toStdString();
    EXPECT_TRUE(tekstit[4].contains(QStringLiteral("TASE (vastaavaa)")));
    EXPECT_TRUE(tekstit[5].contains(QStringLiteral("TASE (vastattavaa)")));
    EXPECT_EQ(tekstit[9].last(), QStringLiteral(" 10"));
    EXPECT_FALSE(sisällys.contains(QStringLiteral("Tase-erittelyt")));
}

TEST_F(Tasekirja, TheSpecificationsArePrintedIntoTheBookWithTheirContentsRow)
{
    asetukset({{"Tulostetaan_taseErittelyt", "1"}});
    aja();
    const QList<QStringList> tekstit = sivut();
    ASSERT_GE(tekstit.size(), 2);
    EXPECT_TRUE(tekstit[1].contains(QStringLiteral("Tase-erittelyt"))) << tekstit[1].join('|').toStdString();
    bool erittelyt = false;
    // The page where the specifications begin is not fixed here, so all pages are searched, and
    // for a part of a text.
    for (const QStringList& sivu : tekstit)
        for (const QString& teksti : sivu)
            erittelyt = erittelyt || teksti.contains(QStringLiteral("TASE-ERITTELYT"));
    EXPECT_TRUE(erittelyt);
}

TEST_F(Tasekirja, TheStatementsAreHeadedByThePeriodAndThePreviousYearWithoutItsDates)
{
    määritys(QStringLiteral("Tulos.mää"), {"{OmaLaskelma=[Summienkääntö=\"1\"]}", "1|Liikevaihto|3000..3999", "10|Tulos"});
    määritys(QStringLiteral("Vastaavaa.mää"), {"{OmaLaskelma=[Summienkääntö=\"0\"]}", "1|Vastaavaa|1000..1999"});
    asetukset({{"Tuloslaskelman_määritystiedosto", "Tulos.mää"}, {"Taseen_vastaavan_määritystiedosto", "Vastaavaa.mää"}});
    aja();
    const QList<QStringList> tekstit = sivut();
    ASSERT_GE(tekstit.size(), 6);
    EXPECT_TRUE(tekstit[3].contains(QStringLiteral("1.1.2011 - 31.12.2011"))) << tekstit[3].join('|').toStdString();
    EXPECT_TRUE(tekstit[3].contains(QStringLiteral("Ed.tilikausi")));
    EXPECT_TRUE(tekstit[3].contains(QStringLiteral("Liikevaihto")));
    // The list's contains() wants an equal entry, so this is the closing day standing alone and
    // not the end of "1.1.2011 - 31.12.2011".
    EXPECT_TRUE(tekstit[4].contains(QStringLiteral("31.12.2011"))) << tekstit[4].join('|').toStdString();
    // With no stored dates the income statement falls back to "Ed.tilikausi", while the balance
    // sheet still shows the closing day one year earlier.
    EXPECT_TRUE(tekstit[4].contains(QStringLiteral("31.12.2010")));
    // The assets are printed after the income statement and replace its file in the request; the
    // liabilities have no file, so the assets' name remains.
    EXPECT_EQ(ToimintopyyntöArvo(viimeisinPyyntö, QStringLiteral("Tulostusvalinta"), QStringLiteral("Valintalistavalinta")),
              QStringLiteral("Vastaavaa.mää"));
    EXPECT_FALSE(viestit().contains(Varoitukset[2]));
    EXPECT_FALSE(viestit().contains(Varoitukset[3]));
}

// The year-end stores the closed year's days as "ddmmyy": the previous year's columns are headed
// by them as dates.
TEST_F(Tasekirja, ThePreviousYearsColumnsAreHeadedByTheDatesTheYearEndStored)
{
    määritys(QStringLiteral("Tulos.mää"), {"{OmaLaskelma=[Summienkääntö=\"1\"]}", "1|Liikevaihto|3000..3999", "10|Tulos"});
    määritys(QStringLiteral("Vastaavaa.mää"), {"{OmaLaskelma=[Summienkääntö=\"0\"]}", "1|Vastaavaa|1000..1999"});
    asetukset({{"Tuloslaskelman_määritystiedosto", "Tulos.mää"},
               {"Taseen_vastaavan_määritystiedosto", "Vastaavaa.mää"},
               {"EdellinenVuosi/EdellisenTilikaudenAlkupvm", "010110"},
               {"EdellinenVuosi/EdellisenTilikaudenLoppupvm", "311210"}});
    aja();
    const QList<QStringList> tekstit = sivut();
    ASSERT_GE(tekstit.size(), 6);
    // Joined into one string, so that the searches below also find a date inside a longer text.
    const QString tulos = tekstit[3].join('|'), vastaavaa = tekstit[4].join('|');
    EXPECT_TRUE(tulos.contains(QStringLiteral("1.1.2010 - 31.12.2010"))) << tulos.toStdString();
    EXPECT_TRUE(tekstit[4].contains(QStringLiteral("31.12.2010"))) << vastaavaa.toStdString();
    // The stored digits must not reach the page: 010110 has to appear as 1.1.2010 and 311210 as
    // 31.12.2010.
    for (const QString& sivu : {tulos, vastaavaa}) {
        EXPECT_FALSE(sivu.contains(QStringLiteral("010110"))) << sivu.toStdString();
        EXPECT_FALSE(sivu.contains(QStringLiteral("311210"))) << sivu.toStdString();
    }
}

TEST_F(Tasekirja, TheDocumentsFillTheirFieldsAndTheBookReadsBackFromAPdf)
{
    asetukset({{"Kansilehti", tiedosto(QStringLiteral("Kansi.rtf"),
                                       QStringLiteral("{\\rtf1\\ansi Kansi |<Parametrit.Yrityksen_nimi>|\\par}"))},
               {"Hallituksen_toimintakertomus",
                tiedosto(QStringLiteral("Kertomus.rtf"), QStringLiteral("{\\rtf1\\ansi Toimintakertomuksen teksti\\par}"))},
               {"EdellinenVuosi/EdellisenTilikaudenAlkupvm", "1.1.2010"},
               {"EdellinenVuosi/EdellisenTilikaudenLoppupvm", "31.12.2010"}});
    aja();
    const QString pdf = Käynnistyshakemisto + QStringLiteral("/Tasekirja.pdf");
    ASSERT_TRUE(print::writePdf(*TulostusPinta().document(), pdf));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when pdftotext cannot be started, so a machine without it fails this test.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    // pdftotext ends each page with a form feed, so ten pages split into eleven pieces, the last
    // one empty. The local list hides the fixture's sivut().
    const QStringList sivut = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    ASSERT_GE(sivut.size(), 10);
    EXPECT_TRUE(sivut[0].contains(QStringLiteral("Kansi"))) << sivut[0].toStdString();
    EXPECT_TRUE(sivut[0].contains(QStringLiteral("Sivu1 (10)")));
    EXPECT_TRUE(sivut[1].contains(QStringLiteral("Sisällysluettelo")));
    EXPECT_TRUE(sivut[2].contains(QStringLiteral("Toimintakertomuksen teksti")));
    // The cover and the board's report have files here, which leaves seven of the nine warnings.
    EXPECT_EQ(viestit().size(), Varoitukset.size() - 2);
}

TEST_F(Tasekirja, WithAnExportFileTheSecondPassPrintsTheContentsAndPageHeadersInTheFlow)
{
    aja(true);
    const QList<QStringList> tekstit = sivut();
    // Two passes still leave ten pages in the document, not twenty.
    ASSERT_EQ(tekstit.size(), 10);
    EXPECT_FALSE(tekstit[0].join(u'|').contains(QStringLiteral("Sivu1 (")));
    EXPECT_TRUE(tekstit[1].contains(QStringLiteral("Sisällysluettelo"))) << tekstit[1].join('|').toStdString();
    EXPECT_TRUE(tekstit[1].contains(QStringLiteral("Tilintarkastuskertomus")));
    // Only the first nine messages are compared; more may follow them.
    EXPECT_EQ(viestit().mid(0, Varoitukset.size()), Varoitukset);
    EXPECT_TRUE(QFile::exists(Käynnistyshakemisto + QStringLiteral("/Tasekirja.htm")));
}

TEST_F(Tasekirja, AFailingStepShowsItsPlaceAndEndsTheJob)
{
    asetukset({{"Kansilehti", tiedosto(QStringLiteral("Kansi.rtf"), QStringLiteral("{\\rtf1\\ansi Kansi\\par}"))}});
    QString otsikko = QStringLiteral("Tasekirja"), alatunniste;
    // The job is started here and not through aja(), because the document has to be ended between
    // the start and the printing. The cover has its file, so its missing-file warning cannot add
    // to the single message expected.
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
    TulostusPinta().endDocument();
    QString pyyntö;
    TasekirjaTulosta(pyyntö);
    ASSERT_EQ(viestit().size(), 1);
    EXPECT_TRUE(viestit()[0].contains(QStringLiteral("Virhe tasekirjan tulostuksessa. Virhekohta= 1000")))
        << viestit()[0].toStdString();
}

}  // namespace
}  // namespace zelvo
