/*
 * Writes pictures into the PDF as they are first met and names them for the pages. add() returns
 * an index into objects_, which resources() later pairs with the object number, so entries must
 * keep their order.
 */
#include "platform/print/PdfImages.h"

namespace zelvo::print {

namespace {

QByteArray imageDictionary(const QImage& image, const char* colourSpace)
{
    QByteArray d;
    PdfBytes(d) << "/Type/XObject/Subtype/Image/Width " << image.width() << "/Height " << image.height()
                << "/ColorSpace/" << colourSpace << "/BitsPerComponent 8";
    return d;
}

}  // namespace

int PdfImages::add(const QImage& image)
{
    // Copies of a QImage that still share their data have the same cache key, so a repeated logo
    // is found here.
    if (auto it = byKey_.constFind(image.cacheKey()); it != byKey_.constEnd())
        return *it;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    pixels.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
    // Scan lines are padded to four bytes, and the padding must stay out: a row five pixels wide
    // takes 15 of its 16 bytes.
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);

    QByteArray dictionary = imageDictionary(rgb, "DeviceRGB");
    if (image.hasAlphaChannel()) {
        const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
        QByteArray levels;
        levels.reserve(qsizetype(alpha.width()) * alpha.height());
        for (int y = 0; y < alpha.height(); ++y)
            levels.append(reinterpret_cast<const char*>(alpha.constScanLine(y)), alpha.width());
        // The mask gets its own object first, so the picture's dictionary can refer to its number.
        const int mask = file_.takeNumber();
        file_.writeStream(mask, imageDictionary(alpha, "DeviceGray"), levels);
        PdfBytes(dictionary) << "/SMask ";
        PdfBytes(dictionary).reference(mask);
    }
    const int object = file_.takeNumber();
    file_.writeStream(object, dictionary, pixels);
    const int index = int(objects_.size());
    objects_.push_back(object);
    byKey_.insert(image.cacheKey(), index);
    return index;
}

QByteArray PdfImages::resources() const
{
    QByteArray out;
    PdfBytes bytes(out);
    for (size_t i = 0; i < objects_.size(); ++i) {
        bytes << "/Im" << int(i) << ' ';
        bytes.reference(objects_[i]);
    }
    return out;
}

}  // namespace zelvo::print
