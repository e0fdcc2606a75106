#pragma once
// The saved and previous report selections of the company: the memo Parametrit.Tulostusrajaukset,
// a parameter text with one key per list definition file in each of its sections. A selection is
// a text of CR LF separated "key=value" lines whose first line is "Nimitys=" and its name; the
// stored value of a section is the selections one after another, each followed by the character 0.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace zelvo {

inline const QString MääritellytRajausvalinnat = QStringLiteral("MääritellytRajausvalinnat");
inline const QString MääritellytRajausvalinnatOletusvalinta = QStringLiteral("MääritellytRajausvalinnatOletusvalinta");
inline const QString EdellisetRajausvalinnat = QStringLiteral("EdellisetRajausvalinnat");

// The value of one section for the definition file, read from the stored memo.
QString TulostusrajausArvo(const QString& osio, const QString& määritysfile);

// The selections of a stored value. A piece whose first line is not "Nimitys=..." is left out
// and the message is shown for it.
QStringList RajausvalinnatJaa(const QString& arvo, const QString& virheviesti);
// The name of a selection: its first line after "Nimitys=".
QString RajausvalinnanNimi(const QString& valinta);
// The stored value of the selections: each followed by the character 0.
QString RajausvalinnatYhdistä(const QStringList& valinnat);

// Sets the sections' values for the definition file (an empty value removes the key) in the memo
// as it is stored now, keeping everything else, in one update of the Parametrit record. False,
// with the stored memo unchanged, when the record could not be written (its routine has shown why).
bool TulostusrajauksetAseta(const QString& määritysfile, const QList<QPair<QString, QString>>& osiot);

}  // namespace zelvo
