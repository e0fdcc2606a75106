/*
 * Builds the description and the contents of a small bookkeeping company that both test databases
 * are made from. Short text specs are parsed into field lists, and the rows are given as ready
 * INSERT statements with their dates worked out as day numbers. The tables have to be created
 * before the statements are run, and the column names in the statements must match the specs.
 */
#include "CompanySchema.h"

#include <QDate>

namespace zelvo::test {

namespace {

using jet::sql::FieldInfo;

// Field list "Name TYPE[size]": T text, M memo, L long, A autonumber, I integer, C currency,
// S single, D double, B boolean, P date.
QList<FieldInfo> fields(const QString& spec)
{
    QList<FieldInfo> out;
    for (const QString& item : spec.split(u',', Qt::SkipEmptyParts)) {
        // Trimming drops the space after each comma, so " Tilin_nimi T100" gives the parts
        // "Tilin_nimi" and "T100". A name may hold no space, and every item needs a type, since
        // the second part is read without a test.
        const QStringList parts = item.trimmed().split(u' ');
        FieldInfo f;
        f.name = parts[0];
        const QString type = parts[1];
        // The codes are the values of jet::DataType: EngineFixture casts them to it, and sqlType()
        // in SqlFixture.cpp chooses the column type by them. Only T carries a size, so T100 gives
        // type 10 and size 100. A letter not listed leaves the type at its default.
        switch (type[0].unicode()) {
        case 'T': f.type = 10; f.size = type.mid(1).toInt(); break;
        case 'M': f.type = 12; break;
        case 'L': f.type = 4; break;
        // An autonumber is a Long with a flag, so it shares code 4 with L.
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

// Day 0 is 30.12.1899, so 1.1.1900 is 2 and 1.1.2011 is 40544.
double day(int y, int m, int d)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

}  // namespace

// The field order here is the column order in both databases, so it decides what SELECT * gives
// and what an INSERT without a column list has to follow.
QList<CompanyTable> companyTables()
{
    QList<CompanyTable> tables;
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
    tables.append({QStringLiteral("Tilit"), fields(tilit)});
    // The previous year's copies share the spec of the current tables, so the two cannot drift
    // apart. companyRows() puts nothing in them, nor in Saldoreskontra.
    tables.append({QStringLiteral("Tilit_20101231"), fields(tilit)});
    tables.append({QStringLiteral("Tosite"), fields(tosite)});
    tables.append({QStringLiteral("Vienti"), fields(vienti)});
    tables.append({QStringLiteral("Vienti_20101231"), fields(vienti)});
    // The table and its first field have the same name, so a query on it must tell the two apart.
    tables.append({QStringLiteral("Kustannuspaikka"), fields(QStringLiteral("Kustannuspaikka T4, Kustannuspaikan_nimi T50, Yksilöinti A"))});
    tables.append({QStringLiteral("Saldoreskontra"), fields(QStringLiteral("Asnro T4, Yritys T50, Yksilöinti A"))});
    tables.append({QStringLiteral("Vertailusummat"), fields(QStringLiteral("Vertailukausi T4, Tilinro T6, Euro_summa C, Vanha_tilinro T6, Yksilöinti A"))});
    tables.append({QStringLiteral("Aikaseuranta"), fields(QStringLiteral(
        "Toiminto I, Toimintanimi T50, Alkuaika P, Aika_sek L, Tositelkm L, Vientilkm L, Yksilöinti A, Luontipvm P"))});
    // The one table without an autonumber.
    tables.append({QStringLiteral("Tiliöinnit"), fields(QStringLiteral("Tositenro L, Pvm P, Tyyppi I, Siirretty_kirjanpitoon P"))});

    return tables;
}

// Each entry is one statement. Autonumber columns are left out of the column lists, so the
// database numbers the rows itself.
QStringList companyRows()
{
    QStringList rows;
    // QString::number keeps six significant digits, enough for these five-digit days, and writes
    // them without a decimal part. A time can therefore be added right after the marker.
    const auto d = [](int y, int m, int dd) { return QString::number(day(y, m, dd)); };
    // Verolomakekoodi is empty in some rows and NULL in 4000, so the two can be told apart.
    // Account 100 sorts before 1910 as text, and sums such as 1000.1 have no exact binary form.
    rows.append(QStringLiteral(
        "INSERT INTO Tilit (Tilinro, Tilin_nimi, Vuosisaldo_euro, Edellinen_vuosi_euro, Alkusaldo_euro, Tyyppi, "
        "Alv_koodi, Alv_prosentit, Laskennallinen_tili, Tilinrolajittelu, Verolomakekoodi, Raporttikoodi1) VALUES "
        "('1910', 'Pankkitili', 1000.1, 500, 100, -1, 0, '', 0, 1910, '301', 'A'),"
        "('1920', 'Säästötili', 0.2, NULL, 0, -1, 0, '', 0, 1920, '302,390', 'B'),"
        "('3000', 'Myynti', -300.05, -200, 0, -1, 10, '24', 0, 3000, '', 'A'),"
        "('4000', 'Ostot', 250, 100, 0, -1, 20, '24,14', 0, 4000, NULL, 'C'),"
        "('100', 'Vastaavaa', 0, 0, 0, 2, 0, '', 0, 100, '', ''),"
        "('5000', 'ääni ja öljy', 0, 0, 0, -1, 0, '', 0, 5000, '', '')"));
    rows.append(QStringLiteral("INSERT INTO Tosite (Tositelaji, Tositenumero, Pvm, Tositeselitys) VALUES "
                        "('A', 1, %1, 'Myynti tammikuu'), ('A', 2, %2, 'Osto helmikuu'), ('B', 1, %3, 'Pankki')")
             .arg(d(2011, 1, 1), d(2011, 2, 15), d(2011, 3, 31)));
    // Tositteen_yksilöinti 1 to 3 follows the order in which the Tosite rows went in. The texts
    // hold "|", "%" and "_", which mean something to the result format or to SQLite's LIKE but are
    // plain characters in Jet. The "%" of 'Myynti 100%' is followed by a quote, so arg() leaves it
    // alone.
    rows.append(QStringLiteral(
        "INSERT INTO Vienti (Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_euro, Vientiselitys, Kustannuspaikka, "
        "Alv_koodi, Alv_prosentti, Tositteen_yksilöinti, Viennin_tyyppi, Saldoreskontratila) VALUES "
        "('A', 1, %1, '1910', 0.1, 'Kassa|myynti', '10', 0, 0, 1, 0, 1),"
        "('A', 1, %1, '3000', -0.1, 'Myynti 100%', '10', 10, 24, 1, 0, 1),"
        "('A', 2, %2, '4000', 0.2, 'Ostot_ale', '20', 20, 24, 2, 0, 2),"
        "('A', 2, %2, '1910', -0.2, 'Pankki', '', 0, 0, 2, 0, NULL),"
        "('B', 1, %3, '1910', 1000.7, 'ÄÄNI', '', 0, 0, 3, 1, 1),"
        "('B', 2, %3, '1920', 1.15, 'Korko', '', 0, 0, 3, 1, 1)")
             .arg(d(2011, 1, 1), d(2011, 2, 15), d(2011, 3, 31)));
    rows.append(QStringLiteral("INSERT INTO Kustannuspaikka (Kustannuspaikka, Kustannuspaikan_nimi) VALUES "
                        "('10', 'Myynti'), ('20', 'Hallinto')"));
    // B1 and 1910 occur twice, so grouping by them has to add 10 and 20 to 30.
    rows.append(QStringLiteral("INSERT INTO Vertailusummat (Vertailukausi, Tilinro, Euro_summa) VALUES "
                        "('B1', '1910', 10), ('B1', '1910', 20), ('B2', '3000', 5)"));
    // "%1.5" becomes 40575.5, noon on 1.2.2011, and "%2.25" becomes 40576.25, six in the morning
    // of the next day.
    rows.append(QStringLiteral("INSERT INTO Aikaseuranta (Toiminto, Toimintanimi, Alkuaika, Aika_sek, Tositelkm, Vientilkm, Luontipvm) "
                        "VALUES (2, 'Kirjaus', %1.5, 60, 2, 4, %1.5), (2, 'Kirjaus', %2.25, 30, 0, 0, %2.25), "
                        "(1, 'Haku', %2, 10, 1, 1, %2)")
             .arg(d(2011, 2, 1), d(2011, 2, 2)));
    // There is no column list, so the values must stay in the field order given in
    // companyTables().
    rows.append(QStringLiteral("INSERT INTO Tiliöinnit VALUES (1, %1, 1, NULL), (2, %1, 1, %1), (3, %2, 2, NULL)")
             .arg(d(2011, 3, 1), d(2011, 3, 5)));
    return rows;
}

}  // namespace zelvo::test
