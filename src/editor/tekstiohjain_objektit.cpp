// The text control's paragraph frames, tables and images.

#include "editor/tekstiohjain.h"

#include "platform/rtf/RtfPageSetup.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace zelvo {

namespace {

// Reads and changes the paragraph frames, tables and pictures at the text cursor, keeping their
// settings as properties in the document's own formats. The frame setters pass a small change to
// kappaleetMuuta, which applies it to each selected paragraph as one undo step, while the frame
// getters combine the same paragraphs into one answer. The picture methods first narrow the
// selection to a single picture character; the inserting ones load the image as a document
// resource before adding its character.
constexpr int EtäisyysOminaisuus = QTextFormat::UserProperty + 0x5212;  // + side 1 to 4
constexpr double TwipsPikselissä = 15.0;

// The paragraphs the selection touches, from first to last.
std::vector<QTextBlock> valitutKappaleet(const QTextCursor& valinta)
{
    std::vector<QTextBlock> kappaleet;
    const QTextDocument* dokumentti = valinta.document();
    // Without a selection both ends are the caret, which gives its one paragraph. A selection that
    // ends at the very start of a paragraph includes that paragraph too.
    QTextBlock kappale = dokumentti->findBlock(valinta.selectionStart());
    const QTextBlock viimeinen = dokumentti->findBlock(valinta.selectionEnd());
    for (; kappale.isValid(); kappale = kappale.next()) {
        kappaleet.push_back(kappale);
        if (kappale == viimeinen)
            break;
    }
    return kappaleet;
}

// The image of the selection: one selected image character, in the line or at a fixed place of
// the page; the cursor selects it.
std::optional<QTextCursor> kuvaValinnasta(const QTextCursor& valinta)
{
    if (valinta.selectionEnd() - valinta.selectionStart() != 1)
        return std::nullopt;
    QTextCursor kohta(valinta.document());
    // The position must end up after the character, because charFormat describes the character
    // before it; a selection made backwards has its position in front of the picture.
    kohta.setPosition(valinta.selectionStart());
    kohta.setPosition(valinta.selectionEnd(), QTextCursor::KeepAnchor);
    const QTextCharFormat muoto = kohta.charFormat();
    // A fixed picture carries its own object type, so isImageFormat is false for it and it needs
    // the second test.
    if ((muoto.isImageFormat() || muoto.objectType() == rtf::FixedPictureObject) &&
        kohta.selectedText() == QString(QChar::ObjectReplacementCharacter))
        return kohta;
    return std::nullopt;
}

bool kiinteä(const QTextCursor& kuva)
{
    return kuva.charFormat().objectType() == rtf::FixedPictureObject;
}

}  // namespace

void TekstiOhjain::kappaleetMuuta(const std::function<void(QTextBlockFormat&)>& muutos)
{
    QTextCursor kohta(document());
    kohta.beginEditBlock();
    muotoiluAlkaa();
    for (const QTextBlock& kappale : valitutKappaleet(textCursor())) {
        // setBlockFormat replaces the whole format, so the change starts from a copy of the
        // paragraph's own, which keeps its alignment, indents and other properties.
        QTextBlockFormat muoto = kappale.blockFormat();
        muutos(muoto);
        kohta.setPosition(kappale.position());
        kohta.setBlockFormat(muoto);
    }
    kohta.endEditBlock();
    // Qt reports the change when the edit block ends, so the flag may be cleared only after that;
    // cleared earlier, the change would not count as formatting.
    muotoilu_ = false;
    viewport()->update();
}

int TekstiOhjain::kappaleidenArvo(int ominaisuus, int oletus) const
{
    std::optional<int> arvo;
    for (const QTextBlock& kappale : valitutKappaleet(textCursor())) {
        const QTextBlockFormat muoto = kappale.blockFormat();
        // An unset property counts as the default: with default 20, an unset paragraph and one set
        // to 20 give 20, while 20 and 40 give -1.
        const int tämä = muoto.hasProperty(ominaisuus) ? muoto.intProperty(ominaisuus) : oletus;
        if (arvo && *arvo != tämä)
            return -1;
        arvo = tämä;
    }
    return arvo.value_or(oletus);
}

int TekstiOhjain::FrameStyle() const
{
    // The bits every selected paragraph has.
    int yhteiset = 0xFF;
    // A paragraph without the property reads as 0 and clears every bit. Styles 0b0011 and 0b0110
    // give 0b0010, so a difference shows as missing bits, not as -1.
    for (const QTextBlock& kappale : valitutKappaleet(textCursor()))
        yhteiset &= kappale.blockFormat().intProperty(rtf::ParagraphFrameStyleProperty);
    return yhteiset;
}

int TekstiOhjain::FrameLineWidth() const
{
    return kappaleidenArvo(rtf::ParagraphFrameWidthProperty, 20);
}

int TekstiOhjain::FrameDistance() const
{
    return kappaleidenArvo(rtf::ParagraphFrameDistanceProperty, 0);
}

void TekstiOhjain::setFrameStyle(int tyyli)
{
    kappaleetMuuta([tyyli](QTextBlockFormat& muoto) {
        int nyt = muoto.intProperty(rtf::ParagraphFrameStyleProperty);
        nyt |= tyyli & rtf::FrameParts;
        // Parts are switched off after they are switched on, so a part named in both bytes ends up
        // off.
        nyt &= ~((tyyli >> 8) & rtf::FrameParts);
        // Single and double lines exclude each other, and double wins when both are asked for.
        // With neither, the present kind stays.
        if (tyyli & rtf::FrameDoubleLines)
            nyt = (nyt & ~rtf::FrameSingleLines) | rtf::FrameDoubleLines;
        else if (tyyli & rtf::FrameSingleLines)
            nyt = (nyt & ~rtf::FrameDoubleLines) | rtf::FrameSingleLines;
        // Here on wins over off, the reverse of the parts above.
        if (tyyli & rtf::FrameConnected)
            nyt |= rtf::FrameConnected;
        else if ((tyyli >> 8) & rtf::FrameConnected)
            nyt &= ~rtf::FrameConnected;
        muoto.setProperty(rtf::ParagraphFrameStyleProperty, nyt);
        // These are the defaults FrameLineWidth and FrameDistance report for unset values, so
        // writing them changes no answer. Values set earlier are kept.
        if (!muoto.hasProperty(rtf::ParagraphFrameWidthProperty))
            muoto.setProperty(rtf::ParagraphFrameWidthProperty, 20);
        if (!muoto.hasProperty(rtf::ParagraphFrameDistanceProperty))
            muoto.setProperty(rtf::ParagraphFrameDistanceProperty, 0);
    });
}

void TekstiOhjain::setFrameLineWidth(int twips)
{
    kappaleetMuuta([twips](QTextBlockFormat& muoto) { muoto.setProperty(rtf::ParagraphFrameWidthProperty, twips); });
}

void TekstiOhjain::setFrameDistance(int twips)
{
    kappaleetMuuta([twips](QTextBlockFormat& muoto) { muoto.setProperty(rtf::ParagraphFrameDistanceProperty, twips); });
}

bool TekstiOhjain::TableCanInsert() const
{
    return textCursor().currentTable() == nullptr;
}

void TekstiOhjain::TableInsert(int rivit, int sarakkeet)
{
    if (rivit < 1 || sarakkeet < 1 || !TableCanInsert())
        return;
    QTextTableFormat muoto;
    // A border above 0 also keeps paintEvent from drawing its dotted guide lines over this table.
    muoto.setBorder(1);
    muoto.setBorderCollapse(true);
    muoto.setCellPadding(2);
    muoto.setCellSpacing(0);
    muoto.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The caret goes into the table's first cell.
    QTextCursor kohta = textCursor();
    kohta.insertTable(rivit, sarakkeet, muoto);
    // textCursor() returns a copy, so the moved cursor has to be handed back for the caret to
    // follow.
    setTextCursor(kohta);
}

bool TekstiOhjain::kuvaValittu() const
{
    return kuvaValinnasta(textCursor()).has_value();
}

int TekstiOhjain::ObjectTextflow() const
{
    const auto kuva = kuvaValinnasta(textCursor());
    // No picture also gives 0, so kuvaValittu must tell that apart from a picture in the line.
    return kuva && kiinteä(*kuva) ? 1 : 0;
}

int TekstiOhjain::ObjectDistance(int puoli) const
{
    const auto kuva = kuvaValinnasta(textCursor());
    if (!kuva || !kiinteä(*kuva) || puoli < 1 || puoli > 4)
        return 0;
    return kuva->charFormat().intProperty(EtäisyysOminaisuus + puoli);
}

void TekstiOhjain::setObjectDistance(int puoli, int twips)
{
    auto kuva = kuvaValinnasta(textCursor());
    if (!kuva || !kiinteä(*kuva) || puoli < 1 || puoli > 4)
        return;
    QTextCharFormat muutos;
    muutos.setProperty(EtäisyysOminaisuus + puoli, std::max(0, twips));
    muotoiluAlkaa();
    // Merging touches just the one distance; the picture's name, object type and place stay in its
    // format.
    kuva->mergeCharFormat(muutos);
    muotoilu_ = false;
}

QString TekstiOhjain::ImageFilters()
{
    return QStringLiteral("Kuvat (*.png;*.jpg;*.jpeg;*.bmp;*.gif)|*.png;*.jpg;*.jpeg;*.bmp;*.gif|"
                          "Kaikki tiedostot (*.*)|*.*");
}

namespace {

// The image of a file as a document resource, sized at its natural size in twips.
std::optional<QTextImageFormat> kuvaResurssiksi(QTextDocument& dokumentti, const QString& tiedosto)
{
    const QImage kuva(tiedosto);
    if (kuva.isNull())
        return std::nullopt;
    // The absolute path makes the name the same however the file was given, so inserting it again
    // reuses the resource name.
    const QUrl nimi = QUrl::fromLocalFile(QFileInfo(tiedosto).absoluteFilePath());
    dokumentti.addResource(QTextDocument::ImageResource, nimi, kuva);
    QTextImageFormat muoto;
    muoto.setName(nimi.toString());
    // The size is the image's pixel counts; a resolution stored in the file is not used.
    muoto.setWidth(kuva.width());
    muoto.setHeight(kuva.height());
    return muoto;
}

}  // namespace

bool TekstiOhjain::ObjectInsertAsChar(const QString& tiedosto)
{
    const auto muoto = kuvaResurssiksi(*document(), tiedosto);
    if (!muoto)
        return false;
    // A selection is replaced by the picture.
    textCursor().insertImage(*muoto);
    return true;
}

bool TekstiOhjain::ObjectInsertFixed(const QString& tiedosto, int x, int y)
{
    auto muoto = kuvaResurssiksi(*document(), tiedosto);
    if (!muoto)
        return false;
    // The place is kept from the page's top, where the text begins at the top margin. The
    // picture's character goes at the start of the paragraph shown at that height, so that it
    // stays in that part of the document.
    muoto->setObjectType(rtf::FixedPictureObject);
    muoto->setProperty(rtf::FixedPictureXProperty, x);
    // With y 720 and a top margin of 1440, the stored place is 2160 twips from the page's top.
    muoto->setProperty(rtf::FixedPictureYProperty, y + sivu_.PageMarginT);
    // The hit test needs screen pixels at the zoom, without the page margin: 720 twips are 48
    // pixels, or 72 at 150 percent.
    const QPointF kohta(0, y / TwipsPikselissä * zoom_ / 100.0);
    const int paikka = document()->documentLayout()->hitTest(kohta, Qt::FuzzyHit);
    // A cursor of its own leaves the user's selection out of the insertion, which would otherwise
    // replace it.
    QTextCursor lisäys(document());
    lisäys.setPosition(document()->findBlock(std::max(0, paikka)).position());
    lisäys.insertText(QString(QChar::ObjectReplacementCharacter), *muoto);
    return true;
}

}  // namespace zelvo
