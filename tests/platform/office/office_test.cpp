// The office documents: a workbook that cannot be written reports it, and the word-processor RTF
// carries its page set-up; new document names never repeat.

#include "platform/office/OfficeFiles.h"
#include "platform/office/WordDocument.h"
#include "platform/office/XlsxWorkbook.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace zelvo::office {

TEST(XlsxWorkbook, AFileThatCannotBeWrittenIsReportedAtClose)
{
    QTemporaryDir kansio;
    // The folders in this path do not exist. Neither the constructor nor writeText reports that
    // here; the caller learns of it from the result of close.
    XlsxWorkbook kirja(kansio.filePath(QStringLiteral("puuttuva/kansio/Tiedot.xlsx")));
    kirja.writeText(0, 0, QStringLiteral("a"));
    EXPECT_FALSE(kirja.close());

    XlsxWorkbook hyvä(kansio.filePath(QStringLiteral("Tiedot.xlsx")));
    hyvä.writeNumber(0, 0, 1.5, QStringLiteral("########0.00"));
    EXPECT_TRUE(hyvä.close());
    EXPECT_FALSE(hyvä.close()) << "a closed workbook is not written twice";
    EXPECT_GT(QFile(kansio.filePath(QStringLiteral("Tiedot.xlsx"))).size(), 0);
}

TEST(WordDocument, ThePageSetUpStandsInTheDocumentFormat)
{
    QTextDocument dokumentti;
    dokumentti.setPlainText(QStringLiteral("Rivi"));
    // RTF measures in twips, 1440 to the inch, so the margin is one inch and 16838 by 11906 is A4
    // on its side.
    const QString rtf = wordRtf(dokumentti, a4Landscape(1440));
    const qsizetype asetus = rtf.indexOf(QStringLiteral("\\paperw16838\\paperh11906\\margl1440\\landscape"));
    // A missing text would give -1, so this comes before the comparisons. The page set-up has to
    // stand after the font table and before the first text of the document.
    ASSERT_GT(asetus, 0);
    EXPECT_GT(asetus, rtf.indexOf(QStringLiteral("{\\fonttbl")));
    EXPECT_LT(asetus, rtf.indexOf(QStringLiteral("Rivi")));
}

TEST(OfficeFiles, EveryNewDocumentHasANameOfItsOwn)
{
    QTemporaryDir kansio;
    // The call also creates the file, which keeps the name taken when the next call asks for the
    // same base name.
    const QString eka = newDocumentPath(kansio.path(), QStringLiteral("Tiedot"), QStringLiteral(".xlsx"));
    const QString toka = newDocumentPath(kansio.path(), QStringLiteral("Tiedot"), QStringLiteral(".xlsx"));
    EXPECT_NE(eka, toka);
    EXPECT_TRUE(eka.endsWith(QStringLiteral(".xlsx")));
    EXPECT_TRUE(QFile::exists(eka));
    // In a folder that does not exist no file can be created, and the result is an empty path.
    EXPECT_TRUE(newDocumentPath(kansio.filePath(QStringLiteral("ei/ole")), QStringLiteral("T"), QStringLiteral(".rtf")).isEmpty());
}

}  // namespace zelvo::office
