#pragma once
// The amounts of the VAT reports in the processing currency: exact with cents for euros, cut to
// whole units toward zero for marks; and the cent arithmetic of the VAT sections.

#include "platform/jet/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace zelvo {

// The amount unchanged when desimaaleilla is not 0, else cut toward zero to whole units.
double SummaKatkaise(double summa, int16_t desimaaleilla);
// The amount as text: with decimals rounded to cents in the money format, else cut toward zero
// to whole units without grouping ("#########0").
QString SummaMuotoile(double summa, int16_t desimaaleilla);

namespace alv {

// Rounded to cents, halves upwards (-0.125 gives -0.12, 0.125 gives 0.13).
Currency sentteihin(Currency summa);
// summa × prosentti / 100, to cents.
Currency osuus(Currency summa, double prosentti);
// summa / prosentti × 100, to cents: the base of a booked VAT; 0 for the rate 0.
Currency perusteVerosta(Currency vero, double prosentti);
// summa / (prosentti / 100 + 1), to cents: the base of a gross amount.
Currency perusteBruttosta(Currency brutto, double prosentti);
// Cut toward zero to whole units when marks are processed, unchanged otherwise (SummaKatkaise).
Currency katkaistu(Currency summa, bool markat);
// The day number of a date as the engine stores dates, to bind in a query.
double päivänumero(const QDate& päivä);
// The period of a settlement: its first day and the day after its last.
struct Alvkausi {
    QDate alku;
    QDate loppu;
    bool kelpaa() const { return alku.isValid() && loppu.isValid(); }
};
// The period that "yyyymm" (a month), "yyyyQn" (a calendar quarter) or "yyyy" (a calendar year)
// names; not valid for any other text.
Alvkausi kausi(const QString& yksikuukausi);
// A VAT rate column (a single-precision field) as the decimal it was typed as: 25.5, not
// 25.499999.
double verokantana(const QVariant& arvo);

}  // namespace alv
}  // namespace zelvo
