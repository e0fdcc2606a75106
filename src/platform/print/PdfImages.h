#pragma once
// The pictures of a PDF file written by PdfFile: each distinct image written once, as deflated
// RGB with its transparency as a soft mask.

#include "platform/print/PdfFile.h"

#include <QHash>
#include <QImage>

#include <vector>

namespace zelvo::print {

class PdfImages {
public:
    explicit PdfImages(PdfFile& file) : file_(file) {}

    // The number of `image` among the file's images (resource name "/Im" and the number),
    // writing it when it is new.
    int add(const QImage& image);
    // The resource entries ("/Im0 n 0 R ...").
    QByteArray resources() const;

private:
    PdfFile& file_;
    QHash<qint64, int> byKey_;
    std::vector<int> objects_;
};

}  // namespace zelvo::print
