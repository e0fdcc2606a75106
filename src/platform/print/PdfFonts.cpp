/*
 * Decides which document fonts can be embedded, turns strings into glyph codes and finally writes
 * one cut-down font per face. use() resolves a document font to a face, and appendGlyphs() marks
 * in that face the glyphs a text draws. writeFaces() builds the subset, the widths and the
 * character map from those marks, so it has to run after the last text. resources() can run before
 * it, because a face gets its object number when it is created.
 */
#include "platform/print/PdfFonts.h"

#include "platform/print/PrintDocument.h"

#include <QFont>
#include <QFontMetricsF>
#include <QVarLengthArray>

#include <cmath>
#include <set>

namespace zelvo::print {

namespace {

// Means "not looked up yet"; 0 is a different answer, that the face was asked and has no usable
// glyph.
constexpr quint16 Unknown = 0xFFFF;

// A writable name for the face: letters and digits only.
QByteArray postScriptName(const QRawFont& raw)
{
    QByteArray name;
    // Other characters are dropped because a space or slash would end the PDF name early: "DejaVu
    // Sans" and "Bold Oblique" give "DejaVuSans-BoldOblique".
    for (const QChar c : raw.familyName() + u'-' + raw.styleName())
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-')
            name.append(char(c.unicode()));
    return name.isEmpty() ? QByteArray("Font") : name;
}

// The six-letter tag a subset's name starts with, different for each face of the file.
QByteArray subsetTag(int face)
{
    QByteArray tag(6, 'A');
    // Counts in base 26 from the last letter: face 0 gives "AAAAAA+", face 27 gives "AAAABB+".
    for (int i = 5; i >= 0 && face > 0; --i, face /= 26)
        tag[i] = char('A' + face % 26);
    return tag + '+';
}

}  // namespace

// A face can serve several document fonts that differ in size or underline. charOfGlyph has as
// many entries as metrics.advances, so one bounds check on a glyph number covers both.
struct PdfFonts::Face {
    QRawFont raw;
    TrueTypeMetrics metrics;
    int object = 0;                    // the Type0 font
    std::vector<quint16> glyphOfChar;  // by UTF-16 unit; Unknown until looked up
    std::vector<char16_t> charOfGlyph;  // by glyph; 0 while the glyph is not drawn
};

PdfFonts::PdfFonts(PdfFile& file, const PrintDocument& document) : file_(file), document_(document) {}

// Defined here because destroying the unique_ptr elements needs the complete Face, which the
// header only declares.
PdfFonts::~PdfFonts() = default;

// The answer is worked out once per font and kept, a refusal included. The pointer leads into
// uses_, so a later call that enlarges the vector can invalidate it.
const PdfFonts::Use* PdfFonts::use(int font)
{
    if (font < 0 || font >= document_.fontCount())
        return nullptr;
    if (size_t(font) >= uses_.size()) {
        uses_.resize(size_t(font) + 1);
        asked_.resize(size_t(font) + 1);
    }
    if (!asked_[size_t(font)]) {
        asked_[size_t(font)] = true;
        const FontStyle& spec = document_.font(font);
        const QFont qfont = toQFont(spec);
        const QRawFont raw = QRawFont::fromFont(qfont);
        const bool imitatedBold = spec.bold && raw.weight() < QFont::DemiBold;
        const bool imitatedItalic = spec.italic && raw.style() == QFont::StyleNormal;
        if (raw.isValid() && !imitatedBold && !imitatedItalic) {
            const int face = faceOf(raw);
            if (face >= 0) {
                const QFontMetricsF& metrics = fontMetrics(spec);
                Use u;
                u.face = face;
                u.size = qfont.pixelSize();
                u.ascent = metrics.ascent();
                u.underline = spec.underline;
                u.underlinePosition = metrics.underlinePos();
                u.lineWidth = metrics.lineWidth();
                uses_[size_t(font)] = u;
            }
        }
    }
    return uses_[size_t(font)] ? &*uses_[size_t(font)] : nullptr;
}

int PdfFonts::faceOf(const QRawFont& raw)
{
    // Family, style name, weight and slant are enough for a match, so the same face at two sizes
    // is embedded once.
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i]->raw == raw || (faces_[i]->raw.familyName() == raw.familyName()
                                      && faces_[i]->raw.styleName() == raw.styleName()
                                      && faces_[i]->raw.weight() == raw.weight() && faces_[i]->raw.style() == raw.style()))
            return int(i);
    std::optional<TrueTypeMetrics> metrics = trueTypeMetrics(raw);
    if (!metrics || metrics->advances.empty())
        return -1;
    auto face = std::make_unique<Face>();
    face->raw = raw;
    face->metrics = std::move(*metrics);
    // Taken now so that pages can refer to the font; the object itself is written by writeFaces(),
    // as PdfFile demands for every number taken.
    face->object = file_.takeNumber();
    face->glyphOfChar.assign(0x10000, Unknown);
    face->charOfGlyph.assign(face->metrics.advances.size(), 0);
    faces_.push_back(std::move(face));
    return int(faces_.size() - 1);
}

// The hex and the advance are set only after the whole string has passed, so a refusal leaves both
// as they were. Glyphs met before the failing character stay marked as drawn.
bool PdfFonts::appendGlyphs(int faceIndex, const QString& text, QByteArray& hex, double& advance)
{
    Face& face = *faces_[size_t(faceIndex)];
    QVarLengthArray<quint16, 256> glyphs(text.size());
    quint32 units = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        quint16& glyph = face.glyphOfChar[c.unicode()];
        if (glyph == Unknown) {
            quint32 found = 0;
            int count = 1;
            // Pairs of surrogates and characters the face lacks are drawn by the painter's fallback.
            const bool single = !c.isSurrogate() && face.raw.glyphIndexesForChars(&c, 1, &found, &count) && count == 1;
            // A glyph number past the advance table counts as missing, because it indexes both
            // tables below. The 0 stored here also spares the next lookup of the same character.
            glyph = single && found != 0 && found < face.metrics.advances.size() ? quint16(found) : 0;
        }
        if (glyph == 0)
            return false;
        // When two characters share a glyph, the one drawn first stays, and text extraction
        // returns that one for both.
        if (face.charOfGlyph[glyph] == 0)
            face.charOfGlyph[glyph] = c.unicode();
        units += face.metrics.advances[glyph];
        glyphs[i] = glyph;
    }
    PdfBytes(hex).hexGlyphs(glyphs.constData(), glyphs.size());
    // Two glyphs of 1139 units at 2048 units per em give 2278 / 2048 = 1.112, to be multiplied by
    // the font size.
    advance = double(units) / face.metrics.unitsPerEm;
    return true;
}

QByteArray PdfFonts::resources() const
{
    QByteArray out;
    PdfBytes bytes(out);
    for (size_t i = 0; i < faces_.size(); ++i) {
        bytes << "/F" << int(i) << ' ';
        bytes.reference(faces_[i]->object);
    }
    return out;
}

namespace {

// What a face's subset draws: its glyphs, their widths ("/W" entries) and the map back to the
// characters ("bfchar" blocks of at most a hundred entries).
struct DrawnGlyphs {
    std::set<quint16> glyphs;
    QByteArray widths;
    QByteArray toUnicode;
};

DrawnGlyphs drawnGlyphs(const std::vector<char16_t>& charOfGlyph, const TrueTypeMetrics& m)
{
    DrawnGlyphs drawn;
    PdfBytes w(drawn.widths);
    int mapped = 0;
    QByteArray ranges;
    PdfBytes r(ranges);
    // Glyph 0 is skipped because appendGlyphs() refuses it and so never marks it.
    for (size_t g = 1; g < charOfGlyph.size(); ++g) {
        if (charOfGlyph[g] == 0)
            continue;
        drawn.glyphs.insert(quint16(g));
        // PDF widths are in thousandths of the font size: glyph 36 with 1366 of 2048 units becomes
        // "36[666.992]".
        w << int(g) << '[' << m.advances[g] * 1000.0 / m.unitsPerEm << "]";
        r << '<';
        r.hexGlyph(quint16(g)) << "><";
        r.hexGlyph(charOfGlyph[g]) << ">\n";
        // Each block states its count up front, so entries are collected first: 250 glyphs give
        // blocks of 100, 100 and 50, while 200 leave nothing for the last step.
        if (++mapped % 100 == 0) {
            PdfBytes(drawn.toUnicode) << "100 beginbfchar\n" << ranges << "endbfchar\n";
            ranges.clear();
        }
    }
    if (mapped % 100)
        PdfBytes(drawn.toUnicode) << (mapped % 100) << " beginbfchar\n" << ranges << "endbfchar\n";
    return drawn;
}

// The ToUnicode CMap around a face's "bfchar" blocks.
QByteArray toUnicodeCMap(const QByteArray& blocks)
{
    // The code space is two bytes wide to match the four hex digits per glyph in the page text.
    QByteArray map = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                     "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    map += blocks;
    map += "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
    return map;
}

}  // namespace

// Each face becomes five objects: font program, descriptor, CID font, character map and Type0
// font. The first four take their numbers here, each before the object that refers to it is
// written.
void PdfFonts::writeFaces()
{
    for (size_t i = 0; i < faces_.size(); ++i) {
        const Face& face = *faces_[i];
        const TrueTypeMetrics& m = face.metrics;
        // For example, 1854 of 2048 units give 905.27, written as 905.
        const auto thousandths = [&](int units) { return int(std::lround(units * 1000.0 / m.unitsPerEm)); };
        const QByteArray name = subsetTag(int(i)) + postScriptName(face.raw);
        const DrawnGlyphs drawn = drawnGlyphs(face.charOfGlyph, m);

        const int program = file_.takeNumber();
        const QByteArray subset = trueTypeSubset(face.raw, drawn.glyphs);
        QByteArray programDict;
        // Length1 is the size of the font program before PdfFile deflates it.
        PdfBytes(programDict) << "/Length1 " << int(subset.size());
        file_.writeStream(program, programDict, subset);

        const int descriptor = file_.takeNumber();
        QByteArray d;
        PdfBytes dd(d);
        const bool italic = face.raw.style() != QFont::StyleNormal;
        // Flag 32 marks a nonsymbolic font, and 96 adds the italic bit of 64.
        dd << "<</Type/FontDescriptor/FontName/" << name << "/Flags " << (italic ? 96 : 32) << "/FontBBox["
           << thousandths(m.xMin) << ' ' << thousandths(m.yMin) << ' ' << thousandths(m.xMax) << ' '
           << thousandths(m.yMax) << "]/ItalicAngle " << m.italicAngle << "/Ascent " << thousandths(m.ascent)
           << "/Descent " << thousandths(m.descent) << "/CapHeight " << thousandths(m.ascent) << "/StemV 80/FontFile2 ";
        dd.reference(program) << ">>";
        file_.writeObject(descriptor, d);

        const int cidFont = file_.takeNumber();
        QByteArray c;
        PdfBytes cc(c);
        cc << "<</Type/Font/Subtype/CIDFontType2/BaseFont/" << name
           << "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor ";
        // With the identity map the codes in the page text are the glyph numbers themselves, so
        // the subset has to keep the face's numbering.
        cc.reference(descriptor) << "/CIDToGIDMap/Identity/DW " << thousandths(m.advances[0]) << "/W[" << drawn.widths
                                 << "]>>";
        file_.writeObject(cidFont, c);

        const int cmap = file_.takeNumber();
        file_.writeStream(cmap, QByteArray(), toUnicodeCMap(drawn.toUnicode));

        QByteArray t;
        PdfBytes tt(t);
        tt << "<</Type/Font/Subtype/Type0/BaseFont/" << name << "/Encoding/Identity-H/DescendantFonts[";
        tt.reference(cidFont) << "]/ToUnicode ";
        tt.reference(cmap) << ">>";
        file_.writeObject(face.object, t);
    }
}

}  // namespace zelvo::print
