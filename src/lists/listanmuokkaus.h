#pragma once
// The print fields of an own list as the list editor holds them: each field's expression, its
// options (its own, then the field's defaults) and the options of its own that the editor does
// not show, carried as they were written; reading them from a definition's field text, the
// starting width of a field's box and the field text written back. Also the check whether a read
// definition can be edited at all.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zelvo {

struct OmaLista;

struct Tulostuskenttä {
    QString arvo;                 // the expression, "Date()" for the date of today
    QString optiot;               // own options, then the defaults of the field
    QStringList kannetutOptiot;   // own options of keys the editor does not write, as written
};

// The most print fields the editor holds.
inline constexpr int TulostuskenttiäEnintään = 101;
// Layout units of the field boxes per character of print width.
inline constexpr int LeveysyksikköäMerkille = 50;

// The fields of a definition's field text (the field lines joined, each after a ",").
QList<Tulostuskenttä> TulostuskentätLue(const QString& kenttäteksti);

// The width in characters a field's box starts with; 0 when nothing gives one.
int AlkuleveysMerkkeinä(const Tulostuskenttä& kenttä);

// The field text written back, one entry a field with its print width (in layout units).
QString TulostuskentätTekstiksi(const QList<Tulostuskenttä>& kentät, const QList<int>& leveydet);

// Why the editor cannot take the definition: the box text to show, or nothing when it can.
std::optional<QString> MuokkausEste(const OmaLista& lista);

}  // namespace zelvo
