#pragma once
// Printing a tax-form field at its place on the form page: texts, numbers, "X" boxes and rule
// amounts, and starting a page over its image. Every print does nothing in a filing run, whose
// printing is off; the filing lines are the caller's.

#include <QString>

namespace zelvo {

struct Verolomakeajo;

namespace verolomakekentat {
struct Kenttä;
struct Lomakesivu;
}  // namespace verolomakekentat

// The text at the field's place, dy mm lower: a number field ends at x, a box shows "X" when the
// text's number is not 0.
void KenttäTulosta(const verolomakekentat::Kenttä& kenttä, const QString& teksti, double dy = 0);
// The same for a business ID or personal identity code: printed, but kept out of the trace log.
void TunnusTulosta(const verolomakekentat::Kenttä& kenttä, const QString& tunnus, double dy = 0);
// An "X" at the box when ticked.
void RuutuTulosta(const verolomakekentat::Kenttä& kenttä, bool rastitettu);

// The amount (ajo.summa) at the field's place, dy mm lower, by the run's amount print.
void SummaKenttäänTulosta(Verolomakeajo& ajo, const verolomakekentat::Kenttä& kenttä, double summa, double dy = 0);
// A rule field: the rule evaluated, its amount printed at the field, its sign checked under the
// caption; returns the filing value.
QString SääntökenttäTulosta(Verolomakeajo& ajo, const verolomakekentat::Kenttä& kenttä, const QString& sääntö,
                            const QString& kuvaus, double dy = 0);

// A form page in a print run: a page break unless it is the job's first page, and the page's image
// from the start folder at its place.
void LomakesivuAloita(Verolomakeajo& ajo, const verolomakekentat::Lomakesivu& sivu, bool sivunvaihto);

// The fiscal period "ddmmyyyy-ddmmyyyy" as a form prints it, the "-" widened to the blanks between
// the form's two date boxes.
QString TilikausiTulostettavaksi(const QString& tilikausi, int välejä);

}  // namespace zelvo
