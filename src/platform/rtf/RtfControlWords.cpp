/*
 * Maps RTF control word names to the values the reader switches on. Names that are to be treated
 * alike share one ControlWord, so the differences between them end here, and names for a single
 * character carry that character with them. isDestination() then tells from the value alone
 * whether the word begins a group with its own kind of content.
 */
#include "platform/rtf/RtfControlWords.h"

namespace zelvo::rtf {

// A name that is not in the table has to be told apart by its absence: QHash::value() would return
// a zeroed entry for it, whose word equals Deff, the first enumerator.
const QHash<QString, ControlWordInfo>& controlWords()
{
    // Built on the first call and shared from then on; the initialisation of a local static is
    // thread-safe, and the const reference keeps callers from changing it.
    static const QHash<QString, ControlWordInfo> table = [] {
        QHash<QString, ControlWordInfo> t;
        // Inserting a name twice keeps the later entry, so a name must stand in one list only. The
        // character stays 0 except for ControlWord::Character.
        auto add = [&t](std::initializer_list<const char*> names, ControlWord word, char16_t character = 0) {
            for (const char* name : names)
                t.insert(QString::fromLatin1(name), ControlWordInfo{word, character});
        };
        add({"deff"}, ControlWord::Deff);
        add({"uc"}, ControlWord::Uc);
        add({"u"}, ControlWord::U);
        add({"fonttbl"}, ControlWord::FontTable);
        add({"colortbl"}, ControlWord::ColourTable);
        add({"f"}, ControlWord::F);
        add({"red"}, ControlWord::Red);
        add({"green"}, ControlWord::Green);
        add({"blue"}, ControlWord::Blue);
        add({"pard"}, ControlWord::Pard);
        add({"plain"}, ControlWord::Plain);
        add({"b"}, ControlWord::Bold);
        add({"i"}, ControlWord::Italic);
        // The kinds of underline fold into one value, so a double or wavy line can no longer be
        // told from a plain one after the lookup.
        add({"ul", "ulw", "uld", "uldb", "ulth", "uldash", "uldashd", "uldashdd", "ulwave", "ulhwave"},
            ControlWord::Underline);
        // Needs its own value, as it ends the underline that the names above begin.
        add({"ulnone"}, ControlWord::UnderlineNone);
        add({"strike", "striked"}, ControlWord::Strike);
        add({"v"}, ControlWord::Hidden);
        add({"fs"}, ControlWord::FontSize);
        add({"cf"}, ControlWord::ColourIndex);
        add({"par"}, ControlWord::Par);
        add({"line"}, ControlWord::Line);
        add({"tab"}, ControlWord::Tab);
        add({"page"}, ControlWord::Page);
        add({"pagebb"}, ControlWord::PageBreakBefore);
        add({"sect"}, ControlWord::Sect);
        add({"ql"}, ControlWord::Ql);
        add({"qc"}, ControlWord::Qc);
        add({"qr"}, ControlWord::Qr);
        add({"qj"}, ControlWord::Qj);
        add({"li"}, ControlWord::Li);
        add({"ri"}, ControlWord::Ri);
        add({"fi"}, ControlWord::Fi);
        add({"sb"}, ControlWord::Sb);
        add({"sa"}, ControlWord::Sa);
        add({"tx"}, ControlWord::Tx);
        add({"tqr"}, ControlWord::Tqr);
        add({"tqc"}, ControlWord::Tqc);
        add({"tqdec"}, ControlWord::Tqdec);
        add({"intbl"}, ControlWord::InTable);
        add({"trowd"}, ControlWord::TableRowDefaults);
        add({"cellx"}, ControlWord::CellX);
        add({"cell"}, ControlWord::Cell);
        add({"row"}, ControlWord::Row);
        // Both names give the same value, so the end of a nested cell and the end of a nested row
        // look alike to the reader.
        add({"nestcell", "nestrow"}, ControlWord::NestedCellOrRow);
        add({"paperw"}, ControlWord::PaperWidth);
        add({"paperh"}, ControlWord::PaperHeight);
        add({"margl"}, ControlWord::MarginLeft);
        add({"margt"}, ControlWord::MarginTop);
        add({"margr"}, ControlWord::MarginRight);
        add({"margb"}, ControlWord::MarginBottom);
        // These four sides keep separate values, unlike the cell and row borders below, where the
        // side is lost in the lookup.
        add({"brdrl"}, ControlWord::BorderLeft);
        add({"brdrr"}, ControlWord::BorderRight);
        add({"brdrt"}, ControlWord::BorderTop);
        add({"brdrb"}, ControlWord::BorderBottom);
        add({"brdrbar"}, ControlWord::BorderBar);
        add({"brdrbtw"}, ControlWord::BorderBetween);
        // Keeping these apart from the sides above lets the reader tell which border a following
        // style or width belongs to.
        add({"clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr", "trbrdrt", "trbrdrl", "trbrdrb", "trbrdrr", "trbrdrh",
             "trbrdrv", "box"},
            ControlWord::CellOrRowBorder);
        // Dotted, dashed, thick and hairline styles count as a single line; only the double line
        // is told apart.
        add({"brdrs", "brdrth", "brdrsh", "brdrdot", "brdrdash", "brdrhair"}, ControlWord::BorderSingle);
        add({"brdrdb"}, ControlWord::BorderDouble);
        add({"brdrw"}, ControlWord::BorderWidth);
        add({"brsp"}, ControlWord::BorderSpace);
        // This word begins the picture's destination, while the format and size words after it
        // describe the picture inside that group and are no destinations.
        add({"pict"}, ControlWord::Picture);
        add({"pngblip"}, ControlWord::PngBlip);
        add({"jpegblip"}, ControlWord::JpegBlip);
        // Formats other than PNG and JPEG share one value, so the reader knows that such a picture
        // is there but not which format it has.
        add({"wmetafile", "emfblip", "dibitmap", "wbitmap", "macpict", "pmmetafile"}, ControlWord::OtherBlip);
        add({"picw"}, ControlWord::PicW);
        add({"pich"}, ControlWord::PicH);
        add({"picwgoal"}, ControlWord::PicWGoal);
        add({"pichgoal"}, ControlWord::PicHGoal);
        add({"picscalex"}, ControlWord::PicScaleX);
        add({"picscaley"}, ControlWord::PicScaleY);
        // The parameter of this word counts raw bytes that follow it; they may contain braces and
        // backslashes, so they must not be read as RTF.
        add({"bin"}, ControlWord::Bin);
        add({"shp"}, ControlWord::Shape);
        add({"shpleft"}, ControlWord::ShapeLeft);
        add({"shptop"}, ControlWord::ShapeTop);
        add({"shpright"}, ControlWord::ShapeRight);
        add({"shpbottom"}, ControlWord::ShapeBottom);
        // Destinations whose text is shown.
        add({"field", "fldrslt", "shppict", "result", "listtext", "pntext"}, ControlWord::TextDestination);
        // Parts of a shape: its instructions, and the value of a property, which may hold its picture.
        add({"shpinst", "sv"}, ControlWord::TextDestination);
        // Destinations that hold no text of the document.
        add({"stylesheet", "info", "fldinst", "nonshppict", "objdata", "objclass", "header", "headerl",
             "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation",
             "atnid", "atnauthor", "comment", "xe", "tc", "txe", "rxe", "pn", "pntxta", "pntxtb",
             "bkmkstart", "bkmkend", "listtable", "listoverridetable", "rsidtbl", "revtbl", "filetbl",
             "generator", "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl",
             "upr", "template", "userprops", "docvar", "sn", "shptxt", "shprslt"},
            ControlWord::SkipDestination);
        // From here on the value is the same for each name and the character makes the difference:
        // "emdash" yields U+2014 and "endash" U+2013.
        add({"emdash"}, ControlWord::Character, 0x2014);
        add({"endash"}, ControlWord::Character, 0x2013);
        add({"bullet"}, ControlWord::Character, 0x2022);
        add({"lquote"}, ControlWord::Character, 0x2018);
        add({"rquote"}, ControlWord::Character, 0x2019);
        add({"ldblquote"}, ControlWord::Character, 0x201C);
        add({"rdblquote"}, ControlWord::Character, 0x201D);
        add({"emspace"}, ControlWord::Character, 0x2003);
        add({"enspace"}, ControlWord::Character, 0x2002);
        add({"qmspace"}, ControlWord::Character, 0x2005);
        return t;
    }();
    return table;
}

bool isDestination(ControlWord word)
{
    // A new enumerator that begins a destination must be added here, or it falls to the default
    // and counts as an ordinary word. True does not say whether the content is shown: "field" and
    // "stylesheet" both give true, through TextDestination and SkipDestination.
    switch (word) {
    case ControlWord::FontTable: case ControlWord::ColourTable: case ControlWord::Picture: case ControlWord::Shape:
    case ControlWord::TextDestination: case ControlWord::SkipDestination:
        return true;
    default:
        return false;
    }
}

}  // namespace zelvo::rtf
