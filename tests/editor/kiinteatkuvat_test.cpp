// Pictures at a fixed place of the page: out of the text flow, kept by the files, shown and
// printed at their place.

#include "EditoriTesti.h"

#include "editor/frmMDIParent.h"
#include "editor/kiinteatkuvat.h"
#include "editor/tekstiohjain.h"
#include "platform/rtf/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QScrollBar>
#include <QMouseEvent>
#include <QTextBlock>

using namespace zelvo;

namespace {

// 20 × 10 pixels: 300 × 150 twips.
QImage punainen()
{
    QImage kuva(20, 10, QImage::Format_RGB32);
    kuva.fill(Qt::red);
    return kuva;
}

QImage sivuKuvana(const TekstiOhjain& ohjain, int sivu)
{
    QImage kuva(794, 1123, QImage::Format_RGB32);
    kuva.setDotsPerMeterX(3780);
    kuva.setDotsPerMeterY(3780);
    kuva.fill(Qt::white);
    QPainter piirtäjä(&kuva);
    ohjain.PrintPage(piirtäjä, sivu);
    return kuva;
}

}  // namespace

class KiinteätKuvatTesti : public test::EditoriTesti {
protected:
    void SetUp() override
    {
        EditoriNäytä();
        ohjain().setSivu(SivuasetusTietue{});  // A4, 1440-twip margins
        ohjain().setPlainText(QStringLiteral("Eka\nToka"));
        ohjain().verticalScrollBar()->setValue(0);
        kuvatiedosto = polku(QStringLiteral("leima.png"));
        ASSERT_TRUE(punainen().save(kuvatiedosto));
    }
    QString kuvatiedosto;
};

TEST_F(KiinteätKuvatTesti, AFixedPictureTakesNoRoomAndKeepsItsPlaceThroughTheOwnFormatAndRtf)
{
    const QTextBlock eka = ohjain().document()->begin();
    const QRectF ennen = ohjain().document()->documentLayout()->blockBoundingRect(eka);
    // 3000 twips from the page's left edge, 600 below the top of the text: 2040 from the page's top.
    ASSERT_TRUE(ohjain().ObjectInsertFixed(kuvatiedosto, 3000, 600));
    EXPECT_EQ(ohjain().document()->documentLayout()->blockBoundingRect(ohjain().document()->begin()), ennen)
        << "the text lies as it did";

    for (const auto& [nimi, muoto] : {std::pair{"kirje.txm", 3}, std::pair{"kirje.rtf", 5}}) {
        SCOPED_TRACE(nimi);
        ASSERT_TRUE(ohjain().Save(polku(QString::fromLatin1(nimi)), 0, muoto));
        TekstiOhjain luettu;
        ASSERT_TRUE(luettu.Load(polku(QString::fromLatin1(nimi)), 0, muoto));
        const auto kuvat = KiinteätKuvat(*luettu.document());
        ASSERT_EQ(kuvat.size(), 1u);
        EXPECT_EQ(kuvat[0].alue, QRectF(3000, 2040, 300, 150));
        EXPECT_EQ(kuvat[0].kuva.pixelColor(5, 5), QColor(Qt::red));
        EXPECT_EQ(luettu.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("Eka\nToka"));
    }
}

TEST_F(KiinteätKuvatTesti, AShapeOfAnotherWriterIsReadAsItsPictureAtItsPlace)
{
    QByteArray png;
    QBuffer puskuri(&png);
    puskuri.open(QIODevice::WriteOnly);
    ASSERT_TRUE(punainen().save(&puskuri, "PNG"));
    const QString pict = QStringLiteral("{\\pict\\pngblip\\picw20\\pich10 %1}").arg(QString::fromLatin1(png.toHex()));
    // The shape names its corners; its result is a fallback picture and its text-box text is no
    // text of the document.
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi Ennen {\\shp{\\*\\shpinst\\shpleft1000\\shptop2000\\shpright1600\\shpbottom2300\\shpbxpage"
        "\\shpbypage{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv %1}}{\\shptxt laatikko\\par}}"
        "{\\shprslt %1}}J\\'e4lkeen\\par}").arg(pict);
    QTextDocument dokumentti;
    rtf::readRtf(rtf, dokumentti);

    const auto kuvat = KiinteätKuvat(dokumentti);
    ASSERT_EQ(kuvat.size(), 1u);
    EXPECT_EQ(kuvat[0].alue, QRectF(1000, 2000, 600, 300)) << "the shape's size, not the picture's";
    EXPECT_EQ(dokumentti.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("Ennen Jälkeen"));
    int kuviaRivillä = 0;
    for (QTextBlock::iterator osa = dokumentti.begin().begin(); !osa.atEnd(); ++osa)
        kuviaRivillä += osa.fragment().charFormat().isImageFormat() ? 1 : 0;
    EXPECT_EQ(kuviaRivillä, 0) << "the fallback picture is not put in the line";
}

TEST_F(KiinteätKuvatTesti, APictureIsPrintedOnItsPageAtItsPlace)
{
    ohjain().setPlainText(QStringLiteral("rivi\n").repeated(120));
    ASSERT_GE(ohjain().CurrentPages(), 2);
    // 720 twips below the top of page 2: the text's top (1440) plus 16837 − 720 twips.
    ASSERT_TRUE(ohjain().ObjectInsertFixed(kuvatiedosto, 1440, 16837 - 720));
    // Its middle: (1440 + 150) / 15 = 106 pixels right, (720 + 75) / 15 = 53 down.
    EXPECT_EQ(sivuKuvana(ohjain(), 2).pixelColor(106, 53), QColor(Qt::red));
    EXPECT_EQ(sivuKuvana(ohjain(), 1).pixelColor(106, 53), QColor(Qt::white));
    EXPECT_NE(sivuKuvana(ohjain(), 2).pixelColor(96 + 30, 53 + 20), QColor(Qt::red)) << "only its own size";
}

TEST_F(KiinteätKuvatTesti, TheScreenShowsThePictureAtItsPlaceAndAClickSelectsIt)
{
    ASSERT_TRUE(ohjain().ObjectInsertFixed(kuvatiedosto, 3000, 600));
    // On the screen the text starts at the document's margin without the page's margins:
    // 4 + (3000 − 1440) / 15 = 108 and 4 + 600 / 15 = 44 is the top left corner.
    const QPoint keskellä(118, 49);
    EXPECT_EQ(ohjain().viewport()->grab().toImage().pixelColor(keskellä), QColor(Qt::red));
    ohjain().valitse(0, 0);
    QMouseEvent painallus(QEvent::MouseButtonPress, QPointF(keskellä), ohjain().viewport()->mapToGlobal(QPointF(keskellä)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ohjain().viewport(), &painallus);
    ASSERT_TRUE(ohjain().kuvaValittu());
    EXPECT_EQ(ohjain().ObjectTextflow(), 1);
}
