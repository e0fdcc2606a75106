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

}  // namespace zelvo
