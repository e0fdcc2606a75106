/*
 * Joins several PDF files by reading all their cross-reference tables first and copying the
 * objects afterwards. readPart() fills a Part with object offsets, catalog, page tree and pages;
 * joinPdfParts() then gives each part a base that shifts its object numbers. The second pass
 * copies object by object through renumbered(), noting each new offset for the table written last.
 * All parts must be read before copying starts, because the first part's page tree lists the pages
 * of all of them.
 */
#include "platform/print/PdfJoin.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace zelvo::print {

namespace {

// An empty result stands for an empty range, a failed seek or a failed read, and the parsing and
// copying code refuses it.
QByteArray readAt(QIODevice& device, qint64 at, qint64 size)
{
    if (size <= 0 || !device.seek(at))
        return {};
    return device.read(size);
}

// The object number of the reference after `key` ("/Root 3 0 R"), or -1.
int referenceAfter(const QByteArray& text, const char* key)
{
    // Only generation 0 is accepted, here and in the other patterns, and the number must directly
    // follow the key apart from white space.
    static const QRegularExpression reference(QStringLiteral("^\\s*(\\d+)\\s+0\\s+R"));
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return -1;
    const QRegularExpressionMatch match = reference.match(QString::fromLatin1(text.mid(at + qsizetype(qstrlen(key)), 32)));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The device is borrowed and must stay open until the join ends, since objects are read from it on
// demand.
struct Part {
    QIODevice* device = nullptr;
    int size = 0;                         // the trailer's /Size: objects 1 to size - 1
    std::vector<std::pair<qint64, int>> objects;  // (offset, number) of the objects in use, by offset
    qint64 tableAt = 0;                   // where the cross-reference table starts
    int root = -1;
    int info = -1;
    int pages = -1;
    std::vector<int> kids;
    int base = 0;                         // added to the part's numbers in the joined file

    // The bytes of object `index` of `objects`.
    QByteArray object(size_t index) const
    {
        // An object reaches up to the next one in the file, or to the table for the last, which is
        // why `objects` has to be sorted by offset.
        const qint64 end = index + 1 < objects.size() ? objects[index + 1].first : tableAt;
        return readAt(*device, objects[index].first, end - objects[index].first);
    }
    QByteArray objectNumbered(int number) const
    {
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i].second == number)
                return object(i);
        return {};
    }
};

bool readPart(QIODevice& device, Part& part)
{
    part.device = &device;
    const qint64 size = device.size();
    const QByteArray tail = readAt(device, qMax<qint64>(0, size - 256), qMin<qint64>(size, 256));
    const qsizetype start = tail.lastIndexOf("startxref");
    if (start < 0)
        return false;
    bool ok = false;
    // The line after the nine letters of "startxref" holds the table's offset.
    part.tableAt = tail.mid(start + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || part.tableAt <= 0 || part.tableAt >= size)
        return false;
    const QByteArray table = readAt(device, part.tableAt, size - part.tableAt);
    const QList<QByteArray> lines = table.split('\n');
    if (lines.size() < 3 || lines[0].trimmed() != "xref")
        return false;
    const QList<QByteArray> section = lines[1].trimmed().split(' ');
    if (section.size() != 2 || section[0] != "0")
        return false;
    part.size = section[1].toInt(&ok);
    // Besides one line per object there must be the "xref" line, the section line and at least one
    // line of trailer.
    if (!ok || part.size < 1 || lines.size() < part.size + 3)
        return false;
    // Object 0 heads the free list and is passed over; the entry of object n is on line n + 2,
    // after "xref", the section line and object 0.
    for (int n = 1; n < part.size; ++n) {
        const QList<QByteArray> entry = lines[n + 2].trimmed().split(' ');
        if (entry.size() != 3)
            return false;
        if (entry[2] == "n")
            part.objects.emplace_back(entry[0].toLongLong(), n);
    }
    std::sort(part.objects.begin(), part.objects.end());
    const QByteArray trailer = table.mid(table.indexOf("trailer"));
    part.root = referenceAfter(trailer, "/Root");
    part.info = referenceAfter(trailer, "/Info");
    // A /Prev entry points to an older table with further objects, and encryption can tie the data
    // to object numbers, so neither kind of file can be renumbered this way.
    if (part.root < 0 || part.objects.empty() || trailer.contains("/Prev") || trailer.contains("/Encrypt"))
        return false;
    part.pages = referenceAfter(part.objectNumbered(part.root), "/Pages");
    const QByteArray pages = part.objectNumbered(part.pages);
    const qsizetype kidsFrom = pages.indexOf('[', pages.indexOf("/Kids"));
    const qsizetype kidsTo = pages.indexOf(']', kidsFrom);
    // The searches above yield -1 when something is absent, and this check stops before such a
    // position is used.
    if (part.pages < 0 || pages.indexOf("/Kids") < 0 || kidsFrom < 0 || kidsTo < 0)
        return false;
    static const QRegularExpression reference(QStringLiteral("(\\d+)\\s+0\\s+R"));
    // Each kid is later counted as one page, so the page tree has to be flat.
    for (const QRegularExpressionMatch& kid :
         reference.globalMatch(QString::fromLatin1(pages.mid(kidsFrom, kidsTo - kidsFrom))))
        part.kids.push_back(kid.captured(1).toInt());
    return !part.kids.empty();
}

// The object with its number and its references changed by `renumber`; a stream's data is left
// as it is.
QByteArray renumbered(const QByteArray& object, int number, const std::function<int(int)>& renumber)
{
    static const QRegularExpression reference(QStringLiteral("\\b(\\d+) 0 R\\b"));
    static const QRegularExpression header(QStringLiteral("^\\s*\\d+ 0 obj"));
    // Only the part before the data is treated as text, so bytes in a stream that look like a
    // reference stay untouched. Latin-1 maps each byte to one character and back, so the head
    // survives the conversion.
    const qsizetype streamAt = object.indexOf("stream");
    QString head = QString::fromLatin1(streamAt < 0 ? object : object.left(streamAt));
    head.replace(header, QString::number(number) + QStringLiteral(" 0 obj"));
    QString changed;
    qsizetype last = 0;
    // One pass over the old text keeps a new number from being mapped again: with a base of 9, "3
    // 0 R" becomes "12 0 R" and an original "12 0 R" becomes "21 0 R".
    for (const QRegularExpressionMatch& match : reference.globalMatch(head)) {
        changed += QStringView(head).mid(last, match.capturedStart() - last);
        changed += QString::number(renumber(match.captured(1).toInt())) + QStringLiteral(" 0 R");
        last = match.capturedEnd();
    }
    changed += QStringView(head).mid(last);
    QByteArray out = changed.toLatin1();
    if (streamAt >= 0)
        out += QByteArrayView(object).sliced(streamAt);
    return out;
}

}  // namespace

bool joinPdfParts(const std::vector<QIODevice*>& devices, QIODevice& out)
{
    std::vector<Part> parts(devices.size());
    int next = 0;
    int pageCount = 0;
    for (size_t k = 0; k < devices.size(); ++k) {
        if (!readPart(*devices[k], parts[k]))
            return false;
        // Object 0 is not counted: sizes 10 and 8 give bases 0 and 9, so object 1 of the second
        // part becomes 10, and `next` ends at 16.
        parts[k].base = next;
        next += parts[k].size - 1;
        pageCount += int(parts[k].kids.size());
    }
    if (parts.empty())
        return false;
    const Part& first = parts.front();
    // The first part's catalog and page tree stand for the whole file; those of the others go.
    const auto numberIn = [&first](const Part& part, int n) { return n == part.pages ? first.pages : n + part.base; };

    // Indexed by new number; -1 stays for numbers that receive no object, and the table lists
    // those as free.
    std::vector<qint64> offsets(size_t(next) + 1, -1);
    qint64 written = 0;
    const auto write = [&](const QByteArray& bytes) {
        written += bytes.size();
        return out.write(bytes) == bytes.size();
    };
    // The bytes before the first object are the file header with the PDF version.
    if (!write(readAt(*first.device, 0, first.objects.front().first)))
        return false;
    for (const Part& part : parts) {
        const auto renumber = [&](int n) { return numberIn(part, n); };
        for (size_t i = 0; i < part.objects.size(); ++i) {
            const int number = part.objects[i].second;
            if (&part != &first && (number == part.root || number == part.pages))
                continue;
            QByteArray object = part.object(i);
            if (object.isEmpty())
                return false;
            // The kids get their final numbers here, and renumbered() runs over them again below.
            // That changes nothing, because the first part's base is 0 and its page tree maps to
            // itself.
            if (&part == &first && number == first.pages) {
                QByteArray kids = "\n[\n";
                for (const Part& p : parts)
                    for (const int kid : p.kids)
                        kids += QByteArray::number(numberIn(p, kid)) + " 0 R\n";
                const qsizetype from = object.indexOf('[', object.indexOf("/Kids"));
                // The closing bracket is left in place, so the new list brings only the opening
                // one.
                object.replace(from, object.indexOf(']', from) - from, kids);
                static const QRegularExpression count(QStringLiteral("/Count \\d+"));
                object = QString::fromLatin1(object).replace(count, QStringLiteral("/Count %1").arg(pageCount)).toLatin1();
            }
            const int newNumber = renumber(number);
            offsets[size_t(newNumber)] = written;
            if (!write(renumbered(object, newNumber, renumber)))
                return false;
        }
    }
    const qint64 tableAt = written;
    QByteArray table = "xref\n0 " + QByteArray::number(next + 1) + "\n0000000000 65535 f \n";
    // Entries must be exactly 20 bytes long, which the space before the line break completes.
    for (int n = 1; n <= next; ++n)
        table += offsets[size_t(n)] < 0 ? QByteArray("0000000000 65535 f \n")
                                        : QByteArray::number(offsets[size_t(n)]).rightJustified(10, '0') + " 00000 n \n";
    table += "trailer\n<<\n/Size " + QByteArray::number(next + 1) + "\n";
    if (first.info >= 0)
        table += "/Info " + QByteArray::number(first.info) + " 0 R\n";
    table += "/Root " + QByteArray::number(first.root) + " 0 R\n>>\nstartxref\n" + QByteArray::number(tableAt) + "\n%%EOF\n";
    return write(table);
}

}  // namespace zelvo::print
