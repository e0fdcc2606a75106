#pragma once
// A selection of one field written as table.field(value list) turned into an SQL condition. An
// item of the list is a value, a range a<b, a..b or a...b, a range a-b when the text holds neither
// "<" nor "..", or an open range a< / a..; a "-" that begins a value is its sign. Every value
// becomes a literal of the field's kind (texts quoted with quotes doubled, numbers written as
// numbers), or, in the bound form, a "?" parameter.

#include <QString>
#include <QVariantList>

#include <cstdint>

namespace zelvo {

// The condition (beginning with a blank) into ehto, and "Select sum(<valintaehto>) from " + table
// + " where " + condition as the result. like 0 gives the in-list form for single values; non-zero
// the pattern form "prefix + field + suffix like '*prefix value suffix*'". A table without the
// field gives an empty result and leaves ehto as it was.
QString ValintaehtoSqlksi(QString valinta, QString& ehto, int16_t& like, QString& etuliite, QString& jälkiliite);
// The same with every value a "?" parameter, its values in order into arvot, for callers that run
// their query at once.
QString ValintaehtoSqlksiSidottuna(QString valinta, QString& ehto, QVariantList& arvot, int16_t& like,
                                   QString& etuliite, QString& jälkiliite);

}  // namespace zelvo
