/*
 * Formats PDF syntax and keeps the books of a PDF file. PdfBytes appends numbers, references and
 * hex strings to a byte array; PdfFile hands out object numbers, notes where each object begins,
 * and collects output in a buffer that goes to the device in large pieces. finish() turns the
 * noted offsets into the cross-reference table and adds the trailer. An error does not stop the
 * writing but sets a flag, which decides what finish() returns.
 */
#include "platform/print/PdfFile.h"

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zelvo::print {

namespace {

// Content streams are long runs of alike operators: the fastest level already packs them well.
constexpr int DeflateLevel = 1;
constexpr qsizetype FlushSize = 1 << 20;

QByteArray deflated(const QByteArray& data)
{
    // compressBound() gives the largest size the result can have, so the buffer cannot be too
    // small; compress2() then replaces it with the real length.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), DeflateLevel)
        != Z_OK)
        return QByteArray();
    out.truncate(qsizetype(size));
    return out;
}

}  // namespace

PdfBytes& PdfBytes::operator<<(int value)
{
    char buf[16];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return raw(buf, qsizetype(end - buf));
}

// PDF has no exponent notation, so the value is rounded to thousandths and written without
// trailing zeros: 12.50 gives 12.5, and -0.0004 gives 0 with no sign.
PdfBytes& PdfBytes::operator<<(double value)
{
    long long thousandths = std::llround(value * 1000);
    char buf[32];
    char* end = buf;
    if (thousandths < 0) {
        *end++ = '-';
        thousandths = -thousandths;
    }
    end = std::to_chars(end, buf + sizeof buf, thousandths / 1000).ptr;
    int fraction = int(thousandths % 1000);
    if (fraction != 0) {
        *end++ = '.';
        // For 1.05 the fraction is 50: digit 100 writes 0, digit 10 writes 5 and leaves nothing,
        // so the loop ends after .05.
        for (int digit = 100; fraction != 0; digit /= 10) {
            *end++ = char('0' + fraction / digit);
            fraction %= digit;
        }
    }
    return raw(buf, qsizetype(end - buf));
}

PdfBytes& PdfBytes::reference(int object)
{
    return *this << object << " 0 R";
}

PdfBytes& PdfBytes::hexGlyphs(const quint16* glyphs, qsizetype count)
{
    static const char digits[] = "0123456789ABCDEF";
    const qsizetype at = out_.size();
    out_.resize(at + 4 * count);
    char* hex = out_.data() + at;
    for (qsizetype i = 0; i < count; ++i, hex += 4) {
        const quint16 g = glyphs[i];
        hex[0] = digits[g >> 12];
        hex[1] = digits[(g >> 8) & 15];
        hex[2] = digits[(g >> 4) & 15];
        hex[3] = digits[g & 15];
    }
    return *this;
}

PdfBytes& PdfBytes::textString(const QString& text)
{
    *this << "<FEFF";
    // FEFF marks the string as big-endian UTF-16. hexGlyphs() writes the high digits of each unit
    // first, which gives that order on any machine: the text A becomes FEFF0041.
    hexGlyphs(reinterpret_cast<const quint16*>(text.utf16()), text.size());
    return *this << '>';
}

PdfFile::PdfFile(QIODevice& device) : device_(device)
{
    // The extra quarter gives room for the put() that crosses the limit, so the buffer seldom has
    // to grow.
    buffer_.reserve(FlushSize + (FlushSize >> 2));
    // The binary comment tells transfer programs that the file is not plain text.
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

int PdfFile::takeNumber()
{
    // -1 marks a number that is taken but not yet written; finish() counts one left over as a
    // failure.
    offsets_.push_back(-1);
    return int(offsets_.size() - 1);
}

void PdfFile::beginObject(int number)
{
    // Bytes already flushed plus those still waiting give the position in the file. It must be
    // noted before put(), which adds the object's head.
    offsets_[size_t(number)] = written_ + buffer_.size();
    QByteArray head;
    PdfBytes(head) << number << " 0 obj\n";
    put(head);
}

void PdfFile::writeObject(int number, const QByteArray& body)
{
    beginObject(number);
    put(body);
    put("\nendobj\n");
}

void PdfFile::writeStream(int number, const QByteArray& dictionary, const QByteArray& data)
{
    const QByteArray packed = deflated(data);
    // deflated() returns an empty array only on an error when there was data to pack.
    if (packed.isEmpty() && !data.isEmpty())
        failed_ = true;
    QByteArray body;
    PdfBytes(body) << "<<" << dictionary << "/Filter/FlateDecode/Length " << int(packed.size()) << ">>\nstream\n";
    beginObject(number);
    put(body);
    put(packed);
    put("\nendstream\nendobj\n");
}

bool PdfFile::finish(int catalog, int info)
{
    // Taken before the table is put, since startxref must give the place where the table begins.
    const qint64 xref = written_ + buffer_.size();
    QByteArray table;
    PdfBytes out(table);
    out << "xref\n0 " << int(offsets_.size()) << "\n0000000000 65535 f \n";
    for (size_t i = 1; i < offsets_.size(); ++i) {
        if (offsets_[i] < 0)
            failed_ = true;
        // Each entry is twenty bytes: a ten-digit offset, the generation and the end of line.
        char entry[32];
        const int length = std::snprintf(entry, sizeof entry, "%010lld 00000 n \n",
                                         static_cast<long long>(qMax<qint64>(0, offsets_[i])));
        table.append(entry, length);
    }
    out << "trailer\n<</Size " << int(offsets_.size()) << "/Root ";
    out.reference(catalog) << "/Info ";
    out.reference(info) << ">>\nstartxref\n";
    table.append(QByteArray::number(xref));
    table.append("\n%%EOF\n");
    put(table);
    flush();
    return !failed_;
}

void PdfFile::put(const QByteArray& bytes)
{
    buffer_.append(bytes);
    if (buffer_.size() >= FlushSize)
        flush();
}

void PdfFile::flush()
{
    if (device_.write(buffer_) != buffer_.size())
        failed_ = true;
    // Counted even when the write failed; failed_ already decides the result.
    written_ += buffer_.size();
    buffer_.resize(0);
}

}  // namespace zelvo::print
