#pragma once
// What an RTF document carries besides its text: the paper and margins of the document, and the
// frame lines of paragraphs (kept in the QTextDocument as block properties).

#include <QTextFormat>

#include <cstdint>

namespace zelvo::rtf {

// The document's paper and margins in twips; 0 where the RTF gives no value.
struct PageSetup {
    int32_t paperWidth = 0;
    int32_t paperHeight = 0;
    int32_t marginLeft = 0;
    int32_t marginTop = 0;
    int32_t marginRight = 0;
    int32_t marginBottom = 0;
};

// Block properties of a paragraph's frame lines: the style bits below, the line width and the
// distance from the text in twips.
inline constexpr int ParagraphFrameStyleProperty = QTextFormat::UserProperty + 0x5201;
inline constexpr int ParagraphFrameWidthProperty = QTextFormat::UserProperty + 0x5202;
inline constexpr int ParagraphFrameDistanceProperty = QTextFormat::UserProperty + 0x5203;

enum ParagraphFrameBit : int {
    FrameLeft = 1,
    FrameRight = 2,
    FrameTop = 4,
    FrameBottom = 8,
    FrameTabLines = 16,
    FrameSingleLines = 32,
    FrameDoubleLines = 64,
    FrameConnected = 128,
};
// The bits that name a part of the frame.
inline constexpr int FrameParts = FrameLeft | FrameRight | FrameTop | FrameBottom | FrameTabLines;

}  // namespace zelvo::rtf
