#include "platform/mdb/AccessDatabase.h"

#include "platform/dynlib/ChildProcess.h"
#include "platform/dynlib/SharedLibrary.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <mdbtools.h>

#include <chrono>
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

// A database opened on the bytes of its file, in the child; closed with it.
class Opened {
public:
    Opened(const Libmdb* mdb, QByteArray& file) : mdb_(mdb)
    {
        handle_ = file.isEmpty() ? nullptr : mdb->mdb_open_buffer(file.data(), size_t(file.size()), MDB_NOFLAGS);
        // The file is whole pages; a copy cut short elsewhere would lose the rows of its last pages.
        if (handle_ && (handle_->fmt->pg_size <= 0 || file.size() % handle_->fmt->pg_size != 0)) {
            mdb_->mdb_close(handle_);
            handle_ = nullptr;
        }
        if (!handle_)
            return;
        mdb->mdb_set_bind_size(handle_, ValueBufferSize);
        mdb->mdb_set_date_fmt(handle_, DateFormat);
        mdb->mdb_set_shortdate_fmt(handle_, DateFormat);
        mdb->mdb_set_boolean_fmt_numbers(handle_);
        catalog_ = mdb->mdb_read_catalog(handle_, MDB_TABLE);
    }
    ~Opened()
    {
        if (handle_)
            mdb_->mdb_close(handle_);
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

    MdbHandle* handle() const { return handle_; }
    // The catalogue's tables, or nullptr when the file could not be opened or its catalogue read.
    const GPtrArray* catalog() const { return handle_ ? catalog_ : nullptr; }

private:
    const Libmdb* mdb_;
    MdbHandle* handle_ = nullptr;
    const GPtrArray* catalog_ = nullptr;
};

// What a child reads: a verdict, and the reason of a refusal or the bytes read.
struct ChildAnswer {
    bool read = false;
    QString reason;
    QByteArray data;
};

std::string answered(const ChildAnswer& answer)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << answer.read << answer.reason << answer.data;
    return bytes.toStdString();
}

// The user tables' names, in the child.
ChildAnswer catalogueRead(const Libmdb* mdb, QByteArray& file)
{
    const Opened opened(mdb, file);
    if (!opened.catalog())
        return {};
    QStringList names;
    for (guint i = 0; i < opened.catalog()->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(opened.catalog()->pdata[i]);
        if (entry->object_type == MDB_TABLE && mdb->mdb_is_user_table(entry))
            names << QString::fromUtf8(entry->object_name);
    }
    ChildAnswer answer{true};
    QDataStream out(&answer.data, QIODevice::WriteOnly);
    out << names;
    return answer;
}

// A table's fields and its values as libmdb writes them (a null value empty), in the child.
ChildAnswer tableRead(const Libmdb* mdb, QByteArray& file, const QString& name)
{
    const Opened opened(mdb, file);
    MdbCatalogEntry* entry = opened.catalog() ? mdb->mdb_get_catalogentry_by_name(opened.handle(), name.toUtf8().constData()) : nullptr;
    const std::unique_ptr<MdbTableDef, TableCloser> table(entry ? mdb->mdb_read_table(entry) : nullptr, TableCloser{mdb});
    if (!table || !mdb->mdb_read_columns(table.get()))
        return {};
    QList<AccessField> fields;
    QList<int> columns;  // the file's column numbers of the fields, from 1
    const bool jet3 = opened.handle()->f->jet_version == MDB_VER_JET3;
    for (guint c = 0; c < table->num_cols; ++c) {
        const auto* column = static_cast<const MdbColumn*>(table->columns->pdata[c]);
        const AccessType type = AccessType(column->col_type);
        if (!readAsText(type))
            continue;
        const int length = type == AccessType::Text && !jet3 ? column->col_size / 2 : column->col_size;
        fields.append({QString::fromUtf8(column->name), type, length});
        columns << int(c) + 1;
    }
    std::vector<QByteArray> values(size_t(columns.size()), QByteArray(qsizetype(ValueBufferSize), '\0'));
    std::vector<int> lengths(size_t(columns.size()), 0);
    mdb->mdb_rewind_table(table.get());
    for (qsizetype f = 0; f < columns.size(); ++f)
        mdb->mdb_bind_column(table.get(), columns[f], values[size_t(f)].data(), &lengths[size_t(f)]);
    QList<QList<QByteArray>> rows;
    while (mdb->mdb_fetch_row(table.get())) {
        QList<QByteArray> row;
        for (qsizetype f = 0; f < columns.size(); ++f) {
            const int length = lengths[size_t(f)];
            if (size_t(length) + 1 >= ValueBufferSize)
                return {false, QStringLiteral(" Rivin %1 sarakkeen %2 arvo on liian pitkä.").arg(rows.size() + 1).arg(fields[f].name)};
            row << (length > 0 ? values[size_t(f)].left(length) : QByteArray());
        }
        rows.append(row);
    }
    // The table's definition counts its rows: fewer read means pages that could not be read.
    if (rows.size() != qsizetype(table->num_rows))
        return {false, QStringLiteral(" Siitä luettiin %1 riviä %2:sta.").arg(rows.size()).arg(table->num_rows)};
    ChildAnswer answer{true};
    QDataStream out(&answer.data, QIODevice::WriteOnly);
    out << qsizetype(fields.size());
    for (const AccessField& field : fields)
        out << field.name << int(field.type) << field.length;
    out << rows;
    return answer;
}

}  // namespace

struct AccessDatabase::Handle {
    const Libmdb* mdb = nullptr;
    QByteArray file;

    // The work done in a child, for libmdb reads a damaged catalogue or table for ever at times,
    // or takes memory without end; nullopt with the reason in `error` when it was stopped or
    // crashed, or refused the file.
    std::optional<QByteArray> inChild(const QString& path, const std::function<ChildAnswer()>& work, const QString& refused,
                                      QString* error)
    {
        const dynlib::ChildBound bound = dynlib::fileReadBound(file.size());
        const dynlib::ChildResult result = dynlib::runInChild([&] { return answered(work()); }, bound.time, bound.memory);
        if (result.end == dynlib::ChildEnd::TimedOut || result.end == dynlib::ChildEnd::OutOfMemory) {
            failed(error, QStringLiteral("Access-tietokantaa '%1' ei voi lukea: sen lukeminen ei päättynyt %2 sekunnissa "
                                         "eikä %3 megatavun muistilla, joten tiedosto on luultavasti vioittunut.")
                              .arg(path)
                              .arg(std::chrono::duration_cast<std::chrono::seconds>(bound.time).count())
                              .arg(bound.memory / (1024 * 1024)));
            return std::nullopt;
        }
        ChildAnswer answer;
        QDataStream in(QByteArray::fromStdString(result.output));
        in >> answer.read >> answer.reason >> answer.data;
        if (result.end != dynlib::ChildEnd::Done || in.status() != QDataStream::Ok || !answer.read) {
            failed(error, refused + answer.reason);
            return std::nullopt;
        }
        return answer.data;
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
    const QString unreadable = QStringLiteral("Access-tietokantaa '%1' ei voi lukea: tiedosto on vioittunut tai se ei ole "
                                              "Access-tietokanta.").arg(path);
    const std::optional<QByteArray> names = h.inChild(path, [&] { return catalogueRead(mdb, h.file); }, unreadable, error);
    if (!names)
        return std::nullopt;
    QDataStream in(*names);
    in >> database.tableNames_;
    return database;
}

std::optional<AccessTable> AccessDatabase::readTable(const QString& name, QString* error) const
{
    const QString cannotRead = QStringLiteral("Access-tietokannan '%1' taulua '%2' ei voi lukea.").arg(path_, name);
    if (!tableNames_.contains(name)) {
        failed(error, cannotRead);
        return std::nullopt;
    }
    Handle& h = *handle_;
    const std::optional<QByteArray> read = h.inChild(path_, [&] { return tableRead(h.mdb, h.file, name); }, cannotRead, error);
    if (!read)
        return std::nullopt;
    QDataStream in(*read);
    qsizetype fieldCount = 0;
    in >> fieldCount;
    AccessTable result;
    for (qsizetype f = 0; f < fieldCount && in.status() == QDataStream::Ok; ++f) {
        AccessField field;
        int type = 0;
        in >> field.name >> type >> field.length;
        field.type = AccessType(type);
        result.fields_.append(field);
    }
    QList<QList<QByteArray>> texts;
    in >> texts;
    if (in.status() != QDataStream::Ok) {
        failed(error, cannotRead);
        return std::nullopt;
    }
    for (const QList<QByteArray>& rowTexts : texts) {
        QVariantList row;
        for (qsizetype f = 0; f < rowTexts.size() && f < result.fields_.size(); ++f) {
            const AccessField& field = result.fields_[f];
            if (rowTexts[f].isEmpty()) {
                row << (field.type == AccessType::Boolean ? QVariant(false) : QVariant());
                continue;
            }
            const std::optional<QVariant> value = typedValue(field.type, rowTexts[f]);
            if (!value) {
                failed(error, cannotRead + QStringLiteral(" Rivin %1 sarakkeen %2 arvo ei kelpaa.").arg(result.rows_.size() + 1).arg(field.name));
                return std::nullopt;
            }
            row << *value;
        }
        result.rows_.append(row);
    }
    return result;
}

}  // namespace zelvo::mdb
