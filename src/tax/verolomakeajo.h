#pragma once
// The state of one tax-form run that every form shares: the mode, the settings memo read once,
// the filing text, the error list and the checking-list references (through the rules' part), the
// run's fixed values, and the print position of the field being output.

#include "tax/tyviaineisto.h"
#include "tax/verolomakeparametrit.h"
#include "tax/verolomakesaanto.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace zelvo {

class Raporttiajo;

struct Verolomakeajo : Sääntöajo {
    Verolomakeajo(int vuosi, int16_t tila, Verolomakeparametrit parametrit, Raporttiajo& raportti);

    int vuosi;
    int16_t tila;  // 9 the filing run, anything else the print run
    bool tyviajo() const { return tila == 9; }

    Verolomakeparametrit parametrit;
    Raporttiajo& raportti;  // the progress window and the cancel flag
    Tyviaineisto tyvi;
    int16_t virhekohta = 100;

    // Taken at the start of the run.
    QDateTime tehty;              // line 198
    QString tilikausi;            // line 054: "ddmmyyyy-ddmmyyyy"
    QString tilikaudenLoppuvuosi;
    double tulos = 0;             // the fiscal year's result, positive a loss

    // The field being printed: its amount at (x, y) mm, x the right edge, by the format when set.
    double summa = 0;
    int x = 0;
    float y = 0;
    QString tulostusmuoto;
    int summasarake = 0;          // the x of the page's total column
    double sarakesumma = 0;

    // A setting of the memo read once at the start.
    QString asetus(const QString& osio, const QString& avain) const { return parametrit.teksti(osio, avain); }
    // A field line "nnn:value" of the filing text.
    void rivi(const QString& koodi, const QString& arvo) { tyvi.rivi(koodi, arvo); }
    // Prints the current amount at (x, y), adds it to the column total in the total column and
    // clears the format.
    void summaTulosta();
    // The form page's image from the start folder at its place in cm (left, top, width, height;
    // negative offsets move it off the page's corner); a missing image is a run-time error.
    void sivukuva(const QString& tiedosto, double vasen, double ylä, double leveys, double korkeus);
    // The municipality number line 985, written only when its number is not 0; else, when
    // checked, the error line.
    void kuntanumeroRivi(bool tarkistetaan);
    // The user cancelled from the progress window.
    bool keskeytetty() const;
};

}  // namespace zelvo
