#pragma once
// Numbers packed into short texts. The two-byte form holds one byte value in each character; the
// four- and eight-character forms hold two bytes in each of their first characters and are used
// only inside the running program.

#include <QString>
#include <cstdint>

namespace zelvo {

QString MKI(int16_t arvo);
// 0, after a stop box, when the text does not have exactly two characters.
int16_t CVI(const QString& teksti);
QString MKL(int32_t arvo);
// 0, after a stop box, when the text is shorter than four characters.
int32_t CVL(const QString& teksti);
QString MKD(double arvo);
// 0, after a stop box, when the text is shorter than eight characters.
double CVD(const QString& teksti);

}  // namespace zelvo
