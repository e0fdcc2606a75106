#pragma once
// What makes the tax-form parameter window one tax year's: its form name and caption, the
// sections of its year and of the years before and after it, the year in the list keys, and the
// boxes it shows.

#include "tax/parametrit_kentat.h"
#include "tax/verolomakeparametrit.h"

#include <QString>

namespace zelvo {

struct Parametrivuosi {
    int vuosi;
    std::span<const Parametrikenttä> kentät;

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

}  // namespace zelvo
