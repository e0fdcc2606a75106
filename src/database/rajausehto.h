#pragma once
// The user's selection text for one field ("1910", "=1910,=1920", "100..200", "<1.2.2011", "19*",
// "2011") turned into an SQL condition on the field and appended to the caller's condition text.

#include <QString>

namespace zelvo {

// A text value for Jet SQL: in apostrophes, its own apostrophes doubled.
QString SqlTekstiliteraali(const QString& teksti);

// Appends " and (" + the field's conditions joined by " or " + ")" to the condition text; nothing
// for an empty selection text. The field expression may come back rewritten ("DateValue(…)" for a
// date-and-time field, "Val(…)" for numeric codes). The field type comes from "KentänTyyppi" of
// the option list, else from the database's structure. A date that cannot be read, a bound of a
// number field that is no number, and a range with a year, a month or a pattern at an end, are
// reported, the condition text is left as it was, and the result is false; otherwise true.
bool RajausehtoSqlksi(QString& ehto, QString& kenttä, const QString& rajaus, const QString& optiot);
// The same for a field that a user's own query form or analysis defines: a bound (a range, an open
// end, a comparison) on a field whose type is not found (a computed expression) is refused too, as
// such a field may hold texts or numbers, which SQL orders apart, and the bound could take in every
// row of the other kind.
bool OmanKentänRajausehtoSqlksi(QString& ehto, QString& kenttä, const QString& rajaus, const QString& optiot);

}  // namespace zelvo
