// The XML file of a grid's rows and of a recordset's records.

#include "forms/kytketytkentat.h"
#include "forms/runkoyhteydet.h"
#include "forms/ruudukot_koukut.h"
#include "forms/ruudukot_xml.h"
#include "platform/grid/DataGrid.h"
#include "ruudukot_tilit.h"

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

namespace zelvo::test {
namespace {

// Exports run against a RuudukkoLomake of their own, and each test queues the file dialog's answer
// before it starts the export.
class TaulukkoXml : public RuudukkoKehys {
protected:
    void SetUp() override
    {
        RuudukkoKehys::SetUp();
        // The last chosen file name is a global that outlives a test; without this the dialog
        // could be offered a name from the test before.
        XmlViimeTiedosto.clear();
        tiedosto = kansio.filePath(QStringLiteral("tilit.xml"));
        // Loading comes before the two lookups below, which need the controls to exist.
        lomake.Load();
        grid = lomake.taulukko();
        taulukko = lomake.control(QStringLiteral("Taulukko"));
    }
    void valitse(const QString& nimi) { ui.fileAnswers.push_back(ui::FileDialogResult{nimi, 1}); }
    QByteArray luettu()
    {
        // The marker text keeps a file that cannot be opened apart from one that is empty.
        QFile f(tiedosto);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    RuudukkoLomake lomake;
    QString tiedosto;
    // Both pointers are borrowed from lomake and are good only as long as it lives.
    grid::DataGrid* grid = nullptr;
    ui::Control* taulukko = nullptr;
};

TEST_F(TaulukkoXml, GridRowsAreWrittenEscapedUnderTheTableRoot)
{
    // The root element comes from the caption: "Taulun Tilit selaus" gives Tilit.
    lomake.setCaption(QStringLiteral("Taulun Tilit selaus"));
    // Cells are split by tabs. The third column has an empty heading, so its "ä" in the second row
    // must not appear in the file, while "Tilin nimi" becomes the element Tilin_nimi.
    grid->setRows({QStringLiteral("1000\tKassa & pankki\t"), QStringLiteral("2000\t<Velat>\tä")},
                  {QStringLiteral("Tilinro"), QStringLiteral("Tilin nimi"), QString()});
    valitse(tiedosto);
    TaulukkoTalletaXml(lomake, *taulukko);
    // The comparison is byte for byte, so it also fixes the CRLF line ends and the indent of two
    // blanks a level.
    const QByteArray odotettu = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
                                "<Tilit>\r\n"
                                "  <Tietue>\r\n"
                                "    <Tilinro>1000</Tilinro>\r\n"
                                "    <Tilin_nimi>Kassa &amp; pankki</Tilin_nimi>\r\n"
                                "  </Tietue>\r\n"
                                "  <Tietue>\r\n"
                                "    <Tilinro>2000</Tilinro>\r\n"
                                "    <Tilin_nimi>&lt;Velat&gt;</Tilin_nimi>\r\n"
                                "  </Tietue>\r\n"
                                "</Tilit>\r\n";
    EXPECT_EQ(luettu(), odotettu);
    EXPECT_EQ(lomake.control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("Tallennettu taulukon tiedot xml-tiedostoon. Tiedosto= ") + tiedosto);
    // The automatic update flag must be back at 0 once the export is over; the cancelled export
    // below is held to the same.
    EXPECT_EQ(AutomaattiPäivitysKäynnissä, 0);
    ASSERT_EQ(ui.fileRequests.size(), 1);
    EXPECT_EQ(ui.fileRequests[0].filter, QStringLiteral("xml-tiedostot (*.xml)|*.xml|Kaikki tiedostot (*.*)|*.*"));
}

TEST_F(TaulukkoXml, RecordsetFieldsWithEmptyValuesAndWindows1252Letters)
{
    // The first balance is given as an empty QVariant and Pvm is never set. Both must still come
    // out as empty elements, not be dropped.
    lisää({{"1000", "Käteisvarat", QVariant()}, {"1910", "Pankki \"A\"", 12.5}});
    auto rs = tilit();
    valitse(tiedosto);
    TaulukkoTalletaXml(lomake, *rs);
    // The file holds ä as the single byte E4. The escape ends by itself before the "t", which is
    // no hex digit. No caption was set, so the root is the general name Taulukon_tiedot.
    const QByteArray odotettu = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
                                "<Taulukon_tiedot>\r\n"
                                "  <Tietue>\r\n"
                                "    <Tilinro>1000</Tilinro>\r\n"
                                "    <Tilin_nimi>K\xe4teisvarat</Tilin_nimi>\r\n"
                                "    <Saldo></Saldo>\r\n"
                                "    <Pvm></Pvm>\r\n"
                                "  </Tietue>\r\n"
                                "  <Tietue>\r\n"
                                "    <Tilinro>1910</Tilinro>\r\n"
                                "    <Tilin_nimi>Pankki &quot;A&quot;</Tilin_nimi>\r\n"
                                "    <Saldo>12.5</Saldo>\r\n"
                                "    <Pvm></Pvm>\r\n"
                                "  </Tietue>\r\n"
                                "</Taulukon_tiedot>\r\n";
    EXPECT_EQ(luettu(), odotettu);
}

TEST_F(TaulukkoXml, CancelWritesNothingAndALaterExportWorks)
{
    grid->setRows({}, {QStringLiteral("Tilinro")});
    // nullopt plays the user closing the file dialog without choosing.
    ui.fileAnswers.push_back(std::nullopt);
    TaulukkoTalletaXml(lomake, *taulukko);
    EXPECT_FALSE(QFile::exists(tiedosto));
    EXPECT_EQ(AutomaattiPäivitysKäynnissä, 0);

    valitse(tiedosto);
    TaulukkoTalletaXml(lomake, *taulukko);
    // A grid without rows still gives a well-formed file: the declaration and an empty root with
    // no Tietue in it.
    EXPECT_EQ(luettu(), QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<Taulukon_tiedot>\r\n</Taulukon_tiedot>\r\n"));
    // The dialog offers the name chosen last.
    valitse(tiedosto);
    TaulukkoTalletaXml(lomake, *taulukko);
    // Only the name the last dialog was opened with is checked here, not the file's content.
    EXPECT_EQ(ui.fileRequests.last().fileName, tiedosto);
}

// The export onto a file that exists asks first, Ei being the default: Ei keeps the file and
// shows the dialog again, Kyllä writes the rows over it.
TEST_F(TaulukkoXml, AnExportOntoAnExistingFileAsksFirst)
{
    grid->setRows({}, {QStringLiteral("Tilinro")});
    QFile vanha(tiedosto);
    ASSERT_TRUE(vanha.open(QIODevice::WriteOnly));
    vanha.write("vanha");
    // Closing writes the buffered bytes to disk, so the export meets a file with real content.
    vanha.close();
    valitse(tiedosto);
    ui.answers.push_back(ui::MessageResult::No);
    TaulukkoTalletaXml(lomake, *taulukko);  // the dialog shown again is cancelled
    EXPECT_EQ(luettu(), QByteArray("vanha"));
    ASSERT_EQ(ui.shown.size(), 1);
    // The question names the full path and breaks its text with CRLF, so the wording is checked to
    // the letter.
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Tiedosto ") + tiedosto + QStringLiteral(" on olemassa,\r\ntallennetaanko päälle"));
    EXPECT_EQ(ui.shown[0].defaultButton, 1);
    // One request came before the question and one after the answer Ei.
    EXPECT_EQ(ui.fileRequests.size(), 2);

    valitse(tiedosto);
    // The dialog and the question have separate queues, so this answer must be in place before the
    // export as well.
    ui.answers.push_back(ui::MessageResult::Yes);
    TaulukkoTalletaXml(lomake, *taulukko);
    EXPECT_TRUE(luettu().startsWith("<?xml"));
}

TEST_F(TaulukkoXml, InstalledHooksKnowDataGridsAndExportThem)
{
    // Must come before the hooks are used below, as it is what installs them.
    RuudukkoKoukutAsenna();
    EXPECT_TRUE(runkoKoukut().onkoTaulukko(*taulukko));
    EXPECT_FALSE(runkoKoukut().onkoTaulukko(*lomake.control(QStringLiteral("Huomautusteksti"))));
    grid->setRows({QStringLiteral("1")}, {QStringLiteral("A")});
    valitse(tiedosto);
    // The hook ends in the same export, file dialog included, which is why a file answer was
    // queued first.
    runkoKoukut().taulukkoXmlTiedostoon(lomake, *taulukko);
    EXPECT_TRUE(luettu().contains("<A>1</A>"));
}

// Every record's elements as a parser reads them back from the file.
QList<QMap<QString, QString>> luetutTietueet(const QByteArray& xml)
{
    QList<QMap<QString, QString>> tietueet;
    // The reader gets the raw bytes, not a QString, so it has to decode them by the encoding that
    // the declaration names.
    QXmlStreamReader lukija(xml);
    while (!lukija.atEnd()) {
        lukija.readNext();
        // The root's start tag comes while the list is still empty and is passed over by the
        // second test, which also keeps last() off an empty list. After that each Tietue opens a
        // new map and every other element goes into the newest one.
        if (lukija.isStartElement() && lukija.name() == QStringLiteral("Tietue"))
            tietueet.append(QMap<QString, QString>());
        else if (lukija.isStartElement() && !tietueet.isEmpty())
            tietueet.last()[lukija.name().toString()] = lukija.readElementText();
    }
    // atEnd() is also true after a parse error, so a broken file ends the loop quietly and only
    // this check reveals it.
    EXPECT_FALSE(lukija.hasError()) << lukija.errorString().toStdString();
    return tietueet;
}

TEST_F(TaulukkoXml, ExportReadsBackAsTheBooksHoldIt)
{
    {
        // The inner block closes the recordset used for writing before tilit() opens another one
        // for reading.
        auto rs = db->openRecordset(QStringLiteral("Tilit"));
        // Currency units are ten-thousandths: -12345600 is -1234.56 and 500 is 0.05. One date is
        // at midnight and the other at 12:30, to show both ways a date is written.
        const struct {
            const char* numero;
            const char* nimi;
            Currency saldo;
            QDateTime pvm;
        } rivit[] = {{"1000", "Käteisvarat & <kassa> \"A\" 'ö'", Currency::fromUnits(-12345600),
                      QDateTime(QDate(2026, 12, 31), QTime(0, 0), Qt::UTC)},
                     {"1910", "Łódź € pankki", Currency::fromUnits(500),
                      QDateTime(QDate(2027, 1, 1), QTime(12, 30), Qt::UTC)}};
        for (const auto& r : rivit) {
            ASSERT_TRUE(rs->addNew());
            rs->setValue(QStringLiteral("Tilinro"), QString::fromUtf8(r.numero));
            rs->setValue(QStringLiteral("Tilin_nimi"), QString::fromUtf8(r.nimi));
            rs->setValue(QStringLiteral("Saldo"), QVariant::fromValue(r.saldo));
            rs->setValue(QStringLiteral("Pvm"), r.pvm);
            ASSERT_TRUE(rs->update()) << jet::lastError().description.toStdString();
        }
    }
    auto rs = tilit();
    grid->bind(rs.get());
    // Goes through both overloads, the one taking a grid control and the one taking a recordset,
    // with the same expectations.
    for (const bool taulukosta : {true, false}) {
        // Names the route in a failure message, since the checks below are shared.
        SCOPED_TRACE(taulukosta ? "grid" : "recordset");
        valitse(tiedosto);
        if (taulukosta)
            TaulukkoTalletaXml(lomake, *taulukko);
        else
            TaulukkoTalletaXml(lomake, *rs);
        const QList<QMap<QString, QString>> tietueet = luetutTietueet(luettu());
        ASSERT_EQ(tietueet.size(), 2);
        // The parser has undone the escapes, so the value must equal the text as it was stored,
        // quotes and angle brackets included.
        EXPECT_EQ(tietueet[0].value("Tilin_nimi"), QString::fromUtf8("Käteisvarat & <kassa> \"A\" 'ö'"));
        EXPECT_EQ(tietueet[0].value("Saldo"), "-1234.56");
        // At midnight the date stands alone.
        EXPECT_EQ(tietueet[0].value("Pvm"), "31.12.2026");
        // Ł and ź are the letters outside windows-1252; ó and € do belong to it.
        EXPECT_EQ(tietueet[1].value("Tilin_nimi"), QString::fromUtf8("Łódź € pankki"))
            << "a letter beyond the file's code page is kept as a character reference";
        EXPECT_EQ(tietueet[1].value("Saldo"), "0.05");
        // With a time of day the clock follows the date in full, seconds too, and day and month
        // have no leading zeros.
        EXPECT_EQ(tietueet[1].value("Pvm"), "1.1.2027 12:30:00");
    }
}

TEST_F(TaulukkoXml, RealNumbersAreWrittenInFullWithoutAnExponent)
{
    // Tilit has no floating-point field, so the test adds a table of its own to the same database.
    jet::TableDef t(QStringLiteral("Kertoimet"));
    t.appendField({QStringLiteral("Kerroin"), jet::DataType::Double});
    t.appendField({QStringLiteral("Osuus"), jet::DataType::Single});
    ASSERT_TRUE(db->appendTableDef(t));
    {
        auto rs = db->openRecordset(QStringLiteral("Kertoimet"));
        // 1000000 and 0.00001 are values that a general number format would turn into 1e+06 and
        // 1e-05.
        for (const auto& [kerroin, osuus] : {std::pair{1000000.0, 1500000.0f}, std::pair{0.00001, 0.25f}, std::pair{-2.5, -0.1f}}) {
            ASSERT_TRUE(rs->addNew());
            rs->setValue(QStringLiteral("Kerroin"), kerroin);
            rs->setValue(QStringLiteral("Osuus"), osuus);
            ASSERT_TRUE(rs->update());
        }
    }
    // The query sets no order, so the indexes below count on the records coming in the order they
    // were added.
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Kertoimet"));
    grid->bind(rs.get());
    for (const bool taulukosta : {true, false}) {
        SCOPED_TRACE(taulukosta ? "grid" : "recordset");
        valitse(tiedosto);
        if (taulukosta)
            TaulukkoTalletaXml(lomake, *taulukko);
        else
            TaulukkoTalletaXml(lomake, *rs);
        const QList<QMap<QString, QString>> tietueet = luetutTietueet(luettu());
        ASSERT_EQ(tietueet.size(), 3);
        EXPECT_EQ(tietueet[0].value("Kerroin"), "1000000");
        EXPECT_EQ(tietueet[0].value("Osuus"), "1500000");
        EXPECT_EQ(tietueet[1].value("Kerroin"), "0.00001");
        EXPECT_EQ(tietueet[1].value("Osuus"), "0.25");
        EXPECT_EQ(tietueet[2].value("Kerroin"), "-2.5");
        // -0.1 as a Single is about -0.10000000149 once widened to a Double, so the text has to be
        // made at the precision of the field's own type.
        EXPECT_EQ(tietueet[2].value("Osuus"), "-0.1");
    }
}

// A plain TEST is enough, as the two name functions need neither a form nor a database.
TEST(XmlNimet, RootAndElementNames)
{
    struct Tapaus {
        const char* otsikko;
        const char* juuri;
    };
    // The words before and after the name are both required, and the first may be in any case.
    // "Taulun Tilit" lacks the end and "Tilien selaus" the beginning, so both fall back to the
    // general root.
    for (const Tapaus& t : {Tapaus{"Taulun Tilit selaus", "Tilit"}, Tapaus{"TAULUN Tilit selaus", "Tilit"},
                            Tapaus{"Taulun Tilit", "Taulukon_tiedot"}, Tapaus{"Tilien selaus", "Taulukon_tiedot"}})
        EXPECT_EQ(XmlJuurinimi(QString::fromUtf8(t.otsikko)), QString::fromUtf8(t.juuri)) << t.otsikko;
    EXPECT_EQ(XmlElementtinimi(QStringLiteral("Tilin nimi")), QStringLiteral("Tilin_nimi"));
    // The blank and the percent sign are replaced one for one, hence two underscores.
    EXPECT_EQ(XmlElementtinimi(QStringLiteral("Alv %")), QStringLiteral("Alv__"));
    // An XML name may not begin with a digit, so an underscore is put in front; the full stop is
    // allowed and stays.
    EXPECT_EQ(XmlElementtinimi(QStringLiteral("1. kausi")), QStringLiteral("_1._kausi"));
    EXPECT_EQ(XmlElementtinimi(QString::fromUtf8("Łódź")), QString::fromUtf8("_ód_")) << "Ł and ź are not in the file's code page";
    EXPECT_EQ(XmlElementtinimi(QString()), QString());
}

}  // namespace
}  // namespace zelvo::test
