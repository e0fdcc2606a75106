#pragma once
// The one gate through which an entry row reaches the voucher being entered: the row is checked,
// written into the rows with the rows it generates (VAT rows, pairs, automatic counter-entries),
// the sums are recounted, and the voucher is saved as soon as its euro sums balance; otherwise the
// row fields are cleared and the missing difference is proposed for the next row.

#include "platform/jet/Currency.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace zelvo {

struct Tositetila;

// The row fields of the entry window as typed. The header fields (voucher type, number, date)
// are those of the state.
struct Vientisyöttö {
    QString tilinro;
    QString mk = QStringLiteral("0,00");
    QString euro;
    QString selitys;
    QString selitysRtf;  // the rich-text description when rich-text descriptions are in use
    // Cost centre, cost object, project, work object, work type; empty for a disabled field.
    std::array<QString, 5> dimensiot;
    int16_t saldoreskontratyyppi = 0;
    QString saldoreskontraAsnro;
    bool täsmäytetty = false;
    bool tarkastettava = false;
    QString määrä;
    QString alvProsentti;  // the VAT percentage shown
    int alvValinta = -1;   // its place in the account's list; -1 none chosen
};

// Modes of the row check.
enum class Vientitoiminta : int16_t {
    Uusi = 0,            // a typed row
    Pohjarivi = 2,       // a template row before the last: no automatic entries, never saved
    ViimeinenPohjarivi = 3,  // the template's last row: no automatic entries
    Uudelleenlaske = 4,  // the sums recounted after a row was deleted
    Korjaus = 5,         // a corrected row written back into its place
};

// What the row check calls outside itself.
struct Vientiyhteys {
    // The open-item allocation of a payment row typed without a chosen invoice; may set the
    // state's KohdistettavaVienti.
    std::function<void(Tositetila&, const Vientisyöttö&)> saldoreskontrakohdistus;
    // Saves the balanced voucher.
    std::function<bool(Tositetila&)> tallenna;
    // Shows a notice on the window's notice line (the date check's).
    std::function<void(const QString&)> huomautus;
};

struct Vientitulos {
    int16_t tulos = 0;     // -1 the entry went through (also at the row limit), 0 refused or a recount
    bool tallennettu = false;
    int fokus = -1;        // the entry field to move to; -1 unchanged
};

// The row check. After an accepted row that did not save the voucher, the row fields are cleared
// for the next row: the euro field proposes the balancing amount and the description repeats.
Vientitulos VientiriviTalleta(Tositetila& tila, Vientisyöttö& syöttö, Vientitoiminta toiminta, const Vientiyhteys& yhteys);

// Empties the row fields for the next row; the euro field, the dimensions, the VAT percentage
// and the check marks keep their values. The state's chosen invoice is forgotten.
void VientiriviTyhjennä(Tositetila& tila, Vientisyöttö& syöttö);

}  // namespace zelvo
