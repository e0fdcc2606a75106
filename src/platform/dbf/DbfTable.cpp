/*
 * Turns a table file's bytes into typed rows. read() loads the whole file, checks the fixed
 * header, collects the field descriptors with their offsets in a record, then walks the records
 * and hands the bytes of each field to fieldValue(). A memo field holds only a block number, which
 * MemoFile looks up in the file beside the table. A header that does not fit gives no table, while
 * a file cut short in its records still gives the rows before the cut.
 */
#include "platform/dbf/DbfTable.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace zelvo::dbf {

namespace {

constexpr int HeaderSize = 32;
constexpr int FieldDescriptorSize = 32;
constexpr char HeaderEnd = 0x0D;
constexpr int Dbase3MemoBlock = 512;

// Each byte goes through quint8 because char may be signed, and a byte from 0x80 up would then set
// all the higher bits. The bytes 2C 01 00 00 give 0x12C, 300. The caller makes sure that four
// bytes are there.
quint32 le32(const QByteArray& b, qsizetype at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
        | quint32(quint8(b[at + 3])) << 24;
}

quint16 le16(const QByteArray& b, qsizetype at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

quint32 be32(const QByteArray& b, qsizetype at)
{
    return quint32(quint8(b[at])) << 24 | quint32(quint8(b[at + 1])) << 16 | quint32(quint8(b[at + 2])) << 8
        | quint32(quint8(b[at + 3]));
}

quint16 be16(const QByteArray& b, qsizetype at) { return quint16(quint8(b[at]) << 8 | quint8(b[at + 1])); }

const char* codePage(quint8 mark)
{
    switch (mark) {
    case 0x01: return "IBM437";
    case 0x02: return "IBM850";
    default: return "windows-1252";
    }
}

// A file beside the table with the other ending, found without regard to case.
QString besideFile(const QString& table, const QString& ending)
{
    const QFileInfo info(table);
    const QDir dir = info.dir();
    // Only the last ending is replaced: for A.B.DBF and fpt this is A.B.fpt, and the loop below
    // also accepts a.b.FPT.
    const QString wanted = info.completeBaseName() + u'.' + ending;
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return QString();
}

// The memo file: FoxPro's blocks with a type and length, dBASE IV's with a length, or dBASE III's
// texts that end at 0x1A.
class MemoFile {
public:
    MemoFile(const QString& tablePath, quint8 version)
    {
        // An .fpt file wins over a .dbt file, and its presence, not the version mark, selects the
        // FoxPro format.
        QString path = besideFile(tablePath, QStringLiteral("fpt"));
        fox_ = !path.isEmpty();
        if (!fox_)
            path = besideFile(tablePath, QStringLiteral("dbt"));
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            return;
        data_ = file.readAll();
        if (data_.size() < 512)
            return;
        if (fox_) {
            blockSize_ = be16(data_, 6);
        } else {
            // The version 0x8B has the low half 0x0B and so means dBASE IV; 0x83 has 3 and keeps
            // the fixed blocks.
            dbase4_ = (version & 0x0F) == 0x0B;
            blockSize_ = dbase4_ ? le16(data_, 20) : Dbase3MemoBlock;
        }
        // With a size of zero every block number would lead to the start of the file.
        if (blockSize_ == 0)
            blockSize_ = Dbase3MemoBlock;
    }

    bool exists() const { return !data_.isEmpty(); }

    QByteArray text(quint32 block) const
    {
        // Block 5 of 512 bytes starts at 2560. Block 0 means that there is no memo. The eight
        // bytes asked for here let the block headers below be read without further checks.
        const qsizetype at = qsizetype(block) * blockSize_;
        if (block == 0 || at + 8 > data_.size())
            return {};
        if (fox_) {
            const qsizetype length = be32(data_, at + 4);
            return data_.mid(at + 8, std::min<qsizetype>(length, data_.size() - at - 8));
        }
        if (dbase4_ && quint8(data_[at]) == 0xFF && quint8(data_[at + 1]) == 0xFF) {
            // The stored length counts the block's own eight header bytes: 20 means 12 bytes of
            // text. The clamp makes a length under 8 an empty text and ends a too long one at the
            // end of the file.
            const qsizetype length = qsizetype(le32(data_, at + 4)) - 8;
            return data_.mid(at + 8, std::clamp<qsizetype>(length, 0, data_.size() - at - 8));
        }
        const qsizetype end = data_.indexOf(char(0x1A), at);
        return data_.mid(at, (end < 0 ? data_.size() : end) - at);
    }

private:
    QByteArray data_;
    qsizetype blockSize_ = Dbase3MemoBlock;
    bool fox_ = false;
    bool dbase4_ = false;
};

QVariant fieldValue(const DbfField& field, const QByteArray& raw, QStringDecoder& decode, const MemoFile& memo)
{
    const QByteArray trimmed = raw.trimmed();
    switch (field.type) {
    case 'N':
    case 'F': {
        bool ok = false;
        // A blank or unreadable number becomes null, so that it can be told from a real 0.
        const double number = trimmed.toDouble(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    case 'D': {
        const QDate date = QDate::fromString(QString::fromLatin1(trimmed), QStringLiteral("yyyyMMdd"));
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case 'L': {
        const char c = trimmed.isEmpty() ? '?' : trimmed[0];
        if (QByteArray("YyTt").contains(c))
            return true;
        if (QByteArray("NnFf").contains(c))
            return false;
        return QVariant();
    }
    case 'M': {
        // dBASE and FoxPro 2.x keep the block number as digits; later FoxPro as a binary number.
        bool ok = false;
        // A field of ten blanks does not convert and leaves block 0, for which text() returns
        // nothing.
        quint32 block = trimmed.toUInt(&ok);
        if (!ok && raw.size() == 4)
            block = le32(raw, 0);
        return QString(decode(memo.text(block)));
    }
    default:
        return QString(decode(raw)).trimmed();
    }
}

// The callers drop the result: in "return failed(...), std::nullopt" the comma passes on the
// nullopt.
bool failed(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

}  // namespace

std::optional<DbfTable> DbfTable::read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(error, QStringLiteral("Tiedostoa '%1' ei voi lukea.").arg(path)), std::nullopt;
    const QByteArray data = file.readAll();
    const QString notTable = QStringLiteral("Tiedosto '%1' ei ole dBASE- tai FoxPro-taulu.").arg(path);
    if (data.size() < HeaderSize + 1)
        return failed(error, notTable), std::nullopt;
    const quint8 version = quint8(data[0]);
    const quint32 records = le32(data, 4);
    const qsizetype headerLength = le16(data, 8);
    const qsizetype recordLength = le16(data, 10);
    // The low three bits are 3 in marks such as 0x03, 0x83 and 0x8B; 0x30 and 0xF5 lack that
    // pattern and are tested by value.
    const bool knownVersion = (version & 0x07) == 0x03 || version == 0x30 || version == 0xF5;
    if (headerLength > data.size() || recordLength < 1 || !knownVersion)
        return failed(error, notTable), std::nullopt;

    DbfTable table;
    qsizetype offset = 1;  // the deletion mark comes first in each record
    QList<qsizetype> starts;
    for (qsizetype at = HeaderSize; at + FieldDescriptorSize <= headerLength && data[at] != HeaderEnd;
         at += FieldDescriptorSize) {
        DbfField field;
        field.name = QString::fromLatin1(data.mid(at, 11).split('\0').value(0)).trimmed();
        field.type = char(QChar::fromLatin1(data[at + 11]).toUpper().toLatin1());
        field.length = quint8(data[at + 16]);
        field.decimals = quint8(data[at + 17]);
        // For a text the decimals byte is the high byte of the length: 44 and 1 give 44 + 256 =
        // 300.
        if (field.type == 'C')
            field.length |= quint8(data[at + 17]) << 8;  // FoxPro's long texts
        table.fields_ << field;
        starts << offset;
        offset += field.length;
    }
    // Keeps the deletion mark and all fields within one record, so that no field reaches into the
    // next record or past the data.
    if (table.fields_.isEmpty() || offset > recordLength)
        return failed(error, notTable), std::nullopt;

    QStringDecoder decode(codePage(quint8(data[29])));
    // Which code pages Qt knows by name depends on its build; Latin-1 is built in.
    if (!decode.isValid())
        decode = QStringDecoder(QStringDecoder::Latin1);
    const MemoFile memo(path, version);
    for (quint32 r = 0; r < records; ++r) {
        // With a header of 97 bytes and records of 25, record 2 starts at 147. The header may
        // count more records than the file holds, so reading stops at the first one that is not
        // whole.
        const qsizetype at = headerLength + qsizetype(r) * recordLength;
        if (at + recordLength > data.size())
            break;
        if (data[at] == '*')
            continue;
        QVariantList row;
        for (qsizetype f = 0; f < table.fields_.size(); ++f)
            row << fieldValue(table.fields_[f], data.mid(at + starts[f], table.fields_[f].length), decode, memo);
        table.rows_ << row;
    }
    return table;
}

}  // namespace zelvo::dbf
