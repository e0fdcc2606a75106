#pragma once
// The object layer of a PDF file written front to back: numbered objects, deflated streams, the
// cross-reference table and the trailer. Objects may be written in any order once their numbers
// are taken; every number taken must be written before the file is finished.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstring>
#include <vector>

namespace zelvo::print {

// Appends PDF tokens to a byte buffer.
class PdfBytes {
public:
    explicit PdfBytes(QByteArray& out) : out_(out) {}

    PdfBytes& operator<<(const char* text) { return raw(text, qsizetype(std::strlen(text))); }
    PdfBytes& operator<<(const QByteArray& bytes) { return raw(bytes.constData(), bytes.size()); }
    PdfBytes& operator<<(char c) { return raw(&c, 1); }
    PdfBytes& operator<<(int value);
    // A real with at most three decimals, followed by nothing (callers add the separators).
    PdfBytes& operator<<(double value);
    PdfBytes& reference(int object);   // "n 0 R"
    PdfBytes& hexGlyph(quint16 glyph) { return hexGlyphs(&glyph, 1); }  // four hex digits
    PdfBytes& hexGlyphs(const quint16* glyphs, qsizetype count);
    // A text string in UTF-16 with its byte-order mark, as hex.
    PdfBytes& textString(const QString& text);

    PdfBytes& raw(const char* bytes, qsizetype count)
    {
        // Growing the buffer and copying in is far cheaper than the general insertion of append.
        const qsizetype at = out_.size();
        out_.resize(at + count);
        std::memcpy(out_.data() + at, bytes, size_t(count));
        return *this;
    }

private:
    QByteArray& out_;
};

class PdfFile {
public:
    explicit PdfFile(QIODevice& device);

    // A new object number; object 0 is never handed out.
    int takeNumber();
    // Writes object `number` whole: `body` between "obj" and "endobj".
    void writeObject(int number, const QByteArray& body);
    // Writes object `number` as a stream of `data`, deflated, with `dictionary` entries (without
    // the angle brackets) besides its length and filter.
    void writeStream(int number, const QByteArray& dictionary, const QByteArray& data);
    // The cross-reference table and the trailer; false when the device refused a write.
    bool finish(int catalog, int info);

private:
    void beginObject(int number);
    void put(const QByteArray& bytes);
    void flush();

    QIODevice& device_;
    QByteArray buffer_;
    qint64 written_ = 0;  // bytes handed to the device, before the buffer
    bool failed_ = false;
    std::vector<qint64> offsets_{0};
};

}  // namespace zelvo::print
