#pragma once
// Where page 4 of form 6B prints in each tax year, in filing order: the wealth fields taken from
// their rules, the computed amounts, and the marks of the closing answers. Plain data, shared by
// the form and by the build's drawing of the page image. Positions are millimetres from the page's top left corner, x
// the right edge of an amount and the left edge of a mark.

#include "tax/verolomake6b_s2_kentat.h"

#include <span>

namespace zelvo::verolomakekentat::lomake6b_s4 {

inline constexpr int Vastaavaa = 87;
inline constexpr int Vastattavaa = 175;

inline constexpr Summakohta Aineettomat[] = {{"400", 87, 22}, {"401", 87, 28}, {"402", 87, 34}, {"403", 87, 42}, {"404", 87, 48}};
inline constexpr Summakohta Saamiset[] = {{"406", 87, 60}, {"407", 87, 66}, {"408", 87, 73}, {"409", 87, 80}};
inline constexpr Summakohta Vaihtoomaisuus[] = {{"411", 87, 93},  {"412", 87, 99},  {"413", 87, 105}, {"414", 87, 112},
                                               {"415", 87, 118}, {"416", 87, 124}, {"417", 87, 130}};
inline constexpr Summakohta Rahoitus1[] = {{"419", 87, 141}, {"420", 87, 147}, {"421", 87, 153}, {"422", 87, 159}, {"423", 87, 165}};
inline constexpr Summakohta Rahoitus2[] = {{"425", 87, 178}, {"426", 87, 184}, {"427", 87, 190}, {"428", 87, 196}};
inline constexpr Summakohta MuutSijoitukset[] = {{"431", 87, 218}, {"432", 87, 224}, {"433", 87, 230}};
inline constexpr Summakohta Velat[] = {{"450", 175, 22}, {"451", 175, 28}, {"452", 175, 34}, {"453", 175, 41}, {"454", 175, 47},
                                       {"455", 175, 53}, {"456", 175, 59}, {"457", 175, 67}, {"458", 175, 73}, {"459", 175, 80}};
inline constexpr Summakohta Velkajako[] = {{"461", 175, 93}, {"462", 175, 99}};
inline constexpr Summakohta Omapääoma[] = {{"470", 175, 125}, {"495", 175, 131}, {"496", 175, 139}, {"497", 175, 146}};
inline constexpr Summakohta Erot[] = {{"677", 175, 177}, {"678", 175, 183}, {"679", 175, 189}, {"680", 175, 195}, {"681", 175, 201}};

// The amounts computed by the page, for the drawing.
inline constexpr Summakohta Lasketut[] = {
    {"405", 87, 54},   {"410", 87, 86},   {"418", 87, 136},  {"424", 87, 172},  {"429", 87, 204},
    {"430", 87, 211},  {"434", 87, 236},  {"435", 87, 245},  {"460", 175, 87},  {"573", 175, 106},
    {"574", 175, 112}, {"474", 175, 152}, {"475", 175, 158}, {"476", 175, 164}, {"477", 175, 170},
    {"478", 175, 207}};

// The marks of the audit, the auditor's report and the change of ownership.
inline constexpr Summakohta Merkit[] = {{"177", 95, 224},  {"177", 110, 224}, {"177", 135, 224}, {"178", 114, 235},
                                        {"178", 95, 235},  {"179", 113, 263}, {"179", 100, 263}};

// An attachment box: its key in the year's section, and where its mark and line go when the
// answer is not 0.
struct Liiteruutu {
    const char* avain;
    const char* koodi;
    int x;
    int y;
};
inline constexpr Liiteruutu Liitteet2011[] = {{"VapaamuotoisiaLiitteitä", "180", 64, 264}, {"Liitteet101", "101", 5, 255},
                                              {"Liitteet106", "106", 37, 255},             {"Liitteet103", "103", 64, 255},
                                              {"Liitteet107", "107", 5, 264},              {"Liitteet108", "108", 37, 264}};

// Tax year 2010: 434 is a field of its own rule, and the attachment boxes are 101 to 105.
inline constexpr Summakohta MuutSijoitukset2010[] = {{"431", 87, 218}, {"432", 87, 224}, {"433", 87, 230}, {"434", 87, 236}};
inline constexpr Summakohta Lasketut2010[] = {
    {"405", 87, 54},   {"410", 87, 86},   {"418", 87, 136},  {"424", 87, 172},  {"429", 87, 204},
    {"430", 87, 211},  {"435", 87, 245},  {"460", 175, 87},  {"573", 175, 106}, {"574", 175, 112},
    {"474", 175, 152}, {"475", 175, 158}, {"476", 175, 164}, {"477", 175, 170}, {"478", 175, 207}};
inline constexpr Liiteruutu Liitteet2010[] = {{"VapaamuotoisiaLiitteitä", "180", 64, 264}, {"Liitteet101", "101", 5, 255},
                                              {"Liitteet102", "102", 37, 255},             {"Liitteet103", "103", 64, 255},
                                              {"Liitteet104", "104", 5, 264},              {"Liitteet105", "105", 37, 264}};

// What differs between the tax years.
struct Asettelu {
    const char* kuva;
    std::span<const Summakohta> muutSijoitukset;
    std::span<const Summakohta> lasketut;
    std::span<const Liiteruutu> liitteet;
    bool sääntö434;     // 434 is taken from its own rule, not the subtotal of 430 to 433
    bool kertomusAina;  // 178 is answered whatever 177 holds, not only after an audit
};
inline constexpr Asettelu Vuosi2011{"Verolomake2011_6b_s4.bmp", MuutSijoitukset, Lasketut, Liitteet2011, false, false};
inline constexpr Asettelu Vuosi2010{"Verolomake2010_6b_s4.bmp", MuutSijoitukset2010, Lasketut2010, Liitteet2010, true, true};

inline constexpr const Asettelu& VuodenAsettelu(int vuosi) { return vuosi == 2010 ? Vuosi2010 : Vuosi2011; }

}  // namespace zelvo::verolomakekentat::lomake6b_s4
