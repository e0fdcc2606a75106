// Every action that makes a safety copy of the books before it replaces or deletes them, listed from
// the sources: with the copy failing (the backup folder's name taken by a file), nothing of the
// company folder changes and the user is told that the action was not made.

#include "yllapito_kehys.h"

#include "accounts/ExcelTiedostokasittely.h"
#include "accounts/tilikartanmuunnos.h"
#include "backup/varmistusasennus.h"
#include "backup/varmuuskopiointiajo.h"
#include "browse/SqlKysely.h"
#include "browse/selausasennus.h"
#include "core/kaynnistys.h"
#include "core/parametriteksti.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/paivitys.h"
#include "database/parametrivarasto.h"
#include "database/rakenne.h"
#include "database/taulut.h"
#include "database/tiivistys.h"
#include "database/tietojensiirto.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "maintenance/TietojenPoisto.h"
#include "maintenance/TietokannanMuokkaus.h"
#include "maintenance/vuodenvaihdeajo.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/zip/ZipArchive.h"
#include "session/tilihaut.h"
#include "transfers/aiempiversio.h"
#include "transfers/siirtoasennus.h"
#include "transfers/siirtotiedostolue.h"
#include "updater/verkkopaivitys.h"
#include "valitiedostoikkuna.h"
#include "vanhakirjanpito.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace zelvo::test {
namespace {

// The places of the sources that make a safety copy, one entry per call, by path under src/. The
// routines that make the copies, and the hooks joining them, are not such places.
QStringList turvakopionPaikat()
{
    // Exact paths relative to the source folder, with forward slashes as relativeFilePath gives
    // them. A renamed file drops out of this list, and its matches are then counted as places.
    const QStringList tekijät{QStringLiteral("database/avaus_varmistus.cpp"), QStringLiteral("backup/autovarmistus.cpp"),
                              QStringLiteral("backup/turvaarkisto.cpp"), QStringLiteral("backup/varmistusasennus.cpp"),
                              QStringLiteral("transfers/luvunturvaarkisto.cpp")};
    // The word boundary and the required bracket keep longer names out:
    // KopioiAutoVarmistukseenKoukku does not match, as "Koukku" stands where the bracket should.
    // The match is on plain text, so a name followed by a bracket inside a comment or a string
    // counts as well.
    static const QRegularExpression kutsu(
        QStringLiteral("\\b(KopioiAutoVarmistukseen|TurvaArkistoTee|LuvunTurvaarkistoTee)\\s*\\("));
    QStringList paikat;
    const QDir lähteet(QStringLiteral(ZELVO_LAHDEKANSIO));
    // The sources are read from disk when the test runs, so the folder compiled in must still
    // exist then. Headers are passed over, which keeps declarations out of the count.
    QDirIterator kulku(lähteet.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (kulku.hasNext()) {
        const QString nimi = lähteet.relativeFilePath(kulku.next());
        if (tekijät.contains(nimi))
            continue;
        QFile tiedosto(kulku.filePath());
        tiedosto.open(QIODevice::ReadOnly);
        const QString teksti = QString::fromUtf8(tiedosto.readAll());
        // One entry for each match, not for each file: a source with two calls gives its path
        // twice, and the table must then have two rows for it.
        for (auto osuma = kutsu.globalMatch(teksti); osuma.hasNext(); osuma.next())
            paikat += nimi;
    }
    // A directory walk has no promised order, and the caller compares the lists element by
    // element.
    paikat.sort();
    return paikat;
}

// Runs the program's actions on a real company folder. The folder is read as checksums before and
// after an action, so a change to any file compared shows without knowing what the action writes.
class Turvakopiot : public Yllapitokanta {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the data folder below is taken from its company.
        Yllapitokanta::SetUp();
        VarmuuskopiointiAsenna();
        SelausAsenna();
        // The path ends in a slash, and TearDown empties it again. It is a global, so a value left
        // behind would point the next test at this test's folder.
        Datahakemisto = yritys.kansio() + u'/';
    }
    void TearDown() override
    {
        // Globals are put back before the base fixture takes its part down, so nothing there meets
        // this test's hook or path.
        KopioiAutoVarmistukseenKoukku = nullptr;
        Datahakemisto.clear();
        Yllapitokanta::TearDown();
    }
    // Every file of the company folder with its checksum; the log of the failed copy and the
    // windows' places are not the books.
    QMap<QString, QByteArray> yrityskansio() const
    {
        // Keyed by the path within the company folder, so comparing two maps shows added, removed
        // and renamed files as well as changed contents. Folders themselves are not listed: an
        // empty new one would not show.
        QMap<QString, QByteArray> sisältö;
        QDirIterator kulku(yritys.kansio(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (kulku.hasNext()) {
            QFile tiedosto(kulku.next());
            const QString nimi = QDir(yritys.kansio()).relativeFilePath(tiedosto.fileName());
            if (nimi == QLatin1String("Autovar.Lok") || nimi == QLatin1String("WPARAMET.P00"))
                continue;
            tiedosto.open(QIODevice::ReadOnly);
            sisältö.insert(nimi, QCryptographicHash::hash(tiedosto.readAll(), QCryptographicHash::Sha256));
        }
        return sisältö;
    }
    // The SQL query window on the accounts, as the menu opens it.
    SqlKysely& sqlIkkuna()
    {
        // Filled by ParametriKäsittele from the query text, then handed to the window as its one
        // opening argument.
        QString parametrit;
        QString kysely = QStringLiteral("select Tilinro, Tilin_nimi from Tilit where Tilinro='1910'");
        ParametriKäsittele(QStringLiteral("SqlKysely"), QStringLiteral("Määritelty"), kysely, parametrit, QStringLiteral("{Aseta}"));
        // EXPECT and not ASSERT, because a googletest ASSERT returns without a value and this
        // function has to return a reference.
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("SqlKysely.FormAloita"), {parametrit}));
        return SqlKyselyVakioikkuna();
    }
    // QFile::copy does not overwrite, so a file already there by that name fails the assertion. A
    // failed ASSERT leaves only this helper; the row that called it goes on.
    void kopioiYrityskansioon(const QString& nimi) { ASSERT_TRUE(QFile::copy(yritys.polku(), yritys.kansio() + u'/' + nimi)); }
};

// First the table is held against the calls found in the sources, then each row is run with the
// backup folder blocked. A row passes when the folder's checksums are the same before and after
// and one of the messages shown contains the expected text.
TEST_F(Turvakopiot, EveryActionStopsWithTheBooksAsTheyWereWhenItsSafetyCopyFails)
{
    // Input files of the rows are kept outside the company folder, so making or renaming them does
    // not disturb the comparison. The rows share this folder and must use different file names in
    // it.
    QTemporaryDir muualla;
    const struct {
        // Compared as text with the paths found in the sources, so it must be written exactly as
        // there and repeated for each further call in the same file.
        const char* paikka;     // where the action makes its copy, under src/
        const char* toiminto;
        // May change the books freely, since the checksums are taken after it. Input that the
        // action needs inside the company folder has to be made here: made in the action, it would
        // count as a change.
        std::function<void()> valmistele;  // before the folder is compared
        std::function<void()> aja;
        // Looked for as a part of the message, so it may leave out the start or the end but must
        // match the rest to the letter, line breaks included.
        const char* viesti;     // what a message to the user says
    } toiminnot[] = {
        {"database/tiivistys.cpp", "compaction", [] {}, [] { TietokantaKorjaa(1); },
         "Varmuuskopiota ei voitu tehdä, joten tietokantaa ei eheytetty. Tietokanta on ennallaan."},
        {"database/tietojensiirto_tyhjaan.cpp", "copying into an empty database",
         [this] { kopioiYrityskansioon(TyhjäTietokantaNimi); },
         [this] {
             ui.answers.push_back(ui::MessageResult::Yes);
             TiedotTyhjäänTietokantaan(0);
         },
         "Varmuuskopiota ei voitu tehdä, joten tietoja ei kopioitu. Tietokanta on ennallaan."},
        {"maintenance/vuodenvaihdeajo.cpp", "the year-end",
         [this] {
             // The retained earnings' account and the statement's positions that the run needs.
             sql(QStringLiteral("insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu, Alkusaldo_euro, Vuosisaldo_euro, "
                                "Alkusaldo_mk, Vuosisaldo_mk) values ('2250', 'Edellisten tilikausien voitto', -1, 2250, 0, 0, 0, 0)"));
             VoitonPaikat = {};
             VoitonPaikat[1] = 1999;
             VoitonPaikat[2] = 2939;
             VoitonPaikat[3] = 3999;
             QString tili = QStringLiteral("2250");
             ASSERT_TRUE(ParametritMemoAseta(QStringLiteral("Parametrimemo"), QStringLiteral("Parametrit"),
                                             QStringLiteral("EdVuodenVoittovaratTili"), tili));
         },
         [this] {
             ui.answers.push_back(ui::MessageResult::Yes);
             Vuodenvaihdeajo();
         },
         "Ohjelman ennen vuodenvaihdeajoa tekemä automaattinen varmuuskopiointi ei onnistunut! Vuodenvaihdeajoa ei suoritettu."},
        {"maintenance/TietojenPoisto.cpp", "deleting an earlier year",
         [this] {
             // Three tables by two year ends make six copies, the first being "select * into
             // Tilit_20211231 from Tilit".
             for (const char* taulu : {"Tilit", "Tosite", "Vienti"})
                 for (const char* pääte : {"20211231", "20221231"})
                     sql(QStringLiteral("select * into %1_%2 from %1").arg(QLatin1String(taulu), QLatin1String(pääte)));
         },
         [this] {
             ASSERT_TRUE(TaulutKerää());
             // Queued before Aloitus, because the window is modal: the button can be pressed only
             // while that call is still running.
             ui.modalActions.push_back([this](QWidget&) {
                 ui.answers.push_back(ui::MessageResult::Yes);
                 ui::forms().instance<TietojenPoisto>().control(QStringLiteral("SuoritaPoisto"))->Click();
             });
             ui::forms().instance<TietojenPoisto>().Aloitus();
         },
         "Varmuuskopiointi ei onnistunut, joten tietoja ei poistettu"},
        {"backup/palautus.cpp", "a restore",
         [&] {
             // The archive holds the company's own file and lies outside the blocked folder, so
             // the restore has a readable source and what fails is the copy of the present books.
             ASSERT_EQ(zip::packFiles(muualla.filePath(QStringLiteral("Zelvo.zip")), {{yritys.polku(), QStringLiteral("Zelvo.mdb")}}),
                       zip::ZipOk);
         },
         [&] {
             VarmistusAjo ajo;
             ajo.palautus = true;
             ajo.kansio = muualla.path() + u'/';
             ajo.arkistonimi = QStringLiteral("Zelvo.zip");
             VarmuuskopiointiSuorita(ajo);
         },
         "Nykyisestä tietokannasta ei saatu turvakopiota, palautusta ei tehty)\r\n"
         "Nykyinen tietokanta ja yrityksen muut tiedostot ovat ennallaan."},
        {"accounts/tilikartanmuunnos.cpp", "changing the chart",
         [&] { ASSERT_TRUE(QFile::copy(yritys.polku(), muualla.filePath(QStringLiteral("Malli.mdb")))); },
         [&] {
             const auto malli = jet::Database::open(muualla.filePath(QStringLiteral("Malli.mdb")));
             ASSERT_TRUE(malli);
             TilikarttaMuunna({{QStringLiteral("1910"), QStringLiteral("Pankki"), QStringLiteral("1911")}}, *malli,
                              muualla.filePath(QStringLiteral("Siirrot.Dat")));
         },
         "Varmuuskopiota ei voitu tehdä, joten tilikarttaa ei vaihdettu. Tiedot ovat ennallaan."},
        {"maintenance/TietokannanMuokkaus_popup.cpp", "reordering a table", [] {},
         [this] {
             TietokannanMuokkaus& editori = ui::forms().instance<TietokannanMuokkaus>();
             // The command is given from inside the modal window, and the cancel button then
             // closes it so that TietokannanMuokkausAloita can return.
             ui.modalActions.push_back([this, &editori](QWidget&) {
                 ui.answers.push_back(ui::MessageResult::Yes);
                 PopupKomento = QStringLiteral("Järjestä taulu uudestaan");
                 editori.PopupToimintoSuorita();
                 editori.control(QStringLiteral("Peruutus"))->Click();
             });
             QString pyyntö = QStringLiteral("{Tietokanta=[Taulut=\"Tilit\"]}");
             editori.TietokannanMuokkausAloita(pyyntö);
         },
         "ei onnistunut: varmuuskopiointi ei onnistunut"},
        {"browse/SqlKysely.cpp", "an SQL change query", [] {},
         [this] {
             SqlKysely& ikkuna = sqlIkkuna();
             // Added only after the window is open, so the answer is there for the question of the
             // query and not for anything asked at the opening.
             ui.answers.push_back(ui::MessageResult::Yes);
             ikkuna.setKyselyteksti(QStringLiteral("update Tilit set Tilin_nimi='Muutettu' where Tilinro='1910'"));
             ikkuna.SuoritaKysely();
         },
         "Varmuuskopiota ei voitu tehdä, joten muutoskyselyä ei suoritettu. Tiedot ovat ennallaan."},
        {"browse/SqlKysely_muutokset.cpp", "a value typed into a column of an SQL query", [] {},
         [this] {
             SqlKysely& ikkuna = sqlIkkuna();
             // Columns count from zero: in "select Tilinro, Tilin_nimi" number 1 is Tilin_nimi,
             // the column that the menu command below names.
             ikkuna.ValittuSarake = 1;
             kirjoita(QStringLiteral("Uusi nimi"));
             ui.answers.push_back(ui::MessageResult::Yes);
             PopupKomento = QStringLiteral("Syötä arvo sarakkeen 'Tilin_nimi' tietueisiin");
             PopupValittu = 4;
             ikkuna.PopupToimintoSuorita();
         },
         "Varmuuskopiota ei voitu tehdä, joten saraketta ei muutettu. Tiedot ovat ennallaan."},
        {"browse/SqlKysely_muutokset.cpp", "the edit mode of an SQL query", [] {},
         [this] {
             SqlKysely& ikkuna = sqlIkkuna();
             // The edit mode is the table view's.
             ikkuna.control(QStringLiteral("SelaustaulukkoOption"), 0)->setValue(1);
             ikkuna.onClick(*ikkuna.control(QStringLiteral("SelaustaulukkoOption"), 0));
             ui.answers.push_back(ui::MessageResult::Yes);
             int16_t näppäin = 69, vaihto = 7;  // Ctrl+Shift+Alt+E
             ikkuna.onKeyDown(*ikkuna.control(QStringLiteral("Selausruutu")), näppäin, vaihto);
         },
         "Varmuuskopiota ei voitu tehdä, joten muokkaustilaa ei valittu. Tiedot ovat ennallaan."},
        {"accounts/ExcelTiedostokasittely.cpp", "copying a chart from a spreadsheet",
         [&] {
             // The file object closes at the end of this function, which writes the text out
             // before the action opens the file by name.
             QFile kartta(muualla.filePath(QStringLiteral("tilit.txt")));
             ASSERT_TRUE(kartta.open(QIODevice::WriteOnly));
             kartta.write("1910\t5\t\t1910\tPankki\r\n");
         },
         [&] {
             // The chart read into the window first: an empty grid offers no copy.
             ui.fileAnswers.push_back(ui::FileDialogResult{muualla.filePath(QStringLiteral("tilit.txt")), 1});
             ExcelTiedostokäsittely::Aloitus();
             ExcelTiedostokäsittely& ikkuna = ui::forms().instance<ExcelTiedostokäsittely>();
             ikkuna.AvaaCsvTiedosto_Click();
             ui.answers.push_back(ui::MessageResult::Yes);
             ikkuna.KopioiTilikartta_Click();
         },
         "Varmuuskopiota ei voitu tehdä, joten tilikarttaa ei kopioitu. Tiedot ovat ennallaan."},
        {"updater/verkkopaivitys.cpp", "a program update", [] {},
         [] {
             // An ending of the program asked for through this hook does nothing during the
             // update, so the test run goes on; the hook is emptied again right after.
             OhjelmanLopetusKoukku = [](int) {};
             OhjelmapäivitysHae(1, QString(), false, [](const QString&) {});
             OhjelmanLopetusKoukku = nullptr;
         },
         "Tietokannasta ei saatu tehtyä varmuuskopiota, joten ohjelmaa ei päivitetä."},
        {"transfers/aiempiversio.cpp", "reading an earlier edition's books",
         [&] {
             VanhaKirjanpito vanha;
             // The books balance: 100 on account 1910 against -100 on 3000, in the balances and in
             // the two entries of the same date and number.
             vanha.tilit = {{199, "VASTAAVAA", '1'}, {1910, "Pankki", 'T', 100}, {3000, "Myynti", 'T', -100}};
             vanha.viennit = {{1910, 100, QDate(2004, 1, 5), 1, "Myynti"}, {3000, -100, QDate(2004, 1, 5), 1, "Myynti"}};
             vanha.kirjoita(muualla.path());
         },
         [&] {
             // Assigned, not appended: answers left over from earlier rows are dropped, and
             // exactly two remain.
             ui.answers = {ui::MessageResult::Yes, ui::MessageResult::Yes};
             ui.fileAnswers.push_back(ui::FileDialogResult{muualla.filePath(QStringLiteral("PARAMET.KP")), 1});
             QString kansio;
             AiemmanVersionTiedotLue(kansio);
         },
         "Tietokannasta ei saatu varmistusta, tietoja ei lueta"},
        {"transfers/valitiedostolue.cpp", "reading a data file",
         [&] {
             QFile tiedosto(muualla.filePath(QStringLiteral("LAJIT.TXT")));
             ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
             tiedosto.write("TAULU=Tositelaji\r\nTositelaji;Tositelajin_nimi\r\nX;Luettu laji\r\n");
         },
         [&, this] {
             SiirrotAsenna();
             ASSERT_TRUE(IkkunaAvaa(QStringLiteral("TietojenLukuVälitiedostosta")));
             VälitiedostoIkkunassaValitseJaLue(muualla.filePath(QStringLiteral("LAJIT.TXT")));
             // Counted while the database is still open, and tells more closely than the checksums
             // that the row X of the file was not read.
             EXPECT_EQ(lukumäärä(QStringLiteral("Tositelaji"), QStringLiteral("Tositelaji='X'")), 0);
             // A file read whole is renamed; this one stays for the next try.
             EXPECT_TRUE(QFile::exists(muualla.filePath(QStringLiteral("LAJIT.TXT"))));
         },
         "Tietokannasta ei saatu varmistusta, tietoja ei lueta"},
        {"transfers/siirtotiedostolue.cpp", "reading a transfer file of vouchers",
         [&] {
             QFile tiedosto(muualla.filePath(QStringLiteral("Siirto.kp")));
             ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
             // Two lines of one date and one closing number 5, 100 and -100, which sum to zero.
             tiedosto.write("1.2.2011,1910,100,Siirretty,,,5\r\n1.2.2011,3000,-100,Siirretty,,,5\r\n");
         },
         [&] {
             ui.fileAnswers.push_back(ui::FileDialogResult{muualla.filePath(QStringLiteral("Siirto.kp")), 1});
             SiirtotiedostoLue();
             EXPECT_TRUE(QFile::exists(muualla.filePath(QStringLiteral("Siirto.kp"))));
         },
         "Tietokannasta ei saatu varmistusta, tietoja ei lueta"},
        // Last: the company's file is replaced by one of the first structure.
        {"database/paivitys_sovellus.cpp", "the upgrade at the open",
         [this] {
             // The database is closed before its file is removed and built anew under the same
             // path.
             TietokantaObjektiSulje();
             ASSERT_TRUE(QFile::remove(yritys.polku()));
             {
                 // The block ends the life of this handle, so the new file is released before
                 // TietokantaAvaa opens it.
                 auto vanha = jet::Database::create(yritys.polku());
                 QString ominaisuudet;
                 ASSERT_TRUE(vanha && TietokantarakenneRakenna(*vanha, TietokantarakenneTeksti(), ominaisuudet));
             }
             // The first open gives it its parameter record at the first version.
             TietokantaAvaa(0);
             TietokantaObjektiSulje();
         },
         [] {
             // The loop has opened the database again by now; it is closed so that the next call
             // is a real open, which is the action tested here.
             TietokantaObjektiSulje();
             TietokantaAvaa(0);
         },
         "Tietokannasta ei saatu varmuuskopiota, joten tietokantaa ei päivitetty uuteen versioon. Tietokanta on ennallaan."},
    };
    // The empty database of the extras menu is driven through the menu in the program's own tests.
    const QStringList ajamatta{QStringLiteral("app/lisatoiminnot.cpp")};
    // Places not run here are still listed, so the comparison below covers all calls found. A new
    // call without a row, or a row whose call is gone, fails it.
    QStringList taulukossa = ajamatta;
    for (const auto& t : toiminnot)
        taulukossa += QString::fromUtf8(t.paikka);
    taulukossa.sort();
    EXPECT_EQ(turvakopionPaikat(), taulukossa);

    // The folder that the copies go to. A plain file by this name keeps a folder from being made
    // there.
    const QString este = yritys.kansio() + QStringLiteral("/Automaattiset_varmistukset");
    for (const auto& t : toiminnot) {
        // The blocking file of the row before still stands during this step and the reopening;
        // only the first row starts without one.
        t.valmistele();
        // Opened again, so that the repairs of the open are made before the folder is compared.
        avaaUudestaan();
        // The name may be held by a file from the row before or by a real folder: the first call
        // removes the one, the second the other.
        QFile::remove(este);
        QDir(este).removeRecursively();
        QFile tiedosto(este);
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write("a file in the backup folder's place");
        tiedosto.close();
        // Taken after the blocking file is written, so that file is itself among those that must
        // stay unchanged.
        const auto ennen = yrityskansio();
        // Messages of the preparation and of earlier rows must not pass for this action's own, as
        // several rows expect the same text.
        ui.shown.clear();
        t.aja();
        // Windows and database are closed before the comparison, so it sees the folder as the
        // action finally leaves it.
        ui::forms().reset();
        TietokantaObjektiSulje();
        EXPECT_EQ(yrityskansio(), ennen) << t.toiminto;
        // Any message shown during the action will do, since others may follow it; the last one is
        // printed only to help when none fits.
        EXPECT_TRUE(std::any_of(ui.shown.begin(), ui.shown.end(),
                                [&t](const ui::MessageRequest& m) { return m.text.contains(QString::fromUtf8(t.viesti)); }))
            << t.toiminto << ": " << ui.lastText().toStdString();
        // The next row's preparation may run SQL at once and needs an open database.
        avaaUudestaan();
    }
}

}  // namespace
}  // namespace zelvo::test
