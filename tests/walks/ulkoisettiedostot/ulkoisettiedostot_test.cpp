// Every reader of a database or archive from outside, listed from the sources: a crafted file with
// triggers and a view of its own is read the way the user reads it, and nothing of them runs,
// nothing is left beside the file, and the user is told of them.

#include "ScriptedUiServices.h"
#include "Sisarkanta.h"
#include "Vierasobjektit.h"
#include "Yritysaineisto.h"

#include "accounts/tilimuutosyritykset.h"
#include "core/kysymykset.h"
#include "database/parametrivarasto.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"
#include "transfers/DbTietojenSiirto.h"
#include "transfers/SiirtoSisarohjelmasta.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace zelvo::test {
namespace {

// The sources under src/ that open a database file or unpack an archive, outside the engine and
// the zip layer themselves; each file once.
QStringList lukijoidenPaikat()
{
    static const QRegularExpression avaus(QStringLiteral(
        "\\b(jet::Database::open|sqlite3_open_v2|sqlite3_open|zip::unpackAll|mdb::AccessDatabase::open)\\s*\\(|"
        "\\bzip::ArchiveReader\\s+\\w+\\s*[({]"));
    QStringList paikat;
    const QDir lähteet(QStringLiteral(ZELVO_LAHDEKANSIO));
    QDirIterator kulku(lähteet.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (kulku.hasNext()) {
        const QString nimi = lähteet.relativeFilePath(kulku.next());
        if (nimi.startsWith(QLatin1String("platform/")))
            continue;
        QFile tiedosto(kulku.filePath());
        tiedosto.open(QIODevice::ReadOnly);
        if (avaus.match(QString::fromUtf8(tiedosto.readAll())).hasMatch())
            paikat += nimi;
    }
    paikat.sort();
    return paikat;
}

// The places that read only the program's own files, or whose crafted files are read in the tests
// named.
const QStringList OmatTaiMuualla{
    // The company's own file, opened again by the program: foreign objects are dropped at the
    // start-up open (database/avaus_test).
    QStringLiteral("browse/SelausForm2.cpp"), QStringLiteral("database/avaus.cpp"),
    QStringLiteral("database/tiivistys.cpp"), QStringLiteral("backup/turvallinenkopio.cpp"),
    // The company's own file and its own backups, read read-only for the password field alone;
    // a backup unpacked within the restore's limits (walks/kentat/erikoistoiminnot_test).
    QStringLiteral("database/tiedostonsalasana.cpp"), QStringLiteral("backup/varmuuskopionsalasana.cpp"),
    // The other companies' names, read only; the company chosen is opened as above.
    QStringLiteral("session/yritysvalinta.cpp"),
    // The files delivered with the program: the guides, the model chart, the empty database.
    QStringLiteral("help/opastekanta.cpp"), QStringLiteral("accounts/TilikartanVaihto.cpp"),
    QStringLiteral("database/tietojensiirto_tyhjaan.cpp"),
    // The restore and its database check: crafted archives with program files, paths outside,
    // oversized entries, triggers and views (backup/automaattivarmistusform_test,
    // backup/varmuuskopiointiform_test).
    QStringLiteral("backup/palautus.cpp"), QStringLiteral("backup/tietokantatarkastus.cpp"),
    // Packs of the program's own files into archives.
    QStringLiteral("core/zip_varmistus.cpp"),
    // Update packages and workbooks (updater and accounts tests).
    QStringLiteral("updater/paivityskansio.cpp"), QStringLiteral("accounts/taulukkotiedosto_xlsx.cpp"),
};

// The choice list answers with its first line.
class EnsimmäinenRivi : public ui::Form, public ui::ValintalistaSuoritus {
public:
    EnsimmäinenRivi() : Form(ValintalistaFormNimi) {}
    int32_t ValintalistaSuorita(const QString&, QString&, int32_t& valinta, QString&, QString&) override
    {
        valinta = 1;
        return 1;
    }
};

QByteArray tiiviste(const QString& polku)
{
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

QStringList kansionNimet(const QString& kansio)
{
    QStringList nimet = QDir(kansio).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    nimet.sort();
    return nimet;
}

class UlkoisetTiedostot : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::forms().registerForm(ValintalistaFormNimi, [] { return std::make_unique<EnsimmäinenRivi>(); });
        ASSERT_TRUE(yritys.kanta().execute(QStringLiteral("UPDATE Parametrit SET Tositelajit_käytössä=-1")));
        yritys.ohjelmalleAvaa();
    }
    void TearDown() override
    {
        ui::forms().reset();
        sisar.reset();
        yritys.ohjelmaltaSulje();
    }

    // The purchase ledger's two postings of one invoice, in the folder the settings name.
    QString ostoreskontraTee()
    {
        QString kansio = yritys.kansio() + QStringLiteral("/sisar");
        sisar = std::make_unique<Sisarkanta>(kansio, Sisarkanta::Laji::Ostoreskontra, QStringLiteral("1.30"));
        const QDate päivä(2011, 3, 15);
        sisar->lisää(Ostotiliöinti{1, 11, päivä, QStringLiteral("4000"), 100, 0, 0, QStringLiteral("A")});
        sisar->lisää(Ostotiliöinti{1, 11, päivä, QStringLiteral("2870"), -100, 0, 0, QStringLiteral("B")});
        sisar->sulje();
        ParametritMemoAseta(QStringLiteral("Parametrimemo"), QStringLiteral("KpSiirto"), QStringLiteral("Ostoreskontrahakemisto"),
                            kansio);
        return sisar->polku();
    }
    bool kerrottu(const QString& teksti) const
    {
        return std::any_of(ui.shown.begin(), ui.shown.end(), [&teksti](const ui::MessageRequest& m) { return m.text.contains(teksti); });
    }

    ScriptedUiServices ui;
    Yritysaineisto yritys;
    Yritysaineisto toinenYritys;
    std::unique_ptr<Sisarkanta> sisar;
    QTemporaryDir muualla;
};

// The type of each trigger and view in the file's schema, as SQLite writes it or in capitals as
// another program may: SQLite runs them alike.
struct Kirjoitusasu {
    const char* trigger;
    const char* view;
};

class UlkoisetTiedostotAsuin : public UlkoisetTiedostot, public ::testing::WithParamInterface<Kirjoitusasu> {};

INSTANTIATE_TEST_SUITE_P(Tyypit, UlkoisetTiedostotAsuin,
                         ::testing::Values(Kirjoitusasu{"trigger", "view"}, Kirjoitusasu{"TRIGGER", "VIEW"},
                                           Kirjoitusasu{"Trigger", "View"}));

TEST_P(UlkoisetTiedostotAsuin, NothingOfAFilesOwnTriggersAndViewsRunsAndTheUserIsTold)
{
    const bool sqlitenAsu = QByteArray(GetParam().trigger) == "trigger";
    const struct {
        const char* paikka;  // the reader, under src/
        const char* lukija;
        std::function<QString()> tee;  // the crafted file
        std::function<void(const QString& tiedosto)> lue;
        bool kirjoitetaan;   // the reader writes the file as its job
        const char* viesti;  // in what the user is told
    } lukijat[] = {
        {"transfers/SiirtoSisarohjelmasta.cpp", "the purchase ledger's postings",
         [this] { return ostoreskontraTee(); },
         [this](const QString&) {
             SiirtoSisarohjelmasta& ikkuna = ui::forms().instance<SiirtoOstoreskontrasta>();
             ikkuna.Aloitus();
             if (!ikkuna.Visible())
                 return;
             ikkuna.control(QStringLiteral("TositeryhmäText"), 0)->setText(QStringLiteral("L"));
             ikkuna.control(QStringLiteral("TositeryhmäText"), 1)->setText(QStringLiteral("S"));
             ui.answers = {ui::MessageResult::Yes};
             ikkuna.SiirräTiedot_Click();
         },
         false, "Tietoja ei siirretä."},
        {"accounts/tilimuutosyritykset.cpp", "another company's chart kept in step",
         [this] {
             toinenYritys.sulje();
             return toinenYritys.polku();
         },
         [this](const QString&) {
             QTemporaryDir aloitus;
             EXPECT_TRUE(QFile::link(toinenYritys.kansio(), aloitus.filePath(QStringLiteral("Kp002"))));
             std::vector<Yritystietokanta> yritykset = YritysTietokannatAvaa(QStringLiteral("Kp002 Toinen Oy\r\n"), aloitus.path(),
                                                                                   [](Yritystietokanta&) { return true; });
             ASSERT_EQ(yritykset.size(), 1u);
             if (yritykset[0].kanta)
                 EXPECT_EQ(TilinTiedotYritykseen(*yritykset[0].kanta, QStringLiteral("1910"),
                                                 {{QStringLiteral("Tilin_nimi"), QStringLiteral("Pankkitili")}}, QString(), false),
                           QString());
         },
         true, "Tietokannasta poistettiin ohjelmaan kuulumattomat triggerit ja näkymät"},
        {"transfers/ulkoinentietokanta.cpp", "an outside database of this program's format, its view listed as a table",
         [this] {
             Sisarkanta ulkoinen(muualla.path(), Sisarkanta::Laji::Ostoreskontra, QStringLiteral("1.30"));
             ulkoinen.lisää(Ostotiliöinti{1, 11, QDate(2011, 3, 15), QStringLiteral("4000"), 100});
             // The catalogue lists the view (of the triggers' records) first, as a table of two text fields.
             for (const char* lause : {"INSERT INTO MSysTables (Name, Ordinal) VALUES ('Näkymä', -1)",
                                       "INSERT INTO MSysFields (TableName, Name, Ordinal, Type, Size) VALUES "
                                       "('Näkymä', 'Taulu', 1, 10, 50), ('Näkymä', 'Kirjoitus', 2, 10, 50)"})
                 SqliteRivit(ulkoinen.kanta().handle(), QString::fromUtf8(lause));
             return ulkoinen.polku();
         },
         [](const QString& tiedosto) {
             DbTietojenSiirto& ikkuna = ui::forms().instance<DbTietojenSiirto>();
             ikkuna.Show();
             EXPECT_FALSE(ikkuna.OpenFile(tiedosto)) << "the view was read";
         },
         false, "Niitä ei suoriteta, ja vain taulut luetaan."},
    };
    QStringList taulukossa = OmatTaiMuualla;
    for (const auto& l : lukijat)
        taulukossa += QString::fromUtf8(l.paikka);
    taulukossa.sort();
    EXPECT_EQ(lukijoidenPaikat(), taulukossa);

    for (const auto& l : lukijat) {
        const QString tiedosto = l.tee();
        VieraatObjektitLisää(tiedosto);
        VieraidenTyypitKirjoita(tiedosto, QString::fromUtf8(GetParam().trigger), QString::fromUtf8(GetParam().view));
        const QString kansio = QFileInfo(tiedosto).absolutePath();
        const QStringList nimetEnnen = kansionNimet(kansio);
        const QByteArray ennen = tiiviste(tiedosto);
        ui.shown.clear();
        l.lue(tiedosto);
        ui::forms().reset();
        EXPECT_EQ(VieraatJäljet(tiedosto), QStringList()) << l.lukija;
        EXPECT_EQ(kansionNimet(kansio), nimetEnnen) << l.lukija;
        if (!l.kirjoitetaan)
            EXPECT_EQ(tiiviste(tiedosto), ennen) << l.lukija;
        EXPECT_TRUE(std::any_of(ui.shown.begin(), ui.shown.end(),
                                [&l, sqlitenAsu](const ui::MessageRequest& m) {
                                    // A trigger of another spelling is not dropped: the file is refused instead.
                                    return (!sqlitenAsu || m.text.contains(QString::fromUtf8(l.viesti)))
                                           && m.text.contains(QStringLiteral("view Näkymä"));
                                }))
            << l.lukija << ": " << ui.lastText().toStdString();
    }
}

// A rule in a table of the file's own (one that drops or replaces rows) is refused by name on the
// roads that write such a file or take its rows: the sister program's transfer and the other
// companies whose charts are kept in step.
TEST_F(UlkoisetTiedostot, ATableRuleOfTheFilesOwnIsRefusedByName)
{
    const QString ostoreskontra = ostoreskontraTee();
    TauluunSääntöLisää(ostoreskontra, QStringLiteral("Tiliöinnit"), QStringLiteral("UNIQUE(Tositenro) ON CONFLICT IGNORE"));
    const QByteArray ennen = tiiviste(ostoreskontra);
    ui.shown.clear();
    ui::forms().instance<SiirtoOstoreskontrasta>().Aloitus();
    ui::forms().reset();
    EXPECT_TRUE(kerrottu(QStringLiteral("taulu Tiliöinnit: ylimääräinen määritys UNIQUE(Tositenro) ON CONFLICT IGNORE")))
        << ui.lastText().toStdString();
    EXPECT_TRUE(kerrottu(QStringLiteral("Tietoja ei siirretä."))) << ui.lastText().toStdString();
    EXPECT_EQ(tiiviste(ostoreskontra), ennen);

    toinenYritys.sulje();
    TauluunSääntöLisää(toinenYritys.polku(), QStringLiteral("Tilit"), QStringLiteral("UNIQUE(Tyyppi) ON CONFLICT REPLACE"));
    QTemporaryDir aloitus;
    ASSERT_TRUE(QFile::link(toinenYritys.kansio(), aloitus.filePath(QStringLiteral("Kp002"))));
    ui.shown.clear();
    const std::vector<Yritystietokanta> yritykset = YritysTietokannatAvaa(QStringLiteral("Kp002 Toinen Oy\r\n"), aloitus.path(),
                                                                          [](Yritystietokanta&) { return true; });
    ASSERT_EQ(yritykset.size(), 1u);
    EXPECT_FALSE(yritykset[0].kanta);
    EXPECT_TRUE(kerrottu(QStringLiteral("taulu Tilit: ylimääräinen määritys UNIQUE(Tyyppi) ON CONFLICT REPLACE")))
        << ui.lastText().toStdString();
}

}  // namespace
}  // namespace zelvo::test
