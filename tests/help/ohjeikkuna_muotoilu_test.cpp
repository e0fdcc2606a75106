// The layout of plain help texts: words on lines, the style and colour codes, breaking after a
// hyphen, and a picture box left as it is for an empty text.

#include "ohjeikkuna_kehys.h"

#include "help/ohjeikkuna_muotoilu.h"
#include "platform/ui/CanvasBox.h"
#include "platform/ui/Colours.h"

#include <QFontMetricsF>

#include <cmath>

namespace zelvo::test {

namespace {

// Measures with the same font that it hands to the layout, so expected positions follow whatever
// font the machine supplies instead of fixed numbers.
class Muotoilu : public OhjeKehys {
protected:
    QFont fontti{QStringLiteral("DejaVu Sans"), 10};
    int32_t leveys(const QString& teksti, bool lihava = false) const
    {
        QFont f = fontti;
        f.setBold(lihava);
        // Pixels times 15, rounded, gives the unit of the layout's x values; the line height below
        // is converted the same way.
        return int32_t(std::lround(QFontMetricsF(f).horizontalAdvance(teksti) * 15));
    }
    // Finds the first piece whose text matches exactly, trailing space included. The pointer
    // points into a.palat, so it holds only while that layout lives and is unchanged, and it is
    // null when nothing matches.
    const OhjetekstinPala* pala(const OhjetekstinAsettelu& a, const QString& teksti) const
    {
        for (const OhjetekstinPala& p : a.palat)
            if (p.teksti == teksti)
                return &p;
        return nullptr;
    }
};

}  // namespace

TEST_F(Muotoilu, CodesSwitchStylesAndColoursForTheTextAfterThem)
{
    // A word keeps the space after it, while a code ends the piece at once: "#Blihava#b ja " gives
    // "lihava" without a space and later "ja " with one.
    const OhjetekstinAsettelu a = OhjetekstiAsettele(
        QStringLiteral("Tämä on #Blihava#b ja #Kkalteva#k ja #Aalla#a, #V4punainen ja tämäkin #TE"), 100000, fontti);
    ASSERT_TRUE(pala(a, QStringLiteral("lihava")));
    EXPECT_TRUE(pala(a, QStringLiteral("lihava"))->lihava);
    EXPECT_FALSE(pala(a, QStringLiteral("ja "))->lihava);
    EXPECT_TRUE(pala(a, QStringLiteral("kalteva"))->kursiivi);
    EXPECT_TRUE(pala(a, QStringLiteral("alla"))->alleviivattu);
    EXPECT_FALSE(pala(a, QStringLiteral(", "))->alleviivattu);
    EXPECT_EQ(pala(a, QStringLiteral("punainen "))->väri, ui::RgbColour(128));
    // The colour stays in force for the words that follow, until another code changes it.
    EXPECT_EQ(pala(a, QStringLiteral("tämäkin "))->väri, ui::RgbColour(128));
    EXPECT_EQ(pala(a, QStringLiteral("Tämä "))->väri, ui::RgbColour(0));
    // The E is read as a hexadecimal digit, 14. The code stands after the last word and still
    // counts, because the background is one value for the whole layout.
    EXPECT_EQ(a.tausta, ui::QBColor(14));
    // Everything on one line, one piece after another.
    EXPECT_EQ(pala(a, QStringLiteral("on "))->x, leveys(QStringLiteral("Tämä ")));
    for (const OhjetekstinPala& p : a.palat)
        EXPECT_EQ(p.y, 0);
}

TEST_F(Muotoilu, NewLinesUnknownCodesAndHyphens)
{
    const int32_t rivinKorkeus = int32_t(std::lround(QFontMetricsF(fontti).height() * 15));
    // The #R breaks the line and disappears, but #x is no known code and stays in the text as
    // written. The last word gets a trailing space too, hence "100#x% ".
    OhjetekstinAsettelu a = OhjetekstiAsettele(QStringLiteral("eka#Rtoka 100#x%"), 100000, fontti);
    ASSERT_TRUE(pala(a, QStringLiteral("toka ")));
    EXPECT_EQ(pala(a, QStringLiteral("eka"))->y, 0);
    EXPECT_EQ(pala(a, QStringLiteral("toka "))->y, rivinKorkeus);
    EXPECT_EQ(pala(a, QStringLiteral("toka "))->x, 0);
    EXPECT_TRUE(pala(a, QStringLiteral("100#x% ")));

    // A word too long for the rest of the line breaks after its hyphen when that part fits.
    const int32_t rivi = leveys(QStringLiteral("aa osto-")) + 30;
    // The line holds "aa osto-" and two pixels more, so the whole second word cannot fit. Its
    // first part stays on line one, the rest opens line two, and "loppu" moves to line three.
    a = OhjetekstiAsettele(QStringLiteral("aa osto-ostoreskontra loppu"), rivi, fontti);
    ASSERT_TRUE(pala(a, QStringLiteral("osto-")));
    EXPECT_EQ(pala(a, QStringLiteral("osto-"))->y, 0);
    ASSERT_TRUE(pala(a, QStringLiteral("ostoreskontra ")));
    EXPECT_EQ(pala(a, QStringLiteral("ostoreskontra "))->x, 0);
    EXPECT_EQ(pala(a, QStringLiteral("ostoreskontra "))->y, rivinKorkeus);
    EXPECT_EQ(pala(a, QStringLiteral("loppu "))->y, 2 * rivinKorkeus);
}

TEST_F(Muotoilu, TheBoxStaysAsItIsForAnEmptyText)
{
    OhjeTestiForm& lomake = ikkuna();
    ui::Control& ruutu = *lomake.control(QStringLiteral("Vinkkiteksti"));
    auto* kuva = ruutu.widgetAs<ui::CanvasBox>();
    // The layout takes its text from this global, so it is set before each call. Spaces alone
    // count as empty. This case runs first, while the box has no picture that could hide a
    // failure.
    OhjeTeksti = QStringLiteral("   ");
    OhjetekstiMuotoile(lomake, ruutu);
    EXPECT_FALSE(kuva->hasPicture());
    OhjeTeksti = QStringLiteral("#BTiesitkö#b, että...");
    OhjetekstiMuotoile(lomake, ruutu);
    EXPECT_TRUE(kuva->hasPicture());
    EXPECT_TRUE(ruutu.Visible());
}

}  // namespace zelvo::test
