/*
 * Exercises the database layer on real files in the fixture's folder: opening, creating, changing
 * definitions and storing properties. The fixture holds one open database of its own, which many
 * tests close and open again to show that a result was written to the file and not just kept in
 * memory. Failures are checked by the return value together with lastError(), which is read
 * straight after the call that failed. Where a file must stay as it was, its hash is taken before
 * opening and again once the recordsets and the database are released.
 */
#include "JetTestSupport.h"

#include "platform/jet/SqliteStatement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>

namespace zelvo::jet::test {
namespace {

class DatabaseTest : public JetTest {};

// Digest of the whole contents, so equal values before and after show that no byte changed, which
// a size or a time stamp would not prove.
QByteArray hashOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST_F(DatabaseTest, ForeignAndMissingFilesAreRefusedAndLeftAlone)
{
    // A real Jet file carries this name from its fifth byte on, after four bytes of header. That
    // is enough to be told apart from plain rubbish: the message expected for it names Jet, while
    // the text file and the empty one get another.
    QByteArray jet(2048, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    writeFile(path("Vanha.mdb"), jet);
    writeFile(path("Teksti.mdb"), "Tilinro;Nimi\n1910;Pankki\n");
    writeFile(path("Tyhja.mdb"), QByteArray());
    struct Case { const char* file; int error; const char* inMessage; };
    const Case cases[] = {
        {"Puuttuu.mdb", FileNotFound, "Puuttuu.mdb"},
        {"Vanha.mdb", UnrecognizedFormat, "Jet"},
        {"Teksti.mdb", UnrecognizedFormat, "ei ole"},
        {"Tyhja.mdb", UnrecognizedFormat, "ei ole"},
    };
    for (const Case& c : cases) {
        const QString p = path(c.file);
        // A missing file has nothing to compare and leaves this empty. The file of no bytes does
        // not: its digest is still 32 bytes long, so it is compared like the others.
        const QByteArray before = QFile::exists(p) ? hashOf(p) : QByteArray();
        EXPECT_FALSE(Database::open(p)) << c.file;
        EXPECT_EQ(lastError().number, c.error) << c.file;
        EXPECT_TRUE(lastError().description.contains(c.inMessage)) << lastError().description.toStdString();
        if (!before.isEmpty()) {
            EXPECT_EQ(hashOf(p), before) << c.file;
        }
    }
}

TEST_F(DatabaseTest, AFileThatCannotBeWrittenIsRefused)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    // The fixture's own connection goes first, so the open below is a fresh one that meets the
    // changed permissions.
    db->close();
    QFile::setPermissions(path(), QFile::ReadOwner);
    EXPECT_FALSE(Database::open(path()));
    EXPECT_EQ(lastError().number, CannotOpenFile);
}

TEST_F(DatabaseTest, AFileLockedByAnotherProgramIsReported)
{
    createAccounts();
    // The fixture must let go of the file, or its connection could stand in the way of the
    // exclusive lock taken below.
    db.reset();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &other), SQLITE_OK);
    // With a rollback journal an exclusive transaction keeps other connections from reading as
    // well as writing, so even the first look into the file fails.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(Database::open(path()));
    EXPECT_EQ(lastError().number, CouldNotLockFile);
    // Once the lock is gone the same open succeeds, which shows that the refusal came from the
    // lock and left nothing behind.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(Database::open(path()));
}

TEST_F(DatabaseTest, AForeignSqliteFileIsOnlyRead)
{
    const QString foreign = path("muu.db");
    sqlite3* h = nullptr;
    sqlite3_open(foreign.toUtf8().constData(), &h);
    sqlite3_exec(h, "CREATE TABLE asiakas(nro INTEGER, nimi VARCHAR(40), summa REAL); INSERT INTO asiakas VALUES(1,'Oy',2.5);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(h);
    const QByteArray before = hashOf(foreign);
    auto other = Database::open(foreign);
    ASSERT_TRUE(other) << lastError().description.toStdString();
    EXPECT_TRUE(other->isReadOnly());
    // Names are matched without regard to case in foreign files too, where the schema has to be
    // taken from SQLite's own declarations.
    const TableSchema* t = other->table("ASIAKAS");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->fields[1].type, DataType::Text);
    // The length is read out of the declared type: VARCHAR(40) becomes Text of size 40, though
    // SQLite itself does not enforce it.
    EXPECT_EQ(t->fields[1].size, 40);
    auto rs = other->openRecordset("asiakas");
    EXPECT_EQ(text(*rs, "nimi"), "Oy");
    // The default open mode was asked for, yet edits are refused, because it is the file and not
    // the caller that decides here.
    EXPECT_FALSE(rs->edit());
    EXPECT_EQ(lastError().number, DatabaseReadOnly);
    EXPECT_FALSE(other->execute("DELETE FROM asiakas"));
    // The recordset goes before its database, and both before the hash, so that anything written
    // on closing would show.
    rs.reset();
    other.reset();
    EXPECT_EQ(hashOf(foreign), before);
}

TEST_F(DatabaseTest, AForeignFileInWalModeLeavesNothingInItsFolder)
{
    // A file another program left in WAL mode, and one whose header says WAL in its read version
    // (byte 19) alone, which SQLite also takes for WAL.
    struct Case {
        const char* name;
        const char* journalMode;
        // The value for byte 18 of the header, the write version; empty leaves the file as SQLite
        // wrote it.
        std::optional<char> writeVersion;
    };
    for (const Case& c : {Case{"wal.db", "WAL", {}}, Case{"lukuversio.db", "DELETE", '\x01'}}) {
        SCOPED_TRACE(c.name);
        // A folder holding just the foreign file, so that the listings below cannot pick up files
        // of the fixture.
        QTemporaryDir otherProgram;
        const QString foreign = otherProgram.filePath(c.name);
        sqlite3* h = nullptr;
        sqlite3_open(foreign.toUtf8().constData(), &h);
        const QByteArray setUp = QByteArray("PRAGMA journal_mode=") + c.journalMode
                                 + "; CREATE TABLE asiakas(nro INTEGER, nimi TEXT); INSERT INTO asiakas VALUES(1,'Oy');";
        sqlite3_exec(h, setUp.constData(), nullptr, nullptr, nullptr);
        // Closing the last connection folds the WAL back into the file and removes its side files,
        // while the header goes on saying WAL. The listing taken below therefore starts from one
        // file.
        sqlite3_close(h);
        if (c.writeVersion) {
            QFile file(foreign);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // Bytes 18 and 19 are the write and read versions, 1 for a rollback journal and 2 for
            // WAL. Writing 1 and 2 gives the mixed header that journal_mode alone does not
            // produce.
            file.seek(18);
            file.write(QByteArray(1, *c.writeVersion) + '\x02');
        }
        const QStringList before = QDir(otherProgram.path()).entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(before, QStringList{c.name});
        const QByteArray bytes = hashOf(foreign);
        // The second round opens the file after the first has closed it, so leavings of the shared
        // open would also disturb the read-only one.
        for (const Database::OpenMode mode : {Database::OpenMode::Shared, Database::OpenMode::ReadOnly}) {
            auto other = Database::open(foreign, mode);
            ASSERT_TRUE(other) << lastError().description.toStdString();
            auto rs = other->openRecordset("asiakas");
            ASSERT_TRUE(rs);
            EXPECT_EQ(text(*rs, "nimi"), "Oy");
            rs.reset();
            other.reset();
            // An ordinary open of a WAL file makes -wal and -shm files beside it; a listing equal
            // to the first shows that none stayed, and the hash that the header was not switched
            // either.
            EXPECT_EQ(QDir(otherProgram.path()).entryList(QDir::Files | QDir::Hidden), before);
            EXPECT_EQ(hashOf(foreign), bytes);
        }
    }
}

TEST_F(DatabaseTest, OurFileOpenedReadOnlyIsReadAndNeverWritten)
{
    createAccounts();
    addAccount("1910", "Pankki", 125.5);
    ASSERT_TRUE(db->createProperty("Tilit", QString(), "Käsittelytapa", PropertyText, "Oma"));
    // Closed before the permissions change and the hash, so that everything written above is in
    // the file by then.
    db.reset();
    // A file that cannot be written (restored from a CD, say) opens too.
    QFile::setPermissions(path(), QFile::ReadOwner);
    const QByteArray before = hashOf(path());

    auto ro = Database::open(path(), Database::OpenMode::ReadOnly);
    ASSERT_TRUE(ro) << lastError().description.toStdString();
    EXPECT_TRUE(ro->isReadOnly());
    EXPECT_EQ(ro->collatingOrder(), SortFinnish);
    EXPECT_EQ(ro->property("Tilit", QString(), "Käsittelytapa")->toString(), "Oma");
    auto rs = ro->openRecordset("Tilit");
    ASSERT_TRUE(rs);
    EXPECT_EQ(text(*rs, "Tilin_nimi"), "Pankki");
    EXPECT_FALSE(rs->edit());
    EXPECT_EQ(lastError().number, DatabaseReadOnly);
    EXPECT_FALSE(rs->addNew());
    EXPECT_EQ(lastError().number, DatabaseReadOnly);
    // A recordset opened by table name and a dynaset made from a query are both tried, since each
    // must refuse edits.
    auto dynaset = ro->openRecordset("Select Tilinro from Tilit", RecordsetType::Dynaset);
    ASSERT_TRUE(dynaset);
    EXPECT_FALSE(dynaset->edit());
    EXPECT_EQ(lastError().number, DatabaseReadOnly);
    EXPECT_FALSE(ro->execute("Update Tilit set Tilin_nimi='Kassa'"));
    EXPECT_EQ(lastError().number, DatabaseReadOnly);
    // Properties are stored in the file as well, so setting one is a write and is refused with the
    // same number.
    EXPECT_FALSE(ro->setProperty("Tilit", QString(), "Käsittelytapa", "Muu"));
    EXPECT_EQ(lastError().number, DatabaseReadOnly);
    rs.reset();
    dynaset.reset();
    ro.reset();
    EXPECT_EQ(hashOf(path()), before);
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(DatabaseTest, NewFileSettingsAndCollatingOrder)
{
    EXPECT_EQ(db->collatingOrder(), SortFinnish);
    SqliteStatement st;
    st.prepare(db->handle(), "PRAGMA journal_mode");
    ASSERT_EQ(st.step(), SQLITE_ROW);
    // With a rollback journal the committed data stands in the one file, so it can be copied once
    // closed. FULL, checked below, makes SQLite sync at the critical moments of a commit.
    EXPECT_EQ(st.column(0).toString(), "delete");
    st.prepare(db->handle(), "PRAGMA synchronous");
    ASSERT_EQ(st.step(), SQLITE_ROW);
    EXPECT_EQ(st.column(0).toInt(), 2);  // FULL
    // The locale string chooses the order: LANGID=0x0409 gives SortGeneral, where the fixture's
    // file has SortFinnish.
    auto general = Database::create(path("Yleinen.mdb"), ";LANGID=0x0409;CP=1252;COUNTRY=0");
    ASSERT_TRUE(general);
    // Closed and opened again, so the order checked next must come from the file itself.
    general.reset();
    EXPECT_EQ(Database::open(path("Yleinen.mdb"))->collatingOrder(), SortGeneral);
    // Creating over an existing file is refused, so a database cannot be emptied by mistake.
    EXPECT_FALSE(Database::create(path("Yleinen.mdb")));
}

TEST_F(DatabaseTest, NamesMatchWithoutRegardToCaseAndIndexNamesArePerTable)
{
    createAccounts();
    TableDef vouchers("Tosite");
    vouchers.appendField({"Tositelaji", DataType::Text, 4});
    FieldDef id{"Yksilöinti", DataType::Long};
    id.attributes = AutoIncrField;
    vouchers.appendField(id);
    // In SQLite tables and indexes share one set of names, while here an index name belongs to its
    // table. This index must therefore be stored in a way that leaves the name Tositelaji free for
    // the table made next.
    vouchers.appendIndex({"Tositelaji", {{"Tositelaji"}}});
    // The third value makes the index primary, as the reopened definition confirms below; a fourth
    // one would make it unique.
    vouchers.appendIndex({"Yksilöinti", {{"Yksilöinti"}}, true});
    ASSERT_TRUE(db->appendTableDef(vouchers)) << lastError().description.toStdString();
    TableDef types("Tositelaji");  // a table named like Tosite's index
    types.appendField({"Tositelaji", DataType::Text, 4, false});
    types.appendIndex({"Tositelaji", {{"Tositelaji"}}, true});
    ASSERT_TRUE(db->appendTableDef(types)) << lastError().description.toStdString();

    EXPECT_EQ(db->tableNames(), (QStringList{"Tilit", "Tosite", "Tositelaji"}));
    // A table made after a drop comes last, also when the file is opened again.
    ASSERT_TRUE(db->deleteTableDef("Tilit"));
    createAccounts();
    db.reset();
    db = Database::open(path());
    EXPECT_EQ(db->tableNames(), (QStringList{"Tosite", "Tositelaji", "Tilit"}));
    EXPECT_EQ(db->storedTableName("TOSITE"), "Tosite");
    // The folding must cover Ö as well, which SQLite's built-in NOCASE does not, since it folds
    // just the letters A to Z. Places count from 0, so 4 is the fifth field.
    EXPECT_EQ(db->table("tilit")->fieldIndex("YKSILÖINTI"), 4);
    auto def = db->tableDef("tosite");
    ASSERT_TRUE(def);
    EXPECT_TRUE(def->index("YKSILÖINTI")->primary);
    EXPECT_FALSE(db->tableDef("Puuttuva"));
    EXPECT_EQ(lastError().number, ItemNotFound);
}

TEST_F(DatabaseTest, DefinitionChangesOnStoredTables)
{
    createAccounts();
    // Two rows with the same Tilinro, so that a unique index on it cannot be built later.
    addAccount("1910", "Pankki");
    addAccount("1910", "Pankki 2");
    auto def = db->tableDef("Tilit");
    ASSERT_TRUE(def);
    ASSERT_TRUE(def->appendField({"Luokitus", DataType::Text, 10}));
    // The definition at hand follows its own changes and need not be fetched again.
    EXPECT_TRUE(def->field("luokitus"));
    EXPECT_FALSE(def->appendField({"LUOKITUS", DataType::Long}));
    EXPECT_EQ(lastError().number, FieldAlreadyExists);

    // Not primary but unique: the stored rows are checked while the index is built, and 1910
    // stands there twice.
    EXPECT_FALSE(def->appendIndex({"Ainutlaatuinen", {{"Tilinro"}}, false, true}));
    EXPECT_EQ(lastError().number, DuplicateKey);
    EXPECT_FALSE(def->appendIndex({"Toinen", {{"Tilin_nimi"}}, true}));
    EXPECT_EQ(lastError().number, 3283);  // one primary index only
    EXPECT_FALSE(def->appendIndex({"Puuttuva", {{"Ei_kenttää"}}}));
    EXPECT_EQ(lastError().number, ItemNotFound);
    // The sign before each name gives its direction, + ascending and - descending, and
    // fieldsText() must give the same text back.
    ASSERT_TRUE(def->appendIndex({"Kaksi", IndexDef::parseFields("+Tilinro;-Tilin_nimi")}));
    EXPECT_EQ(def->index("kaksi")->fieldsText(), "+Tilinro;-Tilin_nimi");

    // A field goes with its indexes and properties; the rows keep the other fields.
    ASSERT_TRUE(db->createProperty("Tilit", "Tilin_nimi", "Muoto", PropertyText, "@"));
    // Kaksi uses Tilin_nimi as its second field, and the loss of one field takes the whole index
    // with it.
    ASSERT_TRUE(def->deleteField("TILIN_NIMI")) << lastError().description.toStdString();
    EXPECT_FALSE(def->index("Kaksi"));
    EXPECT_FALSE(db->property("Tilit", "Tilin_nimi", "Muoto"));
    auto rs = db->openRecordset("Tilit");
    EXPECT_EQ(text(*rs, "Tilinro"), "1910");
    EXPECT_EQ(rs->fieldIndex("Tilin_nimi"), -1);
}

TEST_F(DatabaseTest, DefinitionsChangeWhileARecordsetWalksTheTable)
{
    createAccounts();
    addAccount("1910", "Pankki");
    addAccount("3000", "Myynti");
    auto rs = db->openRecordset("Tilit");
    ASSERT_TRUE(rs->moveFirst());  // its statement stands in the middle of the table
    ASSERT_TRUE(db->appendIndex("Tilit", {"Nimi", {{"Tilin_nimi"}}})) << lastError().description.toStdString();
    ASSERT_TRUE(rs->setIndex("Nimi"));  // an index made after the recordset was opened
    // By name Myynti comes before Pankki, the reverse of their account numbers, so the row read
    // next shows that the new index is in use.
    ASSERT_TRUE(rs->moveFirst());
    EXPECT_EQ(text(*rs, "Tilin_nimi"), "Myynti");
    // The recordset stands on Myynti while a field comes and goes. Its place in the index must
    // survive both changes for the step below to reach Pankki.
    ASSERT_TRUE(db->appendField("Tilit", {"Luokka", DataType::Text, 10}));
    ASSERT_TRUE(db->deleteField("Tilit", "Luokka"));
    ASSERT_TRUE(rs->moveNext());
    EXPECT_EQ(text(*rs, "Tilin_nimi"), "Pankki");
}

TEST_F(DatabaseTest, AnAutonumberAddedLaterNumbersTheRows)
{
    TableDef t("Muistio");
    t.appendField({"Teksti", DataType::Memo});
    ASSERT_TRUE(db->appendTableDef(t));
    ASSERT_TRUE(db->execute("INSERT INTO Muistio (Teksti) VALUES ('eka')"));
    ASSERT_TRUE(db->execute("INSERT INTO Muistio (Teksti) VALUES ('toka')"));
    // The rows already stored get numbers in the order they were written, eka 1 and toka 2,
    // instead of being left without one.
    FieldDef id{"Nro", DataType::Long};
    id.attributes = AutoIncrField;
    ASSERT_TRUE(db->appendField("Muistio", id)) << lastError().description.toStdString();
    auto rs = db->openRecordset("SELECT Teksti, Nro FROM Muistio ORDER BY Nro");
    ASSERT_TRUE(rs);
    EXPECT_EQ(text(*rs, "Nro"), "1");
    rs->moveNext();
    EXPECT_EQ(text(*rs, "Teksti"), "toka");
    EXPECT_EQ(text(*rs, "Nro"), "2");
}

TEST_F(DatabaseTest, NamesAreQuotedNotSpliced)
{
    createAccounts();
    // Pasted into a statement as it is, the quote would end the name and the rest would drop
    // Tilit. The field name below holds both kinds of quote.
    const QString odd = "x\"; DROP TABLE Tilit; --";
    TableDef t(odd);
    t.appendField({"a'b\"c", DataType::Long});
    ASSERT_TRUE(db->appendTableDef(t)) << lastError().description.toStdString();
    EXPECT_TRUE(db->table("Tilit"));
    EXPECT_TRUE(db->table(odd));
    // Brackets enclose names in the SQL dialect, so a name containing them is refused, as is
    // MSysFields, which belongs to the catalogue.
    EXPECT_FALSE(db->appendTableDef(TableDef("bad[name]")));
    EXPECT_FALSE(db->appendTableDef(TableDef("MSysFields")));
    // The odd text is taken as a table name even though it contains a semicolon and SQL words.
    auto rs = db->openRecordset(odd);
    ASSERT_TRUE(rs);
    ASSERT_TRUE(rs->addNew());
    ASSERT_TRUE(rs->setValue(0, 5));
    ASSERT_TRUE(rs->update());
    EXPECT_EQ(rs->recordCount(), 1);
}

TEST_F(DatabaseTest, CustomAndBuiltInProperties)
{
    createAccounts();
    EXPECT_FALSE(db->property("Tilit", "Tilinro", "Muoto"));
    EXPECT_EQ(lastError().number, PropertyNotFound);
    // Setting changes a property that exists and does not make a new one; that takes
    // createProperty, which in turn refuses a name already there in any case of letters.
    EXPECT_FALSE(db->setProperty("Tilit", "Tilinro", "Muoto", "x"));
    EXPECT_EQ(lastError().number, PropertyNotFound);
    ASSERT_TRUE(db->createProperty("Tilit", "Tilinro", "Muoto", PropertyText, "######,##0.00"));
    EXPECT_FALSE(db->createProperty("Tilit", "Tilinro", "MUOTO", PropertyText, "y"));
    EXPECT_EQ(db->property("tilit", "TILINRO", "muoto")->toString(), "######,##0.00");
    ASSERT_TRUE(db->setProperty("Tilit", "Tilinro", "Muoto", "0"));
    EXPECT_EQ(db->property("Tilit", "Tilinro", "Muoto")->toString(), "0");
    ASSERT_TRUE(db->createProperty("Tilit", QString(), "Käsittelytapa", PropertyText, "Oma"));
    // A property of the table itself has an empty field name, and the table's definition finds it
    // as well as the database does.
    EXPECT_EQ(db->tableDef("Tilit")->property("käsittelytapa")->toString(), "Oma");
    ASSERT_TRUE(db->deleteProperty("Tilit", "Tilinro", "Muoto"));
    EXPECT_FALSE(db->deleteProperty("Tilit", "Tilinro", "Muoto"));

    // These were never created: they are answered from the field's definition. A text field gives
    // its declared length, 6, and a Currency field its 8 bytes.
    EXPECT_EQ(db->property("Tilit", "Tilinro", "Type")->toInt(), int(DataType::Text));
    EXPECT_EQ(db->property("Tilit", "Tilinro", "Size")->toInt(), 6);
    EXPECT_EQ(db->property("Tilit", "Saldo", "Size")->toInt(), 8);
    // Other attribute bits may be set beside this one, so it is masked out before the comparison.
    EXPECT_EQ(db->property("Tilit", "Yksilöinti", "Attributes")->toInt() & AutoIncrField, AutoIncrField);
    EXPECT_TRUE(db->propertyNames("Tilit", QString()).contains("Käsittelytapa"));
    // Properties survive closing.
    db.reset();
    db = Database::open(path());
    EXPECT_EQ(db->property("Tilit", QString(), "Käsittelytapa")->toString(), "Oma");
}

TEST_F(DatabaseTest, DataDefinitionInSqlKeepsTheCatalogueInStep)
{
    createAccounts();
    addAccount("1910", "Pankki", 10.5);
    // The blank inside the brackets and the lower-case words are accepted. The catalogue must
    // learn the new column at once, since the next statement writes it.
    ASSERT_TRUE(db->execute("alter table Tilit add column TMP text( 60)")) << lastError().description.toStdString();
    EXPECT_EQ(db->table("Tilit")->field("TMP")->effectiveSize(), 60);
    ASSERT_TRUE(db->execute("UPDATE Tilit set TMP=Tilin_nimi"));
    ASSERT_TRUE(db->execute("alter table Tilit drop column TMP"));
    EXPECT_FALSE(db->table("Tilit")->field("TMP"));

    // The copy keeps the declared types and lengths, Currency and 6, which the values alone would
    // not tell.
    ASSERT_TRUE(db->execute("select * into Tilit_20101231 from Tilit")) << lastError().description.toStdString();
    const TableSchema* copy = db->table("Tilit_20101231");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->field("Saldo")->type, DataType::Currency);
    EXPECT_EQ(copy->field("Tilinro")->effectiveSize(), 6);
    // Tilit may have an index of the same name, as index names are kept apart by table.
    ASSERT_TRUE(db->execute("Create  index Tilinro on Tilit_20101231 (Tilinro) with primary")) << lastError().description.toStdString();
    EXPECT_TRUE(db->tableDef("Tilit_20101231")->index("Tilinro")->primary);

    ASSERT_TRUE(db->execute("select Tilinro, Saldo * 2 as Tupla into Laskettu from Tilit")) << lastError().description.toStdString();
    EXPECT_EQ(db->table("Laskettu")->field("Tupla")->type, DataType::Currency);  // money times a whole number
    // 10.5 times 2 is stored as money, so it equals 21 exactly.
    auto rs = db->openRecordset("Laskettu");
    EXPECT_EQ(rs->value("Tupla")->value<Currency>(), Currency::fromInteger(21));

    ASSERT_TRUE(db->execute("Drop table Tilit_20101231"));
    EXPECT_FALSE(db->table("Tilit_20101231"));
    // The first drop removed the table from the catalogue too, so the second finds nothing and
    // fails.
    EXPECT_FALSE(db->execute("Drop table Tilit_20101231"));
}

}  // namespace
}  // namespace zelvo::jet::test
