#pragma once
// Where the 2011 tax forms print: each page's image with its place on the page, and each field's
// code, position and kind. Plain data, shared by the forms and by the build's drawing of the page
// images. Positions are millimetres from the page's top left corner.
//
// This file: the types, and page 1 of form 6B.

namespace zelvo::verolomakekentat {

enum class Kenttälaji {
    Teksti,  // a text starting at x
    Summa,   // euros and cents, ending at x
    Luku,    // a number ending at x
    Ruutu,   // the box of an "X" at x
};

struct Kenttä {
    const char* koodi;  // the filing code, or a short name for a value that is not filed
    double x;
    double y;
    Kenttälaji laji;
};

// A page image and its place on the page in centimetres (negative offsets move it off the corner).
struct Lomakesivu {
    const char* kuva;
    const char* otsikko;
    double vasen;
    double ylä;
    double leveys;
    double korkeus;
};

using enum Kenttälaji;

namespace sivu1 {

inline constexpr Lomakesivu Sivu{"Verolomake2011_6b_s1.bmp", "6B Veroilmoitus, sivu 1", -0.5, -0.1, 21, 29};

// Identification and general facts.
inline constexpr Kenttä Nimi{"020", 22, 35, Teksti};
inline constexpr Kenttä Yhteyshenkilö{"035", 22, 39, Teksti};
inline constexpr Kenttä Katuosoite{"031", 22, 43, Teksti};
inline constexpr Kenttä Postinumero{"032", 22, 47, Teksti};
inline constexpr Kenttä Ytunnus{"010", 125, 23, Teksti};
inline constexpr Kenttä TilikausiAlku{"054", 125, 34, Teksti};
inline constexpr Kenttä TilikausiLoppu{"054", 170, 34, Teksti};
inline constexpr Kenttä Ruudut[] = {
    {"092", 119, 45, Ruutu}, {"167", 155, 45, Ruutu}, {"168", 119, 53, Ruutu},
    {"172", 155, 53, Ruutu}, {"173", 119, 61, Ruutu}, {"184", 155, 61, Ruutu},
    {"182", 126, 78, Ruutu}, {"174", 155, 78, Ruutu}, {"176", 177, 78, Ruutu},
};

// Business line and bank.
inline constexpr Kenttä Toimialakoodi{"071", 19, 85, Teksti};
inline constexpr Kenttä Toimiala{"072", 39, 85, Teksti};
inline constexpr Kenttä ToimialaMuuttunut{"175", 155, 86, Ruutu};
inline constexpr Kenttä Toimipaikka{"527", 19, 93, Teksti};
inline constexpr Kenttä ToimipaikkaMuuttunut{"092", 155, 93, Ruutu};
inline constexpr Kenttä Iban{"094", 18, 101, Teksti};
inline constexpr Kenttä Bic{"095", 139, 101, Teksti};
inline constexpr Kenttä TilinumeroMuuttunut{"093", 18, 109, Ruutu};
inline constexpr Kenttä Lisätiedot{"041", 73, 109, Teksti};
inline constexpr Kenttä LisätiedotPuhelin{"042", 130, 109, Teksti};

// Section I, shareholders: a row's fields at their offsets from the row's y (also on form 72).
inline constexpr Kenttä YliNeljäOsakasta{"yli 4", 18, 179, Ruutu};
inline constexpr Kenttä KaikkiAlle10{"185", 129, 179, Ruutu};
inline constexpr Kenttä OsakkaanNimi{"701", 25, 0, Teksti};
inline constexpr Kenttä OsakkaanTunnus{"703", 25, 6, Teksti};
inline constexpr Kenttä Omistusosuus{"570", 82, 6, Luku};
// Cells 5 to 9 of a row: the rule fields.
inline constexpr Kenttä OsakkaanSummat[] = {
    {"864", 188, 6, Summa}, {"706", 118, 0, Summa}, {"708", 118, 6, Summa}, {"707", 154, 0, Summa}, {"709", 154, 6, Summa},
};
inline constexpr int OsakkaitaSivulla = 4;
inline constexpr double OsakasriviY(int rivi) { return 130 + 12 * rivi; }

// Section II, flats: the first row.
inline constexpr Kenttä AsuvanTunnus{"722", 25, 200, Teksti};
inline constexpr Kenttä Kohde{"724", 60, 200, Teksti};
inline constexpr Kenttä Käyttöaika{"729", 112, 200, Teksti};
inline constexpr Kenttä Hankintameno{"730", 188, 200, Summa};

// Section III, dividend and share capital.
inline constexpr Kenttä Osinko{"522", 150, 223, Summa};
inline constexpr Kenttä PäätösPvm{"537", 30, 223, Teksti};
inline constexpr Kenttä NostettavissaPvm{"538", 70, 223, Teksti};
inline constexpr Kenttä RahastostaJaettava{"293", 188, 223, Summa};
inline constexpr Kenttä Korotettiin{"591", 55, 244, Summa};
inline constexpr Kenttä Alennettiin{"592", 98, 244, Summa};
inline constexpr Kenttä OsakkeitaMuutoksenJälkeen{"580", 120, 244, Teksti};
inline constexpr Kenttä NimellisarvoMuutoksenJälkeen{"582", 188, 244, Summa};
inline constexpr Kenttä Merkintähinta{"583", 56, 260, Summa};
inline constexpr Kenttä MatemaattinenArvoKyllä{"585", 68, 261, Ruutu};
inline constexpr Kenttä MatemaattinenArvoEi{"585", 84, 261, Ruutu};
inline constexpr Kenttä MaksullinenKorotus{"565", 105, 261, Teksti};
inline constexpr Kenttä RahastoKorotus{"565", 120, 261, Teksti};
inline constexpr Kenttä OmatOsakkeet{"586", 144, 261, Ruutu};
inline constexpr Kenttä HallussaOlevat{"571", 180, 260, Teksti};

// The fields the page image shows at fixed places.
inline constexpr Kenttä Kiinteät[] = {
    Nimi, Yhteyshenkilö, Katuosoite, Postinumero, Ytunnus, TilikausiAlku, TilikausiLoppu,
    Toimialakoodi, Toimiala, ToimialaMuuttunut, Toimipaikka, ToimipaikkaMuuttunut, Iban, Bic, TilinumeroMuuttunut,
    Lisätiedot, LisätiedotPuhelin, YliNeljäOsakasta, KaikkiAlle10, AsuvanTunnus, Kohde, Käyttöaika, Hankintameno,
    Osinko, PäätösPvm, NostettavissaPvm, RahastostaJaettava, Korotettiin, Alennettiin, OsakkeitaMuutoksenJälkeen,
    NimellisarvoMuutoksenJälkeen, Merkintähinta, MatemaattinenArvoKyllä, MatemaattinenArvoEi, MaksullinenKorotus,
    RahastoKorotus, OmatOsakkeet, HallussaOlevat,
};

}  // namespace sivu1

}  // namespace zelvo::verolomakekentat
