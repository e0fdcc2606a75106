#pragma once
// Date entry fields that complete a partly typed "ddmmyy" date from their previous value, the check
// of a date typed by a mask, the date variables of texts and the year (and month or quarter) read
// from free text.

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>

namespace zelvo {

namespace ui {
class Form;
class Control;
}  // namespace ui

// The text of the date field that last got the focus.
inline QString KenttäVanhaTeksti;
// Set once the missing fiscal-year start has been reported in this run.
inline int16_t PvmVaroitusAnnettu = 0;

// The common check of a typed field value, given the field's text; it reads KenttäTyyppi and sets
// VirheLippu nonzero when the value fails. The form framework installs it; until then a date text
// is checked as a packed "ddmmyy" date.
inline std::function<void(const QString& kenttäTeksti)> KenttäTarkistaKoukku;
// A field of the company's parameter record, null when it cannot be read (the date fields' fiscal
// year, the print texts' translations). The form framework installs it at start-up.
inline std::function<QVariant(const QString& kenttä)> ParametritKenttäKoukku;

// Keeps the field's text and runs the common focus hook; 0.
int16_t PvmKenttäGotFocus(ui::Form& form, ui::Control& kontrolli);
// Completes a text shorter than six characters from the previous value and checks it; -1 when the
// field holds an invalid date.
int16_t PvmKenttäLostFocus(ui::Form& form, ui::Control& kontrolli);
// -1 when a date typed by the mask ("pp" day, "kk" month, "vvvv" or "vv" year) is invalid.
int16_t PvmMaskillaTarkasta(const QString& teksti, const QString& maski);

// Replaces each bracketed date variable of the text by its value.
void PvmMuuttujatKorvaa(QString& teksti);
// -1 when the name is a date variable; the name is then replaced by its value.
int16_t PvmMuuttujaArvo(QString& nimi);

// -1 when a year was found in the value: a date, or a text with an optional month name or quarter
// ("Q1" to "Q4") and a year, a two-digit year (above 50 19yy, else 20yy), "ed", "seur", "kuluva" or
// "tämä"; the year as four digits, the month as two digits or "Q" and the quarter. 0 for a day and
// month that no calendar has ("31.2.2011").
int16_t VuosiTekstistä(const QVariant& arvo, QString& vuosi, QString& kuukausi, QString& päivä);
// The number of the text; 0 after a stop box when it is too large.
double VarmaLuku(const QString& teksti);

}  // namespace zelvo
