#include "platform/paradox/ParadoxMemo.h"

#include <QtEndian>

namespace zelvo::paradox {

namespace {

// The last 10 bytes of a memo field: the place in the memo file (the block's offset, with the
// entry of a shared block in its lowest byte), the value's size and its modification number.
constexpr int PointerSize = 10;
constexpr int WholeBlock = 0xFF;
constexpr quint8 WholeBlockType = 2;
constexpr quint8 SharedBlockType = 3;
constexpr int WholeBlockHeader = 9;
constexpr int SharedBlockHeader = 12;
constexpr int SharedEntrySize = 5;
constexpr int SharedEntries = 64;
constexpr qint64 MemoBlockSize = 0x1000;

}  // namespace

ParadoxMemo::ParadoxMemo(const QString& path) : file_(path)
{
    open_ = !path.isEmpty() && file_.open(QIODevice::ReadOnly);
}

std::optional<QByteArray> ParadoxMemo::readAt(qint64 offset, qint64 size)
{
    if (offset < 0 || size < 0 || offset + size > file_.size() || !file_.seek(offset))
        return std::nullopt;
    QByteArray bytes = file_.read(size);
    if (bytes.size() != size)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> ParadoxMemo::value(const char* raw, int length, QString* error)
{
    const char* pointer = raw + length - PointerSize;
    const quint32 place = qFromLittleEndian<quint32>(pointer);
    const quint32 size = qFromLittleEndian<quint32>(pointer + 4);
    const int leading = length - PointerSize;
    if (size == 0)
        return QByteArray();
    // A value that fits in the field's leading bytes is only there.
    if (place == 0 && size <= quint32(leading))
        return QByteArray(raw, int(size));
    const auto fault = [&](const QString& text) -> std::optional<QByteArray> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    if (!open_)
        return fault(QStringLiteral("Muistiotiedostoa ei ole tai sitä ei voi lukea."));
    const qint64 block = place & ~quint32(0xFF);
    const int entry = int(place & 0xFF);
    const std::optional<QByteArray> head = readAt(block, SharedBlockHeader);
    const QString broken = QStringLiteral("Muistiotiedoston osoitin %1 ei johda arvoon.").arg(place);
    if (!head)
        return fault(broken);
    if (entry == WholeBlock) {
        if (quint8(head->at(0)) != WholeBlockType || qFromLittleEndian<quint32>(head->constData() + 3) != size)
            return fault(broken);
        const std::optional<QByteArray> data = readAt(block + WholeBlockHeader, size);
        return data ? data : fault(broken);
    }
    if (quint8(head->at(0)) != SharedBlockType || entry >= SharedEntries)
        return fault(broken);
    const std::optional<QByteArray> at = readAt(block + SharedBlockHeader + qint64(entry) * SharedEntrySize, SharedEntrySize);
    if (!at)
        return fault(broken);
    // The entry: the data's offset in the block and its size, both in 16-byte steps, the size
    // rounded up, and the size's remainder last.
    const qint64 offset = qint64(quint8(at->at(0))) * 16;
    const quint32 steps = quint8(at->at(1));
    if (steps != (size + 15) / 16 || quint8(at->at(4)) % 16 != size % 16 || offset + size > MemoBlockSize)
        return fault(broken);
    const std::optional<QByteArray> data = readAt(block + offset, size);
    return data ? data : fault(broken);
}

}  // namespace zelvo::paradox
