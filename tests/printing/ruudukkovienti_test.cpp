// The grid's file exports: the TAB file of every field byte by byte, and the grid's own HTML and
// delimited files read back.

#include "Vientiaineisto.h"

#include "platform/grid/DataGrid.h"
#include "platform/jet/Recordset.h"
#include "printing/ruudukkovienti.h"
#include "printing/tabtiedosto.h"
#include "forms/tiedostonimidialogi.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QXmlStreamReader>

namespace zelvo::test {

namespace {

// The texts of the elements of a tag, in document order.
QStringList elementtienTekstit(const QByteArray& html, const QString& tagi)
{
    // The XML reader accepts well-formed input, which the unclosed meta tag is not, so the two
    // HTML-only pieces are taken out first.
    QString xml = QString::fromUtf8(html);
    xml.remove(QStringLiteral("<!DOCTYPE html>"));
    xml.remove(QStringLiteral("<meta charset=\"utf-8\">"));
    QXmlStreamReader lukija(xml);
    QStringList tekstit;
    while (!lukija.atEnd()) {
        // Reading the text moves the reader past the end tag. Entities are decoded on the way, so
        // an escaped caption compares with its original.
        if (lukija.readNext() == QXmlStreamReader::StartElement && lukija.name() == tagi)
            tekstit << lukija.readElementText();
    }
    EXPECT_FALSE(lukija.hasError()) << lukija.errorString().toStdString();
    return tekstit;
}

}  // namespace

using Ruudukkovienti = Vientiaineisto;

TEST_F(Ruudukkovienti, TheTabFileHoldsEveryFieldInWindowsCodePageWithCrLf)
{
    auto tietue = kysely(QStringLiteral("select * from Myynnit order by Yksilöinti"));
    tiedostoksi(QStringLiteral("Tiedot.CSV"));
    TallennaTabTiedostoon(*tietue, QString());

    // The hex escapes are bytes of the Windows code page and end at the first letter that is not a
    // hex digit, here i and k. Amounts have a decimal comma and no padding zeros, dates no leading
    // zeros, and empty fields still get their TAB: row 3 ends in two.
    const QByteArray odotettu =
        "Yksil\xf6inti\tAsiakas\tVienti_mk\tVienti_euro\tPvm\tOsuus\r\n"
        "1\tM\xe4ki Oy\t594,57\t100\t15.3.2011\t0,25\r\n"
        "2\tHarju\t0\t1234,5\t1.12.2011\t12\r\n"
        "3\tOja\t0\t-5\t\t\r\n";
    EXPECT_EQ(tiedosto(QStringLiteral("Tiedot.CSV")), odotettu);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tallennettu taulukon tiedot tab-eroittimella tiedostoon ") +
                                 kansio.filePath(QStringLiteral("Tiedot.CSV")));
}

TEST_F(Ruudukkovienti, AnEmptyRecordsetGivesTheHeadingAndACancelNoFile)
{
    // The table's three records are numbered from 1 to 3, so the condition leaves none, but the
    // fields are still known for the heading.
    auto tyhjä = kysely(QStringLiteral("select Asiakas, Osuus from Myynnit where Yksilöinti > 9"));
    tiedostoksi(QStringLiteral("Tyhja.CSV"));
    TallennaTabTiedostoon(*tyhjä, QString());
    EXPECT_EQ(tiedosto(QStringLiteral("Tyhja.CSV")), QByteArray("Asiakas\tOsuus\r\n"));

    // The count before the cancelled run is kept, because the earlier save has already shown its
    // message.
    const int laatikoita = int(ui.shown.size());
    // Queued in advance, since the dialog is modal and the save call does not return until a
    // button has been pressed.
    ui.modalActions.push_back([](QWidget&) {
        ui::forms().instance(TiedostonimiDialogiNimi)->control(QStringLiteral("Peruutus"))->Click();
    });
    TallennaTabTiedostoon(*tyhjä, QString());
    EXPECT_EQ(ui.shown.size(), laatikoita);
}

TEST_F(Ruudukkovienti, ATabFileThatCannotBeOpenedOrWrittenIsToldAsNotSaved)
{
    auto tietue = kysely(QStringLiteral("select Asiakas from Myynnit order by Yksilöinti"));
    // A file in a folder that is not there cannot be opened.
    tiedostoksi(QStringLiteral("Puuttuva/Tiedot.CSV"));
    TallennaTabTiedostoon(*tietue, QString());
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tiedoston tallennus ei onnistunut: ") + kansio.filePath(QStringLiteral("Puuttuva/Tiedot.CSV")));

    // A device that opens but takes no byte.
    ui.modalActions.push_back([](QWidget&) {
        ui::Form& dialogi = *ui::forms().instance(TiedostonimiDialogiNimi);
        // This Linux device can be opened for writing but fails each write as if the disk were
        // full, so the error comes after a successful opening.
        dialogi.control(QStringLiteral("TiedostonNimi"))->setText(QStringLiteral("/dev/full"));
        dialogi.control(QStringLiteral("Ok"))->Click();
    });
    // The device exists, so the question about replacing the file has to be answered before the
    // save goes on.
    ui.answers.push_back(ui::MessageResult::Yes);  // it exists: written over
    TallennaTabTiedostoon(*tietue, QString());
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tiedoston tallennus ei onnistunut: /dev/full"));
}

TEST_F(Ruudukkovienti, TheGridsHtmlAndDelimitedFilesReadBack)
{
    auto tietue = kysely(QStringLiteral("select Asiakas, Vienti_euro from Myynnit order by Yksilöinti"));
    grid::DataGrid taulukko;
    // The grid is handed a plain pointer, so tietue has to stay alive for as long as the grid is
    // read.
    taulukko.bind(tietue.get());
    // The signs <, > and & would break the markup if they were written as they are.
    taulukko.setColumnCaption(0, QStringLiteral("Asiakas <nimi> & co"));

    tiedostoksi(QStringLiteral("Tiedot HTML-muodossa.HTM"));
    EXPECT_EQ(TallennaHtml(taulukko, QString()), 0);
    const QByteArray html = tiedosto(QStringLiteral("Tiedot HTML-muodossa.HTM"));
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));
    EXPECT_EQ(elementtienTekstit(html, QStringLiteral("th")), (QStringList{"Asiakas <nimi> & co", "Vienti_euro"}));
    const QStringList arvot = elementtienTekstit(html, QStringLiteral("td"));
    // Three records of two columns make six cells, listed row by row: index 3 is the amount of the
    // second record.
    ASSERT_EQ(arvot.size(), 6);
    // The name holds a TAB in the data. HTML can carry it, whereas the delimited file below has to
    // replace it to keep its columns.
    EXPECT_EQ(arvot[0], QStringLiteral("Mäki\tOy"));
    EXPECT_EQ(arvot[3], QStringLiteral("1234,5"));  // Harju's 1 234,50 as the grid shows it
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tallennettu taulukon tiedot HTML-muodossa tiedostoon ") +
                                 kansio.filePath(QStringLiteral("Tiedot HTML-muodossa.HTM")));

    tiedostoksi(QStringLiteral("Tiedot CSV-muodossa.CSV"));
    EXPECT_EQ(TallennaCsv(taulukko, QString()), 0);
    // Latin-1 is enough here, as its ä has the same byte as in the Windows code page.
    const QStringList rivit = QString::fromLatin1(tiedosto(QStringLiteral("Tiedot CSV-muodossa.CSV"))).split(QStringLiteral("\r\n"));
    // The last line also ends in CR LF, so the split leaves an empty fifth piece.
    ASSERT_EQ(rivit.size(), 5);  // captions, three rows, the end
    EXPECT_EQ(rivit[0], QStringLiteral("Asiakas <nimi> & co\tVienti_euro"));
    EXPECT_EQ(rivit[1], QStringLiteral("Mäki Oy\t100"));  // the TAB of the name is a blank, the amount 100,00
    EXPECT_EQ(rivit[1].count(QLatin1Char('\t')), 1);
}

}  // namespace zelvo::test
