#pragma once
// Lengths in the editor's dialogs, in centimetres or inches, to and from twips; the paper list of
// the page set-up and the test of the six page values.

#include "editor/sivuasetukset.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace zelvo {

// The unit of the editor's dialogs: 1 inches, 2 centimetres.
inline int16_t Mittayksikkö = 2;

// Twips to one unit (1440 or 567) and the unit's label ("tuumaa" or "cm").
int32_t MittayksikönTwipsit();
QString MittayksikönNimi();

// The leading number of a text (its first comma read as a point) in units, as twips rounded
// halves to even; nothing when the value is too large for a twip value.
std::optional<int32_t> DlgString2Twips(const QString& teksti);
// Twips in units with two decimals and the program's decimal separator ("2,54").
QString Twips2DlgString(int32_t twips);

struct Paperikoko {
    const char* nimi;
    int32_t leveys;
    int32_t korkeus;
};
inline constexpr std::array<Paperikoko, 5> Paperikoot{{{"A4", 11906, 16837},
                                                       {"A5", 8418, 11906},
                                                       {"B5", 9978, 14174},
                                                       {"Letter", 12240, 15840},
                                                       {"Legal", 12240, 20160}}};
// The list index of "User Defined", after the listed papers.
inline constexpr int16_t KäyttäjänPaperikoko = 5;
inline const QString KäyttäjänPaperikokoNimi = QStringLiteral("User Defined");

// The list index of the paper of this size, within 4 twips each way; "User Defined" otherwise.
int16_t PaperikokoTunnista(std::optional<int32_t> leveys, std::optional<int32_t> korkeus);

// The six values of the page set-up dialog as read from its boxes.
struct Sivuarvot {
    std::optional<int32_t> vasen, ylä, oikea, ala, leveys, korkeus;
};
// Positive margins within the page, a positive height up to 32767 twips and a positive width
// whose double still fits (at most 16383 twips).
bool SivuarvotKelpaavat(const Sivuarvot& arvot);

// Page values as read from a file, brought within what the editor lays out: paper width and
// height 1 to 32767 twips, each margin 0 to the paper's length it lies along.
SivuasetusTietue SivuasetusRajoihin(SivuasetusTietue sivu);

}  // namespace zelvo
