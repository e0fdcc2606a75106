#pragma once
// What the statement runs share of the report frame: the progress text and first percentage by
// how the run returns its result, and the gauge of a run that a book or a tax form calls for its
// figures, which moves inside the share of the caller's gauge that the request gives it.

#include <QString>

#include <cstdint>
#include <functional>

namespace zelvo {

class Raporttiajo;

class Laskelmanetenemä {
public:
    // Read from the request: a printed run has the whole gauge, a computed one half of it, and a
    // run for a caller (return way 3) starts at the caller's value and moves by its divisor.
    Laskelmanetenemä(const Raporttiajo& ajo, int palautustapa);
    // The gauge at the stage's own percentage; false after a cancel.
    bool operator()(double prosentti) const;

private:
    const Raporttiajo& ajo_;
    double alkuarvo_ = 0;
    double jakaja_ = 1;
};

// Runs the statement `nimi` ("Määritellyn laskelman") in the report frame: "… tulostus" or
// "… laskenta" in the progress window, not-found messages ending "… tulostuksessa" and the
// error box "Virhe … tulostuksessa".
void LaskelmaSuorita(QString& pyyntö, const QString& nimi, int16_t palautustapa,
                     const std::function<void(Raporttiajo&)>& runko);

}  // namespace zelvo
