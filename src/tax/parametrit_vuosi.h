#pragma once
// What makes the tax-form parameter window one tax year's: its form name and caption, the
// sections of its year and of the years before and after it, the year in the list keys and the
// years whose lists it starts from, the boxes it shows, its form-73 table, and the few rules in
// which the years differ.

#include "tax/parametrit_kentat.h"
#include "tax/verolomakeparametrit.h"

#include <QString>
#include <span>

namespace zelvo {

struct Parametrivuosi {
    int vuosi;
    // The boxes in their order on the tabs, and the form-73 table with the order of its load.
    std::span<const Parametrikenttä> kentät;
    std::span<const Lomake73Rivi> lomake73Rivit;
    std::span<const int16_t> lomake73Järjestys;
    // Until the year is saved once, the shareholder and flat lists are read under these years.
    int osakasluettelonLähtövuosi;
    int huoneistoluettelonLähtövuosi;
    // The opening's warning when the next year was saved: %1 the year, %2 the next year.
    const char16_t* seuraavaVuosiKäsiteltyPohja;
    // In a stored list, the text after a row's last TAB is its next cell (else it is dropped).
    bool rivinLoppuSoluksi;
    // The previous year's values taken over at a first use count as a change that enables Ok.
    bool siirtoMuuttaa = true;

    QString lomake() const { return QStringLiteral("ParametritVerolomake") + QString::number(vuosi); }
    QString otsikko() const { return QStringLiteral("Verolomakkeiden parametrit ") + QString::number(vuosi); }
    // "Verolomakkeet2011"; the years before and after it with an offset of -1 and 1.
    QString osio(int siirto = 0) const { return VerolomakevuodenOsio(vuosi + siirto); }
    QString lomake73Otsikko() const
    {
        return QStringLiteral("ERITTELY OSINKOTULOISTA JA MUISTA VOITONJAON LUONTEISISTA ERISTÄ ") + QString::number(vuosi);
    }
    QString seuraavaVuosiKäsiteltyViesti() const;
};

const Parametrivuosi& Parametrivuosi2011();
const Parametrivuosi& Parametrivuosi2010();
const Parametrivuosi& Parametrivuosi2009();

}  // namespace zelvo
