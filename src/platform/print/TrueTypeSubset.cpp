/*
 * Reads the tables of a QRawFont and writes a smaller font file from them. trueTypeMetrics() turns
 * away a font whose tables are missing or too short; trueTypeSubset() patches head, maxp and hhea
 * in place without testing their sizes, so it needs a font that passed there. The subset grows
 * from the requested glyphs to the components of their composite outlines, then glyf, loca and
 * hmtx are rebuilt, and the directory, the data and the checksums come last.
 */
#include "platform/print/TrueTypeSubset.h"

#include <QtEndian>

#include <map>

namespace zelvo::print {

namespace {

quint16 u16(const QByteArray& table, qsizetype at)
{
    // A read that would pass the end gives 0, so an absent table reads as zeros.
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

qint16 s16(const QByteArray& table, qsizetype at)
{
    return qint16(u16(table, at));
}

quint32 u32(const QByteArray& table, qsizetype at)
{
    return at + 4 <= table.size() ? qFromBigEndian<quint32>(table.constData() + at) : 0;
}

void putU16(QByteArray& out, quint16 v)
{
    out.append(char(v >> 8)).append(char(v & 0xFF));
}

void putU32(QByteArray& out, quint32 v)
{
    putU16(out, quint16(v >> 16));
    putU16(out, quint16(v & 0xFFFF));
}

quint32 checksum(const QByteArray& data)
{
    quint32 sum = 0;
    // The last word is filled up with zero bytes and the sum wraps at 32 bits: the bytes 1, 0, 0,
    // 0, 2 give 0x01000000 + 0x02000000 = 0x03000000.
    for (qsizetype i = 0; i < data.size(); i += 4) {
        quint32 word = 0;
        for (qsizetype j = 0; j < 4; ++j)
            word = word << 8 | (i + j < data.size() ? quint8(data[i + j]) : 0);
        sum += word;
    }
    return sum;
}

QByteArray table(const QRawFont& font, const char* tag)
{
    return font.fontTable(tag);
}

// Where each glyph's outline lies in the glyf table, by the loca table.
std::vector<quint32> glyphOffsets(const QRawFont& font, int glyphCount)
{
    const QByteArray head = table(font, "head");
    const QByteArray loca = table(font, "loca");
    const bool longOffsets = s16(head, 50) == 1;
    // One entry more than there are glyphs: glyph g lies between entries g and g + 1, and equal
    // entries mean no outline. Short offsets are stored halved, so a stored 50 means byte 100.
    std::vector<quint32> offsets(size_t(glyphCount) + 1);
    for (int i = 0; i <= glyphCount; ++i)
        offsets[size_t(i)] = longOffsets ? u32(loca, qsizetype(i) * 4) : quint32(u16(loca, qsizetype(i) * 2)) * 2;
    return offsets;
}

// The glyphs a composite outline is built of.
void addComponents(const QByteArray& glyf, quint32 from, quint32 to, std::set<quint16>& pending)
{
    // The 10-byte header opens with the contour count, which is negative for a composite; simple
    // and empty glyphs add nothing.
    if (to < from + 10 || s16(glyf, from) >= 0)
        return;
    constexpr quint16 WordArguments = 0x0001, Scale = 0x0008, MoreComponents = 0x0020, XYScale = 0x0040,
                      TwoByTwo = 0x0080;
    qsizetype at = from + 10;
    quint16 flags = 0;
    do {
        if (at + 4 > qsizetype(to))
            return;
        flags = u16(glyf, at);
        pending.insert(u16(glyf, at + 2));
        // Steps over flags and glyph number (4 bytes), two arguments as words or bytes, and an
        // optional transform. Word arguments with an XY scale make 4 + 4 + 4 = 12 bytes.
        at += 4 + ((flags & WordArguments) ? 4 : 2);
        if (flags & Scale)
            at += 2;
        else if (flags & XYScale)
            at += 4;
        else if (flags & TwoByTwo)
            at += 8;
    } while (flags & MoreComponents);
}

}  // namespace

std::optional<TrueTypeMetrics> trueTypeMetrics(const QRawFont& font)
{
    const QByteArray head = table(font, "head");
    const QByteArray hhea = table(font, "hhea");
    const QByteArray hmtx = table(font, "hmtx");
    const QByteArray maxp = table(font, "maxp");
    if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || table(font, "glyf").isEmpty()
        || table(font, "loca").isEmpty())
        return std::nullopt;
    TrueTypeMetrics m;
    m.unitsPerEm = qMax<int>(16, u16(head, 18));
    m.xMin = s16(head, 36);
    m.yMin = s16(head, 38);
    m.xMax = s16(head, 40);
    m.yMax = s16(head, 42);
    m.ascent = s16(hhea, 4);
    m.descent = s16(hhea, 6);
    const QByteArray post = table(font, "post");
    m.italicAngle = post.size() >= 8 ? qint32(u32(post, 4)) / 65536.0 : 0;
    const int glyphCount = u16(maxp, 4);
    const int metricCount = qMax<int>(1, u16(hhea, 34));
    m.advances.resize(size_t(glyphCount));
    // Glyphs beyond the full metrics share the last advance: with 3 metrics, glyph 7 reads entry
    // 2, at byte 8.
    for (int g = 0; g < glyphCount; ++g)
        m.advances[size_t(g)] = u16(hmtx, qsizetype(qMin(g, metricCount - 1)) * 4);
    return m;
}

QByteArray trueTypeSubset(const QRawFont& font, const std::set<quint16>& glyphs)
{
    QByteArray head = table(font, "head");
    const QByteArray glyf = table(font, "glyf");
    const int glyphCount = u16(table(font, "maxp"), 4);
    const std::vector<quint32> offsets = glyphOffsets(font, glyphCount);

    std::set<quint16> kept;
    std::set<quint16> pending = glyphs;
    pending.insert(0);  // the missing glyph is always the first
    while (!pending.empty()) {
        const quint16 g = *pending.begin();
        pending.erase(pending.begin());
        // The insert fails for a glyph already handled, so a shared component is expanded once and
        // composites that refer to each other cannot loop for ever.
        if (g >= glyphCount || !kept.insert(g).second)
            continue;
        addComponents(glyf, offsets[g], offsets[size_t(g) + 1], pending);
    }

    // Glyphs past the last one kept are cut off, and their metrics with them.
    const int keptCount = *kept.rbegin() + 1;
    QByteArray newGlyf;
    QByteArray newLoca;
    for (int g = 0; g < keptCount; ++g) {
        // A glyph left out still gets an entry, equal to the next one, so it is empty and later
        // glyphs keep their numbers.
        putU32(newLoca, quint32(newGlyf.size()));
        const quint32 from = offsets[size_t(g)];
        const quint32 to = offsets[size_t(g) + 1];
        if (kept.count(quint16(g)) && to > from && to <= quint32(glyf.size())) {
            newGlyf.append(glyf.constData() + from, qsizetype(to - from));
            while (newGlyf.size() % 4)
                newGlyf.append('\0');
        }
    }
    putU32(newLoca, quint32(newGlyf.size()));
    // Long offsets in the new loca table; the whole-file checksum is set once the file is built.
    head[50] = 0;
    head[51] = 1;
    for (int i = 8; i < 12; ++i)
        head[i] = 0;

    QByteArray maxp = table(font, "maxp");
    qToBigEndian<quint16>(quint16(keptCount), maxp.data() + 4);
    QByteArray hhea = table(font, "hhea");
    const QByteArray hmtx = table(font, "hmtx");
    const int metricCount = qMax<int>(1, u16(hhea, 34));
    const int keptMetrics = qMin(metricCount, keptCount);
    qToBigEndian<quint16>(quint16(keptMetrics), hhea.data() + 34);
    QByteArray newHmtx = hmtx.left(qsizetype(keptMetrics) * 4);
    // Runs only when all full metrics are kept; the further glyphs have just a 2-byte side
    // bearing. With 3 metrics and 5 glyphs kept, those of glyphs 3 and 4 come from bytes 12 and
    // 14.
    for (int g = keptMetrics; g < keptCount; ++g)
        putU16(newHmtx, u16(hmtx, qsizetype(metricCount) * 4 + qsizetype(g - metricCount) * 2));

    // The map sorts by tag, as the directory has to be, and both loops below walk it in the same
    // order, which makes the offsets match the data.
    std::map<QByteArray, QByteArray> tables{{"glyf", newGlyf}, {"loca", newLoca}, {"head", head},
                                            {"maxp", maxp},    {"hhea", hhea},    {"hmtx", newHmtx}};
    for (const char* tag : {"cvt ", "fpgm", "prep"}) {
        const QByteArray t = table(font, tag);
        if (!t.isEmpty())
            tables.emplace(tag, t);
    }

    const quint16 count = quint16(tables.size());
    quint16 power = 1, log2 = 0;
    // Finds the largest power of two within the count: 9 tables give power 8 and log2 3, so the
    // header fields become 128, 3 and 16.
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray out;
    putU32(out, 0x00010000);
    putU16(out, count);
    putU16(out, quint16(power * 16));
    putU16(out, log2);
    putU16(out, quint16(count * 16 - power * 16));
    quint32 offset = 12 + 16 * quint32(count);
    qsizetype headAt = 0;
    for (const auto& [tag, data] : tables) {
        out.append(tag);
        putU32(out, checksum(data));
        putU32(out, offset);
        putU32(out, quint32(data.size()));
        if (tag == "head")
            headAt = offset;
        offset += quint32((data.size() + 3) & ~3);
    }
    for (const auto& [tag, data] : tables) {
        out.append(data);
        while (out.size() % 4)
            out.append('\0');
    }
    // The field at head + 8 is still zero here, so storing the difference brings the sum of the
    // whole file to 0xB1B0AFBA.
    const quint32 adjustment = 0xB1B0AFBA - checksum(out);
    qToBigEndian<quint32>(adjustment, out.data() + headAt + 8);
    return out;
}

}  // namespace zelvo::print
