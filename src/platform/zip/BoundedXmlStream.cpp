#include "platform/zip/BoundedXmlStream.h"

#include <cstring>

namespace zelvo::zip {

namespace {

// How much of the source is filtered at a time.
constexpr qint64 SourceChunk = 64 * 1024;
// An entity reference is a few bytes ("&#x10FFFF;" the longest a character needs); a longer one
// is not well formed, and is cut as text.
constexpr int EntityBytesAtMost = 16;

bool isXmlSpace(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

BoundedXmlStream::BoundedXmlStream(QIODevice& source, qsizetype runBound) : source_(source), bound_(runBound)
{
    open(QIODevice::ReadOnly);
}

qint64 BoundedXmlStream::readData(char* data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    while (readFrom_ >= filtered_.size() && !sourceEnded_) {
        filtered_.clear();
        readFrom_ = 0;
        char chunk[SourceChunk];
        const qint64 got = source_.read(chunk, SourceChunk);
        if (got <= 0) {
            sourceEnded_ = got < 0 || source_.atEnd();
            if (!sourceEnded_)
                return 0;
            break;
        }
        filter(chunk, got);
    }
    if (readFrom_ >= filtered_.size())
        return sourceEnded_ ? -1 : 0;
    const qint64 given = qMin(maxSize, qint64(filtered_.size() - readFrom_));
    std::memcpy(data, filtered_.constData() + readFrom_, size_t(given));
    readFrom_ += given;
    return given;
}

void BoundedXmlStream::filter(const char* bytes, qint64 size)
{
    if (firstBytes_) {
        firstBytes_ = false;
        const auto first = static_cast<unsigned char>(bytes[0]);
        const auto second = size > 1 ? static_cast<unsigned char>(bytes[1]) : 1;
        unchanged_ = first == 0 || second == 0 || (first == 0xFE && second == 0xFF) || (first == 0xFF && second == 0xFE);
    }
    if (unchanged_) {
        filtered_.append(bytes, size);
        return;
    }
    for (qint64 i = 0; i < size; ++i)
        take(bytes[i]);
}

void BoundedXmlStream::take(char byte)
{
    switch (where_) {
    case Where::Text:
        if (byte == '<') {
            pass(byte);
            where_ = Where::AfterLess;
        } else if (kept(byte)) {
            pass(byte);
        }
        return;
    case Where::AfterLess:
        if (byte == '!') {
            pass(byte);
            where_ = Where::Declaration;
            declaration_.clear();
        } else if (byte == '?') {
            pass(byte);
            enterSection("?>");
        } else {
            where_ = Where::Markup;
            startRun();
            markupByte(byte);
        }
        return;
    case Where::Declaration: {
        pass(byte);
        declaration_ += byte;
        static const QByteArray Comment("--"), Cdata("[CDATA[");
        if (declaration_ == Comment)
            enterSection("-->");
        else if (declaration_ == Cdata)
            enterSection("]]>");
        else if (!Comment.startsWith(declaration_) && !Cdata.startsWith(declaration_)) {
            // A document type declaration: its quoted parts and names are bounded as a tag's.
            where_ = Where::Markup;
            startRun();
        }
        return;
    }
    case Where::Markup:
        markupByte(byte);
        return;
    case Where::Quoted:
        if (byte == quote_) {
            pass(byte);
            where_ = Where::Markup;
            startRun();
        } else if (kept(byte)) {
            pass(byte);
        }
        return;
    case Where::Section:
        sectionByte(byte);
        return;
    }
}

void BoundedXmlStream::markupByte(char byte)
{
    if (byte == '>') {
        pass(byte);
        where_ = Where::Text;
        startRun();
    } else if (byte == '"' || byte == '\'') {
        pass(byte);
        quote_ = byte;
        where_ = Where::Quoted;
        startRun();
    } else if (isXmlSpace(byte) || byte == '=' || byte == '/') {
        pass(byte);
        startRun();
    } else if (kept(byte)) {
        pass(byte);  // a name, cut alike in a start tag and its end tag
    }
}

void BoundedXmlStream::sectionByte(char byte)
{
    sectionTail_ += byte;
    if (sectionTail_.size() > sectionEnd_.size())
        sectionTail_.remove(0, 1);
    if (sectionTail_ != sectionEnd_) {
        if (kept(byte))
            pass(byte);
        else
            sectionCut_ = true;
        return;
    }
    if (sectionCut_) {
        // The end in full after a cut; a comment may not end in "--->".
        if (sectionEnd_.startsWith('-') && lastPassed_ == '-')
            pass(' ');
        for (const char end : std::as_const(sectionEnd_))
            pass(end);
    } else {
        pass(byte);
    }
    where_ = Where::Text;
    startRun();
}

void BoundedXmlStream::enterSection(const char* end)
{
    where_ = Where::Section;
    sectionEnd_ = end;
    sectionTail_.clear();
    sectionCut_ = false;
    startRun();
}

void BoundedXmlStream::startRun()
{
    run_ = 0;
    lastKept_ = true;
    entityBytes_ = -1;
}

// Whether a byte of the current run is passed on: while the run is within its bound, and past it
// only to finish the character or entity reference it began with.
bool BoundedXmlStream::kept(char byte)
{
    bool keep = false;
    if (entityBytes_ >= 0) {
        keep = ++entityBytes_ <= EntityBytesAtMost;
        if (byte == ';' || !keep)
            entityBytes_ = -1;
    } else if (continuesCharacter(byte)) {
        keep = lastKept_;
    } else {
        keep = run_ < bound_;
        if (keep && byte == '&')
            entityBytes_ = 0;
    }
    lastKept_ = keep;
    if (keep)
        ++run_;
    return keep;
}

void BoundedXmlStream::pass(char byte)
{
    filtered_ += byte;
    lastPassed_ = byte;
}

}  // namespace zelvo::zip
