#pragma once
// A TrueType font cut down to the glyphs a document uses, for embedding: the outlines of other
// glyphs are left out, glyph numbers stay as they are.

#include <QByteArray>
#include <QRawFont>

#include <optional>
#include <set>
#include <vector>

namespace zelvo::print {

struct TrueTypeMetrics {
    int unitsPerEm = 1000;
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int ascent = 0, descent = 0;
    double italicAngle = 0;
    std::vector<quint16> advances;  // by glyph, in font units
};

// The metrics of `font`; nothing when it holds no TrueType outlines.
std::optional<TrueTypeMetrics> trueTypeMetrics(const QRawFont& font);

// The font program of `font` holding the outlines of `glyphs` and of the glyphs they are made of.
QByteArray trueTypeSubset(const QRawFont& font, const std::set<quint16>& glyphs);

}  // namespace zelvo::print
