// The start-up archives by period and start day, the single-file archive, and the settings line.

#include "Lapsiprosessi.h"
#include "VarmistusTesti.h"

#include "backup/autovarmistus.h"
#include "backup/autovarmistus_asetukset.h"
#include "backup/palautus.h"
#include "backup/varmistusasennus.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/lopetus.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "core/tiedostot.h"
#include "forms/runkoyhteydet.h"
#include "platform/jet/FinnishCollation.h"
#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <sqlite3.h>

namespace zelvo::test {

namespace {

// Runs the automatic backup against a company folder in a temporary place and checks the result
// from outside: the names and bytes of the archives, the log and the messages shown. A test writes
// a settings line into Autovar.dat, sets the day if it matters, calls aja() as a program start
// would, and lists the archive folder. The day stays at 5 January 2021 until a test moves it,
// hence the prefix 20210105 in the expected names. The later tests damage the database, kill a
// writer in the middle of a transaction, or go through the installed hooks instead of direct
// calls.
class Autovarmistus : public VarmistusTesti {
protected:
    void asetukset(const QString& rivi) { kirjoita(tiedosto(QStringLiteral("Autovar.dat")), rivi.toUtf8() + "\r\n"); }
    QStringList arkistot(const QString& kansio) const
    {
        // Without QDir::Hidden the dot files are left out on Unix, so a half-written archive does
        // not show in this list. A folder that does not exist gives an empty list, and the order
        // by name lets the tests compare whole lists.
        return QDir(kansio).entryList(QDir::Files, QDir::Name);
    }
    QStringList oletusarkistot() const { return arkistot(tiedosto(QStringLiteral("Automaattiset_varmistukset"))); }
    void aja()
    {
        // The messages of earlier runs are dropped first, so a check of ui.shown after aja()
        // concerns the latest run alone.
        ui.shown.clear();
        autovarmistus::VarmuuskopiointiTee(QString());
    }
    // The log grows from run to run, so the tests either count its lines, compare its whole text
    // or look at its end.
    QString loki() const { return FileLueMerkkijonoksi(tiedosto(QStringLiteral("Autovar.Lok"))); }
};

// A page of the company file overwritten: the header still says SQLite, the tables do not hold.
void vahingoita(const QString& tietokanta)
{
    QFile kanta(tietokanta);
    // A failed ASSERT in a helper returns from the helper alone and marks the test as failed; the
    // calling test goes on.
    ASSERT_TRUE(kanta.open(QIODevice::ReadWrite));
    // The write below covers bytes 8192 to 12287. A file longer than 12288 bytes therefore keeps
    // its length, and what changes is content in its middle, not its header or its end.
    ASSERT_GT(kanta.size(), 3 * 4096);
    kanta.seek(2 * 4096);
    kanta.write(QByteArray(4096, '\x5a'));
}

// Week 1 may be short. In 2021 it is Friday 1 and Saturday 2 January, and Sunday the 3rd opens
// week 2. Week 53 then opens on 26 December, so the 31st falls in it, while the next day is week 1
// of 2022. A year that begins on a Sunday, such as 2023, has a full first week.
TEST(Viikkonumero, WeeksBeginOnSundayAndWeekOneHoldsTheFirstOfJanuary)
{
    // 2021 begins on a Friday.
    const struct {
        QDate päivä;
        int viikko;
    } tapaukset[] = {
        {QDate(2021, 1, 1), 1}, {QDate(2021, 1, 2), 1}, {QDate(2021, 1, 3), 2},
        {QDate(2021, 1, 5), 2}, {QDate(2021, 12, 31), 53}, {QDate(2022, 1, 1), 1},
        {QDate(2023, 1, 1), 1},  // a Sunday
        {QDate(2023, 1, 8), 2},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(autovarmistus::ViikkoNumero(t.päivä), t.viikko) << t.päivä.toString(Qt::ISODate).toStdString();
}

TEST(AutovarAsetuksetTest, TheLineRoundTripsAndALinuxFolderSwitchesNoPeriodOn)
{
    AutovarAsetukset a;
    a.päivittäin = true;
    a.kuukausittain = true;
    a.viimeiset = 7;
    // The folder holds /vv and /pp, which are also period switches. Everything after "Hakemisto:"
    // must be taken as the path; a search of the whole line would switch the yearly archive on,
    // which the check of vuosittain would show.
    a.hakemisto = QStringLiteral("/srv/vv/pp/varmistukset/");
    const QString rivi = AutovarRivi(a);
    EXPECT_EQ(rivi, QStringLiteral("/pp/kk/Viimeiset 7/Hakemisto:/srv/vv/pp/varmistukset/"));
    // The line end written to the settings file must not become part of the folder name, so it is
    // added here before reading.
    const AutovarAsetukset luettu = AutovarAsetuksetTekstistä(rivi + QStringLiteral("\r\n"));
    EXPECT_TRUE(luettu.päivittäin);
    EXPECT_FALSE(luettu.viikoittain);
    EXPECT_TRUE(luettu.kuukausittain);
    EXPECT_FALSE(luettu.vuosittain);
    EXPECT_EQ(luettu.viimeiset, 7);
    EXPECT_EQ(luettu.hakemisto, a.hakemisto);

    // An empty text, as from a settings file with nothing in it, reads as no periods and no
    // start-day archives.
    const AutovarAsetukset tyhjä = AutovarAsetuksetTekstistä(QString());
    EXPECT_FALSE(tyhjä.päivittäin || tyhjä.viikoittain || tyhjä.kuukausittain || tyhjä.vuosittain);
    EXPECT_EQ(tyhjä.viimeiset, 0);
    // The reader accepts lower-case keywords and more than one space before the number, neither of
    // which AutovarRivi writes here.
    EXPECT_EQ(AutovarAsetuksetTekstistä(QStringLiteral("/vk/viimeiset  12/hakemisto:")).viimeiset, 12);
}

TEST_F(Autovarmistus, WithoutSettingsAStartMakesNoArchiveAndShowsNothing)
{
    aja();
    EXPECT_TRUE(oletusarkistot().isEmpty());
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(Autovarmistus, EachPeriodIsArchivedOnceByTheFirstStartInIt)
{
    // All four periods are on, while "Viimeiset 0" leaves the start-day archives out. An empty
    // folder after "Hakemisto:" means the default folder under the company's own.
    asetukset(QStringLiteral("/pp/vk/kk/vv/Viimeiset 0/Hakemisto:"));
    aja();
    // A name is the day of the run, the period, the key of the period and the database. The key
    // decides whether the period already has its archive: 20212 is year 2021 and week 2, without
    // padding.
    EXPECT_EQ(oletusarkistot(), (QStringList{
                                    QStringLiteral("20210105_Kuukausi_202101_Zelvo.Zip"),
                                    QStringLiteral("20210105_Päivä_20210105_Zelvo.Zip"),
                                    QStringLiteral("20210105_Viikko_20212_Zelvo.Zip"),
                                    QStringLiteral("20210105_Vuosi_2021_Zelvo.Zip"),
                                }));
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Automaattinen varmuuskopiointi kopioi seuraavat tiedostot: ")));
    EXPECT_EQ(loki().count(QStringLiteral("Automaattinen varmistus '")), 4);

    // The four keys are found in the folder, so nothing is made and no message is shown.
    aja();  // the same day again
    EXPECT_EQ(oletusarkistot().size(), 4);
    EXPECT_TRUE(ui.shown.isEmpty());

    // Thursday the 7th is still in week 2, which runs from the 3rd to the 9th, so the day archive
    // alone is new: 4 + 1 = 5.
    päivä(QDate(2021, 1, 7));  // the same week, month and year
    aja();
    EXPECT_EQ(oletusarkistot().size(), 5);
    EXPECT_TRUE(oletusarkistot().contains(QStringLiteral("20210107_Päivä_20210107_Zelvo.Zip")));

    // The 10th brings a new day and week 3, while the month and year keep their archives: 5 + 2 =
    // 7.
    päivä(QDate(2021, 1, 10));  // a Sunday: a new week
    aja();
    EXPECT_TRUE(oletusarkistot().contains(QStringLiteral("20210110_Viikko_20213_Zelvo.Zip")));
    EXPECT_EQ(oletusarkistot().size(), 7);
}

// The two days are neighbours, Friday and Saturday of one calendar week, yet their keys are 202153
// and 20221. The year in the key and the restart of the numbering at 1 January give both an
// archive.
TEST_F(Autovarmistus, AWeekArchiveOfDecemberDoesNotStopTheFirstWeekOfTheNextYear)
{
    asetukset(QStringLiteral("/vk/Viimeiset 0/Hakemisto:"));
    päivä(QDate(2021, 12, 31));
    aja();
    päivä(QDate(2022, 1, 1));
    aja();
    EXPECT_EQ(oletusarkistot(), (QStringList{QStringLiteral("20211231_Viikko_202153_Zelvo.Zip"),
                                             QStringLiteral("20220101_Viikko_20221_Zelvo.Zip")}));
}

TEST_F(Autovarmistus, StartDayArchivesArePrunedToTheNewestNOnlyByARunThatMadeOne)
{
    asetukset(QStringLiteral("/Viimeiset 3/Hakemisto:"));
    const QString kansio = tiedosto(QStringLiteral("Automaattiset_varmistukset"));
    QDir().mkpath(kansio);
    // Four old start-day archives and today's make five, of which the newest three stay: 30 and 31
    // December and 5 January. Age is read from the date in the name, as the files themselves are
    // all written now.
    for (const char* vanha : {"20201228", "20201229", "20201230", "20201231"})
        kirjoita(kansio + u'/' + QLatin1String(vanha) + QStringLiteral("_Viimekäynnistyspäivät_Zelvo.Zip"), "x");
    // An older archive of another kind stands beside them to show that pruning counts and removes
    // start-day archives and leaves the day archive alone.
    kirjoita(kansio + QStringLiteral("/20201201_Päivä_20201201_Zelvo.Zip"), "x");

    aja();
    EXPECT_EQ(oletusarkistot(), (QStringList{QStringLiteral("20201201_Päivä_20201201_Zelvo.Zip"),
                                             QStringLiteral("20201230_Viimekäynnistyspäivät_Zelvo.Zip"),
                                             QStringLiteral("20201231_Viimekäynnistyspäivät_Zelvo.Zip"),
                                             QStringLiteral("20210105_Viimekäynnistyspäivät_Zelvo.Zip")}));

    asetukset(QStringLiteral("/Viimeiset 1/Hakemisto:"));
    // Today's archive exists from the run above, so this run makes none. The lower limit of 1
    // would remove two files, but pruning follows a successful new archive, and all four remain.
    aja();  // made nothing today: nothing is pruned
    EXPECT_EQ(oletusarkistot().size(), 4);
}

TEST_F(Autovarmistus, TheSingleFileArchiveAnswersMadeThereAlreadyAndFailed)
{
    QString tietokanta = QStringLiteral("Zelvo.mdb");
    const QString nimi = QStringLiteral("1200_Ennen_tietojen_poistoa_Zelvo.Zip");
    // The return value is 0 for an archive made, 1 for one that was there already and 2 for a
    // failure. The first argument is also output: the bare file name comes back as the full path,
    // and the later calls pass that path in again.
    EXPECT_EQ(autovarmistus::KopioiAutoVarmistukseen(tietokanta, nimi, 0), 0);
    EXPECT_EQ(tietokanta, Datahakemisto + QStringLiteral("Zelvo.mdb"));
    const QString arkisto = tiedosto(QStringLiteral("Automaattiset_varmistukset/20210105_") + nimi);
    const QByteArray ensimmäinen = tiiviste(arkisto);
    EXPECT_FALSE(ensimmäinen.isEmpty());

    muuta();
    // With 0 as the last argument an existing archive is kept, even though the books have changed
    // since. With -1 it is replaced, which the differing digest shows.
    EXPECT_EQ(autovarmistus::KopioiAutoVarmistukseen(tietokanta, nimi, 0), 1);
    EXPECT_EQ(tiiviste(arkisto), ensimmäinen);
    EXPECT_EQ(autovarmistus::KopioiAutoVarmistukseen(tietokanta, nimi, -1), 0);
    EXPECT_NE(tiiviste(arkisto), ensimmäinen);

    QString puuttuva = QStringLiteral("Puuttuu.mdb");
    EXPECT_EQ(autovarmistus::KopioiAutoVarmistukseen(puuttuva, QStringLiteral("X_Zelvo.Zip"), 0), 2);
    // Three lines for four calls: the two archives made and the failure are logged, while the
    // answer "there already" leaves no line.
    EXPECT_EQ(loki(), QStringLiteral("Autovarmistus, yksi file '") + tietokanta + QStringLiteral("' minne:") +
                          arkisto + QStringLiteral("\r\nAutovarmistus, yksi file '") + tietokanta +
                          QStringLiteral("' minne:") + arkisto +
                          QStringLiteral("\r\n**VIRHE AUTOVARMISTUKSESSA, yksi file '") + Datahakemisto +
                          QStringLiteral("Puuttuu.mdb' minne:") + Datahakemisto +
                          QStringLiteral("Automaattiset_varmistukset/20210105_X_Zelvo.Zip\r\n"));
}

// The archive taken before a step that changes the books costs about a copy of the file: the
// database is stored in it as it is, not deflated, and the restore brings the books back from it
// byte for byte. The start-up archives, kept for long, stay deflated.
TEST_F(Autovarmistus, TheSafetyArchiveHoldsTheBooksStoredAndRestoresThemBitForBit)
{
    QString tietokanta = QStringLiteral("Zelvo.mdb");
    const QByteArray varmistettu = tiiviste(yritys.polku());
    // The size is taken before the archive. A stored entry takes as many bytes as the file, and
    // the zip headers come on top, so the archive must be larger than the database; deflating
    // would bring it below.
    const qint64 koko = QFileInfo(yritys.polku()).size();
    ASSERT_EQ(autovarmistus::KopioiAutoVarmistukseen(tietokanta, QStringLiteral("1200_Ennen_siirtotiedoston_lukua_Zelvo.Zip"), 0), 0);
    const QString arkisto = tiedosto(QStringLiteral("Automaattiset_varmistukset/20210105_1200_Ennen_siirtotiedoston_lukua_Zelvo.Zip"));
    EXPECT_GT(QFileInfo(arkisto).size(), koko);

    asetukset(QStringLiteral("/pp/Viimeiset 0/Hakemisto:"));
    aja();
    // The start-up archive of the same unchanged database must be under half its size, which tells
    // the two ways of packing apart.
    EXPECT_LT(QFileInfo(tiedosto(QStringLiteral("Automaattiset_varmistukset/20210105_Päivä_20210105_Zelvo.Zip"))).size(), koko / 2);

    muuta();
    // Without this check a change that did nothing would let the comparison after the restore pass
    // without a restore.
    ASSERT_NE(tiiviste(yritys.polku()), varmistettu);
    const PalautusTulos tulos = ArkistoPalauta(arkisto);
    ASSERT_TRUE(tulos.onnistui()) << tulos.syy.toStdString();
    EXPECT_EQ(tiiviste(yritys.polku()), varmistettu);
}

// The archive before a step of a file that fails its check is not made, so the step that would
// change the books stops; an earlier archive of that name stays as it was, and nothing half-written
// is left in the folder.
TEST_F(Autovarmistus, TheSafetyArchiveOfADatabaseThatFailsItsCheckFailsAndKeepsTheEarlierOne)
{
    QString tietokanta = QStringLiteral("Zelvo.mdb");
    const QString nimi = QStringLiteral("1200_Ennen_siirtotiedoston_lukua_Zelvo.Zip");
    ASSERT_EQ(autovarmistus::KopioiAutoVarmistukseen(tietokanta, nimi, 0), 0);
    const QString arkisto = tiedosto(QStringLiteral("Automaattiset_varmistukset/20210105_") + nimi);
    const QByteArray ehjästä = tiiviste(arkisto);
    vahingoita(yritys.polku());
    // The -1 asks for the earlier archive to be replaced, the case where it could be lost. The new
    // one must therefore be complete and checked before it takes the name.
    EXPECT_EQ(autovarmistus::KopioiAutoVarmistukseen(tietokanta, nimi, -1), 2);
    EXPECT_EQ(tiiviste(arkisto), ehjästä);
    EXPECT_EQ(oletusarkistot(), QStringList{QStringLiteral("20210105_") + nimi});
    // The unfinished files have names that begin with a dot, so hidden files are counted here as
    // well; the list above would not show them.
    EXPECT_EQ(QDir(tiedosto(QStringLiteral("Automaattiset_varmistukset"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_TRUE(loki().endsWith(QStringLiteral("**VIRHE AUTOVARMISTUKSESSA, yksi file '") + tietokanta + QStringLiteral("' minne:")
                                + arkisto + QStringLiteral("\r\n")))
        << loki().toStdString();
}

// The tip of the day on the safety archives tells where they lie and how their names begin.
TEST_F(Autovarmistus, TheTipDescribesTheSafetyArchivesAsTheyAreNamed)
{
    QString tietokanta = QStringLiteral("Zelvo.mdb");
    ASSERT_EQ(autovarmistus::KopioiAutoVarmistukseen(tietokanta, QStringLiteral("1200_Ennen_tietojen_poistoa_Zelvo.Zip"), 0), 0);
    EXPECT_TRUE(QFile::exists(tiedosto(QStringLiteral("Automaattiset_varmistukset/20210105_1200_Ennen_tietojen_poistoa_Zelvo.Zip"))));

    QFile vinkit(QStringLiteral(ZELVO_VINKIT_TIEDOSTO));
    // Text mode turns CRLF into a single line feed, so that the search for an empty line below
    // works with either kind of line end.
    ASSERT_TRUE(vinkit.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString teksti = QString::fromUtf8(vinkit.readAll());
    const qsizetype alku = teksti.indexOf(QStringLiteral("zip-varmuuskopion"));
    ASSERT_GE(alku, 0);
    // The tip is cut from its first known word to the next empty line. simplified() turns its line
    // breaks into single spaces, so a phrase that wraps onto a second line is still found.
    const QString vinkki = teksti.mid(alku, teksti.indexOf(QStringLiteral("\n\n"), alku) - alku).simplified();
    EXPECT_TRUE(vinkki.contains(QStringLiteral("kansioon Automaattiset_varmistukset"))) << vinkki.toStdString();
    EXPECT_TRUE(vinkki.contains(QStringLiteral("nimi alkaa päivämäärällä"))) << vinkki.toStdString();
    EXPECT_FALSE(vinkki.contains(QStringLiteral("alkaa sanalla Ennen_"))) << vinkki.toStdString();
}

TEST_F(Autovarmistus, TwoCompaniesSharingAnOutsideFolderEachGetTheirOwnArchives)
{
    QTemporaryDir yhteinen;
    Yritysaineisto toinen;
    toinen.sulje();
    // Both companies have the same settings, day and database name, and so the same archive name.
    // In one common folder the second would find its month already archived; a subfolder named
    // after the company folder keeps them apart.
    const QString rivi = QStringLiteral("/kk/Viimeiset 0/Hakemisto:") + yhteinen.path() + u'/';
    for (const QString& yrityskansio : {kansio(), toinen.kansio()}) {
        // Moving Datahakemisto is what makes the next run belong to the other company: the
        // settings and the database are found through it.
        Datahakemisto = yrityskansio + u'/';
        kirjoita(yrityskansio + QStringLiteral("/Autovar.dat"), rivi.toUtf8());
        aja();
    }
    for (const QString& yrityskansio : {kansio(), toinen.kansio()}) {
        const QString oma = yhteinen.path() + u'/' + QFileInfo(yrityskansio).fileName();
        EXPECT_EQ(arkistot(oma), QStringList{QStringLiteral("20210105_Kuukausi_202101_Zelvo.Zip")});
        ASSERT_EQ(ArkistoPalauta(oma + QStringLiteral("/20210105_Kuukausi_202101_Zelvo.Zip")).koodi, 0);
    }
}

TEST_F(Autovarmistus, AStartUpArchiveRestoresTheDatabaseBitForBit)
{
    asetukset(QStringLiteral("/pp/Viimeiset 0/Hakemisto:"));
    // The digest is taken before the run, so the comparison at the end also covers the backup
    // itself: it must not alter the bytes it copies.
    const QByteArray varmistettu = tiiviste(yritys.polku());
    aja();
    muuta();
    ASSERT_NE(tiiviste(yritys.polku()), varmistettu);
    const PalautusTulos tulos =
        ArkistoPalauta(tiedosto(QStringLiteral("Automaattiset_varmistukset/20210105_Päivä_20210105_Zelvo.Zip")));
    ASSERT_TRUE(tulos.onnistui()) << tulos.syy.toStdString();
    EXPECT_EQ(tiiviste(yritys.polku()), varmistettu);
}

TEST_F(Autovarmistus, PartialFilesOfKilledBackupsAndRestoresAreClearedAtTheNextRun)
{
    // No archive is switched on, so the clearing must not depend on this run making one.
    asetukset(QStringLiteral("/Viimeiset 0/Hakemisto:"));
    const QString varmistukset = tiedosto(QStringLiteral("Automaattiset_varmistukset"));
    QDir().mkpath(varmistukset);
    const QString tunnus = QStringLiteral("0123456789abcdef0123456789abcdef");
    // These names begin with a dot and carry a 32-digit hexadecimal identifier before the ending,
    // and some have a second ending after it. Three lie in the archive folder and one beside the
    // database, where a restore writes.
    const QStringList jäänteet{varmistukset + QStringLiteral("/.20210104_Päivä_20210104_Zelvo.Zip.") + tunnus + QStringLiteral(".kesken"),
                               varmistukset + QStringLiteral("/..20210104_Zelvo.Zip.") + tunnus + QStringLiteral(".kesken.") + tunnus
                                   + QStringLiteral(".tmp"),
                               varmistukset + QStringLiteral("/.Zelvo.Zip.") + tunnus + QStringLiteral(".tmp.Ab12Cd"),
                               tiedosto(QStringLiteral(".Zelvo.mdb.") + tunnus + QStringLiteral(".kesken"))};
    // The user's own files, hidden or not, stay whatever their names.
    const QStringList omat{varmistukset + QStringLiteral("/20210104_Päivä_20210104_Zelvo.Zip"),
                           varmistukset + QStringLiteral("/.muistiinpanot.kesken"), tiedosto(QStringLiteral("raportti.tmp"))};
    for (const QString& polku : jäänteet + omat)
        kirjoita(polku, "x");
    aja();
    for (const QString& polku : jäänteet)
        EXPECT_FALSE(QFile::exists(polku)) << polku.toStdString();
    for (const QString& polku : omat)
        EXPECT_TRUE(QFile::exists(polku)) << polku.toStdString();
    EXPECT_TRUE(QFile::exists(yritys.polku()));
}

TEST_F(Autovarmistus, ADatabaseThatFailsItsCheckMakesNoArchiveAndPushesOutNone)
{
    // The limit is already full with two archives. Had the failed run been counted as a new one,
    // the older of them would have gone.
    asetukset(QStringLiteral("/Viimeiset 2/Hakemisto:"));
    const QString kansio = tiedosto(QStringLiteral("Automaattiset_varmistukset"));
    QDir().mkpath(kansio);
    for (const char* vanha : {"20201230", "20201231"})
        kirjoita(kansio + u'/' + QLatin1String(vanha) + QStringLiteral("_Viimekäynnistyspäivät_Zelvo.Zip"), "x");
    vahingoita(yritys.polku());
    aja();
    EXPECT_EQ(oletusarkistot(), (QStringList{QStringLiteral("20201230_Viimekäynnistyspäivät_Zelvo.Zip"),
                                             QStringLiteral("20201231_Viimekäynnistyspäivät_Zelvo.Zip")}));
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Seuraavia tiedostoja ei saatu kopioitua"))) << ui.lastText().toStdString();
}

// The parent passes the database path to its child process under this environment name, and the
// child prints the text below as its sign that writing is under way.
const char* const LapsenTietokanta = "ZELVO_AUTOVARMISTUS_KANTA";
const char* const KirjoitusKesken = "kirjoitus kesken";

// The child of the kill test below: a large transaction on the company database whose pages
// spill into the file before it commits, killed while it runs.
TEST(AutovarmistusLapsi, DISABLED_KirjoittaaKunnesTapetaan)
{
    sqlite3* kanta = nullptr;
    ASSERT_EQ(sqlite3_open_v2(qgetenv(LapsenTietokanta).constData(), &kanta, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // A collation belongs to one connection, and SQLite refuses a statement that needs one it does
    // not know, so it is registered before the first statement.
    jet::registerFinnishCollation(kanta);
    // A cache of eight pages is soon full, which forces uncommitted pages into the database file
    // and the old ones into the journal. BEGIN has no COMMIT, so nothing written here may survive.
    ASSERT_EQ(sqlite3_exec(kanta,
                           "PRAGMA cache_size=8; BEGIN; UPDATE Vienti SET Vientiselitys='KESKEN'; CREATE TABLE Roska(x);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(kanta);
    for (int i = 0;; ++i) {
        ASSERT_EQ(sqlite3_exec(kanta, "INSERT INTO Roska VALUES (randomblob(3000))", nullptr, nullptr, nullptr), SQLITE_OK);
        // By now 201 rows of 3000 bytes, about 600 kB, have gone in, far more than eight pages
        // hold, so the file has been written to. The flush is needed because output to a pipe is
        // buffered and the parent would otherwise wait.
        if (i == 200) {
            std::printf("%s\n", KirjoitusKesken);
            std::fflush(stdout);
        }
    }
}

TEST_F(Autovarmistus, AStartUpArchiveAfterAKilledTransactionHoldsTheBooksAsCommitted)
{
    asetukset(QStringLiteral("/pp/Viimeiset 0/Hakemisto:"));
    const QString arkisto = tiedosto(QStringLiteral("Automaattiset_varmistukset/20210105_Päivä_20210105_Zelvo.Zip"));
    // A kill right after the pages began to spill, and a few at random moments of the writing.
    for (int kierros = 0; kierros < 4; ++kierros) {
        // The first round kills at the sign itself, the others 0 to 59 ms later. The trace below
        // gives the delay of a failed round, since the random ones differ from run to run.
        const int hetki = kierros == 0 ? 0 : int(QRandomGenerator::global()->bounded(60));
        SCOPED_TRACE(QStringLiteral("killed %1 ms into the writing").arg(hetki).toStdString());
        LapsiAja({QStringLiteral("AutovarmistusLapsi.*"), {{QString::fromLatin1(LapsenTietokanta), yritys.polku()}},
                  KirjoitusKesken, hetki});
        // The journal left behind proves that the kill came before the transaction ended. Without
        // it the round would test an ordinary backup.
        ASSERT_TRUE(QFile::exists(yritys.polku() + QStringLiteral("-journal")));

        // The day does not change between the rounds, so an archive from the previous one would
        // stop aja() from making another, and the old copy would be examined again.
        QFile::remove(arkisto);
        aja();
        QTemporaryDir purettu;
        ASSERT_EQ(zip::unpackAll(arkisto, purettu.path()), zip::ZipOk);
        const QString kopio = purettu.filePath(QStringLiteral("Zelvo.mdb"));
        EXPECT_TRUE(eheä(kopio));
        sqlite3* kanta = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(kopio).constData(), &kanta, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        jet::registerFinnishCollation(kanta);
        sqlite3_stmt* lause = nullptr;
        // The sum counts both traces of the killed transaction, the changed rows and the new
        // table. Zero means that neither reached the archive, which a plain copy of the file
        // without its journal could not promise.
        ASSERT_EQ(sqlite3_prepare_v2(kanta,
                                     "select (select count(*) from Vienti where Vientiselitys='KESKEN') + "
                                     "(select count(*) from sqlite_master where name='Roska')",
                                     -1, &lause, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(lause), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(lause, 0), 0);
        sqlite3_finalize(lause);
        sqlite3_close_v2(kanta);
        // The company's own file was rolled back as the engine rolls it back at its opening.
        EXPECT_FALSE(QFile::exists(yritys.polku() + QStringLiteral("-journal")));
    }
}

}  // namespace

}  // namespace zelvo::test

namespace zelvo::test {

namespace {

// These tests call the backup as the rest of the program does, through the hooks that
// VarmuuskopiointiAsenna sets, while the tests above call it directly.
class Asennus : public VarmistusTesti {
protected:
    // The hooks are global and would stay set for later tests in the same process. They are
    // cleared here because TearDown also runs when an ASSERT has ended the test early.
    void TearDown() override
    {
        KopioiAutoVarmistukseenKoukku = nullptr;
        VarmuuskopiointiTeeKoukku = nullptr;
        VarmuuskopiointiAloitaKoukku = nullptr;
        AutomaattinenVarmuuskopiointiKoukku = nullptr;
        VarmistusTesti::TearDown();
    }
};

TEST_F(Asennus, TheDatabaseLayersBackupsAndTheMenusWindowsComeHere)
{
    VarmuuskopiointiAsenna();
    EXPECT_TRUE(IkkunanAvaajaOnko(QStringLiteral("VarmuuskopiointiForm.VarmuuskopiointiAloita")));
    EXPECT_TRUE(IkkunanAvaajaOnko(QStringLiteral("AutomaattiVarmistusForm.AutomaattinenVarmuuskopiointiFormAloitus")));
    EXPECT_TRUE(VarmuuskopiointiAloitaKoukku && AutomaattinenVarmuuskopiointiKoukku);

    // This is the database layer's own function, not the one in autovarmistus. It reaches the same
    // archive code once the hooks are installed, and it takes a temporary string, so no full path
    // comes back.
    EXPECT_EQ(KopioiAutoVarmistukseen(QStringLiteral("Zelvo.mdb"), QStringLiteral("0900_Ennen_tiivistystä_Zelvo.Zip"), 0), 0);
    EXPECT_TRUE(QFileInfo::exists(tiedosto(QStringLiteral("Automaattiset_varmistukset/20210105_0900_Ennen_tiivistystä_Zelvo.Zip"))));
    EXPECT_TRUE(FileLueMerkkijonoksi(tiedosto(QStringLiteral("Autovar.Lok"))).startsWith(QStringLiteral("Autovarmistus, yksi file '")));
    // The log is read in an editor of this desktop: its letters are written in UTF-8.
    EXPECT_EQ(KopioiAutoVarmistukseen(QStringLiteral("Zelvo.mdb"), QStringLiteral("0901_Ennen_tyhjän_tietokannan_valintaa_Zelvo.Zip"), 0), 0);
    // The bytes are read raw, because text that has already been decoded would not show which
    // encoding was written. The letter ä must be the two bytes C3 A4.
    QFile lokitiedosto(tiedosto(QStringLiteral("Autovar.Lok")));
    ASSERT_TRUE(lokitiedosto.open(QIODevice::ReadOnly));
    const QByteArray lokinTavut = lokitiedosto.readAll();
    EXPECT_TRUE(lokinTavut.contains("_Ennen_tyhj\xC3\xA4n_tietokannan_valintaa_Zelvo.Zip")) << lokinTavut.toStdString();
    EXPECT_TRUE(lokinTavut.contains("Ennen_tiivistyst\xC3\xA4_Zelvo.Zip\r\n")) << lokinTavut.toStdString();

    kirjoita(tiedosto(QStringLiteral("Autovar.dat")), "/vv/Viimeiset 0/Hakemisto:");
    // Calling an empty hook would crash the whole test program, so the test stops here if it is
    // not set.
    ASSERT_TRUE(VarmuuskopiointiTeeKoukku);
    VarmuuskopiointiTeeKoukku(QString());
    EXPECT_TRUE(QFileInfo::exists(tiedosto(QStringLiteral("Automaattiset_varmistukset/20210105_Vuosi_2021_Zelvo.Zip"))));
}

// A company file from elsewhere with a trigger of its own: the start-up drops it before the start-up
// backup, so the backup made then is one that the restore takes back.
TEST_F(Asennus, TheStartUpBackupOfAFileWithAForeignTriggerCanBeRestored)
{
    VarmuuskopiointiAsenna();
    kirjoita(tiedosto(QStringLiteral("Autovar.dat")), "/vv/Viimeiset 0/Hakemisto:");
    {
        sqlite3* yhteys = nullptr;
        // The block closes this connection before the program opens the same file, so that no lock
        // or open handle of the test is in the way.
        ASSERT_EQ(sqlite3_open(QFile::encodeName(yritys.polku()).constData(), &yhteys), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(yhteys, "CREATE TABLE loki(x); CREATE TRIGGER zz_tilit AFTER UPDATE ON Tilit "
                                       "BEGIN INSERT INTO loki VALUES (new.Tilinro); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(yhteys);
        sqlite3_close(yhteys);
    }
    Tietokantatiedosto = yritys.polku();
    // The file's older structure is upgraded after the backups, and the program restarts.
    OhjelmanPäättymisKoukku = [](const OhjelmanPäättyminen&) {};
    TietokantaAvaa(0);
    // The empty hook let TietokantaAvaa return here instead of ending the process. It is cleared
    // before the first ASSERT that could leave the test, as the TearDown above does not clear it.
    OhjelmanPäättymisKoukku = nullptr;
    ASSERT_FALSE(ui.shown.isEmpty());
    // The message names the trigger but not the table loki made with it: foreign triggers and
    // views are removed, tables are not.
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Tietokannasta poistettiin ohjelmaan kuulumattomat triggerit ja näkymät: trigger zz_tilit"));
    // The database is closed and marked as closed before the restore replaces its file.
    TietokantaObjektiSulje();
    TietokantaAuki = 0;

    const PalautusTulos tulos = ArkistoPalauta(tiedosto(QStringLiteral("Automaattiset_varmistukset/20210105_Vuosi_2021_Zelvo.Zip")));
    EXPECT_TRUE(tulos.onnistui()) << tulos.syy.toStdString();
}

}  // namespace

}  // namespace zelvo::test
