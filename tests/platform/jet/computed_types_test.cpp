// Computed columns take their type from the expression, whatever the first rows hold; values
// written by SQL are stored as the engine stores them (money to 4 decimals, Booleans -1/0, texts
// within their field).

#include "JetTestSupport.h"

namespace zelvo::jet::test {

namespace {

// A value with its type: "C:1.005" Currency, "D:" Double, "L:" Long, "T:" date and time, "S:"
// text, "B:" Boolean, "Null".
QString typed(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("Null");
    // Currency is a type of its own with no constant number for a case label, so it is tested
    // before the switch.
    if (v.metaType() == QMetaType::fromType<Currency>())
        return QStringLiteral("C:") + v.value<Currency>().toText();
    switch (v.typeId()) {
    // Seventeen digits tell any two doubles apart, so a sum that is slightly off shows: 0.1 + 0.2
    // would read D:0.30000000000000004.
    case QMetaType::Double: return QStringLiteral("D:") + QString::number(v.toDouble(), 'g', 17);
    case QMetaType::Int: return QStringLiteral("L:") + QString::number(v.toInt());
    // The ISO text of a UTC time ends in "Z", which is cut off here. A local time has no such
    // letter and would lose the last digit of its seconds.
    case QMetaType::QDateTime: return QStringLiteral("T:") + v.toDateTime().toString(Qt::ISODate).chopped(1);
    case QMetaType::QString: return QStringLiteral("S:") + v.toString();
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("B:True") : QStringLiteral("B:False");
    // A type not listed gets a mark that no expected text uses, so the comparison fails and shows
    // the value.
    default: return QStringLiteral("?:") + v.toString();
    }
}

// A table with a column for each type under test, and two helpers: run executes SQL that must
// succeed, and column turns a query's result into one text to compare.
class EngineTypes : public JetTest {
protected:
    void SetUp() override
    {
        JetTest::SetUp();
        TableDef t(QStringLiteral("Rivit"));
        t.appendField({QStringLiteral("Nro"), DataType::Long});
        t.appendField({QStringLiteral("Summa"), DataType::Currency});
        t.appendField({QStringLiteral("Pvm"), DataType::Date});
        t.appendField({QStringLiteral("Luku"), DataType::Double});
        t.appendField({QStringLiteral("Lippu"), DataType::Boolean});
        // Six characters is the limit that the test of too long texts works against.
        t.appendField({QStringLiteral("Nimi"), DataType::Text, 6});
        t.appendField({QStringLiteral("Selitys"), DataType::Memo});
        ASSERT_TRUE(db->appendTableDef(t)) << lastError().description.toStdString();
    }
    void run(const QString& sql)
    {
        ASSERT_TRUE(db->execute(sql)) << sql.toStdString() << ": " << lastError().description.toStdString();
    }
    // One column (the first unless told) of every row, joined by ";".
    QString column(const QString& sql, int index = 0)
    {
        auto rs = db->openRecordset(sql, RecordsetType::Dynaset);
        // The error number becomes the result, so a query that fails shows its reason in the
        // failed comparison.
        if (!rs)
            return QStringLiteral("error %1").arg(lastError().number);
        QStringList values;
        // Rows come in the order the query gives them, so a query of several rows needs an ORDER
        // BY or a grouping for a stable text.
        for (; !rs->eof(); rs->moveNext())
            values << typed(*rs->value(index));
        return values.join(u';');
    }
};

// The rows of one class: the first row's value whole, Null or fractional; then 1.005 and -25.5.
struct FirstRowCase {
    const char* name;
    const char* first;  // the first Summa as SQL
    // A date literal between # marks, month first, or Null.
    const char* firstDate;
};

// Runs each test once for every kind of first row. A type guessed from the first value would go
// wrong for some of them, above all where that value is Null.
class ByFirstRow : public EngineTypes, public ::testing::WithParamInterface<FirstRowCase> {
protected:
    void SetUp() override
    {
        EngineTypes::SetUp();
        const FirstRowCase& c = GetParam();
        // The case's texts go into the statement as they are, without quotes, so that Null and
        // #...# are read as SQL.
        run(QStringLiteral("INSERT INTO Rivit (Nro, Summa, Pvm) VALUES (1, %1, %2)").arg(c.first, c.firstDate));
        run("INSERT INTO Rivit (Nro, Summa, Pvm) VALUES (2, 1.005, #12/31/2011 18:00#)");
        run("INSERT INTO Rivit (Nro, Summa, Pvm) VALUES (3, -25.5, #2/1/2011#)");
    }
    // The expected text of the class.
    static QString pick(const char* whole, const char* null, const char* fractional)
    {
        // Chooses by the name of the case; any name but "whole" and "null" takes the fractional
        // text.
        const QString name = QString::fromUtf8(GetParam().name);
        return QString::fromUtf8(name == u"whole" ? whole : name == u"null" ? null : fractional);
    }
};

TEST_P(ByFirstRow, AggregatesKeepTheirTypes)
{
    // Null is left out of the sum: 2 + 1.005 - 25.5 = -22.495, without the 2 it is -24.495, and
    // with 0.25 it is -24.245.
    EXPECT_EQ(column("SELECT Sum(Summa) FROM Rivit"), pick("C:-22.495", "C:-24.495", "C:-24.245"));
    EXPECT_EQ(column("SELECT Max(Summa) FROM Rivit"), pick("C:2", "C:1.005", "C:1.005"));
    // Without a date in the first row the smallest is 1 February; the fractional case has 31
    // January at noon, which is earlier.
    EXPECT_EQ(column("SELECT Min(Pvm) FROM Rivit"), pick("T:2011-01-01T00:00:00", "T:2011-02-01T00:00:00", "T:2011-01-31T12:00:00"));
    EXPECT_EQ(column("SELECT Max(Pvm) FROM Rivit"), "T:2011-12-31T18:00:00");
    // Count passes over Null and gives a Long whatever the type of the column it counts.
    EXPECT_EQ(column("SELECT Count(Summa) FROM Rivit"), pick("L:3", "L:2", "L:3"));
    // Grouped by a key, in key order.
    EXPECT_EQ(column("SELECT Sum(Summa) FROM Rivit GROUP BY Nro"), pick("C:2;C:1.005;C:-25.5", "Null;C:1.005;C:-25.5",
                                                                      "C:0.25;C:1.005;C:-25.5"));
}

TEST_P(ByFirstRow, ExpressionsKeepTheirTypes)
{
    // Currency with a decimal constant stays Currency and does not turn into a Double.
    EXPECT_EQ(column("SELECT Summa + 0.1 FROM Rivit ORDER BY Nro"), pick("C:2.1;C:1.105;C:-25.4", "Null;C:1.105;C:-25.4",
                                                                       "C:0.35;C:1.105;C:-25.4"));
    EXPECT_EQ(column("SELECT Summa * 2 FROM Rivit ORDER BY Nro"), pick("C:4;C:2.01;C:-51", "Null;C:2.01;C:-51",
                                                                     "C:0.5;C:2.01;C:-51"));
    // The branch not taken is a whole number, yet the column is Currency because of the other
    // branch.
    EXPECT_EQ(column("SELECT IIf(Nro > 0, Summa, 0) FROM Rivit ORDER BY Nro"), pick("C:2;C:1.005;C:-25.5",
                                                                                  "Null;C:1.005;C:-25.5",
                                                                                  "C:0.25;C:1.005;C:-25.5"));
    // The 0 put in place of Null comes back as money, C:0 and not L:0.
    EXPECT_EQ(column("SELECT Nz(Summa, 0) FROM Rivit ORDER BY Nro"), pick("C:2;C:1.005;C:-25.5", "C:0;C:1.005;C:-25.5",
                                                                        "C:0.25;C:1.005;C:-25.5"));
    // The inner query depends on the outer row and gives the largest Summa so far. In the
    // fractional case that is 0.25, then 1.005, which -25.5 does not exceed.
    EXPECT_EQ(column("SELECT (SELECT Max(Summa) FROM Rivit AS R2 WHERE R2.Nro <= Rivit.Nro) FROM Rivit ORDER BY Nro"),
              pick("C:2;C:2;C:2", "Null;C:1.005;C:1.005", "C:0.25;C:1.005;C:1.005"));
    // The type has to pass through the inner query's computed column x; each sum is twice the
    // plain one, as -22.495 * 2 = -44.99.
    EXPECT_EQ(column("SELECT Sum(x) FROM (SELECT Summa * 2 AS x FROM Rivit)"), pick("C:-44.99", "C:-48.99", "C:-48.49"));
    // Column 0 is Nro, so index 1 is the column that PIVOT makes for 'k'.
    EXPECT_EQ(column("TRANSFORM Sum(Summa) SELECT Nro FROM Rivit GROUP BY Nro PIVOT 'k'", 1),
              pick("C:2;C:1.005;C:-25.5", "Null;C:1.005;C:-25.5", "C:0.25;C:1.005;C:-25.5"));
    // Adding 1 moves a date on by one day and keeps its time: 31 December 18:00 becomes 1 January
    // 2012 18:00.
    EXPECT_EQ(column("SELECT Pvm + 1 FROM Rivit ORDER BY Nro"),
              pick("T:2011-01-02T00:00:00;T:2012-01-01T18:00:00;T:2011-02-02T00:00:00",
                   "Null;T:2012-01-01T18:00:00;T:2011-02-02T00:00:00",
                   "T:2011-02-01T12:00:00;T:2012-01-01T18:00:00;T:2011-02-02T00:00:00"));
}

// The case names become part of the test names, where gtest takes only letters, digits and
// underscores, and they must differ from each other.
INSTANTIATE_TEST_SUITE_P(Classes, ByFirstRow,
                         ::testing::Values(FirstRowCase{"whole", "2", "#1/1/2011#"}, FirstRowCase{"null", "Null", "Null"},
                                           FirstRowCase{"fractional", "0.25", "#1/31/2011 12:00#"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTypes, AnExpressionOfNoOneTypeGivesEachValueAsItIs)
{
    run("INSERT INTO Rivit (Nro) VALUES (1)");
    run("INSERT INTO Rivit (Nro) VALUES (2)");
    // Text in one branch and a number in the other share no type, so each row keeps that of its
    // own value.
    EXPECT_EQ(column("SELECT IIf(Nro = 1, 'yksi', Nro) FROM Rivit ORDER BY Nro"), "S:yksi;L:2");
    // A truth value computed by SQL is Jet's -1/0, inside expressions too.
    EXPECT_EQ(column("SELECT (Nro = 1) + 0 FROM Rivit ORDER BY Nro"), "L:-1;L:0");
    EXPECT_EQ(column("SELECT Nro FROM Rivit WHERE (Nro = 1) = True"), "L:1");
}

TEST_F(EngineTypes, MoneyWrittenByEverySqlActionIsFoundAndSummedExactly)
{
    // As doubles, 0.1 * 3 is slightly more than 0.3. It has to be rounded to 4 decimals when
    // written, or the comparisons with 0.3 below would miss the row.
    run("INSERT INTO Rivit (Nro, Summa, Luku) VALUES (1, 0.1 * 3, 0.1)");
    run("INSERT INTO Rivit (Nro, Summa) SELECT 2, Luku * 3 FROM Rivit WHERE Nro = 1");
    run("INSERT INTO Rivit (Nro, Summa, Luku) VALUES (3, 0, 0.1)");
    // Three additions of 0.1 take row 1 from 0.3 to 0.6 and row 3 from 0 to 0.3. Row 2 is left
    // alone and has no Luku.
    for (int i = 0; i < 3; ++i)
        run("UPDATE Rivit SET Summa = Summa + Luku WHERE Nro = 1 OR Nro = 3");
    EXPECT_EQ(column("SELECT Nro FROM Rivit WHERE Summa = 0.3 ORDER BY Nro"), "L:2;L:3");
    EXPECT_EQ(column("SELECT Nro FROM Rivit WHERE Summa = 0.6"), "L:1");
    run("UPDATE Rivit SET Summa = Luku * 3 WHERE Nro = 1");
    EXPECT_EQ(column("SELECT Nro FROM Rivit WHERE Summa = 0.3 ORDER BY Nro"), "L:1;L:2;L:3");
    // Three rows of exactly 0.3.
    EXPECT_EQ(column("SELECT Sum(Summa) FROM Rivit"), "C:0.9");
    // Written as a recordset stores it: 4 decimals, halves away from zero on the decimal value.
    run("INSERT INTO Rivit (Nro, Summa) VALUES (4, 1.00005)");
    // 1.00005 lies midway between 1.0000 and 1.0001 and goes up.
    EXPECT_EQ(column("SELECT Summa FROM Rivit WHERE Nro = 4"), "C:1.0001");
    // The CCur function rounds as the field does.
    EXPECT_EQ(column("SELECT CCur(2.00005) FROM Rivit WHERE Nro = 1"), "C:2.0001");
    // UPDATE with a join writes by the same rule.
    run("UPDATE Rivit INNER JOIN Rivit AS R2 ON Rivit.Nro = R2.Nro SET Rivit.Summa = R2.Luku * 7 WHERE Rivit.Nro = 1");
    // Here too the product 0.1 * 7 is a little off 0.7 as a double, and is found because it was
    // rounded on writing.
    EXPECT_EQ(column("SELECT Nro FROM Rivit WHERE Summa = 0.7"), "L:1");
}

TEST_F(EngineTypes, BooleansWrittenBySqlAreTrueAsTheEngineStoresIt)
{
    run("INSERT INTO Rivit (Nro, Lippu) VALUES (1, 1)");
    run("INSERT INTO Rivit (Nro, Lippu) VALUES (2, 0)");
    // Writes a number from another column, so the value is not known until the statement runs.
    run("INSERT INTO Rivit (Nro, Lippu) SELECT 3, Nro FROM Rivit WHERE Nro = 1");
    run("INSERT INTO Rivit (Nro, Lippu) VALUES (4, Null)");
    // Found by comparison with True, which is -1: the 1 that was written must have been stored as
    // -1. The row given Null does not match.
    EXPECT_EQ(column("SELECT Nro FROM Rivit WHERE Lippu = True ORDER BY Nro"), "L:1;L:3");
    // Any number but 0 counts as true, so 5 is also found as -1 on the next line.
    run("UPDATE Rivit SET Lippu = 5 WHERE Nro = 2");
    EXPECT_EQ(column("SELECT Nro FROM Rivit WHERE Lippu = -1 ORDER BY Nro"), "L:1;L:2;L:3");
    // Sets all four rows from a comparison, so the Null of row 4 is replaced as well.
    run("UPDATE Rivit SET Lippu = (Nro > 2)");
    EXPECT_EQ(column("SELECT Lippu FROM Rivit ORDER BY Nro"), "B:False;B:False;B:True;B:True");
    EXPECT_EQ(column("SELECT Nro FROM Rivit WHERE Lippu = True ORDER BY Nro"), "L:3;L:4");
}

TEST_F(EngineTypes, TextsLongerThanTheFieldAreRefusedOnEverySqlPath)
{
    // Nimi has 5 of its 6 characters filled, leaving room for one more. Selitys is longer than
    // Nimi can take.
    run("INSERT INTO Rivit (Nro, Nimi, Selitys) VALUES (1, 'kuusi', 'seitsemän merkkiä')");
    // The error 0 stands for a statement that must succeed. 'seitsem' and "kuusi!!" have 7
    // characters and are refused, while "kuusi!" has exactly 6 and fits.
    const struct {
        const char* sql;
        int error;
    } cases[] = {
        {"INSERT INTO Rivit (Nro, Nimi) VALUES (2, 'seitsem')", 3163},
        {"INSERT INTO Rivit (Nro, Nimi) SELECT 2, Selitys FROM Rivit", 3163},
        {"UPDATE Rivit SET Nimi = Nimi & '!!'", 3163},
        {"UPDATE Rivit INNER JOIN Rivit AS R2 ON Rivit.Nro = R2.Nro SET Rivit.Nimi = R2.Selitys", 3163},
        {"UPDATE Rivit SET Nimi = Nimi & '!'", 0},
        {"INSERT INTO Rivit (Nro, Nimi) SELECT 2, Left(Selitys, 6) FROM Rivit", 0},
    };
    // The order matters: the refused statements come first and must leave the table as it was,
    // since the two that succeed build on row 1.
    for (const auto& c : cases) {
        EXPECT_EQ(db->execute(QString::fromUtf8(c.sql)), c.error == 0) << c.sql;
        // After a success the number is 0 again, so the error of an earlier statement does not
        // linger.
        EXPECT_EQ(lastError().number, c.error) << c.sql;
    }
    // Two rows prove that no refused INSERT left one behind, and nothing was cut short to fit
    // except by Left.
    EXPECT_EQ(column("SELECT Nimi FROM Rivit ORDER BY Nro"), "S:kuusi!;S:seitse");
}

TEST_F(EngineTypes, ComputedTextsCompareInTheFinnishOrderInListsAndRanges)
{
    // In the Finnish alphabet Å, Ä and Ö follow Z in that order, so the names sort as Zeta, äijä,
    // öljy.
    run("INSERT INTO Rivit (Nro, Nimi) VALUES (1, 'äijä')");
    run("INSERT INTO Rivit (Nro, Nimi) VALUES (2, 'Zeta')");
    run("INSERT INTO Rivit (Nro, Nimi) VALUES (3, 'öljy')");
    // LCase gives small letters and the list has capitals, so the match must ignore case for Ä and
    // Ö too.
    EXPECT_EQ(column("SELECT Nro FROM Rivit WHERE LCase(Nimi) IN ('ÄIJÄ', 'ÖLJY') ORDER BY Nro"), "L:1;L:3");
    // Joining an empty text makes this a computed value and not the field itself. Zeta comes
    // before Å, and öljy comes after the bare 'Ö' because it is longer.
    EXPECT_EQ(column("SELECT Nro FROM Rivit WHERE Nimi & '' BETWEEN 'Å' AND 'Ö' ORDER BY Nro"), "L:1");
    // "äijä" is within the range because its second letter, i, comes before the second Ä of the
    // upper limit.
    EXPECT_EQ(column("SELECT Nro FROM Rivit WHERE Nimi & '' BETWEEN 'A' AND 'ÄÄ' ORDER BY Nro"), "L:1;L:2");
}

TEST_F(EngineTypes, NullJoinedWithNullIsNull)
{
    run("INSERT INTO Rivit (Nro, Nimi) VALUES (1, 'a')");
    // Selitys was never given a value. With & a Null counts as empty text, but when both sides are
    // Null the result is Null and not an empty text.
    EXPECT_EQ(column("SELECT Selitys & Selitys FROM Rivit"), "Null");
    EXPECT_EQ(column("SELECT Selitys & Nimi & Selitys FROM Rivit"), "S:a");
    // A Null date joins the same way as a Null text.
    EXPECT_EQ(column("SELECT Selitys & Pvm & 'b' FROM Rivit"), "S:b");
    // Str leaves a space where the minus sign would stand and writes no zero before the point: "
    // .5", "-.25" and " 1.5".
    EXPECT_EQ(column("SELECT Str(0.5) & Str(-0.25) & Str(1.5) FROM Rivit"), "S: .5-.25 1.5");
}

}  // namespace

}  // namespace zelvo::jet::test
