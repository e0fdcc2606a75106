#pragma once
// Where pages 2 and 3 of form 6B print the fields taken from their rules, in filing order: plain
// data, shared by the form and by the build's drawing of the page images. Positions are
// millimetres from the page's top left corner, x the right edge of the amount.

namespace zelvo::verolomakekentat {

// A field of an amount: its code and where the amount ends.
struct Summakohta {
    const char* koodi;
    int x;
    float y;
};

}  // namespace zelvo::verolomakekentat

namespace zelvo::verolomakekentat::lomake6b_s2ja3 {

inline constexpr int Sivu2Sisä = 128;
inline constexpr int Sivu2Oikea = 174;
inline constexpr int Sivu3Sisä = 136;
inline constexpr int Sivu3Oikea = 183;

inline constexpr Summakohta Tulot1[] = {{"330", 174, 23}, {"331", 174, 29}, {"332", 128, 38}, {"333", 174, 44},
                                     {"334", 174, 50}, {"335", 174, 56}, {"336", 174, 62}};
inline constexpr Summakohta Tulot2[] = {
    {"339", 174, 83},  {"340", 174, 89},  {"341", 174, 95},  {"342", 128, 101}, {"343", 174, 108},
    {"344", 174, 114}, {"345", 174, 120}, {"346", 128, 126}, {"347", 174, 132}, {"348", 128, 137},
    {"349", 174, 143}, {"350", 128, 149}, {"351", 174, 155}, {"352", 174, 161}, {"353", 174, 167}};
inline constexpr Summakohta Verovapaat[] = {{"357", 128, 196}, {"358", 128, 202}};
inline constexpr Summakohta Menot2[] = {{"359", 174, 214}, {"360", 174, 220}, {"361", 174, 226},
                                     {"362", 174, 232}, {"363", 174, 238}, {"364", 128, 246},
                                     {"365", 174, 252}, {"366", 128, 258}, {"367", 174, 264}};
inline constexpr Summakohta Menot3[] = {
    {"370", 136, 41},  {"371", 183, 47},  {"372", 136, 53},  {"373", 183, 59},  {"374", 183, 65},
    {"375", 183, 71},  {"376", 183, 77},  {"377", 183, 84},  {"378", 136, 92},  {"379", 136, 98},
    {"380", 136, 104}, {"381", 136, 110}, {"382", 136, 116}, {"383", 136, 122}, {"384", 136, 128},
    {"385", 183, 133}, {"386", 183, 139}, {"387", 183, 145}, {"388", 136, 152}, {"389", 136, 158},
    {"390", 183, 163}, {"391", 183, 169}, {"392", 183, 175}, {"393", 183, 181}, {"394", 136, 187},
    {"395", 183, 193}, {"396", 183, 199}};

// The amounts the pages take elsewhere or compute, for the drawing.
inline constexpr Summakohta Sivu2Lasketut[] = {{"337", 128, 71}, {"338", 174, 77}, {"354", 174, 173},
                                               {"355", 174, 184}, {"356", 174, 190}};
inline constexpr Summakohta Sivu3Lasketut[] = {
    {"368", 136, 27},  {"369", 183, 34},  {"397", 183, 205}, {"398", 183, 213}, {"399", 183, 219}, {"504", 183, 240},
    {"500", 98, 248},  {"505", 183, 248}, {"501", 98, 256},  {"506", 183, 256}, {"502", 98, 264},  {"507", 183, 264}};

}  // namespace zelvo::verolomakekentat::lomake6b_s2ja3
