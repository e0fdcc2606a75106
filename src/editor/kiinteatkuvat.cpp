/*
 * Collects the pictures that stand outside the text flow by going through the fragments of every
 * paragraph and keeping those whose object type marks a fixed picture.
 */
#include "editor/kiinteatkuvat.h"

#include "platform/rtf/RtfDocumentBuilder.h"
#include "platform/rtf/RtfPageSetup.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

namespace zelvo {

std::vector<KiinteäKuva> KiinteätKuvat(const QTextDocument& dokumentti)
{
    std::vector<KiinteäKuva> kuvat;
    for (QTextBlock kappale = dokumentti.begin(); kappale.isValid(); kappale = kappale.next()) {
        for (QTextBlock::iterator osa = kappale.begin(); !osa.atEnd(); ++osa) {
            const QTextFragment pala = osa.fragment();
            if (!pala.isValid() || pala.charFormat().objectType() != rtf::FixedPictureObject)
                continue;
            const QTextImageFormat muoto = pala.charFormat().toImageFormat();
            const QImage kuva = dokumentti.resource(QTextDocument::ImageResource, QUrl(muoto.name())).value<QImage>();
            // A width or height missing from the format is taken from the picture itself, in
            // pixels; both are then turned into twips to match the place.
            const double leveys = muoto.width() > 0 ? muoto.width() : kuva.width();
            const double korkeus = muoto.height() > 0 ? muoto.height() : kuva.height();
            const QRectF alue(muoto.intProperty(rtf::FixedPictureXProperty), muoto.intProperty(rtf::FixedPictureYProperty),
                              leveys * rtf::twipsPerPixel, korkeus * rtf::twipsPerPixel);
            // Neighbouring characters with the same format share one fragment, so each character
            // gets an entry with its own position.
            for (int i = 0; i < pala.length(); ++i)
                kuvat.push_back(KiinteäKuva{pala.position() + i, alue, kuva});
        }
    }
    return kuvat;
}

}  // namespace zelvo
