#include "platform/print/FontStyle.h"
#include "platform/print/TrueTypeSubset.h"

#include <QPainterPath>
#include <gtest/gtest.h>

using namespace zelvo::print;

namespace {

quint32 glyphOf(const QRawFont& font, QChar c)
{
    quint32 glyph = 0;
    int count = 1;
    font.glyphIndexesForChars(&c, 1, &glyph, &count);
    return glyph;
}

}  // namespace

// The cut-down font loads as a font of its own: the glyphs asked for keep their outlines under
// their own numbers, letters built of other glyphs (Å, Ä) included, and the rest are gone.
TEST(TrueTypeSubset, KeepsTheOutlinesAskedForAndTheirParts)
{
    const QRawFont full = QRawFont::fromFont(toQFont(FontStyle{}));
    if (!trueTypeMetrics(full))
        GTEST_SKIP() << "the default face has no TrueType outlines";
    const QString kept = QStringLiteral("ÅÄöa1");
    std::set<quint16> glyphs;
    for (const QChar c : kept)
        glyphs.insert(quint16(glyphOf(full, c)));

    const QRawFont subset(trueTypeSubset(full, glyphs), 200);
    ASSERT_TRUE(subset.isValid());
    for (const QChar c : kept) {
        const quint32 glyph = glyphOf(full, c);
        const QRectF drawn = subset.pathForGlyph(glyph).boundingRect();
        EXPECT_FALSE(drawn.isEmpty()) << QString(c).toStdString();
        EXPECT_EQ(drawn, full.pathForGlyph(glyph).boundingRect()) << QString(c).toStdString();
    }
    for (const QChar c : QStringLiteral("Zb")) {
        EXPECT_TRUE(subset.pathForGlyph(glyphOf(full, c)).isEmpty()) << QString(c).toStdString();
    }
    const std::optional<TrueTypeMetrics> metrics = trueTypeMetrics(subset);
    ASSERT_TRUE(metrics);
    EXPECT_EQ(metrics->advances[glyphOf(full, u'a')], trueTypeMetrics(full)->advances[glyphOf(full, u'a')]);
}
