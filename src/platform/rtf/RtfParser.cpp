/*
 * Reads RTF in one pass over the string and builds the model of paragraphs, runs and table rows. A
 * loop splits the input into braces, control words, escapes and plain stretches, which act on the
 * top of a stack of group states, so formatting and destination end with their group. Characters
 * go to whatever the current destination collects: text, font names, colour entries or picture
 * digits. Fonts and colours are looked up when a run is created, so the tables must come before
 * the text that uses them. Finished paragraphs move into the document or the open table cell, and
 * the end of input closes what is still open.
 */
#include "platform/rtf/RtfParser.h"

#include "platform/rtf/RtfControlWords.h"
#include "platform/rtf/Windows1252.h"
#include "platform/numeric/CheckedConversion.h"

#include <QMap>

#include <algorithm>
#include <limits>

namespace zelvo::rtf {

namespace {

using namespace model;

// A shape holds no text of the document; its picture becomes a picture at a fixed place.
enum class Destination { Text, Skip, FontTable, ColourTable, Picture, Shape };

// Character properties as RTF keeps them: indexes into the font and colour tables.
struct CharState {
    // -1 means no font chosen. The font table takes no negative numbers, so resolve() then gives
    // an empty family.
    int font = -1;
    int halfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    // -1, like an index beyond the colour table, resolves to the invalid colour, which stands for
    // automatic.
    int colour = -1;
    // appendText() joins text to the previous run when this holds, so a new character property
    // must be a member here to split runs.
    bool operator==(const CharState&) const = default;
};

// What "{" copies and "}" drops. Tab type, cell edges and the border flag live in Parser instead,
// so they outlast the group that set them.
struct GroupState {
    Destination destination = Destination::Text;
    CharState chars;
    ParagraphFormat paragraph;
    bool inTable = false;
    int unicodeFallback = 1;  // \ucN
};

// Unsupported is the starting value, so a picture whose group names no known format is dropped by
// commitPicture().
enum class PictureType { Unsupported, Png, Jpeg };

struct Picture {
    PictureType type = PictureType::Unsupported;
    QByteArray hex;
    QByteArray binary;
    int width = 0, height = 0;          // \picw, \pich
    int goalWidth = 0, goalHeight = 0;  // \picwgoal, \pichgoal (twips)
    // Per cent; commitPicture() takes zero or a negative value as 100.
    int scaleX = 100, scaleY = 100;
};

// A shape's corners (twips, from the page's edges) and its picture.
struct Shape {
    int left = 0, top = 0, right = 0, bottom = 0;
    // Filled by commitPicture() when a picture group closes inside the shape; a null image means
    // the shape has none, and a later picture replaces an earlier one.
    Run picture;
};

// Gives -1 for anything but a hex digit, so callers use it as a test as well as a conversion.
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

// QChar::isLetter() would also accept accented letters, and a control word would then swallow the
// text after it.
bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// ASCII only, because readControlWord() subtracts '0' to get the digit's value.
bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Serves for one call of parse(), which moves the document out. The source string is held by
// reference and must outlive the parser.
class Parser {
public:
    // The bottom state exists before any brace and closeGroup() never pops it, so state() always
    // has an element to return.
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
        // Groups left open are closed as if their braces were there, so a pending font, picture or
        // shape is still committed. finish() then sees the outermost state, not the one the last
        // text was written in.
        while (groups_.size() > 1)
            closeGroup();
        finish();
        return std::move(document_);
    }

private:
    // Counts the bottom state too, so 999 nested braces get a state of their own.
    static constexpr size_t maxDepth = 1000;

    GroupState& state() { return groups_.back(); }

    void openGroup()
    {
        fallbackToSkip_ = 0;
        ignorableNext_ = false;
        if (groups_.size() >= maxDepth) {
            // Past the limit braces are only counted, so the matching "}" are used up without
            // popping a state that belongs to an outer group. The content acts on the deepest
            // state kept.
            ++excessDepth_;
            return;
        }
        // The new group inherits everything in force. push_back() copes with a reference into its
        // own vector even when it reallocates.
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
        // The destination is read before the pop and the commits run after it, so they test the
        // enclosing group's destination and hidden flag.
        const Destination closed = state().destination;
        groups_.pop_back();
        // Runs for a group around a single font as well as for the whole table; commitFont()
        // clears the name, so the second call adds nothing.
        if (closed == Destination::FontTable)
            commitFont();
        // A group nested in the picture inherits its destination. Only the step out of it commits,
        // otherwise an inner "}" would decode half the data. The shape below works the same way.
        if (closed == Destination::Picture && state().destination != Destination::Picture)
            commitPicture();
        if (closed == Destination::Shape && state().destination != Destination::Shape)
            commitShape();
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
        // A lone backslash at the end of the input is dropped.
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
            // Only noted here; what follows decides. A known destination word opens the group as
            // usual, anything else makes it skipped.
            ignorableNext_ = true;
            return;
        }
        if (next == u'\'') {
            int value = 0;
            int digits = 0;
            // Takes at most two digits: \'e9 gives 14 * 16 + 9 = 233. With fewer than two, those
            // read are consumed and no character results.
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
            // A backslash before a line break means \par. Going through controlWord() applies the
            // skip and fallback rules; the LF of a CR LF is then passed over by parse().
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
        // Letters after the 32nd are not part of the name and are read as text.
        while (p < src_.size() && isAsciiLetter(src_.at(p)) && p - nameStart < 32)
            ++p;
        const QString name = src_.mid(nameStart, p - nameStart);
        bool hasParameter = false;
        long long parameter = 0;
        bool negative = false;
        // A minus sign belongs to the word only if a digit follows; otherwise it stays in the
        // text.
        if (p < src_.size() && src_.at(p) == u'-' && p + 1 < src_.size() && isAsciiDigit(src_.at(p + 1))) {
            negative = true;
            ++p;
        }
        int digits = 0;
        while (p < src_.size() && isAsciiDigit(src_.at(p))) {
            // Digits after the tenth are consumed but not added, so the sum cannot overflow. An
            // eleven-digit 99999999999 becomes 9999999999, and the clamp below makes it
            // 2147483647.
            if (digits < 10)
                parameter = parameter * 10 + (src_.at(p).unicode() - '0');
            ++digits;
            ++p;
            hasParameter = true;
        }
        if (negative)
            parameter = -parameter;
        parameter = std::clamp<long long>(parameter, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        // One space delimits the word and is not text; a second one is.
        if (p < src_.size() && src_.at(p) == u' ')
            ++p;
        // The position must be past the word before it is carried out, because skipBinary() goes
        // on from pos_.
        pos_ = p;
        controlWord(name, hasParameter, static_cast<int>(parameter));
    }

    // The order of the tests matters: a pending \* first, then binary data, fallback and skipped
    // groups, and only then the destination's own words.
    void controlWord(const QString& name, bool hasParameter, int parameter)
    {
        const auto found = controlWords().constFind(name);
        const bool ignorable = ignorableNext_;
        ignorableNext_ = false;
        if (found == controlWords().constEnd() || !isDestination(found->word)) {
            if (ignorable) {
                state().destination = Destination::Skip;
                return;
            }
        }
        if (found == controlWords().constEnd()) {
            if (fallbackToSkip_ > 0)
                --fallbackToSkip_;
            return;
        }
        // Comes before the fallback and skip tests: raw data may contain braces and backslashes,
        // so it has to be stepped over even in a skipped group.
        if (found->word == ControlWord::Bin) {
            skipBinary(hasParameter ? parameter : 0);
            return;
        }
        if (fallbackToSkip_ > 0) {
            --fallbackToSkip_;
            return;
        }
        const Destination destination = state().destination;
        // No word leaves a skipped group; only its "}" brings the outer destination back.
        if (destination == Destination::Skip)
            return;
        if (found->word == ControlWord::U || found->word == ControlWord::Uc || found->word == ControlWord::Character) {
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
        // Words that shapeWord() leaves alone go on to textWord(), which is how a picture inside a
        // shape gets its own destination.
        if (destination == Destination::Shape && shapeWord(found->word, parameter))
            return;
        textWord(*found, hasParameter, parameter);
    }

    // A negative count skips nothing and one beyond the input stops at its end. Each code unit
    // gives its low 8 bits, so the bytes survive only if the source was decoded to one character
    // per byte.
    void skipBinary(int count)
    {
        const qsizetype length = std::min<qsizetype>(std::max(count, 0), src_.size() - pos_);
        if (state().destination == Destination::Picture)
            for (qsizetype i = 0; i < length; ++i)
                picture_.binary += static_cast<char>(src_.at(pos_ + i).unicode() & 0xFF);
        pos_ += length;
    }

    void fontTableWord(ControlWord word, int parameter)
    {
        if (word == ControlWord::F) {
            // The entry before is stored first, so a name without its closing ";" is not lost or
            // run into the next.
            commitFont();
            fontNumber_ = parameter;
        }
    }

    void colourTableWord(ControlWord word, int parameter)
    {
        // QColor takes components from 0 to 255 only. The flag set with each one tells a black
        // given as three zeros from an entry with no colour.
        const int component = std::clamp(parameter, 0, 255);
        switch (word) {
        case ControlWord::Red: colourRed_ = component; colourGiven_ = true; break;
        case ControlWord::Green: colourGreen_ = component; colourGiven_ = true; break;
        case ControlWord::Blue: colourBlue_ = component; colourGiven_ = true; break;
        default: break;
        }
    }

    void pictureWord(ControlWord word, int parameter)
    {
        switch (word) {
        case ControlWord::PngBlip: picture_.type = PictureType::Png; break;
        case ControlWord::JpegBlip: picture_.type = PictureType::Jpeg; break;
        case ControlWord::OtherBlip: picture_.type = PictureType::Unsupported; break;
        case ControlWord::PicW: picture_.width = parameter; break;
        case ControlWord::PicH: picture_.height = parameter; break;
        case ControlWord::PicWGoal: picture_.goalWidth = parameter; break;
        case ControlWord::PicHGoal: picture_.goalHeight = parameter; break;
        case ControlWord::PicScaleX: picture_.scaleX = parameter; break;
        case ControlWord::PicScaleY: picture_.scaleY = parameter; break;
        default: break;
        }
    }

    // The words that place a shape; false for the others, which act as they do anywhere.
    bool shapeWord(ControlWord word, int parameter)
    {
        switch (word) {
        case ControlWord::ShapeLeft: shape_.left = parameter; return true;
        case ControlWord::ShapeTop: shape_.top = parameter; return true;
        case ControlWord::ShapeRight: shape_.right = parameter; return true;
        case ControlWord::ShapeBottom: shape_.bottom = parameter; return true;
        case ControlWord::Par: case ControlWord::Line: case ControlWord::Tab: case ControlWord::Page:
        case ControlWord::Sect: case ControlWord::Cell: case ControlWord::Row: case ControlWord::NestedCellOrRow:
            return true;  // a shape's own text is not the document's
        default: return false;
        }
    }

    // Carries out a word on the current group's state or on the content being built. A destination
    // set here holds until the group's "}".
    void textWord(const ControlWordInfo& info, bool hasParameter, int parameter)
    {
        GroupState& s = state();
        // A bare \b switches on, \b0 switches off; other numbers switch on too.
        const bool on = !hasParameter || parameter != 0;
        switch (info.word) {
        case ControlWord::Deff:
            defaultFont_ = parameter;
            // Text before any font word also gets the default, but a font already chosen stays.
            if (s.chars.font < 0)
                s.chars.font = parameter;
            break;
        case ControlWord::Uc: s.unicodeFallback = std::clamp(parameter, 0, 10); break;
        case ControlWord::U: {
            // RTF writes the code unit as a signed 16-bit number: -3913 becomes 61623. A character
            // beyond 16 bits comes as two such words, whose halves appendText() joins in one run
            // if the format is the same.
            const QChar c(static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter));
            if (!c.isNull())
                characters(QStringView(&c, 1));
            fallbackToSkip_ = s.unicodeFallback;
            break;
        }
        case ControlWord::FontTable: s.destination = Destination::FontTable; fontNumber_ = -1; fontName_.clear(); break;
        case ControlWord::ColourTable: s.destination = Destination::ColourTable; resetColour(); break;
        case ControlWord::Picture: s.destination = Destination::Picture; picture_ = Picture{}; break;
        case ControlWord::Shape:
            // There is only one shape_, so a shape within a shape, or in any destination other
            // than text, is skipped.
            if (s.destination == Destination::Text) {
                s.destination = Destination::Shape;
                shape_ = Shape{};
            } else {
                s.destination = Destination::Skip;
            }
            break;
        case ControlWord::TextDestination: break;
        case ControlWord::SkipDestination: s.destination = Destination::Skip; break;
        case ControlWord::F: s.chars.font = parameter; break;
        // Also leaves the table, so a table paragraph after this word needs \intbl again.
        case ControlWord::Pard: s.paragraph = ParagraphFormat{}; s.inTable = false; paragraphBorder_ = false; break;
        case ControlWord::PaperWidth: document_.page.paperWidth = parameter; break;
        case ControlWord::PaperHeight: document_.page.paperHeight = parameter; break;
        case ControlWord::MarginLeft: document_.page.marginLeft = parameter; break;
        case ControlWord::MarginTop: document_.page.marginTop = parameter; break;
        case ControlWord::MarginRight: document_.page.marginRight = parameter; break;
        case ControlWord::MarginBottom: document_.page.marginBottom = parameter; break;
        case ControlWord::BorderLeft: paragraphBorderPart(s, FrameLeft); break;
        case ControlWord::BorderRight: paragraphBorderPart(s, FrameRight); break;
        case ControlWord::BorderTop: paragraphBorderPart(s, FrameTop); break;
        case ControlWord::BorderBottom: paragraphBorderPart(s, FrameBottom); break;
        case ControlWord::BorderBar: paragraphBorderPart(s, FrameTabLines); break;
        case ControlWord::BorderBetween: paragraphBorderPart(s, FrameConnected); break;
        // The style, width and space words that follow belong to a cell or row and must not change
        // the paragraph's frame.
        case ControlWord::CellOrRowBorder: paragraphBorder_ = false; break;
        case ControlWord::BorderSingle:
        case ControlWord::BorderDouble:
            if (paragraphBorder_) {
                // Single and double exclude each other; the last one given wins.
                s.paragraph.frameStyle &= ~(FrameSingleLines | FrameDoubleLines);
                s.paragraph.frameStyle |= info.word == ControlWord::BorderDouble ? FrameDoubleLines : FrameSingleLines;
            }
            break;
        case ControlWord::BorderWidth:
            if (paragraphBorder_)
                s.paragraph.frameLineWidth = std::clamp(parameter, 0, 32767);
            break;
        case ControlWord::BorderSpace:
            if (paragraphBorder_)
                s.paragraph.frameDistance = std::clamp(parameter, 0, 32767);
            break;
        // Size 0 means not given, and hidden text ends here as well.
        case ControlWord::Plain: s.chars = CharState{}; s.chars.font = defaultFont_; break;
        case ControlWord::Bold: s.chars.bold = on; break;
        case ControlWord::Italic: s.chars.italic = on; break;
        case ControlWord::Underline: s.chars.underline = on; break;
        case ControlWord::UnderlineNone: s.chars.underline = false; break;
        case ControlWord::Strike: s.chars.strike = on; break;
        case ControlWord::Hidden: s.chars.hidden = on; break;
        // Half-points: without a number the size is 24, which is 12 points.
        case ControlWord::FontSize: s.chars.halfPoints = std::clamp(hasParameter ? parameter : 24, 0, 3276); break;
        case ControlWord::ColourIndex: s.chars.colour = parameter; break;
        case ControlWord::Par: endParagraph(); break;
        case ControlWord::Line: appendText(QString(QChar::LineSeparator)); break;
        case ControlWord::Tab: appendText(QStringLiteral("\t")); break;
        case ControlWord::Page:
            // Ends the paragraph only if it has content, so a break at its start adds no empty
            // block. The flag then waits in the pending paragraph, where noteParagraphFormat() and
            // takeParagraph() keep it.
            if (!paragraph_.runs.isEmpty())
                endParagraph();
            paragraph_.format.pageBreakBefore = true;
            break;
        case ControlWord::PageBreakBefore: s.paragraph.pageBreakBefore = on; break;
        case ControlWord::Sect: endParagraph(); break;
        case ControlWord::Ql: s.paragraph.alignment = Qt::AlignLeft; break;
        case ControlWord::Qc: s.paragraph.alignment = Qt::AlignHCenter; break;
        case ControlWord::Qr: s.paragraph.alignment = Qt::AlignRight; break;
        case ControlWord::Qj: s.paragraph.alignment = Qt::AlignJustify; break;
        case ControlWord::Li: s.paragraph.leftIndent = parameter; break;
        case ControlWord::Ri: s.paragraph.rightIndent = parameter; break;
        case ControlWord::Fi: s.paragraph.firstLineIndent = parameter; break;
        case ControlWord::Sb: s.paragraph.spaceBefore = parameter; break;
        case ControlWord::Sa: s.paragraph.spaceAfter = parameter; break;
        case ControlWord::Tqr: tabType_ = QTextOption::RightTab; break;
        case ControlWord::Tqc: tabType_ = QTextOption::CenterTab; break;
        case ControlWord::Tqdec: tabType_ = QTextOption::DelimiterTab; break;
        case ControlWord::Tx:
            s.paragraph.tabs.append(TabStop{parameter, tabType_});
            // A tab type holds for one stop: "\tqr\tx1440\tx2880" gives a right tab at 1440 and a
            // left tab at 2880.
            tabType_ = QTextOption::LeftTab;
            break;
        case ControlWord::InTable: s.inTable = true; break;
        // endRow() leaves the edges in place, so a row without a definition of its own reuses
        // those of the row before.
        case ControlWord::TableRowDefaults: cellRightEdges_.clear(); break;
        case ControlWord::CellX: cellRightEdges_.append(parameter); break;
        case ControlWord::Cell: endCell(); break;
        case ControlWord::Row: endRow(); break;
        // Nested tables are not modelled; within an open row their cells become paragraphs of the
        // outer cell.
        case ControlWord::NestedCellOrRow: endParagraph(); break;
        case ControlWord::Character: {
            const QChar c(info.character);
            characters(QStringView(&c, 1));
            break;
        }
        default: break;
        }
    }

    // A border word of the paragraph: the style, width and space words after it are the paragraph's.
    void paragraphBorderPart(GroupState& s, int bit)
    {
        s.paragraph.frameStyle |= bit;
        paragraphBorder_ = true;
    }

    // One character from an escape (\'xx, \\, \~ …).
    void symbol(QChar c)
    {
        // An escape is no destination word, so after \* it makes the group skipped, as plain text
        // does in readCharacters().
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
                    // Each ";" adds one entry, even an empty one, since the colour words count by
                    // position. In ";\red255\green0\blue0;" entry 0 is automatic and entry 1 red.
                    colours_.append(colourGiven_ ? QColor(colourRed_, colourGreen_, colourBlue_) : QColor());
                    resetColour();
                }
            }
            break;
        case Destination::Picture:
            // Keeps hex digits only; spaces between them vanish.
            for (const QChar c : text)
                if (hexValue(c) >= 0)
                    picture_.hex += static_cast<char>(c.unicode());
            break;
        case Destination::Skip:
        case Destination::Shape:
            break;
        }
    }

    // Stores the name under the current number, replacing an earlier one. Without a number or a
    // name nothing is stored.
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
        // Binary data wins over hex digits if the group held both.
        const QByteArray data = picture_.binary.isEmpty() ? QByteArray::fromHex(picture_.hex) : picture_.binary;
        QImage image;
        if (!image.loadFromData(data, picture_.type == PictureType::Png ? "PNG" : "JPEG"))
            return;
        const double scaleX = picture_.scaleX > 0 ? picture_.scaleX : 100;
        const double scaleY = picture_.scaleY > 0 ? picture_.scaleY : 100;
        // Without a goal size a pixel counts as 15 twips, that is 96 pixels to the inch. An image
        // 100 pixels wide at scale 50 comes out at 100 * 15 * 50 / 100 = 750 twips.
        const double width = picture_.goalWidth > 0 ? picture_.goalWidth : image.width() * 15.0;
        const double height = picture_.goalHeight > 0 ? picture_.goalHeight : image.height() * 15.0;
        // This is the enclosing group's state: a picture in hidden text or a skipped group leaves
        // nothing.
        if (state().chars.hidden || (state().destination != Destination::Text && state().destination != Destination::Shape))
            return;
        Run run;
        run.picture = image;
        // A scaled size beyond the 32-bit range keeps the largest size there is.
        constexpr int largest = std::numeric_limits<int>::max();
        run.pictureSize = QSize(clampedTo<int>(width * scaleX / 100, 0, largest), clampedTo<int>(height * scaleY / 100, 0, largest));
        if (state().destination == Destination::Shape) {
            // Held until the shape closes, since its corners may still follow.
            shape_.picture = run;
            return;
        }
        appendPicture(std::move(run));
    }

    void appendPicture(Run run)
    {
        noteParagraphFormat();
        paragraph_.runs.append(std::move(run));
        // Makes the next text start a run of its own instead of being added to the picture's.
        lastRunIsText_ = false;
    }

    // A shape with a picture is that picture at the shape's place, in the shape's size when it
    // has one; a shape without one (a line, a text box) leaves nothing.
    void commitShape()
    {
        if (shape_.picture.picture.isNull() || state().chars.hidden || state().destination != Destination::Text)
            return;
        Run run = std::move(shape_.picture);
        // Corners that span no area leave the picture the size commitPicture() worked out.
        if (shape_.right > shape_.left && shape_.bottom > shape_.top)
            run.pictureSize = QSize(shape_.right - shape_.left, shape_.bottom - shape_.top);
        run.fixedPosition = QPoint(shape_.left, shape_.top);
        appendPicture(std::move(run));
    }

    // The family and colour are fixed at this moment; table entries read later do not change runs
    // already made.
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

    void appendText(QString text)
    {
        const CharState& chars = state().chars;
        if (chars.hidden || state().destination != Destination::Text)
            return;
        // Control characters other than the tab are no text: word processors show nothing for
        // them, and RTF written back has no form for them.
        text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
        // Leaves before anything is noted, so stripped text creates no empty run.
        if (text.isEmpty())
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

    // Text of a row's first cell still in paragraph_ does not count yet, which is why finish()
    // tests inTable as well.
    bool rowInProgress() const { return !row_.cells.isEmpty() || !cell_.paragraphs.isEmpty(); }

    // A paragraph takes the paragraph properties in force at its end, as RTF has it; one that the
    // text ends without a paragraph mark keeps those in force at its last character.
    Paragraph takeParagraph(bool atParagraphMark)
    {
        Paragraph done = std::move(paragraph_);
        if (atParagraphMark) {
            // A break set by \page sits in the pending paragraph, not in the group state, and
            // would be lost when the format is replaced.
            const bool pageBreak = done.format.pageBreakBefore;
            done.format = state().paragraph;
            done.format.pageBreakBefore = pageBreak || done.format.pageBreakBefore;
        }
        // Puts the moved-from paragraph back into a known empty state.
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
        // The second test keeps a paragraph without \intbl in the cell while a row is open, so the
        // row is not torn apart.
        if (state().inTable || rowInProgress())
            cell_.paragraphs.append(takeParagraph(atParagraphMark));
        else
            document_.blocks.emplace_back(takeParagraph(atParagraphMark));
    }

    void endCell()
    {
        // The cell mark also ends a paragraph, so even an empty cell holds one.
        cell_.paragraphs.append(takeParagraph(true));
        row_.cells.append(std::move(cell_));
        cell_ = TableCell{};
    }

    void endRow()
    {
        // Text left after the last cell mark becomes a final cell rather than being lost or moving
        // into the next row.
        if (!paragraph_.runs.isEmpty() || !cell_.paragraphs.isEmpty())
            endCell();
        if (row_.cells.isEmpty())
            return;
        // Copied, not moved, for the rows that rely on the same edges. The number of edges may
        // differ from the number of cells.
        row_.cellRightEdges = cellRightEdges_;
        document_.blocks.emplace_back(std::move(row_));
        row_ = TableRow{};
    }

    // Saves content the input ends without closing. A paragraph without runs is not added, so a
    // final \par leaves no extra empty block.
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
    Shape shape_;
    QTextOption::TabType tabType_ = QTextOption::LeftTab;
    QList<int> cellRightEdges_;
    bool paragraphBorder_ = false;  // the last border word named a side of the paragraph

    Document document_;
    Paragraph paragraph_;
    // Compared in place of the resolved format, and valid only while lastRunIsText_ is set.
    CharState lastRunChars_;
    bool lastRunIsText_ = false;
    TableCell cell_;
    TableRow row_;
};

}  // namespace

// Reports no errors: unbalanced braces and unknown words are passed over, and a string with no RTF
// in it comes back as plain paragraph text. An empty string gives a document without blocks.
model::Document parseRtf(const QString& rtf)
{
    return Parser(rtf).parse();
}

}  // namespace zelvo::rtf
