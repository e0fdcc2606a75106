#include "platform/rtf/RtfParser.h"

#include "platform/rtf/Windows1252.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <limits>

namespace zelvo::rtf {

namespace {

using namespace model;

enum class Destination { Text, Skip, FontTable, ColourTable, Picture };

// Character properties as RTF keeps them: indexes into the font and colour tables.
struct CharState {
    int font = -1;
    int halfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int colour = -1;
    bool operator==(const CharState&) const = default;
};

struct GroupState {
    Destination destination = Destination::Text;
    CharState chars;
    ParagraphFormat paragraph;
    bool inTable = false;
    int unicodeFallback = 1;  // \ucN
};

enum class PictureType { Unsupported, Png, Jpeg };

struct Picture {
    PictureType type = PictureType::Unsupported;
    QByteArray hex;
    QByteArray binary;
    int width = 0, height = 0;          // \picw, \pich
    int goalWidth = 0, goalHeight = 0;  // \picwgoal, \pichgoal (twips)
    int scaleX = 100, scaleY = 100;
};

// Control words the parser acts on.
enum class Word {
    Deff, Uc, U, FontTable, ColourTable, F, Red, Green, Blue,
    Pard, Plain, Bold, Italic, Underline, UnderlineNone, Strike, Hidden, FontSize, ColourIndex,
    Par, Line, Tab, Page, PageBreakBefore, Sect, Ql, Qc, Qr, Qj, Li, Ri, Fi, Sb, Sa, Tx, Tqr, Tqc, Tqdec,
    InTable, TableRowDefaults, CellX, Cell, Row, NestedCellOrRow,
    Picture, PngBlip, JpegBlip, OtherBlip, PicW, PicH, PicWGoal, PicHGoal, PicScaleX, PicScaleY, Bin,
    TextDestination, SkipDestination,
    Character,
};

struct WordInfo {
    Word word;
    char16_t character = 0;  // for Word::Character
};

const QHash<QString, WordInfo>& wordTable()
{
    static const QHash<QString, WordInfo> table = [] {
        QHash<QString, WordInfo> t;
        auto add = [&t](std::initializer_list<const char*> names, Word word, char16_t character = 0) {
            for (const char* name : names)
                t.insert(QString::fromLatin1(name), WordInfo{word, character});
        };
        add({"deff"}, Word::Deff);
        add({"uc"}, Word::Uc);
        add({"u"}, Word::U);
        add({"fonttbl"}, Word::FontTable);
        add({"colortbl"}, Word::ColourTable);
        add({"f"}, Word::F);
        add({"red"}, Word::Red);
        add({"green"}, Word::Green);
        add({"blue"}, Word::Blue);
        add({"pard"}, Word::Pard);
        add({"plain"}, Word::Plain);
        add({"b"}, Word::Bold);
        add({"i"}, Word::Italic);
        add({"ul", "ulw", "uld", "uldb", "ulth", "uldash", "uldashd", "uldashdd", "ulwave", "ulhwave"},
            Word::Underline);
        add({"ulnone"}, Word::UnderlineNone);
        add({"strike", "striked"}, Word::Strike);
        add({"v"}, Word::Hidden);
        add({"fs"}, Word::FontSize);
        add({"cf"}, Word::ColourIndex);
        add({"par"}, Word::Par);
        add({"line"}, Word::Line);
        add({"tab"}, Word::Tab);
        add({"page"}, Word::Page);
        add({"pagebb"}, Word::PageBreakBefore);
        add({"sect"}, Word::Sect);
        add({"ql"}, Word::Ql);
        add({"qc"}, Word::Qc);
        add({"qr"}, Word::Qr);
        add({"qj"}, Word::Qj);
        add({"li"}, Word::Li);
        add({"ri"}, Word::Ri);
        add({"fi"}, Word::Fi);
        add({"sb"}, Word::Sb);
        add({"sa"}, Word::Sa);
        add({"tx"}, Word::Tx);
        add({"tqr"}, Word::Tqr);
        add({"tqc"}, Word::Tqc);
        add({"tqdec"}, Word::Tqdec);
        add({"intbl"}, Word::InTable);
        add({"trowd"}, Word::TableRowDefaults);
        add({"cellx"}, Word::CellX);
        add({"cell"}, Word::Cell);
        add({"row"}, Word::Row);
        add({"nestcell", "nestrow"}, Word::NestedCellOrRow);
        add({"pict"}, Word::Picture);
        add({"pngblip"}, Word::PngBlip);
        add({"jpegblip"}, Word::JpegBlip);
        add({"wmetafile", "emfblip", "dibitmap", "wbitmap", "macpict", "pmmetafile"}, Word::OtherBlip);
        add({"picw"}, Word::PicW);
        add({"pich"}, Word::PicH);
        add({"picwgoal"}, Word::PicWGoal);
        add({"pichgoal"}, Word::PicHGoal);
        add({"picscalex"}, Word::PicScaleX);
        add({"picscaley"}, Word::PicScaleY);
        add({"bin"}, Word::Bin);
        // Destinations whose text is shown.
        add({"field", "fldrslt", "shppict", "result", "listtext", "pntext"}, Word::TextDestination);
        // Destinations that hold no text of the document.
        add({"stylesheet", "info", "fldinst", "nonshppict", "objdata", "objclass", "header", "headerl",
             "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation",
             "atnid", "atnauthor", "comment", "xe", "tc", "txe", "rxe", "pn", "pntxta", "pntxtb",
             "bkmkstart", "bkmkend", "listtable", "listoverridetable", "rsidtbl", "revtbl", "filetbl",
             "generator", "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl",
             "upr", "template", "userprops", "docvar"},
            Word::SkipDestination);
        add({"emdash"}, Word::Character, 0x2014);
        add({"endash"}, Word::Character, 0x2013);
        add({"bullet"}, Word::Character, 0x2022);
        add({"lquote"}, Word::Character, 0x2018);
        add({"rquote"}, Word::Character, 0x2019);
        add({"ldblquote"}, Word::Character, 0x201C);
        add({"rdblquote"}, Word::Character, 0x201D);
        add({"emspace"}, Word::Character, 0x2003);
        add({"enspace"}, Word::Character, 0x2002);
        add({"qmspace"}, Word::Character, 0x2005);
        return t;
    }();
    return table;
}

bool isDestination(Word word)
{
    switch (word) {
    case Word::FontTable: case Word::ColourTable: case Word::Picture:
    case Word::TextDestination: case Word::SkipDestination:
        return true;
    default:
        return false;
    }
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

class Parser {
public:
    explicit Parser(const QString& rtf) : src_(rtf) { groups_.push_back(GroupState{}); }

    Document parse()
    {
        while (pos_ < src_.size()) {
            const QChar c = src_.at(pos_);
            if (c == u'{') {
                ++pos_;
                openGroup();
            } else if (c == u'}') {
                ++pos_;
                closeGroup();
            } else if (c == u'\\') {
                readControl();
            } else if (c == u'\r' || c == u'\n' || c.isNull()) {
                ++pos_;
            } else {
                readCharacters();
            }
        }
        while (groups_.size() > 1)
            closeGroup();
        finish();
        return std::move(document_);
    }

private:
    static constexpr size_t maxDepth = 1000;

    GroupState& state() { return groups_.back(); }

    void openGroup()
    {
        fallbackToSkip_ = 0;
        ignorableNext_ = false;
        if (groups_.size() >= maxDepth) {
            ++excessDepth_;
            return;
        }
        groups_.push_back(groups_.back());
    }

    void closeGroup()
    {
        fallbackToSkip_ = 0;
        ignorableNext_ = false;
        if (excessDepth_ > 0) {
            --excessDepth_;
            return;
        }
        if (groups_.size() <= 1)
            return;  // an unbalanced "}"
        const Destination closed = state().destination;
        groups_.pop_back();
        if (closed == Destination::FontTable)
            commitFont();
        if (closed == Destination::Picture && state().destination != Destination::Picture)
            commitPicture();
    }

    // A run of ordinary characters, taken at once.
    void readCharacters()
    {
        const qsizetype start = pos_;
        while (pos_ < src_.size()) {
            const QChar c = src_.at(pos_);
            if (c == u'{' || c == u'}' || c == u'\\' || c == u'\r' || c == u'\n' || c.isNull())
                break;
            ++pos_;
        }
        QStringView text = QStringView(src_).mid(start, pos_ - start);
        if (ignorableNext_) {
            // "{\* text}": an ignorable group that starts with no control word.
            ignorableNext_ = false;
            state().destination = Destination::Skip;
        }
        while (!text.isEmpty() && fallbackToSkip_ > 0) {
            text = text.mid(1);
            --fallbackToSkip_;
        }
        if (!text.isEmpty())
            characters(text);
    }

    void readControl()
    {
        if (pos_ + 1 >= src_.size()) {
            pos_ = src_.size();
            return;
        }
        const QChar next = src_.at(pos_ + 1);
        if (isAsciiLetter(next)) {
            readControlWord();
            return;
        }
        pos_ += 2;
        if (next == u'*') {
            ignorableNext_ = true;
            return;
        }
        if (next == u'\'') {
            int value = 0;
            int digits = 0;
            while (digits < 2 && pos_ < src_.size() && hexValue(src_.at(pos_)) >= 0) {
                value = value * 16 + hexValue(src_.at(pos_));
                ++pos_;
                ++digits;
            }
            if (digits == 2)
                symbol(windows1252Char(static_cast<unsigned char>(value)));
            return;
        }
        switch (next.unicode()) {
        case u'\\': case u'{': case u'}':
            symbol(next);
            break;
        case u'~':
            symbol(QChar(0x00A0));
            break;
        case u'_':
            symbol(QChar(0x2011));
            break;
        case u'\r': case u'\n':
            controlWord(QStringLiteral("par"), false, 0);
            break;
        default:
            // \- (optional hyphen), \| and others show nothing; they still count as a fallback
            // character of \u.
            if (fallbackToSkip_ > 0)
                --fallbackToSkip_;
            break;
        }
    }

    void readControlWord()
    {
        qsizetype p = pos_ + 1;
        const qsizetype nameStart = p;
        while (p < src_.size() && isAsciiLetter(src_.at(p)) && p - nameStart < 32)
            ++p;
        const QString name = src_.mid(nameStart, p - nameStart);
        bool hasParameter = false;
        long long parameter = 0;
        bool negative = false;
        if (p < src_.size() && src_.at(p) == u'-' && p + 1 < src_.size() && isAsciiDigit(src_.at(p + 1))) {
            negative = true;
            ++p;
        }
        int digits = 0;
        while (p < src_.size() && isAsciiDigit(src_.at(p))) {
            if (digits < 10)
                parameter = parameter * 10 + (src_.at(p).unicode() - '0');
            ++digits;
            ++p;
            hasParameter = true;
        }
        if (negative)
            parameter = -parameter;
        parameter = std::clamp<long long>(parameter, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (p < src_.size() && src_.at(p) == u' ')
            ++p;
        pos_ = p;
        controlWord(name, hasParameter, static_cast<int>(parameter));
    }

    void controlWord(const QString& name, bool hasParameter, int parameter)
    {
        const auto found = wordTable().constFind(name);
        const bool ignorable = ignorableNext_;
        ignorableNext_ = false;
        if (found == wordTable().constEnd() || !isDestination(found->word)) {
            if (ignorable) {
                state().destination = Destination::Skip;
                return;
            }
        }
        if (found == wordTable().constEnd()) {
            if (fallbackToSkip_ > 0)
                --fallbackToSkip_;
            return;
        }
        if (found->word == Word::Bin) {
            skipBinary(hasParameter ? parameter : 0);
            return;
        }
        if (fallbackToSkip_ > 0) {
            --fallbackToSkip_;
            return;
        }
        const Destination destination = state().destination;
        if (destination == Destination::Skip)
            return;
        if (found->word == Word::U || found->word == Word::Uc || found->word == Word::Character) {
            textWord(*found, hasParameter, parameter);  // characters, in whatever destination
            return;
        }
        if (destination == Destination::FontTable) {
            fontTableWord(found->word, parameter);
            return;
        }
        if (destination == Destination::ColourTable) {
            colourTableWord(found->word, parameter);
            return;
        }
        if (destination == Destination::Picture) {
            pictureWord(found->word, parameter);
            return;
        }
        textWord(*found, hasParameter, parameter);
    }

    void skipBinary(int count)
    {
        const qsizetype length = std::min<qsizetype>(std::max(count, 0), src_.size() - pos_);
        if (state().destination == Destination::Picture)
            for (qsizetype i = 0; i < length; ++i)
                picture_.binary += static_cast<char>(src_.at(pos_ + i).unicode() & 0xFF);
        pos_ += length;
    }

    void fontTableWord(Word word, int parameter)
    {
        if (word == Word::F) {
            commitFont();
            fontNumber_ = parameter;
        }
    }

    void colourTableWord(Word word, int parameter)
    {
        const int component = std::clamp(parameter, 0, 255);
        switch (word) {
        case Word::Red: colourRed_ = component; colourGiven_ = true; break;
        case Word::Green: colourGreen_ = component; colourGiven_ = true; break;
        case Word::Blue: colourBlue_ = component; colourGiven_ = true; break;
        default: break;
        }
    }

    void pictureWord(Word word, int parameter)
    {
        switch (word) {
        case Word::PngBlip: picture_.type = PictureType::Png; break;
        case Word::JpegBlip: picture_.type = PictureType::Jpeg; break;
        case Word::OtherBlip: picture_.type = PictureType::Unsupported; break;
        case Word::PicW: picture_.width = parameter; break;
        case Word::PicH: picture_.height = parameter; break;
        case Word::PicWGoal: picture_.goalWidth = parameter; break;
        case Word::PicHGoal: picture_.goalHeight = parameter; break;
        case Word::PicScaleX: picture_.scaleX = parameter; break;
        case Word::PicScaleY: picture_.scaleY = parameter; break;
        default: break;
        }
    }

    void textWord(const WordInfo& info, bool hasParameter, int parameter)
    {
        GroupState& s = state();
        const bool on = !hasParameter || parameter != 0;
        switch (info.word) {
        case Word::Deff:
            defaultFont_ = parameter;
            if (s.chars.font < 0)
                s.chars.font = parameter;
            break;
        case Word::Uc: s.unicodeFallback = std::clamp(parameter, 0, 10); break;
        case Word::U: {
            const QChar c(static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter));
            if (!c.isNull())
                characters(QStringView(&c, 1));
            fallbackToSkip_ = s.unicodeFallback;
            break;
        }
        case Word::FontTable: s.destination = Destination::FontTable; fontNumber_ = -1; fontName_.clear(); break;
        case Word::ColourTable: s.destination = Destination::ColourTable; resetColour(); break;
        case Word::Picture: s.destination = Destination::Picture; picture_ = Picture{}; break;
        case Word::TextDestination: break;
        case Word::SkipDestination: s.destination = Destination::Skip; break;
        case Word::F: s.chars.font = parameter; break;
        case Word::Pard: s.paragraph = ParagraphFormat{}; s.inTable = false; break;
        case Word::Plain: s.chars = CharState{}; s.chars.font = defaultFont_; break;
        case Word::Bold: s.chars.bold = on; break;
        case Word::Italic: s.chars.italic = on; break;
        case Word::Underline: s.chars.underline = on; break;
        case Word::UnderlineNone: s.chars.underline = false; break;
        case Word::Strike: s.chars.strike = on; break;
        case Word::Hidden: s.chars.hidden = on; break;
        case Word::FontSize: s.chars.halfPoints = std::clamp(hasParameter ? parameter : 24, 0, 3276); break;
        case Word::ColourIndex: s.chars.colour = parameter; break;
        case Word::Par: endParagraph(); break;
        case Word::Line: appendText(QString(QChar::LineSeparator)); break;
        case Word::Tab: appendText(QStringLiteral("\t")); break;
        case Word::Page:
            if (!paragraph_.runs.isEmpty())
                endParagraph();
            paragraph_.format.pageBreakBefore = true;
            break;
        case Word::PageBreakBefore: s.paragraph.pageBreakBefore = on; break;
        case Word::Sect: endParagraph(); break;
        case Word::Ql: s.paragraph.alignment = Qt::AlignLeft; break;
        case Word::Qc: s.paragraph.alignment = Qt::AlignHCenter; break;
        case Word::Qr: s.paragraph.alignment = Qt::AlignRight; break;
        case Word::Qj: s.paragraph.alignment = Qt::AlignJustify; break;
        case Word::Li: s.paragraph.leftIndent = parameter; break;
        case Word::Ri: s.paragraph.rightIndent = parameter; break;
        case Word::Fi: s.paragraph.firstLineIndent = parameter; break;
        case Word::Sb: s.paragraph.spaceBefore = parameter; break;
        case Word::Sa: s.paragraph.spaceAfter = parameter; break;
        case Word::Tqr: tabType_ = QTextOption::RightTab; break;
        case Word::Tqc: tabType_ = QTextOption::CenterTab; break;
        case Word::Tqdec: tabType_ = QTextOption::DelimiterTab; break;
        case Word::Tx:
            s.paragraph.tabs.append(TabStop{parameter, tabType_});
            tabType_ = QTextOption::LeftTab;
            break;
        case Word::InTable: s.inTable = true; break;
        case Word::TableRowDefaults: cellRightEdges_.clear(); break;
        case Word::CellX: cellRightEdges_.append(parameter); break;
        case Word::Cell: endCell(); break;
        case Word::Row: endRow(); break;
        case Word::NestedCellOrRow: endParagraph(); break;
        case Word::Character: {
            const QChar c(info.character);
            characters(QStringView(&c, 1));
            break;
        }
        default: break;
        }
    }

    // One character from an escape (\'xx, \\, \~ …).
    void symbol(QChar c)
    {
        if (ignorableNext_) {
            ignorableNext_ = false;
            state().destination = Destination::Skip;
        }
        if (fallbackToSkip_ > 0) {
            --fallbackToSkip_;
            return;
        }
        characters(QStringView(&c, 1));
    }

    void characters(QStringView text)
    {
        switch (state().destination) {
        case Destination::Text:
            appendText(text.toString());
            break;
        case Destination::FontTable:
            for (const QChar c : text) {
                if (c == u';')
                    commitFont();
                else
                    fontName_ += c;
            }
            break;
        case Destination::ColourTable:
            for (const QChar c : text) {
                if (c == u';') {
                    colours_.append(colourGiven_ ? QColor(colourRed_, colourGreen_, colourBlue_) : QColor());
                    resetColour();
                }
            }
            break;
        case Destination::Picture:
            for (const QChar c : text)
                if (hexValue(c) >= 0)
                    picture_.hex += static_cast<char>(c.unicode());
            break;
        case Destination::Skip:
            break;
        }
    }

    void commitFont()
    {
        const QString name = fontName_.trimmed();
        if (fontNumber_ >= 0 && !name.isEmpty())
            fonts_.insert(fontNumber_, name);
        fontName_.clear();
    }

    void resetColour()
    {
        colourRed_ = colourGreen_ = colourBlue_ = 0;
        colourGiven_ = false;
    }

    void commitPicture()
    {
        if (picture_.type == PictureType::Unsupported)
            return;
        const QByteArray data = picture_.binary.isEmpty() ? QByteArray::fromHex(picture_.hex) : picture_.binary;
        QImage image;
        if (!image.loadFromData(data, picture_.type == PictureType::Png ? "PNG" : "JPEG"))
            return;
        const int scaleX = picture_.scaleX > 0 ? picture_.scaleX : 100;
        const int scaleY = picture_.scaleY > 0 ? picture_.scaleY : 100;
        const int width = picture_.goalWidth > 0 ? picture_.goalWidth : image.width() * 15;
        const int height = picture_.goalHeight > 0 ? picture_.goalHeight : image.height() * 15;
        if (state().chars.hidden || state().destination != Destination::Text)
            return;
        Run run;
        run.picture = image;
        run.pictureSize = QSize(width * scaleX / 100, height * scaleY / 100);
        noteParagraphFormat();
        paragraph_.runs.append(run);
        lastRunIsText_ = false;
    }

    CharFormat resolve(const CharState& chars) const
    {
        CharFormat format;
        format.fontFamily = fonts_.value(chars.font);
        format.halfPoints = chars.halfPoints;
        format.bold = chars.bold;
        format.italic = chars.italic;
        format.underline = chars.underline;
        format.strike = chars.strike;
        if (chars.colour >= 0 && chars.colour < colours_.size())
            format.colour = colours_.at(chars.colour);
        return format;
    }

    void appendText(const QString& text)
    {
        const CharState& chars = state().chars;
        if (chars.hidden || state().destination != Destination::Text)
            return;
        noteParagraphFormat();
        if (lastRunIsText_ && !paragraph_.runs.isEmpty() && chars == lastRunChars_) {
            paragraph_.runs.last().text += text;
            return;
        }
        paragraph_.runs.append(Run{text, resolve(chars), {}, {}});
        lastRunChars_ = chars;
        lastRunIsText_ = true;
    }

    bool rowInProgress() const { return !row_.cells.isEmpty() || !cell_.paragraphs.isEmpty(); }

    // A paragraph takes the paragraph properties in force at its end, as RTF has it; one that the
    // text ends without a paragraph mark keeps those in force at its last character.
    Paragraph takeParagraph(bool atParagraphMark)
    {
        Paragraph done = std::move(paragraph_);
        if (atParagraphMark) {
            const bool pageBreak = done.format.pageBreakBefore;
            done.format = state().paragraph;
            done.format.pageBreakBefore = pageBreak || done.format.pageBreakBefore;
        }
        paragraph_ = Paragraph{};
        lastRunIsText_ = false;
        return done;
    }

    // Notes the paragraph properties as content is added, for a paragraph the text ends.
    void noteParagraphFormat()
    {
        const bool pageBreak = paragraph_.format.pageBreakBefore;
        paragraph_.format = state().paragraph;
        paragraph_.format.pageBreakBefore = pageBreak || paragraph_.format.pageBreakBefore;
    }

    void endParagraph(bool atParagraphMark = true)
    {
        if (state().inTable || rowInProgress())
            cell_.paragraphs.append(takeParagraph(atParagraphMark));
        else
            document_.blocks.emplace_back(takeParagraph(atParagraphMark));
    }

    void endCell()
    {
        cell_.paragraphs.append(takeParagraph(true));
        row_.cells.append(std::move(cell_));
        cell_ = TableCell{};
    }

    void endRow()
    {
        if (!paragraph_.runs.isEmpty() || !cell_.paragraphs.isEmpty())
            endCell();
        if (row_.cells.isEmpty())
            return;
        row_.cellRightEdges = cellRightEdges_;
        document_.blocks.emplace_back(std::move(row_));
        row_ = TableRow{};
    }

    void finish()
    {
        if (rowInProgress() || (state().inTable && !paragraph_.runs.isEmpty()))
            endRow();
        else if (!paragraph_.runs.isEmpty())
            endParagraph(false);
    }

    const QString& src_;
    qsizetype pos_ = 0;
    std::vector<GroupState> groups_;
    size_t excessDepth_ = 0;
    bool ignorableNext_ = false;
    int fallbackToSkip_ = 0;

    int defaultFont_ = -1;
    QMap<int, QString> fonts_;
    int fontNumber_ = -1;
    QString fontName_;
    QList<QColor> colours_;
    int colourRed_ = 0, colourGreen_ = 0, colourBlue_ = 0;
    bool colourGiven_ = false;
    Picture picture_;
    QTextOption::TabType tabType_ = QTextOption::LeftTab;
    QList<int> cellRightEdges_;

    Document document_;
    Paragraph paragraph_;
    CharState lastRunChars_;
    bool lastRunIsText_ = false;
    TableCell cell_;
    TableRow row_;
};

}  // namespace

model::Document parseRtf(const QString& rtf)
{
    return Parser(rtf).parse();
}

}  // namespace zelvo::rtf
