#pragma once
// This program's answers to the list engine and the print-form designer, and the diagnostic
// display of a text's character codes.

#include <QString>
#include <QVariant>
#include <cstdint>

namespace zelvo {

namespace ui {
class Form;
}

// Whether the application supplies a one-time customer's record: never.
int16_t TulostusKoukkuEi(const QVariant& arvo);
// The list engine's event hook (200 field name, 201 field value, 999 end of job): the engine keeps
// its default course, the code and the text stay as they are.
void TulostusKoukkuVirhe(ui::Form* lomake, int16_t& koodi, QString& teksti);
// The default tables of a new print form, each character's code a table number: the parameter
// table, and the second default table (none is set, so the parameter table again).
void TulostusOletustaulut(QString& tulos);
// Shows in one box the character codes of the text from position alku to loppu (1-based).
void MerkkikooditNäytä(const QString& teksti, int alku, int loppu);
// The box text of MerkkikooditNäytä.
QString MerkkikooditTekstinä(const QString& teksti, int alku, int loppu);

}  // namespace zelvo
