/*
 * Gives each test a new, empty database in a temporary folder of its own. SetUp makes the folder
 * and the file, so a derived fixture calls it before using the helpers. createAccounts then adds
 * the Tilit table, and addAccount writes rows to it one at a time through a recordset. Both report
 * failures through gtest.
 */
#pragma once
// A temporary folder with a new database, and small helpers to fill it.

#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace zelvo::jet::test {

class JetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        db = Database::create(path());
        ASSERT_TRUE(db) << lastError().description.toStdString();
    }
    QString path(const QString& name = QStringLiteral("Zelvo.mdb")) const { return folder.filePath(name); }

    // Tilit-like table: Tilinro TEXT(6) indexed (not unique), Tilin_nimi TEXT(100), Saldo CURRENCY,
    // Yksilöinti autonumber with the primary index.
    void createAccounts()
    {
        TableDef t(QStringLiteral("Tilit"));
        t.appendField({QStringLiteral("Tilinro"), DataType::Text, 6});
        t.appendField({QStringLiteral("Tilin_nimi"), DataType::Text, 100});
        t.appendField({QStringLiteral("Saldo"), DataType::Currency});
        t.appendField({QStringLiteral("Pvm"), DataType::Date});
        FieldDef id{QStringLiteral("Yksilöinti"), DataType::Long};
        id.attributes = AutoIncrField;
        t.appendField(id);
        t.appendIndex({QStringLiteral("Tilinro"), {{QStringLiteral("Tilinro")}}});
        t.appendIndex({QStringLiteral("Yksilöinti"), {{QStringLiteral("Yksilöinti")}}, true});
        ASSERT_TRUE(db->appendTableDef(t)) << lastError().description.toStdString();
    }
    // Without a saldo an empty variant is written to the field.
    void addAccount(const QString& number, const QString& name, const QVariant& saldo = QVariant())
    {
        // The table is opened anew for each row; the values are set between addNew and update, and
        // update is what stores them.
        auto rs = db->openRecordset(QStringLiteral("Tilit"));
        ASSERT_TRUE(rs);
        ASSERT_TRUE(rs->addNew());
        ASSERT_TRUE(rs->setValue(QStringLiteral("Tilinro"), number));
        ASSERT_TRUE(rs->setValue(QStringLiteral("Tilin_nimi"), name));
        ASSERT_TRUE(rs->setValue(QStringLiteral("Saldo"), saldo));
        ASSERT_TRUE(rs->update()) << lastError().description.toStdString();
    }
    // A failed read comes back as a text with the error number, so it shows in the comparison
    // instead of stopping the test.
    QString text(Recordset& rs, const QString& field)
    {
        const auto v = rs.value(field);
        return v ? v->toString() : QStringLiteral("<error %1>").arg(lastError().number);
    }

    // Declared before db so that it is destroyed after it: the database lets go of its file before
    // the folder is removed.
    QTemporaryDir folder;
    std::unique_ptr<Database> db;
};

}  // namespace zelvo::jet::test
