#pragma once
// Pictures of print forms: BMP, ICO and RLE files through Qt's image readers, Windows metafiles
// (WMF) drawn through libwmf.

#include <QImage>
#include <QString>
#include <QStringList>

#include <chrono>

namespace zelvo {

// The time one metafile may take to draw.
inline constexpr std::chrono::milliseconds MetatiedostonPiirtoaika{5000};

// The time that the metafiles of several pictures may take to draw together (those of a form as it
// opens): each draws in what is left of it, at most a metafile's own time, and none draws once it
// has run out. The files not drawn in time are named for the user.
class Piirtoaika {
public:
    explicit Piirtoaika(std::chrono::milliseconds yhteensä) : loppu_(std::chrono::steady_clock::now() + yhteensä) {}
    std::chrono::milliseconds jäljellä() const;
    QStringList eiEhditty;

private:
    std::chrono::steady_clock::time_point loppu_;
};

// The picture of the file (a path as the program writes it, relative to the current folder, the
// program folder); a null image when it cannot be read, with the reason in *virhe when given. A
// metafile draws in the time of `aika` when given.
QImage KuvaTiedostosta(const QString& polku, QString* virhe = nullptr, Piirtoaika* aika = nullptr);

// A Windows metafile's bytes drawn into an image; null when libwmf cannot read them, or does not
// draw them in the time allowed (the reason then in *virhe when given, and *kesken set).
QImage MetatiedostoKuvaksi(const QByteArray& tavut, QString* virhe = nullptr,
                           std::chrono::milliseconds aikaa = MetatiedostonPiirtoaika, bool* kesken = nullptr);

}  // namespace zelvo
