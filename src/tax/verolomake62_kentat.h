#pragma once
// Where form 62 prints its amounts in each tax year, in filing order: plain data, shared by the
// form and by the build's drawing of the page images. Positions are millimetres from the page's
// top left corner, x the right edge of the amount. The depreciation groups begin page 2 at 816.

#include "tax/verolomake6b_s2_kentat.h"

#include <span>

namespace zelvo::verolomakekentat::lomake62 {

// A block of fixed fields of page 1 under its location label, each with the sign of income and
// reserve accounts reversed.
struct Lohko {
    const char* lomakekohta;
    std::span<const Summakohta> kentät;
};

// The depreciation groups in filing order. "E" marks a group's end field (filed as it is), "N" its
// first closing field, a trailing "-" a field whose sign is reversed.
inline constexpr Summakohta Sivu2Poistot[] = {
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

// What differs between the tax years: page 1's image, its blocks and its depreciation groups.
struct Asettelu {
    const char* sivu1Kuva;
    std::span<const Lohko> lohkot;
    std::span<const Summakohta> sivu1Poistot;
};

inline constexpr const char* Varaukset = "62:sivu 1:I varaukset:";
inline constexpr const char* Arvonmuutokset = "62:sivu 1:II Erittely arvonmuutoksista:";

inline constexpr Summakohta Varaukset2011[] = {{"871", 104, 78}, {"872", 104, 86}, {"873", 104, 94}, {"874", 104, 102},
                                                {"877", 104, 110}, {"881", 104, 118}, {"865", 104, 126}};
inline constexpr Summakohta Arvonmuutokset2011[] = {{"866", 193, 80}, {"867", 193, 88}, {"868", 193, 96}, {"869", 193, 104},
                                                     {"846", 193, 126}};
inline constexpr Lohko Lohkot2011[] = {{Varaukset, Varaukset2011}, {Arvonmuutokset, Arvonmuutokset2011}};
inline constexpr Summakohta Sivu1Poistot2011[] = {
    {"800", 104, 165}, {"801", 104, 173}, {"802-", 104, 181}, {"803-", 104, 191}, {"804-", 104, 199},
    {"805-", 104, 207}, {"806", 104, 215}, {"807-", 104, 223}, {"N847", 104, 231}, {"848-", 104, 239},
    {"E849", 104, 247},
    {"808", 193, 163}, {"809", 193, 171}, {"810-", 193, 179}, {"811-", 193, 189}, {"812-", 193, 197},
    {"813-", 193, 205}, {"814", 193, 213}, {"815", 193, 221}, {"N850", 193, 229}, {"851-", 193, 237},
    {"E852", 193, 245},
};
inline constexpr Asettelu Vuosi2011{"Verolomake2011_62_s1.bmp", Lohkot2011, Sivu1Poistot2011};

inline constexpr Summakohta Varaukset2010[] = {{"871", 104, 70}, {"872", 104, 78}, {"873", 104, 86}, {"874", 104, 94},
                                                {"877", 104, 102}, {"881", 104, 110}, {"865", 104, 118}};
inline constexpr Summakohta Arvonmuutokset2010[] = {{"866", 104, 136}, {"867", 104, 144}, {"868", 104, 152}, {"869", 104, 160},
                                                     {"846", 193, 76}};
// The raised depreciation of productive investments.
inline constexpr Summakohta KorotetutPoistot2010[] = {{"890", 193, 95},  {"891", 193, 103}, {"892", 193, 111}, {"893", 193, 119},
                                                       {"894", 193, 127}, {"895", 193, 135}, {"896", 193, 143}, {"897", 193, 151}};
inline constexpr Lohko Lohkot2010[] = {{Varaukset, Varaukset2010},
                                       {Arvonmuutokset, Arvonmuutokset2010},
                                       {"62:sivu 1:B Tuotannollisten investointien korotetut poistot:", KorotetutPoistot2010}};
inline constexpr Summakohta Sivu1Poistot2010[] = {
    {"800", 104, 180}, {"801", 104, 188}, {"802-", 104, 196}, {"803-", 104, 206}, {"804-", 104, 214},
    {"805-", 104, 222}, {"806", 104, 230}, {"807-", 104, 238}, {"N847", 104, 246}, {"848-", 104, 254},
    {"E849", 104, 262},
    {"808", 193, 178}, {"809", 193, 186}, {"810-", 193, 194}, {"811-", 193, 204}, {"812-", 193, 212},
    {"813-", 193, 220}, {"814", 193, 228}, {"815", 193, 236}, {"N850", 193, 244}, {"851-", 193, 252},
    {"E852", 193, 260},
};
inline constexpr Asettelu Vuosi2010{"Verolomake2010_62_s1.bmp", Lohkot2010, Sivu1Poistot2010};

inline constexpr const Asettelu& VuodenAsettelu(int vuosi) { return vuosi == 2010 ? Vuosi2010 : Vuosi2011; }

// The head of page 1 in both years: the boxes of the fiscal period's start and end dates
// ("ddmmyyyy"), each box's left edge, top and width. The start date prints from its box's left edge, the
// end date against its box's right edge, where the printable area's edge never trims it.
struct Päiväruutu {
    int x;
    int y;
    int leveys;
};
inline constexpr Päiväruutu TilikaudenAlku{143, 51, 18};
inline constexpr Päiväruutu TilikaudenLoppu{163, 51, 22};

// Page 2 of both years is the same form.
inline constexpr const char* Sivu2Kuva = "Verolomake2010_62_s2.bmp";

}  // namespace zelvo::verolomakekentat::lomake62
