// The chart import window: a chart text or a spreadsheet table into the grid, and the copy of the
// grid as the company's whole chart after the question and the automatic backup.

#include "Tilikanta.h"

#include "accounts/ExcelTiedostokasittely.h"
#include "accounts/taulukkotiedosto.h"
#include "core/kysymykset.h"
#include "core/zip_varmistus.h"
#include "core/tiedostot_numerot.h"
#include "database/avaus_palvelut.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "forms/runkoyhteydet.h"
#include "help/ohjeikkuna.h"
#include "help/ohjeikkuna_muotoilu.h"
#include "help/ohjetiedostot.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"
#include "platform/zip/ZipArchive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <deque>

namespace zelvo {
namespace {

// The choice list: answers from the test's queue.
class Valintalista : public ui::Form, public ui::ValintalistaSuoritus {
public:
    // The form keeps a reference to the queue, so answers pushed after the form was created are
    // still used. The queue must outlive the form.
    explicit Valintalista(std::deque<int32_t>& valinnat) : Form(ValintalistaFormNimi), valinnat_(valinnat) {}
    // Gives the next queued answer both through valinta and as the return value. Choices count
    // from 1, so 2 picks the second sheet of the list; an empty queue answers 0.
    int32_t ValintalistaSuorita(const QString&, QString&, int32_t& valinta, QString& lista, QString&) override
    {
        näytetyt << lista;
        valinta = valinnat_.empty() ? 0 : valinnat_.front();
        if (!valinnat_.empty())
            valinnat_.pop_front();
        return valinta;
    }
    // Static because the form is created by the registered factory and the test holds no pointer
    // to it. It outlives a test, so the fixture clears it at the start.
    static inline QStringList näytetyt;

private:
    std::deque<int32_t>& valinnat_;
};

// Tab-separated lines of heading number, code, heading name, account number and account name. Of
// the eight lines the copy is expected to store six: the 199 line with code 9 is left out, and
// 2375 ends up as the parameter VoitonPaikkaTaseessa instead of an account. The last line has no
// line break, so the end of the text must also end a line.
const QString Tilikartta = QStringLiteral(
    "100\t1\tVASTAAVAA\r\n"
    "1500\t5\t\t1500\tKassa\r\n"
    "1510\t5\t\t1510\tPankki\r\n"
    "199\t8\tVastaavaa yhteensä\r\n"
    "199\t9\tVastaavaa yhteensä\r\n"
    "2375\t5\t\t2375\tTilikauden voitto\r\n"
    "300\t1\tLIIKEVAIHTO\r\n"
    "3000\t5\t\t3000\tMyynti");

// Each test puts its file into the company's folder, queues the answers for the file dialog, the
// sheet list and the question, and then calls the window's click handlers directly. Answers must
// be queued before the click, since the handler asks for them while it runs.
class TilikarttaKopioTest : public ::testing::Test {
protected:
    TilikarttaKopioTest()
    {
        // The window opens the choice list by its form name, so registering this factory under the
        // name puts the queue-driven list in its place.
        ui::forms().registerForm(ValintalistaFormNimi, [this] { return std::make_unique<Valintalista>(valinnat); });
        Valintalista::näytetyt.clear();
        // Records the archive name asked for and packs the company into a file of the test's own.
        // The path varmistus is filled only when the hook runs, and the result of the packing goes
        // back to the program.
        KopioiAutoVarmistukseenKoukku = [this](const QString& tiedosto, const QString& arkisto, int16_t) -> int16_t {
            varmistukset << arkisto;
            varmistus = kanta.yritys.kansio() + QStringLiteral("/varmistus.zip");
            return ZipLisää(tiedosto, varmistus);
        };
    }
    // The global hook captures this fixture and must not stay behind it.
    ~TilikarttaKopioTest() override { KopioiAutoVarmistukseenKoukku = nullptr; }

    // Runs the window's own start and returns the registered instance. The tests call it again
    // after a file has been read and expect to find the same grid, so a repeated start must not
    // empty it.
    ExcelTiedostokäsittely& ikkuna()
    {
        ExcelTiedostokäsittely::Aloitus();
        return ui::forms().instance<ExcelTiedostokäsittely>();
    }
    // Writes the text in Windows-1252 and returns the path. The file is closed when the function
    // ends, so the content is on disk before the window opens it, and a file of the same name is
    // overwritten.
    QString tiedosto(const QString& nimi, const QString& teksti)
    {
        const QString polku = kanta.yritys.kansio() + u'/' + nimi;
        QFile f(polku);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringEncoder("windows-1252").encode(teksti));
        return polku;
    }
    // Queues the answer of the next file dialog; without it a click on an open button would have
    // no file to read.
    void valitse(const QString& polku) { kanta.ui.fileAnswers.push_back(ui::FileDialogResult{polku, 1}); }
    // The usual opening of a test: writes the text, queues its path and presses the button that
    // reads a text chart. It always uses the name tilit.txt, so a second call in the same test
    // replaces the first file.
    void tekstiLuettu(const QString& teksti)
    {
        valitse(tiedosto(QStringLiteral("tilit.txt"), teksti));
        ikkuna().AvaaCsvTiedosto_Click();
    }
    // Returns -1 when the query gives no row, so a table that cannot be read is not mistaken for
    // an empty one.
    qlonglong lukumäärä(const QString& taulu)
    {
        auto rivi = Tietokanta->openRecordset(QStringLiteral("Select Count(*) from [%1]").arg(taulu),
                                              jet::RecordsetType::Dynaset);
        return rivi && rivi->hasCurrentRecord() ? rivi->value(0).value_or(QVariant()).toLongLong() : -1;
    }
    // Reads the chart in the order of its sort key, as number, type, name and key. The key is
    // printed with three decimals and its trailing zeros are cut: 1500.000 becomes "1500", while
    // 999.991 and 1999.008 stay whole.
    QList<QStringList> tilit()
    {
        QList<QStringList> rivit;
        auto tietue = Tietokanta->openRecordset(
            QStringLiteral("Select Tilinro, Tyyppi, Tilin_nimi, Tilinrolajittelu from Tilit order by Tilinrolajittelu"),
            jet::RecordsetType::Dynaset);
        for (; tietue && tietue->hasCurrentRecord(); tietue->moveNext()) {
            QStringList rivi;
            for (int i = 0; i < 3; ++i)
                rivi << tietue->value(i).value_or(QVariant()).toString();
            // The key is single precision: compared to three decimals.
            rivi << QString::number(tietue->value(3).value_or(QVariant()).toDouble(), 'f', 3)
                        .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
            rivit << rivi;
        }
        return rivit;
    }
    // Reads a field of the first Parametrit row. An unset field gives an empty string, which
    // toInt() turns into 0.
    QString parametri(const QString& kenttä)
    {
        auto tietue = Tietokanta->openRecordset(QStringLiteral("Select [%1] from Parametrit").arg(kenttä),
                                                jet::RecordsetType::Dynaset);
        return tietue->value(0).value_or(QVariant()).toString();
    }
    // Adds the two things that a copy has to delete and a refusal has to keep: a voucher and the
    // chart table of an earlier year. The tests look for both afterwards.
    void vanhaVuosiJaTosite()
    {
        kanta.sql(QStringLiteral("Insert into Tosite (Tositelaji, Tositenumero, Tositeselitys) values ('M', 1, 'Myynti')"));
        kanta.sql(QStringLiteral("Select * into [Tilit_20101231] from [Tilit]"));
    }

    // Declared first because the other members and the hook depend on the company's folder and
    // user interface, and destroyed last for the same reason.
    test::Tilikanta kanta;
    std::deque<int32_t> valinnat;
    QStringList varmistukset;
    QString varmistus;
};

TEST_F(TilikarttaKopioTest, ATextChartFillsTheGridAndMarksKeysOutOfOrder)
{
    // Three readable lines, with 1510 before 1500 so that the sort keys fall, and a fourth whose
    // code 7 is not known.
    tekstiLuettu(QStringLiteral("100\t1\tVASTAAVAA\r\n1510\t5\t\t1510\tPankki\r\n1500\t5\t\t1500\tKassa\r\n"
                                "150\t7\tOutoa\r\n"));
    ExcelTiedostokäsittely& w = ikkuna();
    grid::FlexGrid& g = w.ruudukko();
    // The heading row and the three readable lines; the line with code 7 gets no row.
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("100"));
    // Heading 100 with code 1 gets the key 999,991, which places it just before account 1000.
    EXPECT_EQ(g.TextMatrix(1, 4), QStringLiteral("999,991"));
    // The grid keeps the order of the file: 1500 stays below 1510 and is marked, not moved.
    EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("1500"));
    // The colour is on the row whose key is lower than the one above it, 1500 after 1510. The row
    // of 1510 itself stays unmarked.
    EXPECT_EQ(g.cellBackColor(3, 4), QColor(0, 255, 255));
    EXPECT_NE(g.cellBackColor(2, 4), QColor(0, 255, 255));
    EXPECT_EQ(kanta.ui.beeps, 1);
    // Keys out of order and a skipped line are warnings only; the copy can still be made.
    EXPECT_TRUE(w.control(QStringLiteral("KopioiTilikartta"))->Enabled());
    const QStringList viestit = kanta.viestit();
    ASSERT_FALSE(viestit.isEmpty());
    // The skipped line is quoted as it stands in the file, tabs included, so the user can find it.
    EXPECT_TRUE(viestit.last().contains(QStringLiteral("150\t7\tOutoa")));
}

TEST_F(TilikarttaKopioTest, ATextChartInUtf8OrAnsiKeepsItsLetters)
{
    // In Windows-1252 each Ä is the single byte C4, here followed by an ordinary letter. That is
    // not valid UTF-8, so the bytes themselves tell the encodings apart even without a mark.
    const QString rivi = QStringLiteral("100\t1\tVÄLIAIKAISET ERÄT\r\n");
    const struct {
        const char* koodaus;
        QByteArray tavut;
    } tapaukset[] = {{"UTF-8", rivi.toUtf8()},
                     {"UTF-8 with its mark", QByteArrayLiteral("\xEF\xBB\xBF") + rivi.toUtf8()},
                     {"Windows-1252", QStringEncoder("windows-1252").encode(rivi)}};
    for (const auto& t : tapaukset) {
        const QString polku = kanta.yritys.kansio() + QStringLiteral("/tilit.txt");
        QFile f(polku);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(t.tavut);
        // The file object is still in scope when the window reads the file, so the bytes must be
        // flushed by closing it here.
        f.close();
        valitse(polku);
        ikkuna().AvaaCsvTiedosto_Click();
        grid::FlexGrid& g = ikkuna().ruudukko();
        // A byte order mark left in the text would spoil the number 100 at the start of the line,
        // so the one expected row also shows that the mark was removed.
        ASSERT_EQ(g.Rows(), 2) << t.koodaus;
        QStringList solut;
        for (int sarake = 0; sarake < g.Cols(); ++sarake)
            solut << g.TextMatrix(1, sarake).trimmed();
        // Looks through all columns with the spaces trimmed, so the check concerns the letters
        // only, not the column or an indent.
        EXPECT_TRUE(solut.contains(QStringLiteral("VÄLIAIKAISET ERÄT"))) << t.koodaus << ": " << solut.join(u'|').toStdString();
    }
}

TEST_F(TilikarttaKopioTest, NoToTheQuestionWritesNothing)
{
    vanhaVuosiJaTosite();
    tekstiLuettu(Tilikartta);
    // Drops the messages of the reading, so that what follows belongs to the copy.
    kanta.viestit();
    kanta.ui.answers.push_back(ui::MessageResult::No);
    ikkuna().KopioiTilikartta_Click();
    // The question is the only box shown, and since its default button is No, pressing Enter by
    // mistake deletes nothing.
    ASSERT_EQ(kanta.ui.shown.size(), 1);
    EXPECT_EQ(kanta.ui.shown[0].buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(kanta.ui.shown[0].defaultButton, 1);  // No
    EXPECT_EQ(lukumäärä(QStringLiteral("Tilit")), test::Yritysaineisto::Tilit().size());
    EXPECT_EQ(lukumäärä(QStringLiteral("Tosite")), 1);
    // The backup is made only after a Yes, so a refused copy leaves no archive behind.
    EXPECT_TRUE(varmistukset.isEmpty());
}

TEST_F(TilikarttaKopioTest, YesLeavesOnlyTheChartWithItsParametersAndABackupOfTheOldCompany)
{
    vanhaVuosiJaTosite();
    tekstiLuettu(Tilikartta);
    kanta.viestit();
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    ikkuna().KopioiTilikartta_Click();

    EXPECT_EQ(kanta.viestit().last(), QStringLiteral("Tilikartta tallennettu"));
    EXPECT_FALSE(ui::forms().instance<ExcelTiedostokäsittely>().Visible());
    // An account of code 5 is stored with type -1. A heading or sum gets its code as a suffix, 199
    // with code 8 becoming 199_8, which keeps its number apart from account numbers. The keys
    // place heading 300_1 at 2999.991, just before 3000, and sum 199_8 at 1999.008, just after
    // 1999.
    const QList<QStringList> odotetut{
        {QStringLiteral("100_1"), QStringLiteral("1"), QStringLiteral("VASTAAVAA"), QStringLiteral("999.991")},
        {QStringLiteral("1500"), QStringLiteral("-1"), QStringLiteral("Kassa"), QStringLiteral("1500")},
        {QStringLiteral("1510"), QStringLiteral("-1"), QStringLiteral("Pankki"), QStringLiteral("1510")},
        {QStringLiteral("199_8"), QStringLiteral("8"), QStringLiteral("Vastaavaa yhteensä"), QStringLiteral("1999.008")},
        {QStringLiteral("300_1"), QStringLiteral("1"), QStringLiteral("LIIKEVAIHTO"), QStringLiteral("2999.991")},
        {QStringLiteral("3000"), QStringLiteral("-1"), QStringLiteral("Myynti"), QStringLiteral("3000")},
    };
    EXPECT_EQ(tilit(), odotetut);
    // The vouchers refer to the old chart, so they go with it, and so does the chart table of the
    // earlier year.
    EXPECT_EQ(lukumäärä(QStringLiteral("Tosite")), 0);
    EXPECT_FALSE(Tietokanta->table(QStringLiteral("Tilit_20101231")));
    EXPECT_EQ(parametri(QStringLiteral("Perustilikartta")).toInt(), 1);
    EXPECT_EQ(parametri(QStringLiteral("Tilinron_pituus")).toInt(), 5);
    const QString muistio = parametri(QStringLiteral("ParametriMemo"));
    EXPECT_TRUE(muistio.contains(QStringLiteral("[ViimeinenTilit=\"1999/2999/3599/8999/9699/9799/\"]")));
    // The 2375 line of the text ends up here and not among the accounts.
    EXPECT_TRUE(muistio.contains(QStringLiteral("[VoitonPaikkaTaseessa=\"2375\"]")));
    // The program's variable in memory must follow the database field checked above, or the open
    // program would go on with the old value.
    EXPECT_EQ(Perustilikartta, 1);

    // The backup holds the company as it was.
    ASSERT_EQ(varmistukset.size(), 1);
    EXPECT_TRUE(varmistukset[0].endsWith(QStringLiteral("_Ennen_tilikartan_kopiointia_Zelvo.Zip")));
    QTemporaryDir purku;
    ASSERT_EQ(ZipPura(varmistus, purku.path()), 0);
    // The archive holds the database under its own file name, so the name is taken from
    // Tietokantatiedosto.
    auto vanha = jet::Database::open(purku.filePath(QFileInfo(Tietokantatiedosto).fileName()));
    ASSERT_TRUE(vanha);
    auto tositteet = vanha->openRecordset(QStringLiteral("Select Count(*) from Tosite"), jet::RecordsetType::Dynaset);
    // The voucher and the earlier year's table are gone from the company but present in the
    // backup, so the archive was made before the deletions.
    EXPECT_EQ(tositteet->value(0).value_or(QVariant()).toInt(), 1);
    EXPECT_TRUE(vanha->table(QStringLiteral("Tilit_20101231")));
}

TEST_F(TilikarttaKopioTest, AFailureMidwayLeavesTheCompanyAsItWas)
{
    vanhaVuosiJaTosite();
    // The file refuses the third account of the new chart.
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(),
                           "create trigger tilit_kielto before insert on Tilit when new.Tilinro = '1510' "
                           "begin select raise(abort, 'levy täynnä'); end",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    tekstiLuettu(Tilikartta);
    kanta.viestit();
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    ikkuna().KopioiTilikartta_Click();

    const QStringList viestit = kanta.viestit();
    EXPECT_FALSE(viestit.contains(QStringLiteral("Tilikartta tallennettu")));
    ASSERT_FALSE(viestit.isEmpty());
    // The last message must tell the user that the company is unchanged.
    EXPECT_TRUE(viestit.last().contains(QStringLiteral("ennallaan")));
    EXPECT_EQ(lukumäärä(QStringLiteral("Tilit")), test::Yritysaineisto::Tilit().size());
    // The count alone could match by chance, so the name of an account that the new chart does not
    // have is checked too.
    EXPECT_EQ(kanta.arvo(QStringLiteral("1700"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Myyntisaamiset"));
    EXPECT_EQ(lukumäärä(QStringLiteral("Tosite")), 1);
    EXPECT_TRUE(Tietokanta->table(QStringLiteral("Tilit_20101231")));
    EXPECT_EQ(parametri(QStringLiteral("Perustilikartta")).toInt(), 0);
    // The window stays open after a failure, unlike after a finished copy, so the grid is still
    // there for another try.
    EXPECT_TRUE(ui::forms().instance<ExcelTiedostokäsittely>().Visible());
}

TEST_F(TilikarttaKopioTest, AnXlsxTableIsShownAndCopied)
{
    const QString polku = kanta.yritys.kansio() + QStringLiteral("/tilit.xlsx");
    lxw_workbook* kirja = workbook_new(QFile::encodeName(polku).constData());
    // The chart is deliberately the second sheet, so the answer from the list decides what is
    // read.
    workbook_add_worksheet(kirja, "Muistiinpanot");
    lxw_worksheet* taulukko = workbook_add_worksheet(kirja, "Tilikartta");
    const QList<QStringList> rivit{
        {"Koodi", "Otsikko", "Tili", "Nimi", "Lajittelu"},
        {"1", "100", "", " VASTAAVAA", "999,991"},
        {"5", "", "1500", "        Kassa", ""},
        {"8", "199", "", "Vastaavaa yhteensä", "1999,008"},
    };
    // Empty texts are not written at all, so the sheet has gaps and the reader must place the
    // cells by their references, not by counting them.
    for (int r = 0; r < rivit.size(); ++r)
        for (int s = 0; s < rivit[r].size(); ++s)
            if (!rivit[r][s].isEmpty())
                worksheet_write_string(taulukko, lxw_row_t(r), lxw_col_t(s), rivit[r][s].toUtf8().constData(), nullptr);
    // Fills the key that was left empty for the Kassa row, as a number instead of text. Row and
    // column count from 0 here.
    worksheet_write_number(taulukko, 2, 4, 1500, nullptr);
    ASSERT_EQ(workbook_close(kirja), LXW_NO_ERROR);

    valitse(polku);
    valinnat.push_back(2);
    ExcelTiedostokäsittely& w = ikkuna();
    w.AvaaExcelTiedosto_Click();
    // The sheet names are offered in the order of the workbook, one to a line.
    ASSERT_EQ(Valintalista::näytetyt, QStringList{QStringLiteral("Muistiinpanot\r\nTilikartta")});
    grid::FlexGrid& g = w.ruudukko();
    // The sheet's heading row takes row 0 of the grid, so grid rows and sheet rows have the same
    // index.
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("1500"));
    // The number cell must show as "1500", without decimals, just like the account number written
    // as text above it.
    EXPECT_EQ(g.TextMatrix(2, 4), QStringLiteral("1500"));
    EXPECT_EQ(g.TextMatrix(3, 3), QStringLiteral("Vastaavaa yhteensä"));

    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    w.KopioiTilikartta_Click();
    EXPECT_EQ(kanta.viestit().last(), QStringLiteral("Tilikartta tallennettu"));
    // The two rows with a heading number and the account; the sheet's own heading row is not
    // stored.
    EXPECT_EQ(tilit().size(), 3);
    EXPECT_EQ(kanta.arvo(QStringLiteral("199_8"), QStringLiteral("Tyyppi")).toInt(), 8);
}

// A workbook of one sheet "Tilit"; a cell that reads as a number is written as a number.
QString työkirja(const QString& polku, const QList<QStringList>& rivit)
{
    lxw_workbook* kirja = workbook_new(QFile::encodeName(polku).constData());
    lxw_worksheet* taulukko = workbook_add_worksheet(kirja, "Tilit");
    for (int r = 0; r < rivit.size(); ++r) {
        for (int s = 0; s < rivit[r].size(); ++s) {
            bool luku = false;
            // An empty text does not convert, so it falls to the second branch, which leaves the
            // cell out. A text such as 19x0 does not convert either and is written as it is.
            const double arvo = rivit[r][s].toDouble(&luku);
            if (luku)
                worksheet_write_number(taulukko, lxw_row_t(r), lxw_col_t(s), arvo, nullptr);
            else if (!rivit[r][s].isEmpty())
                worksheet_write_string(taulukko, lxw_row_t(r), lxw_col_t(s), rivit[r][s].toUtf8().constData(), nullptr);
        }
    }
    // The workbook reaches the disk only at the close, so the path may be handed on only after it.
    EXPECT_EQ(workbook_close(kirja), LXW_NO_ERROR);
    return polku;
}

// Hashes the whole file, so that two equal results mean that not one byte of the database file has
// changed between them.
QByteArray tiedostonTiiviste(const QString& polku)
{
    QFile f(polku);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST_F(TilikarttaKopioTest, AWorkbookOfNumberNameAndTypeIsCopiedLineByLineInEveryLayout)
{
    const QStringList otsikko{QStringLiteral("Tilinumero"), QStringLiteral("Nimi"), QStringLiteral("Tyyppi")};
    // The type is given in words: "Otsikko 1" is expected to give the code 1, "Yhteissumma 1" the
    // code 8, and tili an account, with a capital letter or without.
    const QList<QStringList> sanoin{{"100", "VASTAAVAA", "Otsikko 1"},
                                    {"1910", "Pankkitili", "tili"},
                                    {"199", "Vastaavaa yhteensä", "Yhteissumma 1"},
                                    {"3000", "Jäsenmaksut – kesä", "Tili"}};
    // The same chart with numbers for types. Both -1 and 5 stand for an account and are stored as
    // -1.
    const QList<QStringList> numeroin{{"100", "VASTAAVAA", "1"},
                                      {"1910", "Pankkitili", "-1"},
                                      {"199", "Vastaavaa yhteensä", "8"},
                                      {"3000", "Jäsenmaksut – kesä", "5"}};
    // One expected result for all four cases. Sorted by key, the sum 199_8 comes after 1910
    // although its number is lower.
    const QList<QStringList> odotetut{
        {QStringLiteral("100_1"), QStringLiteral("1"), QStringLiteral("VASTAAVAA"), QStringLiteral("999.991")},
        {QStringLiteral("1910"), QStringLiteral("-1"), QStringLiteral("Pankkitili"), QStringLiteral("1910")},
        {QStringLiteral("199_8"), QStringLiteral("8"), QStringLiteral("Vastaavaa yhteensä"), QStringLiteral("1999.008")},
        {QStringLiteral("3000"), QStringLiteral("-1"), QStringLiteral("Jäsenmaksut – kesä"), QStringLiteral("3000")},
    };
    // Without a header the first row is already data and must not be dropped; with one, it must
    // not be taken for an account.
    const struct {
        const char* nimi;
        QList<QStringList> rivit;
    } tapaukset[] = {{"type as words with a header", QList<QStringList>{otsikko} + sanoin},
                     {"type as words without a header", sanoin},
                     {"type as numbers with a header", QList<QStringList>{otsikko} + numeroin},
                     {"type as numbers without a header", numeroin}};
    for (const auto& t : tapaukset) {
        // Done again on every round, because the copy of the round before has deleted both the
        // voucher and the earlier year's table.
        vanhaVuosiJaTosite();
        valitse(työkirja(kanta.yritys.kansio() + QStringLiteral("/tilit.xlsx"), t.rivit));
        // The choice list is answered even though the workbook has a single sheet.
        valinnat.push_back(1);
        ExcelTiedostokäsittely& w = ikkuna();
        w.AvaaExcelTiedosto_Click();
        kanta.viestit();
        kanta.ui.answers.push_back(ui::MessageResult::Yes);
        w.KopioiTilikartta_Click();
        EXPECT_EQ(kanta.viestit().last(), QStringLiteral("Tilikartta tallennettu")) << t.nimi;
        EXPECT_EQ(tilit(), odotetut) << t.nimi;
        EXPECT_EQ(lukumäärä(QStringLiteral("Tosite")), 0) << t.nimi;
    }
}

TEST_F(TilikarttaKopioTest, AWorkbookWithRowsThatCannotBeReadIsRefusedWholeBeforeAnythingIsDeleted)
{
    vanhaVuosiJaTosite();
    // Taken once before the loop: no case may change the chart, so the same list must hold after
    // each of them.
    const QList<QStringList> tilitEnnen = tilit();
    // The row numbers in the message count from 1 and include the header. In the first case 1920
    // with the type "kuka" is row 3 and the nameless 3010 is row 5. In the second, without a
    // header, both rows of 1910 are named, since neither can be preferred, and 19x0 is row 2. In
    // the third, code 7 is row 3 and the five-digit heading 10000 is row 4.
    const struct {
        const char* nimi;
        QList<QStringList> rivit;
        QString rivejä;
    } tapaukset[] = {
        {"an unknown type and a missing name",
         {{"Tilinumero", "Nimi", "Tyyppi"}, {"1910", "Pankkitili", "tili"}, {"1920", "Säästötili", "kuka"},
          {"3000", "Myynti", "tili"}, {"3010", "", "tili"}},
         QStringLiteral("3, 5")},
        {"a number twice and a letter in a number",
         {{"1910", "Pankkitili", "tili"}, {"19x0", "Käteiskassa", "tili"}, {"1910", "Toinen pankki", "tili"}},
         QStringLiteral("1, 2, 3")},
        {"the chart layout with an unknown code and a heading number too long",
         {{"Koodi", "Otsikko", "Tili", "Nimi", "Lajittelu"}, {"1", "100", "", "VASTAAVAA", ""}, {"7", "150", "", "Outo", ""},
          {"2", "10000", "", "Liian pitkä", ""}, {"5", "", "1910", "Pankkitili", "1910"}},
         QStringLiteral("3, 4")},
    };
    for (const auto& t : tapaukset) {
        valitse(työkirja(kanta.yritys.kansio() + QStringLiteral("/tilit.xlsx"), t.rivit));
        valinnat.push_back(1);
        ExcelTiedostokäsittely& w = ikkuna();
        w.AvaaExcelTiedosto_Click();
        // The messages of the opening are dropped here, so the single message expected below is
        // that of the copy. The count holds on every round only when the list is emptied like
        // this.
        kanta.viestit();
        // Taken after the workbook has been read and right before the click, so the comparison
        // covers the copy alone.
        const QByteArray ennen = tiedostonTiiviste(Tietokantatiedosto);
        // No answer is queued for the question: the rows are checked before the user is asked
        // anything.
        w.KopioiTilikartta_Click();
        const QStringList viestit = kanta.viestit();
        ASSERT_EQ(viestit.size(), 1) << t.nimi;
        // The full stop after the list matters: it makes sure that no further row number follows
        // the expected ones.
        EXPECT_TRUE(viestit[0].contains(QStringLiteral("rivejä ei voi lukea tilikartan riveiksi: ") + t.rivejä + u'.'))
            << t.nimi << ": " << viestit[0].toStdString();
        // The message also tells which columns a workbook should have.
        EXPECT_TRUE(viestit[0].contains(QStringLiteral("tilinumero, nimi ja tyyppi"))) << t.nimi;
        EXPECT_TRUE(varmistukset.isEmpty()) << t.nimi;
        EXPECT_EQ(tiedostonTiiviste(Tietokantatiedosto), ennen) << t.nimi;
        EXPECT_EQ(tilit(), tilitEnnen) << t.nimi;
        // The voucher was added once, before the loop, and must still be there after every refused
        // workbook.
        EXPECT_EQ(lukumäärä(QStringLiteral("Tosite")), 1) << t.nimi;
        EXPECT_TRUE(Tietokanta->table(QStringLiteral("Tilit_20101231"))) << t.nimi;
    }
}

TEST_F(TilikarttaKopioTest, ATextFileWithoutChartLinesSaysWhyAndLeavesTheCopyDisabled)
{
    // The fields are separated by semicolons instead of tabs, so no line can be split into the
    // columns of a chart.
    tekstiLuettu(QStringLiteral("1910;Pankkitili;tili\r\n3000;Myynti;tili\r\n"));
    ExcelTiedostokäsittely& w = ikkuna();
    const QStringList viestit = kanta.viestit();
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit[0].contains(QStringLiteral("ei luettu yhtään tilikartan riviä")));
    EXPECT_TRUE(viestit[0].contains(QStringLiteral("ei ole erotettu sarkaimella")));
    // Only the heading row is left in the grid.
    EXPECT_EQ(w.ruudukko().Rows(), 1);
    EXPECT_FALSE(w.control(QStringLiteral("KopioiTilikartta"))->Enabled());
    // A file that gives lines offers the copy; an empty one takes it away again.
    tekstiLuettu(Tilikartta);
    EXPECT_TRUE(w.control(QStringLiteral("KopioiTilikartta"))->Enabled());
    // Reading an empty file after a good one must disable the button again, otherwise the user
    // could copy a chart that is no longer in the grid.
    tekstiLuettu(QString());
    EXPECT_FALSE(w.control(QStringLiteral("KopioiTilikartta"))->Enabled());
    EXPECT_TRUE(kanta.viestit().last().contains(QStringLiteral("ei luettu yhtään tilikartan riviä")));
}

TEST_F(TilikarttaKopioTest, F1AndTheFieldHelpNameTheColumnsRead)
{
    // The delivered help files, copied beside the company.
    const QStringList nimet{QStringLiteral("ZelvoKp.Ohj"), QStringLiteral("ZelvoKpM.Ohj"), QStringLiteral("ZelvoKpK.Ohj"),
                            QStringLiteral("ZelvoKpV.Ohj")};
    // The order of the names must follow the order of OhjeTiedostot, since the same index is used
    // for both.
    for (int i = 0; i < OhjetiedostojenLkm; ++i) {
        const QString kopio = kanta.yritys.kansio() + u'/' + nimet[i];
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_OHJEKANSIO "/") + nimet[i], kopio));
        OhjeTiedostot[size_t(i)] = kopio;
    }
    // The help keeps its open files and their state in globals. Closing the files and clearing the
    // state makes the program open the copies made above instead of going on with what an earlier
    // use left.
    TiedostotSuljeKaikki();
    OhjetiedostotAvattu = 0;
    OhjetiedostoPuuttuu = {};
    OhjetiedostoAvattu = {};
    OhjetiedostoNumero = {};
    OhjeNäytäKäynnissä = 0;
    // The shared hooks of every window, F1 among them, as the program installs them.
    LomakeKehysAsenna();
    OhjeAsenna();
    ExcelTiedostokäsittely& w = ikkuna();
    // 112 is the key code of F1.
    int16_t f1 = 112;
    int16_t vaihto = 0;
    // Sends the key to the window as if pressed on the open button, so the shared key handling of
    // all windows is tested along with the help text.
    static_cast<ui::Form&>(w).onKeyDown(*w.control(QStringLiteral("AvaaExcelTiedosto")), f1, vaihto);
    EXPECT_EQ(kanta.ui.modalsRun.count(QStringLiteral("OhjePerusForm")), 1);
    EXPECT_TRUE(OhjeTeksti.contains(QStringLiteral("tilinumero, nimi ja tyyppi"))) << OhjeTeksti.toStdString();
    // Emptied so that the text checked next can only come from the second call.
    OhjeTeksti.clear();
    // Asks for the help of one field directly through the shared hook, without a key. The counter
    // of shown help windows goes from 1 to 2.
    runkoKoukut().kenttäOhje(w, w.control(QStringLiteral("KopioiTilikartta")));
    EXPECT_EQ(kanta.ui.modalsRun.count(QStringLiteral("OhjePerusForm")), 2);
    EXPECT_TRUE(OhjeTeksti.contains(QStringLiteral("koodi, otsikon numero, tilin numero, nimi ja lajitteluavain")));
    // The copies are in this test's own folder, so the files are closed and the paths cleared
    // before a later test can use them.
    TiedostotSuljeKaikki();
    OhjetiedostotAvattu = 0;
    OhjeTiedostot = {};
}

TEST_F(TilikarttaKopioTest, TheWindowShowsASheetUpToItsLimitsAndOffersThirtySheets)
{
    // 1 500 records of 25 fields: the window shows the first 1 001 records and 21 fields.
    const QString polku = kanta.yritys.kansio() + QStringLiteral("/suuri.xlsx");
    lxw_workbook* kirja = workbook_new(QFile::encodeName(polku).constData());
    lxw_worksheet* taulukko = workbook_add_worksheet(kirja, "Suuri");
    // Row 0 is the header and rows 1 to 1500 are the records. Each cell holds its own position as
    // row/column, so a shifted row or column shows in its text.
    for (int r = 0; r <= 1500; ++r)
        for (int s = 0; s < 25; ++s)
            worksheet_write_string(taulukko, lxw_row_t(r), lxw_col_t(s), QStringLiteral("%1/%2").arg(r).arg(s).toUtf8().constData(), nullptr);
    ASSERT_EQ(workbook_close(kirja), LXW_NO_ERROR);
    valitse(polku);
    valinnat.push_back(1);
    ExcelTiedostokäsittely& w = ikkuna();
    w.AvaaExcelTiedosto_Click();
    ASSERT_EQ(Valintalista::näytetyt, QStringList{QStringLiteral("Suuri")});
    grid::FlexGrid& g = w.ruudukko();
    // The heading row and 1 001 records. The columns run from 0 to 20, so the last visible cell is
    // 1001/20.
    ASSERT_EQ(g.Rows(), 1002);
    ASSERT_EQ(g.Cols(), 21);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1/0"));
    EXPECT_EQ(g.TextMatrix(1001, 20), QStringLiteral("1001/20"));

    // 400 sheet entries of an .xls workbook: the list offers the first 30.
    Valintalista::näytetyt.clear();
    valitse(qEnvironmentVariable("ZELVO_TEST_DATA") + QStringLiteral("/../accounts/data/moniviittaus.xls"));
    // Picks the last sheet on offer, so the far end of the list is used as well.
    valinnat.push_back(30);
    w.AvaaExcelTiedosto_Click();
    QStringList nimet;
    // The expected list is built up to the program's own limit, so it follows if the constant
    // changes.
    for (int n = 1; n <= TaulukkotiedostonTaulujaEnintään; ++n)
        nimet << QStringLiteral("Taulukko%1").arg(n);
    ASSERT_EQ(Valintalista::näytetyt, QStringList{nimet.join(QStringLiteral("\r\n"))});
    // The grid of the big sheet has been cleared: the chosen sheet leaves only the heading row,
    // and nothing of the previous file remains.
    EXPECT_EQ(g.Rows(), 1);
}

// The same path from file to chart as with an .xlsx workbook, but from the binary format, with the
// chart as the first sheet.
TEST_F(TilikarttaKopioTest, AnXlsTableIsShownAndCopied)
{
    valitse(qEnvironmentVariable("ZELVO_TEST_DATA") + QStringLiteral("/../accounts/data/tilikartta.xls"));
    valinnat.push_back(1);
    ExcelTiedostokäsittely& w = ikkuna();
    w.AvaaExcelTiedosto_Click();
    ASSERT_EQ(Valintalista::näytetyt, QStringList{QStringLiteral("Tilikartta\r\nMuistiinpanot")});
    ASSERT_EQ(w.ruudukko().Rows(), 4);
    // The grid shows the name with its leading space, as the sheet has it; the stored name below
    // is without it.
    EXPECT_EQ(w.ruudukko().TextMatrix(1, 3), QStringLiteral(" VASTAAVAA"));

    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    w.KopioiTilikartta_Click();
    EXPECT_EQ(kanta.viestit().last(), QStringLiteral("Tilikartta tallennettu"));
    EXPECT_EQ(tilit(), (QList<QStringList>{
                           {QStringLiteral("100_1"), QStringLiteral("1"), QStringLiteral("VASTAAVAA"), QStringLiteral("999.991")},
                           {QStringLiteral("1500"), QStringLiteral("-1"), QStringLiteral("Kassa"), QStringLiteral("1500")},
                           {QStringLiteral("199_8"), QStringLiteral("8"), QStringLiteral("Vastaavaa yhteensä"),
                            QStringLiteral("1999.008")},
                       }));
}

// A workbook of one sheet "Tilikartta" put together part by part in the folder: the
// relationship's target and the sheet's rows as given.
QString osistaKoottuTyökirja(const QString& kansio, const QString& kohde, const QByteArray& rivit)
{
    // The parts are first written as files under this folder and then packed. Calling again with
    // the same folder writes over them, so only one workbook at a time exists per folder.
    const QString osat = kansio + QStringLiteral("/osat");
    QDir().mkpath(osat + QStringLiteral("/xl/_rels"));
    QDir().mkpath(osat + QStringLiteral("/xl/worksheets"));
    // Writes one part and returns the pair that the packing needs: where the file is on disk and
    // what it is called in the archive. The file is closed on return, so its content is complete
    // when the packing reads it.
    const auto kirjoita = [&](const QString& nimi, const QByteArray& sisältö) {
        QFile f(osat + u'/' + nimi);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(sisältö);
        return zip::ZipEntrySource{f.fileName(), nimi};
    };
    // The sheet points to the relationship rId1, whose target says where the sheet's part is. The
    // target and the rows go into the XML as given, without escaping, so the caller must pass text
    // that is valid there.
    const QList<zip::ZipEntrySource> lähteet{
        kirjoita(QStringLiteral("xl/workbook.xml"),
                 "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                 "<sheet name=\"Tilikartta\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"),
        kirjoita(QStringLiteral("xl/_rels/workbook.xml.rels"),
                 "<Relationships><Relationship Id=\"rId1\" Target=\"" + kohde.toUtf8() + "\"/></Relationships>"),
        kirjoita(QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData>" + rivit + "</sheetData></worksheet>"),
    };
    const QString polku = kansio + QStringLiteral("/kirja.xlsx");
    // Removes the workbook of an earlier call, so a failed packing cannot leave the old one to be
    // read in its place.
    QFile::remove(polku);
    EXPECT_EQ(zip::packFiles(polku, lähteet), zip::ZipOk);
    return polku;
}

TEST_F(TilikarttaKopioTest, NumberCellsOfAnXlsxSheetReadAsTheNumbersTheyHold)
{
    // A writer may give a whole number a decimal part or an exponent: 1910.0, 3.0E3 and -1.0 are
    // the account 1910 in the first row, the account 3000 and the type -1.
    const auto teksti = [](const char* solu, const char* arvo) {
        // An inline text keeps its words in the sheet itself, so the workbook needs no part for
        // shared strings.
        return QByteArray("<c r=\"") + solu + "\" t=\"inlineStr\"><is><t>" + arvo + "</t></is></c>";
    };
    // A cell without a type is a number, and so is one marked "n"; both forms are used. The types
    // are given as a word, as -1.0 and as 5, and all three mean an account.
    const QByteArray rivit = "<row r=\"1\"><c r=\"A1\"><v>1910.0</v></c>" + teksti("B1", "Pankkitili") + teksti("C1", "tili")
        + "</row><row r=\"2\"><c r=\"A2\" t=\"n\"><v>3.0E3</v></c>" + teksti("B2", "Jäsenmaksut")
        + "<c r=\"C2\"><v>-1.0</v></c></row><row r=\"3\"><c r=\"A3\"><v>1920</v></c>" + teksti("B3", "Säästötili")
        + "<c r=\"C3\"><v>5</v></c></row>";
    vanhaVuosiJaTosite();
    valitse(osistaKoottuTyökirja(kanta.yritys.kansio(), QStringLiteral("worksheets/sheet1.xml"), rivit));
    valinnat.push_back(1);
    ExcelTiedostokäsittely& w = ikkuna();
    w.AvaaExcelTiedosto_Click();
    // The value must reach the grid as a whole number: "1910.0" or "3.0E3" could not be read as an
    // account number.
    EXPECT_EQ(w.ruudukko().TextMatrix(1, 0), QStringLiteral("1910"));
    EXPECT_EQ(w.ruudukko().TextMatrix(2, 0), QStringLiteral("3000"));
    kanta.viestit();
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    w.KopioiTilikartta_Click();
    EXPECT_EQ(kanta.viestit().last(), QStringLiteral("Tilikartta tallennettu"));
    // Sorted by key, 1920 comes before 3000 although it is the last row of the sheet.
    EXPECT_EQ(tilit(), (QList<QStringList>{{QStringLiteral("1910"), QStringLiteral("-1"), QStringLiteral("Pankkitili"), QStringLiteral("1910")},
                                           {QStringLiteral("1920"), QStringLiteral("-1"), QStringLiteral("Säästötili"), QStringLiteral("1920")},
                                           {QStringLiteral("3000"), QStringLiteral("-1"), QStringLiteral("Jäsenmaksut"), QStringLiteral("3000")}}));
}

TEST_F(TilikarttaKopioTest, AnXlsxWorkbookReadsOnlyItsOwnPartsAndSheetsInsideTheirExtent)
{
    const QString kansio = kanta.yritys.kansio();
    // Hides the function of the same name in this test and fills in the folder, so a case needs to
    // give only the target and the rows.
    const auto työkirja = [&](const QString& kohde, const QByteArray& rivit) {
        return osistaKoottuTyökirja(kansio, kohde, rivit);
    };
    const QByteArray rivi = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Koodi</t></is></c></row>";
    // Climbs far above the top of the archive. Such a target is looked for only among the
    // workbook's own parts and so is reported as missing, both as a relative path and with a slash
    // in front.
    const QString kaukana = QStringLiteral("../../../../../../../../../../../../etc/passwd");
    const QString taulukko = QStringLiteral("worksheets/sheet1.xml");
    // XFD is the last column of an .xlsx sheet, number 16384, so XFE is the first one outside.
    // Seven letters Z would be column number 8 353 082 582, more than 32 bits can hold, and must
    // be refused rather than wrap round to a valid column. The row 2000000 is past the last row
    // 1048576 and is refused even though it has no cells.
    const struct {
        QString kohde;
        QByteArray rivit;
        QString syy;
    } tapaukset[] = {
        {kaukana, rivi, QStringLiteral("Taulukon 'Tilikartta' osaa ei ole työkirjassa.")},
        {QStringLiteral("/") + kaukana, rivi, QStringLiteral("Taulukon 'Tilikartta' osaa ei ole työkirjassa.")},
        {taulukko, "<row r=\"1\"><c r=\"ZZZZZZZ1\"><v>1</v></c></row>",
         QStringLiteral("Taulukon 'Tilikartta' soluviite 'ZZZZZZZ1' on taulukon rajojen ulkopuolella.")},
        {taulukko, "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>",
         QStringLiteral("Taulukon 'Tilikartta' soluviite 'XFE1' on taulukon rajojen ulkopuolella.")},
        {taulukko, rivi + "<row r=\"2000000\"/>", QStringLiteral("Taulukon 'Tilikartta' rivi 2000000 on taulukon rajojen ulkopuolella.")},
    };
    for (const auto& t : tapaukset) {
        const Taulukkotiedosto luettu = TaulukkotiedostoLue(työkirja(t.kohde, t.rivit));
        EXPECT_FALSE(luettu.luettu) << t.syy.toStdString();
        // The whole message is compared, since it must name the sheet and the very reference or
        // row at fault.
        EXPECT_EQ(luettu.virhe, t.syy);
    }
    // The window tells why and shows nothing.
    kanta.viestit();
    valitse(työkirja(kaukana, rivi));
    ExcelTiedostokäsittely& w = ikkuna();
    w.AvaaExcelTiedosto_Click();
    // The reading fails before the user is asked to choose a sheet, so the list is never shown.
    EXPECT_TRUE(Valintalista::näytetyt.isEmpty());
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Tiedostoa '%1/kirja.xlsx' ei voi lukea. "
                                                          "Taulukon 'Tilikartta' osaa ei ole työkirjassa.").arg(kansio)});
    // Inside its extent the same workbook reads.
    const Taulukkotiedosto ehjä = TaulukkotiedostoLue(työkirja(QStringLiteral("/xl/worksheets/sheet1.xml"), rivi));
    ASSERT_TRUE(ehjä.luettu) << ehjä.virhe.toStdString();
    // One sheet with one row of one cell: the outer list is the sheets, the next one the rows, and
    // the innermost the cells.
    EXPECT_EQ(ehjä.rivit, (QList<QList<QStringList>>{{{QStringLiteral("Koodi")}}}));
}

// Tests the reader alone, without a company or a window. The result is indexed by sheet, row and
// column, each from 0, and row 0 is the header.
TEST(Taulukkotiedosto, TheSheetsOfAnXlsWorkbookAreItsTables)
{
    const QString aineisto = qEnvironmentVariable("ZELVO_TEST_DATA") + QStringLiteral("/../accounts/data/");
    const QString polku = aineisto + QStringLiteral("tilikartta.xls");
    const Taulukkotiedosto tiedosto = TaulukkotiedostoLue(polku);
    ASSERT_TRUE(tiedosto.luettu);
    EXPECT_EQ(tiedosto.taulut, (QStringList{QStringLiteral("Tilikartta"), QStringLiteral("Muistiinpanot")}));
    ASSERT_EQ(tiedosto.rivit[0].size(), 4);
    // The empty account cell keeps its place as an empty string, so the name stays in column 3 and
    // the key in column 4.
    EXPECT_EQ(tiedosto.rivit[0][1], (QStringList{QStringLiteral("1"), QStringLiteral("100"), QString(),
                                                  QStringLiteral(" VASTAAVAA"), QStringLiteral("999,991")}));
    // A number cell comes out as plain text, without decimals.
    EXPECT_EQ(tiedosto.rivit[0][2][4], QStringLiteral("1500"));
    EXPECT_EQ(tiedosto.rivit[0][3][3], QStringLiteral("Vastaavaa yhteensä"));
    // A file that is not a workbook must give luettu as false instead of an empty table.
    EXPECT_FALSE(TaulukkotiedostoLue(aineisto + QStringLiteral("tilikartta_xls_tee.py")).luettu);
}

TEST(Taulukkotiedosto, ADamagedXlsWorkbookIsRefusedWithItsFault)
{
    QFile lähde(qEnvironmentVariable("ZELVO_TEST_DATA") + QStringLiteral("/../accounts/data/tilikartta.xls"));
    ASSERT_TRUE(lähde.open(QIODevice::ReadOnly));
    const QByteArray ehjä = lähde.readAll();
    // The workbook stream begins with its first record: kind 0x0809, 16 bytes.
    const qsizetype alku = ehjä.indexOf(QByteArray("\x09\x08\x10\x00", 4));
    ASSERT_GT(alku, 0);
    // The file is made of sectors of 512 bytes. 1024 bytes end on a sector boundary but lack the
    // sectors that the chains lead to, 1000 bytes end inside a sector, and 300 bytes do not even
    // hold the header. In the fourth case the length of the first record becomes 0x1FFF, 8191
    // bytes, low byte first, and in the last one four bytes of the header become 65536. Each
    // change is made to a copy, so the cases do not affect one another.
    const struct {
        QByteArray tavut;
        QString syy;
    } tapaukset[] = {
        {ehjä.left(1024), QStringLiteral("Työkirjan sektoriketjut ovat rikki.")},
        {ehjä.left(1000), QStringLiteral("Työkirja on katkennut kesken sektorin.")},
        {ehjä.left(300), QStringLiteral("Työkirja on katkennut otsikkonsa kohdalta.")},
        {QByteArray(ehjä).replace(alku + 2, 2, QByteArray("\xFF\x1F", 2)), QStringLiteral("Työkirjan tietue kohdassa 0 ei mahdu työkirjaan.")},
        {QByteArray(ehjä).replace(0x30, 4, QByteArray("\x00\x00\x01\x00", 4)), QStringLiteral("Työkirjan sektoriketjut ovat rikki.")},
    };
    QTemporaryDir kansio;
    for (const auto& t : tapaukset) {
        QFile tiedosto(kansio.filePath(QStringLiteral("rikki.xls")));
        // The cases differ in length and share one file name, so the previous content has to be
        // cut off.
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tiedosto.write(t.tavut);
        // Closed before the reading, so that the reader sees all the bytes of the case.
        tiedosto.close();
        const Taulukkotiedosto luettu = TaulukkotiedostoLue(tiedosto.fileName());
        EXPECT_FALSE(luettu.luettu) << t.syy.toStdString();
        EXPECT_EQ(luettu.virhe, t.syy);
    }
}

}  // namespace
}  // namespace zelvo
