#pragma once
// The RTF control words the reader acts on; every other word is passed over.

#include <QHash>
#include <QString>

namespace zelvo::rtf {

enum class ControlWord {
    Deff, Uc, U, FontTable, ColourTable, F, Red, Green, Blue,
    Pard, Plain, Bold, Italic, Underline, UnderlineNone, Strike, Hidden, FontSize, ColourIndex,
    Par, Line, Tab, Page, PageBreakBefore, Sect, Ql, Qc, Qr, Qj, Li, Ri, Fi, Sb, Sa, Tx, Tqr, Tqc, Tqdec,
    InTable, TableRowDefaults, CellX, Cell, Row, NestedCellOrRow,
    PaperWidth, PaperHeight, MarginLeft, MarginTop, MarginRight, MarginBottom,
    BorderLeft, BorderRight, BorderTop, BorderBottom, BorderBar, BorderBetween, CellOrRowBorder,
    BorderSingle, BorderDouble, BorderWidth, BorderSpace,
    Picture, PngBlip, JpegBlip, OtherBlip, PicW, PicH, PicWGoal, PicHGoal, PicScaleX, PicScaleY, Bin,
    Shape, ShapeLeft, ShapeTop, ShapeRight, ShapeBottom,
    TextDestination, SkipDestination,
    Character,
};

struct ControlWordInfo {
    ControlWord word;
    char16_t character = 0;  // for ControlWord::Character
};

// The words by name (names are case-sensitive, as RTF has them).
const QHash<QString, ControlWordInfo>& controlWords();

// True for the words that begin a destination (a group of their own kind of content).
bool isDestination(ControlWord word);

}  // namespace zelvo::rtf
