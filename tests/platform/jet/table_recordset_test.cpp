#include "JetTestSupport.h"

#include <sqlite3.h>

namespace zelvo::jet::test {
namespace {

class TableRecordsetTest : public JetTest {
protected:
    // Entries keyed by voucher type and number: rows 1..8 in insertion order.
    void createEntries()
    {
        TableDef t("Vienti");
        t.appendField({"Tositelaji", DataType::Text, 4});
        t.appendField({"Tositenumero", DataType::Double});
        t.appendField({"Selitys", DataType::Text, 20});
        FieldDef id{"Yksilöinti", DataType::Long};
        id.attributes = AutoIncrField;
        t.appendField(id);
        t.appendIndex({"Tosite", {{"Tositelaji"}, {"Tositenumero"}}});
        t.appendIndex({"Yksilöinti", {{"Yksilöinti"}}, true});
        ASSERT_TRUE(db->appendTableDef(t));
        const struct { const char* type; double number; const char* text; } rows[] = {
            {"M", 2, "m2"}, {"A", 1, "a1"}, {"M", 1, "m1"}, {"Ö", 1, "ö1"},
            {"a", 1, "a1 toinen"}, {"M", 10, "m10"}, {nullptr, 5, "tyhjä"}, {"Z", 3, "z3"},
        };
        auto rs = db->openRecordset("Vienti");
        for (const auto& r : rows) {
            ASSERT_TRUE(rs->addNew());
            rs->setValue("Tositelaji", r.type ? QVariant(QString::fromUtf8(r.type)) : QVariant());
            rs->setValue("Tositenumero", r.number);
            rs->setValue("Selitys", QString::fromUtf8(r.text));
            ASSERT_TRUE(rs->update()) << lastError().description.toStdString();
        }
    }
    QStringList walk(Recordset& rs, bool backwards = false)
    {
        QStringList texts;
        backwards ? rs.moveLast() : rs.moveFirst();
        while (!(backwards ? rs.bof() : rs.eof())) {
            texts << text(rs, "Selitys");
            backwards ? rs.movePrevious() : rs.moveNext();
        }
        return texts;
    }
};

TEST_F(TableRecordsetTest, WalksInIndexOrderBothWays)
{
    createEntries();
    auto rs = db->openRecordset("Vienti");
    EXPECT_EQ(rs->index(), "");
    EXPECT_EQ(walk(*rs), (QStringList{"m2", "a1", "m1", "ö1", "a1 toinen", "m10", "tyhjä", "z3"}));
    ASSERT_TRUE(rs->setIndex("TOSITE"));
    // Null keys first; equal keys ("A" and "a") in the order they were added; Ö after Z.
    const QStringList ordered{"tyhjä", "a1", "a1 toinen", "m1", "m2", "m10", "z3", "ö1"};
    EXPECT_EQ(walk(*rs), ordered);
    QStringList reversed = ordered;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(walk(*rs, true), reversed);
    EXPECT_EQ(rs->recordCount(), 8);
    // A descending index: largest first, Null keys last.
    ASSERT_TRUE(db->appendIndex("Vienti", {"Laskeva", IndexDef::parseFields("-Tositelaji;+Tositenumero")}));
    ASSERT_TRUE(rs->setIndex("Laskeva"));
    const QStringList descending{"ö1", "z3", "m1", "m2", "m10", "a1", "a1 toinen", "tyhjä"};
    EXPECT_EQ(walk(*rs), descending);
    QStringList ascending = descending;
    std::reverse(ascending.begin(), ascending.end());
    EXPECT_EQ(walk(*rs, true), ascending);
}

// A record is read straight from the walk's statement while it stands there, and from a copy once
// the statement is let go (here by Edit): both reads give the same values, Nulls and types.
TEST_F(TableRecordsetTest, ValuesReadDuringAWalkAreTheValuesOfTheRecord)
{
    const struct { const char* name; DataType type; QVariant value; } fields[] = {
        {"Teksti", DataType::Text, QStringLiteral("Äyriäinen")},
        {"Muistio", DataType::Memo, QStringLiteral("pitkä teksti")},
        {"Kylla", DataType::Boolean, true},
        {"Tavu", DataType::Byte, 200},
        {"Kokonais", DataType::Integer, -3000},
        {"Pitka", DataType::Long, 123456789},
        {"Yksin", DataType::Single, 1.5},
        {"Kaksin", DataType::Double, 2.25},
        {"Raha", DataType::Currency, QVariant::fromValue(*Currency::fromText(QStringLiteral("-1234.5678")))},
        {"Paiva", DataType::Date, QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10), Qt::UTC)},
        {"Tyhja", DataType::Text, QVariant()},
    };
    TableDef t("Arvot");
    for (const auto& f : fields)
        t.appendField({f.name, f.type});
    ASSERT_TRUE(db->appendTableDef(t));
    auto rs = db->openRecordset("Arvot");
    ASSERT_TRUE(rs->addNew());
    for (const auto& f : fields)
        ASSERT_TRUE(rs->setValue(f.name, f.value)) << f.name;
    ASSERT_TRUE(rs->update()) << lastError().description.toStdString();
    ASSERT_TRUE(rs->addNew());
    ASSERT_TRUE(rs->update());  // a record of Nulls

    for (int row = 0; row < 2; ++row) {
        row == 0 ? rs->moveFirst() : rs->moveNext();
        ASSERT_FALSE(rs->eof());
        QVariantList walked;
        for (const auto& f : fields)
            walked << rs->value(f.name).value_or(QStringLiteral("<virhe>"));
        ASSERT_TRUE(rs->edit());
        ASSERT_TRUE(rs->cancelUpdate());
        for (int i = 0; i < int(std::size(fields)); ++i) {
            const QVariant copied = rs->value(fields[i].name).value_or(QStringLiteral("<virhe>"));
            SCOPED_TRACE(std::string(fields[i].name) + " row " + std::to_string(row));
            EXPECT_EQ(walked[i].isNull(), row == 1 || !fields[i].value.isValid());
            EXPECT_EQ(walked[i].metaType(), copied.metaType());
            EXPECT_EQ(walked[i], copied);
            if (row == 0 && fields[i].type != DataType::Single) {
                EXPECT_EQ(walked[i], fields[i].value);
            }
        }
    }
}

// A walk reads only the fields asked for: one asked for the first time midway is read from that
// record on, and the walk neither skips nor repeats a record; an edit after reading one field
// keeps the others.
TEST_F(TableRecordsetTest, FieldsFirstAskedForMidwayAreReadFromThereOn)
{
    createEntries();
    auto rs = db->openRecordset("Vienti");
    ASSERT_TRUE(rs->setIndex("Tosite"));
    QStringList seen;
    int n = 0;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext(), ++n) {
        QString line = text(*rs, "Selitys");
        if (n >= 3)
            line += u' ' + text(*rs, "Tositelaji") + u' ' + text(*rs, "Yksilöinti");
        seen << line;
    }
    EXPECT_EQ(seen, (QStringList{"tyhjä", "a1", "a1 toinen", "m1 M 3", "m2 M 1", "m10 M 6", "z3 Z 8", "ö1 Ö 4"}));

    auto other = db->openRecordset("Vienti");
    ASSERT_TRUE(other->setIndex("Yksilöinti"));
    ASSERT_TRUE(other->seek("=", {6}));
    EXPECT_EQ(text(*other, "Tositenumero"), "10");
    ASSERT_TRUE(other->edit());
    ASSERT_TRUE(other->setValue("Tositenumero", 11));
    ASSERT_TRUE(other->update());
    EXPECT_EQ(text(*other, "Tositelaji") + u' ' + text(*other, "Selitys"), "M m10");
    // The walk in the other index order goes on to the record after the one it stands on.
    ASSERT_TRUE(other->setIndex("Tosite"));
    ASSERT_TRUE(other->moveNext());
    EXPECT_EQ(text(*other, "Selitys"), "z3");
}

TEST_F(TableRecordsetTest, ABookmarkMovesTheWalkToItsRecord)
{
    createEntries();
    auto rs = db->openRecordset("Vienti");
    ASSERT_TRUE(rs->setIndex("Tosite"));
    rs->moveFirst();
    rs->moveNext();  // "a1"
    const auto mark = rs->bookmark();
    ASSERT_TRUE(mark.has_value());
    rs->moveNext();
    rs->moveNext();  // "m1", standing on a live walk
    ASSERT_TRUE(rs->setBookmark(*mark));
    EXPECT_EQ(text(*rs, "Selitys"), "a1");
    rs->moveNext();
    EXPECT_EQ(text(*rs, "Selitys"), "a1 toinen");
    rs->movePrevious();
    EXPECT_EQ(text(*rs, "Selitys"), "a1");
}

// A walk forward steps on without reading each record's rowid: the record it reaches still has
// its own bookmark, and Edit and Delete act on it, in the table's order, on an index, and after
// a Seek that the walk goes on from.
TEST_F(TableRecordsetTest, ARecordReachedByAWalkIsTheOneWrittenAndBookmarked)
{
    createEntries();
    auto rs = db->openRecordset("Vienti");
    for (const QString& index : {QString(), QStringLiteral("Tosite")}) {
        ASSERT_TRUE(rs->setIndex(index));
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            EXPECT_EQ(rs->bookmark(), rs->value("Yksilöinti")->toLongLong()) << text(*rs, "Selitys").toStdString();
    }
    ASSERT_TRUE(rs->seek(">=", {"M", 1}));  // "m1"
    ASSERT_TRUE(rs->moveNext());  // "m2", by the Seek's statement
    EXPECT_EQ(text(*rs, "Selitys"), "m2");
    ASSERT_TRUE(rs->edit());
    ASSERT_TRUE(rs->setValue("Selitys", "m2 muutettu"));
    ASSERT_TRUE(rs->update());
    EXPECT_EQ(rs->lastModified(), 1);
    rs->moveNext();  // "m10"
    ASSERT_TRUE(rs->deleteRecord());
    ASSERT_TRUE(rs->setIndex(QString()));
    EXPECT_EQ(walk(*rs), (QStringList{"m2 muutettu", "a1", "m1", "ö1", "a1 toinen", "tyhjä", "z3"}));
}

// Texts are bound and read back by ways that depend on their length and letters: each comes back
// as it was written, an empty one empty and not Null.
TEST_F(TableRecordsetTest, TextsComeBackAsTheyWereWritten)
{
    TableDef t("Muistio");
    t.appendField({"Teksti", DataType::Memo});
    ASSERT_TRUE(db->appendTableDef(t));
    const QStringList texts{"", "a", "1910", "Åke Öljy äö", QString(128, u'x'), QString(129, u'y'),
                            QString(64, u'z') + QStringLiteral("ä"), QStringLiteral("kuva 😀")};
    auto rs = db->openRecordset("Muistio");
    for (const QString& text : texts) {
        ASSERT_TRUE(rs->addNew());
        ASSERT_TRUE(rs->setValue("Teksti", text));
        ASSERT_TRUE(rs->update()) << lastError().description.toStdString();
    }
    QStringList read;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const QVariant v = *rs->value("Teksti");
        EXPECT_FALSE(v.isNull()) << read.size();
        read << v.toString();
    }
    EXPECT_EQ(read, texts);
}

// A walk whose next step SQLite refuses (here interrupted) reports the error and leaves no current
// record: the one it stood on went with the statement's row and must not read as Null. The same
// for a table walk and for the rows of a query read once.
TEST_F(TableRecordsetTest, AWalkWhoseStepFailsLeavesNoCurrentRecord)
{
    createEntries();
    for (const auto& [source, type] : {std::pair{QStringLiteral("Vienti"), RecordsetType::Table},
                                       std::pair{QStringLiteral("SELECT Selitys FROM Vienti"), RecordsetType::ForwardOnly}}) {
        auto rs = db->openRecordset(source, type);
        ASSERT_TRUE(rs->moveFirst());
        ASSERT_TRUE(rs->moveNext());  // the walk stands on its statement's row
        sqlite3_interrupt(db->handle());
        EXPECT_FALSE(rs->moveNext()) << source.toStdString();
        EXPECT_NE(lastError().number, NoError) << source.toStdString();
        EXPECT_FALSE(rs->hasCurrentRecord()) << source.toStdString();
        EXPECT_FALSE(rs->value("Selitys").has_value()) << source.toStdString();
        EXPECT_EQ(lastError().number, NoCurrentRecord) << source.toStdString();
    }
}

TEST_F(TableRecordsetTest, SeekFindsTheFirstOrTheLastAsTheEngineDoes)
{
    createEntries();
    auto rs = db->openRecordset("Vienti");
    ASSERT_TRUE(rs->setIndex("Tosite"));
    struct Case { const char* op; QVariantList key; const char* found; const char* next; };
    const Case cases[] = {
        {"=", {"m"}, "m1", "m2"},
        {"=", {"M", 10}, "m10", "z3"},
        {"=", {"M", "10"}, "m10", "z3"},      // the key text is taken as the field's number
        {"=", {"a", 1}, "a1", "a1 toinen"},
        {"=", {"M", 3}, nullptr, nullptr},
        {">=", {"M", 3}, "m10", "z3"},
        {">", {"M"}, "z3", "ö1"},
        {">", {"M", 2}, "m10", "z3"},
        {"<", {"M"}, "a1 toinen", "m1"},
        {"<=", {"M"}, "m10", "z3"},
        {"<=", {"M", 5}, "m2", "m10"},
        {"<", {"A"}, nullptr, nullptr},       // nothing before A: Null keys are no match
        {">", {"Ö"}, nullptr, nullptr},
        {">=", {"Å"}, "ö1", nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(rs->seek(c.op, c.key)) << c.op << lastError().description.toStdString();
        EXPECT_EQ(rs->noMatch(), c.found == nullptr) << c.op << " " << c.key.first().toString().toStdString();
        if (!c.found)
            continue;
        EXPECT_EQ(text(*rs, "Selitys").toStdString(), c.found) << c.op;
        rs->moveNext();
        if (c.next)
            EXPECT_EQ(text(*rs, "Selitys").toStdString(), c.next) << c.op;
        else
            EXPECT_TRUE(rs->eof());
    }
}

TEST_F(TableRecordsetTest, SeekRefusals)
{
    createEntries();
    auto rs = db->openRecordset("Vienti");
    EXPECT_FALSE(rs->seek("=", {"M"}));
    EXPECT_EQ(lastError().number, NoCurrentIndex);
    rs->setIndex("Tosite");
    EXPECT_FALSE(rs->seek("=", {"M", 1, 2}));  // more parts than the index has fields
    EXPECT_FALSE(rs->seek("=>", {"M"}));
    EXPECT_FALSE(rs->seek("=", {"M", "kymmenen"}));
    EXPECT_EQ(lastError().number, ConversionError);
    EXPECT_FALSE(rs->setIndex("Puuttuva"));
    EXPECT_EQ(lastError().number, ItemNotFound);
    EXPECT_EQ(rs->index(), "Tosite");
}

TEST_F(TableRecordsetTest, SeekKeysTakeTheTypeOfADateField)
{
    createAccounts();
    ASSERT_TRUE(db->appendIndex("Tilit", {"Pvm", {{"Pvm"}}}));
    auto rs = db->openRecordset("Tilit");
    for (const char* date : {"31.12.2010", "1.2.2011", "15.3.2011"}) {
        rs->addNew();
        rs->setValue("Tilinro", QString::fromLatin1(date).left(2));
        rs->setValue("Pvm", QString::fromLatin1(date));
        ASSERT_TRUE(rs->update());
    }
    rs->setIndex("Pvm");
    ASSERT_TRUE(rs->seek(">=", {"1.1.2011"}));
    EXPECT_EQ(rs->value("Pvm")->toDateTime().date(), QDate(2011, 2, 1));
    ASSERT_TRUE(rs->seek("<", {QDate(2011, 2, 1)}));
    EXPECT_EQ(text(*rs, "Tilinro"), "31");
    ASSERT_TRUE(rs->seek("=", {40575.0}));  // a day number
    EXPECT_EQ(text(*rs, "Tilinro"), "1.");
}

TEST_F(TableRecordsetTest, ChangingTheIndexKeepsTheCurrentRecord)
{
    createEntries();
    auto rs = db->openRecordset("Vienti");
    rs->setIndex("Yksilöinti");
    ASSERT_TRUE(rs->seek("=", {3}));
    EXPECT_EQ(text(*rs, "Selitys"), "m1");
    ASSERT_TRUE(rs->setIndex("Tosite"));
    EXPECT_EQ(text(*rs, "Selitys"), "m1");
    rs->moveNext();
    EXPECT_EQ(text(*rs, "Selitys"), "m2");
    // Switching over to look a record up and back, again and again on the same statement: each
    // lookup shows its own record, and a walk goes on from the last one.
    for (int id : {5, 2, 5}) {
        ASSERT_TRUE(rs->setIndex("Yksilöinti"));
        ASSERT_TRUE(rs->seek("=", {id}));
        ASSERT_TRUE(rs->setIndex("Tosite"));
        EXPECT_EQ(text(*rs, "Selitys"), id == 5 ? "a1 toinen" : "a1");
    }
    rs->moveNext();
    EXPECT_EQ(text(*rs, "Selitys"), "m1");
    // A seek that finds nothing right after one that found a record leaves none current.
    ASSERT_TRUE(rs->setIndex("Yksilöinti"));
    ASSERT_TRUE(rs->seek("=", {5}));
    ASSERT_TRUE(rs->seek("=", {99}));
    EXPECT_TRUE(rs->noMatch());
    EXPECT_FALSE(rs->value("Selitys").has_value());
}

TEST_F(TableRecordsetTest, StateRulesOfAnEmptyTable)
{
    createAccounts();
    auto rs = db->openRecordset("Tilit");
    EXPECT_TRUE(rs->bof());
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 0);
    struct Step { const char* what; bool ok; int error; };
    const std::vector<std::pair<Step, std::function<bool()>>> steps{
        {{"read", false, NoCurrentRecord}, [&] { return rs->value("Tilinro").has_value(); }},
        {{"moveNext", false, NoCurrentRecord}, [&] { return rs->moveNext(); }},
        {{"moveFirst", false, NoCurrentRecord}, [&] { return rs->moveFirst(); }},
        {{"edit", false, NoCurrentRecord}, [&] { return rs->edit(); }},
        {{"delete", false, NoCurrentRecord}, [&] { return rs->deleteRecord(); }},
        {{"set", false, UpdateWithoutEdit}, [&] { return rs->setValue("Tilinro", "1"); }},
        {{"update", false, UpdateWithoutEdit}, [&] { return rs->update(); }},
        {{"cancel", false, UpdateWithoutEdit}, [&] { return rs->cancelUpdate(); }},
        {{"unknown field", false, ItemNotFound}, [&] { return rs->value("Puuttuva").has_value(); }},
        {{"seek", true, NoError}, [&] { rs->setIndex("Tilinro"); return rs->seek("=", {"1"}) && rs->noMatch(); }},
    };
    for (const auto& [step, action] : steps) {
        EXPECT_EQ(action(), step.ok) << step.what;
        EXPECT_EQ(lastError().number, step.error) << step.what;
    }
}

TEST_F(TableRecordsetTest, AddEditDeleteAsTheEngineDoes)
{
    createAccounts();
    addAccount("1910", "Pankki");
    auto rs = db->openRecordset("Tilit");
    ASSERT_TRUE(rs->addNew());
    // The autonumber is there before the record is saved.
    EXPECT_EQ(rs->value("Yksilöinti")->toInt(), 2);
    EXPECT_FALSE(rs->setValue("Yksilöinti", 7));
    ASSERT_TRUE(rs->setValue("Tilinro", "3000"));
    EXPECT_FALSE(rs->setValue("Tilinro", "3000000"));
    EXPECT_EQ(lastError().number, FieldTooSmall);
    ASSERT_TRUE(rs->setValue("Saldo", "250.75"));
    ASSERT_TRUE(rs->update());
    // The record that was current before AddNew stays current.
    EXPECT_EQ(text(*rs, "Tilinro"), "1910");
    ASSERT_TRUE(rs->setBookmark(*rs->lastModified()));
    EXPECT_EQ(rs->value("Saldo")->value<zelvo::Currency>().toText(), "250.75");

    ASSERT_TRUE(rs->edit());
    rs->setValue("Tilin_nimi", "Myynti");
    rs->moveFirst();  // moving drops the edit
    EXPECT_EQ(rs->editMode(), EditMode::None);
    rs->moveLast();
    EXPECT_EQ(text(*rs, "Tilin_nimi"), "");

    ASSERT_TRUE(rs->deleteRecord());
    EXPECT_FALSE(rs->value("Tilinro"));
    EXPECT_EQ(lastError().number, RecordDeleted);
    ASSERT_TRUE(rs->movePrevious());
    EXPECT_EQ(text(*rs, "Tilinro"), "1910");
    EXPECT_EQ(rs->recordCount(), 1);
}

TEST_F(TableRecordsetTest, KeyRulesOnUpdate)
{
    TableDef t("Tositelaji");
    t.appendField({"Tositelaji", DataType::Text, 4, false});
    t.appendField({"Nimi", DataType::Text, 50});
    t.appendIndex({"Tositelaji", {{"Tositelaji"}}, true});
    ASSERT_TRUE(db->appendTableDef(t));
    auto rs = db->openRecordset("Tositelaji");
    const struct { QVariant code; int error; } cases[] = {
        {"Ä", NoError}, {"ä", DuplicateKey}, {QVariant(), IndexNullValue}, {"B", NoError},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(rs->addNew());
        rs->setValue("Tositelaji", c.code);
        EXPECT_EQ(rs->update(), c.error == NoError) << c.code.toString().toStdString();
        EXPECT_EQ(lastError().number, c.error);
        if (c.error != NoError) {
            EXPECT_EQ(rs->editMode(), EditMode::AddNew);  // the record stays to be mended
            rs->cancelUpdate();
        }
    }
    ASSERT_TRUE(rs->addNew());
    EXPECT_FALSE(rs->setValue("Tositelaji", ""));
    EXPECT_EQ(lastError().number, ZeroLengthNotAllowed);
}

TEST_F(TableRecordsetTest, SeesWhatSqlAndOtherRecordsetsWrite)
{
    createAccounts();
    addAccount("1910", "Pankki");
    addAccount("3000", "Myynti");
    auto slot = db->openRecordset("Tilit");
    auto other = db->openRecordset("Tilit");
    slot->setIndex("Tilinro");
    ASSERT_TRUE(slot->moveFirst());
    EXPECT_EQ(text(*slot, "Tilin_nimi"), "Pankki");
    ASSERT_TRUE(db->execute("UPDATE Tilit SET Tilin_nimi='Pankkitili' WHERE Tilinro='1910'"));
    EXPECT_EQ(text(*slot, "Tilin_nimi"), "Pankkitili");
    ASSERT_TRUE(db->execute("INSERT INTO Tilit (Tilinro, Tilin_nimi) VALUES ('2000', 'Oma pääoma')"));
    ASSERT_TRUE(slot->moveNext());
    EXPECT_EQ(text(*slot, "Tilinro"), "2000");
    other->setIndex("Tilinro");
    ASSERT_TRUE(other->seek("=", {"3000"}));
    ASSERT_TRUE(other->deleteRecord());
    ASSERT_TRUE(slot->moveNext());
    EXPECT_TRUE(slot->eof());
    EXPECT_EQ(slot->recordCount(), 2);
}

TEST_F(TableRecordsetTest, AutoNumbersFollowOnWhateverWroteTheTable)
{
    createAccounts();
    auto first = db->openRecordset("Tilit");
    auto second = db->openRecordset("Tilit");
    const auto add = [&](Recordset& rs) {
        EXPECT_TRUE(rs.addNew());
        const int number = rs.value("Yksilöinti")->toInt();
        EXPECT_TRUE(rs.setValue("Tilinro", QString::number(number)));
        EXPECT_TRUE(rs.update()) << lastError().description.toStdString();
        return number;
    };
    EXPECT_EQ(add(*first), 1);
    EXPECT_EQ(add(*first), 2);
    EXPECT_EQ(add(*second), 3);
    EXPECT_EQ(add(*first), 4);
    ASSERT_TRUE(db->execute("INSERT INTO Tilit (Tilinro) VALUES ('x')"));
    EXPECT_EQ(add(*first), 6);
    ASSERT_TRUE(db->beginTrans());
    EXPECT_EQ(add(*first), 7);
    ASSERT_TRUE(db->rollback());
    EXPECT_EQ(add(*first), 7);
    ASSERT_TRUE(first->addNew());
    ASSERT_TRUE(first->cancelUpdate());
    EXPECT_EQ(add(*first), 8);
}

TEST_F(TableRecordsetTest, ANewRecordMayTakeAGivenAutoNumberButAStoredOneKeepsItsOwn)
{
    createAccounts();
    auto rs = db->openRecordset("Tilit");
    for (const char* number : {"a", "b", "c"}) {
        ASSERT_TRUE(rs->addNew());
        rs->setValue("Tilinro", QString::fromLatin1(number));
        ASSERT_TRUE(rs->update());
    }
    ASSERT_TRUE(db->execute("DELETE FROM Tilit WHERE Tilinro='b'"));
    ASSERT_TRUE(rs->addNew());
    EXPECT_FALSE(rs->setValue("Yksilöinti", 2));
    ASSERT_TRUE(rs->setAutoNumber(2));
    ASSERT_TRUE(rs->setValue("Tilinro", "b2"));
    ASSERT_TRUE(rs->update()) << lastError().description.toStdString();
    // The next number follows the highest, not the one given.
    ASSERT_TRUE(rs->addNew());
    EXPECT_EQ(rs->value("Yksilöinti")->toInt(), 4);
    ASSERT_TRUE(rs->setValue("Tilinro", "d"));
    ASSERT_TRUE(rs->update()) << lastError().description.toStdString();
    rs->setIndex("Yksilöinti");
    ASSERT_TRUE(rs->seek("=", {2}));
    EXPECT_EQ(text(*rs, "Tilinro"), "b2");
    EXPECT_FALSE(rs->setAutoNumber(9));
}

TEST_F(TableRecordsetTest, AClosedRecordsetRefusesWork)
{
    createAccounts();
    auto rs = db->openRecordset("Tilit");
    EXPECT_EQ(db->recordsets().size(), 1);
    rs->close();
    EXPECT_FALSE(rs->isOpen());
    EXPECT_FALSE(rs->moveFirst());
    EXPECT_EQ(lastError().number, ObjectClosed);
    EXPECT_TRUE(db->recordsets().isEmpty());
    auto open = db->openRecordset("Tilit");
    db->close();
    EXPECT_FALSE(open->isOpen());
}

}  // namespace
}  // namespace zelvo::jet::test
