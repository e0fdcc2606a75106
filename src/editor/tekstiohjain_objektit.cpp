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

constexpr int EtäisyysOminaisuus = QTextFormat::UserProperty + 0x5212;  // + side 1 to 4
constexpr double TwipsPikselissä = 15.0;

// The paragraphs the selection touches, from first to last.
std::vector<QTextBlock> valitutKappaleet(const QTextCursor& valinta)
{
    std::vector<QTextBlock> kappaleet;
    const QTextDocument* dokumentti = valinta.document();
    QTextBlock kappale = dokumentti->findBlock(valinta.selectionStart());
    const QTextBlock viimeinen = dokumentti->findBlock(valinta.selectionEnd());
    for (; kappale.isValid(); kappale = kappale.next()) {
        kappaleet.push_back(kappale);
        if (kappale == viimeinen)
            break;
    }
    return kappaleet;
}

// The image of the selection: one selected image character, or the caret in a frame beside the
// text that holds an image.
struct ValittuKuva {
    QTextCursor kohta;        // selects the image character
    QTextFrame* kehys = nullptr;  // the frame beside the text, when the image is in one
};

std::optional<ValittuKuva> kuvaValinnasta(const QTextCursor& valinta)
{
    const auto kuvaKohdassa = [&](int alku) -> std::optional<QTextCursor> {
        QTextCursor kohta(valinta.document());
        kohta.setPosition(alku);
        kohta.setPosition(alku + 1, QTextCursor::KeepAnchor);
        if (kohta.charFormat().isImageFormat() && kohta.selectedText() == QString(QChar::ObjectReplacementCharacter))
            return kohta;
        return std::nullopt;
    };
    if (valinta.selectionEnd() - valinta.selectionStart() == 1) {
        if (auto kohta = kuvaKohdassa(valinta.selectionStart()))
            return ValittuKuva{*kohta, nullptr};
    }
    QTextFrame* kehys = valinta.currentFrame();
    if (kehys && kehys != valinta.document()->rootFrame() && !qobject_cast<QTextTable*>(kehys)) {
        if (auto kohta = kuvaKohdassa(kehys->firstPosition()))
            return ValittuKuva{*kohta, kehys};
    }
    return std::nullopt;
}

}  // namespace

void TekstiOhjain::kappaleetMuuta(const std::function<void(QTextBlockFormat&)>& muutos)
{
    QTextCursor kohta(document());
    kohta.beginEditBlock();
    muotoiluAlkaa();
    for (const QTextBlock& kappale : valitutKappaleet(textCursor())) {
        QTextBlockFormat muoto = kappale.blockFormat();
        muutos(muoto);
        kohta.setPosition(kappale.position());
        kohta.setBlockFormat(muoto);
    }
    kohta.endEditBlock();
    muotoilu_ = false;
    viewport()->update();
}

int TekstiOhjain::kappaleidenArvo(int ominaisuus, int oletus) const
{
    std::optional<int> arvo;
    for (const QTextBlock& kappale : valitutKappaleet(textCursor())) {
        const QTextBlockFormat muoto = kappale.blockFormat();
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
        nyt &= ~((tyyli >> 8) & rtf::FrameParts);
        if (tyyli & rtf::FrameDoubleLines)
            nyt = (nyt & ~rtf::FrameSingleLines) | rtf::FrameDoubleLines;
        else if (tyyli & rtf::FrameSingleLines)
            nyt = (nyt & ~rtf::FrameDoubleLines) | rtf::FrameSingleLines;
        if (tyyli & rtf::FrameConnected)
            nyt |= rtf::FrameConnected;
        muoto.setProperty(rtf::ParagraphFrameStyleProperty, nyt);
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
    muoto.setBorder(1);
    muoto.setBorderCollapse(true);
    muoto.setCellPadding(2);
    muoto.setCellSpacing(0);
    muoto.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The caret goes into the table's first cell.
    QTextCursor kohta = textCursor();
    kohta.insertTable(rivit, sarakkeet, muoto);
    setTextCursor(kohta);
}

bool TekstiOhjain::kuvaValittu() const
{
    return kuvaValinnasta(textCursor()).has_value();
}

int TekstiOhjain::ObjectTextflow() const
{
    const auto kuva = kuvaValinnasta(textCursor());
    return kuva && kuva->kehys ? 1 : 0;
}

int TekstiOhjain::ObjectDistance(int puoli) const
{
    const auto kuva = kuvaValinnasta(textCursor());
    if (!kuva || !kuva->kehys)
        return 0;
    const QTextFrameFormat muoto = kuva->kehys->frameFormat();
    const double marginaalit[] = {muoto.leftMargin(), muoto.topMargin(), muoto.rightMargin(), muoto.bottomMargin()};
    return puoli >= 1 && puoli <= 4 ? static_cast<int>(std::lround(marginaalit[puoli - 1] * TwipsPikselissä)) : 0;
}

void TekstiOhjain::setObjectDistance(int puoli, int twips)
{
    const auto kuva = kuvaValinnasta(textCursor());
    if (!kuva || !kuva->kehys || puoli < 1 || puoli > 4)
        return;
    QTextFrameFormat muoto = kuva->kehys->frameFormat();
    const double pikselit = std::max(0, twips) / TwipsPikselissä;
    switch (puoli) {
    case 1: muoto.setLeftMargin(pikselit); break;
    case 2: muoto.setTopMargin(pikselit); break;
    case 3: muoto.setRightMargin(pikselit); break;
    default: muoto.setBottomMargin(pikselit); break;
    }
    muotoiluAlkaa();
    kuva->kehys->setFrameFormat(muoto);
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
    const QUrl nimi = QUrl::fromLocalFile(QFileInfo(tiedosto).absoluteFilePath());
    dokumentti.addResource(QTextDocument::ImageResource, nimi, kuva);
    QTextImageFormat muoto;
    muoto.setName(nimi.toString());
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
    textCursor().insertImage(*muoto);
    return true;
}

bool TekstiOhjain::ObjectInsertFixed(const QString& tiedosto, int x, int y)
{
    const auto muoto = kuvaResurssiksi(*document(), tiedosto);
    if (!muoto)
        return false;
    // The image goes in a frame beside the text, at the paragraph found at that height, moved in
    // from the text's left edge by the rest of x.
    const QPointF kohta(0, y / TwipsPikselissä);
    const int paikka = document()->documentLayout()->hitTest(kohta, Qt::FuzzyHit);
    QTextCursor lisäys(document());
    lisäys.setPosition(document()->findBlock(std::max(0, paikka)).position());
    QTextFrameFormat kehys;
    kehys.setPosition(QTextFrameFormat::FloatLeft);
    kehys.setLeftMargin(std::max(0.0, (x - sivu_.PageMarginL) / TwipsPikselissä));
    kehys.setBorder(0);
    lisäys.beginEditBlock();
    QTextFrame* uusi = lisäys.insertFrame(kehys);
    QTextCursor sisällä = uusi->firstCursorPosition();
    sisällä.insertImage(*muoto);
    lisäys.endEditBlock();
    return true;
}

}  // namespace zelvo
