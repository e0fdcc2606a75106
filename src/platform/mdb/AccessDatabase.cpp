#include "platform/mdb/AccessDatabase.h"

#include "platform/dynlib/SharedLibrary.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <mdbtools.h>

#include <vector>

namespace zelvo::mdb {

namespace {

// Values are given as texts in buffers of this size; a longer one (a long memo) is refused.
constexpr size_t ValueBufferSize = 256 * 1024;
const char* const DateFormat = "%Y-%m-%d %H:%M:%S";

// libmdb's functions that reading a database calls, opened at the first database read: few
// transfers read an Access database, and the library pulls in GLib.
struct Libmdb {
    dynlib::SharedLibrary library{ZELVO_SONAME_LIBMDB};
    ZELVO_LIBRARY_FUNCTION(mdb_open_buffer);
    ZELVO_LIBRARY_FUNCTION(mdb_close);
    ZELVO_LIBRARY_FUNCTION(mdb_read_catalog);
    ZELVO_LIBRARY_FUNCTION(mdb_is_user_table);
    ZELVO_LIBRARY_FUNCTION(mdb_get_catalogentry_by_name);
    ZELVO_LIBRARY_FUNCTION(mdb_read_table);
    ZELVO_LIBRARY_FUNCTION(mdb_read_columns);
    ZELVO_LIBRARY_FUNCTION(mdb_free_tabledef);
    ZELVO_LIBRARY_FUNCTION(mdb_rewind_table);
    ZELVO_LIBRARY_FUNCTION(mdb_bind_column);
    ZELVO_LIBRARY_FUNCTION(mdb_fetch_row);
    ZELVO_LIBRARY_FUNCTION(mdb_set_bind_size);
    ZELVO_LIBRARY_FUNCTION(mdb_set_date_fmt);
    ZELVO_LIBRARY_FUNCTION(mdb_set_shortdate_fmt);
    ZELVO_LIBRARY_FUNCTION(mdb_set_boolean_fmt_numbers);
};

struct TableCloser {
    const Libmdb* mdb;
    void operator()(MdbTableDef* table) const { mdb->mdb_free_tabledef(table); }
};

bool failed(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Column kinds whose values come as texts; binary ones (OLE objects, binary and complex columns)
// do not, and are left out of a table read.
bool readAsText(AccessType type)
{
    switch (type) {
    case AccessType::Binary:
    case AccessType::Ole:
    case AccessType::Complex: return false;
    default: return true;
    }
}

// A value as libmdb writes it, in the kind of its column; nullopt when it does not read as one.
std::optional<QVariant> typedValue(AccessType type, const QByteArray& text)
{
    bool read = true;
    switch (type) {
    case AccessType::Boolean: return QVariant(text != "0");
    case AccessType::Byte:
    case AccessType::Integer:
    case AccessType::Long: {
        const int value = text.toInt(&read);
        return read ? std::optional<QVariant>(value) : std::nullopt;
    }
    case AccessType::Currency:
    case AccessType::Single:
    case AccessType::Double:
    case AccessType::Numeric: {
        const double value = text.toDouble(&read);
        return read ? std::optional<QVariant>(value) : std::nullopt;
    }
    case AccessType::DateTime: {
        static const QRegularExpression Form(QStringLiteral(R"(^(\d{1,4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)$)"));
        const QRegularExpressionMatch match = Form.match(QString::fromLatin1(text));
        if (!match.hasMatch())
            return std::nullopt;
        const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
        const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
        if (!date.isValid() || !time.isValid())
            return std::nullopt;
        return QVariant(QDateTime(date, time));
    }
    default: return QVariant(QString::fromUtf8(text));
    }
}

}  // namespace

struct AccessDatabase::Handle {
    const Libmdb* mdb = nullptr;
    QByteArray file;  // the bytes libmdb reads, kept as long as the handle
    MdbHandle* handle = nullptr;
    ~Handle()
    {
        if (handle)
            mdb->mdb_close(handle);
    }
};

std::optional<AccessDatabase> AccessDatabase::open(const QString& path, QString* error)
{
    const Libmdb* mdb = dynlib::functions<Libmdb>();
    if (!mdb) {
        failed(error, QStringLiteral("Access-tietokantaa '%1' ei voi lukea: kirjastoa %2 ei ole.").arg(path, ZELVO_SONAME_LIBMDB));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failed(error, QStringLiteral("Access-tietokantaa '%1' ei voi lukea. %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    AccessDatabase database;
    database.path_ = path;
    database.handle_ = std::make_shared<Handle>();
    Handle& h = *database.handle_;
    h.mdb = mdb;
    h.file = file.readAll();
    h.handle = h.file.isEmpty() ? nullptr : mdb->mdb_open_buffer(h.file.data(), size_t(h.file.size()), MDB_NOFLAGS);
    const QString unreadable = QStringLiteral("Access-tietokantaa '%1' ei voi lukea: tiedosto on vioittunut tai se ei ole "
                                              "Access-tietokanta.").arg(path);
    // The file is whole pages; a copy cut short elsewhere would lose the rows of its last pages.
    if (!h.handle || h.handle->fmt->pg_size <= 0 || h.file.size() % h.handle->fmt->pg_size != 0) {
        failed(error, unreadable);
        return std::nullopt;
    }
    mdb->mdb_set_bind_size(h.handle, ValueBufferSize);
    mdb->mdb_set_date_fmt(h.handle, DateFormat);
    mdb->mdb_set_shortdate_fmt(h.handle, DateFormat);
    mdb->mdb_set_boolean_fmt_numbers(h.handle);
    const GPtrArray* catalog = mdb->mdb_read_catalog(h.handle, MDB_TABLE);
    if (!catalog) {
        failed(error, unreadable);
        return std::nullopt;
    }
    for (guint i = 0; i < catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(catalog->pdata[i]);
        if (entry->object_type == MDB_TABLE && mdb->mdb_is_user_table(entry))
            database.tableNames_ << QString::fromUtf8(entry->object_name);
    }
    return database;
}

std::optional<AccessTable> AccessDatabase::readTable(const QString& name, QString* error) const
{
    const Libmdb* mdb = handle_->mdb;
    MdbHandle* handle = handle_->handle;
    const QString cannotRead = QStringLiteral("Access-tietokannan '%1' taulua '%2' ei voi lukea.").arg(path_, name);
    MdbCatalogEntry* entry = tableNames_.contains(name)
                                 ? mdb->mdb_get_catalogentry_by_name(handle, name.toUtf8().constData())
                                 : nullptr;
    const std::unique_ptr<MdbTableDef, TableCloser> table(entry ? mdb->mdb_read_table(entry) : nullptr, TableCloser{mdb});
    if (!table || !mdb->mdb_read_columns(table.get())) {
        failed(error, cannotRead);
        return std::nullopt;
    }
    AccessTable result;
    QList<int> columns;  // the file's column numbers of the fields, from 1
    const bool jet3 = handle->f->jet_version == MDB_VER_JET3;
    for (guint c = 0; c < table->num_cols; ++c) {
        const auto* column = static_cast<const MdbColumn*>(table->columns->pdata[c]);
        const AccessType type = AccessType(column->col_type);
        if (!readAsText(type))
            continue;
        const int length = type == AccessType::Text && !jet3 ? column->col_size / 2 : column->col_size;
        result.fields_.append({QString::fromUtf8(column->name), type, length});
        columns << int(c) + 1;
    }
    std::vector<QByteArray> values(size_t(columns.size()), QByteArray(qsizetype(ValueBufferSize), '\0'));
    std::vector<int> lengths(size_t(columns.size()), 0);
    mdb->mdb_rewind_table(table.get());
    for (qsizetype f = 0; f < columns.size(); ++f)
        mdb->mdb_bind_column(table.get(), columns[f], values[size_t(f)].data(), &lengths[size_t(f)]);
    while (mdb->mdb_fetch_row(table.get())) {
        QVariantList row;
        for (qsizetype f = 0; f < columns.size(); ++f) {
            const int length = lengths[size_t(f)];
            const AccessField& field = result.fields_[f];
            if (size_t(length) + 1 >= ValueBufferSize) {
                failed(error, cannotRead + QStringLiteral(" Rivin %1 sarakkeen %2 arvo on liian pitkä.").arg(result.rows_.size() + 1).arg(field.name));
                return std::nullopt;
            }
            if (length <= 0) {
                row << (field.type == AccessType::Boolean ? QVariant(false) : QVariant());
                continue;
            }
            const std::optional<QVariant> value = typedValue(field.type, values[size_t(f)].left(length));
            if (!value) {
                failed(error, cannotRead + QStringLiteral(" Rivin %1 sarakkeen %2 arvo ei kelpaa.").arg(result.rows_.size() + 1).arg(field.name));
                return std::nullopt;
            }
            row << *value;
        }
        result.rows_.append(row);
    }
    // The table's definition counts its rows: fewer read means pages that could not be read.
    if (result.rows_.size() != qsizetype(table->num_rows)) {
        failed(error, cannotRead + QStringLiteral(" Siitä luettiin %1 riviä %2:sta.").arg(result.rows_.size()).arg(table->num_rows));
        return std::nullopt;
    }
    return result;
}

}  // namespace zelvo::mdb
