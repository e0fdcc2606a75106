#pragma once
// What an RTF document carries besides its text: the paper and margins of the document, the
// frame lines of paragraphs (kept in the QTextDocument as block properties) and pictures at a
// fixed place of the page.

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

// A picture at a fixed place of the page, out of the text flow: an object character of this type
// that takes no room in the line, with the image's name, width and height as a QTextImageFormat
// has them and its top left corner in twips from the left edge and from the top of the first
// page (a place below the first page's height lies on a later page).
inline constexpr int FixedPictureObject = QTextFormat::UserObject + 0x52;
inline constexpr int FixedPictureXProperty = QTextFormat::UserProperty + 0x5204;
inline constexpr int FixedPictureYProperty = QTextFormat::UserProperty + 0x5205;

}  // namespace zelvo::rtf
