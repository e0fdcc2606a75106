#include "SqlFixture.h"

#include <QDate>
#include <stdexcept>

namespace zelvo::test {

namespace {

using jet::sql::FieldInfo;

// Test collation "FI": case-insensitive, Å Ä Ö after Z, ties broken by the exact text.
QString finnishKey(const QString& text)
{
    QString key = text.toCaseFolded();
    for (QChar& c : key) {
        if (c == u'å')
            c = QChar(u'z' + 1);
        else if (c == u'ä')
            c = QChar(u'z' + 2);
        else if (c == u'ö')
            c = QChar(u'z' + 3);
        else if (c == u'ü')
            c = u'y';
    }
    return key;
}

int compareFinnish(void*, int n1, const void* s1, int n2, const void* s2)
{
    const QString a = QString::fromUtf8(static_cast<const char*>(s1), n1);
    const QString b = QString::fromUtf8(static_cast<const char*>(s2), n2);
    const int byKey = finnishKey(a).compare(finnishKey(b));
    if (byKey != 0)
        return byKey;
    return 0;  // equal without regard to case
}

// Field list "Name TYPE[size]": T text, M memo, L long, I integer, C currency, S single,
// D double, B boolean, T date as "P".
QList<FieldInfo> fields(const QString& spec)
{
    QList<FieldInfo> out;
    for (const QString& item : spec.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = item.trimmed().split(u' ');
        FieldInfo f;
        f.name = parts[0];
        const QString type = parts[1];
        switch (type[0].unicode()) {
        case 'T': f.type = 10; f.size = type.mid(1).toInt(); break;
        case 'M': f.type = 12; break;
        case 'L': f.type = 4; break;
        case 'A': f.type = 4; f.autoIncrement = true; break;
        case 'I': f.type = 3; break;
        case 'C': f.type = 5; break;
        case 'S': f.type = 6; break;
        case 'D': f.type = 7; break;
        case 'B': f.type = 1; break;
        case 'P': f.type = 8; break;
        }
        out.append(f);
    }
    return out;
}

double day(int y, int m, int d)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

QString sqlType(const FieldInfo& f)
{
    switch (f.type) {
    case 10:
    case 12: return QStringLiteral("TEXT COLLATE FI");
    case 5:
    case 6:
    case 7:
    case 8: return QStringLiteral("REAL");
    default: return QStringLiteral("INTEGER");
    }
}

}  // namespace

SqlFixture::SqlFixture()
{
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK)
        throw std::runtime_error("cannot open");
    sqlite3_create_collation(db_, "FI", SQLITE_UTF8, nullptr, compareFinnish);
    jet::sql::registerFunctions(db_);

    const QString tilit = QStringLiteral(
        "Tilinro T6, Tilin_nimi T100, Tilin_nimi_2 T100, Alkusaldo_mk C, Vuosisaldo_mk C, Edellinen_vuosi_mk C, "
        "Alkusaldo_euro C, Vuosisaldo_euro C, Edellinen_vuosi_euro C, Tyyppi I, Alv_koodi I, Alv_prosentit T20, "
        "Apu_hakukoodi T6, Laskennallinen_tili I, Tase_erittely I, Raporttikoodi1 T6, Raporttikoodi2 T6, "
        "Tilinrolajittelu S, Verolomakekoodi T30, Tunnuslukumääritys T30, Viralliseen_tulostukseen I, "
        "Yksilöinti A");
    const QString tosite = QStringLiteral("Tositelaji T4, Tositenumero D, Pvm P, Tositeselitys T100, Yksilöinti A");
    const QString vienti = QStringLiteral(
        "Tositelaji T4, Tositenumero D, Pvm P, Tilinro T6, Vienti_mk C, Vienti_euro C, Vientiselitys T100, "
        "Kustannuspaikka T4, Laskentakohde T6, Projekti T4, Työkohde T6, Työlaji T4, Määrä D, "
        "Saldoreskontra_asnro T4, Saldoreskontratos_yksilöinti L, Saldoreskontratyyppi I, Saldoreskontratila I, "
        "Saldoreskontra_suoritettu_euro C, Täsmäytetty B, Alv_koodi I, Alv_prosentti S, Alv_käsitelty I, "
        "Tositteen_yksilöinti L, ViiteTaulu T40, Viennin_tyyppi I, Vanha_tilinro T6, Yksilöinti A");
    createTable(QStringLiteral("Tilit"), fields(tilit));
    createTable(QStringLiteral("Tilit_20101231"), fields(tilit));
    createTable(QStringLiteral("Tosite"), fields(tosite));
    createTable(QStringLiteral("Vienti"), fields(vienti));
    createTable(QStringLiteral("Vienti_20101231"), fields(vienti));
    createTable(QStringLiteral("Kustannuspaikka"), fields(QStringLiteral("Kustannuspaikka T4, Kustannuspaikan_nimi T50, Yksilöinti A")));
    createTable(QStringLiteral("Saldoreskontra"), fields(QStringLiteral("Asnro T4, Yritys T50, Yksilöinti A")));
    createTable(QStringLiteral("Vertailusummat"), fields(QStringLiteral("Vertailukausi T4, Tilinro T6, Euro_summa C, Vanha_tilinro T6, Yksilöinti A")));
    createTable(QStringLiteral("Aikaseuranta"), fields(QStringLiteral(
        "Toiminto I, Toimintanimi T50, Alkuaika P, Aika_sek L, Tositelkm L, Vientilkm L, Yksilöinti A, Luontipvm P")));
    createTable(QStringLiteral("Tiliöinnit"), fields(QStringLiteral("Tositenro L, Pvm P, Tyyppi I, Siirretty_kirjanpitoon P")));

    const auto d = [](int y, int m, int dd) { return QString::number(day(y, m, dd)); };
    exec(QStringLiteral(
        "INSERT INTO Tilit (Tilinro, Tilin_nimi, Vuosisaldo_euro, Edellinen_vuosi_euro, Alkusaldo_euro, Tyyppi, "
        "Alv_koodi, Alv_prosentit, Laskennallinen_tili, Tilinrolajittelu, Verolomakekoodi, Raporttikoodi1) VALUES "
        "('1910', 'Pankkitili', 1000.1, 500, 100, -1, 0, '', 0, 1910, '301', 'A'),"
        "('1920', 'Säästötili', 0.2, NULL, 0, -1, 0, '', 0, 1920, '302,390', 'B'),"
        "('3000', 'Myynti', -300.05, -200, 0, -1, 10, '24', 0, 3000, '', 'A'),"
        "('4000', 'Ostot', 250, 100, 0, -1, 20, '24,14', 0, 4000, NULL, 'C'),"
        "('100', 'Vastaavaa', 0, 0, 0, 2, 0, '', 0, 100, '', ''),"
        "('5000', 'ääni ja öljy', 0, 0, 0, -1, 0, '', 0, 5000, '', '')"));
    exec(QStringLiteral("INSERT INTO Tosite (Tositelaji, Tositenumero, Pvm, Tositeselitys) VALUES "
                        "('A', 1, %1, 'Myynti tammikuu'), ('A', 2, %2, 'Osto helmikuu'), ('B', 1, %3, 'Pankki')")
             .arg(d(2011, 1, 1), d(2011, 2, 15), d(2011, 3, 31)));
    exec(QStringLiteral(
        "INSERT INTO Vienti (Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_euro, Vientiselitys, Kustannuspaikka, "
        "Alv_koodi, Alv_prosentti, Tositteen_yksilöinti, Viennin_tyyppi, Saldoreskontratila) VALUES "
        "('A', 1, %1, '1910', 0.1, 'Kassa|myynti', '10', 0, 0, 1, 0, 1),"
        "('A', 1, %1, '3000', -0.1, 'Myynti 100%', '10', 10, 24, 1, 0, 1),"
        "('A', 2, %2, '4000', 0.2, 'Ostot_ale', '20', 20, 24, 2, 0, 2),"
        "('A', 2, %2, '1910', -0.2, 'Pankki', '', 0, 0, 2, 0, NULL),"
        "('B', 1, %3, '1910', 1000.7, 'ÄÄNI', '', 0, 0, 3, 1, 1),"
        "('B', 2, %3, '1920', 1.15, 'Korko', '', 0, 0, 3, 1, 1)")
             .arg(d(2011, 1, 1), d(2011, 2, 15), d(2011, 3, 31)));
    exec(QStringLiteral("INSERT INTO Kustannuspaikka (Kustannuspaikka, Kustannuspaikan_nimi) VALUES "
                        "('10', 'Myynti'), ('20', 'Hallinto')"));
    exec(QStringLiteral("INSERT INTO Vertailusummat (Vertailukausi, Tilinro, Euro_summa) VALUES "
                        "('B1', '1910', 10), ('B1', '1910', 20), ('B2', '3000', 5)"));
    exec(QStringLiteral("INSERT INTO Aikaseuranta (Toiminto, Toimintanimi, Alkuaika, Aika_sek, Tositelkm, Vientilkm, Luontipvm) "
                        "VALUES (2, 'Kirjaus', %1.5, 60, 2, 4, %1.5), (2, 'Kirjaus', %2.25, 30, 0, 0, %2.25), "
                        "(1, 'Haku', %2, 10, 1, 1, %2)")
             .arg(d(2011, 2, 1), d(2011, 2, 2)));
    exec(QStringLiteral("INSERT INTO Tiliöinnit VALUES (1, %1, 1, NULL), (2, %1, 1, %1), (3, %2, 2, NULL)")
             .arg(d(2011, 3, 1), d(2011, 3, 5)));
}

SqlFixture::~SqlFixture()
{
    sqlite3_close(db_);
}

void SqlFixture::createTable(const QString& name, const QList<FieldInfo>& fieldList)
{
    QStringList columns;
    for (const FieldInfo& f : fieldList)
        columns.append(u'"' + f.name + QStringLiteral("\" ") + sqlType(f)
                       + (f.autoIncrement ? QStringLiteral(" PRIMARY KEY AUTOINCREMENT") : QString()));
    exec(QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(name, columns.join(QStringLiteral(", "))));
    tables_.insert(name, fieldList);
}

void SqlFixture::exec(const QString& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "error";
        sqlite3_free(message);
        throw std::runtime_error(text + " in " + sql.toStdString());
    }
}

QString SqlFixture::tableName(const QString& name) const
{
    for (auto it = tables_.begin(); it != tables_.end(); ++it)
        if (it.key().toCaseFolded() == name.toCaseFolded())
            return it.key();
    return QString();
}

QList<FieldInfo> SqlFixture::tableFields(const QString& storedTable) const
{
    return tables_.value(storedTable);
}

bool SqlFixture::selectValues(const QString& sqliteSelect, QList<QVariant>& values) const
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sqliteSelect.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        switch (sqlite3_column_type(stmt, 0)) {
        case SQLITE_NULL: values.append(QVariant()); break;
        case SQLITE_INTEGER: values.append(static_cast<qlonglong>(sqlite3_column_int64(stmt, 0))); break;
        case SQLITE_FLOAT: values.append(sqlite3_column_double(stmt, 0)); break;
        default: values.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
        }
    }
    sqlite3_finalize(stmt);
    return true;
}

SqlResult SqlFixture::step(const QString& sql, bool wantRows)
{
    SqlResult result;
    result.sqlite = sql;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        result.error = -1;
        result.errorText = QString::fromUtf8(sqlite3_errmsg(db_));
        return result;
    }
    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
        result.columns.append(QString::fromUtf8(sqlite3_column_name(stmt, i)));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (!wantRows)
            continue;
        QStringList values;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_NULL: values.append(QStringLiteral("NULL")); break;
            case SQLITE_INTEGER: values.append(QString::number(sqlite3_column_int64(stmt, i))); break;
            case SQLITE_FLOAT: values.append(QString::number(sqlite3_column_double(stmt, i), 'g', 15)); break;
            default: values.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                                     sqlite3_column_bytes(stmt, i)));
            }
        }
        result.rows.append(values.join(u'|'));
    }
    if (rc != SQLITE_DONE) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        const auto jetError = jet::sql::functionError(message);
        result.error = jetError ? jetError->number : -1;
        result.errorText = jetError ? jetError->text : message;
        result.rows.clear();
    }
    sqlite3_finalize(stmt);
    return result;
}

SqlResult SqlFixture::run(const QString& jetSql)
{
    const jet::sql::Translation t = jet::sql::translate(jetSql, *this);
    if (!t.ok()) {
        SqlResult result;
        result.error = t.error.number;
        result.errorText = t.error.text;
        return result;
    }
    const jet::sql::Statement& st = t.statement;
    using K = jet::sql::StatementKind;
    switch (st.kind) {
    case K::Select: return step(st.sql, true);
    case K::SelectInto:
        createTable(st.table, st.fields);
        return step(st.sql, false);
    case K::DropTable:
        exec(QStringLiteral("DROP TABLE \"%1\"").arg(st.table));
        tables_.remove(st.table);
        return SqlResult{};
    case K::Insert:
    case K::Update:
    case K::Delete: return step(st.sql, false);
    default: return SqlResult{};  // the other definitions are checked on the translation itself
    }
}

QString SqlFixture::translated(const QString& jetSql)
{
    const jet::sql::Translation t = jet::sql::translate(jetSql, *this);
    return t.ok() ? t.statement.sql : QStringLiteral("error %1: %2").arg(t.error.number).arg(t.error.text);
}

}  // namespace zelvo::test
