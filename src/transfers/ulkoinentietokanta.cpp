/*
 * Opens a database file from outside and hands back an engine database and the name of one table
 * in UlkoinenTietokanta. The ending and the detected format choose the way: Access files in Jet
 * format, dBASE and Paradox tables are read whole and copied by välikantaan into a scratch
 * database, while other MDB files and SQLite files are opened where they are. For a file opened in
 * place the order is fixed: foreign triggers and views are disabled, the password is asked, and
 * only then is the table list offered.
 */
#include "transfers/ulkoinentietokanta.h"

#include "core/viestit.h"
#include "database/vieraatobjektit.h"
#include "session/salasana.h"
#include "platform/dbf/DbfTable.h"
#include "platform/jet/Database.h"
#include "platform/jet/FileFormat.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/mdb/AccessDatabase.h"
#include "platform/paradox/ParadoxTable.h"

#include <QDir>
#include <QFileInfo>

namespace zelvo {

namespace {

// The most tables a database may have to be offered for choice: 50 pass, 51 give an error.
constexpr int Tauluja = 50;
constexpr int IndeksiRajanUlkopuolella = 9;
const QString AvausVirhe = QStringLiteral("Virhe tiedoston avauksessa: ");

QString moottorinVirhe(int numero, const QString& kuvaus)
{
    return AvausVirhe + u' ' + QString::number(numero) + QStringLiteral(" : ") + kuvaus;
}

QString moottorinVirhe()
{
    return moottorinVirhe(jet::lastError().number, jet::lastError().description);
}

// A text column holds at most 255 characters, so a longer field becomes MEMO. A length of zero is
// raised to 1 to keep the column definition valid.
QString tekstinTyyppi(int pituus)
{
    return pituus > 255 ? QStringLiteral("MEMO") : QStringLiteral("TEXT(%1)").arg(std::max(1, pituus));
}

// Cuts at the first dot, so asiakas.2.dbf gives the table name asiakas.
QString kantanimi(const QString& tiedosto)
{
    return QFileInfo(tiedosto).fileName().section(u'.', 0, 0);
}

// The table chosen from the database's list into `tulos.taulu`.
UlkoinenAvaus tauluValitse(const QStringList& taulut, const UlkoinenValinta& valitse, UlkoinenTietokanta& tulos, QString& virhe)
{
    if (taulut.size() > Tauluja) {
        virhe = moottorinVirhe(IndeksiRajanUlkopuolella, QStringLiteral("Tietokannassa on yli 50 taulua."));
        return UlkoinenAvaus::Virhe;
    }
    // An empty answer means that the user cancelled, which is kept apart from an error: virhe is
    // left alone.
    tulos.taulu = valitse(QStringLiteral("Taululista"), taulut);
    if (tulos.taulu.isEmpty())
        return UlkoinenAvaus::Peruttu;
    return UlkoinenAvaus::Avattu;
}

// The column must be able to take the values that the reader delivers for the type; letters not
// listed are stored as text of the field's length.
QString dbfTyyppi(const dbf::DbfField& kenttä)
{
    switch (kenttä.type) {
    case 'N':
    case 'F': return QStringLiteral("DOUBLE");
    case 'D': return QStringLiteral("DATETIME");
    case 'L': return QStringLiteral("BIT");
    case 'M': return QStringLiteral("MEMO");
    default: return tekstinTyyppi(kenttä.length);
    }
}

QString accessTyyppi(const mdb::AccessField& kenttä)
{
    using mdb::AccessType;
    switch (kenttä.type) {
    case AccessType::Boolean: return QStringLiteral("BIT");
    case AccessType::Byte: return QStringLiteral("BYTE");
    case AccessType::Integer: return QStringLiteral("SHORT");
    case AccessType::Long: return QStringLiteral("LONG");
    case AccessType::Currency: return QStringLiteral("CURRENCY");
    case AccessType::Single: return QStringLiteral("SINGLE");
    case AccessType::Double:
    case AccessType::Numeric: return QStringLiteral("DOUBLE");
    case AccessType::DateTime: return QStringLiteral("DATETIME");
    case AccessType::Memo: return QStringLiteral("MEMO");
    case AccessType::ReplicationId: return tekstinTyyppi(38);
    default: return tekstinTyyppi(kenttä.length);
    }
}

// An unlisted type becomes LONGBINARY here, not text as in the dBASE and Access mappings.
QString paradoxTyyppi(const paradox::ParadoxField& kenttä)
{
    using paradox::ParadoxType;
    switch (kenttä.type) {
    case ParadoxType::Alpha: return tekstinTyyppi(kenttä.length);
    case ParadoxType::Short: return QStringLiteral("SHORT");
    case ParadoxType::Long:
    case ParadoxType::AutoIncrement: return QStringLiteral("LONG");
    case ParadoxType::Money: return QStringLiteral("CURRENCY");
    case ParadoxType::Number:
    case ParadoxType::Bcd: return QStringLiteral("DOUBLE");
    case ParadoxType::Logical: return QStringLiteral("BIT");
    case ParadoxType::Date:
    case ParadoxType::Time:
    case ParadoxType::Timestamp: return QStringLiteral("DATETIME");
    case ParadoxType::Memo:
    case ParadoxType::FormattedMemo: return QStringLiteral("MEMO");
    default: return QStringLiteral("LONGBINARY");
    }
}

// A table file read whole into a scratch database of the engine, under its base name, so that
// the window's queries run on it as on any database. `tyyppi` gives each field's column type.
template <class Taulu, class Tyyppi>
bool välikantaan(const Taulu& taulu, Tyyppi tyyppi, UlkoinenTietokanta& tulos, QString& virhe)
{
    // The folder belongs to tulos, because the database file in it must outlive this function for
    // as long as the caller queries it.
    tulos.työkansio = std::make_unique<QTemporaryDir>();
    tulos.kanta = jet::Database::create(tulos.työkansio->filePath(QStringLiteral("taulu.mdb")));
    if (!tulos.kanta) {
        virhe = moottorinVirhe();
        return false;
    }
    QStringList sarakkeet;
    for (const auto& kenttä : taulu.fields()) {
        // HakasulkuNimi returns empty for a name that cannot be quoted. Such a field stops the
        // copying, since the CREATE TABLE text could not name it.
        if (HakasulkuNimi(kenttä.name).isEmpty()) {
            virhe = moottorinVirhe(jet::ItemNotFound, QStringLiteral("Kentän nimi '%1' ei kelpaa.").arg(kenttä.name));
            return false;
        }
        sarakkeet << HakasulkuNimi(kenttä.name) + u' ' + tyyppi(kenttä);
    }
    jet::Database& kanta = *tulos.kanta;
    // The table is created first and the transaction opened after it, so the transaction covers
    // the rows alone. tulos.taulu has to be set by the caller before this.
    bool kunnossa = kanta.execute(QStringLiteral("CREATE TABLE ") + HakasulkuNimi(tulos.taulu) + QStringLiteral(" (")
                                  + sarakkeet.join(QStringLiteral(", ")) + u')')
        && kanta.beginTrans();
    auto rivit = kunnossa ? kanta.openRecordset(tulos.taulu, jet::RecordsetType::Table) : nullptr;
    kunnossa = kunnossa && rivit;
    for (qsizetype r = 0; kunnossa && r < taulu.rowCount(); ++r) {
        kunnossa = rivit->addNew();
        // Values are stored by position, which works because the columns were created in the order
        // of taulu.fields(). The first failure ends both loops.
        for (qsizetype k = 0; kunnossa && k < taulu.fields().size(); ++k)
            kunnossa = rivit->setValue(int(k), taulu.row(r)[k]);
        kunnossa = kunnossa && rivit->update();
    }
    // The recordset is released before the commit, so that it is not left open on the table when
    // the transaction ends.
    rivit.reset();
    if (!kunnossa || !kanta.commitTrans()) {
        virhe = moottorinVirhe();
        return false;
    }
    return true;
}

template <class Taulu, class Tyyppi>
bool tiedostoLue(const QString& tiedosto, Tyyppi tyyppi, UlkoinenTietokanta& tulos, QString& virhe)
{
    // The reader puts its reason into virhe, and the common beginning is added in front of it
    // afterwards.
    const std::optional<Taulu> taulu = Taulu::read(tiedosto, &virhe);
    if (!taulu) {
        virhe = AvausVirhe + virhe;
        return false;
    }
    return välikantaan(*taulu, tyyppi, tulos, virhe);
}

// An Access database of another program: its table list to choose from, and the table chosen
// read into the scratch database.
UlkoinenAvaus accessLue(const QString& tiedosto, const UlkoinenValinta& valitse, UlkoinenTietokanta& tulos, QString& virhe)
{
    QString syy;
    const std::optional<mdb::AccessDatabase> kanta = mdb::AccessDatabase::open(tiedosto, &syy);
    if (!kanta) {
        virhe = AvausVirhe + syy;
        return UlkoinenAvaus::Virhe;
    }
    // Only names are needed for the choice; the rows of the chosen table alone are read. A
    // cancelled choice is returned as it is, before a scratch database is made.
    const UlkoinenAvaus valinta = tauluValitse(kanta->tableNames(), valitse, tulos, virhe);
    if (valinta != UlkoinenAvaus::Avattu)
        return valinta;
    const std::optional<mdb::AccessTable> taulu = kanta->readTable(tulos.taulu, &syy);
    if (!taulu) {
        virhe = AvausVirhe + syy;
        return UlkoinenAvaus::Virhe;
    }
    return välikantaan(*taulu, accessTyyppi, tulos, virhe) ? UlkoinenAvaus::Avattu : UlkoinenAvaus::Virhe;
}

// Whether the database is a company file of this program: its parameter record has the field of
// the program password.
bool onYrityksenKanta(const jet::Database& kanta)
{
    const jet::TableSchema* parametrit = kanta.table(QStringLiteral("Parametrit"));
    return parametrit && parametrit->fieldIndex(QStringLiteral("Salasana")) >= 0;
}

// The company as its password question names it: its folder and its name.
QString yrityksenNimitys(jet::Database& kanta, const QString& tiedosto)
{
    QString nimi;
    // When the query fails or finds no record the name stays empty, and the trimming below leaves
    // the folder alone.
    if (auto parametrit = kanta.openRecordset(QStringLiteral("Select Yrityksen_nimi from Parametrit")); parametrit && parametrit->hasCurrentRecord())
        nimi = parametrit->value(0).value_or(QVariant()).toString().trimmed();
    return (QFileInfo(tiedosto).absoluteDir().dirName() + u' ' + nimi).trimmed();
}

}  // namespace

QString HakasulkuNimi(const QString& nimi)
{
    // Square brackets are the normal quoting. A name containing "]" would end them early, so
    // Tili]nro is put between backquotes; a name with both "]" and a backquote fits neither and
    // gives an empty string, which callers must check.
    if (nimi.isEmpty() || (nimi.contains(u']') && nimi.contains(u'`')))
        return QString();
    return nimi.contains(u']') ? u'`' + nimi + u'`' : u'[' + nimi + u']';
}

UlkoinenAvaus UlkoinenTietokantaAvaa(const QString& tiedosto, const UlkoinenValinta& valitse, UlkoinenTietokanta& tulos,
                                     QString& virhe, bool vainLuku)
{
    // The database is closed before its folder is removed: the scratch file lies in that folder,
    // and an open file can prevent the removal on Windows. This also lets the caller use the same
    // tulos again.
    tulos.kanta.reset();
    tulos.työkansio.reset();
    tulos.taulu.clear();
    // Three characters are taken so that a two-letter ending brings its dot along: "kirjat.db"
    // gives ".DB" and "kirjat.mdb" gives "MDB".
    const QString pääte = tiedosto.right(3).toUpper();
    // A ".db" file of SQLite is read through the engine, any other one as a Paradox table.
    const jet::FileFormat muoto = jet::detectFileFormat(tiedosto);
    const bool sqlite = muoto == jet::FileFormat::Sqlite;
    // Goes first because the next branch also accepts MDB: past this point an MDB file is known
    // not to be in Jet format and is left to the engine.
    if (pääte == QLatin1StringView("MDB") && muoto == jet::FileFormat::Jet)
        return accessLue(tiedosto, valitse, tulos, virhe);
    if (pääte == QLatin1StringView("MDB") || (pääte == QLatin1StringView(".DB") && sqlite)) {
        // Another company's books are only read here, whatever the read-only box says.
        tulos.kanta = jet::Database::open(tiedosto, jet::Database::OpenMode::ReadOnly);
        const bool yrityksenKanta = tulos.kanta && onYrityksenKanta(*tulos.kanta);
        // The file is opened read-only first to see whose it is. Only when it is not a company
        // file and writing was asked for is it closed and opened again as shared, so a company
        // file is not opened for writing at all.
        if (tulos.kanta && !yrityksenKanta && !vainLuku) {
            tulos.kanta.reset();
            tulos.kanta = jet::Database::open(tiedosto, jet::Database::OpenMode::Shared);
        }
        if (!tulos.kanta) {
            virhe = moottorinVirhe();
            return UlkoinenAvaus::Virhe;
        }
        // A view that the file's catalogue lists as a table would run in its place, a trigger on a
        // write: neither runs on this connection.
        if (!VieraatKantaobjektitPoisKäytöstä(tulos.kanta->handle())) {
            tulos.kanta.reset();
            virhe = AvausVirhe + QStringLiteral("Tietokannan triggereitä ei voitu ottaa pois käytöstä");
            return UlkoinenAvaus::Virhe;
        }
        if (const QString vieraat = VieraatKantaobjektitTeksti(tulos.kanta->handle()); !vieraat.isEmpty())
            ViestiHuutomerkki(vieraat + QStringLiteral("\r\nNiitä ei suoriteta, ja vain taulut luetaan."));
        // A company with a program password opens to that password only.
        if (yrityksenKanta && SalasanaKysyYritykseltä(*tulos.kanta, yrityksenNimitys(*tulos.kanta, tiedosto)) != -1) {
            tulos.kanta.reset();
            return UlkoinenAvaus::Peruttu;
        }
        return tauluValitse(tulos.kanta->tableNames(), valitse, tulos, virhe);
    }
    if (pääte == QLatin1StringView("DBF")) {
        tulos.taulu = kantanimi(tiedosto);
        const QString muoto = valitse(QStringLiteral("dBASE formaatti"), {QStringLiteral("dBASE IV"), QStringLiteral("dBASE III"),
                                                                           QStringLiteral("FoxPro 2.0"), QStringLiteral("FoxPro 2.5")});
        if (muoto.isEmpty())
            return UlkoinenAvaus::Peruttu;
        return tiedostoLue<dbf::DbfTable>(tiedosto, dbfTyyppi, tulos, virhe) ? UlkoinenAvaus::Avattu : UlkoinenAvaus::Virhe;
    }
    // SQLite files with this ending were handled above, so what arrives here is read as a Paradox
    // table.
    if (pääte == QLatin1StringView(".DB")) {
        tulos.taulu = kantanimi(tiedosto);
        return tiedostoLue<paradox::ParadoxTable>(tiedosto, paradoxTyyppi, tulos, virhe) ? UlkoinenAvaus::Avattu
                                                                                        : UlkoinenAvaus::Virhe;
    }
    if (pääte == QLatin1StringView("DDF")) {
        // Btrieve has no reader here.
        virhe = QStringLiteral("Ei löydy asennettua ISAM-määritystä");
        return UlkoinenAvaus::Virhe;
    }
    // Reached by every other ending; tulos stays as it was emptied at the start.
    virhe = AvausVirhe + QStringLiteral("Käsiteltävää tietokantaa ei tunnisteta");
    return UlkoinenAvaus::Virhe;
}

}  // namespace zelvo
