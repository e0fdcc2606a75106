#pragma once
// The page record shared by the page set-up and the editor's own file format: margins and paper
// size in twips (1440 to the inch), and the paper list entry last chosen.

#include <cstdint>

namespace zelvo {

struct SivuasetusTietue {
    int32_t PageMarginL = 1440;
    int32_t PageMarginT = 1440;
    int32_t PageMarginR = 1440;
    int32_t PageMarginB = 1440;
    int32_t PageHeight = 16837;
    int32_t PageWidth = 11906;
    int16_t Paperikoko = 0;
    bool operator==(const SivuasetusTietue&) const = default;
};

// A4 as the editor measures it (16837, not 16838, twips high).
inline constexpr int32_t A4Leveys = 11906;
inline constexpr int32_t A4Korkeus = 16837;

inline SivuasetusTietue Sivuasetukset;

}  // namespace zelvo
