// The fixture company in the engine's own Database: the same tables made through TableDefs, the
// same rows through execute(), queries read through dynasets.

#include "CompanyDatabase.h"
#include "CompanySchema.h"
#include "SqlFixture.h"

#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <stdexcept>

namespace zelvo::test {

namespace {

// A value as the plain runner shows the stored form.
QString rendered(const QVariant& v)
{
    // A Null field reaches this point as an invalid or null QVariant and must not fall through to
    // toString(), which would give an empty text.
    if (!v.isValid() || v.isNull())
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::QDateTime: return QString::number(jet::dayNumberOf(v.toDateTime()), 'g', 15);
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    // Seven digits are what a Single holds. Widened to double, 0.1 would show as 0.100000001490116
    // with 15 digits.
    case QMetaType::Float: return QString::number(static_cast<double>(v.toFloat()), 'g', 7);
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QString: return v.toString();
    default: break;
    }
    // Currency is a type of the program's own and has no case in the switch. It goes through
    // double so that 1000.1 reads the same as the REAL of the plain runner.
    if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>())
        return QString::number(v.value<Currency>().toDouble(), 'g', 15);
    return v.toString();
}

class EngineFixture : public CompanyDatabase {
public:
    // Any failure throws with the engine's own description, so a half-filled company never reaches
    // a test.
    EngineFixture()
    {
        db_ = jet::Database::create(dir_.filePath(QStringLiteral("Zelvo.mdb")));
        if (!db_)
            throw std::runtime_error(jet::lastError().description.toStdString());
        for (const CompanyTable& table : companyTables()) {
            jet::TableDef def(table.name);
            for (const jet::sql::FieldInfo& f : table.fields) {
                jet::FieldDef field;
                field.name = f.name;
                field.type = static_cast<jet::DataType>(f.type);
                field.size = f.size;
                field.attributes = f.autoIncrement ? jet::AutoIncrField : 0;
                def.appendField(field);
            }
            if (!db_->appendTableDef(def))
                throw std::runtime_error(jet::lastError().description.toStdString());
        }
        for (const QString& rows : companyRows())
            if (!db_->execute(rows))
                throw std::runtime_error(jet::lastError().description.toStdString());
    }

    SqlResult run(const QString& jetSql) override
    {
        SqlResult result;
        // Queries open as dynasets; everything else, SELECT … INTO too, is executed.
        static const QRegularExpression query(QStringLiteral("^\\s*(transform\\b|select\\b(?!.*\\binto\\b.*\\bfrom\\b))"),
                                              QRegularExpression::CaseInsensitiveOption
                                                  | QRegularExpression::DotMatchesEverythingOption);
        // "SELECT Tilinro INTO Kopio FROM Tilit" has "into" before a later "from", so the
        // lookahead rejects it and it is executed. A plain select or a transform matches and is
        // opened.
        if (!query.match(jetSql).hasMatch()) {
            // A statement that succeeds gives no rows and error 0, the same result as a query that
            // finds nothing.
            if (!db_->execute(jetSql))
                failed(result);
            return result;
        }
        std::unique_ptr<jet::Recordset> rs = db_->openRecordset(jetSql, jet::RecordsetType::Dynaset);
        if (!rs) {
            failed(result);
            return result;
        }
        while (!rs->eof()) {
            QStringList values;
            for (int i = 0; i < rs->fieldCount(); ++i) {
                const std::optional<QVariant> v = rs->value(i);
                // An empty optional means the value could not be worked out, unlike Null, which
                // arrives as a QVariant.
                if (!v) {
                    failed(result);
                    return result;
                }
                values.append(rendered(*v));
            }
            result.rows.append(values.join(u'|'));
            // A false return counts as a failure only with an error number set; otherwise the
            // eof() test of the loop decides.
            if (!rs->moveNext() && jet::lastError().number != 0) {
                failed(result);
                return result;
            }
        }
        // Catches an error that brought the recordset to eof() without passing the tests in the
        // loop, for example before its first row.
        if (jet::lastError().number != 0)
            failed(result);
        return result;
    }

private:
    // Has to run before another engine call can change lastError(). Rows read so far are dropped,
    // so a result holds either rows or an error.
    static void failed(SqlResult& result)
    {
        result.rows.clear();
        result.error = jet::lastError().number;
        result.errorText = jet::lastError().description;
    }

    // Declared before db_ and so destroyed after it: the database is gone before its directory is
    // removed.
    QTemporaryDir dir_;
    std::unique_ptr<jet::Database> db_;
};

}  // namespace

std::unique_ptr<CompanyDatabase> openCompany(CompanyKind kind)
{
    if (kind == CompanyKind::Engine)
        return std::make_unique<EngineFixture>();
    return std::make_unique<SqlFixture>();
}

// Rows "1|2" and "3|4" give "1|2;3|4". An error hides the rows, and a statement without rows gives
// an empty text.
QString outcome(const SqlResult& result)
{
    if (result.error != 0)
        return QStringLiteral("error %1").arg(result.error);
    return result.rows.join(u';');
}

}  // namespace zelvo::test
