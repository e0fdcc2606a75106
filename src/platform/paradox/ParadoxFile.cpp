#include "platform/paradox/ParadoxFile.h"

#include "platform/paradox/ParadoxTable.h"

#include <QSet>
#include <QtEndian>

namespace zelvo::paradox {

namespace {

// The common header is 0x58 bytes; tables of version 4 and later have a data header of 0x20 more.
constexpr int CommonHeaderSize = 0x58;
constexpr int DataHeaderSize = 0x20;
constexpr int BlockHeaderSize = 6;
constexpr quint8 IndexedTable = 0;
constexpr quint8 PlainTable = 2;
constexpr quint32 MarkedKey = 0xFF00FF00;

// The size a field of the kind takes in the record; for exact decimals the header gives the
// number of decimals instead, and the record holds 17 bytes. False for an unknown kind or a size
// the kind cannot have.
bool fieldSizeFits(quint8 type, int size)
{
    switch (ParadoxType(type)) {
    case ParadoxType::Alpha:
    case ParadoxType::Bytes: return size >= 1 && size <= 255;
    case ParadoxType::Logical: return size == 1;
    case ParadoxType::Short: return size == 2;
    case ParadoxType::Date:
    case ParadoxType::Long:
    case ParadoxType::Time:
    case ParadoxType::AutoIncrement: return size == 4;
    case ParadoxType::Money:
    case ParadoxType::Number:
    case ParadoxType::Timestamp: return size == 8;
    case ParadoxType::Bcd: return size <= 32;
    // A memo keeps at least one byte of its text in the record before the 10-byte pointer into
    // the memo file; binary, OLE and graphic fields may be the pointer alone.
    case ParadoxType::Memo:
    case ParadoxType::FormattedMemo: return size >= 11 && size <= 250;
    case ParadoxType::Blob:
    case ParadoxType::Ole:
    case ParadoxType::Graphic: return size >= 10 && size <= 250;
    }
    return false;
}

}  // namespace

QString tableFileFault(const QByteArray& file)
{
    const char* raw = file.constData();
    if (file.size() < CommonHeaderSize)
        return QStringLiteral("Tiedosto on liian lyhyt.");
    const int recordSize = qFromLittleEndian<quint16>(raw);
    const int headerSize = qFromLittleEndian<quint16>(raw + 0x02);
    const quint8 fileType = quint8(raw[0x04]);
    const int blockSize = quint8(raw[0x05]) * 0x400;
    const quint32 recordCount = qFromLittleEndian<quint32>(raw + 0x06);
    const int blockCount = qFromLittleEndian<quint16>(raw + 0x0C);
    const int firstBlock = qFromLittleEndian<quint16>(raw + 0x0E);
    const int fieldCount = qFromLittleEndian<quint16>(raw + 0x21);
    const int version = quint8(raw[0x39]);
    if (fileType != IndexedTable && fileType != PlainTable)
        return QStringLiteral("Tiedosto ei ole taulu (tiedostotyyppi %1).").arg(fileType);
    if (version < 3 || version > 12 || blockSize < 0x400 || blockSize > 32 * 0x400)
        return QStringLiteral("Tiedoston versio tai lohkokoko on tuntematon.");
    if (headerSize > file.size() || fieldCount < 1 || recordSize < 1 || recordSize > blockSize - BlockHeaderSize)
        return QStringLiteral("Tiedoston otsikon koot eivät täsmää.");
    // An encrypted table's blocks cannot be checked before they are decrypted. The key stands in
    // the common header, or, marked there, in the data header of version 4 and later.
    const quint32 key = qFromLittleEndian<quint32>(raw + 0x25);
    const bool dataHeader = version >= 5 && file.size() >= CommonHeaderSize + DataHeaderSize;
    if ((key != 0 && key != MarkedKey) || (key == MarkedKey && (!dataHeader || qFromLittleEndian<quint32>(raw + 0x5C) != 0)))
        return QStringLiteral("Taulu on salattu.");

    const int fieldInfo = CommonHeaderSize + (version >= 5 ? DataHeaderSize : 0);
    const int tableNameLength = version == 12 ? 261 : 79;
    const qint64 namesStart = fieldInfo + 2LL * fieldCount + 4 + 4LL * fieldCount + tableNameLength;
    if (namesStart >= headerSize)
        return QStringLiteral("Tiedoston otsikon koot eivät täsmää.");
    int fieldsLength = 0;
    for (int f = 0; f < fieldCount; ++f) {
        const quint8 type = quint8(raw[fieldInfo + 2 * f]);
        const int size = quint8(raw[fieldInfo + 2 * f + 1]);
        if (!fieldSizeFits(type, size))
            return QStringLiteral("Kentän %1 laji (%2) tai koko (%3) ei kelpaa.").arg(f + 1).arg(type).arg(size);
        fieldsLength += ParadoxType(type) == ParadoxType::Bcd ? 17 : size;
    }
    if (fieldsLength != recordSize)
        return QStringLiteral("Kenttien koot eivät täsmää tietueen kokoon.");
    qint64 nameEnd = namesStart;
    for (int f = 0; f < fieldCount; ++f) {
        nameEnd = file.indexOf('\0', nameEnd);
        if (nameEnd < 0 || nameEnd >= headerSize)
            return QStringLiteral("Kenttien nimet eivät mahdu otsikkoon.");
        ++nameEnd;
    }

    if (headerSize + qint64(blockCount) * blockSize > file.size())
        return QStringLiteral("Tiedosto on katkennut: siinä ei ole kaikkia lohkojaan.");
    quint64 recordsInBlocks = 0;
    QSet<int> visited;
    // The library follows the chain from the first block whatever the header's counts say, even
    // when they give no records and no blocks.
    for (int block = firstBlock; block != 0;) {
        if (block > blockCount || visited.contains(block))
            return QStringLiteral("Tiedoston lohkoketju on rikki.");
        visited.insert(block);
        const char* head = raw + headerSize + qint64(block - 1) * blockSize;
        const int lastRecordAt = qint16(qFromLittleEndian<quint16>(head + 4));
        if (lastRecordAt >= 0) {
            if (lastRecordAt % recordSize != 0 || BlockHeaderSize + lastRecordAt + recordSize > blockSize)
                return QStringLiteral("Tiedoston lohkon %1 tietueet eivät mahdu lohkoon.").arg(block);
            recordsInBlocks += lastRecordAt / recordSize + 1;
        }
        block = qFromLittleEndian<quint16>(head);
    }
    if (recordsInBlocks != recordCount)
        return QStringLiteral("Tiedoston lohkoissa on %1 tietuetta, otsikossa %2.").arg(recordsInBlocks).arg(recordCount);
    return QString();
}

}  // namespace zelvo::paradox
