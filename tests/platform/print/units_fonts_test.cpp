/*
 * Checks the measures that layout rests on: lengths turned into twips, rounding to 16 bits, the
 * choice of an installed font family, and text widths with the line breaks that follow from them.
 * Fonts differ between machines, so most font checks compare with the metrics of the resolved font
 * or allow a tolerance.
 */
#include "platform/print/FontStyle.h"
#include "platform/print/TextWrap.h"
#include "platform/print/Units.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

using namespace zelvo::print;

TEST(Units, LengthsWithUnitsBecomeTwips)
{
    // A bare number is already in twips, and a comma serves as decimal point too. A centimetre
    // counts as 567 twips, so 1.5 cm gives 850.5; empty or unreadable text gives no value, not
    // zero.
    const struct {
        const char* text;
        std::optional<double> twips;
    } cases[] = {{"1.5cm", 850.5}, {"1,5 cm", 850.5}, {"10mm", 567}, {"1in", 1440}, {"12pt", 240},
                 {"720", 720},     {"720twips", 720}, {"", std::nullopt}, {"leveä", std::nullopt}};
    for (const auto& c : cases) {
        const std::optional<double> twips = parseLength(QString::fromUtf8(c.text));
        ASSERT_EQ(twips.has_value(), c.twips.has_value()) << c.text;
        if (twips) {
            EXPECT_NEAR(*twips, *c.twips, 1e-9) << c.text;
        }
    }
}

TEST(Units, RoundingToSixteenBitsGoesHalfToEven)
{
    EXPECT_EQ(roundToInt16(2.5), 2);
    EXPECT_EQ(roundToInt16(3.5), 4);
    EXPECT_EQ(roundToInt16(-2.5), -2);
    EXPECT_EQ(roundToInt16(millimetresToTwips(10)), 567);
    // Values outside the 16-bit range stop at its ends instead of wrapping round.
    EXPECT_EQ(roundToInt16(1e9), 32767);
    EXPECT_EQ(roundToInt16(-1e9), -32768);
}

TEST(FontStyle, MissingFamiliesFallBackToInstalledOnes)
{
    // An unknown family and an empty name must also lead to an installed one.
    for (const char* name : {"Arial", "Times New Roman", "Courier New", "Ei tällaista kirjasinta", ""}) {
        const QString family = resolveFamily(QString::fromUtf8(name));
        EXPECT_TRUE(fontFamilyInstalled(family)) << name << " -> " << family.toStdString();
    }
    // Metrics are in twips: a 10-point line is a little more than 200 twips high.
    const QFontMetricsF& metrics = fontMetrics(FontStyle{QStringLiteral("Ei tällaista kirjasinta"), 10});
    EXPECT_GT(metrics.lineSpacing(), 200);
    EXPECT_LT(metrics.lineSpacing(), 300);
    // Twice the size gives twice the line height, within 2 twips; the default FontStyle serves as
    // the 10-point Arial here.
    EXPECT_NEAR(fontMetrics(FontStyle{QStringLiteral("Arial"), 20}).lineSpacing(), 2 * fontMetrics(FontStyle{}).lineSpacing(), 2);
}

TEST(FontStyle, WindowsFamiliesKeepTheirWidthsThroughMetricCompatibleOnes)
{
    // Advance widths of these faces in units of 2048 to the em: digits 1139, blank and comma 569
    // in the sans face (regular and bold alike); digits 1024, blank and comma 512 in the serif.
    struct Case {
        const char* name;
        bool bold;
        double emWidth;
    };
    // Ten digits, two blanks and a comma, hence 10 and 3 in the sums below. In the sans face that
    // is 13097 / 2048 = 6.395 em, or 1279 twips at 10 points, well under the 1420 that the last
    // check allows.
    const QString total = QStringLiteral("12 345 678,90");
    for (const Case& c : {Case{"Arial", true, (10 * 1139 + 3 * 569) / 2048.0},
                          Case{"Arial", false, (10 * 1139 + 3 * 569) / 2048.0},
                          Case{"Times New Roman", false, (10 * 1024 + 3 * 512) / 2048.0}}) {
        const FontStyle font{QString::fromLatin1(c.name), 10, c.bold};
        const double expected = c.emWidth * 10 * TwipsPerPoint;
        EXPECT_NEAR(fontMetrics(font).horizontalAdvance(total), expected, expected * 0.01)
            << c.name << " came out as " << resolveFamily(font.name).toStdString();
    }
    EXPECT_LT(fontMetrics(FontStyle{QStringLiteral("Arial"), 10, true}).horizontalAdvance(total), 1500 - 80)
        << "a bold total fits its 1500-twip column within the cell padding";
    if (QFontDatabase::hasFamily(QStringLiteral("Carlito"))) {
        EXPECT_EQ(resolveFamily(QStringLiteral("Calibri")), QStringLiteral("Carlito"));
    }
}

// Texts are as wide as the font's own layout makes them, whether summed from the characters'
// advances or laid out (marks, soft hyphens, characters from outside Latin or from another font),
// and wrapping breaks at the last blank that fits by the same widths.
TEST(TextWrap, WidthsAreTheFontLayoutsWidths)
{
    const QString texts[] = {QStringLiteral("Myyntilasku 12345"), QStringLiteral("Åsa äiti öljyä ÄÖÅ"),
                             QStringLiteral("office fiilis ffl"), QStringLiteral("1 234 567,89 €"),
                             QStringLiteral("e\u0301 tavu\u00ADviiva"), QStringLiteral("Дебет – кредит"),
                             QStringLiteral("漢字 ja kana"), QString()};
    const FontStyle fonts[] = {{QStringLiteral("Arial"), 10},
                               {QStringLiteral("Times New Roman"), 9, true, true},
                               {QStringLiteral("Courier New"), 11.5},
                               {QStringLiteral("Verdana"), 8, false, true}};
    for (const FontStyle& font : fonts) {
        for (const QString& text : texts) {
            // Compared exactly and not within a tolerance, so the summed widths may not drift from
            // the laid-out ones; the empty text is included.
            EXPECT_EQ(textWidth(font, text), fontMetrics(font).horizontalAdvance(text))
                << font.name.toStdString() << ": " << text.toStdString();
        }
    }
    const FontStyle arial{QStringLiteral("Arial"), 10};
    const auto width = [&](const char* text) { return fontMetrics(arial).horizontalAdvance(QString::fromUtf8(text)); };
    std::vector<double> widths;
    // The limit falls inside "pankkisaamiset", so the whole word moves down, and the blank at the
    // break belongs to neither line.
    EXPECT_EQ(wrapText(QStringLiteral("Käteisvarat ja pankkisaamiset"), arial, width("Käteisvarat ja pankki") + 1, &widths),
              (QStringList{QStringLiteral("Käteisvarat ja"), QStringLiteral("pankkisaamiset")}));
    // One width for each line, in the same order, without the dropped blank.
    EXPECT_EQ(widths, (std::vector<double>{width("Käteisvarat ja"), width("pankkisaamiset")}));
    // One twip too narrow for "Käteisvarat ja", so the break goes back to the blank before it.
    EXPECT_EQ(wrapText(QStringLiteral("Käteisvarat ja tili"), arial, width("Käteisvarat ja") - 1),
              (QStringList{QStringLiteral("Käteisvarat"), QStringLiteral("ja tili")}));
}
