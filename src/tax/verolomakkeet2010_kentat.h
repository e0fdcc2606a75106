#pragma once
// Where the 2010 tax forms print, where they differ from the 2011 tables: the page images, the
// tax office's lines on page 1 of form 6B and the boxes of section III that moved. Plain data,
// shared by the forms and by the build's drawing of the page images.

#include "tax/verolomake6b_s1_kentat.h"

namespace zelvo::verolomakekentat::vuosi2010 {

inline constexpr Lomakesivu Sivu1{"Verolomake2010_6b_s1.bmp", "6B Veroilmoitus 2010, sivu 1", -0.5, -0.1, 21, 29};
inline constexpr Lomakesivu Lomake72{"Verolomake2010_72.bmp", "72 Osakkeenomistajat 2010", -0.5, -0.4, 21, 29.6};
inline constexpr Lomakesivu Sivu2{"Verolomake2010_6b_s2.bmp", "6B Tuloverolaskelma 2010, sivu 2", -0.6, -0.2, 21, 29.3};
inline constexpr Lomakesivu Sivu3{"Verolomake2010_6b_s3.bmp", "6B Tuloverolaskelma 2010, sivu 3", -1.0, 0.1, 20.9, 29.2};

// Page 1: the tax office the return goes to, printed only.
inline constexpr Kenttä Verotoimisto[] = {
    {"yksikkö", 22, 15, Teksti}, {"osasto", 22, 19, Teksti}, {"katuosoite", 22, 23, Teksti}, {"postinumero", 22, 27, Teksti}};
// Section III: the financial statements confirmed, and the dates of the dividend decision.
inline constexpr Kenttä Vahvistettu{"183", 18, 223, Ruutu};
inline constexpr Kenttä PäätösPvm{"537", 65, 223, Teksti};
inline constexpr Kenttä NostettavissaPvm{"538", 90, 223, Teksti};

}  // namespace zelvo::verolomakekentat::vuosi2010
