// The company's data copied into a fresh copy of the empty database: every record keeps its
// identity and every link, and nothing is lost or replaced without the user's word.

#include "Yritysaineisto.h"
#include "ScriptedUiServices.h"

#include "core/tiedostot.h"
#include "database/avaus.h"
#include "database/kenttaominaisuudet.h"
#include "database/lopetus.h"
#include "database/tietojensiirto.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

using test::Yritysaineisto;

// Every row of a table in the order of its records, each field by name.
QList<QVariantMap> Rivit(jet::Database& kanta, const QString& taulu)
{
    QList<QVariantMap> rivit;
    auto tietue = kanta.openRecordset(taulu, jet::RecordsetType::Table);
    EXPECT_TRUE(tietue) << taulu.toStdString();
    for (; tietue && tietue->hasCurrentRecord(); tietue->moveNext()) {
        QVariantMap rivi;
        for (int i = 0; i < tietue->fieldCount(); ++i)
            rivi.insert(tietue->field(i).def.name, *tietue->value(i));
        rivit << rivi;
    }
    return rivit;
}

QList<QVariantList> Arvot(jet::Database& kanta, const QString& sql)
{
    QList<QVariantList> rivit;
    auto tietue = kanta.openRecordset(sql);
    EXPECT_TRUE(tietue) << sql.toStdString();
    for (; tietue && tietue->hasCurrentRecord(); tietue->moveNext()) {
        QVariantList rivi;
        for (int i = 0; i < tietue->fieldCount(); ++i)
            rivi << *tietue->value(i);
        rivit << rivi;
    }
    return rivit;
}

// A value of the field's type for a table that would otherwise be copied empty.
QVariant Malliarvo(const jet::FieldDef& kenttä)
{
    switch (kenttä.type) {
    case jet::DataType::Boolean: return true;
    case jet::DataType::Byte: return 4;
    case jet::DataType::Integer: return 3;
    case jet::DataType::Long: return 7;
    case jet::DataType::Currency: return 1.25;
    case jet::DataType::Single: return 0.5;
    case jet::DataType::Double: return 2.5;
    case jet::DataType::Date: return QDateTime(QDate(2011, 6, 30), QTime(0, 0), Qt::UTC);
    case jet::DataType::Binary:
    case jet::DataType::LongBinary: return QByteArray("\x01\x02", 2);
    case jet::DataType::Memo: return QStringLiteral("muistio");
    case jet::DataType::Text: return QStringLiteral("x");
    }
    return QVariant();
}

class TyhjäänKopiointi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Vouchers 1 to 3 with entries 1–3, 4–5 and 6–8; voucher 2 is deleted, so its numbers
        // are a gap. The sales invoice entry 1 and the purchase invoice entry 8 are ledger
        // entries of their own; voucher 4 pays the sales invoice: entry 9 is allocated to entry
        // 1, and the bank entry 10 refers to entry 9.
        EXPECT_EQ(yritys.lisääMyyntilasku(1, QDate(2011, 2, 3), 100), 1);
        EXPECT_EQ(yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 2, 4), QStringLiteral("Poistettava"),
                                     {{QStringLiteral("6800"), 12.5}, {QStringLiteral("1910"), -12.5}}),
                  2);
        EXPECT_EQ(yritys.lisääOstolasku(3, QDate(2011, 2, 5), 50), 3);
        yritys.ohjelmalleAvaa();
        EXPECT_TRUE(Tietokanta->execute(QStringLiteral("DELETE FROM Vienti WHERE Tositteen_yksilöinti = 2")));
        EXPECT_TRUE(Tietokanta->execute(QStringLiteral("DELETE FROM Tosite WHERE Yksilöinti = 2")));
        EXPECT_EQ(yritys.reskontraMerkitse(1, QStringLiteral("1700"), 1, QStringLiteral("A1")), 1);
        EXPECT_EQ(yritys.reskontraMerkitse(3, QStringLiteral("2870"), 2, QStringLiteral("T1")), 8);
        EXPECT_EQ(yritys.lisääSuoritus(1, QStringLiteral("M"), 4, QDate(2011, 3, 1), 124), 9);
        EXPECT_TRUE(Tietokanta->execute(QStringLiteral("UPDATE Vienti SET ViiteYksilöinti = 9 WHERE Yksilöinti = 10")));
        // Every other table gets a row, so that each is copied with something in it.
        for (const QString& taulu : Tietokanta->tableNames()) {
            auto tietue = Tietokanta->openRecordset(taulu, jet::RecordsetType::Table);
            ASSERT_TRUE(tietue);
            if (tietue->recordCount() > 0)
                continue;
            ASSERT_TRUE(tietue->addNew());
            for (int i = 0; i < tietue->fieldCount(); ++i) {
                if (!tietue->field(i).def.autoIncrement()) {
                    EXPECT_TRUE(tietue->setValue(i, Malliarvo(tietue->field(i).def)))
                        << taulu.toStdString() << "." << tietue->field(i).def.name.toStdString();
                }
            }
            EXPECT_TRUE(tietue->update()) << taulu.toStdString();
        }
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_TYHJA_TIETOKANTA), polku(TyhjäTietokantaNimi)));
        OhjelmanPäättymisKoukku = [this](const OhjelmanPäättyminen&) { ++päättymiset; };
    }
    void TearDown() override
    {
        OhjelmanPäättymisKoukku = nullptr;
        TietokantaObjektiSulje();
        TietokantaAuki = 0;
    }
    // The source as it was, every table by name.
    std::map<QString, QList<QVariantMap>> Lähde()
    {
        std::map<QString, QList<QVariantMap>> taulut;
        for (const QString& taulu : Tietokanta->tableNames())
            taulut[taulu] = Rivit(*Tietokanta, taulu);
        return taulut;
    }
    QString polku(const QString& nimi) const { return QDir(yritys.kansio()).filePath(nimi); }

    test::ScriptedUiServices ui;
    Yritysaineisto yritys;
    int päättymiset = 0;
};

TEST_F(TyhjäänKopiointi, EveryRecordKeepsItsIdentityAndItsLinks)
{
    const auto lähde = Lähde();
    ui.answers = {ui::MessageResult::Yes};
    TiedotTyhjäänTietokantaan(0);
    EXPECT_EQ(päättymiset, 1);
    auto kopio = jet::Database::open(Tietokantatiedosto);
    ASSERT_TRUE(kopio);
    EXPECT_EQ(Arvot(*kopio, QStringLiteral("SELECT Yksilöinti, Tositenumero FROM Tosite ORDER BY Yksilöinti")),
              (QList<QVariantList>{{1, 1.0}, {3, 3.0}, {4, 4.0}}));
    EXPECT_EQ(Arvot(*kopio, QStringLiteral("SELECT Yksilöinti, Tositteen_yksilöinti, Saldoreskontratos_yksilöinti, "
                                           "ViiteYksilöinti FROM Vienti ORDER BY Yksilöinti")),
              (QList<QVariantList>{{1, 1, 1, QVariant()},
                                   {2, 1, QVariant(), QVariant()},
                                   {3, 1, QVariant(), QVariant()},
                                   {6, 3, QVariant(), QVariant()},
                                   {7, 3, QVariant(), QVariant()},
                                   {8, 3, 8, QVariant()},
                                   {9, 4, 1, QVariant()},
                                   {10, 4, QVariant(), 9}}));
    // Every table of the source, every row, every field.
    for (const auto& [taulu, rivit] : lähde) {
        ASSERT_TRUE(kopio->table(taulu)) << taulu.toStdString();
        EXPECT_FALSE(rivit.isEmpty()) << taulu.toStdString();
        const QList<QVariantMap> kopioidut = Rivit(*kopio, taulu);
        ASSERT_EQ(kopioidut.size(), rivit.size()) << taulu.toStdString();
        for (qsizetype i = 0; i < rivit.size(); ++i)
            EXPECT_EQ(kopioidut[i], rivit[i]) << taulu.toStdString() << " row " << i;
    }
    // Every index of the empty database stands in the copy as it stands there.
    const auto indeksit = [](const QString& tiedosto) {
        QStringList luonnit;
        auto kanta = jet::Database::open(tiedosto, jet::Database::OpenMode::ReadOnly);
        sqlite3_stmt* lause = nullptr;
        if (kanta && sqlite3_prepare_v2(kanta->handle(), "SELECT sql FROM sqlite_schema WHERE type = 'index' ORDER BY name", -1,
                                        &lause, nullptr) == SQLITE_OK)
            while (sqlite3_step(lause) == SQLITE_ROW)
                luonnit << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lause, 0)));
        sqlite3_finalize(lause);
        return luonnit;
    };
    EXPECT_EQ(indeksit(Tietokantatiedosto), indeksit(polku(TyhjäTietokantaNimi)));
    EXPECT_GT(indeksit(Tietokantatiedosto).size(), 10);
    // No question about anything left behind, and the record that comes next is numbered past
    // the copied ones.
    for (const ui::MessageRequest& viesti : ui.shown)
        EXPECT_FALSE(viesti.text.contains(QStringLiteral("Korvataanko"))) << viesti.text.toStdString();
    auto tositteet = kopio->openRecordset(QStringLiteral("Tosite"), jet::RecordsetType::Table);
    ASSERT_TRUE(tositteet->addNew());
    tositteet->setValue(QStringLiteral("Tositelaji"), QStringLiteral("M"));
    ASSERT_TRUE(tositteet->update());
    EXPECT_EQ(Arvot(*kopio, QStringLiteral("SELECT max(Yksilöinti) FROM Tosite")), (QList<QVariantList>{{5}}));
}

// The working copy is a file of its own, gone once the copy is done: an "Apu.mdb" of the program
// folder (a link planted there, say) is neither written nor removed.
TEST_F(TyhjäänKopiointi, TheWorkingCopyIsATemporaryOfItsOwnRemovedAfterUse)
{
    QTemporaryDir muualla;
    const QString kohde = muualla.filePath(QStringLiteral("kohde"));
    {
        QFile f(kohde);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ennallaan");
    }
    ASSERT_TRUE(QFile::link(kohde, polku(QStringLiteral("Apu.mdb"))));
    const QDir kansio(yritys.kansio());
    const QDir::Filters kaikki = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QStringList odotetut = kansio.entryList(kaikki);
    odotetut << QStringLiteral("Automaattiset_varmistukset") << QStringLiteral("Zelvo.Bak");
    odotetut.removeDuplicates();
    odotetut.sort();
    ui.answers = {ui::MessageResult::Yes};
    TiedotTyhjäänTietokantaan(0);
    EXPECT_EQ(päättymiset, 1);
    QFile f(kohde);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "ennallaan");
    EXPECT_TRUE(QFileInfo(polku(QStringLiteral("Apu.mdb"))).isSymLink());
    QStringList jälkeen = kansio.entryList(kaikki);
    jälkeen.sort();
    EXPECT_EQ(jälkeen, odotetut);
}

TEST_F(TyhjäänKopiointi, FieldsAndTablesLeftBehindAreNamedBeforeTheCompanyIsReplaced)
{
    jet::FieldDef oma;
    oma.name = QStringLiteral("Oma_luokka");
    oma.size = 10;
    ASSERT_TRUE(Tietokanta->appendField(QStringLiteral("Tilit"), oma));
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("UPDATE Tilit SET Oma_luokka = 'A' WHERE Tilinro = '1910'")));
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("SELECT * INTO Tilit_20101231 FROM Tilit")));
    // A name longer than the empty database's field holds.
    ASSERT_TRUE(TekstikenttäLevennä(QStringLiteral("Tilit"), QStringLiteral("Tilin_nimi"), 120));
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("UPDATE Tilit SET Tilin_nimi = '") + QString(110, u'n')
                                    + QStringLiteral("' WHERE Tilinro = '1910'")));
    TietokantaObjektiSulje();
    const QByteArray ennen = yritys.tiiviste();

    ui.answers = {ui::MessageResult::Yes, ui::MessageResult::No};
    TiedotTyhjäänTietokantaan(0);
    EXPECT_EQ(päättymiset, 1);
    EXPECT_EQ(yritys.tiiviste(), ennen);
    const auto kysymys = std::find_if(ui.shown.begin(), ui.shown.end(), [](const ui::MessageRequest& v) {
        return v.text.contains(QStringLiteral("Korvataanko"));
    });
    ASSERT_NE(kysymys, ui.shown.end());
    EXPECT_TRUE(kysymys->text.contains(QStringLiteral(
        "Seuraavissa tauluissa oli tietoja, mutta niitä ei kopioitu uuteen tauluun: Tilit_20101231\r\n")));
    EXPECT_TRUE(kysymys->text.contains(
        QStringLiteral("1:a kenttää ei ollut, ei kopioitu. Määrittelemättömät kentät Tilit.Oma_luokka\r\n")));
    EXPECT_TRUE(kysymys->text.contains(
        QStringLiteral("Arvoja ei voitu kopioida kenttiin (arvojen lukumäärä): Tilit.Tilin_nimi (1)\r\n")))
        << kysymys->text.toStdString();
    EXPECT_TRUE(std::any_of(ui.shown.begin(), ui.shown.end(), [](const ui::MessageRequest& v) {
        return v.text == QStringLiteral("Tietoja ei kopioitu. Tietokanta on ennallaan.");
    }));

    // Answered Yes, the copy replaces the company without the field and the table.
    päättymiset = 0;
    ui.shown.clear();
    ui.answers = {ui::MessageResult::Yes, ui::MessageResult::Yes};
    TiedotTyhjäänTietokantaan(0);
    EXPECT_EQ(päättymiset, 1);
    EXPECT_NE(yritys.tiiviste(), ennen);
    auto kopio = jet::Database::open(Tietokantatiedosto);
    ASSERT_TRUE(kopio);
    EXPECT_FALSE(kopio->table(QStringLiteral("Tilit_20101231")));
    EXPECT_FALSE(kopio->table(QStringLiteral("Tilit"))->field(QStringLiteral("Oma_luokka")));
    EXPECT_EQ(Arvot(*kopio, QStringLiteral("SELECT Tilin_nimi FROM Tilit WHERE Tilinro = '1910'")),
              (QList<QVariantList>{{QVariant()}}));
}

TEST_F(TyhjäänKopiointi, AMissingEmptyDatabaseLeavesTheCompanyAsItWas)
{
    // The database saved before the update holds vouchers 1, 3 and 4; the company has one more.
    ASSERT_TRUE(QDir(yritys.kansio()).mkdir(QStringLiteral("Vanhat")));
    TietokantaObjektiSulje();
    ASSERT_TRUE(QFile::copy(yritys.polku(), polku(QStringLiteral("Vanhat/Zelvo.mdb"))));
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    yritys.lisääTosite(QStringLiteral("M"), 5, QDate(2011, 4, 1), QStringLiteral("Uusi"),
                       {{QStringLiteral("6800"), 1}, {QStringLiteral("1910"), -1}});
    TietokantaObjektiSulje();
    ASSERT_TRUE(QFile::remove(polku(TyhjäTietokantaNimi)));
    const QByteArray ennen = yritys.tiiviste();

    ui.answers = {ui::MessageResult::Yes, ui::MessageResult::Yes};
    TiedotTyhjäänTietokantaan(1);
    EXPECT_EQ(yritys.tiiviste(), ennen);
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_EQ(ui.shown.first().text, QStringLiteral("Ei löydy tyhjää tietokantaa '") + polku(TyhjäTietokantaNimi) + u'\'');

    // With the empty database in place the old data come over, read where they lie.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_TYHJA_TIETOKANTA), polku(TyhjäTietokantaNimi)));
    ui.answers = {ui::MessageResult::Yes};
    TiedotTyhjäänTietokantaan(1);
    EXPECT_EQ(päättymiset, 1);
    auto kopio = jet::Database::open(Tietokantatiedosto);
    ASSERT_TRUE(kopio);
    EXPECT_EQ(Arvot(*kopio, QStringLiteral("SELECT Yksilöinti FROM Tosite ORDER BY Yksilöinti")),
              (QList<QVariantList>{{1}, {3}, {4}}));
}

}  // namespace
}  // namespace zelvo
