// Queries that come again reuse their translation and prepared statement; what they give must
// still follow the tables, the catalogue and the values bound.
#include "JetTestSupport.h"

namespace zelvo::jet::test {
namespace {

// Runs the same query texts repeatedly through one database and changes something between the
// runs: the bound values, the rows, the fields of a table or the data behind crosstab headings. A
// result left over from an earlier run would then show as a wrong row, field or error. SetUp gives
// each test the accounts 1910 and 3000, which the expected rows and counts build on.
class StatementCacheTest : public JetTest {
protected:
    void SetUp() override
    {
        JetTest::SetUp();
        createAccounts();
        addAccount("1910", "Pankki", 100);
        addAccount("3000", "Myynti", -50);
    }
    // The rows of a query as "field=value;…" lines.
    QStringList rows(const QString& sql, const QVariantList& parameters = {})
    {
        QStringList lines;
        auto rs = db->openForwardOnly(sql, parameters);
        // A failed open comes back as a single "<error number>" line, so a refusal can be compared
        // in the same way as rows.
        if (!rs)
            return {QStringLiteral("<error %1>").arg(lastError().number)};
        for (; !rs->eof(); rs->moveNext()) {
            QStringList cells;
            // A Null and a value that cannot be read both print as empty text, so these lines
            // cannot tell them apart.
            for (int i = 0; i < rs->fieldCount(); ++i)
                cells << rs->field(i).def.name + u'=' + rs->value(i).value_or(QVariant()).toString();
            lines << cells.join(u';');
        }
        return lines;
    }
};

TEST_F(StatementCacheTest, AQueryAgainBindsItsNewValuesAndSeesNewRows)
{
    const QString sql = QStringLiteral("SELECT Tilinro FROM Tilit WHERE Tilinro >= ? ORDER BY Tilinro");
    EXPECT_EQ(rows(sql, {"1000"}), (QStringList{"Tilinro=1910", "Tilinro=3000"}));
    EXPECT_EQ(rows(sql, {"2000"}), (QStringList{"Tilinro=3000"}));
    addAccount("2870", "Velat");
    EXPECT_EQ(rows(sql, {"2000"}), (QStringList{"Tilinro=2870", "Tilinro=3000"}));
    // The value "2000" bound by the run before must not linger: without parameters the query is
    // refused.
    EXPECT_EQ(rows(sql, {}), (QStringList{"<error 3061>"}));
}

TEST_F(StatementCacheTest, TwoOpenRecordsetsOfOneTextReadApart)
{
    const QString sql = QStringLiteral("SELECT Tilinro FROM Tilit WHERE Tilinro > ? ORDER BY Tilinro");
    auto first = db->openForwardOnly(sql, {"1000"});
    // Opened while the first is still in use. Sharing one prepared statement would rebind it and
    // move the first recordset off 1910.
    auto second = db->openForwardOnly(sql, {"2000"});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->value(0)->toString(), "1910");
    EXPECT_EQ(second->value(0)->toString(), "3000");
    first->moveNext();
    EXPECT_EQ(first->value(0)->toString(), "3000");
    EXPECT_EQ(second->value(0)->toString(), "3000");
}

TEST_F(StatementCacheTest, ACatalogueChangeIsSeenByTheSameText)
{
    const QString sql = QStringLiteral("SELECT * FROM Tilit WHERE Tilinro = '1910'");
    ASSERT_EQ(rows(sql).size(), 1);
    EXPECT_FALSE(rows(sql).first().contains(QStringLiteral("Lisätieto=")));
    ASSERT_TRUE(db->appendField(QStringLiteral("Tilit"), {QStringLiteral("Lisätieto"), DataType::Text, 20}));
    // The * has to be expanded again, or the new field would be absent from the result.
    EXPECT_TRUE(rows(sql).first().contains(QStringLiteral("Lisätieto=")));
    ASSERT_TRUE(db->deleteField(QStringLiteral("Tilit"), QStringLiteral("Lisätieto")));
    EXPECT_FALSE(rows(sql).first().contains(QStringLiteral("Lisätieto=")));
}

TEST_F(StatementCacheTest, ACrosstabReadsItsColumnHeadingsEveryTime)
{
    // The headings come from the data, so the translation is made again for each open.
    const QString sql = QStringLiteral("TRANSFORM Sum(Saldo) SELECT Tilinro FROM Tilit GROUP BY Tilinro PIVOT Tilin_nimi");
    auto before = db->openRecordset(sql, RecordsetType::Dynaset);
    ASSERT_TRUE(before);
    // Tilinro plus one column each for Pankki and Myynti; Velat makes it four below.
    EXPECT_EQ(before->fieldCount(), 3);
    before.reset();
    addAccount("2870", "Velat", 10);
    auto after = db->openRecordset(sql, RecordsetType::Dynaset);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->fieldCount(), 4);
}

TEST_F(StatementCacheTest, TableRecordsetsAndWritesAgainAfterTheFirstAreClosed)
{
    // Each round's recordset is closed when it goes out of scope, so the second round writes,
    // opens and seeks after a close.
    for (const char* number : {"4000", "5000"}) {
        addAccount(QString::fromLatin1(number), QStringLiteral("Kulu"));
        auto table = db->openRecordset(QStringLiteral("Tilit"), RecordsetType::Table);
        ASSERT_TRUE(table);
        table->setIndex(QStringLiteral("Tilinro"));
        ASSERT_TRUE(table->seek(QStringLiteral("="), {QString::fromLatin1(number)}));
        EXPECT_FALSE(table->noMatch());
    }
    // Two accounts from SetUp and one from each round.
    EXPECT_EQ(rows(QStringLiteral("SELECT Count(*) AS N FROM Tilit")), (QStringList{"N=4"}));
}

}  // namespace
}  // namespace zelvo::jet::test
