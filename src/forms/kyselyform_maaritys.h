#pragma once
// Reading the field definitions of query forms: the option lists of their fields.

#include <QString>

namespace zelvo::kyselymaaritys {

QString arvo(const QString& määritys, const QString& optio);
// -1 in the option (read as a number).
bool onPäällä(const QString& määritys, const QString& optio);
bool onRajauskenttä(const QString& määritys);
// The text before the definition's first ";": the field's expression when no Tietokantakenttä is given.
QString alkuosa(const QString& määritys);
// The field's expression: Tietokantakenttä, or the head of the definition.
QString lauseke(const QString& määritys);
// The field's SELECT item: its expression, and " as " + OtsikkoAs when that is given.
QString valintaAlkio(const QString& määritys);

}  // namespace zelvo::kyselymaaritys
