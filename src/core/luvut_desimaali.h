#pragma once
// A number held as its decimal digits, so that rounding and writing work on the decimal value the
// number reads as (1.005 is 1.005, not the binary double just below it).

#include <QString>

#include <optional>

namespace zelvo {

class Desimaaliluku {
public:
    // How an exact half is rounded: away from zero, or towards positive infinity.
    enum class Puolikas { PoispäinNollasta, KohtiPositiivista };

    // The double's value to 15 significant digits, the precision a double holds (next to the
    // largest doubles, the 15 digits just below it, which a double still holds). Not for NaN or
    // infinities.
    static Desimaaliluku doublesta(double arvo);

    bool onNolla() const { return numerot_.isEmpty(); }
    bool negatiivinen() const { return negatiivinen_; }
    // Digits before the decimal point (negative when the first digit lies further behind it).
    int pistePaikka() const { return pistePaikka_; }
    // The significant digits, without leading or trailing zeros.
    const QString& numerot() const { return numerot_; }

    // Rounded to the given decimals (negative: to tens, hundreds, ...).
    Desimaaliluku pyöristetty(int desimaalit, Puolikas puolikas) const;
    Desimaaliluku itseisarvo() const;

    // The digits of the whole part, empty when it is 0.
    QString kokonaisosa() const;
    // Exactly n digits behind the decimal point, cut or padded with zeros.
    QString desimaalit(int n) const;
    double arvo() const;

private:
    void normalisoi();

    bool negatiivinen_ = false;
    QString numerot_;     // value = 0.numerot × 10^pistePaikka
    int pistePaikka_ = 0;
};

// The digits of a number rounded to some decimals, halves away from zero.
struct PyöristetytNumerot {
    bool negatiivinen = false;
    QString kokonaisosa;  // empty when it is 0
    QString desimaalit;   // exactly as many as asked for
};

// By the number's decimal digits (Desimaaliluku): any finite value, any decimals.
PyöristetytNumerot NumerotPyöristäen(double arvo, int desimaalit);
// The same digits worked out in whole numbers, the quick way for money amounts: for a value that
// is a whole number of ten-thousandths below 10^11, at most four decimals and a result that is
// not a negative rounded to zero. Nothing for any other; NumerotPyöristäen then decides.
std::optional<PyöristetytNumerot> NumerotKymmenestuhannesosina(double arvo, int desimaalit);

}  // namespace zelvo
