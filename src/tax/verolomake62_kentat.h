#pragma once
// Where form 62 prints its amounts, in filing order: plain data, shared by the form and by the
// build's drawing of the page images. Positions are millimetres from the page's top left corner,
// x the right edge of the amount. The depreciation groups begin page 2 at 816.

#include "tax/verolomake6b_s2_kentat.h"

namespace zelvo::verolomakekentat::lomake62 {

// The fixed fields of page 1, with the sign of income and reserve accounts reversed.
inline constexpr Summakohta Varaukset[] = {{"871", 104, 78}, {"872", 104, 86}, {"873", 104, 94}, {"874", 104, 102},
                                            {"877", 104, 110}, {"881", 104, 118}, {"865", 104, 126}};
inline constexpr Summakohta Arvonmuutokset[] = {{"866", 193, 80}, {"867", 193, 88}, {"868", 193, 96}, {"869", 193, 104},
                                                 {"846", 193, 126}};

// The depreciation groups in filing order. "E" marks a group's end field (filed as it is), "N" its
// first closing field, a trailing "-" a field whose sign is reversed.
inline constexpr Summakohta Poistoryhmät[] = {
    {"800", 104, 165}, {"801", 104, 173}, {"802-", 104, 181}, {"803-", 104, 191}, {"804-", 104, 199},
    {"805-", 104, 207}, {"806", 104, 215}, {"807-", 104, 223}, {"N847", 104, 231}, {"848-", 104, 239},
    {"E849", 104, 247},
    {"808", 193, 163}, {"809", 193, 171}, {"810-", 193, 179}, {"811-", 193, 189}, {"812-", 193, 197},
    {"813-", 193, 205}, {"814", 193, 213}, {"815", 193, 221}, {"N850", 193, 229}, {"851-", 193, 237},
    {"E852", 193, 245},
    {"816", 87, 51}, {"817", 87, 60}, {"818-", 87, 69}, {"819-", 87, 79}, {"820-", 87, 88},
    {"821-", 87, 97}, {"822", 87, 106}, {"823", 87, 115}, {"N853", 87, 123}, {"854-", 87, 131},
    {"E855", 87, 139},
    {"824", 87, 155}, {"825", 87, 163}, {"826-", 87, 174}, {"827-", 87, 182}, {"828-", 87, 191},
    {"829-", 87, 202}, {"830", 87, 210}, {"831", 87, 218}, {"N856", 87, 226}, {"857-", 87, 234},
    {"E858", 87, 242},
    {"832", 176, 50}, {"833", 176, 59}, {"834-", 176, 68}, {"835-", 176, 77}, {"836-", 176, 87},
    {"837-", 176, 96}, {"838", 176, 105}, {"839", 176, 114}, {"N859", 176, 123}, {"860-", 176, 132},
    {"E861", 176, 140},
    {"840", 176, 154}, {"841", 176, 162}, {"842-", 176, 170}, {"843-", 176, 178}, {"844", 176, 186},
    {"845", 176, 194}, {"N862", 176, 202}, {"863-", 176, 210}, {"E864", 176, 218},
};

inline constexpr const char* Sivu2AlkaaKoodista = "816";

}  // namespace zelvo::verolomakekentat::lomake62
