/*
 * Turns a text document into one HTML string and back, with its pictures embedded as PNG data.
 * Page setup, paragraph frames, tab stops and the places of fixed pictures travel in four meta
 * elements, as integers parted by spaces with semicolons between entries. Entries refer to
 * paragraphs and pictures by their number from 0, so writer and reader must count them in the same
 * way. The writer works on a clone, and the reader fills the document first and then applies the
 * entries to it.
 */
#include "editor/htmlasiakirja.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace zelvo {

namespace {

// These names end up in the HTML and are searched for on reading, so after a renaming that part of
// HTML written earlier would be ignored.
const QString SivuNimi = QStringLiteral("zelvo-sivu");
const QString KehyksetNimi = QStringLiteral("zelvo-kehykset");
const QString KiinteätNimi = QStringLiteral("zelvo-kiinteat");
const QString SarkaimetNimi = QStringLiteral("zelvo-sarkaimet");
// An inch is 1440 twips and 96 pixels, which gives 15.
constexpr double TwipsPikselissä = 15.0;

// Each picture character of the document in the order of the text, with its format.
void kuvatKäy(const QTextDocument& dokumentti, const std::function<void(int kohta, const QTextImageFormat&)>& käsittele)
{
    for (QTextBlock kappale = dokumentti.begin(); kappale.isValid(); kappale = kappale.next()) {
        for (QTextBlock::iterator osa = kappale.begin(); !osa.atEnd(); ++osa) {
            const QTextFragment pala = osa.fragment();
            const int laji = pala.charFormat().objectType();
            // Ordinary and fixed pictures are both counted. The writer turns fixed ones into
            // ordinary ones, so the numbers agree on reading only if neither kind is passed over.
            if (laji != QTextFormat::ImageObject && laji != rtf::FixedPictureObject)
                continue;
            // Neighbouring pictures with equal formats share one fragment: a fragment of length 3
            // is three pictures at consecutive positions.
            for (int i = 0; i < pala.length(); ++i)
                käsittele(pala.position() + i, pala.charFormat().toImageFormat());
        }
    }
}

QString dataOsoite(const QTextDocument& dokumentti, const QString& nimi)
{
    const QVariant resurssi = dokumentti.resource(QTextDocument::ImageResource, QUrl(nimi));
    // The resource may hold an image or the encoded bytes of one. The first conversion gives a
    // null image for bytes, and these are then decoded.
    QImage kuva = resurssi.value<QImage>();
    if (kuva.isNull())
        kuva = QImage::fromData(resurssi.toByteArray());
    QByteArray png;
    QBuffer puskuri(&png);
    // If the picture cannot be found or encoded, its old name is returned and it stays a reference
    // instead of embedded data.
    if (kuva.isNull() || !puskuri.open(QIODevice::WriteOnly) || !kuva.save(&puskuri, "PNG"))
        return nimi;
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QString meta(const QString& nimi, const QString& sisältö)
{
    // The content is not escaped, so it must stay free of quotes and markup; the callers pass
    // numbers, spaces and semicolons.
    return QStringLiteral("<meta name=\"%1\" content=\"%2\" />").arg(nimi, sisältö);
}

// The content of a meta element of ours: its entries (separated by ";") as lists of numbers.
std::vector<std::vector<int>> metaLuvut(const QString& html, const QString& nimi)
{
    // The search runs on the raw text and expects the name before the content, as meta writes
    // them. A content with any other character than digits, minus signs, spaces and semicolons
    // does not match and gives no entries.
    const QRegularExpression lauseke(QStringLiteral("<meta name=\"%1\" content=\"([-0-9 ;]*)\"").arg(nimi));
    std::vector<std::vector<int>> rivit;
    const QRegularExpressionMatch osuma = lauseke.match(html);
    if (!osuma.hasMatch())
        return rivit;
    // "0 1 20 30;4 2 0 15" becomes two lists of four numbers, and an empty content becomes no
    // lists at all.
    for (const QString& rivi : osuma.captured(1).split(u';', Qt::SkipEmptyParts)) {
        std::vector<int> luvut;
        for (const QString& luku : rivi.split(u' ', Qt::SkipEmptyParts))
            luvut.push_back(luku.toInt());
        rivit.push_back(std::move(luvut));
    }
    return rivit;
}

}  // namespace

QString HtmlAsiakirjaksi(const QTextDocument& dokumentti, const rtf::PageSetup& sivu)
{
    // The picture formats are rewritten below, and the clone keeps those changes out of the
    // caller's document.
    const std::unique_ptr<QTextDocument> kopio(dokumentti.clone());
    QStringList kehykset;
    QStringList sarkaimet;
    int numero = 0;
    for (QTextBlock kappale = kopio->begin(); kappale.isValid(); kappale = kappale.next(), ++numero) {
        const QTextBlockFormat muoto = kappale.blockFormat();
        // Tab stops: the paragraph's number, then each stop's place in twips and its kind.
        if (!muoto.tabPositions().isEmpty()) {
            QString rivi = QString::number(numero);
            // A left tab at 48 pixels in paragraph 3 gives the entry "3 720 0".
            for (const QTextOption::Tab& sarkain : muoto.tabPositions())
                rivi += QStringLiteral(" %1 %2").arg(qRound(sarkain.position * TwipsPikselissä)).arg(int(sarkain.type));
            sarkaimet.append(rivi);
        }
        // A missing property reads as 0, so a paragraph without a frame style gets no entry.
        if (const int tyyli = muoto.intProperty(rtf::ParagraphFrameStyleProperty))
            kehykset.append(QStringLiteral("%1 %2 %3 %4")
                                .arg(numero)
                                .arg(tyyli)
                                .arg(muoto.intProperty(rtf::ParagraphFrameWidthProperty))
                                .arg(muoto.intProperty(rtf::ParagraphFrameDistanceProperty)));
    }
    // Every picture goes inside the file; a fixed one as a picture of the text, its place kept
    // by its number among the pictures.
    std::vector<std::pair<int, QTextImageFormat>> kuvat;
    // The pictures are collected before any is changed, because setting a format alters the
    // fragments being walked. The positions stay valid, since formats change but no text does.
    kuvatKäy(*kopio, [&kuvat](int kohta, const QTextImageFormat& muoto) { kuvat.emplace_back(kohta, muoto); });
    QStringList kiinteät;
    for (size_t i = 0; i < kuvat.size(); ++i) {
        auto& [kohta, muoto] = kuvat[i];
        if (muoto.objectType() == rtf::FixedPictureObject) {
            // The number counts all pictures, not just fixed ones: if the second picture is fixed
            // at 300, 600, the entry is "1 300 600".
            kiinteät.append(QStringLiteral("%1 %2 %3")
                                .arg(i)
                                .arg(muoto.intProperty(rtf::FixedPictureXProperty))
                                .arg(muoto.intProperty(rtf::FixedPictureYProperty)));
            muoto.setObjectType(QTextFormat::ImageObject);
        }
        // The picture is looked up in the original document, because a clone is a plain
        // QTextDocument without the resource loading of a derived class.
        muoto.setName(dataOsoite(dokumentti, muoto.name()));
        QTextCursor valinta(kopio.get());
        valinta.setPosition(kohta);
        valinta.setPosition(kohta + 1, QTextCursor::KeepAnchor);
        valinta.setCharFormat(muoto);
    }
    QString html = kopio->toHtml();
    const QString omat =
        meta(SivuNimi, QStringLiteral("%1 %2 %3 %4 %5 %6")
                           .arg(sivu.paperWidth).arg(sivu.paperHeight).arg(sivu.marginLeft)
                           .arg(sivu.marginTop).arg(sivu.marginRight).arg(sivu.marginBottom)) +
        meta(KehyksetNimi, kehykset.join(u';')) + meta(SarkaimetNimi, sarkaimet.join(u';')) +
        meta(KiinteätNimi, kiinteät.join(u';'));
    const qsizetype pää = html.indexOf(QLatin1String("<head>"), 0, Qt::CaseInsensitive);
    // The elements go right behind "<head>", which is 6 characters long, or to the very start when
    // there is no such tag.
    html.insert(pää < 0 ? 0 : pää + 6, omat);
    return html;
}

rtf::PageSetup HtmlAsiakirjastaLue(const QString& html, QTextDocument& dokumentti)
{
    // This replaces the whole content, so pictures, frames and tab stops have to be applied
    // afterwards.
    dokumentti.setHtml(html);
    // Pictures inside the file.
    std::vector<std::pair<int, QTextImageFormat>> kuvat;
    kuvatKäy(dokumentti, [&kuvat](int kohta, const QTextImageFormat& muoto) { kuvat.emplace_back(kohta, muoto); });
    for (const auto& [kohta, muoto] : kuvat) {
        const QUrl osoite(muoto.name());
        if (osoite.scheme() != QLatin1String("data"))
            continue;
        const QString teksti = muoto.name();
        const qsizetype pilkku = teksti.indexOf(u',');
        const QImage kuva = QImage::fromData(QByteArray::fromBase64(teksti.mid(pilkku + 1).toLatin1()));
        // The image is stored under the same address that the picture's format names, which is how
        // the document finds it when drawing. Data without a comma or that does not decode is left
        // out.
        if (pilkku > 0 && !kuva.isNull())
            dokumentti.addResource(QTextDocument::ImageResource, osoite, kuva);
    }
    for (const std::vector<int>& kiinteä : metaLuvut(html, KiinteätNimi)) {
        // An entry must have three numbers and name an existing picture: with two pictures,
        // numbers 0 and 1 pass and 2 is skipped.
        if (kiinteä.size() != 3 || kiinteä[0] < 0 || size_t(kiinteä[0]) >= kuvat.size())
            continue;
        auto [kohta, muoto] = kuvat[size_t(kiinteä[0])];
        muoto.setObjectType(rtf::FixedPictureObject);
        muoto.setProperty(rtf::FixedPictureXProperty, kiinteä[1]);
        muoto.setProperty(rtf::FixedPictureYProperty, kiinteä[2]);
        QTextCursor valinta(&dokumentti);
        valinta.setPosition(kohta);
        valinta.setPosition(kohta + 1, QTextCursor::KeepAnchor);
        valinta.setCharFormat(muoto);
    }
    // The frames and tab stops of paragraphs, by the paragraph's number.
    std::map<int, std::vector<int>> kehykset;
    for (std::vector<int>& kehys : metaLuvut(html, KehyksetNimi)) {
        // Entries of another length are dropped, which lets the loop below read indexes 1 to 3
        // unchecked. Of two entries for one paragraph the later one wins.
        if (kehys.size() == 4)
            kehykset[kehys[0]] = std::move(kehys);
    }
    std::map<int, std::vector<int>> sarkaimet;
    for (std::vector<int>& rivi : metaLuvut(html, SarkaimetNimi)) {
        // A valid row has an odd length: the paragraph's number followed by pairs of place and
        // kind.
        if (rivi.size() % 2 == 1)
            sarkaimet[rivi[0]] = std::move(rivi);
    }
    int numero = 0;
    for (QTextBlock kappale = dokumentti.begin(); kappale.isValid(); kappale = kappale.next(), ++numero) {
        const auto kehys = kehykset.find(numero);
        const auto rivi = sarkaimet.find(numero);
        if (kehys == kehykset.end() && rivi == sarkaimet.end())
            continue;
        QTextBlockFormat muoto = kappale.blockFormat();
        if (kehys != kehykset.end()) {
            muoto.setProperty(rtf::ParagraphFrameStyleProperty, kehys->second[1]);
            muoto.setProperty(rtf::ParagraphFrameWidthProperty, kehys->second[2]);
            muoto.setProperty(rtf::ParagraphFrameDistanceProperty, kehys->second[3]);
        }
        if (rivi != sarkaimet.end()) {
            QList<QTextOption::Tab> pysäkit;
            // Index 0 is the paragraph's number, so the pairs start at 1; a place of 720 twips
            // comes back as 48 pixels.
            for (size_t i = 1; i + 1 < rivi->second.size(); i += 2) {
                // The kind is limited to the range of the enumeration before the cast, so a stray
                // number from the text cannot become an unknown tab type.
                const int laji = std::clamp(rivi->second[i + 1], 0, int(QTextOption::DelimiterTab));
                pysäkit.append(QTextOption::Tab(rivi->second[i] / TwipsPikselissä, QTextOption::TabType(laji)));
            }
            muoto.setTabPositions(pysäkit);
        }
        // setBlockFormat replaces the whole paragraph format, which is why the changes were made
        // on a copy of the present one.
        QTextCursor(kappale).setBlockFormat(muoto);
    }
    const std::vector<std::vector<int>> sivu = metaLuvut(html, SivuNimi);
    // Without exactly one entry of six numbers a default page setup is returned, while the text
    // already read stays in the document.
    if (sivu.size() != 1 || sivu[0].size() != 6)
        return {};
    const std::vector<int>& s = sivu[0];
    // The numbers are taken by position, in the order in which HtmlAsiakirjaksi writes them:
    // width, height, then the left, top, right and bottom margins.
    return rtf::PageSetup{s[0], s[1], s[2], s[3], s[4], s[5]};
}

}  // namespace zelvo
