#pragma once
// Pictures of print forms: BMP, ICO and RLE files through Qt's image readers, Windows metafiles
// (WMF) drawn through libwmf.

#include <QImage>
#include <QString>

namespace zelvo {

// The picture of the file (a path as the program writes it, relative to the current folder, the
// program folder); a null image when it cannot be read, with the reason in *virhe when given.
QImage KuvaTiedostosta(const QString& polku, QString* virhe = nullptr);

// A Windows metafile's bytes drawn into an image; null when libwmf cannot read them, or does not
// draw them in the time allowed (the reason then in *virhe when given).
QImage MetatiedostoKuvaksi(const QByteArray& tavut, QString* virhe = nullptr);

}  // namespace zelvo
