/*
 * Carries numbers inside texts and takes them out again bit for bit. The two-character form writes
 * its low byte first, one byte to a character; the longer forms copy the value's memory and put
 * two bytes in each character. Each reader checks the length before touching a character, and its
 * 0 for a wrong length looks the same as a packed zero.
 */
#include "core/tekstit_pakatut.h"

#include "core/luvut_perusmuoto.h"
#include "core/viestit.h"

#include <array>
#include <cstring>

namespace zelvo {

namespace {

void PakkausVirhe(const QString& teksti)
{
    ViestiruutuNäytä(teksti, ui::MessageButtons::Ok, ui::MessageIcon::Stop);
}

// The bytes of a value, two to a character (the lower-addressed byte in the low half), padded
// with blanks to the given length.
template <size_t N>
QString TavutMerkeiksi(const std::array<unsigned char, N>& tavut, qsizetype pituus)
{
    QString teksti(pituus, u' ');
    for (size_t i = 0; i < N; i += 2)
        teksti[static_cast<qsizetype>(i / 2)] = QChar(static_cast<char16_t>(tavut[i] | (tavut[i + 1] << 8)));
    return teksti;
}

// Reverses TavutMerkeiksi from the first N / 2 characters and ignores the blanks after them. The
// length is not checked here, so callers must do it first.
template <size_t N>
std::array<unsigned char, N> MerkitTavuiksi(const QString& teksti)
{
    std::array<unsigned char, N> tavut{};
    for (size_t i = 0; i < N; i += 2) {
        const char16_t koodi = teksti[static_cast<qsizetype>(i / 2)].unicode();
        tavut[i] = static_cast<unsigned char>(koodi & 0xFF);
        tavut[i + 1] = static_cast<unsigned char>(koodi >> 8);
    }
    return tavut;
}

}  // namespace

QString MKI(int16_t arvo)
{
    // Unsigned bits keep the sign out of the shift: -2 is FFFE hex and gives the characters FE and
    // FF, which CVI joins back into -2.
    const auto etumerkitön = static_cast<uint16_t>(arvo);
    QString teksti;
    teksti += QChar(static_cast<char16_t>(etumerkitön & 0xFF));
    teksti += QChar(static_cast<char16_t>(etumerkitön >> 8));
    return teksti;
}

int16_t CVI(const QString& teksti)
{
    if (teksti.size() != 2) {
        PakkausVirhe(QStringLiteral("Virheellinen CVI") + LukuPerusmuoto(static_cast<double>(teksti.size())));
        return 0;
    }
    // Each character holds one byte value.
    const auto etumerkitön = static_cast<uint16_t>((teksti[0].unicode() & 0xFF) | ((teksti[1].unicode() & 0xFF) << 8));
    return static_cast<int16_t>(etumerkitön);
}

QString MKL(int32_t arvo)
{
    std::array<unsigned char, 4> tavut{};
    std::memcpy(tavut.data(), &arvo, sizeof arvo);
    return TavutMerkeiksi(tavut, 4);
}

int32_t CVL(const QString& teksti)
{
    // Only two characters carry data, but the padding counts: a text whose trailing blanks were
    // trimmed away is refused.
    if (teksti.size() < 4) {
        PakkausVirhe(QStringLiteral("Virheellinen CVL"));
        return 0;
    }
    const auto tavut = MerkitTavuiksi<4>(teksti);
    int32_t arvo = 0;
    std::memcpy(&arvo, tavut.data(), sizeof arvo);
    return arvo;
}

QString MKD(double arvo)
{
    std::array<unsigned char, 8> tavut{};
    std::memcpy(tavut.data(), &arvo, sizeof arvo);
    // Eight bytes fill the first four characters; the other four stay blank.
    return TavutMerkeiksi(tavut, 8);
}

double CVD(const QString& teksti)
{
    if (teksti.size() < 8) {
        PakkausVirhe(QStringLiteral("Virheellinen CVD"));
        return 0;
    }
    const auto tavut = MerkitTavuiksi<8>(teksti);
    double arvo = 0;
    std::memcpy(&arvo, tavut.data(), sizeof arvo);
    return arvo;
}

}  // namespace zelvo
