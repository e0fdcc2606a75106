#pragma once
// Values of any type as texts, and swapping two values.

#include <QString>
#include <QVariant>
#include <utility>

namespace zelvo {

// Empty for an empty or null value; a text unchanged; a number in the plain number form with its
// leading blank; a date as d.m.yyyy (with h:mm:ss when it has a time of day); a truth value as
// True or False; any other value by its text conversion, empty when there is none.
QString VarTekstiksi(const QVariant& arvo);

template <typename T>
void Vaihda(T& a, T& b)
{
    std::swap(a, b);
}

}  // namespace zelvo
