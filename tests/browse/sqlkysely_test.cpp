// The SQL query window offscreen: opening with a preset or default query, the run and its
// messages, the question and safety archive before a change, the edit mode's changed, added and
// deleted records, query files and value lists, the right-click lists, the table view's formats
// and a further window.

#include "RuudukkoNappaimin.h"
#include "selaus_kehys.h"

#include "browse/SqlKysely.h"
#include "browse/selausruudukko.h"
#include "browse/sqlajo.h"
#include "core/luvut.h"
#include "core/palautus.h"
#include "core/parametriteksti.h"
#include "database/avaus_palvelut.h"
#include "database/selaus.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kyselyform.h"
#include "platform/grid/ListGrid.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <QHeaderView>

namespace zelvo::test {
namespace {

// Adds to the browse fixture what the query window needs: an archive hook that keeps a record, and
// helpers that open the window, run queries and commands, and read the database past the window.
class SqlKyselyKehys : public SelausKehys {
protected:
    void SetUp() override
    {
        SelausKehys::SetUp();
        // The last query is a global that outlives a window. Left over from an earlier test, it
        // would add an entry to the right-click list.
        ViimeisinSqlKysely.clear();
        // Takes the place of the real archiving and notes the archive's name with the name account
        // 1910 has at that moment. An entry that ends in the old name therefore proves that the
        // archive was made before the change. After the returned 0 the change goes ahead.
        KopioiAutoVarmistukseenKoukku = [this](const QString&, const QString& arkisto, int16_t) -> int16_t {
            arkistot << arkisto + QStringLiteral(" / ") + tilinNimi(QStringLiteral("1910"));
            return 0;
        };
    }
    void TearDown() override
    {
        // The hooks hold references to this fixture and to a test's local variables, so they must
        // be gone before those are destroyed.
        KopioiAutoVarmistukseenKoukku = nullptr;
        FileValitse = nullptr;
        SelausKehys::TearDown();
    }

    // Builds the parameter text the window reads its preset query from, using the program's own
    // routine for writing parameters, so that the test does not have to know the format.
    static QString esimääritys(const QString& kysely)
    {
        QString parametrit;
        QString arvo = kysely;
        ParametriKäsittele(QStringLiteral("SqlKysely"), QStringLiteral("Määritelty"), arvo, parametrit, QStringLiteral("{Aseta}"));
        return parametrit;
    }
    // Opens the window by its name, as the program does, and returns the standard window. A second
    // call gives the same window, not a new one. The check is an EXPECT because an ASSERT cannot
    // be used in a function that returns a value.
    SqlKysely& avaaKyselyllä(const QString& kysely)
    {
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("SqlKysely.FormAloita"), {esimääritys(kysely)}));
        return SqlKyselyVakioikkuna();
    }
    // The line that shows the row count after a successful run and the diagnosis or error text
    // after a failed one.
    static QString info(SqlKysely& ikkuna) { return ikkuna.control(QStringLiteral("Infokenttä"))->Caption(); }
    static QString ilmoitus(SqlKysely& ikkuna) { return ikkuna.control(QStringLiteral("Huomautusteksti"))->Caption(); }
    // Opens a result of its own for each call, so it reads what has been stored and not what the
    // window's model holds. An account that is not found gives an empty text.
    QString tilinNimi(const QString& tilinro)
    {
        auto rivit = Tietokanta->openRecordset(QStringLiteral("select Tilin_nimi from Tilit where Tilinro='") + tilinro + u'\'',
                                               jet::RecordsetType::Dynaset);
        return rivit && rivit->moveFirst() && rivit->hasCurrentRecord() ? rivit->value(0).value_or(QVariant()).toString() : QString();
    }
    // The first value of a query on the program's database, as a number.
    static qint64 luku(const QString& kysely)
    {
        // -1 stands for a query that failed or gave no row, which keeps it apart from a count of
        // 0. A Null value reads as 0.
        auto rivit = Tietokanta->openRecordset(kysely, jet::RecordsetType::Dynaset);
        return rivit && rivit->moveFirst() && rivit->hasCurrentRecord() ? rivit->value(0).value_or(QVariant()).toLongLong() : -1;
    }
    static void aja(SqlKysely& ikkuna, const QString& kysely)
    {
        ikkuna.setKyselyteksti(kysely);
        ikkuna.SuoritaKysely();
    }
    // Runs a right-click command as if it had been chosen from the list. The choice travels in two
    // globals, which must be set before the window is told to act on them.
    static void sqlKomento(SqlKysely& ikkuna, const QString& teksti)
    {
        PopupKomento = teksti;
        PopupValittu = 4;
        ikkuna.PopupToimintoSuorita();
    }

    // One entry for each archive, in the order made: the archive's name, " / ", and the name of
    // account 1910 at the time.
    QStringList arkistot;
};

TEST_F(SqlKyselyKehys, PresetQueryIsBrokenIntoLinesAndShownWithTotals)
{
    SqlKysely& ikkuna = avaaKyselyllä(QStringLiteral(
        "select Tilinro, Tilin_nimi, Vuosisaldo_euro from Tilit where Tilinro>='3000' order by Tilinro"));
    EXPECT_EQ(ikkuna.kyselyteksti(), QStringLiteral("select Tilinro, Tilin_nimi, Vuosisaldo_euro\r\nfrom Tilit\r\n"
                                                    "where Tilinro>='3000'\r\norder by Tilinro"));
    ASSERT_TRUE(ikkuna.tulos());
    // Counted by a separate query, so the expectation follows the test data and does not rely on
    // the window's own counting.
    const qint64 rivejä = luku(QStringLiteral("select count(*) from Tilit where Tilinro>='3000'"));
    EXPECT_EQ(info(ikkuna), SqlTulosrivi(rivejä, 3));
    EXPECT_TRUE(ikkuna.listanäkymä());
    grid::ListGrid& lista = *ikkuna.lista();
    // Row 0 holds the captions and column 0 is not a field, so the first field of the query is in
    // column 1.
    EXPECT_EQ(lista.TextMatrix(0, 1), QStringLiteral("Tilinro"));
    // The text of the grand total may stand in the first or the second column, and either will do.
    bool kaikkiYhteensä = false;
    for (int r = 1; r < lista.Rows(); ++r)
        kaikkiYhteensä = kaikkiYhteensä || lista.TextMatrix(r, 0).contains(QStringLiteral("Kaikki yhteensä"))
                         || lista.TextMatrix(r, 1).contains(QStringLiteral("Kaikki yhteensä"));
    EXPECT_TRUE(kaikkiYhteensä);
    // The records, one row of captions and one row for the grand total.
    EXPECT_EQ(lista.Rows(), rivejä + 2);
}

TEST_F(SqlKyselyKehys, DefaultQueryComesFromTheDispatcherWhenLoaded)
{
    // Answers the window's request for a default query by writing the value into the request text
    // itself, which is passed by reference.
    SovellusToimintoKoukku = [](QString& pyyntö) -> int16_t {
        QString kysely = QStringLiteral("select Tilinro from Tilit");
        ParametriKäsittele(QStringLiteral("SqlKysely"), QStringLiteral("Oletusarvo"), kysely, pyyntö, QStringLiteral("{Aseta}"));
        return -1;
    };
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("SqlKysely.FormAloita"), {QString()}));
    SqlKysely& ikkuna = SqlKyselyVakioikkuna();
    EXPECT_EQ(ikkuna.kyselyteksti(), QStringLiteral("select Tilinro from Tilit"));
    EXPECT_EQ(info(ikkuna), SqlTulosrivi(Yritysaineisto::Tilit().size(), 1));

    // The window is already loaded when it is opened again without a parameter, so the default is
    // not asked for and the query at hand stays.
    aja(ikkuna, QStringLiteral("select Tilinro from Tilit where Tilinro='x'"));
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("SqlKysely.FormAloita"), {QString()}));
    EXPECT_EQ(ikkuna.kyselyteksti(), QStringLiteral("select Tilinro from Tilit where Tilinro='x'"));
}

TEST_F(SqlKyselyKehys, FailingQueryShowsTheErrorAndTheDiagnosis)
{
    SqlKysely& ikkuna = avaaKyselyllä(QStringLiteral("select Tilinro,,Tilin_nimi from Tilit"));
    // The two lines divide the work: this one names the fault found in the query, and the other
    // carries the numbered error.
    EXPECT_EQ(info(ikkuna), QStringLiteral("VIRHE: tyhjä kentän nimi"));
    EXPECT_TRUE(ilmoitus(ikkuna).startsWith(QStringLiteral("Virhe "))) << ilmoitus(ikkuna).toStdString();
    aja(ikkuna, QStringLiteral("select * from Tilit where Tilinro ==="));
    // The diagnosis finds nothing to name in this query, so the general error text takes its
    // place.
    EXPECT_TRUE(info(ikkuna).startsWith(QStringLiteral("Virheellinen sql-kysely: ("))) << info(ikkuna).toStdString();
}

TEST_F(SqlKyselyKehys, ActionStatementIsAskedAndArchivedBeforeItRuns)
{
    SqlKysely& ikkuna = avaaKyselyllä(QStringLiteral("select Tilinro from Tilit"));
    const QString muutos = QStringLiteral("update Tilit set Tilin_nimi='Muutettu' where Tilinro='1910'");
    // The answer must be in the queue before the query is run, because the question is asked
    // inside that call.
    ui.answers.push_back(ui::MessageResult::No);
    aja(ikkuna, muutos);
    // A refusal leaves both the data and the archives untouched, so no archive is made before the
    // answer is known.
    EXPECT_EQ(tilinNimi(QStringLiteral("1910")), QStringLiteral("Pankkitili"));
    EXPECT_TRUE(arkistot.isEmpty());
    ASSERT_FALSE(ui.shown.isEmpty());
    // The question quotes the statement, so the user can see what is about to be run.
    EXPECT_TRUE(ui.shown.back().text.contains(muutos));

    ui.answers.push_back(ui::MessageResult::Yes);
    // The leading blanks must not hide the update from the classing, and the closing message shows
    // the statement without them.
    aja(ikkuna, QStringLiteral("  ") + muutos);
    EXPECT_EQ(tilinNimi(QStringLiteral("1910")), QStringLiteral("Muutettu"));
    ASSERT_EQ(arkistot.size(), 1);
    // The entry ends in "Pankkitili", the name before the update, so the archive came first.
    EXPECT_TRUE(arkistot[0].contains(QStringLiteral("_Ennen_sql-muutoskyselyä_Zelvo.Zip / Pankkitili")));
    EXPECT_EQ(ui.shown.back().text, QStringLiteral("Tehtiin SQL-kyselyyn Execute: ") + muutos);

    // The question is answered with Yes, and the engine's side still refuses the drop. The account
    // can be read afterwards, so the table is there.
    ui.answers.push_back(ui::MessageResult::Yes);
    aja(ikkuna, QStringLiteral("execute drop table Tilit"));
    EXPECT_EQ(info(ikkuna), SqlVirheteksti(SqlVainRivimuutokset));
    EXPECT_FALSE(tilinNimi(QStringLiteral("1910")).isEmpty());
}

TEST_F(SqlKyselyKehys, QueryFilesKeepABakAndOnlyASelectRunsWhenRead)
{
    // The blanks at the end are to disappear when the query is saved, and a single line break is
    // to close the file.
    SqlKysely& ikkuna = avaaKyselyllä(QStringLiteral("select Tilinro from Tilit   "));
    vastaa(QStringLiteral("Oma"));
    ikkuna.SqlMääritysTallenna();
    EXPECT_EQ(tiedosto(QStringLiteral("Oma.SQL")), QByteArray("select Tilinro\r\nfrom Tilit\r\n"));
    EXPECT_EQ(ikkuna.Caption(), QStringLiteral("Sql-kysely: Oma.SQL"));
    EXPECT_EQ(ilmoitus(ikkuna), QStringLiteral("Sql-määritys tallennettu tiedostoon Oma.SQL"));

    QString ehdotus;
    // Handles the second save by reading the name proposed in the question and accepting it
    // unchanged. The dialog is looked up by its object name, and the parameter hides the query
    // window of the same name.
    ui.modalActions.push_back([&ehdotus](QWidget& ikkuna) {
        ui::Form* kysymys = ui::forms().loadedForm(ikkuna.objectName());
        ASSERT_TRUE(kysymys);
        ehdotus = kysymys->control(QStringLiteral("KysymysruutuTieto"))->Text();
        kysymys->control(QStringLiteral("Ok"))->Click();
    });
    // Saving does not run anything, so a delete can be written to a file without being asked
    // about.
    ikkuna.setKyselyteksti(QStringLiteral("delete from Vienti"));
    ikkuna.SqlMääritysTallenna();
    EXPECT_EQ(ehdotus, QStringLiteral("Oma"));
    // The earlier contents have moved to the Bak file, and one save back can thus be recovered.
    EXPECT_EQ(tiedosto(QStringLiteral("Oma.Bak")), QByteArray("select Tilinro\r\nfrom Tilit\r\n"));
    EXPECT_EQ(tiedosto(QStringLiteral("Oma.SQL")), QByteArray("delete from Vienti\r\n"));

    // A name of blanks counts as empty and nothing is saved.
    vastaa(QStringLiteral("  "));
    ikkuna.SqlMääritysTallenna();
    EXPECT_EQ(ui.shown.back().text, QStringLiteral("Tiedoston nimi ei saa olla tyhjä, sql-määritystä ei tallenneta"));

    QString valittava = QStringLiteral("Oma.SQL");
    // The variable is captured by reference, so giving it a new value later changes the file that
    // the next read will choose.
    FileValitse = [&valittava](const QString& kuvio, const QString&, const QString&, const QString&) {
        EXPECT_EQ(kuvio, QStringLiteral("*.SQL"));
        return valittava;
    };
    const qint64 vientejä = luku(QStringLiteral("select count(*) from Vienti"));
    // Leaves a result of no rows and one field in the window, a mark by which it can be seen
    // whether reading the file runs something.
    aja(ikkuna, QStringLiteral("select Tilinro from Tilit where Tilinro='x'"));
    // The number of messages so far, against which it is checked that reading the delete raised no
    // question.
    const int kysymyksiä = int(ui.shown.size());
    ikkuna.SqlMääritysLue();
    // The text is taken from the file as it stands, with the line break that saving added.
    EXPECT_EQ(ikkuna.kyselyteksti(), QStringLiteral("delete from Vienti\r\n"));
    EXPECT_EQ(ilmoitus(ikkuna), QStringLiteral("Sql-luettu tiedostosta Oma.SQL"));
    EXPECT_EQ(info(ikkuna), SqlTulosrivi(0, 1));  // not run: the earlier result stands
    EXPECT_EQ(int(ui.shown.size()), kysymyksiä);
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Vienti")), vientejä);

    // The Bak file holds a single select, so this time the query runs at once and the count line
    // changes.
    valittava = QStringLiteral("Oma.Bak");
    ikkuna.SqlMääritysLue();
    EXPECT_EQ(info(ikkuna), SqlTulosrivi(Yritysaineisto::Tilit().size(), 1));

    // An empty name means that no file was chosen; the caption that named the earlier file is
    // cleared.
    valittava.clear();
    ikkuna.SqlMääritysLue();
    EXPECT_EQ(ikkuna.Caption(), QString());
}

TEST_F(SqlKyselyKehys, RightClickListsAndColumnValuesIntoAValueList)
{
    SqlKysely& ikkuna = avaaKyselyllä(QStringLiteral("select Tilinro, Tilin_nimi from Tilit where Tilinro in ('1910','3000','4000')"));
    // Fills the list of commands for the place clicked. No query has been noted as the program's
    // last one yet, so its entry is missing.
    ikkuna.FormMouseDown();
    EXPECT_EQ(PopupKomentolista, QStringLiteral("Lue sql-määritys/Tallenna sql-määritys/Uusi sql-näkymäruutu"));
    ViimeisinSqlKysely = QStringLiteral("select Tilin_nimi from Tilit");
    ikkuna.FormMouseDown();
    EXPECT_EQ(PopupKomentolista, QStringLiteral("Lue sql-määritys/Tallenna sql-määritys/"
                                                "Ohjelman viimeksi käsittelemä SQL-kysely/Uusi sql-näkymäruutu"));

    // Counted before the command, since the message is to report this number.
    const qint64 rivejä = ikkuna.tulos() ? SqlRivimäärä(*ikkuna.tulos()) : 0;
    ikkuna.ValittuSarake = 1;  // the list view's column 1 is the first field
    sqlKomento(ikkuna, QStringLiteral("Tallenna arvot sarakkeesta 'Tilinro'"));
    // The expected file is built from the window's own result, so the values must come in the
    // order of the query, one to a line. The file closes with one empty line more.
    QByteArray odotettu;
    jet::Recordset& rivit = *ikkuna.tulos();
    for (bool on = rivit.moveFirst(); on && rivit.hasCurrentRecord(); on = rivit.moveNext())
        odotettu += rivit.value(0).value_or(QVariant()).toString().toLatin1() + "\r\n";
    EXPECT_EQ(tiedosto(QStringLiteral("Tilinro.Arv")), odotettu + "\r\n");
    EXPECT_EQ(ilmoitus(ikkuna), QStringLiteral("Tallennettu %1 kpl Tilinro tietoa tiedostoon 'Tilinro.Arv'").arg(rivejä));
    // The command is emptied once it has been carried out, so it cannot be taken up again by a
    // later call.
    EXPECT_EQ(PopupKomento, QString());

    sqlKomento(ikkuna, QStringLiteral("Ohjelman viimeksi käsittelemä SQL-kysely"));
    EXPECT_EQ(ikkuna.kyselyteksti(), ViimeisinSqlKysely);
    EXPECT_EQ(info(ikkuna), SqlTulosrivi(Yritysaineisto::Tilit().size(), 1));
}

TEST_F(SqlKyselyKehys, AValueListNamedByAnAliasStaysAPlainFileOfTheCurrentFolder)
{
    // Three accounts; the alias would name a file one folder up.
    SqlKysely& ikkuna = avaaKyselyllä(
        QStringLiteral("select Tilinro as [../nimi] from Tilit where Tilinro in ('1910','3000','4000') order by Tilinro"));
    // The alias makes the field's name "../nimi", and the command quotes that name in full.
    ikkuna.ValittuSarake = 1;
    sqlKomento(ikkuna, QStringLiteral("Tallenna arvot sarakkeesta '../nimi'"));
    EXPECT_FALSE(QFile::exists(kansio.filePath(QStringLiteral("../nimi.Arv"))));
    // Removed even though it should not be there: if the check above fails, no stray file is left
    // outside the test's own folder.
    QFile::remove(kansio.filePath(QStringLiteral("../nimi.Arv")));
    // Only the part after the last slash is used for the file, so "../nimi" gives nimi.Arv in the
    // current folder.
    EXPECT_EQ(tiedosto(QStringLiteral("nimi.Arv")), QByteArray("1910\r\n3000\r\n4000\r\n\r\n"));
    // The message gives the column by its full alias and the file by the name really used, so the
    // two differ here.
    EXPECT_EQ(ilmoitus(ikkuna), QStringLiteral("Tallennettu 3 kpl ../nimi tietoa tiedostoon 'nimi.Arv'"));

    // A name with nothing left of it after its folders is refused.
    aja(ikkuna, QStringLiteral("select Tilinro as [a/..] from Tilit where Tilinro='1910'"));
    // Emptied so that the refusal is the first and only message counted below.
    ui.shown.clear();
    sqlKomento(ikkuna, QStringLiteral("Tallenna arvot sarakkeesta 'a/..'"));
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Sarakkeen nimestä 'a/..' ei saa tiedoston nimeä, arvoja ei tallennettu"));
    // The two names that simply adding the extension would give, one from the whole alias and one
    // from its last part "..": neither may appear.
    EXPECT_FALSE(QFile::exists(kansio.filePath(QStringLiteral("a/...Arv"))));
    EXPECT_FALSE(QFile::exists(kansio.filePath(QStringLiteral("...Arv"))));
}

TEST_F(SqlKyselyKehys, ResultIsSavedAsHtmlAndTabDelimitedFiles)
{
    SqlKysely& ikkuna = avaaKyselyllä(
        QStringLiteral("select Tilinro, Tilin_nimi from Tilit where Tilinro in ('1910','3000','4000') order by Tilinro"));
    ASSERT_TRUE(ikkuna.listanäkymä());
    QStringList nimet;
    QStringList rivit;
    // The expected names are taken from the test company's own accounts. They are gathered in its
    // order and the query sorts by number, so the three must stand there in rising order.
    for (const Yritysaineisto::Tili& tili : Yritysaineisto::Tilit()) {
        const QString numero = QString::fromUtf8(tili.tilinro);
        if (numero == u"1910" || numero == u"3000" || numero == u"4000") {
            nimet << QString::fromUtf8(tili.nimi);
            rivit << numero + QLatin1Char('\t') + nimet.back();
        }
    }
    ASSERT_EQ(nimet.size(), 3);

    // The HTML file is made of the table view's grid even while the list view is shown.
    tiedostoksi(QStringLiteral("Tiedot HTML-muodossa.HTM"));
    sqlKomento(ikkuna, QStringLiteral("Tallenna HTML-muodossa"));
    const QString html = QString::fromUtf8(tiedosto(QStringLiteral("Tiedot HTML-muodossa.HTM")));
    // The tags are part of the comparison, so the name has to fill a cell by itself and not just
    // occur somewhere in the page.
    for (const QString& nimi : nimet)
        EXPECT_TRUE(html.contains(QStringLiteral("<td>") + nimi + QStringLiteral("</td>"))) << nimi.toStdString();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tallennettu taulukon tiedot HTML-muodossa tiedostoon ") +
                                 kansio.filePath(QStringLiteral("Tiedot HTML-muodossa.HTM")));

    tiedostoksi(QStringLiteral("Tiedot CSV-muodossa.CSV"));
    sqlKomento(ikkuna, QStringLiteral("Tallenna csv-muodossa"));
    const QStringList tiedostonRivit =
        QString::fromLatin1(tiedosto(QStringLiteral("Tiedot CSV-muodossa.CSV"))).split(QStringLiteral("\r\n"));
    // The file ends in a line break, so splitting gives an empty fifth piece after the captions
    // and the three rows.
    ASSERT_EQ(tiedostonRivit.size(), 5);  // captions, three rows, the end
    // The captions are skipped. The fields are parted by a tab although the command and the file
    // speak of csv.
    EXPECT_EQ(tiedostonRivit.mid(1, 3), rivit);
    EXPECT_EQ(PopupKomento, QString());
}

TEST_F(SqlKyselyKehys, TableViewFormatsTheColumnsByType)
{
    SqlKysely& ikkuna = avaaKyselyllä(QStringLiteral("select Tilinro, Tilin_nimi, Vuosisaldo_euro, Alkusaldo_mk from Tilit"));
    // Setting the option's value is followed by a direct call of the click handler, which is where
    // the window changes from the list to the table.
    ikkuna.control(QStringLiteral("SelaustaulukkoOption"), 0)->setValue(1);
    ikkuna.onClick(*ikkuna.control(QStringLiteral("SelaustaulukkoOption"), 0));
    ASSERT_FALSE(ikkuna.listanäkymä());
    SelausRuudukko& taulukko = *ikkuna.taulukko();
    // The two money fields are told apart by name: the one ending in _euro gets the money format
    // with the word euro, and the one ending in _mk the plain currency format.
    EXPECT_EQ(taulukko.sarakemuoto(2), RahaMuoto + QStringLiteral(" euro"));
    EXPECT_EQ(taulukko.sarakemuoto(3), QStringLiteral("Currency"));
    EXPECT_TRUE(taulukko.oikealle(2));
    EXPECT_FALSE(taulukko.oikealle(1));
    // The account name is held at 25 characters of 130 twips, 3250 in all. One pixel of 15 twips
    // either way is allowed for the conversion.
    EXPECT_NEAR(taulukko.leveys(0, 1), 25 * 130, 15);  // to the pixel
    EXPECT_EQ(info(ikkuna), SqlTulosrivi(Yritysaineisto::Tilit().size(), 4));

    sqlKomento(ikkuna, QStringLiteral("Ei muotoiluja"));
    // -1 is the value of a flag that is on, as elsewhere where true is -1.
    EXPECT_EQ(ikkuna.EiMuotoiluja, -1);
}

TEST_F(SqlKyselyKehys, ValueIntoAColumnIsAskedArchivedAndRefreshesTheBrowse)
{
    // A browse window on Tilit, recognised by its Tag, has to be open for the change to have
    // something to refresh.
    KutsujaForm& selaus = kutsuja();
    selaus.Tag = QStringLiteral("Selaa Tilit");
    selaus.Show();
    QStringList päivitetyt;
    // Notes which windows are asked to run their query again instead of running it.
    SelausKyselyUudelleenKoukku = [&päivitetyt](ui::Form& ikkuna) { päivitetyt << ikkuna.Tag; };

    SqlKysely& ikkuna = avaaKyselyllä(QStringLiteral("select Tilinro, Tilin_nimi, Vuosisaldo_euro from Tilit where Tilinro='1910'"));
    ikkuna.ValittuSarake = 1;
    // Two answers are prepared: the new value for the field, then No to the question that follows.
    vastaa(QStringLiteral("Uusi nimi"));
    ui.answers.push_back(ui::MessageResult::No);
    sqlKomento(ikkuna, QStringLiteral("Syötä arvo sarakkeen 'Tilin_nimi' tietueisiin"));
    // The question gives the number of records that would change, here 1 because the query is
    // limited to one account.
    EXPECT_TRUE(ui.shown.back().text.startsWith(QStringLiteral("Muutetaanko sarakkeen 'Tilin_nimi' arvoksi 'Uusi nimi' 1 tietueessa?")));
    EXPECT_TRUE(arkistot.isEmpty());
    EXPECT_EQ(tilinNimi(QStringLiteral("1910")), QStringLiteral("Pankkitili"));

    vastaa(QStringLiteral("Uusi nimi"));
    ui.answers.push_back(ui::MessageResult::Yes);
    sqlKomento(ikkuna, QStringLiteral("Syötä arvo sarakkeen 'Tilin_nimi' tietueisiin"));
    ASSERT_EQ(arkistot.size(), 1);
    // The old name in the entry shows that the archive was taken after the Yes but before the
    // value was written.
    EXPECT_TRUE(arkistot[0].endsWith(QStringLiteral("_Ennen_sql-sarakkeen_muutosta_Zelvo.Zip / Pankkitili")));
    EXPECT_EQ(tilinNimi(QStringLiteral("1910")), QStringLiteral("Uusi nimi"));
    EXPECT_EQ(ui.shown.back().text, QStringLiteral("Muutettu 1 tietuetta, sarakkeelle 'Tilin_nimi' uudeksi arvoksi 'Uusi nimi"));
    // One entry in all, so the round answered with No did not refresh the browse.
    EXPECT_EQ(päivitetyt, QStringList{QStringLiteral("Selaa Tilit")});

    // Both ways of asking for a value are counted together, so it does not matter which of them
    // the window would use.
    const int kysymyksiä = int(ui.inputRequests.size() + ui.modalsRun.size());
    ikkuna.ValittuSarake = 2;
    sqlKomento(ikkuna, QStringLiteral("Syötä arvo sarakkeen 'Vuosisaldo_euro' tietueisiin"));
    // An amount field is refused as soon as the command is given: no value is asked for and no
    // further archive is made.
    EXPECT_TRUE(ui.shown.back().text.startsWith(QStringLiteral("Kirjanpidon rahakenttää 'Vuosisaldo_euro'")));
    EXPECT_EQ(int(ui.inputRequests.size() + ui.modalsRun.size()), kysymyksiä);
    EXPECT_EQ(arkistot.size(), 1);
}

TEST_F(SqlKyselyKehys, EditModeIsAskedAndArchivedAndSavesOnlyWhatItMay)
{
    SqlKysely& ikkuna = avaaKyselyllä(QStringLiteral("select Tilinro, Tilin_nimi, Vuosisaldo_euro from Tilit where Tilinro='1910'"));
    ikkuna.control(QStringLiteral("SelaustaulukkoOption"), 0)->setValue(1);
    ikkuna.onClick(*ikkuna.control(QStringLiteral("SelaustaulukkoOption"), 0));
    ASSERT_FALSE(ikkuna.listanäkymä());
    grid::RecordsetModel& malli = *ikkuna.taulukko()->recordsetModel();
    // The index is used both before and after the edit mode is turned on, which relies on the
    // window keeping the same model when the mode changes.
    const QModelIndex nimi = malli.index(0, 1);
    // The handler takes the key by reference and sets it to 0 when it has used it. The lambda
    // works on its own copy and returns what is left.
    auto näppäile = [&ikkuna](int16_t näppäin, int16_t vaihto) {
        ikkuna.onKeyDown(*ikkuna.control(QStringLiteral("Selausruutu")), näppäin, vaihto);
        return näppäin;
    };
    EXPECT_FALSE(malli.flags(nimi) & Qt::ItemIsEditable);

    ui.answers.push_back(ui::MessageResult::No);
    // The key is used up even when the question is answered with No, so the grid does not act on
    // it.
    EXPECT_EQ(näppäile(69, 7), 0) << "the key does not go further";
    EXPECT_TRUE(arkistot.isEmpty());
    EXPECT_FALSE(malli.flags(nimi) & Qt::ItemIsEditable);
    // Writing past the editor is refused too, so the read-only state holds in the model and not
    // just in the flags.
    EXPECT_FALSE(malli.setData(nimi, QStringLiteral("Ei tallennu")));
    EXPECT_EQ(tilinNimi(QStringLiteral("1910")), QStringLiteral("Pankkitili"));

    ui.answers.push_back(ui::MessageResult::Yes);
    näppäile(69, 7);
    ASSERT_EQ(arkistot.size(), 1);
    // Entering the mode is what makes the archive, before a single cell has been changed; the
    // edits after it do not ask again.
    EXPECT_TRUE(arkistot[0].endsWith(QStringLiteral("_Ennen_sql-taulukon_muokkausta_Zelvo.Zip / Pankkitili")));
    EXPECT_EQ(ui.shown.back().text, QStringLiteral("Tietojen muokkaustila valittu"));
    EXPECT_TRUE(ikkuna.taulukko()->AllowUpdate());
    EXPECT_TRUE(malli.setData(nimi, QStringLiteral("Muokattu")));
    EXPECT_EQ(tilinNimi(QStringLiteral("1910")), QStringLiteral("Muokattu"));
    // The cell must show the stored value without the query being run again.
    EXPECT_EQ(malli.data(nimi, Qt::DisplayRole).toString(), QStringLiteral("Muokattu"));

    // Multiplied by 100 so that the cents survive reading the balance as a whole number.
    const qint64 saldo = luku(QStringLiteral("select Vuosisaldo_euro * 100 from Tilit where Tilinro='1910'"));
    // The edit mode does not open the amounts: the write fails, the reason is shown and the
    // balance stays the same.
    EXPECT_FALSE(malli.setData(malli.index(0, 2), QStringLiteral("5")));
    EXPECT_TRUE(ui.shown.back().text.startsWith(QStringLiteral("Kirjanpidon rahakenttää 'Vuosisaldo_euro'")));
    EXPECT_EQ(luku(QStringLiteral("select Vuosisaldo_euro * 100 from Tilit where Tilinro='1910'")), saldo);

    aja(ikkuna, QStringLiteral("select Tilinro, Tilin_nimi from Tilit where Tilinro='1910'"));
    // Fetched again, because running a query gives the table a new result. The edit mode does not
    // carry over to it and has to be asked for anew.
    grid::RecordsetModel& uusi = *ikkuna.taulukko()->recordsetModel();
    EXPECT_FALSE(uusi.flags(uusi.index(0, 1)) & Qt::ItemIsEditable) << "a new result is read only";
}

TEST_F(SqlKyselyKehys, AValueTypedKeyByKeyInEditModeIsStoredWhole)
{
    SqlKysely& ikkuna = avaaKyselyllä(QStringLiteral("select Tilinro, Tilin_nimi from Tilit where Tilinro='1910'"));
    ikkuna.control(QStringLiteral("SelaustaulukkoOption"), 0)->setValue(1);
    ikkuna.onClick(*ikkuna.control(QStringLiteral("SelaustaulukkoOption"), 0));
    ui.answers.push_back(ui::MessageResult::Yes);
    int16_t näppäin = 69;
    int16_t vaihto = 7;
    ikkuna.onKeyDown(*ikkuna.control(QStringLiteral("Selausruutu")), näppäin, vaihto);
    ASSERT_TRUE(ikkuna.taulukko()->AllowUpdate());
    // The three ways of leaving a cell being edited. Each round writes a different name, so a
    // value left from the round before cannot pass for the new one.
    const std::pair<Solunloppu, QString> kokeilut[] = {{Solunloppu::Enter, QStringLiteral("Pankki A")},
                                                       {Solunloppu::Tab, QStringLiteral("Pankki B")},
                                                       {Solunloppu::Klikkaus, QStringLiteral("Pankki C")}};
    for (const auto& [loppu, nimi] : kokeilut) {
        SoluunNäppäillen(*ikkuna.taulukko(), 0, 1, nimi, loppu, {0, 0});
        // Read from the database after every round: leaving the cell must store the whole text,
        // not just the characters up to some key.
        EXPECT_EQ(tilinNimi(QStringLiteral("1910")), nimi);
    }
}

TEST_F(SqlKyselyKehys, TheAccountNumbersOfEntriesAndOfTheChartTakeNoValue)
{
    // An entry of 123,45 on the bank account: moving it to 6800 would leave both year balances wrong.
    ASSERT_TRUE(Tietokanta->execute(
        QStringLiteral("insert into Vienti (Tilinro, Vientiselitys, Vienti_euro) values ('1910', 'Siirrettävä', 123.45)")));
    // Finds the entry by its description and not by its account, so it would be found even if it
    // had been moved to another account.
    const auto vientiTili = [] {
        auto r = Tietokanta->openRecordset(QStringLiteral("select Tilinro from Vienti where Vientiselitys='Siirrettävä'"),
                                           jet::RecordsetType::Dynaset);
        return r && r->moveFirst() && r->hasCurrentRecord() ? r->value(0).value_or(QVariant()).toString() : QString();
    };
    const QString viennit = QStringLiteral("select Tilinro, Vientiselitys from Vienti where Vientiselitys='Siirrettävä'");
    const QString tilit = QStringLiteral("select Tilinro, Tilin_nimi from Tilit where Tilinro='1910'");
    SqlKysely& ikkuna = avaaKyselyllä(viennit);
    // The table view is chosen once and stays for both queries of the loop.
    ikkuna.control(QStringLiteral("SelaustaulukkoOption"), 0)->setValue(1);
    ikkuna.onClick(*ikkuna.control(QStringLiteral("SelaustaulukkoOption"), 0));
    // The account number is refused in both places: in an entry, and in the chart of accounts
    // itself.
    for (const QString& kysely : {viennit, tilit}) {
        aja(ikkuna, kysely);
        ikkuna.ValittuSarake = 0;
        const int kysymyksiä = int(ui.inputRequests.size() + ui.modalsRun.size());
        sqlKomento(ikkuna, QStringLiteral("Syötä arvo sarakkeen 'Tilinro' tietueisiin"));
        EXPECT_EQ(ui.lastText(),
                  QStringLiteral("Kirjanpidon tilinumeroa 'Tilinro' ei voi muuttaa suoraan, koska se rikkoisi tilien saldot"));
        EXPECT_EQ(int(ui.inputRequests.size() + ui.modalsRun.size()), kysymyksiä) << "nothing is asked";

        // Every new result starts read only, so the mode is turned on again in each round. Without
        // it the write below would fail for that reason and prove nothing about the account
        // number.
        ui.answers.push_back(ui::MessageResult::Yes);
        int16_t muokkaus = 69;  // Ctrl+Alt+Shift+E: the edit mode
        int16_t vaihto = 7;
        ikkuna.onKeyDown(*ikkuna.control(QStringLiteral("Selausruutu")), muokkaus, vaihto);
        grid::RecordsetModel& malli = *ikkuna.taulukko()->recordsetModel();
        EXPECT_FALSE(malli.setData(malli.index(0, 0), QStringLiteral("6800")));
        EXPECT_EQ(ui.lastText(),
                  QStringLiteral("Kirjanpidon tilinumeroa 'Tilinro' ei voi muuttaa suoraan, koska se rikkoisi tilien saldot"));
    }
    // Read from the database at the end: neither the entry nor the account has changed.
    EXPECT_EQ(vientiTili(), QStringLiteral("1910"));
    EXPECT_EQ(tilinNimi(QStringLiteral("1910")), QStringLiteral("Pankkitili"));
}

TEST_F(SqlKyselyKehys, EditModeAddsRecordsInTheLastRowAndDeletesTheChosenOnes)
{
    const QString kustannuspaikat = QStringLiteral("select Kustannuspaikka, Kustannuspaikan_nimi from Kustannuspaikka");
    SqlKysely& ikkuna = avaaKyselyllä(kustannuspaikat);
    ikkuna.control(QStringLiteral("SelaustaulukkoOption"), 0)->setValue(1);
    ikkuna.onClick(*ikkuna.control(QStringLiteral("SelaustaulukkoOption"), 0));
    SelausRuudukko& taulukko = *ikkuna.taulukko();
    // Sends a key with the modifiers it needs: all three for the edit mode, none for Delete. The
    // return value is 0 when the window has used the key.
    auto näppäile = [&ikkuna](int16_t näppäin) {
        int16_t vaihto = näppäin == 69 ? 7 : 0;
        ikkuna.onKeyDown(*ikkuna.control(QStringLiteral("Selausruutu")), näppäin, vaihto);
        return näppäin;
    };
    auto paikkoja = [this] { return luku(QStringLiteral("select count(*) from Kustannuspaikka")); };
    const qint64 alussa = paikkoja();
    // Taken before the edit mode, while the grid has no empty row, so the counts below are all
    // measured from the plain records.
    const int rivejä = taulukko.recordsetModel()->rowCount();
    EXPECT_EQ(näppäile(46), 46) << "Delete is the grid's own key outside the edit mode";

    ui.answers.push_back(ui::MessageResult::Yes);
    näppäile(69);
    grid::RecordsetModel& malli = *taulukko.recordsetModel();
    ASSERT_EQ(malli.rowCount(), rivejä + 1) << "an empty row for a new record";
    EXPECT_TRUE(malli.flags(malli.index(rivejä, 0)) & Qt::ItemIsEditable);
    // Writing into the empty row adds the record at once, and a new empty row appears under it.
    // That is why K2 goes to the row one further down.
    EXPECT_TRUE(malli.setData(malli.index(rivejä, 0), QStringLiteral("K1")));
    EXPECT_TRUE(malli.setData(malli.index(rivejä + 1, 0), QStringLiteral("K2")));
    EXPECT_EQ(paikkoja(), alussa + 2);
    // The two new records and the empty row.
    EXPECT_EQ(malli.rowCount(), rivejä + 3);
    // The count line counts records, so the empty row at the end is not in it.
    EXPECT_EQ(info(ikkuna), SqlTulosrivi(alussa + 2, 2));
    // The query has no order, so the row of K1 is looked for instead of being assumed.
    const int k1 = [&] {
        for (int r = 0; r < malli.rowCount(); ++r)
            if (malli.value(r, 0) == QStringLiteral("K1"))
                return r;
        return -1;
    }();
    ASSERT_GE(k1, 0);
    EXPECT_TRUE(malli.setData(malli.index(k1, 1), QStringLiteral("Hallinto")));
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Kustannuspaikka where Kustannuspaikan_nimi='Hallinto'")), 1);

    // A key already taken: nothing is added and the reason is shown.
    EXPECT_FALSE(malli.setData(malli.index(malli.rowCount() - 1, 0), QStringLiteral("K1")));
    // The last row is the empty one, so this was an attempt to add a second K1. The text after the
    // colon comes from the database and is not compared.
    EXPECT_TRUE(ui.shown.back().text.startsWith(QStringLiteral("Tietuetta ei voitu lisätä, tiedot ovat ennallaan: ")));
    EXPECT_EQ(paikkoja(), alussa + 2);

    // The current cell and the selected row are both set, as they would be after a click on the
    // row.
    taulukko.setCurrentIndex(malli.index(k1, 0));
    taulukko.selectionModel()->select(malli.index(k1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui.answers.push_back(ui::MessageResult::No);
    // Delete is used up in the edit mode even when the question is answered with No; otherwise the
    // grid would receive it as well.
    EXPECT_EQ(näppäile(46), 0);
    EXPECT_EQ(ui.shown.back().text, QStringLiteral("Poistetaanko 1 tietuetta tietokannasta?"));
    EXPECT_EQ(paikkoja(), alussa + 2);
    ui.answers.push_back(ui::MessageResult::Yes);
    näppäile(46);
    EXPECT_EQ(paikkoja(), alussa + 1);
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Kustannuspaikka where Kustannuspaikka='K1'")), 0);
    // Of the two added records one is left, and with the empty row that makes two more than at the
    // start.
    EXPECT_EQ(malli.rowCount(), rivejä + 2);
    EXPECT_EQ(ilmoitus(ikkuna), QStringLiteral("Poistettu 1 tietuetta"));

    // The entries are never deleted here, and a new record takes no amount.
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("insert into Vienti (Tilinro, Vientiselitys, Vienti_euro) values ('1910', 'Kassaan', 5)")));
    // Running another query ended the edit mode, so it is asked for again before the attempts on
    // the entries.
    aja(ikkuna, QStringLiteral("select Vientiselitys, Vienti_euro from Vienti"));
    ui.answers.push_back(ui::MessageResult::Yes);
    näppäile(69);
    grid::RecordsetModel& viennit = *taulukko.recordsetModel();
    const qint64 vientejä = luku(QStringLiteral("select count(*) from Vienti"));
    // At least one entry and the empty row, so row 0 is a real record and the last row a new one.
    ASSERT_GE(viennit.rowCount(), 2);
    taulukko.setCurrentIndex(viennit.index(0, 0));
    // No answer is queued for the deletion, and exactly one message more is expected: the refusal
    // itself.
    const int kysymyksiä = int(ui.shown.size());
    näppäile(46);
    EXPECT_EQ(int(ui.shown.size()), kysymyksiä + 1) << "the refusal, not a question";
    EXPECT_TRUE(ui.shown.back().text.startsWith(QStringLiteral("Taulun 'Vienti' tietueita ei voi poistaa suoraan")));
    // The amount is refused in the empty row as well, and the count below shows that no record was
    // left behind by the attempt.
    EXPECT_FALSE(viennit.setData(viennit.index(viennit.rowCount() - 1, 1), QStringLiteral("100")));
    EXPECT_TRUE(ui.shown.back().text.startsWith(QStringLiteral("Kirjanpidon rahakenttää 'Vienti_euro'")));
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Vienti")), vientejä);
}

TEST_F(SqlKyselyKehys, EuroFillIsAskedAndReportsWhatItChanged)
{
    // Gives exactly one account a mark balance without a euro balance. The count of 1 after the
    // refusal relies on every other account having its euro value.
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("update Tilit set Alkusaldo_mk=100, Alkusaldo_euro=Null where Tilinro='1910'")));
    SqlKysely& ikkuna = avaaKyselyllä(QStringLiteral("select Tilinro, Alkusaldo_mk, Alkusaldo_euro from Tilit"));
    ui.answers.push_back(ui::MessageResult::No);
    sqlKomento(ikkuna, QStringLiteral("Täytä tyhjät eurokentät mk-summista"));
    EXPECT_TRUE(ui.shown.back().text.startsWith(QStringLiteral("Täytetäänkö")));
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Tilit where Alkusaldo_euro is null")), 1);

    ui.answers.push_back(ui::MessageResult::Yes);
    sqlKomento(ikkuna, QStringLiteral("Täytä tyhjät eurokentät mk-summista"));
    // One field of one account was empty, so both numbers in the message are 1.
    EXPECT_TRUE(ui.shown.back().text.startsWith(QStringLiteral("Päivitettiin 1 kenttää, yhteensä 1 summaa eurokenttiin")));
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Tilit where Alkusaldo_euro is null")), 0);
    // The query is run again after the fill, and the count line is back with all accounts and
    // three fields.
    EXPECT_EQ(info(ikkuna), SqlTulosrivi(Yritysaineisto::Tilit().size(), 3));

    const int viestejä = int(ui.shown.size());
    // The column keeps the name of the euro field but is calculated, so it cannot be written to.
    // The name alone would look fit for filling.
    aja(ikkuna, QStringLiteral("select Alkusaldo_mk, Alkusaldo_euro + 0 as Alkusaldo_euro from Tilit"));
    sqlKomento(ikkuna, QStringLiteral("Täytä tyhjät eurokentät mk-summista"));
    ASSERT_EQ(int(ui.shown.size()), viestejä + 1);  // refused before any question
    EXPECT_EQ(ui.shown.back().text, QStringLiteral("Kyselyn tulosta ei voi päivittää: eurokenttiä ei voi täyttää"));
}

TEST_F(SqlKyselyKehys, ListIsSortedAgainAfterAColumnMove)
{
    SqlKysely& ikkuna = avaaKyselyllä(QStringLiteral("select Tilinro, Tyyppi, Vuosisaldo_euro from Tilit order by Tilinro"));
    grid::ListGrid& lista = *ikkuna.lista();
    const int rivejä = lista.Rows();
    ASSERT_GT(rivejä, 3);
    // Column 0 is not a field, so Tyyppi is column 2, and it moves in front of Tilinro in column
    // 1. The move itself is what sets off the sort.
    lista.horizontalHeader()->moveSection(2, 1);  // Tyyppi first
    // The expected order is made from the same rows by sorting them on type and then on account
    // number. Types are compared as numbers, accounts as text, and rows of totals are left out
    // since they belong to no account.
    QList<std::pair<int, QString>> odotettu;
    for (int r = 1; r < rivejä; ++r)
        if (!lista.isSubtotalRow(r))
            odotettu << std::pair{lista.cellValue(r, 2).toInt(), lista.TextMatrix(r, 1)};
    std::sort(odotettu.begin(), odotettu.end());
    QList<std::pair<int, QString>> saatu;
    for (int r = 1; r < rivejä; ++r)
        if (!lista.isSubtotalRow(r))
            saatu << std::pair{lista.cellValue(r, 2).toInt(), lista.TextMatrix(r, 1)};
    EXPECT_EQ(saatu, odotettu);
    // The grand total must still come last, and not be sorted in among the accounts.
    EXPECT_TRUE(lista.isSubtotalRow(rivejä - 1));
    // After the sort the current row is the first one below the captions.
    EXPECT_EQ(lista.currentRow(), 1);
}

TEST_F(SqlKyselyKehys, FurtherWindowRunsTheSameQuery500TwipsOff)
{
    SqlKysely& ikkuna = avaaKyselyllä(QStringLiteral("select Tilinro from Tilit"));
    // A known place, so that the offset can be measured from it.
    ikkuna.Move(1000, 1000);
    SqlKysely& uusi = ikkuna.TeeUusiSqlNäkymäruutu();
    EXPECT_NE(&uusi, &ikkuna);
    // The further window takes over the text as it stands in the first, line breaks included.
    EXPECT_EQ(uusi.kyselyteksti(), ikkuna.kyselyteksti());
    EXPECT_NEAR(uusi.Top(), ikkuna.Top() + 500, 15);  // to the pixel
    EXPECT_NEAR(uusi.Left(), ikkuna.Left() + 500, 15);
    // The new window has run the query itself, so its own count line is filled in.
    EXPECT_EQ(info(uusi), SqlTulosrivi(Yritysaineisto::Tilit().size(), 1));
}

}  // namespace
}  // namespace zelvo::test
