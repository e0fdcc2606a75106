/*
 * Reads a whole Paradox table into fields and rows through pxlib, with the records read in a child
 * process. ParadoxTable::read() opens the library and checks the file's layout first; only then
 * does the child run libraryRead(), which passes the bytes of each field to fieldValue(). The
 * result comes back as a string that answered() writes and answerOf() reads, so those two must
 * keep the same order of items. A single refused value fails the whole table: the caller gets all
 * rows, or none and a reason.
 */
#include "platform/paradox/ParadoxTable.h"

#include "platform/dynlib/ChildProcess.h"
#include "platform/dynlib/SharedLibrary.h"
#include "platform/paradox/ParadoxFile.h"
#include "platform/paradox/ParadoxMemo.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

// The library's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <variant>

namespace zelvo::paradox {

namespace {

// Day numbers of the file count from 1.1.0001; this is that day's Julian day number, less one.
constexpr long JulianDayOfDayZero = 1721425;
// A double, since timestamps are doubles of milliseconds. The largest product, 3652060 days, is
// about 3.2e14 and so below 2^53, where whole milliseconds are still exact.
constexpr double MillisecondsADay = 86400000.0;
// The day number of 31.12.9999, the last day a date of the program can hold.
constexpr long LastDay = 3652059;

// pxlib's functions that reading a table calls, opened at the first table read: the library pulls
// in GIO, libgsf and libxml2, which nothing else of the program needs.
struct Pxlib {
    dynlib::SharedLibrary library{ZELVO_SONAME_PXLIB};
    ZELVO_LIBRARY_FUNCTION(PX_boot);
    ZELVO_LIBRARY_FUNCTION(PX_new3);
    ZELVO_LIBRARY_FUNCTION(PX_open_file);
    ZELVO_LIBRARY_FUNCTION(PX_close);
    ZELVO_LIBRARY_FUNCTION(PX_delete);
    ZELVO_LIBRARY_FUNCTION(PX_get_num_fields);
    ZELVO_LIBRARY_FUNCTION(PX_get_field);
    ZELVO_LIBRARY_FUNCTION(PX_get_recordsize);
    ZELVO_LIBRARY_FUNCTION(PX_get_num_records);
    ZELVO_LIBRARY_FUNCTION(PX_get_record);
    ZELVO_LIBRARY_FUNCTION(PX_get_data_alpha);
    ZELVO_LIBRARY_FUNCTION(PX_get_data_bcd);
    ZELVO_LIBRARY_FUNCTION(PX_SdnToGregorian);
};

// The library booted; nullptr when it is not there.
const Pxlib* pxlibOpen()
{
    return dynlib::functions<Pxlib>([](const Pxlib& px) {
        px.PX_boot();
        return true;
    });
}

// The library's messages are kept for the caller instead of going to the standard error.
void keepMessage(pxdoc_t*, int, const char* message, void* data)
{
    QString& kept = *static_cast<QString*>(data);
    // Only the first message is kept; later ones, which may just follow from it, do not replace
    // it.
    if (kept.isEmpty())
        kept = QString::fromLocal8Bit(message);
}

// Carries the function table because pxlib's functions are reached only through it. The document
// is closed before it is deleted, as deleting frees the structure that closing works on.
struct DocumentCloser {
    const Pxlib* px;
    void operator()(pxdoc_t* doc) const
    {
        px->PX_close(doc);
        px->PX_delete(doc);
    }
};
using Document = std::unique_ptr<pxdoc_t, DocumentCloser>;

// A value the library allocated, given back to it when done.
struct LibraryText {
    pxdoc_t* doc;
    char* text = nullptr;
    // The text has to go back through the document's own free function, so this object must be
    // destroyed before the document is.
    ~LibraryText()
    {
        if (text)
            doc->free(doc, text);
    }
};

// Code pages other than 437 and 850 are read as windows-1252.
const char* codePage(int dosCodePage)
{
    switch (dosCodePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    default: return "windows-1252";
    }
}

QString memoFileBeside(const QString& table)
{
    // Only the last suffix is replaced: "a.b.db" looks for "a.b.mb". With no such file the result
    // is empty, which ParadoxMemo takes as a table without a memo file.
    const QFileInfo info(table);
    const QStringList found =
        info.dir().entryList({info.completeBaseName() + QStringLiteral(".mb")}, QDir::Files);  // case ignored
    return found.isEmpty() ? QString() : info.dir().filePath(found.first());
}

// The date of a day number; an invalid date for a number outside 1.1.0001-31.12.9999.
QDate dayFromNumber(const Pxlib& px, qint64 day)
{
    // Checked while still 64 bits wide, before the conversion to long. Day 1 becomes Julian day
    // 1721426, which is 1.1.0001.
    if (day < 1 || day > LastDay)
        return QDate();
    int year = 0, month = 0, dayOfMonth = 0;
    px.PX_SdnToGregorian(long(day) + JulianDayOfDayZero, &year, &month, &dayOfMonth);
    return QDate(year, month, dayOfMonth);
}

// Numbers are stored big-endian with the sign bit turned over, so that their bytes sort as the
// numbers do; all bytes zero is an empty value.
bool emptyValue(const char* raw, int length)
{
    return std::all_of(raw, raw + length, [](char c) { return c == 0; });
}

quint64 bigEndian(const char* raw, int length)
{
    quint64 value = 0;
    for (int i = 0; i < length; ++i)
        value = value << 8 | quint8(raw[i]);
    return value;
}

// Turns the sign bit back, then shifts the value to the top of 64 bits and down again to spread
// the sign. With two bytes, 0x8005 becomes 0x0005, so 5, and 0x7FFF becomes 0xFFFF, so -1. The
// length must be from 1 to 8, or the shifts are undefined.
qint64 integer(const char* raw, int length)
{
    const int bits = 8 * length;
    const quint64 value = bigEndian(raw, length) ^ (quint64(1) << (bits - 1));
    return qint64(value << (64 - bits)) >> (64 - bits);
}

// A set top bit marks a positive number, where only that bit was turned; a clear one marks a
// negative number, where all bits were. So 1.0 is stored as BF F0 and six zero bytes, and -1.0 as
// 40 0F and six FF bytes. The result may be NaN or infinite, which the callers check.
double number(const char* raw)
{
    quint64 bits = bigEndian(raw, 8);
    bits = bits & (quint64(1) << 63) ? bits & ~(quint64(1) << 63) : ~bits;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A value that does not fit its kind is no value: the read stops at it.
struct Refused {};
using FieldValue = std::variant<QVariant, Refused>;

// Converts one field's bytes to a value: a null QVariant for an empty field, Refused for bytes
// that are no valid value of the kind. The first switch takes the kinds that are not plain
// sortable numbers and settle emptiness themselves; the rest share the all-zero test between the
// switches. A stored zero passes that test, since its turned sign bit makes the first byte 0x80.
FieldValue fieldValue(const Pxlib& px, pxdoc_t* doc, const ParadoxField& field, char* raw, QStringDecoder& decode,
                      ParadoxMemo& memo, QString* memoError)
{
    const int length = field.length;
    switch (field.type) {
    case ParadoxType::Alpha: {
        LibraryText value{doc};
        if (px.PX_get_data_alpha(doc, raw, length, &value.text) <= 0)
            return QVariant();
        return QVariant(QString(decode(QByteArrayView(value.text))));
    }
    case ParadoxType::Bcd: {
        LibraryText value{doc};
        if (px.PX_get_data_bcd(doc, reinterpret_cast<unsigned char*>(raw), field.decimals, &value.text) <= 0)
            return QVariant();
        bool read = false;
        const double number = QString::fromLatin1(value.text).toDouble(&read);
        return read ? FieldValue(QVariant(number)) : Refused{};
    }
    case ParadoxType::Bytes:
        return emptyValue(raw, length) ? QVariant() : QVariant(QByteArray(raw, length));
    case ParadoxType::Memo:
    case ParadoxType::FormattedMemo:
    case ParadoxType::Blob:
    case ParadoxType::Ole:
    case ParadoxType::Graphic: {
        const std::optional<QByteArray> bytes = memo.value(raw, length, memoError);
        // No bytes at all means that the pointer could not be followed, with the reason in
        // memoError; an empty array is just an empty memo.
        if (!bytes)
            return Refused{};
        if (bytes->isEmpty())
            return QVariant();
        if (field.type == ParadoxType::Memo || field.type == ParadoxType::FormattedMemo)
            return QVariant(QString(decode(*bytes)));
        return QVariant(*bytes);
    }
    default:
        break;
    }
    if (emptyValue(raw, length))
        return QVariant();
    switch (field.type) {
    case ParadoxType::Date: {
        const QDate date = dayFromNumber(px, integer(raw, 4));
        return date.isValid() ? FieldValue(QVariant(date)) : Refused{};
    }
    case ParadoxType::Short:
    case ParadoxType::Long:
    case ParadoxType::AutoIncrement: return QVariant(int(integer(raw, length)));
    case ParadoxType::Money:
    case ParadoxType::Number: {
        const double value = number(raw);
        return std::isfinite(value) ? FieldValue(QVariant(value)) : Refused{};
    }
    // Zero was already taken as empty above, so 0x80 is false and any other byte is true.
    case ParadoxType::Logical: return QVariant(quint8(raw[0]) != 0x80);
    case ParadoxType::Time: {
        const qint64 milliseconds = integer(raw, 4);
        if (milliseconds < 0 || milliseconds >= qint64(MillisecondsADay))
            return Refused{};
        // Every time gets the same fixed date, so only the time part means anything: 3600000 gives
        // 01:00.
        return QVariant(QDateTime(QDate(1899, 12, 30), QTime::fromMSecsSinceStartOfDay(int(milliseconds))));
    }
    case ParadoxType::Timestamp: {
        const double milliseconds = number(raw);
        // Written as a negated range so that NaN is refused too. The lower bound is the start of
        // day 1, and the upper one keeps the cast to qint64 in range. For example, 129600000 is
        // day 1 with 43200000 left over, so 1.1.0001 at 12:00.
        if (!(milliseconds >= MillisecondsADay && milliseconds < (LastDay + 1) * MillisecondsADay))
            return Refused{};
        const qint64 day = qint64(milliseconds / MillisecondsADay);
        const QDate date = dayFromNumber(px, day);
        if (!date.isValid())
            return Refused{};
        return QVariant(QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(milliseconds - double(day) * MillisecondsADay))));
    }
    default: return QVariant();
    }
}

bool failed(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// What the child hands back: the table's fields and rows, or the reason it could not be read.
struct ReadAnswer {
    bool read = false;
    QString reason;
    QList<ParadoxField> fields;
    QList<QVariantList> rows;
};

// A failed read is written in the same layout, with no fields and no rows, so that its reason
// reaches the parent.
std::string answered(const ReadAnswer& answer)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << answer.read << answer.reason << qsizetype(answer.fields.size());
    for (const ParadoxField& field : answer.fields)
        out << field.name << int(field.type) << field.length << field.decimals;
    out << answer.rows;
    return bytes.toStdString();
}

std::optional<ReadAnswer> answerOf(const std::string& output)
{
    ReadAnswer answer;
    QDataStream in(QByteArray::fromStdString(output));
    qsizetype fieldCount = 0;
    in >> answer.read >> answer.reason >> fieldCount;
    // The status is tested on each round, so a damaged field count ends the loop as soon as the
    // bytes run out.
    for (qsizetype f = 0; f < fieldCount && in.status() == QDataStream::Ok; ++f) {
        ParadoxField field;
        int type = 0;
        in >> field.name >> type >> field.length >> field.decimals;
        field.type = ParadoxType(type);
        answer.fields.append(field);
    }
    in >> answer.rows;
    // A QDataStream keeps its first error, so this one test covers every read above.
    return in.status() == QDataStream::Ok ? std::optional<ReadAnswer>(answer) : std::nullopt;
}

// The table read through the library, in the child.
ReadAnswer libraryRead(const Pxlib& px, const QString& path)
{
    // Declared before the document so that it outlives it: the library may still report a message
    // while the document is being closed.
    QString message;
    Document doc(px.PX_new3(keepMessage, nullptr, nullptr, nullptr, &message), DocumentCloser{&px});
    if (!doc || px.PX_open_file(doc.get(), QFile::encodeName(path).constData()) < 0)
        return {false, QStringLiteral("Paradox-taulua '%1' ei voi lukea. %2").arg(path, message).trimmed()};
    ParadoxMemo memo(memoFileBeside(path));
    QStringDecoder decode(codePage(doc->px_head->px_doscodepage));
    // The decoder is invalid when this Qt has no converter for the code page. Latin-1 is built in
    // and agrees with all three code pages on ASCII.
    if (!decode.isValid())
        decode = QStringDecoder(QStringDecoder::Latin1);

    // Marked as read from the start; each failure below returns a new answer instead, so rows
    // collected so far are dropped.
    ReadAnswer table{true};
    const int fieldCount = px.PX_get_num_fields(doc.get());
    for (int f = 0; f < fieldCount; ++f) {
        const pxfield_t* field = px.PX_get_field(doc.get(), f);
        table.fields.append({QString(decode(QByteArrayView(field->px_fname))), ParadoxType(quint8(field->px_ftype)),
                             field->px_flen, field->px_fdc});
    }
    // One buffer serves all records in turn, so fieldValue() must copy what it keeps and not refer
    // to the bytes.
    QByteArray record(px.PX_get_recordsize(doc.get()), '\0');
    const int recordCount = px.PX_get_num_records(doc.get());
    for (int r = 0; r < recordCount; ++r) {
        if (!px.PX_get_record(doc.get(), r, record.data()))
            return {false, QStringLiteral("Paradox-taulun '%1' riviä %2 ei voi lukea. %3").arg(path).arg(r + 1).arg(message).trimmed()};
        QVariantList row;
        int at = 0;
        for (const ParadoxField& field : table.fields) {
            QString memoError;
            const FieldValue value = fieldValue(px, doc.get(), field, record.data() + at, decode, memo, &memoError);
            const QVariant* read = std::get_if<QVariant>(&value);
            if (!read)
                return {false, QStringLiteral("Paradox-taulun '%1' rivin %2 kentän %3 arvo ei kelpaa. %4")
                                   .arg(path).arg(r + 1).arg(field.name, memoError).trimmed()};
            row << *read;
            // The fields lie one after another in the record, so the offset must move on by every
            // field's length, empty ones included.
            at += field.length;
        }
        table.rows.append(row);
    }
    return table;
}

}  // namespace

std::optional<ParadoxTable> ParadoxTable::read(const QString& path, QString* error)
{
    const Pxlib* px = pxlibOpen();
    if (!px) {
        failed(error, QStringLiteral("Paradox-taulua '%1' ei voi lukea: kirjastoa %2 ei ole.").arg(path, ZELVO_SONAME_PXLIB));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failed(error, QStringLiteral("Paradox-taulua '%1' ei voi lukea. %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    // The check runs before pxlib sees the file, because the library follows the block chain
    // without such checks of its own.
    const QString fault = tableFileFault(file.readAll());
    file.close();
    if (!fault.isEmpty()) {
        failed(error, QStringLiteral("Paradox-taulua '%1' ei voi lukea. %2").arg(path, fault));
        return std::nullopt;
    }
    // A table that the check lets through may still make the library loop or take memory without
    // end: it is read in a child of its own, bounded by the size of the table and its memo file.
    const dynlib::ChildBound bound = dynlib::fileReadBound(file.size() + QFileInfo(memoFileBeside(path)).size());
    // Only the returned string comes back from the child, so fields, rows and any failure all have
    // to pass through answered().
    const dynlib::ChildResult result = dynlib::runInChild([&] { return answered(libraryRead(*px, path)); }, bound.time, bound.memory);
    if (result.end == dynlib::ChildEnd::TimedOut || result.end == dynlib::ChildEnd::OutOfMemory) {
        failed(error, QStringLiteral("Paradox-taulua '%1' ei voi lukea: sen lukeminen ei päättynyt %2 sekunnissa eikä %3 "
                                     "megatavun muistilla, joten tiedosto on luultavasti vioittunut.")
                          .arg(path)
                          .arg(std::chrono::duration_cast<std::chrono::seconds>(bound.time).count())
                          .arg(bound.memory / (1024 * 1024)));
        return std::nullopt;
    }
    // A child that ended in another way and output that cannot be decoded both leave no answer and
    // get the general text; an answer with read false brings its own reason.
    const std::optional<ReadAnswer> answer = result.end == dynlib::ChildEnd::Done ? answerOf(result.output) : std::nullopt;
    if (!answer || !answer->read) {
        failed(error, answer ? answer->reason : QStringLiteral("Paradox-taulua '%1' ei voi lukea: tiedosto on vioittunut.").arg(path));
        return std::nullopt;
    }
    ParadoxTable table;
    table.fields_ = answer->fields;
    table.rows_ = answer->rows;
    return table;
}

}  // namespace zelvo::paradox
