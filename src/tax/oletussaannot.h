#pragma once
// The default calculation rules that fit the delivered standard chart: form 62 by accounts, the
// income-tax and wealth computations of form 6B by the tax-form codes of the accounts.

#include "platform/grid/ArrayModel.h"

#include <functional>
#include <span>

namespace zelvo {

struct Oletussääntö {
    const char16_t* koodi;
    const char16_t* sääntö;
};

std::span<const Oletussääntö> Lomake62Oletussäännöt();
std::span<const Oletussääntö> TuloverolaskelmaOletussäännöt();
std::span<const Oletussääntö> VarallisuuslaskelmaOletussäännöt();
// The default of the income-tax computation's box 504.
inline constexpr const char16_t* ErätJoitaEiOtetaHuomioonOletus = u"VL:584";

// Where each rule's code stands in the rule grid's array (from row 1: row 0 is a heading), its
// rule goes into the rule cell; rows whose code has no default keep what they hold. The
// progress hook learns each code and row as it is examined. False, with nothing changed, when the
// array has no rows to walk (the grid was never loaded).
using OletussääntöKohta = std::function<void(const QString& koodi, int rivi)>;
bool OletussäännötAseta(grid::GridArray& taulukko, std::span<const Oletussääntö> säännöt, const OletussääntöKohta& kohta = {});

}  // namespace zelvo
