#pragma once
// The VAT rates by date, from the rate table delivered with the program (data/alv/alvkannat.txt):
// each set of the general and the two reduced rates with the day it came into force and its
// number in the periodic tax return.

#include <QDate>
#include <array>
#include <optional>
#include <vector>

namespace zelvo {

struct Alvkantasarja {
    QDate alkaen;                 // invalid for the first set: in force before the next one
    int ilmoitussarja = -1;       // KäsiteltävätAlvProsentit of the periodic tax return; -1 none
    std::array<double, 3> kannat{};  // general, first reduced, second reduced
};

// The sets in the order they came into force.
const std::vector<Alvkantasarja>& Alvkantasarjat();
// The set in force on the day.
const Alvkantasarja& AlvkantasarjaPäivälle(const QDate& päivä);
// The rates of the periodic tax return's set number; none for a number not in the table.
std::optional<std::array<double, 3>> KausiveroilmoituksenKannat(int sarja);

// The limits of the lower-limit relief of a year (data/alv/alarajahuojennus.txt): the turnover up
// to which the whole tax is relieved and the one from which nothing is.
struct Alarajahuojennusrajat {
    double alaraja = 0;
    double yläraja = 0;
};
// What the table knows of a year: its limits, that the year had no relief (from the year the
// relief ended), or nothing (a year before the table's first).
struct Alarajahuojennusvuosi {
    bool tunnetaan = false;
    std::optional<Alarajahuojennusrajat> rajat;
};
Alarajahuojennusvuosi AlarajahuojennusVuodelle(int vuosi);
// The relief of the year's turnover and tax: the tax less its share by which the turnover exceeds
// the lower limit, within 0 and the tax; 0 when the year's tax is not positive (a refund earns
// no relief) and when the table gives the year no limits.
double AlarajahuojennusLaske(double liikevaihto, double vero, int vuosi);

}  // namespace zelvo
