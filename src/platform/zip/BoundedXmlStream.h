#pragma once
// An XML part of an archive read through a bound on its long texts, for a reader that needs only
// the first characters of each. An XML reader hands over a text, an attribute value or a name
// whole however long it is; this stream passes on at most `runBound` bytes of each run of
// character data (a CDATA section, a comment and a processing instruction included), of each
// quoted value and of each name, and drops the rest before the reader sees it. A cut falls only
// between characters and not inside an entity reference, so well-formed XML stays well formed and
// keeps the start of every text. A part in UTF-16 (a byte-order mark or a zero byte first) is
// passed on as it is.

#include <QByteArray>
#include <QIODevice>

namespace zelvo::zip {

class BoundedXmlStream : public QIODevice {
public:
    // `source` must outlive the stream; the stream opens itself for reading.
    BoundedXmlStream(QIODevice& source, qsizetype runBound);
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    enum class Where { Text, AfterLess, Declaration, Markup, Quoted, Section };

    void filter(const char* bytes, qint64 size);
    void take(char byte);
    void markupByte(char byte);
    void sectionByte(char byte);
    void enterSection(const char* end);
    void startRun();
    bool kept(char byte);
    void pass(char byte);

    QIODevice& source_;
    const qsizetype bound_;
    QByteArray filtered_;   // passed on, not yet read
    qsizetype readFrom_ = 0;
    bool sourceEnded_ = false;
    bool firstBytes_ = true;
    bool unchanged_ = false;  // UTF-16: passed on as it is

    Where where_ = Where::Text;
    qsizetype run_ = 0;       // bytes passed on of the current run
    bool lastKept_ = true;    // of the run's previous byte: a character's later bytes follow its first
    int entityBytes_ = -1;    // within an entity reference begun inside the bound: its bytes so far
    char quote_ = 0;
    QByteArray declaration_;  // what follows "<!", until it tells a comment or CDATA from the rest
    QByteArray sectionEnd_;   // "-->", "]]>" or "?>"
    QByteArray sectionTail_;  // the section's last bytes as they came, to find its end
    bool sectionCut_ = false;
    char lastPassed_ = 0;
};

}  // namespace zelvo::zip
